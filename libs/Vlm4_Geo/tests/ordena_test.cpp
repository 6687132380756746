/*
 * Tests the sorts of cgeo_Ordena1 on strings, whole numbers and doubles, both those that move the
 * values and those that reorder an index and leave the data alone. Small fixed arrays pin down the
 * text order, the limits and the treatment of element 0. Seeded random arrays then check the
 * double index sort by its properties, because ties may come out in any order.
 */
#include "libs/Vlm4_Geo/cgeo_Ordena1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "libs/Vlm4_Geo/errores.h"
#include "libs/Vlm4_Geo/tests/captura.h"

using geo_test::A;
using geo_test::D;
using geo_test::De1;
using geo_test::L;
using S = std::vector<std::string>;

TEST(Ordena, TextosSinDistinguirMayusculas) {
    cgeo_Ordena1 o;
    // "A" and "a" compare as equal, so their relative order is left open and only the place of "b"
    // is checked.
    auto t = A<std::string>({"b", "A", "a"});
    o.Ordena_StringArray(t);
    EXPECT_EQ(t[3], "b");
    EXPECT_EQ(mOrdena::Compara_Texto("A", "a"), 0);
    // Digits compare as text, which puts "10" before "9". The accent in "Ábaco" does not move it
    // away from the a's, and "ñ" sorts as a letter of its own between n and o.
    auto d = A<std::string>({"9", "10", "ñu", "nube", "oso", "Ábaco", "abeja", "zeta"});
    o.Ordena_StringArray(d);
    EXPECT_EQ(De1(d), (S{"10", "9", "Ábaco", "abeja", "nube", "ñu", "oso", "zeta"}));

    auto c = A<std::string>({"c", "a", "b"});
    auto idx = L({1, 2, 3});
    o.Ordena_StringIndexArray(c, idx);
    EXPECT_EQ(De1(idx), (std::vector<std::int32_t>{2, 3, 1}));
    EXPECT_EQ(De1(c), (S{"c", "a", "b"}));
}

TEST(Ordena, EnterosConLimites) {
    cgeo_Ordena1 o;
    auto v = L({9, 8, 7, 6, 5, 4});
    // Both limits are inclusive: 7, 6, 5 at subscripts 3 to 5 are reversed and the rest stays.
    o.Ordena_LongArray(v, 3, 5);
    EXPECT_EQ(De1(v), (std::vector<std::int32_t>{9, 8, 5, 6, 7, 4}));
    // The index sort always starts at 1.
    auto datos = L({50, 40, 30, 20, 10, 0});
    auto idx = L({1, 2, 3, 4, 5, 6});
    // The 3 has no effect, so subscripts 1 to 5 are sorted. The upper limit holds: entry 6 points
    // to the smallest value, 0, and still stays last.
    o.Ordena_LongIndexArray(datos, idx, 3, 5);
    EXPECT_EQ(De1(idx), (std::vector<std::int32_t>{5, 4, 3, 2, 1, 6}));
    auto uno = L({4});
    o.Ordena_LongArray(uno);
    EXPECT_EQ(uno[1], 4);
    // Out of range: error 9 and nothing moved.
    try {
        // The array ends at 6. The limits have to be checked before the first exchange for v to
        // stay as it was.
        o.Ordena_LongArray(v, 1, 7);
        FAIL();
    } catch (const vlm::geo::ErrorGeo& e) {
        EXPECT_EQ(e.Number, 9);
    }
    EXPECT_EQ(v[1], 9);
    // The entry 7 points past the six data values, and the index must come back unchanged after
    // the error.
    auto malo = L({1, 7, 2});
    EXPECT_THROW(o.Ordena_LongIndexArray(datos, malo), vlm::geo::ErrorGeo);
    EXPECT_EQ(De1(malo), (std::vector<std::int32_t>{1, 7, 2}));
}

// Without a lower bound the string and whole-number sorts start at the
// array's first subscript, 0; the whole-number index sort at 1.
TEST(Ordena, SinLimiteInferiorDesdeElPrimerSubindice) {
    cgeo_Ordena1 o;
    VArray<std::int32_t> v;
    v.ReDim(3);
    v[0] = 0; v[1] = 5; v[2] = -7; v[3] = 2;
    o.Ordena_LongArray(v);
    EXPECT_EQ((std::vector<std::int32_t>{v[0], v[1], v[2], v[3]}), (std::vector<std::int32_t>{-7, 0, 2, 5}));

    VArray<std::string> t;
    t.ReDim(2);
    t[0] = "m"; t[1] = "z"; t[2] = "a";
    o.Ordena_StringArray(t);
    EXPECT_EQ((S{t[0], t[1], t[2]}), (S{"a", "m", "z"}));

    VArray<std::string> c;
    c.ReDim(2);
    c[0] = "m"; c[1] = "z"; c[2] = "a";
    VArray<std::int32_t> idx;
    idx.ReDim(2);
    idx[0] = 0; idx[1] = 1; idx[2] = 2;
    o.Ordena_StringIndexArray(c, idx);
    EXPECT_EQ((std::vector<std::int32_t>{idx[0], idx[1], idx[2]}), (std::vector<std::int32_t>{2, 0, 1}));

    VArray<std::int32_t> datos = v;  // -7 0 2 5
    VArray<std::int32_t> i2;
    i2.ReDim(3);
    // Element 0 holds a 3 that must survive. Entries 1 to 3 start in descending order of value (5,
    // 2, 0) and end as 1, 2, 3.
    i2[0] = 3; i2[1] = 3; i2[2] = 2; i2[3] = 1;
    o.Ordena_LongIndexArray(datos, i2);
    EXPECT_EQ((std::vector<std::int32_t>{i2[0], i2[1], i2[2], i2[3]}), (std::vector<std::int32_t>{3, 1, 2, 3}));
}

TEST(Ordena, RealesPorSuValor) {
    cgeo_Ordena1 o;
    auto d = D({5.5, -2, 0, 1234567.25});
    // Eight slots of 9 show that the old size and content do not matter: the member returns the
    // index with one entry per value.
    auto idx = L({9, 9, 9, 9, 9, 9, 9, 9});
    o.Ordena_Double_Index_Array(d, idx);
    EXPECT_EQ(De1(idx), (std::vector<std::int32_t>{2, 3, 1, 4}));
    EXPECT_EQ(De1(d), (std::vector<double>{5.5, -2, 0, 1234567.25}));

    auto v = D({3.25, -1.5, 0});
    o.Ordena_Double_Array(v);
    EXPECT_EQ(De1(v), (std::vector<double>{-1.5, 0, 3.25}));
    // Values the caller gave come back bit for bit, whatever their size.
    auto w = D({7e8, 0.123456789012345, -3e8, 1.0000002, 1.0000001, 123456789.987654321});
    // Copied before the sort, so the comparison is against the exact doubles given; a pass through
    // single precision would alter some of them.
    const auto antes = De1(w);
    o.Ordena_Double_Array(w);
    auto esperado = antes;
    std::sort(esperado.begin(), esperado.end());
    EXPECT_EQ(De1(w), esperado);
    VArray<double> vacio;
    vacio.ReDim(0);
    EXPECT_THROW(o.Ordena_Double_Array(vacio), vlm::geo::ErrorGeo);
}

TEST(Ordena, QuicksortContraStdSort) {
    std::mt19937 g(12345);
    for (int n : {0, 1, 2, 7, 8, 9, 50, 1000, 20000}) {
        VArray<double> d;
        d.ReDim(n);
        // For n = 9 the values are drawn from 0 to 4, so nine elements share at most five values.
        std::uniform_int_distribution<int> u(0, n / 3 + 1);  // many equal values
        for (int i = 1; i <= n; ++i) d[i] = u(g) * 0.5;
        if (n == 0) continue;
        VArray<std::int32_t> idx;
        cgeo_Ordena1().Ordena_Double_Index_Array(d, idx);
        ASSERT_EQ(idx.UBound(), n);
        auto perm = De1(idx);
        std::vector<std::int32_t> p2 = perm;
        // Sorted, the index must read 1 to n, which proves that no position was lost or repeated.
        // Order alone would not show that.
        std::sort(p2.begin(), p2.end());
        for (int i = 0; i < n; ++i) ASSERT_EQ(p2[i], i + 1);
        for (int i = 1; i < n; ++i) ASSERT_LE(d[perm[i - 1]], d[perm[i]]);
    }
}

TEST(Ordena, IntercambiaTextos) {
    std::string a = "uno", b = "dos";
    std::int32_t s = 5;
    cgeo_Ordena1().SwapStrings(a, b, s);
    EXPECT_EQ(a, "dos");
    EXPECT_EQ(b, "uno");
    EXPECT_EQ(s, 5);
}
