// The grade line of the linear work and its longitudinal drawing, in the
// drawings store.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/core/model/estado.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "app/roads/peralte/peralte.h"
#include "app/roads/rasante/longitudinal_obra.h"
#include "app/roads/rasante/rasante_obra.h"
#include "vlm_test/support.h"

using namespace vlm::roads;

namespace {

// Starts each test with no drawings and a 400 m work, earthwork mode at its defaults. The helpers
// append drawings straight to the store, so a test chooses exactly which sections and
// longitudinals the code finds.
struct Rasante : ::testing::Test {
    vlm::test::FreshProfile ajustes;
    void SetUp() override {
        vlm::Estado_Reinicia();
        Obra_Reinicia();
        Peraltes_Reinicia();
        Rasante_Obra_Reinicia();
        Modo_Obra() = T_Modo_Obra{};
        Dibujos.N = 0;
        Dibujos.D.ReDim(0);
        Dibujos.a = 0;
        Obra_Actual().PK_Final = 400;
    }
    void TearDown() override {
        Modo_Obra() = T_Modo_Obra{};
        Rasante_Obra_Reinicia();
        Peraltes_Reinicia();
        Obra_Reinicia();
        vlm::Estado_Reinicia();
    }
    // A drawing with one polyline through the points (x, y) given.
    static std::int32_t dibujo(const char* clase, const char* nombre, std::int32_t tipo,
                               const std::vector<std::pair<double, double>>& v) {
        // Drawings count from 1 and the new one goes last; the preserving resize keeps those added
        // before, whose numbers the tests still hold. The slot is then overwritten with an empty
        // drawing so that nothing stale remains in it.
        const std::int32_t n = ++Dibujos.N;
        Dibujos.D.ReDimPreserve(n);
        auto& r = Dibujos.D[static_cast<std::size_t>(n)];
        r = u_Velmora1{};
        r.CLASE = clase;
        r.Nombre = nombre;
        const auto k = static_cast<std::int32_t>(v.size());
        r.Pt.nPtos = k;
        for (auto* a : {&r.Pt.X, &r.Pt.Y, &r.Pt.z}) a->ReDim(k);
        for (auto* a : {&r.Pt.Codigo, &r.Pt.Nmb, &r.Pt.Inform}) a->ReDim(k);
        r.Pt.CapaP.ReDim(k);
        r.Cn.NoPoli = 1;
        r.Cn.Cn.ReDim(1);
        auto& c = r.Cn.Cn[1];
        c.nVer = k;
        c.Ver.ReDim(k);
        // Slot 0 carries the polyline type the tests look for; slots 1 to k carry point indexes,
        // here simply 1 to k because the drawing has no other points.
        c.Ver[0] = tipo;
        for (std::int32_t i = 1; i <= k; ++i) {
            const auto s = static_cast<std::size_t>(i);
            c.Ver[s] = i;
            r.Pt.X[s] = v[s - 1].first;
            r.Pt.Y[s] = v[s - 1].second;
        }
        return n;
    }
    static void seccion_tipo() { dibujo("SECCION", "Calzada", -500, {{-4, 0}, {-3.5, 1}, {3.5, 1}, {4, 0}}); }
    static void seccion(double pk, double z, std::int32_t eje = 1) {
        const std::int32_t n = dibujo("PERF", "PK", 0, {{-10, z}, {10, z}});
        auto& cb = Dibujos.D[static_cast<std::size_t>(n)].Cb;
        cb.CLASE = eje;
        cb.Pk = pk;
        cb.ZEje = z;
    }
};

}  // namespace

// The step is a quarter of the last chainage, not of the length covered: from 1000 to 1400 it is
// 350, giving 1000, 1350 and then the end, 1400. An origin beyond the end leaves just the end
// point. Each case runs over the result of the one before, so the call must replace the old grade
// line, not add to it.
TEST_F(Rasante, LaPrimeraRasanteVaPorCuartosYSubeYBajaDosMetros) {
    seccion_tipo();
    struct Caso {
        double origen;
        std::vector<double> X, pk;
    } casos[] = {
        {0, {0, 400}, {0, 100, 200, 300, 400}},
        {0, {0, 430}, {0, 107.5, 215, 322.5, 430}},
        {1000, {1000, 1400}, {1000, 1350, 1400}},
        {2000, {0, 400}, {400}},
        {0, {0}, {0}},  // a line ending at chainage 0 has no step
    };
    for (const auto& c : casos) {
        Obra_Actual().P.PK_Origen = c.origen;
        std::vector<double> Z;
        for (double x : c.X) Z.push_back(10 + x / 100);  // a 1 % terrain
        Clo_Rasante(c.X, Z);
        const auto& r = Rasante_Obra();
        ASSERT_EQ(r.Ras_PK.size(), c.pk.size()) << c.X.back();
        for (std::size_t j = 0; j < c.pk.size(); ++j) {
            EXPECT_NEAR(r.Ras_PK[j], c.pk[j], 1e-9);
            const double terreno = 10 + std::clamp(c.pk[j], c.X.front(), c.X.back()) / 100;
            // The ends stay on the terrain, odd vertices rise 2 m and even ones drop 2 m. For 0 to
            // 400 the heights are 10, 13, 10, 15 and 14.
            const double salto = j == 0 || j + 1 == c.pk.size() ? 0 : (j % 2 == 1 ? 2 : -2);
            EXPECT_NEAR(r.Ras_Z[j], terreno + salto, 1e-9) << j;
        }
    }
}

// With no typical section in the store the grade line stays empty, even with terrain given. The
// flag starts true so that the false can come only from the check itself, which has a longitudinal
// drawing to look at but no stored grade line.
TEST_F(Rasante, SinSeccionTipoNoHayRasante) {
    Clo_Rasante({0, 400}, {10, 14});
    EXPECT_TRUE(Rasante_Obra().Ras_PK.empty());
    dibujo("LONGITUDINAL", "Rasante Eje 1", -400, {{0, 10}, {400, 14}});
    bool igual = true;
    Clo_Rasante_Comprueba(igual);
    EXPECT_FALSE(igual);
}

TEST_F(Rasante, LaCotaEnUnAcuerdoEsLaParabolaDeSuVertice) {
    auto& r = Rasante_Obra();
    r.Ras_PK = {0, 200, 400};
    r.Ras_Z = {100, 104, 100};
    // The curve is given only by this text on the middle vertex; the empty texts at the ends mean
    // no curve there.
    r.Ras_Texto = {"", "Kv= 2500", ""};
    // g1 = 2 %, g2 = -2 %: L = 2500 x 0.04 = 100 m centred on the vertex.
    const double g1 = 0.02, g2 = -0.02, L = 100, X_TE = 150, z0 = 104 - g1 * L / 2;
    // Steps of 2.5 m land exactly on both tangent points, 150 and 250, and on the vertex at 200,
    // so the joints between straight and parabola are tested too.
    for (double x = 0; x <= 400; x += 2.5) {
        double z = 0;
        if (x < X_TE) z = 100 + g1 * x;
        else if (x <= X_TE + L) z = z0 + g1 * (x - X_TE) + (g2 - g1) * (x - X_TE) * (x - X_TE) / (2 * L);
        else z = 104 + g2 * (x - 200);
        EXPECT_NEAR(Cota_Rasante(r, x), z, 1e-9) << x;
    }
    // The external ordinate at the vertex is |g2 - g1| L / 8.
    EXPECT_NEAR(104 - Cota_Rasante(r, 200), 0.04 * L / 8, 1e-9);
}

// Follows a grade line from its creation into the drawing, then edits the drawing by hand. A check
// that finds a difference reports it once and takes the drawing's heights, so the next check finds
// both equal.
TEST_F(Rasante, LaComprobacionDiceSiLaRasanteCambioYLaRecarga) {
    seccion_tipo();
    const std::int32_t d = dibujo("LONGITUDINAL", "Rasante Eje 1", -300, {{0, 10}, {400, 14}});
    Clo_Crea_Rasante();
    // The first grade line, written as the drawing's polyline 2 ... but only
    // with sections of the axis to rebuild the drawing from.
    EXPECT_EQ(Rasante_Obra().Ras_PK.size(), 5u);
    seccion(0, 10);
    seccion(400, 14);
    // Outside this mode the rebuilt drawing would hold an empty polyline 2 and there would be no
    // grade line to compare.
    Modo_Obra().Cubica = true;
    ASSERT_EQ(Clo_Crea_Lon_Rasante(), d);
    bool igual = false;
    Clo_Rasante_Comprueba(igual);
    EXPECT_TRUE(igual);
    // A copy, since the check below overwrites the stored grade line.
    const auto antes = Rasante_Obra();
    auto& r = Dibujos.D[static_cast<std::size_t>(d)];
    // Vertex 3 of the polyline, counted from 1, is Ras_Z[2], counted from 0. Ver gives the point's
    // index, and the height is that point's Y.
    const auto q = static_cast<std::size_t>(r.Cn.Cn[2].Ver[3]);
    r.Pt.Y[q] += 0.01;
    Clo_Rasante_Comprueba(igual);
    EXPECT_FALSE(igual);
    EXPECT_NEAR(Rasante_Obra().Ras_Z[2], antes.Ras_Z[2] + 0.01, 1e-12);
    Clo_Rasante_Comprueba(igual);
    EXPECT_TRUE(igual);
}

// The sections are added out of order and one belongs to axis 2, so the terrain line must be both
// sorted and filtered: 0, 200 and 400 remain, without 100. The existing longitudinal has another
// name and is still reused, renamed and emptied of its old line.
TEST_F(Rasante, ElLongitudinalSeRehaceConSusOchoCapasYEnOrdenDePK) {
    auto& o = Obra_Actual();
    o.Sing_PK = {0, 200, 400};
    o.Sing_Rotulo = {"", "- T.E. DCHA. 2", ""};
    o.Ver.assign(2, Vertice_Eje{});
    seccion(200, 12);
    seccion(0, 10);
    seccion(100, 9, 2);  // another axis
    seccion(400, 14);
    const std::int32_t viejo = dibujo("LONGITUDINAL", "Rasante Obra Lineal", -400, {{0, 1}, {5, 2}});
    const std::int32_t d = Clo_Crea_Lon_Rasante();
    ASSERT_EQ(d, viejo);
    const auto& r = Dibujos.D[static_cast<std::size_t>(d)];
    EXPECT_EQ(r.Nombre, "Rasante Eje 1");
    ASSERT_EQ(r.Cp.nocap, 8);
    EXPECT_EQ(r.Cp.Capas[1].Nombre, "Terreno");
    EXPECT_EQ(r.Cp.Capas[8].Nombre, "Curvatura");
    EXPECT_EQ(r.Cp.Capas[8].Color, 16711680);
    // Terrain in chainage order; no grade line outside earthwork mode; an
    // axis of two vertices has no diagrams.
    ASSERT_EQ(r.Cn.NoPoli, 3);
    const auto& t = r.Cn.Cn[1];
    EXPECT_EQ(t.Ver[0], -300);
    ASSERT_EQ(t.nVer, 3);
    for (std::int32_t i = 1; i <= 3; ++i)
        EXPECT_EQ(r.Pt.X[static_cast<std::size_t>(t.Ver[static_cast<std::size_t>(i)])], 200.0 * (i - 1));
    // Polyline 2 keeps its place, with type 0 and no vertices, so the axis line is number 3 with
    // or without a grade line.
    EXPECT_EQ(r.Cn.Cn[2].Ver[0], 0);
    EXPECT_EQ(r.Cn.Cn[2].nVer, 0);
    EXPECT_EQ(r.Cn.Cn[3].Ver[0], -77);
    // The empty labels at both ends come out as INICIO and FINAL; the one between keeps its own
    // text.
    ASSERT_EQ(r.TeX.NoTex, 3);
    EXPECT_EQ(r.TeX.TeX[1].Text, "INICIO");
    EXPECT_EQ(r.TeX.TeX[2].Text, "- T.E. DCHA. 2");
    EXPECT_EQ(r.TeX.TeX[3].Text, "FINAL");
    // The texts stand half the terrain's height range below its lowest point: 10 - 4 / 2 = 8.
    const double base = 10 - (14 - 10) / 2.0;
    EXPECT_EQ(r.TeX.TeX[1].Y3, base);
    EXPECT_EQ(r.TeX.TeX[1].Angl, -100);
    EXPECT_EQ(r.Pr.Zm.Def_Vert, 5);
    // Again: the same drawing, none added.
    const std::int32_t n = Dibujos.N;
    EXPECT_EQ(Clo_Crea_Lon_Rasante(), d);
    EXPECT_EQ(Dibujos.N, n);
}

TEST_F(Rasante, SinSeccionesDelEjeNoSeTocaNada) {
    seccion(0, 10, 2);
    // A full copy of the store, so that a change to any drawing shows, not just an added one.
    const auto antes = Dibujos;
    EXPECT_EQ(Clo_Crea_Lon_Rasante(), 0);
    EXPECT_EQ(Dibujos, antes);
    // A work of zero length is refused too, even now that axis 1 has a section.
    Obra_Actual().PK_Final = 0;
    seccion(0, 10);
    EXPECT_EQ(Clo_Crea_Lon_Rasante(), 0);
}
