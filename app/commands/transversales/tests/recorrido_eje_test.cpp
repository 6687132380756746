// The stepping of cross-sections along an axis and the section lines.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/commands/transversales/recorrido_eje.h"

namespace {

using namespace vlm::transversales;

std::vector<double> distancias(const std::vector<Seccion_Eje>& s) {
    std::vector<double> r;
    for (const auto& x : s) r.push_back(x.t);
    return r;
}

void espera(const std::vector<double>& real, const std::vector<double>& esperado) {
    ASSERT_EQ(real.size(), esperado.size());
    for (std::size_t i = 0; i < real.size(); ++i) EXPECT_NEAR(real[i], esperado[i], 1e-9) << i;
}

TEST(SeccionesEje, CadaIntervaloYUnaAlFinal) {
    struct Caso {
        std::vector<Punto_Eje> eje;
        double paso;
        bool extras;
        std::vector<double> esperado;
    };
    const std::vector<Caso> casos = {
        // 25 m at 10: the end gets its own section.
        {{{0, 0}, {25, 0}}, 10, false, {0, 10, 20, 25}},
        // 20 m at 10: no second section at the end.
        {{{0, 0}, {20, 0}}, 10, false, {0, 10, 20}},
        // A bend: the spacing runs on along the axis.
        {{{0, 0}, {0, 15}, {10, 15}}, 10, false, {0, 10, 20, 25}},
        // "@" at the bend gets an extra section there; none at the first vertex.
        {{{0, 0, true}, {0, 15, true}, {10, 15}}, 10, true, {0, 10, 15, 20, 25}},
        // "@" where a regular section already lies: nothing more.
        {{{0, 0}, {0, 10, true}, {0, 25}}, 10, true, {0, 10, 20, 25}},
        // A marked last vertex is the end section, made once.
        {{{0, 0, true}, {12, 0, true}}, 10, true, {0, 10, 12}},
        // Without the answer Yes the marks are ignored.
        {{{0, 0}, {0, 15, true}, {10, 15}}, 10, false, {0, 10, 20, 25}},
        // A rounding remainder at the end is no further section.
        {{{0, 0}, {20.0000001, 0}}, 10, false, {0, 10, 20}},
    };
    for (const auto& c : casos) espera(distancias(Secciones_Eje(c.eje, c.paso, c.extras)), c.esperado);
    EXPECT_TRUE(Secciones_Eje({{0, 0}, {10, 0}}, 0, false).empty());
    EXPECT_TRUE(Secciones_Eje({{0, 0}}, 5, false).empty());
}

TEST(SeccionesEje, LineaDeLaSeccionIzquierdaDelSentidoDeMarcha) {
    // Walking north: left is west, right is east.
    const std::vector<Punto_Eje> eje = {{100, 200}, {100, 230}, {140, 230}};
    const auto s = Secciones_Eje(eje, 10, false);
    ASSERT_EQ(s.size(), 8u);  // 0..70 every 10
    const auto g = Geometria_Seccion(eje, s[1], 5, 8);
    EXPECT_NEAR(g.Xe, 100, 1e-9);
    EXPECT_NEAR(g.Ye, 210, 1e-9);
    EXPECT_NEAR(g.X1, 95, 1e-6);
    EXPECT_NEAR(g.Y1, 210, 1e-6);
    EXPECT_NEAR(g.X2, 108, 1e-6);
    EXPECT_NEAR(g.Y2, 210, 1e-6);
    // On the second segment (east): left is north.
    const auto h = Geometria_Seccion(eje, s[4], 5, 8);
    EXPECT_NEAR(h.Xe, 110, 1e-6);
    EXPECT_NEAR(h.Ye, 230, 1e-6);
    EXPECT_NEAR(h.Y1, 235, 1e-6);
    EXPECT_NEAR(h.Y2, 222, 1e-6);
    EXPECT_NEAR(s[4].az, 100, 1e-9);
}

TEST(SeccionesEje, ElClicSeProyectaSobreElSegmento) {
    // Segments of 30 and 40, then a third one: 5 m past the third vertex
    // and 3 m off the segment is distance 75.
    const std::vector<Punto_Eje> eje = {{0, 0}, {30, 0}, {30, 40}, {60, 40}};
    EXPECT_NEAR(Distancia_Proyectada(eje, 3, 35, 43), 75, 1e-9);
    EXPECT_NEAR(Distancia_Proyectada(eje, 1, 12.5, -2), 12.5, 1e-9);
    // Beyond the segment's end the foot stops at the end.
    EXPECT_NEAR(Distancia_Proyectada(eje, 1, 33, 1), 30, 1e-9);
    EXPECT_LT(Distancia_Proyectada(eje, 4, 0, 0), 0);
    Seccion_Eje s;
    ASSERT_TRUE(Situa_en_Eje(eje, 75, s));
    EXPECT_EQ(s.seg, 3u);
    EXPECT_NEAR(s.L, 100, 1e-9);
    ASSERT_TRUE(Situa_en_Eje(eje, 0, s));
    EXPECT_EQ(s.seg, 1u);
    EXPECT_FALSE(Situa_en_Eje(eje, 100.5, s));
    EXPECT_NEAR(Longitud_Eje(eje), 100, 1e-9);
}

}  // namespace
