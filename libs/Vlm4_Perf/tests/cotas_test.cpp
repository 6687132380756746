// Heights on the terrain model, the edge list and the sample order.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "libs/Vlm4_Perf/c_perfil1.h"
#include "libs/Vlm4_Perf/tests/tin_prueba.h"

namespace {

using namespace vlm::perf::prueba;

double plano(double x, double y) { return 100 + 0.3 * x - 0.2 * y; }

// Two triangles sharing the side 2-3 of the square (0,0)-(10,10).
void cuadrado(c_Perfil1& p) {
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
    std::uniform_real_distribution<double> u(0.5, 199.5);
    for (int i = 0; i < 500; ++i) {
        const double x = u(g), y = u(g);
        bool vert = true;
        EXPECT_NEAR(p.Cota_en_Punto_MDT(x, y, vert, true), plano(x, y), 1e-7) << x << "," << y;
        EXPECT_FALSE(vert);
    }
    bool vert = false;
    EXPECT_EQ(p.Cota_en_Punto_MDT(-5, 50, vert, false), c_Perfil1::kSinTerreno);
    EXPECT_EQ(p.Cota_en_Punto_MDT(50, 210, vert, false), c_Perfil1::kSinTerreno);
}

TEST(Cotas, VerticesLadosYModelosPequeños) {
    c_Perfil1 p;
    cuadrado(p);
    bool vert = false;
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
    p.Modelo_Cambiado();
    EXPECT_NEAR(p.Cota_en_Punto_MDT(2, 2, vert, false), 100.6, 1e-9);
    p.NoTri = -1;
    p.Modelo_Cambiado();
    EXPECT_EQ(p.Cota_en_Punto_MDT(2, 2, vert, false), c_Perfil1::kSinTerreno);
}

TEST(Cotas, InterseccionDeDosRectas) {
    c_Perfil1 p;
    double xi = 7, yi = 8;
    EXPECT_FALSE(p.Intersec_XY_2lineas(0, 0, 1, 1, 0, 1, 1, 2, xi, yi));
    EXPECT_EQ(xi, 7);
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
        EXPECT_LE(q.X[q.R1[k]], q.X[q.R2[k]]);
        claves.push_back(std::to_string(q.R1[k]) + "," + std::to_string(q.R2[k]));
    }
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
    p.Ordena_terreno_e_Inf_y_quita_repetidos(n, d, h, cd);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(d.vec(), (std::vector<double>{0, 0, 5, 5}));
    EXPECT_EQ(h.vec(), (std::vector<double>{0, 10, 11, 12}));
    EXPECT_EQ(cd.vec(), (std::vector<std::string>{"", "a", "d", "b"}));
    // Repetidos keeps every sample, sorted.
    n = 4;
    d.assign({0, 3, 1, 3, 2});
    h.assign({0, 1, 2, 1, 3});
    p.Ordena_terreno_y_quita_repetidos(n, d, h, true);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(d.vec(), (std::vector<double>{0, 1, 2, 3, 3}));
}

}  // namespace
