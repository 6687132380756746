/*
 * Keeps the tree panel's shared state and works out what its popup menu and step buttons do,
 * without touching any widget. Menu_Arbol turns the number of ticked drawings and the delete mode
 * into captions, and Paso_Arbol turns a button into a node number, using Nodo_Carpeta to pass over
 * folders.
 */
#include "app/core/model/arbol_panel.h"

#include <algorithm>

#include "app/core/model/estado.h"
#include "common/texto.h"

namespace vlm {

t_Panel_Arbol& Panel_Arbol() {
    static t_Panel_Arbol p;
    return p;
}

// With drawings ticked or delete mode on, just the delete caption is filled and the others stay
// empty, matching solo_eliminar.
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
        // The index is checked against both N and the size of the store before the record is read.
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

bool Nodo_Carpeta(const std::string& clave) { return clave.size() < 2 || S_Val(clave.substr(1)) == 0; }

int Paso_Arbol(const std::vector<std::string>& claves, const std::string& actual, int boton) {
    const int N = static_cast<int>(claves.size());
    if (N == 0) return 0;
    // Stays 0 when the current key is not among the nodes; ">" then starts at node 1 and "<" at
    // the last.
    int i = 0;
    for (int k = 0; k < N; ++k)
        if (claves[static_cast<std::size_t>(k)] == actual) {
            i = k + 1;
            break;
        }
    auto carpeta = [&](int p) { return p >= 1 && p <= N && Nodo_Carpeta(claves[static_cast<std::size_t>(p - 1)]); };
    switch (boton) {
    case 0:
    case 1:
        // At most one round: a tree of folders only ends where it began.
        for (int vuelta = 0; vuelta <= N; ++vuelta) {
            // With PTL, X1, X2, LON, X3, "<" from node 5 passes LON and stops at 3, while ">" from
            // node 5 wraps to PTL and goes on to 2.
            if (boton == 0) {
                if (--i < 2) i = N;
            } else if (++i > N) {
                i = 1;
            }
            if (!carpeta(i)) break;
        }
        break;
    case 2: i = N; break;
    // A tree with a single node has no node 2, so the result is 1.
    case 3: i = std::min(2, N); break;
    default: break;
    }
    return i;
}

}  // namespace vlm
