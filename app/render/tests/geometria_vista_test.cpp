// Circles through three points, points on arcs, and the colour classes of
// heights and triangles.
#include <gtest/gtest.h>

#include <cmath>

#include "app/core/model/tests/comun.h"
#include "app/render/geometria_vista.h"

namespace {

using namespace vlm::render;

TEST(Geometria_Vista, CircleThroughThreePoints) {
    struct { double p[6]; double Xc, Yc, R; } casos[] = {
        {{0, 0, 1, 1, 2, 0}, 1, 0, 1},
        {{0, 0, 1, 0, 2, 0}, 0, 0, 100000},  // one horizontal line
        {{0, 0, 0, 1, 0, 2}, 0, 0, 100000},  // one vertical line
        {{0, 0, 1, 1, 2, 2}, 0, 0, 100000},  // aligned
        {{0, 0, 0, 0, 1, 1}, 0, 1, 1},       // P1 = P2: not degenerate
        {{0, 5, 5, 0, 0, -5}, 0, 0, 5},
    };
    for (const auto& c : casos) {
        double Xc = -1, Yc = -1, R = -1;
        Circulo_3P_Centro(Xc, Yc, c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], c.p[5], R);
        EXPECT_NEAR(Xc, c.Xc, 1e-9) << c.p[2] << "," << c.p[3];
        EXPECT_NEAR(Yc, c.Yc, 1e-9);
        EXPECT_NEAR(R, c.R, 1e-9);
    }
}

TEST(Geometria_Vista, PointOnTheArcAndItsHalf) {
    // Arc from (0, 5) through (5, 0) to (0, -5), centre (0, 0).
    double Xc, Yc, R;
    std::int32_t tramo = 7;
    const double a = 5 / std::sqrt(2.0);
    EXPECT_TRUE(Punto_en_Arco_3P(a, a, Xc, Yc, 0, 5, 5, 0, 0, -5, tramo, R, 0.01));
    EXPECT_EQ(tramo, 0);
    EXPECT_TRUE(Punto_en_Arco_3P(a, -a, Xc, Yc, 0, 5, 5, 0, 0, -5, tramo, R, 0.01));
    EXPECT_EQ(tramo, 1);
    tramo = 7;
    EXPECT_FALSE(Punto_en_Arco_3P(-a, a, Xc, Yc, 0, 5, 5, 0, 0, -5, tramo, R, 0.01));  // other side
    EXPECT_FALSE(Punto_en_Arco_3P(3, 3, Xc, Yc, 0, 5, 5, 0, 0, -5, tramo, R, 0.01));   // off the circle
    EXPECT_EQ(tramo, 7);
    EXPECT_NEAR(R, 5, 1e-9);
}

class Colores : public vlm::test_modelo::ModeloDibujo {
protected:
    void SetUp() override {
        ModeloDibujo::SetUp();
        Paleta_Actual.N = 16;
        Paleta_Actual.Colores.clear();
        for (int k = 0; k <= 17; ++k) Paleta_Actual.Colores.push_back(1000 + k);  // colour = class + 1000
        Dibujo_Actual.Zm.MaxZ = 120;
        Dibujo_Actual.Zm.MinZ = 90;
    }
    void TearDown() override {
        Paleta_Actual = {};
        ModeloDibujo::TearDown();
    }
};

TEST_F(Colores, ElevationClassesWithAndWithoutReference) {
    Dibujos.D[1].Cb.ZEje = 100;
    EXPECT_EQ(Color_Rojo_por_Cota(100), 1008);
    EXPECT_EQ(Color_Rojo_por_Cota(120), 1016);
    EXPECT_EQ(Color_Rojo_por_Cota(90), 1004);
    Dibujos.D[1].Cb.ZEje = 0;  // step 1.875
    EXPECT_EQ(Color_Rojo_por_Cota(90), 1000);
    EXPECT_EQ(Color_Rojo_por_Cota(120), 1016);
    // Halves go to the even class: 2.5 -> 2, 3.5 -> 4.
    EXPECT_EQ(Paleta_Color(2.5), 1002);
    EXPECT_EQ(Paleta_Color(3.5), 1004);
    EXPECT_EQ(Paleta_Color(-1), 0xFFFFFF);
    EXPECT_EQ(Paleta_Color(18), 0xFFFFFF);
    Paleta_Actual.Colores.resize(3);  // a short table: the lookup fails
    EXPECT_EQ(Paleta_Color(10), 50 << 8);
}

TEST_F(Colores, TriangleByTheMiddleOfItsRange) {
    vlm::test_modelo::pon_puntos(Dibujo_Actual.Pt, 3);
    auto& z = Dibujo_Actual.Pt.z;
    z[1] = 90, z[2] = 91, z[3] = 105;  // middle 97.5, not the mean
    vlm::test_modelo::pon_triangulos(Dibujo_Actual.Tr, {{1, 2, 3}});
    EXPECT_EQ(Color_Triangulo_desde_Minimo(0), 1004);  // 7.5 / 1.875 = 4
    // A triangle outside the model takes the height 0: class 48, white.
    EXPECT_EQ(Color_Triangulo_desde_Minimo(5), 0xFFFFFF);
}

}  // namespace
