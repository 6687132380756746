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
        {"cresta por externa", {0, 0, 100, 200}, {0, 100, 102, 99}, 3, 0.5, 3},
        {"valle por externa", {0, 0, 100, 200}, {0, 100, 98, 100}, 3, -0.2, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::vector<double> kv = {0, 0, c.valor, 0};
        const Traza t = Traza_Acuerdos(c.modo, c.x, c.z, kv, c.paso);
        const double g1 = (c.z[2] - c.z[1]) / (c.x[2] - c.x[1]), g2 = (c.z[3] - c.z[2]) / (c.x[3] - c.x[2]);
        const double theta = g1 - g2;
        const double L = c.modo == 1 ? std::fabs(c.valor * theta) : c.modo == 2 ? c.valor : 8 * c.valor / theta;
        EXPECT_NEAR(kv[2], L / theta, 1e-9);  // signed Kv: positive at a crest
        EXPECT_GT(kv[2] * theta, 0);
        ASSERT_GE(t.m(), 4);
        EXPECT_EQ(t.X[1], c.x[1]);
        EXPECT_EQ(t.X[static_cast<std::size_t>(t.m())], c.x[3]);
        std::size_t te = 0, ts = 0;
        for (std::int32_t k = 2; k < t.m(); ++k) {
            const auto s = static_cast<std::size_t>(k);
            EXPECT_NEAR(t.Y[s], parabola(c.x[2], c.z[2], g1, g2, L, t.X[s]), 1e-9) << "at " << t.X[s];
            if (t.Rotulo[s] == "T.E.") te = s;
            if (t.Rotulo[s] == "T.S.") ts = s;
        }
        EXPECT_EQ(te, 2u);
        EXPECT_EQ(ts, static_cast<std::size_t>(t.m() - 1));
        EXPECT_NEAR(t.X[te], c.x[2] - L / 2, 1e-6);
        EXPECT_NEAR(t.Y[te], c.z[2] - g1 * L / 2, 1e-6);
        EXPECT_NEAR(t.X[ts], c.x[2] + L / 2, 1e-9);
        EXPECT_NEAR(t.Y[ts], c.z[2] + g2 * L / 2, 1e-9);
        // The external: from the vertex down to a crest's curve, up to a sag's.
        const Acuerdo a = Acuerdo_en_Vertice(c.x[2], c.z[2], g1, g2, L);
        EXPECT_NEAR(a.d, theta * L / 8, 1e-12);
        EXPECT_NEAR(c.z[2] - Cota_en_Acuerdo(a, c.x[2]), a.d, 1e-9);
        for (std::size_t s = 2; s + 1 < t.X.size(); ++s) EXPECT_GE(t.X[s], t.X[s - 1] - 1e-12);
    }
}

// The worked curve: Kv 2500 between +2 % and -2 %, every 10 m.
TEST(Acuerdos, UnaCurvaCadaDiezMetrosConSusRotulos) {
    const std::vector<double> pk = {0, 0, 100, 200}, z = {0, 100, 102, 100};
    std::vector<double> kv = {0, 0, 2500, 0}, PK, Z;
    std::vector<std::string> marcas, rotulos;
    std::int32_t n = 0, np = 0;
    Acuerdos_Parabolicos(1, n, pk, z, kv, np, PK, Z, marcas, 10, rotulos);
    EXPECT_EQ(n, 3);
    ASSERT_EQ(np, 14);  // first vertex, 11 steps from 50 to 150, the exit again, last vertex
    ASSERT_EQ(PK.size(), 15u);
    EXPECT_EQ(kv[2], 2500);
    for (std::size_t k = 2; k <= 12; ++k) {
        EXPECT_NEAR(PK[k], 50 + 10.0 * static_cast<double>(k - 2), 1e-9);
        const double x = PK[k] - 50;
        EXPECT_NEAR(Z[k], 101 + 0.02 * x - 0.0002 * x * x, 1e-9);
        EXPECT_EQ(marcas[k], k == 2 ? "T.E." : "/");
    }
    EXPECT_NEAR(Z[7], 101.5, 1e-9);
    EXPECT_NEAR(Z[3], 101.18, 1e-9);
    EXPECT_EQ(PK[13], 150);
    EXPECT_EQ(Z[13], 101);
    EXPECT_EQ(marcas[13], "T.S.");
    EXPECT_EQ(marcas[1], "");
    EXPECT_EQ(marcas[14], "");
    EXPECT_EQ(rotulos[1], " V-1 # PK=0+000 # ZV=100.000");
    EXPECT_EQ(rotulos[2], " V-2 # PK = 0+100 # ZV = 102.000 # Kv = 2500.000# T  = 50.000# d  = 0.500");
    EXPECT_EQ(rotulos[3], " V-3 # PK = 0+200 # ZV = 100.000");
}

// The cases at the edges of one curve: its points (chainage, mark) and the
// parameter handed back.
TEST(Acuerdos, CasosLimiteDeUnaCurva) {
    struct Caso {
        const char* nombre;
        std::vector<double> pk, z;
        std::int16_t modo;
        double parametro, paso;
        double kv;
        std::vector<std::pair<double, std::string>> puntos;  // between the two end vertices, ends of the run
    } casos[] = {
        {"rasantes iguales", {0, 0, 10, 20}, {0, 0, 1, 2}, 1, 300, 1, 0, {{10, "T.E."}, {10, "T.S."}}},
        {"por defecto 0.8 del tramo corto", {0, 0, 100, 150}, {0, 100, 102, 99}, 2, 0, 1, 40 / 0.08,
         {{80, "T.E."}, {120, "T.S."}}},
        {"longitud negativa", {0, 0, 100, 200}, {0, 100, 102, 99}, 2, -50, 1, -50 / 0.05, {{75, "T.S."}}},
        {"paso que no divide la curva", {0, 0, 100, 200}, {0, 100, 102, 100}, 1, 2500, 7, 2500,
         {{50, "T.E."}, {148, "/"}, {150, "T.S."}}},
        {"valle con Kv positivo", {0, 0, 100, 200}, {0, 100, 98, 100}, 1, 1000, 1, -1000, {{80, "T.E."}, {120, "T.S."}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::vector<double> kv = {0, 0, c.parametro, 0}, PK, Z;
        std::vector<std::string> marcas, rotulos;
        std::int32_t n = 0, np = 0;
        Acuerdos_Parabolicos(c.modo, n, c.pk, c.z, kv, np, PK, Z, marcas, c.paso, rotulos);
        EXPECT_NEAR(kv[2], c.kv, 1e-9);
        ASSERT_GE(np, 2 + static_cast<std::int32_t>(c.puntos.size()));
        // The first listed point follows the first vertex; the others close the run.
        const auto& [x0, m0] = c.puntos.front();
        EXPECT_NEAR(PK[2], x0, 1e-9);
        EXPECT_EQ(marcas[2], m0);
        for (std::size_t j = 1; j < c.puntos.size(); ++j) {
            const std::size_t k = static_cast<std::size_t>(np) - c.puntos.size() + j;
            EXPECT_NEAR(PK[k], c.puntos[j].first, 1e-9) << j;
            EXPECT_EQ(marcas[k], c.puntos[j].second) << j;
        }
        EXPECT_EQ(PK[static_cast<std::size_t>(np)], c.pk[3]);
    }
    // The sag's curve lies above its vertex.
    std::vector<double> kv = {0, 0, 1000, 0};
    const Traza t = Traza_Acuerdos(1, {0, 0, 100, 200}, {0, 100, 98, 100}, kv, 1);
    EXPECT_NEAR(t.Y[22], 98 + 0.2, 1e-9);
    EXPECT_EQ(t.X[22], 100);
}

TEST_F(Rasante, DosVerticesOArraysVacios) {
    std::vector<double> kv, PK, Z;
    std::vector<std::string> marcas, rotulos;
    std::int32_t n = 0, np = 0;
    Acuerdos_Parabolicos(1, n, {0, 0, 50}, {0, 10, 11}, kv, np, PK, Z, marcas, 1, rotulos);
    EXPECT_EQ(np, 2);
    EXPECT_EQ(PK, (std::vector<double>{0, 0, 50}));
    EXPECT_EQ(rotulos[1], " V-1 # PK=0+000 # ZV=10.000");
    EXPECT_EQ(rotulos[2], " V-2 # PK = 0+050 # ZV = 11.000");
    EXPECT_TRUE(informes.empty());
    Acuerdos_Parabolicos(1, n, {}, {}, kv, np, PK, Z, marcas, 1, rotulos);
    EXPECT_EQ(np, 0);
    ASSERT_EQ(informes.size(), 1u);
    EXPECT_EQ(informes[0].rfind("Acuerdos Parabolicos - Error nº ", 0), 0u) << informes[0];
}

TEST(Acuerdos, RotulosDeVerticesYValorPorDefecto) {
    std::vector<double> x = {0, 0, 100, 150}, z = {0, 100, 102, 99}, kv = {0, 0, 0, 0};
    const Traza t = Traza_Acuerdos(2, x, z, kv, 1);
    // The default: 0.8 of the shorter interval (50 m) is the curve's length.
    EXPECT_NEAR(kv[2] * (0.02 + 0.06), 40, 1e-9);
    EXPECT_EQ(t.Rotulo_Vertice[1], " V-1 # PK=0+000 # ZV=100.000");
    EXPECT_EQ(t.Rotulo_Vertice[2], " V-2 # PK = 0+100 # ZV = 102.000 # Kv = 500.000# T  = 20.000# d  = 0.400");
    EXPECT_EQ(t.Rotulo_Vertice[3], " V-3 # PK = 0+150 # ZV = 99.000");
    // In mode 1 the default is the Kv itself.
    std::vector<double> kv1 = {0, 0, 0, 0};
    Traza_Acuerdos(1, x, z, kv1, 1);
    EXPECT_EQ(kv1[2], 40);
    // Without the default a vertex of no Kv has no curve: it stays in the trace.
    std::vector<double> kv2 = {0, 0, 0, 0};
    const Traza r = Traza_Acuerdos(1, x, z, kv2, 1, false);
    EXPECT_EQ(kv2[2], 0);
    ASSERT_EQ(r.m(), 4);
    EXPECT_EQ(r.X[2], 100);
    EXPECT_EQ(r.X[3], 100);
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
    EXPECT_EQ(t.m(), 1 + 101 + 1 + 1);  // first vertex, 0..100 m of curve, its exit point again, last vertex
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
    // Every point of the computed trace lies on the grade the sections read.
    const Traza t = Calcula_KV_Rasante(p);
    ASSERT_GT(t.m(), 100);
    for (std::int32_t k = 1; k <= t.m(); ++k)
        EXPECT_NEAR(Kv_Ras(t.X[static_cast<std::size_t>(k)], p, 0), t.Y[static_cast<std::size_t>(k)], 1e-9) << k;
}

// Curves too long for their vertices' intervals are cut to them: the trace
// runs forward and the sections read the same heights from it.
TEST_F(Rasante, LasCurvasQueNoCabenSeAcortanHastaSusVecinas) {
    const std::int32_t p = rasante({{0, 100}, {100, 102}, {140, 99}, {300, 100}}, {"", "Kv= 5000", "Kv= 5000", ""});
    const Traza t = Calcula_KV_Rasante(p);
    ASSERT_GT(t.m(), 80);
    for (std::int32_t k = 2; k <= t.m(); ++k)
        EXPECT_GE(t.X[static_cast<std::size_t>(k)], t.X[static_cast<std::size_t>(k - 1)]) << k;
    for (std::int32_t k = 1; k <= t.m(); ++k)
        EXPECT_NEAR(Kv_Ras(t.X[static_cast<std::size_t>(k)], p, 0), t.Y[static_cast<std::size_t>(k)], 1e-9) << k;
    // Each curve is 40 m, the interval between the two vertices.
    std::vector<double> kv = {0, 0, 5000, 5000, 0};
    Traza_Acuerdos(1, {0, 0, 100, 140, 300}, {0, 100, 102, 99, 100}, kv, 1);
    const double t2 = 0.02 + 0.075, t3 = -0.075 - 1.0 / 160;
    EXPECT_NEAR(kv[2], 40 / t2, 1e-9);
    EXPECT_NEAR(kv[3], 40 / t3, 1e-9);
    EXPECT_NEAR(Kv_Ras(100, p, 0), parabola(100, 102, 0.02, -0.075, 40, 100), 1e-9);
    EXPECT_NEAR(Kv_Ras(140, p, 0), parabola(140, 99, -0.075, 1.0 / 160, 40, 140), 1e-9);
}

}  // namespace
