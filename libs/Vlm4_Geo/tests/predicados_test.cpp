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
