#include "common/sitio_ventana.h"

#include <gtest/gtest.h>

namespace {

using vlm::Marco_Px;

// The main window at its default size in the screen's corner, its menus and
// ribbon down to row 120.
const Marco_Px Principal{0, 0, 1024, 700};
constexpr int Bajo_Menus = 120;

TEST(SitioVentana, DentroDeLaVentanaPrincipalDondeCabeYDeLaPantallaSiempre) {
    const Marco_Px grande{0, 0, 1920, 1080}, justa{0, 0, 1024, 700};
    const struct {
        const char* que;
        Marco_Px pide;
        Marco_Px pantalla;
        bool flotante;
        Marco_Px sale;
    } casos[] = {
        // Taller than the main window, on a screen it fits: where it asked.
        {"alta en pantalla grande", {384, 216, 580, 713}, grande, false, {384, 216, 580, 713}},
        // The same on a screen of the main window's size: as tall as the
        // screen, at its top.
        {"alta en pantalla justa", {216, 384, 580, 713}, justa, false, {216, 0, 580, 700}},
        // Past the right edge (1113) and past the bottom (797): moved in.
        {"sale por la derecha", {600, 100, 513, 400}, grande, false, {511, 100, 513, 400}},
        {"sale por abajo", {200, 300, 600, 497}, grande, false, {200, 203, 600, 497}},
        // A floating panel over the menus: under them.
        {"panel sobre los menús", {612, 0, 391, 42}, grande, true, {612, 120, 391, 42}},
        // A modal window may stand over the menus: it is the only one used.
        {"modal sobre los menús", {612, 0, 391, 42}, grande, false, {612, 0, 391, 42}},
        // A floating panel taller than the room below the menus, on a screen
        // of the window's size: under the menus, shortened to the screen.
        {"panel alto", {100, 50, 300, 650}, justa, true, {100, 120, 300, 580}},
        // The help window (800 x 600) centred on the main window, on a large
        // screen: below the menus and inside the main window, shortened to
        // its bottom, not run 20 px past it.
        {"ayuda en pantalla grande", {112, 50, 800, 600}, grande, true, {112, 120, 800, 580}},
        // Asked for beside the main window (its default place on the
        // screen, kept while the main window stood elsewhere): moved in.
        {"fuera de la principal", {1200, 100, 300, 200}, grande, false, {724, 100, 300, 200}},
        // Wider than the main window: inside it from the top, inside the screen.
        {"más ancha que la principal", {-20, 30, 1100, 650}, grande, false, {0, 30, 1100, 650}},
        // Larger than the screen: the screen's size, at its corner.
        {"más grande que la pantalla", {10, 10, 1200, 800}, justa, false, {0, 0, 1024, 700}},
        // Off the screen's top-left: moved on.
        {"fuera por arriba", {-300, -50, 200, 100}, grande, false, {0, 0, 200, 100}},
    };
    for (const auto& c : casos) {
        const Marco_Px r = vlm::Sitio_Ventana(c.pide, Principal, c.pantalla, Bajo_Menus, c.flotante);
        EXPECT_EQ(r, c.sale) << c.que << ": " << r.x << "," << r.y << " " << r.ancho << "x" << r.alto;
    }
}

// A main window made short (its menus leave 80 px): a floating window taller
// than twice that stands inside it (its bottom on the main window's, 200)
// rather than squeezed below the menus.
TEST(SitioVentana, UnPanelAltoEnUnaPrincipalBajaQuedaDentroDeElla) {
    const Marco_Px r = vlm::Sitio_Ventana({100, 50, 300, 190}, {0, 0, 1024, 200}, {0, 0, 1920, 1080}, 120, true);
    EXPECT_EQ(r, (Marco_Px{100, 10, 300, 190}));
}

// Without a main window (before it is up) only the screen counts.
TEST(SitioVentana, SinVentanaPrincipalSoloLaPantalla) {
    const Marco_Px r = vlm::Sitio_Ventana({900, 600, 300, 200}, {}, {0, 0, 1024, 700}, 0, true);
    EXPECT_EQ(r, (Marco_Px{724, 500, 300, 200}));
}

// A panel inside the main window, with the drawing area below the menus and
// ribbon as its screen: the linear work's panel asked at the window's top
// right (611, 0, 393 x 43, as it stood over the menus) comes down and in.
TEST(SitioVentana, UnPanelQuedaDentroDelAreaDeDibujo) {
    const Marco_Px area{51, 117, 655, 511};
    EXPECT_EQ(vlm::Sitio_Ventana({611, 0, 393, 43}, {}, area, 0, false), (Marco_Px{313, 117, 393, 43}));
    // Larger than the area: the area's size, at its corner.
    EXPECT_EQ(vlm::Sitio_Ventana({0, 0, 800, 600}, {}, area, 0, false), area);
}

}  // namespace
