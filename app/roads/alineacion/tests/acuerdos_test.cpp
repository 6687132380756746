// Curves proposed for every vertex of a polyline and written into its codes.
#include <gtest/gtest.h>

#include "app/core/model/estado.h"
#include "app/core/util/topografia.h"
#include "app/roads/alineacion/acuerdos.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "vlm_test/support.h"

using namespace vlm::roads;

namespace {

// The drawing and the current work are global, so both are reset before and after each test;
// otherwise one test's points and parameters would reach the next.
struct Acuerdos : ::testing::Test {
    vlm::test::FreshProfile perfil;
    void SetUp() override {
        vlm::Estado_Reinicia();
        Obra_Reinicia();
    }
    void TearDown() override {
        vlm::Estado_Reinicia();
        Obra_Reinicia();
    }
    // Points 1..n at the coordinates with the codes; polyline 1 through `orden` with type code `tipo`.
    static void dibujo(const std::vector<std::array<double, 2>>& xy, const std::vector<std::string>& codigos,
                       const std::vector<int>& orden, int tipo = 0) {
        // Fills the arrays directly and keeps index 0 free, as the code under test counts points,
        // polylines and vertices from 1. There must be at least as many codes as coordinates. An
        // order that ends on its first point, such as 1,2,3,4,1, makes a closed polyline.
        auto& d = Dibujo_Actual;
        auto& p = d.Pt;
        const int n = static_cast<int>(xy.size());
        p.nPtos = n;
        p.X.ReDim(n), p.Y.ReDim(n), p.z.ReDim(n), p.Nmb.ReDim(n), p.Codigo.ReDim(n), p.Inform.ReDim(n), p.CapaP.ReDim(n);
        for (int i = 1; i <= n; ++i) {
            const auto k = static_cast<std::size_t>(i);
            p.X[k] = xy[k - 1][0];
            p.Y[k] = xy[k - 1][1];
            p.Codigo[k] = codigos[k - 1];
            p.Nmb[k] = "P" + std::to_string(i);
        }
        d.Cn.NoPoli = 1;
        d.Cn.Cn.ReDim(1);
        auto& c = d.Cn.Cn[1];
        c.nVer = static_cast<int>(orden.size());
        c.Ver.ReDim(c.nVer);
        c.Ver[0] = tipo;
        for (int i = 1; i <= c.nVer; ++i) c.Ver[static_cast<std::size_t>(i)] = orden[static_cast<std::size_t>(i - 1)];
    }
    // Returns the point as a value so that it can stand inside a coordinate list.
    static std::array<double, 2> polar(double x, double y, double az, double d) {
        std::array<double, 2> r{};
        Polar_a_XY(x, y, az, d, r[0], r[1]);
        return r;
    }
};

}  // namespace

// One corner between two legs of 100 m: the worked sizes of the recommended maximum curves.
TEST_F(Acuerdos, LasCurvasMaximasRecomendadasDeUnaEsquina) {
    struct Caso {
        double esquina;  // grads between the two legs
        std::int32_t tipo;
        const char* codigo;
    } casos[] = {
        {100, 0, "BORDE R=34.953 L=34.953"},
        {100, 1, "BORDE R=44.940"},
        {60, 0, "BORDE R=23.120 L=35.000"},
        {100, 2, "BORDE"},
    };
    for (const auto& c : casos) {
        // The way back from (100, 0) to the origin lies at 300 grads, so adding the corner gives
        // the second leg: 100 gives 400, straight up to (100, 100). The old R=1 L=1 must be
        // replaced while the word BORDE stays, and type 2 leaves only that word.
        dibujo({{0, 0}, {100, 0}, polar(100, 0, 300 + c.esquina, 100)}, {"", "BORDE R=1 L=1", ""}, {1, 2, 3});
        auto p = Clo_Convierte_Propone(1);
        // Three points in an open line have one interior vertex, so one curve is proposed.
        ASSERT_EQ(p.v.size(), 1u);
        auto s = p.s;
        s.Tipo1 = c.tipo;
        s.Opciones1 = 0;
        Clo_Convierte_Aplica(1, p, s);
        EXPECT_EQ(Dibujo_Actual.Pt.Codigo[2], c.codigo) << c.esquina << " " << c.tipo;
        EXPECT_EQ(Dibujo_Actual.Pt.Nmb[2], "P2");  // the user's names stay
        EXPECT_EQ(Dibujo_Actual.Cn.Cn[1].Ver[0], -3200);
    }
}

TEST_F(Acuerdos, LosCodigosPresentesPreparanElDialogo) {
    struct Caso {
        const char *c2, *c3;
        std::int32_t tipo;
        double rad1, longitud1, radc;
    } casos[] = {
        {"R=200 L=60", "R=300 L=60", 3, 300, 60, -1},
        {"R=200 L=60", "R=200 L=80", 3, -1, -1, 200},
        {"R=150", "R=150", 1, -2, -2, 150},
    };
    for (const auto& c : casos) {
        dibujo({{0, 0}, {100, 0}, {200, 80}, {300, 60}}, {"", c.c2, c.c3, ""}, {1, 2, 3, 4});
        const auto p = Clo_Convierte_Propone(1);
        EXPECT_EQ(p.s.Tipo1, c.tipo) << c.c2 << " " << c.c3;
        if (c.rad1 != -2) {
            EXPECT_DOUBLE_EQ(p.s.Rad1, c.rad1) << c.c2 << " " << c.c3;
            EXPECT_DOUBLE_EQ(p.s.Longitud1, c.longitud1) << c.c2 << " " << c.c3;
        }
        EXPECT_DOUBLE_EQ(p.s.RadC, c.radc) << c.c2 << " " << c.c3;
        // Each vertex keeping its own.
        auto s = p.s;
        // With these settings each vertex must get back the R and L of its own code.
        s.Tipo1 = 0, s.Opciones1 = 1, s.Rad1 = -1, s.Longitud1 = -1;
        const auto t = Acuerdos_Tamanos(p, s);
        double R = 0, L = 0;
        Vertice_Valores(c.c3, R, L);
        // The sizes count from 0 over the interior vertices, so t[1] belongs to point 3, the one
        // with code c3: 300 and 60 in the first case.
        EXPECT_EQ(t[1], (std::pair<double, double>{R, L})) << c.c3;
    }
}

TEST_F(Acuerdos, UnPoligonoCerradoLlevaCurvaTambienEnSuEsquinaDeCierre) {
    dibujo({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {"", "", "", ""}, {1, 2, 3, 4, 1}, -3005);
    auto p = Clo_Convierte_Propone(1);
    // All four corners count as vertices, and the closing one comes last, as point 1.
    ASSERT_EQ(p.v.size(), 4u);
    EXPECT_EQ(p.v.back().punto, 1);
    auto s = p.s;
    s.Tipo1 = 1;
    Clo_Convierte_Aplica(1, p, s);
    // Each right angle between sides of 100 m gets the same radius as the single corner with type
    // 1 in the first test.
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(Dibujo_Actual.Pt.Codigo[static_cast<std::size_t>(k)], "R=44.940") << k;
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[1].Ver[0], -3005);  // a linear work's axis stays one
}

TEST_F(Acuerdos, ElIntervaloSeOfreceDeAlMenos20SinTocarElDeLaObra) {
    // The interval is set to 10 both in the work in memory and in the stored set, so the proposal
    // meets 10 whichever it reads.
    Obra_Actual().P.Intervalo = 10;
    vlm::roads::T_Parametros_Obra p10;
    p10.Intervalo = 10;
    Clo_Datos_Guarda(p10);
    dibujo({{0, 0}, {100, 0}, {100, 100}}, {"", "", ""}, {1, 2, 3});
    const auto p = Clo_Convierte_Propone(1);
    EXPECT_DOUBLE_EQ(p.s.Intervalo, 20);
    // A fresh work takes its interval from what is stored, which shows that offering 20 did not
    // overwrite the saved 10.
    T_Obra o;
    Clo_Propiedades_Taludes(o);
    EXPECT_DOUBLE_EQ(o.P.Intervalo, 10);
}
