#include "common/sitio_ventana.h"

#include <algorithm>

namespace vlm {

namespace {
// The start that keeps [v, v + n) inside [a, b) when it fits, moved the least.
int dentro(int v, int n, int a, int b) { return std::max(a, std::min(v, b - n)); }

}  // namespace

Marco_Px Sitio_Ventana(Marco_Px v, const Marco_Px& principal, const Marco_Px& pantalla, int bajo_menus,
                       bool flotante) {
    if (!pantalla.vacio()) {
        v.ancho = std::min(v.ancho, pantalla.ancho);
        v.alto = std::min(v.alto, pantalla.alto);
    }
    // Wherever it asked to be (a place stored when the main window stood
    // elsewhere, the toolkit's centring on the screen): the main window is
    // what the user works in.
    if (!principal.vacio()) {
        // Within the main window where it fits; a floating panel also
        // below the menus, where there is room for it.
        int arriba = principal.y;
        if (flotante && bajo_menus > arriba && bajo_menus < principal.abajo()) arriba = bajo_menus;
        if (v.ancho <= principal.ancho) v.x = dentro(v.x, v.ancho, principal.x, principal.derecha());
        const int bajo = principal.abajo() - arriba;
        if (v.alto <= bajo) v.y = dentro(v.y, v.alto, arriba, principal.abajo());
        else if (flotante && v.alto <= principal.alto && 2 * bajo >= v.alto) {
            // Taller than the room below the menus but not than the main
            // window: below them, shortened to the main window's bottom.
            v.y = arriba;
            v.alto = bajo;
        } else if (flotante && v.alto <= principal.alto)
            v.y = dentro(v.y, v.alto, principal.y, principal.abajo());
        else if (flotante) v.y = arriba;
        else if (v.alto <= principal.alto) v.y = dentro(v.y, v.alto, principal.y, principal.abajo());
    }
    if (!pantalla.vacio()) {
        v.x = dentro(v.x, v.ancho, pantalla.x, pantalla.derecha());
        // A floating panel too tall for the room under the menus is made
        // shorter rather than hide them.
        if (flotante && !principal.vacio() && v.y >= bajo_menus && v.abajo() > pantalla.abajo() &&
            bajo_menus > pantalla.y && bajo_menus < pantalla.abajo())
            v.alto = pantalla.abajo() - v.y;
        v.y = dentro(v.y, v.alto, pantalla.y, pantalla.abajo());
    }
    return v;
}

}  // namespace vlm
