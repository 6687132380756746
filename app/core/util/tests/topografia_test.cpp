// Surveying geometry in grads: the cases were worked by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "app/core/util/topografia.h"
#include "common/errores.h"

namespace {

TEST(Topografia, AcimutPorCuadrantes) {
    struct Caso {
        double x, y, az;
    } casos[] = {{1, 1, 50},   {1, -1, 150}, {-1, -1, 250}, {-1, 1, 350},
                 {0, 1, 0},    {1, 0, 100},  {0, -1, 200},  {-1, 0, 300}};
    for (const auto& c : casos) {
        double az = -1, D = -1;
        Acimut_y_Distancia(0, 0, c.x, c.y, az, D);
        // The rounded 400/6.283185308 leaves about 3E-9 grads of difference.
        EXPECT_NEAR(az, c.az, 1e-7) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(D, std::hypot(c.x, c.y));
        EXPECT_NEAR(Acimut_2P(0, 0, c.x, c.y), c.az, 1e-7);
        double az2, D2;
        Distancia_Acimut_2P(0, 0, c.x, c.y, az2, D2);
        EXPECT_EQ(az2, az);
    }
    double az = 7, D = 7;
    Acimut_y_Distancia(3, 4, 3, 4, az, D);
    EXPECT_EQ(az, 0);
    EXPECT_EQ(D, 0);
    // Very near north from the west side: 300 - m would give 400, kept in [0, 400).
    Acimut_y_Distancia(0, 0, -1e-18, 1, az, D);
    EXPECT_GE(az, 0);
    EXPECT_LT(az, 400);
    EXPECT_DOUBLE_EQ(Distancia_2P(0, 0, 3, 4), 5);
}

TEST(Topografia, ConstantesRedondeadasTalCual) {
    // 50 grads uses atan * 400 / 6.283185308, not the exact pi.
    double az, D;
    Acimut_y_Distancia(0, 0, 2, 1, az, D);
    EXPECT_DOUBLE_EQ(az, 100 - std::atan(0.5) * 400 / 6.283185308);
    double X, Y;
    Polar_a_XY(0, 0, 100, 10, X, Y);
    EXPECT_DOUBLE_EQ(X, std::sin(100 * 0.01570796327) * 10);
    EXPECT_NEAR(X, 10, 1e-9);
    EXPECT_NEAR(Y, 0, 1e-8);
    Polar_a_XY(0, 0, 0, 10, X, Y);
    EXPECT_EQ(X, 0);
    EXPECT_EQ(Y, 10);
    Polar_a_XY(1, 1, 0, -2, X, Y);  // a negative distance goes the other way
    EXPECT_EQ(Y, -1);
}

TEST(Topografia, PuntoEnDireccionYSegmentoDesplazado) {
    double X, Y;
    Punto_en_Direccion(0, 0, 3, 4, 10, X, Y);
    EXPECT_NEAR(X, 6, 1e-8);
    EXPECT_NEAR(Y, 8, 1e-8);
    Punto_en_Direccion(2, 2, 2, 2, 5, X, Y);  // coincident: north
    EXPECT_EQ(X, 2);
    EXPECT_EQ(Y, 7);

    double a, b, c, d;
    Segmento_Desplazado(0, 0, 0, 10, a, b, c, d, 1);  // right of a northward segment is east
    EXPECT_NEAR(a, 1, 1e-9);
    EXPECT_NEAR(b, 0, 1e-9);
    EXPECT_NEAR(c, 1, 1e-9);
    EXPECT_NEAR(d, 10, 1e-9);
    Segmento_Desplazado(0, 0, 0, 10, a, b, c, d, -1);
    EXPECT_NEAR(a, -1, 1e-9);
    EXPECT_NEAR(c, -1, 1e-9);
    Segmento_Desplazado(0, 0, 10, 0, a, b, c, d, 2);  // eastward: right is south
    EXPECT_NEAR(b, -2, 1e-9);
    EXPECT_NEAR(d, -2, 1e-9);
}

TEST(Topografia, DistanciaPuntoSegmento) {
    EXPECT_DOUBLE_EQ(Distancia_Punto_Segmento(5, 5, 0, 0, 10, 0), 5);
    EXPECT_DOUBLE_EQ(Distancia_Punto_Segmento(-3, 4, 0, 0, 10, 0), 5);
    EXPECT_DOUBLE_EQ(Distancia_Punto_Segmento(13, 4, 0, 0, 10, 0), 5);
    EXPECT_DOUBLE_EQ(Distancia_Punto_Segmento(3, 4, 0, 0, 0, 0), 5);
    EXPECT_TRUE(Punto_Cerca_Segmento(5, 1, 0, 0, 10, 0, 1));
    EXPECT_FALSE(Punto_Cerca_Segmento(5, 1.0001, 0, 0, 10, 0, 1));
    EXPECT_FALSE(Punto_Cerca_Segmento(NAN, 0, 0, 0, 10, 0, 1));
}

TEST(Topografia, ProyectaPuntoEnSegmento) {
    struct Caso {
        double px, py, x, y, z;
        int pos;
    } casos[] = {
        {5, 5, 5, 0, 5, 0},
        // Beyond P2 the height uses the unsigned distance from P2: 8, not 12.
        {12, 3, 12, 0, 8, 2},
        {-3, 1, -3, 0, -3, 1},
        {-0.0005, 1, -0.0005, 0, 0, 0},  // within 0.001 of the P1 end: on it
    };
    for (const auto& c : casos) {
        double X, Y, Z;
        std::int32_t pos = -1;
        Proyecta_Punto_en_Segmento(c.px, c.py, 0, 0, 0, 10, 0, 10, X, Y, Z, pos);
        // The square line is 10 000 m long each side, so the rounded grads
        // factor (2E-12 from pi/200) moves the foot by 2E-6 m.
        EXPECT_NEAR(X, c.x, 1e-5) << c.px;
        EXPECT_NEAR(Y, c.y, 1e-5) << c.px;
        EXPECT_NEAR(Z, c.z, 1e-5) << c.px;
        EXPECT_EQ(pos, c.pos) << c.px;
    }
}

TEST(Topografia, CotasEnSegmentoYTriangulo) {
    EXPECT_EQ(Cota_Interpola_Segmento(0, 0, 3, 10, 0, 7, 0.0009, -0.0009), 3);
    EXPECT_EQ(Cota_Interpola_Segmento(0, 0, 3, 10, 0, 7, 10.0009, 0), 7);
    EXPECT_DOUBLE_EQ(Cota_Interpola_Segmento(0, 0, 0, 10, 0, 10, 2.5, 0), 2.5);
    EXPECT_EQ(Cota_Interpola_Segmento(5, 5, 1, 5, 5, 9, 7, 7), 9);  // zero length: Z2

    EXPECT_NEAR(Cota_en_Triangulo(0, 0, 0, 10, 0, 10, 0, 10, 20, 10.0 / 3, 10.0 / 3), 10, 1e-9);
    EXPECT_EQ(Cota_en_Triangulo(0, 0, 0, 10, 0, 10, 0, 10, 20, 10, 0), 10);
    // Vertex 1 and P on a line parallel to the opposite side: 0.
    EXPECT_EQ(Cota_en_Triangulo(0, 0, 1, 10, 0, 10, 10, 10, 20, 0, 5), 0);

    double X, Y;
    Punto_de_Cota_en_Segmento(0, 0, 0, 10, 0, 10, X, Y, 2.5);
    EXPECT_NEAR(X, 2.5, 1e-9);
    EXPECT_NEAR(Y, 0, 1e-9);
    Punto_de_Cota_en_Segmento(0, 0, 0, 10, 0, 10, X, Y, 15);
    EXPECT_NEAR(X, 15, 1e-9);
    EXPECT_THROW(Punto_de_Cota_en_Segmento(0, 0, 5, 10, 0, 5, X, Y, 5), vlm::VbError);
}

TEST(Topografia, PendienteTriangulo) {
    EXPECT_NEAR(Pendiente_Triangulo(0, 0, 0, 10, 0, 10, 0, 10, 20), std::sqrt(5.0) * 100, 1e-6);
    EXPECT_EQ(Pendiente_Triangulo(0, 0, 4, 10, 0, 4, 0, 10, 4), 0);
    EXPECT_NEAR(Pendiente_Triangulo(0, 0, 0, 10, 0, 0, 0, 10, 10), 100, 1e-9);
    // Two high vertices equal, in any vertex order.
    EXPECT_NEAR(Pendiente_Triangulo(0, 10, 10, 0, 0, 0, 10, 10, 10), 100, 1e-9);
    EXPECT_NEAR(Pendiente_Triangulo(10, 10, 10, 0, 10, 10, 0, 0, 0), 100, 1e-9);
    // Degenerate (collinear in plan): no failure, 0.
    EXPECT_EQ(Pendiente_Triangulo(0, 0, 0, 0, 0, 0, 0, 0, 5), 0);
    EXPECT_EQ(Pendiente_Triangulo(0, 0, NAN, 1, 0, 0, 0, 1, 1), 0);
}

}  // namespace
