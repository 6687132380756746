// One world segment on the drawing area: in plan, on the PDF page as well
// while one is drawn, clamped far outside the view, and projected through
// the 3D view when it is on.
#include "app/render/linea_pantalla.h"

#include <utility>
#include <vector>

#include "app/core/model/estado.h"
#include "app/core/model/registros.h"
#include "app/render/salida.h"
#include "app/render/tests/comun.h"

namespace {

using Linea_Pantalla_Test = vlm::test_render::Render;
using vlm::platform::PuntoD;

using Puntos = std::vector<std::pair<double, double>>;

// Picks out the "lineas" strokes in painting order and flattens each to plain pairs, so that
// vertices can be compared exactly with ==.
std::vector<Puntos> lineas(const vlm::platform::Superficie_Grabadora& s) {
    std::vector<Puntos> r;
    for (const auto& t : s.trazos) {
        if (t.orden != "lineas") continue;
        Puntos p;
        for (const PuntoD& q : t.puntos) p.emplace_back(q.x, q.y);
        r.push_back(p);
    }
    return r;
}

// The expected pixel goes through the same two conversions as the view, so their clamp applies to
// both sides of the comparison.
std::pair<double, double> px(double x, double y) { return {vlm::Pantalla_X(x), vlm::Pantalla_Y(y)}; }

TEST_F(Linea_Pantalla_Test, EnPlantaEnLaPaginaYEn3D) {
    const struct {
        bool pdf, en3d;
        double x1, y1, z1, x2, y2, z2;
    } casos[] = {
        {false, false, 10, 20, 5, 110, 70, 9},
        {true, false, 10, 20, 0, 110, 70, 0},
        {false, false, -1e7, 20, 0, 1e7, 20, 0},  // far outside: clamped, still drawn
        {false, true, 10, 20, 5, 110, 70, 9},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(::testing::Message() << c.pdf << c.en3d << c.x1);
        area.Borra_Trazos();
        vlm::platform::Superficie_Grabadora papel(800, 600);
        // papel lives for one turn of the loop, so hdcSalida must be null again before the turn
        // ends. It is set in every case, which leaves Pdf_Salida.ON alone to decide whether the
        // page gets the line.
        hdcSalida = &papel;
        Pdf_Salida.ON = c.pdf;
        Vista_3D.ON = c.en3d;
        Vista_3D.Xc = 50, Vista_3D.Yc = 40, Vista_3D.Zc = 3, Vista_3D.Exagera = 2;
        vlm::render::Linea_Pantalla_3D(c.x1, c.y1, c.z1, c.x2, c.y2, c.z2, 0x0000FF, 3);
        // The globals go back before the first ASSERT, which leaves the function when it fails and
        // would otherwise leave them on for later tests.
        Pdf_Salida.ON = false;
        Vista_3D.ON = false;
        hdcSalida = nullptr;
        double X1 = c.x1, Y1 = c.y1, X2 = c.x2, Y2 = c.y2;
        // In plan the heights play no part in the expected points; in 3D each end is projected to
        // a plan position first and only then turned into pixels.
        if (c.en3d) {
            vlm::En3D_Proyecta_Vista(c.x1, c.y1, c.z1, X1, Y1);
            vlm::En3D_Proyecta_Vista(c.x2, c.y2, c.z2, X2, Y2);
        }
        const Puntos esperada{px(X1, Y1), px(X2, Y2)};
        const auto l = lineas(area);
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(l[0], esperada);
        EXPECT_EQ(area.trazos.back().estilo.pluma.color, 0x0000FF);
        EXPECT_EQ(area.ForeColor, 0x0000FF);
        const auto p = lineas(papel);
        ASSERT_EQ(p.size(), c.pdf ? 1u : 0u);
        if (c.pdf) {
            EXPECT_EQ(p[0], esperada);
            EXPECT_EQ(papel.trazos.back().estilo.pluma.ancho, 3);
        }
    }
    // Confirms that the far case did reach the clamp: 1e7 stops at 32000.
    EXPECT_EQ(vlm::Pantalla_X(1e7), 32000);
}

}  // namespace
