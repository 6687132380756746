// The angle mark of the rubber line against the east: the angle text, the
// side of its arc, the label on the bisector (moved off P2's height) and the
// figure drawn on the view's surface.
#include <gtest/gtest.h>

#include <cmath>

#include "app/core/model/estado.h"
#include "app/core/util/topografia.h"
#include "app/shell/vista/gomas.h"

namespace {

constexpr double kPi = 3.141592654;

// Whether the counter-clockwise arc from `inicio` to `fin` holds angle t.
bool en_arco(double inicio, double fin, double t) {
    const auto norm = [](double a) {
        a = std::fmod(a, 2 * kPi);
        return a < 0 ? a + 2 * kPi : a;
    };
    const double barrido = norm(fin - inicio), d = norm(t - inicio);
    return d <= barrido + 1e-9;
}

TEST(Angulo_Cota, AngleTextArcSideAndLabelForEachDirection) {
    struct Caso {
        double az;
        const char* texto;
        int lado;
        double por;  // a direction (counter-clockwise radians from east) the arc must pass
    };
    // East, north, west, south, north-west of north (350), south-east (150).
    for (const Caso& c : {Caso{100, "0.0000", -1, 0}, Caso{0, "100.0000", -1, kPi / 4},
                          Caso{300, "200.0000", 1, 3 * kPi / 2}, Caso{200, "100.0000", 1, 7 * kPi / 4},
                          Caso{350, "150.0000", -1, kPi / 2}, Caso{150, "50.0000", 1, 15 * kPi / 8}}) {
        // P2 by exact offsets on the four axes.
        const double r = c.az * M_PI / 200;
        const double x2 = 10 + 50 * std::sin(r) * (std::fmod(c.az, 200) != 0),
                     y2 = 20 + 50 * std::cos(r) * (std::fmod(c.az - 100, 200) != 0);
        const Cota_Angulo f = Angulo_Cota_Figura(10, 20, x2, y2, 0.01);
        EXPECT_EQ(f.texto, c.texto) << c.az;
        EXPECT_EQ(f.lado, c.lado) << c.az;
        EXPECT_NEAR(f.radio, 50, 1e-9);
        EXPECT_NEAR(f.ex, 60, 1e-6);
        EXPECT_NEAR(f.ey, 20, 1e-6);
        // The arc spans exactly the angle, from one of the two directions to
        // the other, and passes the expected side.
        double barrido = f.fin - f.inicio;
        if (barrido < -1e-9) barrido += 2 * kPi;
        EXPECT_NEAR(barrido, f.angulo * kPi / 200, 1e-6) << c.az;
        if (f.angulo > 0) { EXPECT_TRUE(en_arco(f.inicio, f.fin, c.por)) << c.az; }
        // The label at the segment's length on the bisector, unless it was
        // moved off P2's height.
        if (f.angulo > 1) {
            double az = 0, d = 0;
            Acimut_y_Distancia(10, 20, f.lx, f.ly, az, d);
            EXPECT_NEAR(d, 50, 1e-6) << c.az;
            const double bisectriz = std::atan2(f.ly - 20, f.lx - 10);
            EXPECT_TRUE(en_arco(f.inicio, f.fin, bisectriz)) << c.az;
        }
    }
}

TEST(Angulo_Cota, ALabelBesideP2MovesThirtyPixelsAwayFromIt) {
    // Nearly east, a little north: side -1, the label within 15 px of P2's
    // height goes 30 px down; a little south: side +1, 30 px up.
    for (auto [dy, lado] : {std::pair{0.5, -1}, std::pair{-0.5, 1}}) {
        const Cota_Angulo f = Angulo_Cota_Figura(0, 0, 100, dy, 0.1);
        EXPECT_EQ(f.lado, lado);
        double xl = 0, yl = 0, az = 0, d = 0;
        Acimut_y_Distancia(0, 0, 100, dy, az, d);
        Polar_a_XY(0, 0, lado == -1 ? az + f.angulo / 2 : 100 + f.angulo / 2, d, xl, yl);
        EXPECT_NEAR(f.lx, xl, 1e-9);
        EXPECT_NEAR(f.ly, yl + lado * 3.0, 1e-9) << dy;
    }
    // Far from P2's height: not moved.
    const Cota_Angulo g = Angulo_Cota_Figura(0, 0, 0, 100, 0.1);
    EXPECT_NEAR(std::hypot(g.lx, g.ly), 100, 1e-9);
}

TEST(Angulo_Cota, OnePointTwiceGivesAHundredGradsAndNoArc) {
    const Cota_Angulo f = Angulo_Cota_Figura(5, 5, 5, 5, 1);
    EXPECT_EQ(f.texto, "100.0000");
    EXPECT_EQ(f.radio, 0);
    EXPECT_EQ(f.ex, 5);
}

}  // namespace
