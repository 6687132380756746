// Break segments forced into an existing model: the segment tests, the
// point-in-polygon test, the cavity fill, snapping, refusals told to the user,
// corners on the segment, and validity over many random segments.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "libs/Vlm4_Geo/predicados.h"
#include "libs/Vlm4_Trilat/c_rotura1.h"
#include "libs/Vlm4_Trilat/entorno.h"
#include "libs/Vlm4_Trilat/tests/modelos.h"
#include "platform/dialogs/dialogos_guion.h"
#include "platform/gdi/gdi.h"
#include "platform/settings/settings.h"

namespace {
using vlm::trilat::prueba::Modelo;
namespace ps = vlm::platform;

TEST(Relacion2Segmentos, ClassesAreExactAndSymmetric) {
    struct Caso {
        double x1, y1, x2, y2, x3, y3, x4, y4;
        int r;
        const char* que;
    };
    const Caso casos[] = {
        {0, 0, 1, 1, 1, 1, 0, 0, 3, "same segment, opposite direction"},
        {0, 0, 1, 1, 0, 0, 1, 1, 3, "same segment"},
        {0, 0, 1, 1, 1, 1, 2, 0, 2, "one common end"},
        {0, 0, 2, 2, 0, 2, 2, 0, 0, "proper crossing"},
        {0, 0, 4, 0, 2, 0, 2, 3, 0, "T on a horizontal segment, from above"},
        {0, 0, 4, 0, 2, -3, 2, 0, 0, "T on a horizontal segment, from below"},
        {0, 0, 0, 4, -1, 2, 0, 2, 0, "T on a vertical segment, from the left"},
        {0, 0, 0, 4, 1, 2, 0, 2, 0, "T on a vertical segment, from the right"},
        {0, 0, 4, 0, 1, 0, 3, 0, 0, "collinear horizontal overlap, inside"},
        {0, 0, 1, 0, 2, 0, 3, 0, 1, "collinear horizontal, apart"},
        {0, 0, 1, 1, 2, 2, 3, 3, 1, "collinear oblique, apart"},
        {0, 0, 1, 1, 3, 0, 4, 7, 1, "apart"},
        {0, 0, 4, 0, 2, 0.0005, 2, 3, 1, "within a millimetre but apart"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(c_Rotura1::Relacion_2Segmentos(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4), c.r) << c.que;
        EXPECT_EQ(c_Rotura1::Relacion_2Segmentos(c.x3, c.y3, c.x4, c.y4, c.x1, c.y1, c.x2, c.y2), c.r) << c.que;
        EXPECT_EQ(c_Rotura1::Relacion_2Segmentos(c.x2, c.y2, c.x1, c.y1, c.x4, c.y4, c.x3, c.y3), c.r) << c.que;
    }
}

class RoturaTest : public ::testing::Test {
protected:
    void SetUp() override {
        vlm::trilat::Reinicia_Entorno();
        previo_ = ps::set_dialogos(&cajas_);
    }
    void TearDown() override {
        ps::set_dialogos(previo_);
        vlm::trilat::Reinicia_Entorno();
    }
    void fuerza(Modelo& m, int a, int b, c_Rotura1* r = nullptr) {
        c_Rotura1 propio;
        c_Rotura1& c = r ? *r : propio;
        c.Param_Dibujo1(0, 0, 0.1, 600, &lienzo_, 255);
        c.Calcula_Triang_con_Rotura(m.nPun, m.X, m.Y, m.Z, m.nTri, m.V1, m.V2, m.V3, a, b);
    }
    ps::DialogosGuionados cajas_;
    ps::Dialogos* previo_ = nullptr;
    ps::Superficie_Grabadora lienzo_{800, 600};
};

Modelo Cuadrado() {
    Modelo m;
    m.nPun = 5;
    m.X.ReDim(5), m.Y.ReDim(5), m.Z.ReDim(5);
    const double x[] = {0, 0, 10, 10, 0, 0.0005}, y[] = {0, 0, 0, 10, 10, 10.0004};
    for (int i = 1; i <= 5; ++i) m.X[i] = x[i], m.Y[i] = y[i];
    m.nTri = 1;
    m.V1.ReDim(1), m.V2.ReDim(1), m.V3.ReDim(1);
    m.V1[0] = 1, m.V2[0] = 2, m.V3[0] = 3;
    m.V1[1] = 1, m.V2[1] = 3, m.V3[1] = 4;
    return m;
}

bool es_lado(const Modelo& m, int a, int b) {
    for (int t = 0; t <= m.nTri; ++t) {
        const int v[3] = {m.V1[t], m.V2[t], m.V3[t]};
        for (int i = 0; i < 3; ++i) {
            const int p = v[i], q = v[(i + 1) % 3];
            if ((p == a && q == b) || (p == b && q == a)) return true;
        }
    }
    return false;
}

// Every triangle has area, every edge serves at most two triangles, the
// total area is kept and so are the points used.
void valida(const Modelo& m, double area0, const std::set<int>& puntos0) {
    double area = 0;
    std::map<std::pair<int, int>, int> uso;
    std::set<int> puntos;
    for (int t = 0; t <= m.nTri; ++t) {
        const int v[3] = {m.V1[t], m.V2[t], m.V3[t]};
        ASSERT_NE(vlm::geo::pred::orient2d(m.X[v[0]], m.Y[v[0]], m.X[v[1]], m.Y[v[1]], m.X[v[2]], m.Y[v[2]]), 0);
        area += std::fabs((m.X[v[1]] - m.X[v[0]]) * (m.Y[v[2]] - m.Y[v[0]]) -
                          (m.X[v[2]] - m.X[v[0]]) * (m.Y[v[1]] - m.Y[v[0]])) /
                2;
        for (int i = 0; i < 3; ++i) {
            puntos.insert(v[i]);
            const int p = v[i], q = v[(i + 1) % 3];
            ASSERT_LE(++uso[std::make_pair(std::min(p, q), std::max(p, q))], 2);
        }
    }
    EXPECT_NEAR(area, area0, 1e-6 * area0);
    EXPECT_EQ(puntos, puntos0);
}

double area_de(const Modelo& m, std::set<int>* puntos) {
    double a = 0;
    for (int t = 0; t <= m.nTri; ++t) {
        const int v[3] = {m.V1[t], m.V2[t], m.V3[t]};
        a += std::fabs((m.X[v[1]] - m.X[v[0]]) * (m.Y[v[2]] - m.Y[v[0]]) -
                       (m.X[v[2]] - m.X[v[0]]) * (m.Y[v[1]] - m.Y[v[0]])) /
             2;
        if (puntos)
            for (int p : v) puntos->insert(p);
    }
    return a;
}

TEST_F(RoturaTest, PointInPolygonOnTheCentimetreGrid) {
    c_Rotura1 c;
    Modelo m = Cuadrado();
    c.Mete_Triang_con_Rotura(m.nPun, m.X, m.Y, m.Z, m.nTri, m.V1, m.V2, m.V3);
    const std::vector<std::int32_t> v = {1, 2, 3, 4, 1};
    std::int32_t loc = 7;
    EXPECT_TRUE(c.Pto_en_Poligono(v, 4, 5, 5, &loc));
    EXPECT_EQ(loc, 7);
    EXPECT_FALSE(c.Pto_en_Poligono(v, 4, 15, 5, &loc));
    EXPECT_FALSE(c.Pto_en_Poligono(v, 4, 10, 10, &loc));
    EXPECT_EQ(loc, 2);
    loc = 7;
    EXPECT_FALSE(c.Pto_en_Poligono(v, 2, 5, 5, &loc));
    EXPECT_EQ(loc, 0);
    // Two points in one grid cell get one answer.
    EXPECT_EQ(c.Pto_en_Poligono(v, 4, 3.001, 3.001), c.Pto_en_Poligono(v, 4, 3.009, 3.009));
    EXPECT_FALSE(c.Pto_en_Poligono_0(v, 4, 5, 5));
}

TEST_F(RoturaTest, TheOtherDiagonalOfAQuadrilateralGivesTwoTriangles) {
    Modelo m = Cuadrado();
    fuerza(m, 2, 4);
    EXPECT_TRUE(cajas_.llamadas.empty());
    EXPECT_EQ(m.nTri, 1);
    EXPECT_TRUE(es_lado(m, 2, 4));
    EXPECT_FALSE(es_lado(m, 1, 3));
    valida(m, 100, {1, 2, 3, 4});
}

// A failure while forcing is logged with the step that failed, and the user
// is told that forcing failed, not that the cavity could not be filled; the
// model stays as it was.
TEST_F(RoturaTest, AFailureIsLoggedAtItsStepAndToldAsAFailure) {
    for (const char* a : {"Errores", "ErroresD", "ErroresF", "ErroresMenu", "ErroresPtos"})
        ps::settings_delete_section("Velmora", std::string("Velmora ") + a);
    Modelo m = Cuadrado();
    m.V3[0] = 9;  // a corner that is no point: examining that triangle fails
    const Modelo antes = m;
    c_Rotura1 r;
    r.Param_Dibujo1(0, 0, 0.1, 600, &lienzo_, 255);
    std::int32_t no_usado = 0;
    r.Calcula_Triang_con_Rotura1(m.nPun, m.X, m.Y, m.Z, m.nTri, m.V1, m.V2, m.V3, 2, 4, no_usado);
    EXPECT_FALSE(r.Forzada());
    EXPECT_EQ(m.V1, antes.V1);
    EXPECT_EQ(m.V3, antes.V3);
    const std::string log = ps::settings_get("Velmora", "Velmora Errores", "1").value_or("");
    EXPECT_EQ(log.rfind("*# *Ruptura_Cambia_Triangulos 4 Error nº ", 0), 0u) << log;
    ASSERT_EQ(cajas_.llamadas.size(), 1u);
    const std::string& t = cajas_.llamadas[0].prompt;
    EXPECT_NE(t.find("2 - 4"), std::string::npos) << t;
    EXPECT_NE(t.find("falló al forzarla"), std::string::npos) << t;
    EXPECT_EQ(t.find("cavidad"), std::string::npos) << t;
}

TEST_F(RoturaTest, AnEndWithinAMillimetreSnapsToTheCorner) {
    Modelo m = Cuadrado();  // point 5 lies 0.0005, 0.0004 from corner 4
    fuerza(m, 2, 5);
    EXPECT_TRUE(cajas_.llamadas.empty());
    EXPECT_TRUE(es_lado(m, 2, 4));
}

TEST_F(RoturaTest, ASideAlreadyChangesNothingAndAMissingEndIsTold) {
    Modelo m = Cuadrado();
    const Modelo antes = m;
    fuerza(m, 3, 1);
    EXPECT_EQ(m.V1, antes.V1);
    EXPECT_EQ(m.V3, antes.V3);
    EXPECT_TRUE(cajas_.llamadas.empty());

    // An end that is no corner and not within 0.001 of one.
    Modelo n = Cuadrado();
    n.X[5] = 0.001, n.Y[5] = 10;  // exactly 0.001 from corner 4 in X
    c_Rotura1 r;
    fuerza(n, 2, 5, &r);
    EXPECT_FALSE(r.Forzada());
    ASSERT_EQ(cajas_.llamadas.size(), 1u);
    EXPECT_NE(cajas_.llamadas[0].prompt.find("2 - 5"), std::string::npos) << cajas_.llamadas[0].prompt;
    EXPECT_EQ(n.V1, antes.V1);
    EXPECT_EQ(n.nTri, 1);
}

TEST_F(RoturaTest, CornersOnTheSegmentSplitIt) {
    // An exact grid: the segment along a row passes through three corners.
    Modelo m = vlm::trilat::prueba::Malla(6, 5, 1.0, 0, 0, 0, 1, [](double, double) { return 0.0; });
    std::set<int> p0;
    const double a0 = area_de(m, &p0);
    // Point ids: row j, column i -> j*6 + i + 1. From (0,2) to (5,2) ... and a
    // diagonal through corners (0,0)-(4,4).
    fuerza(m, 1, 29);
    EXPECT_TRUE(cajas_.llamadas.empty());
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(es_lado(m, k * 7 + 1, (k + 1) * 7 + 1)) << k;
    valida(m, a0, p0);
}

// The model of an L x L grid of points numbered 1 + j L + i (its points
// already in `m`): each cell split by its diagonal from (i + 1, j) to
// (i, j + 1).
void triangula_la_rejilla(Modelo& m, int L) {
    const auto id = [L](int i, int j) { return 1 + j * L + i; };
    std::vector<std::array<int, 3>> t;
    for (int j = 0; j + 1 < L; ++j)
        for (int i = 0; i + 1 < L; ++i) {
            t.push_back({id(i, j), id(i + 1, j), id(i, j + 1)});
            t.push_back({id(i + 1, j), id(i + 1, j + 1), id(i, j + 1)});
        }
    m.nTri = int(t.size()) - 1;
    m.V1.ReDim(m.nTri), m.V2.ReDim(m.nTri), m.V3.ReDim(m.nTri);
    for (std::size_t k = 0; k < t.size(); ++k) m.V1[k] = t[k][0], m.V2[k] = t[k][1], m.V3[k] = t[k][2];
}

// A lattice given to the mm at UTM size (an affine image of a square grid,
// so the points of a line of it are collinear to the 0.1 mm the model is
// laid out on but seldom in doubles), its cells split by their other
// diagonal: a segment along a diagonal line of the lattice, drawn from
// either end, passes through every point of that line and leaves each gap
// between two of them a side.
TEST_F(RoturaTest, ALineOfAMillimetreLatticeAtUtmSizeSplitsAtEachOfItsPoints) {
    constexpr int L = 9;
    const auto id = [](int i, int j) { return 1 + j * L + i; };
    for (const bool al_reves : {false, true}) {
        for (const int f : {0, 2, 5}) {
            SCOPED_TRACE(testing::Message() << "line j = i + " << f << (al_reves ? " from its end" : " from its start"));
            cajas_.llamadas.clear();
            Modelo m;
            m.nPun = L * L;
            m.X.ReDim(m.nPun), m.Y.ReDim(m.nPun), m.Z.ReDim(m.nPun);
            for (int j = 0; j < L; ++j)
                for (int i = 0; i < L; ++i) {
                    m.X[id(i, j)] = double(500000123 + 123 * i + 37 * j) / 1000;
                    m.Y[id(i, j)] = double(4000000456 + 41 * i + 97 * j) / 1000;
                }
            triangula_la_rejilla(m, L);
            std::set<int> p0;
            const double a0 = area_de(m, &p0);
            const int a = id(0, f), b = id(L - 1 - f, L - 1);
            fuerza(m, al_reves ? b : a, al_reves ? a : b);
            EXPECT_TRUE(cajas_.llamadas.empty());
            for (int i = 0; i + 1 < L - f; ++i) EXPECT_TRUE(es_lado(m, id(i, i + f), id(i + 1, i + f + 1))) << i;
            valida(m, a0, p0);
        }
    }
}

// Square grids at UTM coordinates from 1 um to 0.5 m apart, cells split by
// their other diagonal, a diagonal line forced from either end. Below the
// 0.1 mm lattice the points fall together on it or off their lines; the line
// is then not wholly forced, but the user is told: every step of it is a
// side, or a message names a piece that is not. At 0.5 m every step is.
TEST_F(RoturaTest, ALineOnAGridFinerThanTheLatticeIsForcedOrToldNotForced) {
    constexpr int L = 9;
    const auto id = [](int i, int j) { return 1 + j * L + i; };
    for (const double paso : {1e-6, 1.5e-5, 1.5e-4, 0.5})
        for (const bool al_reves : {false, true})
            for (const int f : {0, 2}) {
                SCOPED_TRACE(testing::Message() << "spacing " << paso << " line j = i + " << f
                                                << (al_reves ? " from its end" : " from its start"));
                cajas_.llamadas.clear();
                Modelo m;
                m.nPun = L * L;
                m.X.ReDim(m.nPun), m.Y.ReDim(m.nPun), m.Z.ReDim(m.nPun);
                for (int j = 0; j < L; ++j)
                    for (int i = 0; i < L; ++i) m.X[id(i, j)] = 500000 + paso * i, m.Y[id(i, j)] = 4000000 + paso * j;
                triangula_la_rejilla(m, L);
                std::set<int> p0;
                const double a0 = area_de(m, &p0);
                const int a = id(0, f), b = id(L - 1 - f, L - 1);
                fuerza(m, al_reves ? b : a, al_reves ? a : b);
                int lados = 0;
                for (int i = 0; i + 1 < L - f; ++i) lados += es_lado(m, id(i, i + f), id(i + 1, i + f + 1));
                if (paso == 0.5) {
                    EXPECT_TRUE(cajas_.llamadas.empty());
                }
                if (lados < L - 1 - f) {
                    ASSERT_FALSE(cajas_.llamadas.empty()) << lados << " of " << L - 1 - f << " steps are sides";
                    EXPECT_NE(cajas_.llamadas.front().prompt.find("No se ha podido forzar la línea de rotura"),
                              std::string::npos);
                }
                valida(m, a0, p0);
            }
}

TEST_F(RoturaTest, ManyRandomSegmentsKeepAValidModel) {
    Modelo m = vlm::trilat::prueba::Malla(14, 12, 3.0, 500000, 4000000, 0.3, 5, vlm::trilat::prueba::Colinas);
    std::set<int> p0;
    const double a0 = area_de(m, &p0);
    const int n0 = m.nTri;
    std::mt19937 g(3);
    std::uniform_int_distribution<int> u(1, m.nPun);
    int forzados = 0, dichos = 0;
    for (int k = 0; k < 60; ++k) {
        const int a = u(g), b = u(g);
        if (a == b) continue;
        c_Rotura1 r;
        cajas_.llamadas.clear();
        const Modelo antes = m;
        fuerza(m, a, b, &r);
        if (!r.Forzada()) {
            // Told to the user, and the model is left as it was.
            ASSERT_FALSE(cajas_.llamadas.empty());
            EXPECT_EQ(m.V1, antes.V1);
            EXPECT_EQ(m.V2, antes.V2);
            EXPECT_EQ(m.V3, antes.V3);
            ++dichos;
            std::printf("refused %d-%d: %s\n", a, b, r.Motivo().c_str());
            continue;
        }
        ASSERT_TRUE(cajas_.llamadas.empty());
        // The segment, or its pieces through corners lying on it, are sides.
        bool lado = es_lado(m, a, b);
        if (!lado) {
            int en = 0;
            for (int p = 1; p <= m.nPun; ++p)
                if (p != a && p != b && vlm::geo::pred::en_segmento(m.X[a], m.Y[a], m.X[b], m.Y[b], m.X[p], m.Y[p]))
                    ++en;
            EXPECT_GT(en, 0) << a << "-" << b;
        }
        EXPECT_EQ(m.nTri, n0);
        valida(m, a0, p0);
        ++forzados;
    }
    std::printf("forced %d, refused and told %d\n", forzados, dichos);
    EXPECT_GT(forzados, 3 * dichos);
}

}  // namespace

namespace {
TEST_F(RoturaTest, PolylinesForceEachSideAndTellTheMissingOnes) {
    Modelo m = vlm::trilat::prueba::Malla(5, 5, 2.0, 0, 0, 0.2, 9, [](double, double) { return 1.0; });
    // A slot left unused before the call is compacted away.
    m.nTri += 1;
    m.V1.ReDimPreserve(m.nTri), m.V2.ReDimPreserve(m.nTri), m.V3.ReDimPreserve(m.nTri);
    m.V1[m.nTri] = -1, m.V2[m.nTri] = -1, m.V3[m.nTri] = -1;
    // Point 26 lies outside the model.
    m.nPun = 26;
    m.X.ReDimPreserve(26), m.Y.ReDimPreserve(26), m.Z.ReDimPreserve(26);
    m.X[26] = 50, m.Y[26] = 50;
    VArray<udt_Conexion> pol;
    pol.ReDim(1);
    pol[1].nVer = 4;
    pol[1].Ver.ReDim(4);
    pol[1].Ver[1] = 1, pol[1].Ver[2] = 19, pol[1].Ver[3] = 26, pol[1].Ver[4] = 5;
    c_Rotura1 c;
    c.Param_Dibujo1(0, 0, 0.1, 600, &lienzo_, 255);
    const int n0 = m.nTri;
    c.Calcula_Triang_con_Polilineas(m.nPun, m.X, m.Y, m.Z, m.nTri, m.V1, m.V2, m.V3, 1, pol);
    EXPECT_EQ(m.nTri, n0 - 1);
    EXPECT_TRUE(es_lado(m, 1, 19));
    ASSERT_EQ(cajas_.llamadas.size(), 2u);
    EXPECT_EQ(cajas_.llamadas[0].prompt, "no existe la recta 19 - 26");
    EXPECT_EQ(cajas_.llamadas[1].prompt, "no existe la recta 26 - 5");

    Modelo uno = Cuadrado();
    uno.nTri = 0;
    cajas_.llamadas.clear();
    c.Calcula_Triang_con_Polilineas(uno.nPun, uno.X, uno.Y, uno.Z, uno.nTri, uno.V1, uno.V2, uno.V3, 1, pol);
    ASSERT_EQ(cajas_.llamadas.size(), 1u);
    EXPECT_EQ(cajas_.llamadas[0].prompt, "No hay triangulación");
}
}  // namespace
