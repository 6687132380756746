// The dotted preview of the polylines attached to dragged points.
#include "app/render/vista_previa.h"

#include "app/core/entities/polilineas.h"
#include "app/core/servicios/proceso.h"
#include "app/render/tests/comun.h"

namespace gdi = vlm::platform;

namespace {

// Point k sits at (k, 10k), so expected coordinates can be read off the point numbers. The segment
// lists are globals: they are emptied before and after each test so that no test starts with
// another's segments.
class VistaPrevia : public vlm::test_render::Render {
protected:
    void SetUp() override {
        Render::SetUp();
        vlm::test_modelo::pon_puntos(Dibujo_Actual.Pt, 6);  // (k, 10k)
        Tramos_Anula();
    }
    void TearDown() override {
        Tramos_Anula();
        Render::TearDown();
    }
    // ReDim(0) leaves slot 0 in place and the segments land from index 1, so the lists are 1-based
    // and n does not count slot 0.
    static void pon(VArray<Tramo_Previa>& L, std::int32_t& n, std::vector<Tramo_Previa> ts) {
        L.ReDim(0);
        for (auto& t : ts) L.push_back(t);
        n = static_cast<std::int32_t>(ts.size());
    }
};

}  // namespace

TEST_F(VistaPrevia, MovingSegmentsShiftAndStretchingOnesFollowOneEnd) {
    vlm::render::Vista_Previa_Dibuja(area);
    EXPECT_TRUE(area.trazos.empty());
    // A segment holds two point numbers and then its colour; a fourth value of 0 gives a straight
    // line.
    pon(Tramos_Sel_Ambos, nTramos_Sel_Ambos, {{1, 2, 255, 0, 1}});
    pon(Tramos_Sel_Uno, nTramos_Sel_Uno, {{2, 3, 65280, 0, 1}});
    Insercion.X = 5;
    Insercion.Y = 7;
    vlm::render::Vista_Previa_Dibuja(area);
    ASSERT_EQ(area.Cuenta("lineas"), 2);
    const auto& a = area.trazos[0];
    EXPECT_EQ(a.estilo.pluma.color, 255);
    EXPECT_EQ(a.estilo.pluma.estilo, gdi::PS_DOT);
    // Point 1 is (1, 10), so the offset (5, 7) takes it to (6, 17).
    EXPECT_EQ(a.puntos[0].x, vlm::Pantalla_X(1 + 5));
    EXPECT_EQ(a.puntos[0].y, vlm::Pantalla_Y(10 + 7));
    EXPECT_EQ(a.puntos[1].x, vlm::Pantalla_X(2 + 5));
    const auto& b = area.trazos[1];
    EXPECT_EQ(b.puntos[0].x, vlm::Pantalla_X(2 + 5));
    EXPECT_EQ(b.puntos[1].x, vlm::Pantalla_X(3));  // the fixed end
    EXPECT_EQ(b.puntos[1].y, vlm::Pantalla_Y(30));
    EXPECT_EQ(Insercion.X, 5);                      // the offset is back
    // An abort pending: nothing.
    area.Borra_Trazos();
    // Both lists are still filled, so only the abort can explain an empty area. The hook sits in a
    // shared service and has to be cleared after the check.
    vlm::servicio_proceso().Aborto_Pedido = [] { return true; };
    vlm::render::Vista_Previa_Dibuja(area);
    EXPECT_TRUE(area.trazos.empty());
    vlm::servicio_proceso().Aborto_Pedido = nullptr;
    // Emptied.
    vlm::render::Vista_Previa_Borra();
    EXPECT_EQ(nTramos_Sel_Ambos, 0);
    EXPECT_EQ(nTramos_Sel_Uno, 0);
    // A second call on lists that are already empty must leave the counts at 0.
    vlm::render::Vista_Previa_Borra();
    EXPECT_EQ(nTramos_Sel_Uno, 0);
    Insercion = {};
}

TEST_F(VistaPrevia, CirclesThroughTheirMovedPoints) {
    struct Circulo {
        std::string clase;
        std::vector<double> v;
    };
    std::vector<Circulo> vistos;
    auto& sr = vlm::render::servicios_render();
    // Both recorders hold vistos by reference and replace the drawers until
    // Servicios_Render_Reinicia brings the default ones back.
    sr.Dibuja_Circulo_Centro = [&](double a, double b, double c, double d, std::int32_t, std::int32_t ancho,
                                   gdi::Superficie&, std::int16_t) {
        EXPECT_EQ(ancho, 1);
        EXPECT_EQ(Insercion.X, 0);  // the drawers add the offset themselves
        vistos.push_back({"centro", {a, b, c, d}});
    };
    sr.Dibuja_Circulo_3P = [&](double a, double b, double c, double d, double e, double f, std::int32_t,
                               std::int32_t, gdi::Superficie&, std::int16_t) {
        vistos.push_back({"3p", {a, b, c, d, e, f}});
    };
    // Polyline 1: a three-point circle 4, 5, 6 with only 5 selected.
    vlm::test_modelo::pon_polis(Dibujo_Actual.Cn, {vlm::test_modelo::polilinea({4, 5, 6}, 5)});
    auto& S = Dibujo_Actual.Sel_Pun;
    S.L.ReDim(1);
    S.L[1] = 5;
    S.n = 1;
    pon(Tramos_Sel_Ambos, nTramos_Sel_Ambos, {{1, 2, 1, 2, 0}});
    // This list names the moving point first. The fourth value picks the shape: 2 is a circle by
    // centre and point, 5 one through three points, whose third point comes from the polyline.
    pon(Tramos_Sel_Uno, nTramos_Sel_Uno, {{1, 2, 1, 2, 0}, {5, 4, 1, 5, 1}});
    Insercion.X = 100;
    vlm::render::Vista_Previa_Dibuja(area);
    ASSERT_EQ(vistos.size(), 3u);
    EXPECT_EQ(vistos[0].v, (std::vector<double>{101, 10, 102, 20}));  // both moved, centre first
    // Point 1 moves to (101, 10) and point 2 stays at (2, 20), so the pair is passed in swapped
    // order.
    EXPECT_EQ(vistos[1].v, (std::vector<double>{2, 20, 101, 10}));    // the staying point is the centre
    EXPECT_EQ(vistos[2].clase, "3p");
    EXPECT_EQ(vistos[2].v, (std::vector<double>{4, 40, 105, 50, 6, 60}));
    // The default centre circle leaves out radii beyond 10000.
    vlm::render::Servicios_Render_Reinicia();
    area.Borra_Trazos();
    pon(Tramos_Sel_Ambos, nTramos_Sel_Ambos, {});
    pon(Tramos_Sel_Uno, nTramos_Sel_Uno, {{1, 2, 1, 2, 0}});
    // Point 1 goes to (20001, 10) while the centre stays at (2, 20): a radius of about 19999, so
    // no ellipse.
    Insercion.X = 20000;
    vlm::render::Vista_Previa_Dibuja(area);
    EXPECT_EQ(area.Cuenta("elipse"), 0);
    // Now point 1 is at (6, 10), about 10.8 from the centre, and the circle is drawn.
    Insercion.X = 5;
    area.Borra_Trazos();
    vlm::render::Vista_Previa_Dibuja(area);
    EXPECT_EQ(area.Cuenta("elipse"), 1);
    Insercion = {};
}
