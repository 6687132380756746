// The front-growing triangulation: small cases, abort, the circle routine,
// the class's parameters, and on generated sets a valid result whose
// triangles are triangles of CGAL's Delaunay triangulation.
#include <gtest/gtest.h>

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include <array>
#include <cmath>
#include <map>
#include <random>
#include <set>

#include "libs/Vlm4_Geo/predicados.h"
#include "libs/Vlm4_Trilat/c_triangulos1.h"
#include "libs/Vlm4_Trilat/entorno.h"
#include "platform/dialogs/dialogos_guion.h"
#include "platform/gdi/gdi.h"
#include "platform/progress/progreso.h"
#include "platform/settings/settings.h"

namespace {
namespace ps = vlm::platform;

// Input points in the layout the triangulation takes: pon raises n first and then writes at index
// n, so the first point sits at 1 and slot 0 never holds one. The vertex numbers in a result can
// therefore index X, Y and Z directly.
struct Puntos {
    std::int32_t n = 0;
    VArray<double> X, Y, Z;
    VArray<VBool> Actic;
    void pon(double x, double y, double z = 1, bool activo = true) {
        ++n;
        X.ReDimPreserve(n), Y.ReDimPreserve(n), Z.ReDimPreserve(n), Actic.ReDimPreserve(n);
        X[n] = x, Y[n] = y, Z[n] = z, Actic[n] = a_VBool(activo);
    }
};

// The starting values 12345 and 7 are markers: a test that still finds them after a run knows the
// routine returned without writing its outputs.
struct Resultado {
    std::int32_t nTri = 12345;
    VArray<std::int32_t> V1, V2, V3;
    double distan = 7;
};

class TriangulosTest : public ::testing::Test {
protected:
    void SetUp() override {
        vlm::trilat::Reinicia_Entorno();
        // The service installed here is a member of the fixture, so TearDown has to put the former
        // one back before the fixture is destroyed.
        previo_ = ps::set_dialogos(&cajas_);
        vlm::trilat::Pon_Aborto("No");
    }
    void TearDown() override {
        ps::set_dialogos(previo_);
        vlm::trilat::Reinicia_Entorno();
    }
    // Runs one triangulation and hands back its outputs; the contour outputs nc, a and b are
    // dropped. The default limit of 1000 is longer than any side in the small cases, so it rules
    // nothing out there. With pasa true the collinear case raises no message box. Progress texts
    // pile up in textos_ over all runs of a test.
    Resultado corre(c_Triangulos1& c, const Puntos& p, double dist = 1000, bool pasa = false) {
        c.Param_Dibujo1(0, 0, 1, 600, &lienzo_, &barra_, [this](const std::string& t) { textos_.push_back(t); },
                        pasa);
        c.DistMax = dist;
        c.DistMaxR = dist;
        Resultado r;
        std::int32_t nc = 0;
        VArray<std::int32_t> a, b;
        c.Calcula_Triangulos_Tradicional(p.n, p.X, p.Y, p.Z, p.Actic, r.nTri, r.V1, r.V2, r.V3, nc, a, b, r.distan);
        return r;
    }
    ps::DialogosGuionados cajas_;
    ps::Dialogos* previo_ = nullptr;
    ps::Superficie_Grabadora lienzo_{800, 600};
    ps::BarraProgresoMemoria barra_;
    std::vector<std::string> textos_;
};

TEST_F(TriangulosTest, ThreePointsGiveOneTriangle) {
    Puntos p;
    p.pon(10, 0), p.pon(0, 0), p.pon(5, 8);
    c_Triangulos1 c;
    const Resultado r = corre(c, p);
    // nTri is the index of the last triangle, not a count: 0 stands for one triangle. The vertex
    // arrays reach one slot further, to upper bound 1.
    EXPECT_EQ(r.nTri, 0);
    EXPECT_EQ(r.V1.UBound(), 1);
    // Caller indices in ascending working order (by X): 2, 3, 1.
    EXPECT_EQ(r.V1[0], 2);
    EXPECT_EQ(r.V2[0], 3);
    EXPECT_EQ(r.V3[0], 1);
    EXPECT_TRUE(cajas_.llamadas.empty());
    EXPECT_EQ(r.distan, -1);  // 3 working points > nTri 0
    // Starts at 5 so that the 0 expected below must have been written by the call.
    std::int32_t nc = 5;
    VArray<std::int32_t> a, b;
    c.CalculaContornos(nc, a, b);
    EXPECT_EQ(nc, 0);
    EXPECT_TRUE(a.empty());
}

TEST_F(TriangulosTest, TooFewPointsAreToldAndNothingIsWritten) {
    // Case 0 passes two points. Case 1 passes five on a parabola, which would triangulate, but
    // only two are active: the minimum applies to active points, not to n.
    for (int caso = 0; caso < 2; ++caso) {
        Puntos p;
        if (caso == 0) p.pon(0, 0), p.pon(1, 1);
        else
            for (int i = 0; i < 5; ++i) p.pon(i, i * i, 1, i < 2);
        c_Triangulos1 c;
        cajas_.llamadas.clear();
        const Resultado r = corre(c, p);
        ASSERT_EQ(cajas_.llamadas.size(), 1u) << caso;
        EXPECT_EQ(cajas_.llamadas[0].prompt, "No hay puntos para triangular");
        EXPECT_EQ(cajas_.llamadas[0].title, "Triangulacion:");
        EXPECT_EQ(r.nTri, 12345);
        EXPECT_FALSE(r.V1.dimensioned());
    }
}

TEST_F(TriangulosTest, CollinearPointsFindNoFirstTriangle) {
    for (bool pasa : {false, true}) {
        // Three points on one line enclose no area. nTri ends at 0 here too, the same value a
        // single triangle gives, so nTri alone does not show that a triangle was found.
        Puntos p;
        p.pon(0, 0), p.pon(1, 0), p.pon(2, 0);
        c_Triangulos1 c;
        cajas_.llamadas.clear();
        const Resultado r = corre(c, p, 1000, pasa);
        EXPECT_EQ(cajas_.llamadas.size(), pasa ? 0u : 1u);
        if (!pasa) { EXPECT_EQ(cajas_.llamadas[0].prompt, "NO ENCUENTRO TRIANGULOS.."); }
        EXPECT_EQ(r.nTri, 0);
    }
}

TEST_F(TriangulosTest, AbortFlagAndAbortSetting) {
    Puntos p;
    std::mt19937 g(1);
    std::uniform_real_distribution<double> u(0, 100);
    for (int i = 0; i < 400; ++i) p.pon(u(g), u(g));
    {
        c_Triangulos1 c;
        // The flag is set before the run, which then returns with every marker in place. The next
        // block aborts from inside the run instead and gets nTri -2.
        c.A_ABORTA(true);
        const Resultado r = corre(c, p);
        EXPECT_EQ(r.nTri, 12345);
        EXPECT_FALSE(r.V1.dimensioned());
    }
    {
        c_Triangulos1 c;
        // This hook runs while the calculation attends to events and switches the abort setting
        // on, as a user would midway.
        vlm::trilat::Pon_Atiende_Eventos([] { vlm::trilat::Pon_Aborto("Si"); });
        const Resultado r = corre(c, p);
        // Hook and setting are put back before the checks, because a failing ASSERT leaves the
        // test at once.
        vlm::trilat::Pon_Atiende_Eventos(nullptr);
        vlm::trilat::Pon_Aborto("No");
        EXPECT_EQ(r.nTri, -2);
        EXPECT_FALSE(r.V1.dimensioned());
        ASSERT_FALSE(textos_.empty());
        EXPECT_EQ(textos_[0], " 0 de 400");
    }
}

TEST_F(TriangulosTest, CircleRoutine) {
    c_Triangulos1 c;
    // A point on the circle through three others is not inside.
    EXPECT_FALSE(c.inCircle(0, -5, -5, 0, 5, 0, 0, 5));
    EXPECT_TRUE(c.inCircle(0, -4.99, -5, 0, 5, 0, 0, 5));
    EXPECT_NEAR(c.Radio(), 5, 1e-12);
    // Each pass leaves one axis almost flat: first y runs 0, 0.00005, 0.00009 while x runs 0, 1,
    // 2, then the axes swap. For such near-collinear points inCircle0 answers false and reports
    // radius 100000 and centre X 0.
    for (auto [a, b] : std::vector<std::pair<bool, bool>>{{true, false}, {false, true}}) {
        const double x2 = a ? 1 : 0.00005, y2 = b ? 1 : 0.00005, x3 = a ? 2 : 0.00009, y3 = b ? 2 : 0.00009;
        EXPECT_FALSE(c.inCircle0(0.5, 0.5, 0, 0, x2, y2, x3, y3));
        EXPECT_EQ(c.Radio(), 100000);
        EXPECT_EQ(c.Centro_X(), 0);
    }
}

TEST_F(TriangulosTest, ParametersWithoutShowingAndTheZeroHeightFlag) {
    // A side saved in this section by an earlier run would otherwise turn up in place of the
    // expected values.
    ps::settings_delete_section("Velmora", "MDT Triangulación");
    c_Triangulos1 c;
    // cancela, color and metodo start at values other than the expected ones, so each check proves
    // that the call wrote them.
    bool show = false, cancela = true;
    std::int32_t color = 0;
    std::int16_t metodo = 9;
    c.Parametros_Triangulacion4(100, 10, show, cancela, color, nullptr, &metodo);
    EXPECT_EQ(c.DistMax, 100);
    EXPECT_EQ(c.DistMaxR, 100);
    EXPECT_EQ(metodo, 0);
    EXPECT_FALSE(cancela);
    EXPECT_EQ(color, 8454016);

    // Zero-height points are left out while the flag is set.
    Puntos p;
    // With the flag on, the first point drops out and the other three give one triangle, nTri 0.
    // Anula clears the flag, all four take part, and two triangles give nTri 1.
    p.pon(0, 0, 0), p.pon(10, 0, 1), p.pon(5, 8, 1), p.pon(5, -8, 1);
    vlm::trilat::Sin_Cota_Cero() = 1;
    const Resultado r = corre(c, p);
    EXPECT_EQ(r.nTri, 0);
    c.Anula();
    const Resultado s = corre(c, p);
    EXPECT_EQ(s.nTri, 1);
}

// ---- Generated sets against CGAL ---------------------------------------
using K = CGAL::Exact_predicates_inexact_constructions_kernel;
using Vb = CGAL::Triangulation_vertex_base_with_info_2<int, K>;
using Tds = CGAL::Triangulation_data_structure_2<Vb>;
using DT = CGAL::Delaunay_triangulation_2<K, Tds>;

// Sorts the vertex numbers so that a triangle compares equal whatever its winding or first vertex:
// (7, 2, 5) and (5, 7, 2) both become (2, 5, 7).
std::array<int, 3> ordena(int a, int b, int c) {
    std::array<int, 3> v{a, b, c};
    std::sort(v.begin(), v.end());
    return v;
}

TEST_F(TriangulosTest, GeneratedSetsAreValidAndDelaunayTrianglesOfCgal) {
    struct Conjunto {
        const char* nombre;
        Puntos p;
    };
    // Seeds are fixed, so one build repeats its sets. Another standard library may draw other
    // points, since distribution algorithms and argument evaluation order are not prescribed; the
    // checks therefore test properties, not coordinates.
    std::vector<Conjunto> conjuntos;
    {
        Conjunto c{"uniform", {}};
        std::mt19937 g(11);
        std::uniform_real_distribution<double> u(0, 200);
        for (int i = 0; i < 1500; ++i) c.p.pon(u(g), u(g), u(g) / 10);
        conjuntos.push_back(std::move(c));
    }
    {
        Conjunto c{"jittered grid at UTM offset", {}};
        std::mt19937 g(12);
        std::uniform_real_distribution<double> u(-0.3, 0.3);
        // Spacing is 2 and jitter at most 0.6 each way, so neighbours along a row stay about 0.8
        // or more apart, well clear of the 0.02 repeat distance. The jitter also breaks up the
        // cocircular squares of a regular grid, whose Delaunay triangulation is not unique.
        for (int j = 0; j < 35; ++j)
            for (int i = 0; i < 35; ++i) c.p.pon(500000 + 2 * (i + u(g)), 4000000 + 2 * (j + u(g)), 100);
        conjuntos.push_back(std::move(c));
    }
    {
        Conjunto c{"clustered with near repeats", {}};
        std::mt19937 g(13);
        std::normal_distribution<double> nd(0, 15);
        for (int i = 0; i < 1200; ++i) {
            const double x = 100 + nd(g), y = 100 + nd(g);
            c.p.pon(x, y);
            // The offset is 0.01 on both axes, a distance of about 0.0141.
            if (i % 50 == 0) c.p.pon(x + 0.01, y - 0.01);  // a repeat within 0.02
        }
        conjuntos.push_back(std::move(c));
    }
    for (const Conjunto& cj : conjuntos) {
        SCOPED_TRACE(cj.nombre);
        const Puntos& p = cj.p;
        c_Triangulos1 c;
        const Resultado r = corre(c, p, 1e6);
        ASSERT_GE(r.nTri, 1);
        // Valid: non-degenerate, each edge used at most twice, no two edges
        // crossing, and each circle empty of the other points.
        std::map<std::pair<int, int>, int> uso;
        std::set<std::array<int, 3>> nuestros;
        for (int t = 0; t <= r.nTri; ++t) {
            const int v[3] = {r.V1[t], r.V2[t], r.V3[t]};
            ASSERT_NE(vlm::geo::pred::orient2d(p.X[v[0]], p.Y[v[0]], p.X[v[1]], p.Y[v[1]], p.X[v[2]], p.Y[v[2]]), 0);
            for (int i = 0; i < 3; ++i) {
                const int a = std::min(v[i], v[(i + 1) % 3]), b = std::max(v[i], v[(i + 1) % 3]);
                // The smaller vertex goes first, so an edge met as (7, 3) and as (3, 7) shares one
                // counter; a third use fails.
                ASSERT_LE(++uso[std::make_pair(a, b)], 2);
            }
            ASSERT_TRUE(nuestros.insert(ordena(v[0], v[1], v[2])).second) << "a triangle twice";
        }
        // Every pair of edges is compared. 1500 points give up to about 4500 edges, or some ten
        // million pairs, so larger sets slow the test quadratically.
        std::vector<std::pair<int, int>> aristas;
        for (auto& [e, n] : uso) aristas.push_back(e);
        for (std::size_t i = 0; i < aristas.size(); ++i)
            for (std::size_t j = i + 1; j < aristas.size(); ++j) {
                const auto [a, b] = aristas[i];
                const auto [e, f] = aristas[j];
                // Edges with a common vertex meet there by construction and are skipped.
                if (a == e || a == f || b == e || b == f) continue;
                ASSERT_NE(vlm::geo::pred::cruce_segmentos(p.X[a], p.Y[a], p.X[b], p.Y[b], p.X[e], p.Y[e], p.X[f],
                                                          p.Y[f]),
                          vlm::geo::pred::Cruce::Propio)
                    << a << "-" << b << " crosses " << e << "-" << f;
            }
        // CGAL's Delaunay triangulation of the points the result uses (the
        // method drops repeats within 0.02).
        std::set<int> usados;
        for (auto& t : nuestros) usados.insert(t.begin(), t.end());
        std::vector<std::pair<K::Point_2, int>> pts;
        // The caller's index travels with the point as vertex info, because CGAL may insert a
        // range in another order.
        for (int i : usados) pts.push_back({K::Point_2(p.X[i], p.Y[i]), i});
        DT dt;
        dt.insert(pts.begin(), pts.end());
        std::set<std::array<int, 3>> suyos;
        for (auto f = dt.finite_faces_begin(); f != dt.finite_faces_end(); ++f) {
            const int a = f->vertex(0)->info(), b = f->vertex(1)->info(), e = f->vertex(2)->info();
            suyos.insert(ordena(a, b, e));
        }
        int comunes = 0;
        for (auto& t : nuestros) comunes += suyos.count(t);
        // Every triangle grown is a Delaunay triangle; the front covers most
        // of CGAL's triangles over the same points.
        EXPECT_EQ(comunes, static_cast<int>(nuestros.size()));
        // Together with the check above, the result is a subset of CGAL's triangles holding over
        // nine tenths of them: of 3000, at least 2701.
        EXPECT_GT(static_cast<double>(nuestros.size()), 0.9 * suyos.size())
            << nuestros.size() << " of " << suyos.size();
        std::printf("%s: %zu triangles, %zu in CGAL over the same points\n", cj.nombre, nuestros.size(), suyos.size());
    }
}

}  // namespace
