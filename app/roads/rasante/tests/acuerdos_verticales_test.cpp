// Parabolic vertical curves of small grade lines checked against the closed
// form of the parabola, the Kv codes of the vertices, the final grade line
// and the grade height along the curves.
#include "app/roads/rasante/acuerdos_verticales.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/core/entities/puntos.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/servicios.h"
#include "common/errores.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "app/roads/rasante/tests/rasante_fixture.h"
#include "vlm_test/support.h"

namespace {

using namespace vlm::rasante;
using namespace vlm::rasante::test;

TEST(Acuerdos, LaTrazaSigueLaParabolaYSusPuntosNotables) {
    struct Caso {
        const char* nombre;
        std::vector<double> x, z;
        std::int16_t modo;
        double valor, paso;
    } casos[] = {
        {"cresta por Kv", {0, 0, 100, 200}, {0, 100, 102, 99}, 1, 2000, 1},
        {"cresta por Kv con signo", {0, 0, 100, 200}, {0, 100, 102, 99}, 1, -2000, 0.7},
        {"valle por longitud", {0, 0, 120, 300}, {0, 50, 47.6, 52.1}, 2, 90, 2.5},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::vector<double> kv = {0, 0, c.valor, 0};
        const Traza t = Acuerdos_Parabolicos(c.modo, c.x, c.z, kv, c.paso);
        const double g1 = (c.z[2] - c.z[1]) / (c.x[2] - c.x[1]), g2 = (c.z[3] - c.z[2]) / (c.x[3] - c.x[2]);
        const double dg = g2 - g1;
        const double L = c.modo == 1 ? std::fabs(c.valor) * std::fabs(dg) : c.valor;
        EXPECT_NEAR(kv[2], L / dg, 1e-9);                 // signed Kv = L / (g2 - g1)
        EXPECT_NEAR(std::fabs(kv[2]), L / std::fabs(dg), 1e-9);
        ASSERT_GE(t.m(), 4);
        EXPECT_EQ(t.X[1], c.x[1]);
        EXPECT_EQ(t.X[static_cast<std::size_t>(t.m())], c.x[3]);
        std::size_t te = 0, ts = 0;
        for (std::int32_t k = 2; k < t.m(); ++k) {
            const auto s = static_cast<std::size_t>(k);
            EXPECT_NEAR(t.Y[s], parabola(c.x[2], c.z[2], g1, g2, L, t.X[s]), 1e-9) << "at " << t.X[s];
            if (t.Rotulo[s] == "T.S.") te = s;
            if (t.Rotulo[s] == "T.E.") ts = s;
        }
        ASSERT_NE(te, 0u);
        ASSERT_NE(ts, 0u);
        EXPECT_NEAR(t.X[te], c.x[2] - L / 2, 1e-6);
        EXPECT_NEAR(t.Y[te], c.z[2] - g1 * L / 2, 1e-6);
        EXPECT_NEAR(t.X[ts], c.x[2] + L / 2, 1e-6);
        EXPECT_NEAR(t.Y[ts], c.z[2] + g2 * L / 2, 1e-6);
        // External ordinate: the vertex to the curve below or above it.
        const Acuerdo a = Acuerdo_en_Vertice(c.x[2], c.z[2], g1, g2, L);
        EXPECT_NEAR(a.d, std::fabs(dg) * L / 8, 1e-12);
        EXPECT_NEAR(std::fabs(c.z[2] - Cota_en_Acuerdo(a, g1, c.x[2])), a.d, 1e-6);
        for (std::size_t s = 2; s + 1 < t.X.size(); ++s) EXPECT_GT(t.X[s], t.X[s - 1] - 1e-12);
    }
}

TEST(Acuerdos, RotulosDeVerticesYValorPorDefecto) {
    std::vector<double> x = {0, 0, 100, 150}, z = {0, 100, 102, 99}, kv = {0, 0, 0, 0};
    const Traza t = Acuerdos_Parabolicos(1, x, z, kv, 1);
    // The default: 0.8 of the shorter interval (50 m) is the curve's length.
    EXPECT_NEAR(std::fabs(kv[2]) * std::fabs(-0.06 - 0.02), 40, 1e-9);
    EXPECT_EQ(t.Rotulo_Vertice[1], " V-1 # PK=0+000 # ZV=100.000");
    EXPECT_EQ(t.Rotulo_Vertice[2], " V-2 # PK = 0+100 # ZV = 102.000 # Kv = 500.00# T  = 20.000# d  = 0.400");
    EXPECT_EQ(t.Rotulo_Vertice[3], " V-3 # PK = 0+150 # ZV = 99.000");
    // Equal grades: no curve, the vertex stays in the trace.
    std::vector<double> x2 = {0, 0, 10, 20}, z2 = {0, 0, 1, 2}, kv2 = {0, 0, 300, 0};
    const Traza r = Acuerdos_Parabolicos(1, x2, z2, kv2, 1);
    EXPECT_EQ(kv2[2], 0);
    ASSERT_EQ(r.m(), 3);
    EXPECT_EQ(r.X[2], 10);
}

TEST(Acuerdos, LeeKvDeLosCodigos) {
    const std::pair<const char*, double> casos[] = {
        {"Kv= 2500.00", 2500}, {"Kv=25", 25},   {"KV=30", 30},  {"kv=  7.5", 7.5}, {"T Kv= 12 X", 12},
        {"Kv= -3", 0},         {"Kv= 0", 0},    {"R=50", 0},    {"", 0},
    };
    for (const auto& [c, v] : casos) EXPECT_EQ(Lee_KV(c), v) << c;
}

TEST_F(Rasante, AjustarKvDibujaOCreaLaRasanteFinal) {
    const std::int32_t p = rasante({{0, 100}, {100, 102}, {200, 99}}, {"", "KV=2000", ""});
    std::vector<double> kv;
    double paso = 0;
    const Traza t = Ajustar_Kv(p, false, paso, kv, true);
    EXPECT_EQ(paso, 1);
    EXPECT_EQ(tipo(p), -2);
    EXPECT_EQ(codigo(p, 2), "Kv= 2000.00");
    EXPECT_EQ(codigo(p, 1), "");
    EXPECT_EQ(Curvas_Verticales().Pol, p);
    EXPECT_EQ(Curvas_Verticales().traza.m(), t.m());
    EXPECT_EQ(t.m(), 1 + 100 + 1 + 1);  // first vertex, 0..99 m of curve, its exit point, last vertex
    // Read back from the code it wrote, the same curve.
    EXPECT_EQ(Ajustar_Kv(p, false, paso, kv, true).Y, t.Y);

    Dibujo_Actual.Capa_Actual = 0;
    paso = 5;
    kv = {0, 0, 2000, 0};
    const std::int32_t puntos = Dibujo_Actual.Pt.nPtos;
    const Traza n = Ajustar_Kv(p, true, paso, kv, false);
    ASSERT_EQ(Dibujo_Actual.Cn.NoPoli, p + 1);
    const auto& c = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(p + 1)];
    EXPECT_EQ(c.nVer, n.m());
    EXPECT_EQ(c.Capa, 1);
    EXPECT_EQ(Dibujo_Actual.Capa_Actual, 1);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, puntos + n.m());
    EXPECT_EQ(tipo(p), 0);
    EXPECT_EQ(tipo(p + 1), 0);
    for (std::int32_t k = 1; k <= c.nVer; ++k)
        EXPECT_NEAR(Dibujo_Actual.Pt.Y[static_cast<std::size_t>(c.Ver[static_cast<std::size_t>(k)])],
                    n.Y[static_cast<std::size_t>(k)], 1e-12);

    // A vertex that names no point: reported, and the polyline is plain.
    Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(p)].Ver[2] = 999;
    Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(p)].Ver[0] = -2;
    Ajustar_Kv(p, false, paso, kv, true);
    ASSERT_EQ(informes.size(), 1u);
    EXPECT_EQ(informes[0].rfind("Ajustar_Kv en 2 - Error nº ", 0), 0u) << informes[0];
    EXPECT_EQ(tipo(p), 0);
}

TEST_F(Rasante, CotaDeRasanteConAcuerdos) {
    const std::int32_t p = rasante({{0, 100}, {100, 102}, {200, 99}, {300, 99.5}}, {"", "Kv= 2000", "Kv=1000", ""});
    struct Caso {
        double x, z;
    } casos[] = {
        {-10, 99.8},                                                        // the first straight extended
        {30, 100.6},                                                        // before the first curve
        {50, 101},                                                          // its entry point
        {80, parabola(100, 102, 0.02, -0.03, 100, 80)},                     // on it
        {100, 102 - 0.625},                                                 // the vertex, less the external ordinate
        {150, 100.5},                                                       // its exit point
        {180, 99.6},                                                        // between them: straight, -0.03
        {195, parabola(200, 99, -0.03, 0.005, 35, 195)},                    // on the second curve
        {320, 99.6},                                                        // the last straight extended
    };
    for (const auto& c : casos) EXPECT_NEAR(Kv_Ras(c.x, p, 0), c.z, 1e-9) << "X " << c.x;
}

}  // namespace
