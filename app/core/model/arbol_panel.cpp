#include "app/core/model/arbol_panel.h"

#include "app/core/model/estado.h"

namespace vlm {

t_Panel_Arbol& Panel_Arbol() {
    static t_Panel_Arbol p;
    return p;
}

Menu_Arbol_Estado Menu_Arbol(std::int32_t j, bool modo_borrar, const std::string& t) {
    Menu_Arbol_Estado m;
    m.solo_eliminar = j > 0 || modo_borrar;
    m.eliminar = "Eliminar ";
    if (j == 0 && modo_borrar) {
        m.eliminar = "Selecciona los Dibujos a eliminar";
    } else if (j == 0) {
        m.eliminar = "Eliminar Dibujos -> Activar casillas ";
        m.crea = "Crear un dibujo vacio de... ";
        m.renombrar = "Renombrar <" + t + ">";
        m.carpeta = "Cambiar de Carpeta <" + t + ">";
        m.duplicar = "Duplicar  <" + t + ">";
        const bool seccion = Dibujos.a >= 1 && Dibujos.a <= Dibujos.N &&
                             static_cast<std::size_t>(Dibujos.a) < Dibujos.D.size() &&
                             Dibujos.D[static_cast<std::size_t>(Dibujos.a)].CLASE == "SECCION";
        m.exportar = seccion ? "Exportar Typical Cross-Section a la Galeria" : "Exportar dibujo a fichero (*.Vel)";
    } else if (j == 1) {
        m.eliminar = "Eliminar 1 dibujo selecionado";
    } else {
        m.eliminar = "Eliminar " + std::to_string(j) + " dibujos selecionados";
    }
    return m;
}

}  // namespace vlm
