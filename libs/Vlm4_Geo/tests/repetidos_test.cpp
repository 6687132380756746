#include <gtest/gtest.h>

#include "libs/Vlm4_Geo/cgeo_Matrices1.h"
#include "libs/Vlm4_Geo/cgeo_Ordena1.h"
#include "libs/Vlm4_Geo/mOrdena.h"
#include "libs/Vlm4_Geo/tests/captura.h"

using geo_test::D;
using geo_test::De1;
using geo_test::L;
using I = std::vector<std::int32_t>;
using V = std::vector<double>;

namespace {
struct Grupos {
    std::int32_t n = 0;
    VArray<std::int32_t> conservar, nuevo;
};
Grupos plano(const VArray<double>& x, const VArray<double>& y, const VArray<double>& z,
             double p = 0) {
    Grupos g;
    EXPECT_TRUE(mOrdena::m_Indice_de_Puntos_sin_Repetir_2Z(x.UBound(), x, y, z, g.n,
                                                           g.conservar, g.nuevo, p, nullptr));
    return g;
}
Grupos espacio(const VArray<double>& x, const VArray<double>& y, const VArray<double>& z,
               double p = 0) {
    Grupos g;
    EXPECT_TRUE(mOrdena::m_Indice_de_Puntos_sin_Repetir_2D(x.UBound(), x, y, z, g.n,
                                                           g.conservar, g.nuevo, p, nullptr));
    return g;
}

struct Progreso : vlm::geo::IProgreso {
    bool visible = false;
    std::int32_t mn = -1, mx = -1, valor = -1;
    void Visible(bool v) override { visible = v; }
    void Min(std::int32_t v) override { mn = v; }
    void max(std::int32_t v) override { mx = v; }
    void Value(std::int32_t v) override { valor = v; }
};
}  // namespace

TEST(Repetidos, RachasEnCajaAbierta) {
    // One run while within the box of the run's first point; 0.00025 opens another.
    auto g = plano(D({0, 0.0001, 0.00015, 0.00025}), D({0, 0, 0, 0}), D({1, 2, 3, 4}));
    EXPECT_EQ(g.n, 2);
    EXPECT_EQ(De1(g.conservar), (I{3, 4}));  // the highest of the first run
    EXPECT_EQ(De1(g.nuevo), (I{1, 1, 1, 2}));
    // Exactly the tolerance away: not a repeat.
    EXPECT_EQ(plano(D({0, 0.5}), D({0, 0}), D({0, 0}), 0.5).n, 2);
    // Repeats separated in the X order by a point near in X but not in Y are
    // not joined: the run closes at the point in between.
    g = plano(D({0, 0.00005, 0.0001}), D({0, 50, 0}), D({0, 0, 0}));
    EXPECT_EQ(g.n, 3);
    EXPECT_EQ(De1(g.nuevo), (I{1, 2, 3}));
}

TEST(Repetidos, QuienRepresentaAlGrupo) {
    // 2D: the highest; on equal heights the lower position.
    auto g = plano(D({5, 5, 1}), D({5, 5, 1}), D({10, 12, 0}));
    EXPECT_EQ(g.n, 2);
    EXPECT_EQ(De1(g.conservar), (I{2, 3}));
    EXPECT_EQ(De1(g.nuevo), (I{1, 1, 2}));
    g = plano(D({5, 5}), D({5, 5}), D({7, 7}));
    EXPECT_EQ(De1(g.conservar), (I{1}));
    // 3D: heights 0.0002 or more apart stay apart; otherwise the lowest position.
    g = espacio(D({5, 5}), D({5, 5}), D({10, 10.00025}));
    EXPECT_EQ(g.n, 2);
    g = espacio(D({5, 1, 5}), D({5, 1, 5}), D({10.0001, 3, 10}));
    EXPECT_EQ(g.n, 2);
    EXPECT_EQ(De1(g.conservar), (I{1, 2}));
    EXPECT_EQ(De1(g.nuevo), (I{1, 2, 1}));
}

TEST(Repetidos, IndiceDeGruposParaLaTriangulacion) {
    cgeo_Matrices1 m;
    VArray<double> x, y, z;
    x.ReDim(10);
    y.ReDim(10);
    z.ReDim(10);
    const double orden_x[10] = {9, 3, 7, 1, 5, 0, 8, 2, 6, 4};
    for (int i = 1; i <= 10; ++i) {
        x[i] = orden_x[i - 1];
        y[i] = 0;
        z[i] = i;
    }
    VArray<std::int32_t> ind;
    ind.ReDim(10);
    for (int i = 1; i <= 10; ++i) ind[i] = 100 + i;
    std::int32_t n = 10;
    const auto x0 = x;
    Progreso pr;
    EXPECT_EQ(m.Quita_Puntos_Repetidos_XYZ_con_indice1(n, x, y, z, ind, &pr), 0);
    EXPECT_EQ(n, 10);
    EXPECT_EQ(De1(ind), (I{106, 104, 108, 102, 110, 105, 109, 103, 107, 101}));
    EXPECT_EQ(x, x0);  // coordinates untouched
    EXPECT_TRUE(pr.visible);
    EXPECT_EQ(pr.mn, 0);

    // A count of 0: the member reports its failure and the count is 0.
    geo_test::Captura cap;
    n = 0;
    EXPECT_EQ(m.Quita_Puntos_Repetidos_XYZ_con_indice1(n, x, y, z, ind, nullptr), 0);
    EXPECT_EQ(n, 0);
    ASSERT_EQ(cap.m.size(), 1u);
    EXPECT_EQ(cap.m[0].texto,
              "m_Indice_de_Puntos_sin_Repetir_ORDENADOS_EN_X - Error nº  9:Subíndice fuera del "
              "intervalo");
}

TEST(Repetidos, CompactacionDeArrays) {
    // Consecutive member: one point per chain of repeats, back in ascending X.
    cgeo_Matrices1 m;
    auto x = D({3, 1, 1.0001, 2, 1.00015}), y = D({0, 0, 0, 0, 0}), z = D({1, 2, 3, 4, 5});
    std::int32_t n = 5;
    EXPECT_EQ(m.Quita_Puntos_Repetidos(n, x, y, z), 0);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(x.UBound(), 5);  // the arrays keep their size
    EXPECT_EQ(V(x.begin() + 1, x.begin() + 4), V({1, 2, 3}));
    EXPECT_EQ(V(z.begin() + 1, z.begin() + 4), V({2, 4, 1}));

    // The plan member with compaction: representatives in ascending position.
    cgeo_Ordena1 o;
    x = D({3, 1, 1.0001, 2, 3}), y = D({0, 0, 0, 0, 0}), z = D({1, 2, 3, 4, 5});
    VArray<std::int32_t> ind;
    n = 5;
    EXPECT_EQ(o.Quita_Puntos_Repetidos_XY_con_indice1(n, x, y, z, ind, nullptr), 0);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(De1(x), V({3, 1, 2}));
    EXPECT_EQ(De1(z), V({1, 2, 4}));
    EXPECT_EQ(I(ind.begin() + 1, ind.begin() + 4), (I{1, 2, 4}));
}

TEST(Repetidos, FiltroDeCotas) {
    cgeo_Matrices1 m;
    auto x = D({1, 2, 3, 4}), y = D({1, 2, 3, 4}), z = D({5, 6, 5, 4});
    auto ind = L({11, 12, 13, 14});
    std::int32_t n = 4;
    EXPECT_EQ(m.Quita_Puntos_fuera_interv_de_Cotas_con_indice(n, x, y, z, ind, 5, 5), 0);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(De1(x), V({1, 3}));
    EXPECT_EQ(De1(ind), (I{11, 13}));
    // More points than a 16-bit count holds.
    const int big = 40000;
    VArray<double> X, Y, Z;
    VArray<std::int32_t> J;
    X.ReDim(big);
    Y.ReDim(big);
    Z.ReDim(big);
    J.ReDim(big);
    for (int i = 1; i <= big; ++i) Z[i] = i % 2;
    n = big;
    EXPECT_EQ(m.Quita_Puntos_fuera_interv_de_Cotas_con_indice(n, X, Y, Z, J, 1, 1), 0);
    EXPECT_EQ(n, big / 2);
    // Arrays shorter than the count: an error number and nothing changed.
    auto cx = D({1, 2}), cy = D({1, 2}), cz = D({0, 9});
    auto ci = L({1, 2});
    n = 3;
    EXPECT_EQ(m.Quita_Puntos_fuera_interv_de_Cotas_con_indice(n, cx, cy, cz, ci, 1, 0), 9);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(De1(cz), V({0, 9}));
}
