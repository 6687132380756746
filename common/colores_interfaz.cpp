/*
 * Reads the interface colours from the settings, using the values an Esquema_Colores starts with
 * as the defaults, so these are set in one place.
 */
#include "common/colores_interfaz.h"

#include <string>

#include "common/registro.h"
#include "common/texto.h"

namespace vlm {

std::int32_t Lee_Color_Interfaz(std::string_view clave, std::int32_t por_defecto) {
    std::string t = R_Lee_un_dato_en_Win("Velmora", "Colores", clave, por_defecto);
    // Whatever CLng throws on a bad text is caught here, so the other keys are still read.
    try {
        return CLng(t);
    } catch (...) {
        return por_defecto;
    }
}

Esquema_Colores Lee_Esquema_Colores() {
    Esquema_Colores e;
    e.Menu = Lee_Color_Interfaz("Menu", e.Menu);
    e.Texto = Lee_Color_Interfaz("Texto", e.Texto);
    e.Fondo = Lee_Color_Interfaz("Fondo", e.Fondo);
    e.Señalado = Lee_Color_Interfaz("Señalado", e.Señalado);
    e.Fijado = Lee_Color_Interfaz("Fijado", e.Fijado);
    e.Bordes = Lee_Color_Interfaz("Bordes", e.Bordes);
    return e;
}

}  // namespace vlm
