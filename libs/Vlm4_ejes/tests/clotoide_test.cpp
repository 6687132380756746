// The clothoid transition at a vertex against the clothoid's closed form:
// the Fresnel integrals of its coordinates, a centre on the vertex's
// bisector at R from the spiral's end, the tangent turned by L / 2R, and the
// exit side meeting the same circle.
#include "libs/Vlm4_ejes/clotoide.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/errores.h"

namespace {

using namespace vlm::ejes;

constexpr double kPi = 3.141592653589793;

// x and y of the clothoid A at arc length s: the integrals of cos and sin of
// t^2 / 2A^2, by Simpson's rule.
std::pair<double, double> fresnel(double s, double A) {
    const int n = 20000;
    const double h = s / n;
    double x = 0, y = 0;
    for (int i = 0; i <= n; ++i) {
        const double t = i * h, w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
        x += w * std::cos(t * t / (2 * A * A));
        y += w * std::sin(t * t / (2 * A * A));
    }
    return {x * h / 3, y * h / 3};
}

double dist(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

TEST(Clotoide, LaSerieEsLaIntegralDeFresnel) {
    for (auto [R, L] : {std::pair{150.0, 60.0}, {100.0, 40.0}, {60.0, 50.0}}) {
        const double A = std::sqrt(R * L);
        for (double s : {L / 4, L / 2, L}) {
            const auto [x, y] = fresnel(s, A);
            EXPECT_NEAR(Clotoide_X(s, A * A / s), x, 1e-6 * L) << R << " " << s;
            EXPECT_NEAR(Clotoide_Y(s, A * A / s), y, 1e-6 * L) << R << " " << s;
        }
    }
}

// A left bend of 50 grads at V (200, 0) coming from the west, R 100, L 40.
struct Vertice : ::testing::Test {
    const double R = 100, L = 40, A = std::sqrt(R * L), Bis = 150;
    const double xV = 200, yV = 0;
    double xF = 0, yF = 0;  // a point of the outgoing straight
    void SetUp() override {
        const double az = 50 * kPi / 200;  // the exit straight's azimuth
        xF = xV + 300 * std::sin(az);
        yF = yV + 300 * std::cos(az);
    }
};

TEST_F(Vertice, LaEntradaSigueLaClotoideYElArcoHastaLaBisectriz) {
    Puntos_Clotoide p;
    t_Clotoide P;
    std::int32_t iC = 0;
    A_Clotoide0(0, 0, xV, yV, R, A, Bis, 0, p, iC, P, 10, 3);
    // TE, the spiral's points at 10, 20, 30, its end, then the arc.
    ASSERT_GE(p.nP, 5);
    EXPECT_EQ(p.nB[1], "3-T.E.");
    EXPECT_EQ(p.Cd[1], "");
    for (int k = 2; k <= 4; ++k) EXPECT_EQ(p.Cd[static_cast<std::size_t>(k)], "/");
    EXPECT_EQ(p.nB[5], "TS");
    EXPECT_EQ(p.Cd[5], "Long=40.000");
    EXPECT_EQ(iC, 5);
    EXPECT_DOUBLE_EQ(P.Longitud, L);
    EXPECT_NEAR(P.Tau, L / (2 * R) * 200 / kPi, 1e-6);
    // TE on the incoming straight at the tangent length from V.
    EXPECT_NEAR(P.yC_TE, 0, 1e-6);  // the grads constant has 10 digits
    EXPECT_NEAR(xV - P.xC_TE, P.Lon_Tang, 1e-6);
    // Each spiral point is the Fresnel point at its arc length, to the left.
    for (int k = 2; k <= 5; ++k) {
        const double s = k == 5 ? L : 10.0 * (k - 1);
        const auto [x, y] = fresnel(s, A);
        EXPECT_NEAR(p.X0[static_cast<std::size_t>(k)] - P.xC_TE, x, 1e-5) << k;
        EXPECT_NEAR(p.Y0[static_cast<std::size_t>(k)], y, 1e-5) << k;
    }
    // The centre at R from the spiral's end, on the bisector (equally far
    // from both straights), its distance to the straight R plus the shift.
    EXPECT_NEAR(dist(P.xR_Cen, P.yR_Cen, P.xC_TS, P.yC_TS), R, 1e-6);
    EXPECT_NEAR(P.yR_Cen, R + P.incRad, 1e-6);
    const double ux = (xF - xV) / 300, uy = (yF - yV) / 300;
    const double al_salida = std::fabs((P.xR_Cen - xV) * uy - (P.yR_Cen - yV) * ux);
    EXPECT_NEAR(al_salida, P.yR_Cen, 1e-6);
    // The tangent at the spiral's end has turned tau to the left; the normal is square to it.
    EXPECT_NEAR(P.Az_Sali, 100 - P.Tau, 1e-6);
    EXPECT_NEAR(std::fmod(P.Az_Sali - P.Az_SaliP + 400, 400), 100, 1e-6);
    // The arc's points lie on the circle; it turns what the spirals leave of the bend.
    for (std::int32_t k = 6; k <= p.nP; ++k) {
        const auto q = static_cast<std::size_t>(k);
        EXPECT_NEAR(dist(P.xR_Cen, P.yR_Cen, p.X0[q], p.Y0[q]), R, 1e-6);
        EXPECT_EQ(p.Cd[q], "/");
    }
    const double theta = 50 * kPi / 200;
    EXPECT_NEAR(P.Lon_Arco, R * (theta - L / R), 1e-6);
    EXPECT_DOUBLE_EQ(P.Ang_Vert, Bis);
}

TEST_F(Vertice, LaSalidaVuelveAlMismoCirculoYLaTangenteCoincide) {
    Puntos_Clotoide p;
    t_Clotoide e, s;
    std::int32_t iC = 0;
    A_Clotoide0(0, 0, xV, yV, R, A, Bis, 0, p, iC, e, 10, 3);
    const std::int32_t n = p.nP;
    A_Clotoide0(xF, yF, xV, yV, -R, A, Bis, 1, p, iC, s, 10, 3);
    EXPECT_NEAR(s.xR_Cen, e.xR_Cen, 1e-6);
    EXPECT_NEAR(s.yR_Cen, e.yR_Cen, 1e-6);
    EXPECT_EQ(p.nB[static_cast<std::size_t>(n + 1)], "TE");
    EXPECT_EQ(p.nB[static_cast<std::size_t>(p.nP)], "3-T.S.");
    EXPECT_EQ(p.Cd[static_cast<std::size_t>(p.nP)], "Long=40.000");
    EXPECT_NEAR(dist(xV, yV, p.X0[static_cast<std::size_t>(p.nP)], p.Y0[static_cast<std::size_t>(p.nP)]), e.Lon_Tang,
                1e-9);
    // The exit's intermediate points from L - d down to d.
    EXPECT_EQ(p.nP - n, 5);
    // a_Clotoide_Dat gives the same tangent length, a negative radius made positive.
    double r = -R, l = L, t = 0;
    a_Clotoide_Dat(r, l, 400 - Bis, t);
    EXPECT_EQ(r, R);
    EXPECT_NEAR(t, e.Lon_Tang, 1e-12);
}

TEST_F(Vertice, PasosYValoresQueNoCaben) {
    struct Caso {
        double paso;
        int entrada;  // points appended by the entry spiral before the arc
    };
    for (const Caso c : {Caso{40, 2}, Caso{100, 2}, Caso{20, 3}, Caso{-5, 2}}) {
        Puntos_Clotoide p;
        t_Clotoide P;
        std::int32_t iC = 0;
        A_Clotoide0(0, 0, xV, yV, R, A, Bis, 0, p, iC, P, c.paso, 1);
        EXPECT_EQ(iC, c.entrada) << c.paso;
        EXPECT_EQ(p.nB[static_cast<std::size_t>(iC)], "TS");
        if (c.paso < 0) {
            EXPECT_EQ(p.nP, iC);  // nor arc points
        }
    }
    // No intermediate arc point: the dropped centre stays past nP.
    {
        Puntos_Clotoide p;
        t_Clotoide P;
        std::int32_t iC = 0;
        A_Clotoide0(0, 0, xV, yV, R, A, Bis, 0, p, iC, P, 1000, 1);
        EXPECT_EQ(p.nP, 2);
        ASSERT_EQ(p.nB.size(), 4u);
        EXPECT_EQ(p.nB[3], "C");
        EXPECT_EQ(p.Cd[3].rfind("R=", 0), 0u);
    }
    // A zero step fails at the first spiral point, after the tangent point.
    {
        Puntos_Clotoide p;
        t_Clotoide P;
        std::int32_t iC = 0;
        EXPECT_THROW(A_Clotoide0(0, 0, xV, yV, R, A, Bis, 0, p, iC, P, 0, 1), vlm::VbError);
        EXPECT_EQ(p.nP, 1);
    }
    // A zero radius, parameter or vertex angle appends nothing.
    for (auto [r, a, b] : {std::tuple{0.0, A, Bis}, {R, 0.0, Bis}, {R, A, 0.0}}) {
        Puntos_Clotoide p;
        t_Clotoide P;
        std::int32_t iC = 0;
        EXPECT_THROW(A_Clotoide0(0, 0, xV, yV, r, a, b, 0, p, iC, P, 10, 1), vlm::VbError);
        EXPECT_EQ(p.nP, 0);
    }
}

}  // namespace
