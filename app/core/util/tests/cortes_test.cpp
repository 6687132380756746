// Crossings of lines, segments and polylines.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "app/core/util/topografia.h"
#include "common/errores.h"

namespace {

VArray<double> arr(std::initializer_list<double> v) {
    VArray<double> a;
    a.push_back(0);
    for (double x : v) a.push_back(x);
    return a;
}

TEST(Cortes, InterseccionRectas) {
    double X = 0, Y = 0;
    EXPECT_TRUE(Interseccion_Rectas(0, 0, 1, 1, 10, 0, 0, 10, X, Y));
    EXPECT_DOUBLE_EQ(X, 5);
    EXPECT_DOUBLE_EQ(Y, 5);
    X = Y = 99;
    EXPECT_FALSE(Interseccion_Rectas(0, 0, 1, 1, 0, 1, 1, 2, X, Y));
    EXPECT_EQ(X, 99);  // untouched
    EXPECT_FALSE(Interseccion_Rectas(2, 3, 2, 3, 0, 0, 1, 5, X, Y));
    EXPECT_EQ(X, 2);
    EXPECT_EQ(Y, 3);
    EXPECT_TRUE(Interseccion_Rectas(0, 0, 10, 10, 4, -1, 4, 7, X, Y));
    EXPECT_EQ(X, 4);
    EXPECT_EQ(Y, 4);
    EXPECT_TRUE(Interseccion_Rectas(4, -1, 4, 7, 0, 0, 10, 10, X, Y));
    EXPECT_EQ(X, 4);
    EXPECT_EQ(Y, 4);
    EXPECT_FALSE(Interseccion_Rectas(1, 0, 1, 5, 2, 0, 2, 5, X, Y));
}

TEST(Cortes, InterseccionSegmentos) {
    struct Caso {
        double x1, y1, x2, y2, x3, y3, x4, y4, x, y;
        bool par;
    } casos[] = {
        {0, 0, 10, 0, 3, -5, 3, 5, 3, 0, false},
        {0, 0, 10, 0, 20, -5, 20, 5, 20, 0, false},     // lines meet beyond the segments
        {0, 0, 10, 0, 10, 0, 10, 5, 10, 0, false},      // shared end
        {1, 0, 1, 5, 2, 0, 2, 7, 1, 7, false},          // two verticals: (X1, Y4)
        {0, 0, 10, 10, 0, 10, 10, 0, 5, 5, false},
        {0, 0, 10, 10, 5, 0, 5, 10, 5, 5, false},       // second vertical
        {0, 0, 10, 5, 0, 4, 10, 4, 8, 4, false},        // second horizontal
        {0, 4, 10, 4, 0, 0, 10, 5, 8, 4, false},        // first horizontal
    };
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        const auto& c = casos[i];
        double X = -1, Y = -1;
        bool par = true;
        Interseccion_Segmentos(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, X, Y, par);
        EXPECT_NEAR(X, c.x, 1e-9) << i;
        EXPECT_NEAR(Y, c.y, 1e-9) << i;
        EXPECT_EQ(par, c.par) << i;
    }
    double X = 42, Y = 42;
    bool par = false;
    Interseccion_Segmentos(0, 0, 10, 5, 0, 1, 10, 6, X, Y, par);
    EXPECT_TRUE(par);
    EXPECT_EQ(X, 42);
    // Nearly parallel: the meeting point lies beyond 9 999 999 and P2 stands in.
    Interseccion_Segmentos(0, 0, 10, 5, 0, 1, 10, 6.0000001, X, Y, par);
    EXPECT_FALSE(par);
    EXPECT_EQ(X, 10);
    EXPECT_EQ(Y, 5);
}

TEST(Cortes, SegmentosSeCortan) {
    EXPECT_TRUE(Segmentos_se_Cortan(0, 0, 10, 10, 0, 10, 10, 0));
    EXPECT_TRUE(Segmentos_se_Cortan(0, 0, 10, 0, 10, 0, 10, 5));   // touch at an end
    EXPECT_TRUE(Segmentos_se_Cortan(0, 0, 10, 10, 10, 10, 20, 0)); // touch, oblique
    EXPECT_FALSE(Segmentos_se_Cortan(0, 0, 10, 10, 5, 5, 15, 15)); // collinear overlap, not vertical
    EXPECT_FALSE(Segmentos_se_Cortan(0, 0, 1, 1, 5, 5, 6, 4));     // disjoint boxes
    EXPECT_FALSE(Segmentos_se_Cortan(0, 0, 10, 10, 6, 0, 10, 3));  // boxes overlap, no crossing
    EXPECT_TRUE(Segmentos_se_Cortan(5, -1, 5, 1, 0, 0, 10, 0));    // vertical across horizontal
}

TEST(Cortes, CruceSegmentosConAjuste) {
    double X = 0, Y = 0;
    EXPECT_TRUE(Cruce_Segmentos(0, 0, 10, 10, 0.005, 0.005, 5, 0, X, Y));
    EXPECT_EQ(X, 0);
    EXPECT_EQ(Y, 0);
    EXPECT_TRUE(Cruce_Segmentos(0, 0, 10, 10, 0, 10, 10, 0, X, Y));
    EXPECT_NEAR(X, 5, 1e-12);
    EXPECT_NEAR(Y, 5, 1e-12);
    EXPECT_TRUE(Cruce_Segmentos(3, -1, 3, 4, 0, 0, 10, 2, X, Y));
    EXPECT_NEAR(Y, 0.6, 1e-12);
    X = Y = 77;
    EXPECT_FALSE(Cruce_Segmentos(0, 0, 1, 1, 5, 5, 6, 4, X, Y));
    EXPECT_EQ(X, 77);
}

// The crossing bit for bit as its plain steps: the boxes, the slopes
// compared, each segment's ends on both sides of the other's line, the snap
// to an end within 0.01 and the meeting point of the lines; on ends of a
// small grid (vertical, horizontal, parallel, collinear, shared and nearly
// shared ends) and at random.
TEST(Cortes, CruceSegmentosBitForBitAsThePlainSteps) {
    using S = std::array<double, 8>;
    const auto corta = [](const S& s) {
        const double X1 = s[0], Y1 = s[1], X2 = s[2], Y2 = s[3], X3 = s[4], Y3 = s[5], X4 = s[6], Y4 = s[7];
        if (std::max(X1, X2) < std::min(X3, X4) || std::min(X1, X2) > std::max(X3, X4)) return false;
        if (std::max(Y1, Y2) < std::min(Y3, Y4) || std::min(Y1, Y2) > std::max(Y3, Y4)) return false;
        if (X1 != X2 && X3 != X4 && (Y2 - Y1) / (X2 - X1) == (Y4 - Y3) / (X4 - X3)) return false;
        // Whether p and q are not strictly on one side of the line a-b.
        const auto lado = [](double ax, double ay, double bx, double by, double px, double py, double qx, double qy) {
            if (ax != bx && ay != by) {
                const double c = (bx - ax) * (py - ay) - (by - ay) * (px - ax);
                const double d = (bx - ax) * (qy - ay) - (by - ay) * (qx - ax);
                return !((c > 0 && d > 0) || (c < 0 && d < 0));
            }
            if (ay == by) return std::min(py, qy) <= ay && ay <= std::max(py, qy);
            return std::min(px, qx) <= ax && ax <= std::max(px, qx);
        };
        return lado(X1, Y1, X2, Y2, X3, Y3, X4, Y4) && lado(X3, Y3, X4, Y4, X1, Y1, X2, Y2);
    };
    const auto llano = [&](const S& s, double& X, double& Y) {
        const double X1 = s[0], Y1 = s[1], X2 = s[2], Y2 = s[3], X3 = s[4], Y3 = s[5], X4 = s[6], Y4 = s[7];
        if (!corta(s)) return false;
        const auto cerca = [](double ax, double ay, double bx, double by) {
            return std::fabs(ax - bx) < 0.01 && std::fabs(ay - by) < 0.01;
        };
        if (cerca(X1, Y1, X3, Y3) || cerca(X1, Y1, X4, Y4)) return X = X1, Y = Y1, true;
        if (cerca(X2, Y2, X4, Y4) || cerca(X2, Y2, X3, Y3)) return X = X2, Y = Y2, true;
        if (X1 == X2) {
            if (X3 == X4) return false;
            return X = X1, Y = Y3 + (X1 - X3) * (Y4 - Y3) / (X4 - X3), true;
        }
        if (X3 == X4) return X = X3, Y = Y1 + (X3 - X1) * (Y2 - Y1) / (X2 - X1), true;
        const double m1 = (Y2 - Y1) / (X2 - X1), m2 = (Y4 - Y3) / (X4 - X3);
        const double b1 = Y1 - X1 * m1, b2 = Y3 - X3 * m2;
        const double x = (b2 - b1) / (m1 - m2);
        return X = x, Y = b1 + m1 * x, true;
    };
    std::vector<S> casos;
    std::mt19937 azar(5);
    std::uniform_int_distribution<int> rejilla(0, 3);
    std::uniform_real_distribution<double> u(-20, 20), cerca(-0.012, 0.012);
    for (int n = 0; n < 3000; ++n) {
        S s;
        for (double& v : s) v = rejilla(azar);
        if (n % 3 == 1) s[4] = s[0] + cerca(azar), s[5] = s[1] + cerca(azar);  // ends nearly shared
        casos.push_back(s);
    }
    for (int n = 0; n < 3000; ++n) {
        S s;
        for (double& v : s) v = u(azar);
        if (n % 4 == 1) s[6] = s[4], s[2] = s[0];  // both vertical
        if (n % 4 == 2) s[2] = s[0];              // the first vertical
        if (n % 4 == 3) s[5] = s[7];              // the second horizontal
        casos.push_back(s);
    }
    int cruces = 0;
    for (const S& s : casos) {
        double X = 77, Y = 77, Xl = 77, Yl = 77;
        const bool hay = Cruce_Segmentos(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], X, Y);
        ASSERT_EQ(hay, llano(s, Xl, Yl)) << s[0] << " " << s[1] << " " << s[2] << " " << s[3] << " " << s[4] << " "
                                         << s[5] << " " << s[6] << " " << s[7];
        EXPECT_EQ(std::bit_cast<std::uint64_t>(X), std::bit_cast<std::uint64_t>(Xl));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(Y), std::bit_cast<std::uint64_t>(Yl));
        EXPECT_EQ(Segmentos_se_Cortan(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]), corta(s));
        cruces += hay;
    }
    // The table reaches both answers.
    EXPECT_GT(cruces, 0);
    EXPECT_LT(cruces, static_cast<int>(casos.size()));
}

TEST(Cortes, InterseccionDentroConTolerancia) {
    double X, Y;
    bool f = false, s = false;
    // 0.004 beyond the end of the first segment: accepted.
    Interseccion_Segmentos_Dentro(0, 0, 10, 0, 10.004, -5, 10.004, 5, X, Y, f, s);
    EXPECT_TRUE(f);
    EXPECT_NEAR(X, 10.004, 1e-12);
    Interseccion_Segmentos_Dentro(0, 0, 10, 0, 10.006, -5, 10.006, 5, X, Y, f, s);
    EXPECT_FALSE(f);
    // 0.004 / 0.006 beyond the end of the second.
    Interseccion_Segmentos_Dentro(5, -5, 5, 5, 0, 0, 4.996, 0, X, Y, f, s);
    EXPECT_TRUE(f);
    Interseccion_Segmentos_Dentro(5, -5, 5, 5, 0, 0, 4.994, 0, X, Y, f, s);
    EXPECT_FALSE(f);
    EXPECT_TRUE(Se_Cortan_Segmentos(0, 0, 10, 10, 0, 10, 10, 0, X, Y));
    // The second flag: a second segment shorter than 0.0002, off the first.
    s = false;
    Interseccion_Segmentos_Dentro(0, 0, 10, 0, 20, 0.00005, 20.00005, -0.00005, X, Y, f, s);
    EXPECT_FALSE(f);
    EXPECT_TRUE(s);
}

TEST(Cortes, CortesSegmentoConPolilinea) {
    // A closed square 0..10 crossed by a horizontal segment from the east.
    auto X = arr({0, 10, 10, 0, 0}), Y = arr({0, 0, 10, 10, 0});
    std::int32_t n = 0;
    VArray<double> Xc, Yc;
    Cortes_Segmento_Pol(15, 5, -5, 5, 5, X, Y, n, Xc, Yc);
    ASSERT_EQ(n, 2);
    ASSERT_EQ(Xc.UBound(), 2);
    EXPECT_NEAR(Xc[1], 10, 1e-12);  // nearest to P1 first
    EXPECT_NEAR(Xc[2], 0, 1e-12);
    EXPECT_NEAR(Yc[1], 5, 1e-12);
    // Through a vertex both edges report: one point.
    Cortes_Segmento_Pol(-5, -5, 5, 5, 5, X, Y, n, Xc, Yc);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(Xc[1], 0);
    EXPECT_EQ(Yc[1], 0);
    // No crossing: outputs untouched.
    VArray<double> keep = arr({7});
    VArray<double> keepY = arr({8});
    Cortes_Segmento_Pol(20, 20, 30, 30, 5, X, Y, n, keep, keepY);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(keep[1], 7);
    // A count beyond the arrays reaches the caller.
    EXPECT_THROW(Cortes_Segmento_Pol(15, 5, -5, 5, 9, X, Y, n, Xc, Yc), vlm::VbError);
}

TEST(Cortes, PrimerCorteSegmentoPol) {
    auto X = arr({0, 10, 20}), Y = arr({0, 0, 10});
    bool f = false;
    double x = 0, y = 0, hueco = -1;
    Primer_Corte_Segmento_Pol(5, -5, 5, 5, 3, X, Y, f, x, y, hueco);
    EXPECT_TRUE(f);
    EXPECT_NEAR(x, 5, 1e-12);
    EXPECT_NEAR(y, 0, 1e-12);
    EXPECT_EQ(hueco, 0);
    // No crossing: the segment's line at the vertical through (20, 10).
    Primer_Corte_Segmento_Pol(0, 3, 1, 3, 3, X, Y, f, x, y, hueco);
    EXPECT_FALSE(f);
    EXPECT_NEAR(x, 20, 1e-9);
    EXPECT_NEAR(y, 3, 1e-9);
    EXPECT_NEAR(hueco, 7, 1e-9);
}

}  // namespace
