// Start and direction marks of the polylines, the line between two points
// and the safe upper bound.
#include "app/render/polilineas_marcas.h"

#include <array>
#include <cmath>

#include "app/core/model/limpieza.h"
#include "app/core/servicios/proceso.h"
#include "app/core/servicios/ventana.h"
#include "app/render/polilineas.h"
#include "app/render/tests/comun.h"

namespace gdi = vlm::platform;
using vlm::test_modelo::polilinea;

namespace {

class Marcas : public vlm::test_render::Render {
protected:
    std::vector<std::string> etiquetas;
    std::vector<bool> barra;  // shown / hidden, in order
    int finales = 0;
    void SetUp() override {
        Render::SetUp();
        auto& P = Dibujo_Actual.Pt;
        vlm::test_modelo::pon_puntos(P, 3);
        // Pixels (100, 200), (200, 200), (200, 100).
        const double xy[3][2] = {{100, 100}, {200, 100}, {200, 200}};
        for (int k = 0; k < 3; ++k) P.X[k + 1] = xy[k][0], P.Y[k + 1] = xy[k][1];
        vlm::test_modelo::pon_capas(Dibujo_Actual.Cp, 2);
        for (int c = 1; c <= 2; ++c) Dibujo_Actual.Cp.Capas[c].activa = VTrue;
        Dibujo_Actual.Cp.Capas[1].grosor = 0;
        vlm::servicio_ventana().Etiqueta = [&](int i, const std::string& t) { if (i == 0) etiquetas.push_back(t); };
        vlm::servicio_proceso().Progreso = [&](int, int, int, bool v) { barra.push_back(v); };
        vlm::servicio_proceso().Finaliza = [&] { ++finales; };
        Ver_Vertices = Ver_Sentido = 0;
    }
    void TearDown() override {
        Ver_Vertices = Ver_Sentido = 0;
        Render::TearDown();
    }
    std::vector<const gdi::Trazo*> de(const std::string& orden) {
        std::vector<const gdi::Trazo*> r;
        for (const auto& t : area.trazos)
            if (t.orden == orden) r.push_back(&t);
        return r;
    }
};

}  // namespace

TEST_F(Marcas, SwitchesOffTouchNothing) {
    vlm::test_modelo::pon_polis(Dibujo_Actual.Cn, {polilinea({1, 2, 3}, 0, 9)});
    Dibuja_Pol_Vertices(area);
    EXPECT_TRUE(area.trazos.empty());
    EXPECT_TRUE(etiquetas.empty());
    EXPECT_TRUE(barra.empty());
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[1].Capa, 9);
    // The vertex switch alone: status, own bar shown and hidden, layers
    // repaired, no marks, and another process's busy state left alone.
    Ver_Vertices = -1;
    Dibuja_Pol_Vertices(area);
    EXPECT_TRUE(area.trazos.empty());
    ASSERT_FALSE(etiquetas.empty());
    EXPECT_EQ(etiquetas.front(), "Dibujando vértices Pol...");
    EXPECT_EQ(barra, (std::vector<bool>{true, false}));
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[1].Capa, 2);
    EXPECT_EQ(finales, 0);
}

TEST_F(Marcas, StartCircleArrowheadAndBar) {
    struct Caso {
        std::int32_t tipo;
        float grosor;
        double radio, largo;
    };
    // Width 0 gives radius 4 and arrow 13; a perimeter at least width 3;
    // a grade line an arrow of 60; 2.5 rounds to 2 and 3.5 to 4.
    for (const Caso c : {Caso{0, 0, 4, 13}, Caso{-200, 1, 6, 19}, Caso{-400, 1, 4, 60}, Caso{0, 2.5f, 5, 16},
                         Caso{0, 3.5f, 7, 22}}) {
        SCOPED_TRACE(c.tipo);
        Dibujo_Actual.Cp.Capas[1].grosor = c.grosor;
        vlm::test_modelo::pon_polis(Dibujo_Actual.Cn, {polilinea({1, 2, 3}, c.tipo, 1)});
        Ver_Sentido = -1;
        area.Borra_Trazos();
        Dibuja_Pol_Vertices(area);
        const auto elipses = de("elipse");
        ASSERT_EQ(elipses.size(), 1u);
        EXPECT_DOUBLE_EQ((elipses[0]->puntos[1].x - elipses[0]->puntos[0].x) / 2, c.radio);
        EXPECT_DOUBLE_EQ((elipses[0]->puntos[0].x + elipses[0]->puntos[1].x) / 2, 100);
        const auto lineas = de("lineas");
        ASSERT_EQ(lineas.size(), 4u);
        // The head's two sides end at the last vertex (200, 100) and are L long.
        for (int k = 0; k < 2; ++k) {
            EXPECT_NEAR(lineas[k]->puntos[1].x, 200, 1e-9);
            EXPECT_NEAR(lineas[k]->puntos[1].y, 100, 1e-9);
            EXPECT_NEAR(std::hypot(lineas[k]->puntos[0].x - 200, lineas[k]->puntos[0].y - 100), c.largo, 1e-6);
        }
        // The bar: 2 L long through the last vertex, square to the last
        // segment (which runs up the screen), 2 wide.
        EXPECT_NEAR(std::fabs(lineas[3]->puntos[0].x - lineas[3]->puntos[1].x), 2 * c.largo, 1e-6);
        EXPECT_NEAR(lineas[3]->puntos[0].y, 100, 1e-6);
        EXPECT_EQ(lineas[3]->estilo.pluma.ancho, 2);
        EXPECT_EQ(area.DrawWidth, 1);
    }
}

// The last vertex given twice (a copy of point 3 at its place), or the
// whole last stretch at one spot: the arrow is the one of 1-2-3, along the
// last stretch with a length; a polyline all at one spot gets no arrow.
TEST_F(Marcas, TheArrowSkipsARepeatedLastVertex) {
    auto& P = Dibujo_Actual.Pt;
    Ver_Sentido = -1;
    vlm::test_modelo::pon_polis(Dibujo_Actual.Cn, {polilinea({1, 2, 3}, 0, 1)});
    area.Borra_Trazos();
    Dibuja_Pol_Vertices(area);
    std::vector<std::vector<double>> esperado;
    for (const auto* t : de("lineas")) esperado.push_back({t->puntos[0].x, t->puntos[0].y, t->puntos[1].x, t->puntos[1].y});
    ASSERT_EQ(esperado.size(), 4u);
    vlm::test_modelo::pon_puntos(P, 5);
    const double xy[5][2] = {{100, 100}, {200, 100}, {200, 200}, {200, 200}, {200, 200}};
    for (int k = 0; k < 5; ++k) P.X[k + 1] = xy[k][0], P.Y[k + 1] = xy[k][1];
    for (const std::vector<int>& v : {std::vector<int>{1, 2, 3, 4}, std::vector<int>{1, 2, 3, 4, 5}}) {
        SCOPED_TRACE(v.size());
        auto l = polilinea(v, 0, 1);
        vlm::test_modelo::pon_polis(Dibujo_Actual.Cn, {l});
        area.Borra_Trazos();
        Dibuja_Pol_Vertices(area);
        std::vector<std::vector<double>> visto;
        for (const auto* t : de("lineas")) visto.push_back({t->puntos[0].x, t->puntos[0].y, t->puntos[1].x, t->puntos[1].y});
        EXPECT_EQ(visto, esperado);
    }
    vlm::test_modelo::pon_polis(Dibujo_Actual.Cn, {polilinea({3, 4, 5}, 0, 1)});
    area.Borra_Trazos();
    Dibuja_Pol_Vertices(area);
    EXPECT_TRUE(de("lineas").empty());
}

// A layer of the background's colour is marked in the contrast colour, the
// marks of any other layer in its own.
TEST_F(Marcas, MarksStandOutOnTheBackground) {
    vlm::test_modelo::pon_polis(Dibujo_Actual.Cn, {polilinea({1, 2, 3}, 0, 1)});
    Ver_Sentido = -1;
    for (const auto [fondo, capa, marca] : {std::array{0, 0, 0xFFFFFF}, std::array{0xFFFFFF, 0xFFFFFF, 0},
                                            std::array{0, 0xFF, 0xFF}}) {
        SCOPED_TRACE(fondo);
        area.BackColor = fondo;
        Dibujo_Actual.Cp.Capas[1].Color = capa;
        area.Borra_Trazos();
        Dibuja_Pol_Vertices(area);
        const auto trazos = de("lineas");
        ASSERT_EQ(trazos.size(), 4u);
        for (const auto* t : trazos) EXPECT_EQ(t->estilo.pluma.color, marca);
        ASSERT_EQ(de("elipse").size(), 1u);
        EXPECT_EQ(de("elipse")[0]->estilo.pluma.color, marca);
    }
}

TEST_F(Marcas, SkippedPolylinesAndBadOnes) {
    Ver_Sentido = -1;
    Dibujo_Actual.Cp.Capas[2].activa = VFalse;
    vlm::test_modelo::pon_polis(Dibujo_Actual.Cn, {polilinea({1, 2, 3}, -71, 1), polilinea({1, 2}, 0, 2),
                                                   polilinea({1}, 0, 1), polilinea({1, 7}, 0, 1),
                                                   polilinea({1, 2}, 0, 0)});
    Dibuja_Pol_Vertices(area);
    // Only the last, moved onto layer 2 = nocap... which is hidden: nothing.
    EXPECT_TRUE(area.trazos.empty());
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[5].Capa, 2);
    EXPECT_TRUE(vlm::Marca_Puesta(vlm::Marca_Polis));
    EXPECT_TRUE(informes.empty());
    EXPECT_EQ(barra.back(), false);
    // Drawn from the polyline pass when a switch is on.
    Dibujo_Actual.Cp.Capas[2].activa = VTrue;
    area.Borra_Trazos();
    Dibuja_Polilinea1(area, 0, 0);
    EXPECT_EQ(de("elipse").size(), 2u);  // polylines 2 and 5
}

TEST_F(Marcas, LineBetweenPointsAndSafeBound) {
    Dibuja_Linea_Entre_Puntos(area, 1, 3, 255);
    ASSERT_EQ(area.Cuenta("lineas"), 1);
    EXPECT_EQ(area.trazos[0].estilo.pluma.color, 255);
    EXPECT_EQ(area.trazos[0].puntos[1].y, 100);
    for (auto [a, b] : {std::pair{0, 1}, std::pair{1, -2}, std::pair{4, 1}, std::pair{1, 4}}) {
        area.Borra_Trazos();
        Dibuja_Linea_Entre_Puntos(area, a, b, 255);
        EXPECT_TRUE(area.trazos.empty());
    }
    VArray<int> nunca, vacio, uno;
    vacio.ReDim(-1);
    uno.ReDim(0);
    EXPECT_EQ(Ubound_Seguro(nunca, false), 0);
    EXPECT_EQ(Ubound_Seguro(uno, false), 0);
    EXPECT_EQ(Ubound_Seguro(vacio, false), -1);
    EXPECT_EQ(Ubound_Seguro(vacio, true), 0);
    uno.Erase();
    EXPECT_EQ(Ubound_Seguro(uno, true), 0);
}

TEST_F(Marcas, DirectionArrowOfAPickedSegment) {
    // Segment 1 -> 2 runs east; the arrow at (150, 100) points east.
    Pinta_Flecha_Sentido(area, 1, 2, 150, 100);
    ASSERT_EQ(area.Cuenta("region"), 1);
    const auto& cabeza = area.trazos[0];
    EXPECT_EQ(cabeza.estilo.brocha.color, 255);
    EXPECT_EQ(cabeza.a0, gdi::ALTERNATE);
    EXPECT_EQ(cabeza.puntos[2].x, 165);  // the tip 15 pixels along
    const auto lineas = de("lineas");
    ASSERT_EQ(lineas.size(), 5u);
    EXPECT_EQ(lineas[0]->estilo.pluma.ancho, 4);
    EXPECT_EQ(lineas[0]->estilo.pluma.color, 0xFFFFFF);
    EXPECT_EQ(lineas[1]->estilo.pluma.color, 255);
    EXPECT_EQ(lineas[0]->puntos[1].x, 125);  // the tail 25 pixels back
    EXPECT_EQ(area.DrawWidth, 1);
    area.Borra_Trazos();
    Pinta_Flecha_Sentido(area, 0, 2, 150, 100);
    Pinta_Flecha_Sentido(area, 1, 4, 150, 100);
    EXPECT_TRUE(area.trazos.empty());
}
