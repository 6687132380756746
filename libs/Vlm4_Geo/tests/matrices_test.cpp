/*
 * Exercises the array helpers of cgeo_Matrices1: extents, element-wise sum and difference, and
 * sorting by X. Results that leave through a window or a message box are caught by a fake window
 * object, installed for one scope, and by Captura. The tests then compare the recorded calls as
 * well as the output arguments. Arrays are 1-based, and De1 drops element 0 before a comparison.
 */
#include "libs/Vlm4_Geo/cgeo_Matrices1.h"

#include <gtest/gtest.h>

#include <random>

#include "libs/Vlm4_Geo/errores.h"
#include "libs/Vlm4_Geo/tests/captura.h"

using geo_test::D;
using geo_test::De1;
using geo_test::L;
using V = std::vector<double>;

namespace {
// Stands in for the library's windows and keeps the arguments of the last extents call. The
// methods share one counter, so a test can also prove that no window was opened.
struct VentanasFalsas : vlm::geo::IVentanasGeo {
    std::vector<double> ext;
    std::vector<std::int32_t> pos;
    int veces = 0;
    void MaxiMin_con_Posiciones(double a, double b, double c, double d, double e, double f,
                                std::int32_t p1, std::int32_t p2, std::int32_t p3,
                                std::int32_t p4, std::int32_t p5, std::int32_t p6) override {
        ext = {a, b, c, d, e, f};
        pos = {p1, p2, p3, p4, p5, p6};
        ++veces;
    }
    void MaxiMin(double a, double b, double c, double d, double e, double f) override {
        ext = {a, b, c, d, e, f};
        ++veces;
    }
    void Pts_Repet(std::int32_t&, VArray<double>&, VArray<double>&, VArray<double>&,
                   VArray<std::string>&, VArray<std::string>&, VArray<std::int16_t>&,
                   VArray<std::int32_t>&, bool, double) override {
        ++veces;
    }
};
// Installs v for one scope and puts the previous window object back on exit. Declare it after the
// object it points to, so that the pointer is withdrawn before that object is destroyed.
struct Instala {
    explicit Instala(vlm::geo::IVentanasGeo* v) : previo(vlm::geo::Pon_Ventanas(v)) {}
    ~Instala() { vlm::geo::Pon_Ventanas(previo); }
    vlm::geo::IVentanasGeo* previo;
};
}  // namespace

TEST(Matrices, Extremos) {
    cgeo_Matrices1 m;
    double mx = 0, mn = 0;
    m.MaxMin_1Matriz(D({3, -1, 7, 7}), mx, mn);
    EXPECT_EQ(mx, 7);
    EXPECT_EQ(mn, -1);
    m.MaxMin_1Matriz(D({4}), mx, mn);
    EXPECT_EQ(mx, 4);
    EXPECT_EQ(mn, 4);
    double a, b, c, d;
    // The first array sets the count: three elements of the second are read, so its 100 and -100
    // do not reach the extents.
    m.MaxMin_2Matriz(D({1, 2, 3}), D({5, 6, 7, 100, -100}), a, b, c, d);
    EXPECT_EQ(c, 7);
    EXPECT_EQ(d, 5);
    // Results come as largest X, smallest X, largest Y, smallest Y, taken over both pairs of
    // arrays, which may differ in length from each other.
    m.MaxMin_4_matrices_XY_XY(D({1, 2}), D({5, 6}), D({-3}), D({9}), a, b, c, d);
    EXPECT_EQ(V({a, b, c, d}), V({2, -3, 9, 5}));
    EXPECT_THROW(m.MaxMin_2Matriz(D({1, 2, 3}), D({1}), a, b, c, d), vlm::geo::ErrorGeo);
}

TEST(Matrices, ExtremosConPosicionesYVentana) {
    cgeo_Matrices1 m;
    VentanasFalsas v;
    Instala inst(&v);
    double e[6];
    m.MaxMin_3Matriz(D({5, 9, 9, 1}), D({0, 0, 0, 0}), D({1, 2, 3, 4}), e[0], e[1], e[2], e[3],
                     e[4], e[5], true);
    ASSERT_EQ(v.veces, 1);
    EXPECT_EQ(v.ext, V({9, 1, 0, 0, 4, 1}));
    // Largest X at its first position 2, smallest at 4; Y never changes (1, 1); Z 4 and 1.
    EXPECT_EQ(v.pos, (std::vector<std::int32_t>{2, 1, 4, 4, 1, 1}));
    // One point: the extents from it and no window.
    m.MaxMin_3Matriz(D({5}), D({6}), D({7}), e[0], e[1], e[2], e[3], e[4], e[5], true);
    // The count is still 1 from the call before, which shows that this one opened nothing.
    EXPECT_EQ(v.veces, 1);
    EXPECT_EQ(V(e, e + 6), V({5, 5, 6, 6, 7, 7}));
    // A short Y: its extents from what exists, its positions move to the end.
    m.MaxMin_3Matriz(D({1, 2, 3}), D({8, 2}), D({0, 0, 0}), e[0], e[1], e[2], e[3], e[4], e[5],
                     true);
    EXPECT_EQ(v.ext[2], 8);
    EXPECT_EQ(v.ext[3], 2);
    // The largest Y, 8, is at position 1, yet 3 is reported: positions 1 and 4 of pos belong to Y
    // and both show the last subscript of X.
    EXPECT_EQ(v.pos[1], 3);
    EXPECT_EQ(v.pos[4], 3);

    geo_test::Captura cap;
    m.MaxMin_3Matriz1(D({1, 2}), D({3, 4}), D({5, 6}), e[0], e[1], e[2], e[3], e[4], e[5], true);
    ASSERT_EQ(cap.m.size(), 1u);
    EXPECT_EQ(cap.m[0].texto, "obsoleto");
    // Two window calls came before this one, since the single point made none. The obsolete member
    // therefore shows its message and still opens the window.
    EXPECT_EQ(v.veces, 3);
    EXPECT_EQ(v.ext, V({2, 1, 4, 3, 6, 5}));
}

TEST(Matrices, SumaYRestaDeLongitudDistinta) {
    geo_test::Captura cap;
    cgeo_Matrices1 m;
    auto a = D({1, 2, 3, 4, 5});
    // A length mismatch is reported by a message and not by an exception, whichever of the two
    // arrays is the longer.
    m.Sumar_a_1Matriz_otra(a, D({10, 10, 10}));
    EXPECT_EQ(De1(a), V({1, 2, 3, 4, 5}));  // nothing half-applied
    auto b = D({1, 2, 3});
    m.Restar_a_1Matriz_otra(b, D({1, 1, 1, 1, 1}));
    EXPECT_EQ(De1(b), V({1, 2, 3}));
    ASSERT_EQ(cap.m.size(), 2u);
    EXPECT_EQ(cap.m[0].texto, "ERROR en Qz_Geo.dll. Las matrices a sumar no son igules");
    EXPECT_EQ(cap.m[1].texto, "ERROR en Qz_Geo.dll. Las matrices a restar no son igules");
    m.Sumar_a_1Matriz_otra(b, D({1, 1, 1}));
    m.Restar_a_1Matriz_otra(b, D({0.5, 0.5, 0.5}));
    EXPECT_EQ(De1(b), V({1.5, 2.5, 3.5}));
    // Still the two messages from the mismatches: equal lengths add none.
    EXPECT_EQ(cap.m.size(), 2u);
}

TEST(Matrices, OrdenEnX) {
    cgeo_Matrices1 m;
    auto x = D({2, 1, 2}), y = D({10, 20, 30}), z = D({0, 0, 0});
    // Traced on X = 2, 1, 2 with Y = 10, 20, 30: the first pass swaps 2 with 1, then swaps the two
    // equal 2s, which leaves Y = 20, 30, 10. The second pass changes nothing.
    m.Ordena_en_X_3_Matrices(3, x, y, z);
    EXPECT_EQ(De1(x), V({1, 2, 2}));
    EXPECT_EQ(De1(y), V({20, 30, 10}));  // equal X change places at every comparison

    // Against the pass-by-pass exchange on many ties.
    std::mt19937 g(3);
    for (int k = 0; k < 200; ++k) {
        const int n = 1 + k % 12;
        VArray<double> X, Y, Z;
        X.ReDim(n);
        Y.ReDim(n);
        Z.ReDim(n);
        std::vector<double> bx(n), by(n);
        for (int i = 1; i <= n; ++i) {
            // Only four X values for up to 12 points force ties. Y holds the starting position, so
            // it reveals the order in which tied points end.
            X[i] = bx[i - 1] = g() % 4;
            Y[i] = by[i - 1] = i;
        }
        for (int p = 1; p <= n - 1; ++p) {
            for (int j = 0; j < n - p; ++j) {
                // The comparison must be >=, because a plain > would leave equal X in their first
                // order and the reference would no longer match.
                if (bx[j] >= bx[j + 1]) {
                    std::swap(bx[j], bx[j + 1]);
                    std::swap(by[j], by[j + 1]);
                }
            }
        }
        m.Ordena_en_X_3_Matrices(n, X, Y, Z);
        ASSERT_EQ(De1(Y), by);
    }

    VArray<std::int32_t> idx;
    // The count of 3 keeps the fourth value, 99, out of the index, which comes back with three
    // entries although it was passed unsized.
    m.Ordena_en_X_el_Indice_1Matriz(3, D({10, -5, 0, 99}), idx);
    EXPECT_EQ(De1(idx), (std::vector<std::int32_t>{2, 3, 1}));
    auto id = L({0, 0, 0, 7});
    // Only the slots up to the count are written, so the 7 in the fourth one survives.
    m.Ordena_en_X_el_Indice_1Matriz1(3, D({3, 2, 1}), id, nullptr);
    EXPECT_EQ(De1(id), (std::vector<std::int32_t>{1, 2, 3, 7}));

    geo_test::Captura cap;
    // One slot for a count of 3: the subscript error is caught inside the member and shown as a
    // message, so nothing is thrown here.
    auto corto = L({0});
    m.Ordena_en_X_el_Indice_1Matriz1(3, D({3, 2, 1}), corto, nullptr);
    ASSERT_EQ(cap.m.size(), 1u);
    EXPECT_EQ(cap.m[0].texto,
              "Ordena en X el Indice una Matriz1 - Error nº  9:Subíndice fuera del intervalo");
}
