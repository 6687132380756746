#pragma once
// Where a window opens, in pixels of the desktop: whatever size and place it
// asks for (its own default, a stored one, the toolkit's centring), it opens
// inside the screen's free area, no larger than that area; a window that
// fits in the main window opens wholly inside it, wherever either stands; a
// floating panel (a window that is not modal) opens below the main window's
// menus and ribbon, which it would otherwise hide (shortened to stay inside
// the main window where it is taller than the room there). A panel inside the main
// window (a frame over its drawing area) follows the same rule with that
// area as its screen and no main window: inside the area, no larger than it.
namespace vlm {

struct Marco_Px {
    int x = 0, y = 0, ancho = 0, alto = 0;
    int derecha() const { return x + ancho; }
    int abajo() const { return y + alto; }
    bool vacio() const { return ancho <= 0 || alto <= 0; }
    bool operator==(const Marco_Px&) const = default;
};

// `ventana`: the frame asked for; `principal`: the main window's frame
// (empty: none); `pantalla`: the screen's available area; `bajo_menus`: the
// desktop row just below the main window's menus and ribbon; `flotante`: a
// window that leaves the main window usable while it is up.
Marco_Px Sitio_Ventana(Marco_Px ventana, const Marco_Px& principal, const Marco_Px& pantalla, int bajo_menus,
                       bool flotante);

}  // namespace vlm
