#include "libs/Vlm4_Geo/cgeo_Geometria1.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Geometria, InterseccionDeRectas) {
    cgeo_Geometria1 g;
    double x = 0, y = 0;
    bool par = true;
    // Horizontal and vertical: their crossing, on the segments or not.
    g.GR_Intersec_2_Rectas(0, 5, 10, 5, 3, 0, 3, 1, x, y, par);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 5);
    EXPECT_FALSE(par);
    g.GR_Intersec_2_Rectas(0, 5, 10, 5, 30, 0, 30, 1, x, y, par);
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, 5);
    // A shared end point comes back at once.
    g.GR_Intersec_2_Rectas(1, 2, 7, 9, 7, 9, -3, 4, x, y, par);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 9);
    // Two vertical lines: (R1x1, R2y2), not parallel; two horizontal: parallel.
    g.GR_Intersec_2_Rectas(1, 0, 1, 5, 4, 0, 4, 8, x, y, par);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 8);
    EXPECT_FALSE(par);
    g.GR_Intersec_2_Rectas(0, 1, 5, 1, 0, 3, 5, 3, x, y, par);
    EXPECT_TRUE(par);
    // General case.
    g.GR_Intersec_2_Rectas(0, 0, 10, 10, 0, 10, 10, 0, x, y, par);
    EXPECT_NEAR(x, 5, 1e-12);
    EXPECT_NEAR(y, 5, 1e-12);
    EXPECT_FALSE(par);
    // Nearly parallel, meeting beyond 9 999 999: the second point of line 1.
    g.GR_Intersec_2_Rectas(0, 0, 10, 1, 0, 1, 10, 2.00000001, x, y, par);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 1);
    EXPECT_FALSE(par);
    float fx = 0, fy = 0;
    g.GR_Intersec_2_Rectas_S(0, 0, 10, 10, 0, 10, 10, 0, fx, fy, par);
    EXPECT_FLOAT_EQ(fx, 5);
}

TEST(Geometria, CorteDeSegmentos) {
    cgeo_Geometria1 g;
    double x = 0, y = 0;
    bool c = false;
    g.GR_Se_cortan_2_rectas(0, 0, 10, 0, 10, 0, 10, 5, x, y, c);
    EXPECT_TRUE(c);  // meeting at an end point
    // 0.004 beyond the end of segment 2 and 0.004 beyond the end of segment 1: still a cut.
    EXPECT_TRUE(g.GF_Se_cortan_2_rectas(0, 0, 10, 0, 5, 1, 5, 0.004, x, y));
    EXPECT_TRUE(g.GF_Se_cortan_2_rectas(0, 0, 4.996, 0, 5, 1, 5, -1, x, y));
    EXPECT_FALSE(g.GF_Se_cortan_2_rectas(0, 0, 10, 0, 5, 1, 5, 0.02, x, y));
    EXPECT_FALSE(g.GF_Se_cortan_2_rectas(0, 1, 5, 1, 0, 3, 5, 3, x, y));  // parallel
}

TEST(Geometria, AngulosDistanciasYParalela) {
    cgeo_Geometria1 g;
    EXPECT_EQ(g.GF_Angulo_de_1Recta(0, 0, 5, 0), 100);
    EXPECT_EQ(g.GF_Angulo_de_1Recta(2, 2, 2, 2), 0);
    EXPECT_NEAR(g.GF_Angulo_de_1Recta(0, 0, -1, -1), 250, 1e-7);
    EXPECT_DOUBLE_EQ(g.GF_Distancia(0, 0, 3, 4), 5);
    EXPECT_DOUBLE_EQ(g.GF_Distancia_S(0, 0, 3, 4), 5);
    double x = 0, y = 0;
    g.GR_XY_de_AngDist(10, 10, 200, 5, x, y);
    EXPECT_NEAR(x, 10, 1e-8);
    EXPECT_NEAR(y, 5, 1e-8);
    EXPECT_NEAR(g.GF_angulo_3_puntos(0, 0, 5, 0, 10, 0), 200, 1e-9);
    EXPECT_EQ(g.GF_angulo_3_puntos(0, 0, 5, 0, 0, 0), 0);
    EXPECT_NEAR(g.GF_angulo_3_puntos(5, 5, 5, 0, 10, 0), 100, 1e-9);

    double a = 0, b = 0, c = 0, d = 0;
    g.GR_Paralela(0, 0, 10, 0, a, b, c, d, 2);  // due east: the right is south
    EXPECT_NEAR(a, 0, 1e-8);
    EXPECT_NEAR(b, -2, 1e-8);
    EXPECT_NEAR(c, 10, 1e-8);
    EXPECT_NEAR(d, -2, 1e-8);
    g.GR_Paralela(3, 3, 3, 3, a, b, c, d, 2);  // coincident points move east
    EXPECT_NEAR(a, 5, 1e-8);
    EXPECT_NEAR(b, 3, 1e-8);
}
