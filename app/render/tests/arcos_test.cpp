// Polylines with filleted corners.
#include "app/render/arcos.h"

#include <cmath>

#include "app/core/model/limpieza.h"
#include "app/render/salida.h"
#include "app/render/tests/comun.h"

namespace gdi = vlm::platform;

namespace {

class Arcos : public vlm::test_render::Render {
protected:
    // Points (x, y, code) 1..n and polyline 1 through them in order.
    void pon(const std::vector<std::tuple<double, double, std::string>>& ps, std::vector<std::int32_t> ver = {}) {
        auto& P = Dibujo_Actual.Pt;
        vlm::test_modelo::pon_puntos(P, static_cast<int>(ps.size()));
        for (std::size_t i = 0; i < ps.size(); ++i) {
            P.X[i + 1] = std::get<0>(ps[i]);
            P.Y[i + 1] = std::get<1>(ps[i]);
            P.Codigo[i + 1] = std::get<2>(ps[i]);
        }
        if (ver.empty())
            for (std::size_t i = 0; i < ps.size(); ++i) ver.push_back(static_cast<std::int32_t>(i + 1));
        vlm::test_modelo::pon_polis(Dibujo_Actual.Cn, {vlm::test_modelo::polilinea(ver, -1)});
    }
};

double d(gdi::PuntoD a, double x, double y) { return std::hypot(a.x - x, a.y - y); }

}  // namespace

TEST_F(Arcos, RightAngleGetsTheLargestFittingArc) {
    pon({{0, 0, ""}, {10, 0, ""}, {10, 20, ""}});
    const auto c = vlm::render::Pol_Arcos_R_Camino(1);
    ASSERT_EQ(c.radios_maximos.size(), 1u);
    EXPECT_NEAR(c.radios_maximos[0], 4.95, 1e-6);
    ASSERT_GE(c.puntos.size(), 4u);
    // Starts at V(1), ends at V(n); tangent points 4.95 from the corner.
    EXPECT_EQ(d(c.puntos.front(), 0, 0), 0);
    EXPECT_EQ(d(c.puntos.back(), 10, 20), 0);
    EXPECT_NEAR(d(c.puntos[1], 10 - 4.95, 0), 0, 1e-6);
    EXPECT_NEAR(d(c.puntos[c.puntos.size() - 2], 10, 4.95), 0, 1e-6);
    // Every arc point lies on the circle of radius 4.95 about (5.05, 4.95).
    for (std::size_t i = 1; i + 1 < c.puntos.size(); ++i) EXPECT_NEAR(d(c.puntos[i], 5.05, 4.95), 4.95, 1e-6);
    EXPECT_EQ(c.marcas.size(), 2u);
}

TEST_F(Arcos, RadiusFromThePointCode) {
    const struct {
        const char* codigo;
        double radio;
    } casos[] = {{"R=2,5", 2.5}, {"R=2.5", 2.5}, {"R=0", 4.95}, {"R=abc", 4.95}, {"r=3", 4.95}, {"R=30", 30}};
    for (auto c : casos) {
        pon({{0, 0, ""}, {10, 0, c.codigo}, {10, 20, ""}});
        const auto cam = vlm::render::Pol_Arcos_R_Camino(1);
        // The tangent point lies R / tan(50 grads) = R from the corner, used even where it does not fit.
        EXPECT_NEAR(d(cam.puntos[1], 10 - c.radio, 0), 0, 1e-6) << c.codigo;
    }
}

TEST_F(Arcos, StraightFoldedAndShortPolylines) {
    pon({{0, 0, ""}, {10, 0, ""}});
    auto c = vlm::render::Pol_Arcos_R_Camino(1);
    ASSERT_EQ(c.puntos.size(), 2u);
    // A straight vertex adds two points on the line.
    pon({{0, 0, ""}, {10, 0, ""}, {20, 0, ""}});
    c = vlm::render::Pol_Arcos_R_Camino(1);
    for (const auto& p : c.puntos) EXPECT_NEAR(p.y, 0, 1e-6);
    // Radius 1, sweep 100 grads: only the start point from the loop (chord P1-P2).
    pon({{0, 0, ""}, {10, 0, "R=1"}, {10, 20, ""}});
    c = vlm::render::Pol_Arcos_R_Camino(1);
    ASSERT_EQ(c.puntos.size(), 4u);
    EXPECT_NEAR(d(c.puntos[1], 9, 0), 0, 1e-6);
    EXPECT_NEAR(d(c.puntos[2], 10, 1), 0, 1e-6);
}

// A corner given twice (a copy of its point) with a radius in its code, on
// either copy, or a polyline's end given twice: the path keeps to the two
// lines (y = 0, then x = 10), never cuts across from a direction of a point
// to itself, and still ends where the polyline does.
TEST_F(Arcos, ARepeatedVertexLeavesNoArcOffTheLines) {
    for (const auto& ps : {std::vector<std::tuple<double, double, std::string>>{{0, 0, ""}, {10, 0, "R=2"}, {10, 0, ""}, {10, 20, ""}},
                           std::vector<std::tuple<double, double, std::string>>{{0, 0, ""}, {10, 0, ""}, {10, 0, "R=2"}, {10, 20, ""}},
                           std::vector<std::tuple<double, double, std::string>>{{0, 0, ""}, {10, 0, "R=2"}, {10, 20, ""}, {10, 20, ""}}}) {
        pon(ps);
        const auto c = vlm::render::Pol_Arcos_R_Camino(1);
        ASSERT_GE(c.puntos.size(), 2u);
        EXPECT_EQ(d(c.puntos.front(), 0, 0), 0);
        EXPECT_EQ(d(c.puntos.back(), 10, 20), 0);
        for (const auto& p : c.puntos) {
            const bool en_x = std::fabs(p.y) < 1e-6 && p.x > -1e-6 && p.x < 10 + 1e-6;
            const bool en_y = std::fabs(p.x - 10) < 1e-6 && p.y > -1e-6 && p.y < 20 + 1e-6;
            // Or on the fillet of radius 2 about (8, 2) that a real corner gets.
            const bool en_arco = std::fabs(d(p, 8, 2) - 2) < 1e-6 && p.x >= 8 - 1e-6 && p.y <= 2 + 1e-6;
            EXPECT_TRUE(en_x || en_y || en_arco) << p.x << " " << p.y;
        }
    }
}

TEST_F(Arcos, ClosedSquareIsOneOutlineWithFourArcs) {
    pon({{0, 0, ""}, {10, 0, ""}, {10, 10, ""}, {0, 10, ""}, {0, 0, ""}});
    const auto c = vlm::render::Pol_Arcos_R_Camino(1);
    EXPECT_EQ(c.radios_maximos.size(), 4u);
    EXPECT_EQ(c.marcas.size(), 8u);
    ASSERT_FALSE(c.puntos.empty());
    EXPECT_EQ(d(c.puntos.front(), c.puntos.back().x, c.puntos.back().y), 0);
    // No corner of the square itself is on the path.
    for (const auto& p : c.puntos)
        for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}}) EXPECT_GT(d(p, x, y), 1);
    Pol_Pinta_Arcos_R(1, area);
    EXPECT_EQ(area.Cuenta("lineas"), 1);
    EXPECT_EQ(area.Cuenta("elipse"), 8);
}

// While the PDF output runs the page gets the same filleted outline, in the
// polyline's colour and width, point for point.
TEST_F(Arcos, ThePdfPageShowsTheFilletedOutline) {
    pon({{0, 0, ""}, {100, 0, ""}, {100, 100, ""}, {0, 100, ""}, {0, 0, ""}});
    gdi::Superficie_Grabadora papel(400, 300);
    hdcSalida = &papel;
    Pdf_Salida.ON = true;
    area.ForeColor = 0x0000FF;
    area.DrawWidth = 2;
    Pol_Pinta_Arcos_R(1, area);
    Pdf_Salida.ON = false;
    hdcSalida = nullptr;
    ASSERT_EQ(area.Cuenta("lineas"), 1);
    ASSERT_EQ(papel.Cuenta("lineas"), 1);
    const gdi::Trazo* pantalla = nullptr;
    for (const auto& t : area.trazos)
        if (t.orden == "lineas") pantalla = &t;
    const gdi::Trazo& pagina = papel.trazos.back();
    ASSERT_EQ(pagina.puntos.size(), pantalla->puntos.size());
    for (std::size_t k = 0; k < pagina.puntos.size(); ++k) {
        EXPECT_EQ(pagina.puntos[k].x, pantalla->puntos[k].x);
        EXPECT_EQ(pagina.puntos[k].y, pantalla->puntos[k].y);
    }
    EXPECT_EQ(pagina.estilo.pluma.color, 0x0000FF);
    EXPECT_EQ(pagina.estilo.pluma.ancho, 2);
}

TEST_F(Arcos, AVertexWithoutItsPointIsSkippedAndMarked) {
    pon({{0, 0, ""}, {10, 0, ""}, {10, 20, ""}}, {1, 2, 99, 3});
    const auto c = vlm::render::Pol_Arcos_R_Camino(1);
    EXPECT_TRUE(vlm::Marca_Puesta(vlm::Marca_Polis));
    EXPECT_EQ(c.radios_maximos.size(), 1u);
    EXPECT_NEAR(c.radios_maximos[0], 4.95, 1e-6);
    EXPECT_TRUE(vlm::render::Pol_Arcos_R_Camino(7).puntos.empty());
}
