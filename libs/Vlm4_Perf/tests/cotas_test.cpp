// Heights on the terrain model, the edge list and the sample order.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <string>

#include "libs/Vlm4_Perf/c_perfil1.h"
#include "libs/Vlm4_Perf/tests/tin_prueba.h"

namespace {

using namespace vlm::perf::prueba;

// On a plane, linear interpolation inside a triangle gives the exact height whatever the
// triangulation, so the tests can compare with this formula to 1e-7.
double plano(double x, double y) { return 100 + 0.3 * x - 0.2 * y; }

// Two triangles sharing the side 2-3 of the square (0,0)-(10,10).
void cuadrado(c_Perfil1& p) {
    // The four corners lie on the plane 100 + 0.1x + 0.2y, which gives 101 at (10,0), 102 at
    // (0,10) and 103 at (10,10). Slot 0 of the point arrays is filler, but slot 0 of the triangle
    // arrays is a real triangle: 1-2-3 is triangle 0 and 2-4-3 is triangle 1, so the 1 passed to
    // Meter_Pol is the last index, not the count.
    p.nPtos = 4;
    p.X.assign({0, 0, 10, 0, 10});
    p.Y.assign({0, 0, 0, 10, 10});
    p.z.assign({0, 100, 101, 102, 103});
    VArray<std::int32_t> a, b, c;
    a.assign({1, 2});
    b.assign({2, 4});
    c.assign({3, 3});
    p.Meter_Pol(0, {}, 1, a, b, c);
}

TEST(Cotas, AlturasSobreUnPlanoEnPuntosAlAzar) {
    c_Perfil1 p;
    Carga_TIN(p, 300, 200, plano);
    std::mt19937 g(3);
    // The range keeps half a metre from the border, so no random point falls outside the model.
    std::uniform_real_distribution<double> u(0.5, 199.5);
    for (int i = 0; i < 500; ++i) {
        const double x = u(g), y = u(g);
        // Starting from true proves that the call itself clears the flag.
        bool vert = true;
        EXPECT_NEAR(p.Cota_en_Punto_MDT(x, y, vert, true), plano(x, y), 1e-7) << x << "," << y;
        EXPECT_FALSE(vert);
    }
    // One point beyond the X range and one beyond the Y range, since both have to end in the
    // no-terrain value.
    bool vert = false;
    EXPECT_EQ(p.Cota_en_Punto_MDT(-5, 50, vert, false), c_Perfil1::kSinTerreno);
    EXPECT_EQ(p.Cota_en_Punto_MDT(50, 210, vert, false), c_Perfil1::kSinTerreno);
}

TEST(Cotas, VerticesLadosYModelosPequeños) {
    c_Perfil1 p;
    cuadrado(p);
    bool vert = false;
    // The point is 0.0009 from vertex 2 in X and in Y, under the 0.001 tolerance, so the vertex's
    // own 101 comes back unchanged and the flag is raised. With the last argument true, the exact
    // vertex gives the same height but leaves the flag down.
    EXPECT_EQ(p.Cota_en_Punto_MDT(10.0009, 0.0009, vert, false), 101);
    EXPECT_TRUE(vert);
    EXPECT_EQ(p.Cota_en_Punto_MDT(10, 0, vert, true), 101);
    EXPECT_FALSE(vert);
    // Exactly 0.001 away in X is no vertex match: computed in the triangle.
    EXPECT_NEAR(p.Cota_en_Punto_MDT(9.999, 0, vert, false), 100 + 0.9999, 1e-9);
    EXPECT_FALSE(vert);
    // A point on the side 3-4 gets the linear height between them.
    EXPECT_NEAR(p.Triangulo_Cota_1p_interior(0, 0, 100, 10, 0, 101, 0, 10, 102, 5, 5), 101.5, 1e-12);
    // Beyond the Y range of every triangle, however close to a side.
    EXPECT_EQ(p.Cota_en_Punto_MDT(5, -0.003, vert, false), c_Perfil1::kSinTerreno);
    // A one-triangle model (NoTri 0) is a model.
    p.NoTri = 0;
    // NoTri was written directly, so the model is declared changed before the next query.
    p.Modelo_Cambiado();
    EXPECT_NEAR(p.Cota_en_Punto_MDT(2, 2, vert, false), 100.6, 1e-9);
    p.NoTri = -1;
    p.Modelo_Cambiado();
    EXPECT_EQ(p.Cota_en_Punto_MDT(2, 2, vert, false), c_Perfil1::kSinTerreno);
}

// Points 3 mm to either side of every inner side of a model of a
// paraboloid take the plane of the triangle that holds them.
TEST(Cotas, JuntoAUnLadoLaCotaEsLaDelTrianguloQueContieneElPunto) {
    // A paraboloid gives neighbouring triangles different slopes, so taking the height from the
    // triangle across the side would show up here; on a plane it would go unnoticed.
    c_Perfil1 p;
    Carga_TIN(p, 300, 200, [](double x, double y) { return 0.01 * ((x - 100) * (x - 100) + (y - 100) * (y - 100)); });
    auto esquina = [&](std::int32_t t, int k) {
        const std::int32_t v = k == 0 ? p.V1[t] : k == 1 ? p.V2[t] : p.V3[t];
        return std::array<double, 3>{p.X[v], p.Y[v], p.z[v]};
    };
    // The plane of the triangle holding (x, y), by brute force.
    auto en_su_plano = [&](double x, double y, double& h) {
        for (std::int32_t t = 0; t <= p.NoTri; ++t) {
            const auto a = esquina(t, 0), b = esquina(t, 1), c = esquina(t, 2);
            // det is twice the signed area. s and u are the weights of corners b and c, so the
            // point is inside when neither is negative and their sum does not pass 1, within
            // 1e-12. Dividing by the signed det makes the test work for both turning directions.
            const double det = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
            const double s = ((x - a[0]) * (c[1] - a[1]) - (y - a[1]) * (c[0] - a[0])) / det;
            const double u = ((b[0] - a[0]) * (y - a[1]) - (b[1] - a[1]) * (x - a[0])) / det;
            if (s < -1e-12 || u < -1e-12 || s + u > 1 + 1e-12) continue;
            h = a[2] + s * (b[2] - a[2]) + u * (c[2] - a[2]);
            return true;
        }
        return false;
    };
    // Counts the points really compared, so the test cannot pass by skipping them all.
    int probados = 0;
    for (std::int32_t t = 0; t <= p.NoTri; ++t)
        for (int k = 0; k < 3; ++k) {
            const auto a = esquina(t, k), b = esquina(t, (k + 1) % 3);
            const double l = std::hypot(b[0] - a[0], b[1] - a[1]);
            if (l < 0.1) continue;
            // Unit normal of the side. For a side from (0,0) to (10,0) it is (0,1), and the two
            // points tried are (5,0.003) and (5,-0.003).
            const double nx = -(b[1] - a[1]) / l, ny = (b[0] - a[0]) / l;
            for (double d : {0.003, -0.003}) {
                const double x = (a[0] + b[0]) / 2 + d * nx, y = (a[1] + b[1]) / 2 + d * ny;
                double h = 0;
                // Beyond an outer side no triangle holds the point, so there is nothing to
                // compare.
                if (!en_su_plano(x, y, h)) continue;
                bool vert = true;
                EXPECT_NEAR(p.Cota_en_Punto_MDT(x, y, vert, true), h, 1e-7) << x << "," << y;
                ++probados;
            }
        }
    EXPECT_GT(probados, 1000);
}

// Every hand-over replaces the model, one of a single triangle (slot 0) or
// none included.
TEST(Cotas, CadaEntregaDelModeloSustituyeLaAnterior) {
    c_Perfil1 p;
    VArray<double> X, Y, Z;
    X.assign({0, 0, 10, 0, 10});
    Y.assign({0, 0, 0, 10, 10});
    Z.assign({0, 100, 101, 102, 103});
    VArray<std::int32_t> a, b, c;
    a.assign({1, 2});
    b.assign({2, 4});
    c.assign({3, 3});
    p.Meter_TRI(4, X, Y, Z, 1, a, b, c, nullptr, nullptr);
    bool vert = false;
    EXPECT_NEAR(p.Cota_en_Punto_MDT(8, 8, vert, false), 100 + 0.1 * 8 + 0.2 * 8, 1e-9);
    // Only the triangle 2-4-3 now, in slot 0.
    a.assign({2});
    b.assign({4});
    c.assign({3});
    p.Meter_TRI(4, X, Y, Z, 0, a, b, c, nullptr, nullptr);
    // (2,2) lay in triangle 1-2-3, which the second hand-over dropped; a leftover of the first
    // model would still give it a height.
    EXPECT_EQ(p.Cota_en_Punto_MDT(2, 2, vert, false), c_Perfil1::kSinTerreno);
    EXPECT_NEAR(p.Cota_en_Punto_MDT(8, 8, vert, false), 100 + 0.1 * 8 + 0.2 * 8, 1e-9);
    // No triangles at all: no ground.
    a.assign({0});
    b.assign({0});
    c.assign({0});
    // The last index is 0 here just as for a single triangle. The corner numbers of 0 are what
    // mark the model as empty, and NoTri becomes -1.
    p.Meter_TRI(4, X, Y, Z, 0, a, b, c, nullptr, nullptr);
    EXPECT_EQ(p.NoTri, -1);
    EXPECT_EQ(p.Cota_en_Punto_MDT(8, 8, vert, false), c_Perfil1::kSinTerreno);
}

TEST(Cotas, InterseccionDeDosRectas) {
    c_Perfil1 p;
    double xi = 7, yi = 8;
    // Parallel lines: false, and the outputs keep their 7 and 8.
    EXPECT_FALSE(p.Intersec_XY_2lineas(0, 0, 1, 1, 0, 1, 1, 2, xi, yi));
    EXPECT_EQ(xi, 7);
    // A first line of zero length also returns false, but its own point (2,3) is written to the
    // outputs.
    EXPECT_FALSE(p.Intersec_XY_2lineas(2, 3, 2, 3, 0, 0, 5, 5, xi, yi));
    EXPECT_EQ(xi, 2);
    EXPECT_EQ(yi, 3);
    EXPECT_TRUE(p.Intersec_XY_2lineas(0, 0, 4, 4, 3, 0, 3, 9, xi, yi));
    EXPECT_EQ(xi, 3);
    EXPECT_EQ(yi, 3);
}

TEST(Cotas, ListaDeAristasCadaLadoUnaVezEnOrdenDeTexto) {
    c_Perfil1 p;
    cuadrado(p);
    p.Rectas_Mdt();
    // Two triangles have six sides, and the shared side 2-3 is listed once, which leaves five.
    EXPECT_EQ(p.Rt, 5);
    c_Perfil1 vacio;
    vacio.Rectas_Mdt();
    EXPECT_EQ(vacio.Rt, 0);
    c_Perfil1 q;
    Carga_TIN(q, 400, 100, plano);
    q.Rectas_Mdt();
    EXPECT_EQ(q.Rt, static_cast<std::int32_t>(Lados(q).size()));
    std::vector<std::string> claves;
    for (int k = 1; k <= q.Rt; ++k) {
        // The end with the smaller X goes first, which gives a side one key whichever triangle it
        // is read from.
        EXPECT_LE(q.X[q.R1[k]], q.X[q.R2[k]]);
        claves.push_back(std::to_string(q.R1[k]) + "," + std::to_string(q.R2[k]));
    }
    // The order is that of the text, not of the numbers: "10,4" comes before "2,7".
    EXPECT_TRUE(std::is_sorted(claves.begin(), claves.end()));
}

TEST(Cotas, OrdenYRepetidosDeMuestras) {
    c_Perfil1 p;
    std::int32_t n = 4;
    VArray<double> d, h;
    VArray<std::string> cd;
    d.assign({0, 0, 5, 5.0005, 5});
    h.assign({0, 10, 12, 12.0004, 11});
    cd.assign({"", "a", "b", "c", "d"});
    // c is within 0.001 of b in both distance and height, so it is dropped. d has b's distance but
    // another height, so it stays, and goes before b because 11 is lower than 12.
    p.Ordena_terreno_e_Inf_y_quita_repetidos(n, d, h, cd);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(d.vec(), (std::vector<double>{0, 0, 5, 5}));
    EXPECT_EQ(h.vec(), (std::vector<double>{0, 10, 11, 12}));
    EXPECT_EQ(cd.vec(), (std::vector<std::string>{"", "a", "d", "b"}));
    // Repetidos keeps every sample, sorted.
    n = 4;
    d.assign({0, 3, 1, 3, 2});
    h.assign({0, 1, 2, 1, 3});
    // With the last argument true, the pair (3,1) survives twice and the count stays at 4.
    p.Ordena_terreno_y_quita_repetidos(n, d, h, true);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(d.vec(), (std::vector<double>{0, 1, 2, 3, 3}));
}

}  // namespace
