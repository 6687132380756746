// The drawing view: transforms and zooms, the reference grid, the pointer
// aids, deleting the selection, zoom to all drawings, the lateral panel, and
// the drawing area widget drawn offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include <cmath>

#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/model/tests/comun.h"
#include "app/core/model/transformadas.h"
#include "app/core/servicios/vista.h"
#include "app/project/proyecto.h"
#include "app/render/servicios_render.h"
#include "app/render/vista_planta.h"
#include "app/services/anula.h"
#include "app/shell/ventana/ayuda_flotante.h"
#include "app/shell/vista/ayudas_puntero.h"
#include "app/shell/ventana/controles_vista.h"
#include "app/core/model/almacen.h"
#include "app/shell/vista/marcas_vista.h"
#include "app/shell/edicion/borrar_seleccion.h"
#include "app/shell/ventana/panel_lateral.h"
#include "app/shell/vista/reja.h"
#include "app/shell/vista/vista_caja.h"
#include "app/shell/vista/vista_zoom.h"
#include "app/shell/vista/zoom_dibujos.h"
#include "common/registro.h"
#include "platform/dialogs/dialogos_guion.h"
#include "vlm_test/support.h"

namespace {

using vlm::test_modelo::pon_capas;
using vlm::test_modelo::pon_polis;
using vlm::test_modelo::pon_puntos;
using vlm::test_modelo::pon_triangulos;
using vlm::test_modelo::polilinea;

// Shared fixture. It resets the global view, grid, order, project and render state that the tests
// change, then builds a drawing with one active layer and ten points at (k, 10k). The 400 x 300
// recording surface fixes the pixel sizes that the expected numbers below are worked out from.
struct Vista : vlm::test_modelo::ModeloDibujo {
    vlm::test::FreshProfile perfil;
    vlm::platform::Superficie_Grabadora area{400, 300};
    vlm::platform::DialogosGuionados d;
    std::unique_ptr<vlm::platform::DialogosGuionados::Instala> inst;
    int redibujos = 0;
    void SetUp() override {
        ModeloDibujo::SetUp();
        vlm::Interaccion_Reinicia();
        vlm::Estado_Vista_Reinicia();
        vlm::Reja_Reinicia();
        vlm::Superposiciones_Reinicia();
        vlm::Orden_Reinicia();
        vlm::Proyecto_Reinicia();
        vlm::render::Servicios_Render_Reinicia();
        vlm::Entidades_Inicia();
        // From here message boxes are answered from d.respuestas and logged in d.llamadas. The
        // installer refers to d, so d is declared before inst and outlives it.
        inst = std::make_unique<vlm::platform::DialogosGuionados::Instala>(d);
        vlm::servicio_vista().draw = &area;
        // Entity drawing is replaced by a counter, so redibujos tells how many full redraws a call
        // asked for. The hook is assigned again in every SetUp, which lets a test put in its own
        // version that captures its locals.
        vlm::servicio_vista().Dibuja_Entidades = [this] { ++redibujos; };
        pon_capas(Dibujo_Actual.Cp, 1);
        for (auto& c : Dibujo_Actual.Cp.Capas) c.activa = VTrue;
        pon_puntos(Dibujo_Actual.Pt, 10);  // (k, 10k)
        auto& z = Dibujo_Actual.Zm;
        z.Def_Vert = 1;
    }
    void TearDown() override {
        inst.reset();
        vlm::Estado_Vista_Reinicia();
        vlm::render::Servicios_Render_Reinicia();
        ModeloDibujo::TearDown();
    }
    // Sets the view by hand without fitting it. EE is world units per pixel, Ox and oY are the
    // world coordinates of the left and bottom edges, and dv is the vertical exaggeration. Tests
    // pass EE = 0 when a fit is to follow.
    static void vista(double EE, double Ox, double oY, double DrawY = 300, double dv = 1) {
        auto& z = Dibujo_Actual.Zm;
        z.EE = EE, z.Ox = Ox, z.oY = oY, z.DrawY = DrawY, z.Def_Vert = dv;
    }
};

// ---- Transforms and zooms -------------------------------------------------

TEST_F(Vista, PantallaRoundTripsAndClamps) {
    // At 0.5 units per pixel the area covers x 100 to 300 and y 200 to 350, so the samples lie
    // inside it. The pixel is a whole number, hence the tolerance of 0.5, which is one pixel.
    vista(0.5, 100, 200);
    for (double x : {100.0, 137.25, 299.5}) {
        const auto px = vlm::Pantalla_X(x);
        EXPECT_NEAR(Pantalla_a_X(static_cast<float>(px)), x, 0.5) << x;
    }
    for (double y : {200.0, 250.75, 349.5}) {
        const auto py = vlm::Pantalla_Y(y);
        EXPECT_NEAR(Pantalla_a_Y(static_cast<float>(py)), y, 0.5) << y;
    }
    // Far outside the area the pixel is held at 32000 with its sign.
    EXPECT_EQ(vlm::Pantalla_X(1e9), 32000);
    EXPECT_EQ(vlm::Pantalla_X(-1e9), -32000);
    // Pixel rows grow downwards while world y grows upwards, so a point far below the view gets
    // the positive limit.
    EXPECT_EQ(vlm::Pantalla_Y(-1e9), 32000);
}

TEST_F(Vista, FitRecomputesExtentsAndStoresZoomOne) {
    vista(0, 0, 0);
    // A stale step count from an earlier view. The fit has to set it back to 1, because the step
    // zoom works from Zoom and not just from EE.
    Dibujo_Actual.Zm.Zoom = 17;
    Vista_Ajusta_Extension();
    auto& z = Dibujo_Actual.Zm;
    // Points span x 1..10, y 10..100 with 5 % margins: LonY / 300 wins.
    EXPECT_DOUBLE_EQ(z.LonY, 99.0);
    // Height: 90 units plus margins is 99, over 300 pixels gives 0.33. Width: 9 plus margins is
    // 9.9, over 400 gives 0.02475. The larger scale is taken so that both directions fit.
    EXPECT_DOUBLE_EQ(z.EE, 99.0 / 300);
    EXPECT_EQ(z.Zoom, 1);
    // The centre of the extents at the centre of the area.
    EXPECT_NEAR(Pantalla_a_X(200), 5.5, 1e-9);
    EXPECT_NEAR(Pantalla_a_Y(150), 55, z.EE);
    // The next step zoom out is one step, not seventeen.
    Zoom_dibuja(0, true);
    EXPECT_NEAR(z.EE, 1.5 * 99.0 / 300, 1e-12);
}

TEST_F(Vista, SectionFitLeavesRoomAboveAndBelow) {
    // The class of the stored drawing switches the fit to the section rule. The points span y 10
    // to 100, and the section adds 2 above and 1 below, so the limits are 102 and 9; the 5 %
    // margins then apply to those 93 units.
    Dibujos.D[1].CLASE = "SECCION";
    vista(0, 0, 0);
    Zoom_dibuja(2, true);
    const auto& z = Dibujo_Actual.Zm;
    EXPECT_DOUBLE_EQ(z.MaxY, 102);
    EXPECT_DOUBLE_EQ(z.MinY, 9);
    EXPECT_DOUBLE_EQ(z.LonY, 93 * 1.1);
}

TEST_F(Vista, StepZoomLimits) {
    vista(0, 0, 0);
    Zoom_dibuja(2, true);
    auto& z = Dibujo_Actual.Zm;
    for (int i = 0; i < 30; ++i) Zoom_dibuja(0, true);
    // The two bounds together pin where zooming out stops. Zoom may not pass Zoom_Maximo, and it
    // must be above Zoom_Maximo / 1.5, since otherwise one more step of 1.5 would still have
    // fitted.
    EXPECT_LE(z.Zoom, Zoom_Maximo);
    EXPECT_GT(z.Zoom, Zoom_Maximo / 1.5);
    // The floor: a zoom in at the least scale leaves the view alone.
    z.EE = EE_Minimo;
    // Zoom is the ratio between the current scale and the fitted one. It is recomputed here
    // because EE was just forced, and the zoom step needs the two to agree.
    z.Zoom = EE_Minimo / Escala_Ajustada(z.LonX, z.LonY, 400, 300);
    const auto antes = z;
    Zoom_dibuja(1, true);
    EXPECT_EQ(z.EE, EE_Minimo);
    EXPECT_DOUBLE_EQ(z.Ox, antes.Ox);
    EXPECT_DOUBLE_EQ(z.oY, antes.oY);
    EXPECT_DOUBLE_EQ(z.Zoom, antes.Zoom);
}

TEST_F(Vista, StepZoomKeepsTheCentreInAProfile) {
    vista(0, 0, 0, 300, 5);
    Zoom_dibuja(2, true);
    const double cx = Pantalla_a_X(200), cy = Pantalla_a_Y(150);
    // One step in and two out, so the view passes through the fitted scale to a wider one. With an
    // exaggeration of 5 the vertical centre holds only if the height in world units is divided by
    // that factor when the origin is recomputed.
    for (int modo : {1, 0, 0}) {
        Zoom_dibuja(static_cast<std::int16_t>(modo), true);
        EXPECT_NEAR(Pantalla_a_X(200), cx, 1e-9);
        EXPECT_NEAR(Pantalla_a_Y(150), cy, 1e-9);
    }
}

TEST_F(Vista, WheelKeepsTheWorldPointUnderTheCursor) {
    // Run without and with exaggeration, since the vertical anchor depends on dv while the
    // horizontal one does not.
    for (double dv : {1.0, 5.0}) {
        vista(0, 0, 0, 300, dv);
        Zoom_dibuja(2, true);
        const float X = 123, Y = 77;
        const double wx = Pantalla_a_X(X), wy = Pantalla_a_Y(Y);
        const double EE = Dibujo_Actual.Zm.EE;
        // A turn of 120 is one notch and changes EE by a factor of 1.3. The world point under
        // pixel (123, 77) is read before the turn and must be found at the same pixel afterwards.
        Rueda_Gira(120, X, Y);  // away from the user: in
        EXPECT_NEAR(Dibujo_Actual.Zm.EE, EE / 1.3, 1e-12);
        EXPECT_NEAR(Pantalla_a_X(X), wx, 1e-9);
        EXPECT_NEAR(Pantalla_a_Y(Y), wy, 1e-9);
        // DrawY holds the area height already divided by the exaggeration: 300 for dv = 1 and 60
        // for dv = 5.
        EXPECT_DOUBLE_EQ(Dibujo_Actual.Zm.DrawY, 300 / dv);
        Rueda_Gira(-120, X, Y);  // towards: out
        EXPECT_NEAR(Dibujo_Actual.Zm.EE, EE, 1e-12);
        // 5000 is the rest position of the relay; the menu paging test below measures turns from
        // it.
        EXPECT_EQ(Estado_Vista.Relevo_VScroll1, 5000);
    }
}

TEST_F(Vista, WheelAtTheFloorStays) {
    vista(EE_Minimo, 10, 20);
    Dibujo_Actual.Zm.LonX = Dibujo_Actual.Zm.LonY = 0.001;
    Dibujo_Actual.Zm.Zoom = 1;
    // Zooming in at the least scale must leave the origin alone as well. If the origin were moved
    // for a scale that is then held at the floor, each further notch would make the view drift.
    Zoom_por(50, 60, 1);
    EXPECT_EQ(Dibujo_Actual.Zm.EE, EE_Minimo);
    EXPECT_NEAR(Dibujo_Actual.Zm.Ox, 10, 1e-12);
    EXPECT_NEAR(Dibujo_Actual.Zm.oY, 20, 1e-12);
    EXPECT_DOUBLE_EQ(Dibujo_Actual.Zm.Zoom, 1);
}

TEST_F(Vista, WheelNotchesDuringARedrawEndInOneRedraw) {
    vista(0, 0, 0);
    Zoom_dibuja(2, true);
    // A redraw that pumps events: each pump delivers a further notch.
    int notches = 19, completas = 0;
    vlm::servicio_proceso().Atiende_Mensajes = [] {};
    // This stands in for a slow redraw during which the user keeps turning the wheel. Each call
    // delivers one of the 19 pending notches through Rueda_Gira while Dibujando is still in force,
    // so the wheel handler is entered again from inside its own redraw.
    vlm::servicio_vista().Dibuja_Entidades = [&] {
        if (notches > 0) {
            --notches;
            Rueda_Gira(120, 100, 100);  // arrives while this one runs
        }
        // A redraw counts as complete only if Esc_Pulsado is clear when it ends; one cut short by
        // a later notch ends with it set. Twenty notches, one outside and 19 inside, must
        // therefore give a count of 1.
        if (!Estado_Vista.Esc_Pulsado) ++completas;
    };
    Rueda_Gira(120, 100, 100);
    EXPECT_EQ(notches, 0);
    EXPECT_EQ(completas, 1);
    EXPECT_FALSE(Estado_Vista.Dibujando);
}

TEST_F(Vista, KeyPansAndRelays) {
    vista(2, 0, 0);
    // One row per code: the origin expected after it and whether a redraw follows. Code 5 redraws
    // without moving, 6 and 10 do nothing, and 11 goes down two steps, hence -200.
    struct Caso {
        int n;
        double dOx, dOy;
        bool redibuja;
    };
    // s = 400 / 8 = 50 pixels = 100 units.
    for (const Caso c : {Caso{1, -100, -100, true}, Caso{2, 0, -100, true}, Caso{3, 100, 0, true},
                         Caso{4, -100, 0, true}, Caso{5, 0, 0, true}, Caso{6, 0, 0, false}, Caso{7, -100, 100, true},
                         Caso{8, 0, 100, true}, Caso{9, 100, 100, true}, Caso{10, 0, 0, false},
                         Caso{11, 0, -200, true}}) {
        // The view is set again for each code, so that shifts do not add up from row to row.
        vista(2, 0, 0);
        redibujos = 0;
        Dibujar(c.n);
        EXPECT_DOUBLE_EQ(Dibujo_Actual.Zm.Ox, c.dOx) << c.n;
        EXPECT_DOUBLE_EQ(Dibujo_Actual.Zm.oY, c.dOy) << c.n;
        EXPECT_EQ(redibujos, c.redibuja ? 1 : 0) << c.n;
    }
    // The scroll bars report a turn as a distance from 5000. No distance gives an empty result, a
    // distance of 1 gives shift 3 and a distance of 5 gives shift 0; the side decides the code, as
    // with 4995 and 4999 below.
    EXPECT_FALSE(VscrZoom_Change(5000));
    auto t = VscrZoom_Change(5001);
    EXPECT_EQ(t->codigo, 98); EXPECT_EQ(t->shift, 3);
    t = VscrZoom_Change(5005);
    EXPECT_EQ(t->codigo, 98); EXPECT_EQ(t->shift, 0);
    t = HScroll1_Change(4995);
    EXPECT_EQ(t->codigo, 100); EXPECT_EQ(t->shift, 0);
    t = HScroll1_Change(4999);
    EXPECT_EQ(t->codigo, 100); EXPECT_EQ(t->shift, 3);
}

TEST_F(Vista, DragPanAndMenuPages) {
    vista(2, 0, 0);
    Estado_Orden.Desplaza.X1 = 100, Estado_Orden.Desplaza.Y1 = 100, Estado_Orden.Desplaza.ON = VTrue;
    // A release on the spot where the drag began is not a pan: nothing is redrawn, but the drag
    // still ends, so ON has to be set again for the next case.
    DRAW_DESPLAZA(100, 100);
    EXPECT_EQ(redibujos, 0);
    EXPECT_EQ(Estado_Orden.Desplaza.ON, VFalse);
    Estado_Orden.Desplaza.ON = VTrue;
    // 10 pixels right and 5 up at 2 units per pixel. The drawing follows the pointer, so the
    // origin moves the other way: Ox = -10 * 2 = -20 and oY = -5 * 2 = -10.
    DRAW_DESPLAZA(110, 95);
    EXPECT_EQ(redibujos, 1);
    EXPECT_DOUBLE_EQ(Dibujo_Actual.Zm.Ox, -20);
    EXPECT_DOUBLE_EQ(Dibujo_Actual.Zm.oY, -10);
    // Over the daz bar the wheel turns the menu pages round 1..15.
    Estado_Vista.Raton_En_Barra = true;
    std::vector<int> paginas;
    vlm::servicios_vista_dibujo().Menu_Pagina_Abre = [&](std::int16_t p) { paginas.push_back(p); };
    // The hook only records the page and does not store it, so Menu_Pagina is set by hand before
    // each turn. Going up from 15 wraps to 1, and going down from 1 wraps to 15.
    Estado_Vista.Menu_Pagina = 15;
    Estado_Vista.Relevo_VScroll1 = 5000;
    VScroll1_Change(5005);
    Estado_Vista.Menu_Pagina = 1;
    VScroll1_Change(4995);
    EXPECT_EQ(paginas, (std::vector<int>{1, 15}));
}

// ---- Grid -------------------------------------------------------------------

TEST_F(Vista, GridIntervalByScale) {
    struct Caso {
        double EE, d;
    };
    for (const Caso c : {Caso{0.04, 1}, Caso{0.02, 0.5}, Caso{0.001, 0.05}, Caso{0.003, 0.1}, Caso{0.2, 5},
                         Caso{1, 20}, Caso{150000, 5000000}}) {
        const auto d = Reja_Intervalo(c.EE);
        ASSERT_TRUE(d) << c.EE;
        EXPECT_DOUBLE_EQ(*d, c.d) << c.EE;
    }
    // Scales above the last bracket and negative ones have no interval, and the caller gets an
    // empty optional instead of a number.
    EXPECT_FALSE(Reja_Intervalo(300000));
    EXPECT_FALSE(Reja_Intervalo(-1));
}

TEST_F(Vista, GridKeepsTheTypedIntervalAndFallsOnMultiples) {
    // The typed interval is kept apart from the one drawn. Drawing picks 1 for this scale, must
    // leave the 7 untouched, and Intervalo_Forzado gives the drawn value as long as the grid is
    // on.
    Intervalo_Reja = 7;
    Reja_Activa = true;
    // A survey-sized view: lines at 1 m must sit on whole metres.
    vista(0.04, 4.5e6 + 0.37, 6.1e5 + 0.81);
    Reja_Dibuja(area);
    EXPECT_EQ(Intervalo_Reja, 7);
    EXPECT_EQ(Intervalo_Reja_Dibujado, 1);
    EXPECT_EQ(Intervalo_Forzado(), 1);
    int verticales = 0, claras = 0;
    for (const auto& t : area.trazos) {
        // Keeps the vertical two-point lines out of everything recorded on the surface; the check
        // after it drops those not drawn with a solid pen.
        if (t.orden != "lineas" || t.puntos.size() != 2 || t.puntos[0].x != t.puntos[1].x) continue;
        if (t.estilo.pluma.estilo != vlm::platform::PS_SOLID) continue;
        ++verticales;
        const double x = Pantalla_a_X(static_cast<float>(t.puntos[0].x));
        // Within one pixel of a whole metre, and lighter every fifth.
        EXPECT_NEAR(x, std::round(x), 0.04);
        if (t.estilo.pluma.color == 0x808080) {
            ++claras;
            EXPECT_EQ(static_cast<long long>(std::llround(x)) % 5, 0);
        }
    }
    EXPECT_EQ(verticales, 16);  // 400 px / 25 px
    // Sixteen consecutive whole metres hold at least three multiples of five, wherever the view
    // starts.
    EXPECT_GE(claras, 3);
    // No grid at a scale beyond the brackets: the intervals are kept.
    area.Borra_Trazos();
    vista(300000, 0, 0);
    Reja_Dibuja(area);
    EXPECT_TRUE(area.trazos.empty());
    EXPECT_EQ(Intervalo_Reja_Dibujado, 1);
    Reja_Activa = false;
    // With the grid off, the typed interval applies again.
    EXPECT_EQ(Intervalo_Forzado(), 7);
}

// ---- Pointer aids -----------------------------------------------------------

TEST_F(Vista, CrossHairWindowRectangleAndDynamicInput) {
    // The cross hair reaches 50 pixels to each side of the pointer.
    Cursor_Ver(200, 100);
    const auto& s = Superposiciones;
    EXPECT_EQ(s.LineH.X1, 150); EXPECT_EQ(s.LineH.X2, 250); EXPECT_EQ(s.LineH.Y1, 100);
    EXPECT_EQ(s.LineV.Y1, 50); EXPECT_EQ(s.LineV.Y2, 150); EXPECT_EQ(s.LineV.X1, 200);
    vista(1, 0, 0);
    // The window corners are world coordinates. This one runs from right to left, from x = 50 to
    // 10. At one unit per pixel the upper edge y = 100 lands on pixel row 300 - 100 = 200, and
    // Left must be the smaller x, whichever corner came first.
    Ventana_Pick.X1 = 50, Ventana_Pick.Y1 = 50, Ventana_Pick.X2 = 10, Ventana_Pick.Y2 = 100;
    Ventana_Rectangulo_Muestra();
    EXPECT_EQ(s.shaPol.FillColor, 0x4000); EXPECT_EQ(s.shaPol.BorderStyle, 3);
    EXPECT_EQ(s.shaPol.Left, 10); EXPECT_EQ(s.shaPol.Width, 40); EXPECT_EQ(s.shaPol.Height, 50);
    EXPECT_EQ(s.shaPol.Top, 200);
    // The same window dragged from left to right takes the other fill and border. The direction is
    // the only thing that tells the two kinds apart, so the zero width case below needs a fixed
    // answer.
    Ventana_Pick.X2 = 90;
    Ventana_Rectangulo_Muestra();
    EXPECT_EQ(s.shaPol.FillColor, 0x400000); EXPECT_EQ(s.shaPol.BorderStyle, 1);
    Ventana_Pick.X2 = 50;  // zero width: right to left
    Ventana_Rectangulo_Muestra();
    EXPECT_EQ(s.shaPol.FillColor, 0x4000);
    // Command 1891 twice: on (the boxes wait for a rubber line to place
    // them), then off with the rubber line out of the area.
    Entrada_Dinamica_Conmuta(true);
    EXPECT_TRUE(Entrada_Dinamica_Activa());
    EXPECT_FALSE(s.TxtDist.Visible || s.txtAng.Visible);
    Entrada_Dinamica_Conmuta(true);
    EXPECT_FALSE(Entrada_Dinamica_Activa());
    EXPECT_FALSE(s.TxtDist.Visible || s.txtAng.Visible);
    EXPECT_EQ(s.lineTri1.Y1, -1000);
    // The count runs from SetUp, so it also shows that the cross hair and the window rectangle
    // asked for no redraw; the two switches account for both.
    EXPECT_EQ(redibujos, 2);
    // The key goes in by reference and comes back as 0 when the box has used it, which keeps the
    // space out of the text. Space swaps between the two boxes, stage 1 from the first and 0 from
    // the second; Enter sets stage 2.
    std::int16_t k = 32;
    EXPECT_EQ(Entrada_Tecla(false, k), Accion_Entrada::Otra_Caja);
    EXPECT_EQ(k, 0);
    EXPECT_EQ(Estado_Orden.Etapa_Tecleo, 1);
    k = 32;
    Entrada_Tecla(true, k);
    EXPECT_EQ(Estado_Orden.Etapa_Tecleo, 0);
    k = 13;
    EXPECT_EQ(Entrada_Tecla(true, k), Accion_Entrada::Enter);
    EXPECT_EQ(Estado_Orden.Etapa_Tecleo, 2);
    EXPECT_EQ(*Punto_X_Lee(3), 3);
    EXPECT_EQ(*Punto_Y_Lee(3), 30);
    // Reading past the last of the ten points gives an empty result.
    EXPECT_FALSE(Punto_X_Lee(11));
}

// ---- Deleting the selection ------------------------------------------------

struct Borrado : Vista {
    void SetUp() override {
        Vista::SetUp();
        prepara();
    }
    // Ten points, three selected polylines on points 1..6, points hidden.
    void prepara() {
        pon_puntos(Dibujo_Actual.Pt, 10);
        pon_polis(Dibujo_Actual.Cn, {polilinea({1, 2}), polilinea({3, 4}), polilinea({5, 6})});
        auto& s = Dibujo_Actual.Sel_Pol;
        // The count and the list must agree; the list is used from index 1 and holds polyline
        // numbers.
        s.n = 3;
        s.L.ReDim(3);
        s.L[1] = 1, s.L[2] = 2, s.L[3] = 3;
        Dibujo_Actual.Pun.DibujaPtos = 0;
    }
};

TEST_F(Borrado, QuestionTexts) {
    // The number and kind appear only if one kind is selected. A mix, or no selection at all,
    // falls back to the general wording.
    EXPECT_EQ(Borrar_Pregunta(3, 0), "¿Eliminamos los puntos de las 3 Polilíneas seleccionadas?");
    EXPECT_EQ(Borrar_Pregunta(0, 57), "¿Eliminamos los puntos de los 57 Triángulos seleccionados?");
    EXPECT_EQ(Borrar_Pregunta(2, 2), "¿Eliminamos los puntos de las Entidades seleccionadas?");
    EXPECT_EQ(Borrar_Pregunta(0, 0), "¿Eliminamos los puntos de las Entidades seleccionadas?");
}

TEST_F(Borrado, YesTakesTheVerticesNoKeepsThemCancelKeepsAll) {
    d.respuestas.push_back(vlm::platform::resp::Cancel);
    Borrar();
    ASSERT_EQ(d.llamadas.size(), 1u);
    EXPECT_EQ(d.llamadas[0].title, "Elimiar Entidades seleccionadas:");
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, 3);
    EXPECT_EQ(Dibujo_Actual.Sel_Pol.n, 3);
    // No rebuild is needed here, because Cancel left both the polylines and the selection in
    // place. No removes the three polylines and keeps the ten points.
    d.respuestas.push_back(vlm::platform::resp::No);
    Borrar();
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, 0);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 10);
    // Again with Yes: the polylines and their vertices go.
    prepara();
    d.respuestas.push_back(vlm::platform::resp::Yes);
    Borrar();
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, 0);
    // The polylines use points 1 to 6, so four of the ten remain.
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 4);
}

TEST_F(Borrado, PointsShownOrNothingSelectedAskNothing) {
    Dibujo_Actual.Pun.DibujaPtos = 1;
    Borrar();
    EXPECT_TRUE(d.llamadas.empty());
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, 0);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 10);  // the vertices stay
    // Cleared because only the second call matters here: with an empty selection Borrar neither
    // asks nor redraws.
    redibujos = 0;
    Borrar();  // nothing selected now
    EXPECT_TRUE(d.llamadas.empty());
    EXPECT_EQ(redibujos, 0);
}

// ---- Zoom to all drawings ----------------------------------------------------

TEST_F(Vista, ZoomAllDrawingsTakesTheKindsAndComesBack) {
    // Store: 1 plan (current), 2 profile, 3 profile, 4 document.
    vista(0, 0, 0);
    // The array is enlarged with its contents preserved, because the new entries are copied from
    // drawing 1 in the loop below.
    Dibujos.D.ReDimPreserve(4);
    Dibujos.N = 4;
    const char* clases[] = {"", "PLANTA", "PERFIL", "PERFIL", "OTROS"};
    for (int i = 1; i <= 4; ++i) {
        Dibujos.D[i] = Dibujos.D[1];
        Dibujos.D[i].CLASE = clases[i];
        Dibujos.D[i].Nombre = "D" + std::to_string(i);
    }
    Dibujos.a = 1;
    // -1 fits the profiles alone, while 0 below takes the plan too; drawings of other classes are
    // passed over in both. The copies start with EE = 0, so a positive EE marks a drawing that has
    // been fitted.
    Zoom_Perfiles(-1);
    for (int i = 1; i <= 4; ++i) {
        const double EE = Dibujos.D[i].Pr.Zm.EE;
        if (i == 2 || i == 3) { EXPECT_GT(EE, 0) << i; }
        else EXPECT_EQ(EE, 0) << i;
    }
    // The pass goes through the drawings and must end with the one that was current before it.
    EXPECT_EQ(Dibujos.a, 1);
    Zoom_Perfiles(0);
    EXPECT_GT(Dibujos.D[1].Pr.Zm.EE, 0);
    EXPECT_EQ(Dibujos.D[4].Pr.Zm.EE, 0);
    // Only documents: the box, nothing else.
    for (int i = 1; i <= 4; ++i) Dibujos.D[i].CLASE = "OTROS";
    // Set to 1 so that the check at the end can show that leaving early, with nothing to zoom,
    // does not change this display setting.
    Dibujo_Actual.Mostrar_Bloques = 1;
    Zoom_Perfiles(0);
    ASSERT_FALSE(d.llamadas.empty());
    EXPECT_EQ(d.llamadas.back().prompt, "No hay Dibujos");
    EXPECT_EQ(Dibujo_Actual.Mostrar_Bloques, 1);
}

// ---- Lateral panel ------------------------------------------------------------

TEST_F(Vista, LateralPanelLimitsAndFolding) {
    vlm::ventana::Panel_Lateral p;
    p.W = 20000, p.H = 12000;
    // The panel takes the space right of x, so its width limits of 4500 and 9000 become 20000 -
    // 4500 = 15500 and 20000 - 9000 = 11000 for x. The argument is corrected in place, and 13000
    // passes unchanged.
    for (auto [x0, esperado] : {std::pair{1000.f, 11000.0}, std::pair{19000.f, 15500.0}, std::pair{13000.f, 13000.0}}) {
        float x = x0;
        p.SizeControls(x);
        EXPECT_EQ(x, esperado);
        EXPECT_GE(p.fraLateral.width, 4500);
        EXPECT_LE(p.fraLateral.width, 9000);
    }
    // The vertical bar's drag line stays 500 inside the window; the drop
    // position itself is stored.
    p.Separa_Abajo(2);
    p.imgSepara.left = 15000;
    // Movement is added to the bar's position at the start of the drag, not to the last drawn one:
    // 15000 + 5000 is held at 19500, then 15000 - 14800 = 200 is held at 500.
    p.Separa_Mueve(2, 5000, 0);
    EXPECT_EQ(p.picSepara.left, 19500);
    p.Separa_Mueve(2, -14800, 0);
    EXPECT_EQ(p.picSepara.left, 500);
    p.Separa_Arriba(2);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Lateral", "Ancho", "?"), "500");
    // The stored drop position is 500, yet the panel itself still obeys its maximum width.
    EXPECT_EQ(p.fraLateral.width, 9000);
    // A horizontal bar under 500 does not move.
    p.Separa_Abajo(0);
    const double antes = p.picSeparaV.daz;
    // This would bring the bar to 100. Unlike the vertical bar, which is held at its limit, it
    // ignores the move and stays where it was.
    p.Separa_Mueve(0, 0, -p.imgSeparaV.daz + 100);
    EXPECT_EQ(p.picSeparaV.daz, antes);
    p.Separa_Arriba(0);
    // 400 or less keeps the tree but places the layers.
    const double alto = p.FraArbol.height;
    float y = 400;
    p.SizeControlsV(y);
    EXPECT_EQ(p.FraArbol.height, alto);
    EXPECT_EQ(p.FraCapas.daz, 1160);
    // Unfolding before any fold gives 2060; each cycle adds 60.
    p.Arbol_Despliega();
    EXPECT_EQ(p.FraArbol.height, 2060);
    p.Arbol_Pliega();
    EXPECT_EQ(p.FraArbol.height, 580);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Arbol", "Alto", "?"), "580");
    p.Arbol_Despliega();
    EXPECT_EQ(p.FraArbol.height, 2120);
    // The layer section is at least 1500 tall, and that value is stored.
    y = static_cast<float>(p.FraCapas.daz + 100);
    p.SizeControls2(y);
    EXPECT_EQ(y, static_cast<float>(p.FraCapas.daz + 1500));
    // Stored heights beyond the caps show at 2500 and 6500.
    R_Grabar_un_dato_en_Win("Velmora", "Arbol", "Alto", 9000);
    R_Grabar_un_dato_en_Win("Velmora", "Arbol", "Alto 2", 20000);
    p.Lateral_Todo_Muestra();
    EXPECT_EQ(p.FraArbol.height, 2500);
    // The second limit applies to the bottom edge of the layer section, its top plus its height,
    // and not to the height alone.
    EXPECT_EQ(p.FraCapas.daz + p.FraCapas.height, 6500);
}

// ---- Display controls ----------------------------------------------------------

TEST_F(Vista, LabelHeightPointSizeAndWidening) {
    int puntos = 0, polis = 0;
    // Points and polylines get counters of their own, so that drawing one kind over the existing
    // image can be told from a full redraw.
    vlm::servicio_vista().Dibuja_Puntos_1 = [&](vlm::platform::Superficie*, std::int16_t) { ++puntos; };
    vlm::servicio_vista().Dibuja_Polilinea1 = [&](vlm::platform::Superficie*, std::int16_t) { ++polis; };
    // The text is multiplied by 1000 and accepts a decimal comma as well as a point, so "0,25"
    // gives 250. Each choice from the list redraws once.
    for (auto [t, mm] : {std::pair{"0,25", 250}, std::pair{"4.1", 4100}, std::pair{"0.2", 200}, std::pair{"100", 100000}}) {
        cmbEscala_Click(t);
        EXPECT_EQ(Dibujo_Actual.Pun.posCta, mm) << t;
    }
    EXPECT_EQ(redibujos, 4);
    Dibujos.D[1].CLASE = "PLANTA";
    cmbEscala_Change("0.5");
    EXPECT_EQ(Dibujo_Actual.Pun.posCta, 500);
    EXPECT_EQ(redibujos, 4);  // typing in a plan does not redraw
    Dibujo_Actual.Pun.Tamaño = 4;
    Dibujo_Actual.Pun.posNom = 0;
    // Growing from 4 to 6 covers the old marks, so drawing the points again is enough. Shrinking
    // back to 4 needs a full redraw to clear the larger marks, and repeating the same size does
    // nothing.
    Slider1_MouseUp(6);
    EXPECT_EQ(puntos, 1);
    EXPECT_EQ(redibujos, 4);
    Slider1_MouseUp(4);
    EXPECT_EQ(redibujos, 5);
    Slider1_MouseUp(4);
    EXPECT_EQ(redibujos, 5);
    SliderFoto_Change(3);
    EXPECT_EQ(polis, 1);
    SliderFoto_Change(3);  // the same value again: full redraw
    EXPECT_EQ(redibujos, 6);
    // Pol_Ensanche is global, so it goes back to 0 for the tests that follow.
    Pol_Ensanche = 0;
}

TEST_F(Vista, PointSizeStep) {
    // The label height list, both ways and at its ends; a typed height stays.
    std::string t = "20";
    // The result feeds the next step, so the loop walks the list. The repeated last value, 100
    // here and 0.1 on the way down, shows that the ends hold.
    for (const char* e : {"25", "30", "40", "50", "100", "100"}) EXPECT_EQ(t = Escala_Lista_Paso(t, "+"), e);
    for (const char* e : {"50", "40", "30", "25", "20", "10", "5", "4", "3", "2.5", "2", "1.5", "1", "0.5", "0.4",
                          "0.2", "0.1", "0.1"})
        EXPECT_EQ(t = Escala_Lista_Paso(t, "-"), e);
    // Entries are matched by value and not by spelling, so "1.0" counts as "1". A height between
    // two entries, such as 0.3, is returned unchanged.
    EXPECT_EQ(Escala_Lista_Paso("1.0", "-"), "0.5");
    EXPECT_EQ(Escala_Lista_Paso("4.0", "+"), "5");
    EXPECT_EQ(Escala_Lista_Paso("0.3", "+"), "0.3");
    EXPECT_EQ(Escala_Lista_Paso("0.3", "-"), "0.3");
    // Through the command: the label height in real-size display.
    auto& P = Dibujo_Actual.Pun;
    P.DibujaPtos = 1;
    // posCód chooses what the step acts on: 1 is the label height, where 2000 stands for the list
    // entry 2 and moves on to 2.5; 0 is the point size in pixels.
    P.posCód = 1;
    P.posCta = 2000;
    Puntos_Tamaño_Paso("+");
    EXPECT_EQ(P.posCta, 2500);
    EXPECT_EQ(redibujos, 1);
    // Pixel display, limited by the slider's range.
    P.posCód = 0;
    P.Tamaño = 9;
    std::int32_t valor = 0;
    vlm::servicio_vista().Puntos_Controles.Slider_Limites = [](std::int32_t& mn, std::int32_t& mx) { mn = 2, mx = 10; };
    vlm::servicio_vista().Puntos_Controles.Slider_Pon = [&](std::int32_t v) { valor = v; };
    Puntos_Tamaño_Paso("+");
    Puntos_Tamaño_Paso("+");
    EXPECT_EQ(P.Tamaño, 10);
    EXPECT_EQ(valor, 10);
    Puntos_Tamaño_Paso("-");
    EXPECT_EQ(P.Tamaño, 9);
    // One redraw from the label height and three from the pixel steps. The second step up is held
    // at 10 by the slider's limit but still redraws.
    EXPECT_EQ(redibujos, 4);
    // Points hidden: nothing moves, nothing is redrawn.
    P.DibujaPtos = 0;
    Puntos_Tamaño_Paso("+");
    EXPECT_EQ(P.Tamaño, 9);
    EXPECT_EQ(redibujos, 4);
    // Slider_Pon refers to the local valor, so the hooks are emptied before it goes out of scope.
    vlm::servicio_vista().Puntos_Controles = {};
}

TEST_F(Vista, ExaggerationOfEveryCrossSection) {
    Dibujos.D.ReDimPreserve(4);
    Dibujos.N = 4;
    const char* clases[] = {"", "PERFIL", "PLANTA", "PERFIL", "PERFIL"};
    for (int i = 1; i <= 4; ++i) {
        Dibujos.D[i] = Dibujos.D[1];
        Dibujos.D[i].CLASE = clases[i];
        Dibujos.D[i].Pr.Zm.Def_Vert = 1;
        // 7 is a marker and not a real scale: a drawing whose EE differs from it afterwards has
        // been fitted again.
        Dibujos.D[i].Pr.Zm.EE = 7;
    }
    Dibujos.a = 1;
    // Dibujo_Actual follows Dibujos.a only after this call, so it comes after every change of the
    // index in this test.
    Velmora_Lee1(false);
    Slider2_Change(5);
    for (int i : {1, 3, 4}) {
        EXPECT_EQ(Dibujos.D[i].Pr.Zm.Def_Vert, 5) << i;
        EXPECT_NE(Dibujos.D[i].Pr.Zm.EE, 7) << i;
    }
    EXPECT_EQ(Dibujos.D[2].Pr.Zm.Def_Vert, 1);
    EXPECT_EQ(Dibujos.D[2].Pr.Zm.EE, 7);
    EXPECT_EQ(Dibujos.a, 1);
    EXPECT_EQ(Dibujo_Actual.Zm.Def_Vert, 5);
    // The pass over several drawings must release the redraw hold at its end, or later changes
    // would not show.
    EXPECT_FALSE(Estado_Vista.Redibujo_Suspendido);
    // In a plan nothing changes.
    Dibujos.a = 2;
    Velmora_Lee1(false);
    redibujos = 0;
    Slider2_Change(3);
    EXPECT_EQ(Dibujo_Actual.Zm.Def_Vert, 1);
    EXPECT_EQ(redibujos, 0);
}

TEST_F(Vista, ColourCentreOutsideTheModelOnlySaysSo) {
    pon_triangulos(Dibujo_Actual.Tr, {{1, 2, 3}});
    // A point far outside the single triangle gets the message and nothing more: the display mode
    // and the image stay as they were.
    Color_medio_MDT(1e6, 1e6);
    ASSERT_EQ(d.llamadas.size(), 1u);
    EXPECT_EQ(d.llamadas[0].prompt, "Has señalado fuera del MdT");
    EXPECT_EQ(d.llamadas[0].title, "Cota media del color");
    EXPECT_EQ(Dibujo_Actual.Tri.DibujarCurvado, 0);
    EXPECT_EQ(redibujos, 0);
}

// ---- Marks -------------------------------------------------------------------

TEST_F(Vista, ContourHighlightTwiceLeavesTheImageAndBlockMarkIsRed) {
    vlm::platform::Superficie_Imagen img(200, 150);
    img.BackColor = 0;
    img.Cls();
    // A coloured line across the image gives the highlight something to cross, so restoring plain
    // background would not be enough to pass.
    img.Line(0, 0, 199, 149, 0x00FF00);
    // A deep copy, so that later drawing on the surface cannot reach the reference image.
    const QImage antes = img.Imagen().copy();
    vista(1, 0, 0, 150);
    auto& Cv = Dibujo_Actual.Cv;
    Cv.NoCurvas = 1;
    Cv.Cv.ReDim(1);
    Cv.Param.color_m = 0x0000FF;
    auto& c = Cv.Cv[1];
    // nVer is the last index and not the count: the vertices run from 0 to 3, which makes four.
    c.nVer = 3;
    c.Ver.ReDim(3);
    c.Ver.pon(0, {10, 10, 0}), c.Ver.pon(1, {100, 80, 0}), c.Ver.pon(2, {180, 20, 0}), c.Ver.pon(3, {190, 140, 0});
    c.Maest = VTrue;
    Dibuja_1_Curva(img, 1);
    EXPECT_NE(img.Imagen(), antes);
    EXPECT_EQ(Curva_Resaltada, 1);
    // A second call for the same contour must undo the first exactly, pixel by pixel, over the
    // green line as well.
    Dibuja_1_Curva(img, 1);
    EXPECT_EQ(img.Imagen(), antes);
    // The base point of a block drawing: a red mark, shifted by the offset.
    img.Cls();
    // Index 0 of the point arrays holds the block's base point; the ordinary points start at 1.
    Dibujo_Actual.Pt.X[0] = 100, Dibujo_Actual.Pt.Y[0] = 75;
    Dibuja_InsertaBloq(img);
    EXPECT_EQ(img.GetPixel(vlm::Pantalla_X(100) + 15, vlm::Pantalla_Y(75)), 0x0000FF);
    EXPECT_EQ(img.GetPixel(vlm::Pantalla_X(100) + 20, vlm::Pantalla_Y(75) + 20), 0x0000FF);
}

// ---- Hover panels -------------------------------------------------------------

TEST_F(Vista, HoverHelpNeedsACommandCodeAndTheStatusBarClosesIt) {
    vlm::ventana::Ayuda_Flotante a;
    std::vector<int> codigos;
    bool visible = false;
    int timer4 = 0, fraInf = 0;
    std::string sub;
    // The panel reaches the window only through these hooks. Fratool_Abierto hands back what
    // Fratool_Visible stored, so the panel sees its own effect as it would in the real window.
    a.Etiqueta_haz = [&](int c) { codigos.push_back(c); };
    a.Fratool_Visible = [&](bool v) { visible = v; };
    a.Fratool_Abierto = [&] { return visible; };
    a.Timer4_Reinicia = [&] { ++timer4; };
    a.FraInf_Oculta = [&] { ++fraInf; };
    a.Menu_Sub_Crea = [&](const std::string& k) { sub = k; };
    a.Icono_Encima("1710");
    EXPECT_TRUE(a.Timer2.isActive());
    // The timer handler is called directly, so the test needs neither an event loop nor a wait. It
    // has to stop its own timer, or the help would be raised again.
    a.Timer2_Timer();
    EXPECT_EQ(codigos, std::vector<int>{1710});
    EXPECT_TRUE(visible);
    EXPECT_EQ(timer4, 1);
    EXPECT_FALSE(a.Timer2.isActive());
    // Only four-digit codes name a command. Keys of three or five digits still stop the timer, but
    // they leave the list of codes at one entry.
    for (const char* k : {"171", "17100"}) {
        a.Icono_Encima(k);
        a.Timer2_Timer();
        EXPECT_FALSE(a.Timer2.isActive()) << k;
    }
    EXPECT_EQ(codigos.size(), 1u);
    a.stbPanel_MouseMove();
    EXPECT_FALSE(visible);
    EXPECT_EQ(fraInf, 1);
    a.Menu_Encima("Dibujo");
    EXPECT_TRUE(a.Timer3.isActive());
    a.Timer3_Timer();
    EXPECT_EQ(sub, "Dibujo");
    EXPECT_FALSE(a.Timer3.isActive());
}

// ---- The drawing area offscreen ------------------------------------------------

TEST_F(Vista, DrawingAreaPaintsTheDrawingAtTwoZooms) {
    // Drops the counting hook from SetUp so that real drawing takes place. The entity types and
    // the primitives must be installed again before the widget draws.
    vlm::Servicios_Reinicia();
    vlm::Entidades_Inicia();
    vlm::render::Instala_Primitivas();
    vlm::Vista_Caja caja;
    caja.resize(400, 300);
    caja.Instala();
    QPalette pal = caja.palette();
    pal.setColor(QPalette::Window, Qt::black);
    caja.setPalette(pal);
    Dibujo_Actual.Pun.DibujaPtos = 1;
    Dibujo_Actual.Pun.Tamaño = 3;
    Dibujo_Actual.Pun.ColorFijo = 0x00FFFF;
    Dibujo_Actual.Pun.EstiloColor = 0;
    // -1 is not a usable scale, so Dibuja_Vista has to work out the view itself before the points
    // can be found in the image.
    vista(-1, 0, 0);
    Dibuja_Vista();
    const QImage& img = caja.Imagen().Imagen();
    // Looks for any non-black pixel in a 5 x 5 square, which allows for rounding of the mark's
    // position. The mask drops the alpha byte, and the bounds check covers squares that cross the
    // edge. As img is a reference, later calls see the redrawn image.
    auto tinta = [&](int x, int y) {
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy) {
                const QPoint p(x + dx, y + dy);
                if (img.rect().contains(p) && (img.pixel(p) & 0xFFFFFF) != 0) return true;
            }
        return false;
    };
    const int x5 = vlm::Pantalla_X(5), y5 = vlm::Pantalla_Y(50);
    EXPECT_TRUE(tinta(x5, y5)) << x5 << "," << y5;
    EXPECT_FALSE(tinta(20, 280));
    // Two wheel notches in about point 5: it stays under the cursor and
    // its neighbours move away.
    const int x6 = vlm::Pantalla_X(6), y6 = vlm::Pantalla_Y(60);
    // Two notches enlarge the view by 1.3 * 1.3 = 1.69, so point 6 ends up 1.69 times as far from
    // point 5.
    Rueda_Gira(120, static_cast<float>(x5), static_cast<float>(y5));
    Rueda_Gira(120, static_cast<float>(x5), static_cast<float>(y5));
    EXPECT_EQ(vlm::Pantalla_X(5), x5);
    EXPECT_NEAR(vlm::Pantalla_Y(50), y5, 1);
    EXPECT_TRUE(tinta(x5, y5));
    const int x6b = vlm::Pantalla_X(6), y6b = vlm::Pantalla_Y(60);
    EXPECT_GT(std::abs(y6b - y5), std::abs(y6 - y5));
    EXPECT_TRUE(tinta(x6b, y6b));
    // The old place of point 6 must be empty, which shows that the image was cleared before
    // redrawing. The test applies only if the point moved more than 6 pixels, as otherwise its new
    // mark could fall inside the search square.
    EXPECT_FALSE(tinta(x6, y6) && std::abs(y6b - y6) > 6);
    // caja is destroyed when the test returns, so the services must let go of it first.
    vlm::Servicios_Reinicia();
}

}  // namespace

TEST(ExageracionVertical, TextoDeLaLista) {
    // The value is the number after "x", with point or comma as the decimal mark, and halves go to
    // the even number: 2.5 gives 2 and 3,5 gives 4. A bare number is accepted, text without a
    // value gives 0, and huge values are held at 2000000000.
    struct {
        const char* texto;
        std::int32_t valor;
    } casos[] = {
        {"EV: x5", 5}, {"EV: x50", 50}, {"EV: x2.5", 2}, {"EV: x3,5", 4}, {"EV: x", 0},
        {"12", 12},    {"EV: 7", 0},    {"abc", 0},      {"", 0},          {"EV: x1e30", 2000000000},
    };
    for (const auto& c : casos) EXPECT_EQ(Combo1_Valor(c.texto), c.valor) << c.texto;
    // While the pass over the profiles runs, a click is ignored.
    Perfiles_En_Curso = true;
    EXPECT_FALSE(Combo1_Click("EV: x5"));
    // The flag is global and would go on blocking clicks in later tests if it stayed set.
    Perfiles_En_Curso = false;
}
