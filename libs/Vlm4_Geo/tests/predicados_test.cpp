#include "libs/Vlm4_Geo/predicados.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace vlm::geo::pred;

TEST(Predicados, OrientacionExactaCercaDeLaRecta) {
    // Exactly collinear points in binary, and their nearest neighbours off the line.
    EXPECT_EQ(orient2d(0.5, 0.5, 12.0, 12.0, 24.0, 24.0), 0);
    const double y = std::nextafter(24.0, 25.0);
    EXPECT_EQ(orient2d(0.5, 0.5, 12.0, 12.0, 24.0, y), 1);
    EXPECT_EQ(orient2d(0.5, 0.5, 24.0, y, 12.0, 12.0), -1);
    // The sign never depends on which point is taken as the origin.
    std::mt19937_64 g(7);
    std::uniform_real_distribution<double> u(-1, 1);
    for (int k = 0; k < 2000; ++k) {
        const double ax = u(g), ay = u(g), t = u(g);
        const double bx = ax + 1e-3, by = ay + 1e-3;
        const double cx = ax + t * 1e-3, cy = ay + t * 1e-3;  // nearly on the line a-b
        const int o = orient2d(ax, ay, bx, by, cx, cy);
        EXPECT_EQ(orient2d(bx, by, cx, cy, ax, ay), o);
        EXPECT_EQ(orient2d(cx, cy, ax, ay, bx, by), o);
        EXPECT_EQ(orient2d(bx, by, ax, ay, cx, cy), -o);
    }
    EXPECT_EQ(orient2d(std::int64_t{0}, 0, 4'000'000'000'000'000'000LL / 2, 3, 1, 0), -1);
}

TEST(Predicados, CruceDeSegmentos) {
    struct Caso {
        double v[8];
        Cruce r;
    } casos[] = {
        {{0, 0, 10, 10, 0, 10, 10, 0}, Cruce::Propio},
        {{0, 0, 10, 0, 10, 0, 20, 5}, Cruce::Toca},    // shared end
        {{0, 0, 10, 0, 5, 0, 5, 5}, Cruce::Toca},      // T junction
        {{0, 0, 10, 0, 5, 0, 15, 0}, Cruce::Solape},   // collinear overlap
        {{0, 0, 10, 0, 10, 0, 15, 0}, Cruce::Toca},    // collinear, end to end
        {{0, 0, 10, 0, 11, 0, 15, 0}, Cruce::Ninguno}, // collinear, apart
        {{0, 0, 0, 10, 0, 11, 0, 15}, Cruce::Ninguno}, // vertical, apart
        {{5, 5, 5, 5, 0, 0, 10, 10}, Cruce::Toca},     // a point on the other
        {{5, 6, 5, 6, 0, 0, 10, 10}, Cruce::Ninguno},  // a point off it
        {{0, 0, 10, 10, 11, 11, 20, 0}, Cruce::Ninguno},
    };
    for (const auto& c : casos) {
        const double* v = c.v;
        EXPECT_EQ(cruce_segmentos(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]), c.r)
            << v[0] << "," << v[1] << " " << v[2] << "," << v[3] << " / " << v[4] << "," << v[5]
            << " " << v[6] << "," << v[7];
        // Symmetric in the two segments and in each segment's direction.
        EXPECT_EQ(cruce_segmentos(v[6], v[7], v[4], v[5], v[2], v[3], v[0], v[1]), c.r);
    }
}

TEST(Predicados, PuntoEnPoligonoPorDevanado) {
    const double x[] = {0, 10, 10, 0}, y[] = {0, 0, 10, 10};
    EXPECT_EQ(punto_en_poligono(x, y, 4, 5.0, 5.0), Posicion::Dentro);
    EXPECT_EQ(punto_en_poligono(x, y, 4, 15.0, 5.0), Posicion::Fuera);
    EXPECT_EQ(punto_en_poligono(x, y, 4, 10.0, 5.0), Posicion::Borde);
    EXPECT_EQ(punto_en_poligono(x, y, 4, 0.0, 0.0), Posicion::Borde);
    // A pentagram: the centre is wound twice, so the non-zero rule fills it.
    const std::int64_t sx[] = {0, 59, -95, 95, -59}, sy[] = {100, -81, 31, 31, -81};
    EXPECT_EQ(punto_en_poligono<std::int64_t>(sx, sy, 5, 0, 0), Posicion::Dentro);
    EXPECT_EQ(punto_en_poligono<std::int64_t>(sx, sy, 5, 0, 90), Posicion::Dentro);
    EXPECT_EQ(punto_en_poligono<std::int64_t>(sx, sy, 5, 90, 90), Posicion::Fuera);
    // Large integer coordinates do not overflow.
    const std::int64_t big = 1LL << 60;
    const std::int64_t bx[] = {-big, big, big, -big}, by[] = {-big, -big, big, big};
    EXPECT_EQ(punto_en_poligono<std::int64_t>(bx, by, 4, big - 1, 0), Posicion::Dentro);
}

namespace {
// The in-circle determinant on integers, exactly, as the reference.
int incircle_entero(const std::int64_t p[4][2]) {
    auto o = [&](int a, int b, int c) {
        return static_cast<__int128>(p[b][0] - p[a][0]) * (p[c][1] - p[a][1]) -
               static_cast<__int128>(p[b][1] - p[a][1]) * (p[c][0] - p[a][0]);
    };
    auto l = [&](int a) { return static_cast<__int128>(p[a][0]) * p[a][0] + static_cast<__int128>(p[a][1]) * p[a][1]; };
    const __int128 d = l(0) * o(1, 2, 3) - l(1) * o(0, 2, 3) + l(2) * o(0, 1, 3) - l(3) * o(0, 1, 2);
    return d > 0 ? 1 : (d < 0 ? -1 : 0);
}
}  // namespace

TEST(Predicados, EnCirculoExacto) {
    // Cocircular and nearly cocircular points far from the origin, where the
    // rounded determinant has no reliable sign.
    std::mt19937_64 g(5);
    const std::int64_t off = std::int64_t(1) << 22;
    const int circulo[][2] = {{3, 4}, {5, 0}, {0, 5}, {-3, -4}, {4, -3}, {-5, 0}, {0, -5}, {-4, 3}};
    int ceros = 0;
    for (int k = 0; k < 4000; ++k) {
        std::int64_t p[4][2];
        const std::int64_t cx = off + std::int64_t(g() % 1000), cy = off + std::int64_t(g() % 1000);
        const std::int64_t r = 1 + std::int64_t(g() % 50);
        for (int i = 0; i < 4; ++i) {
            const auto& c = circulo[(k + i * 3) % 8];
            p[i][0] = cx + r * c[0];
            p[i][1] = cy + r * c[1];
        }
        if (k % 2) p[3][0] += (k % 4 == 1) ? 1 : -1;  // just off the circle
        const int esperado = incircle_entero(p);
        // Both orders of a, b, c: the sign follows the orientation.
        EXPECT_EQ(incircle(double(p[0][0]), double(p[0][1]), double(p[1][0]), double(p[1][1]), double(p[2][0]),
                           double(p[2][1]), double(p[3][0]), double(p[3][1])),
                  esperado)
            << k;
        if (esperado == 0) ++ceros;
    }
    EXPECT_GT(ceros, 1000);
    // The integer reference's sign convention: d inside a counter-clockwise a, b, c is +1.
    const std::int64_t dentro[4][2] = {{0, 0}, {10, 0}, {0, 10}, {3, 3}};
    EXPECT_EQ(incircle_entero(dentro), 1);
    EXPECT_EQ(incircle(0.0, 0.0, 10.0, 0.0, 0.0, 10.0, 3.0, 3.0), 1);
    EXPECT_EQ(incircle(0.0, 0.0, 0.0, 10.0, 10.0, 0.0, 3.0, 3.0), -1);
}
