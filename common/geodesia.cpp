/*
 * Converts between longitude/latitude in degrees and transverse Mercator metres, both ways through
 * one shared set of series coefficients. Going to the grid, a latitude becomes its conformal
 * latitude, then spherical transverse Mercator coordinates, which the alfa terms correct before
 * scaling; going back undoes these steps with the beta terms and an iteration for the latitude.
 * The coefficients are built on first use and only read afterwards.
 */
#include "common/geodesia.h"

#include <array>
#include <cmath>
#include <numbers>

namespace vlm {

namespace {

constexpr double kA = 6378137.0, kF = 1 / 298.257223563, kK0 = 0.9996;
constexpr double kGrado = std::numbers::pi / 180;

struct Serie {
    double e, A;
    // Index 0 is a zero filler, so that alfa[j] and beta[j] go with the multiple 2j in the loops.
    std::array<double, 7> alfa{}, beta{};
    Serie() {
        const double n = kF / (2 - kF), n2 = n * n, n3 = n2 * n, n4 = n3 * n, n5 = n4 * n, n6 = n5 * n;
        e = std::sqrt(kF * (2 - kF));
        A = kA / (1 + n) * (1 + n2 / 4 + n4 / 64 + n6 / 256);
        alfa = {0,
                n / 2 - 2 * n2 / 3 + 5 * n3 / 16 + 41 * n4 / 180 - 127 * n5 / 288 + 7891 * n6 / 37800,
                13 * n2 / 48 - 3 * n3 / 5 + 557 * n4 / 1440 + 281 * n5 / 630 - 1983433 * n6 / 1935360,
                61 * n3 / 240 - 103 * n4 / 140 + 15061 * n5 / 26880 + 167603 * n6 / 181440,
                49561 * n4 / 161280 - 179 * n5 / 168 + 6601661 * n6 / 7257600,
                34729 * n5 / 80640 - 3418889 * n6 / 1995840,
                212378941 * n6 / 319334400};
        beta = {0,
                n / 2 - 2 * n2 / 3 + 37 * n3 / 96 - n4 / 360 - 81 * n5 / 512 + 96199 * n6 / 604800,
                n2 / 48 + n3 / 15 - 437 * n4 / 1440 + 46 * n5 / 105 - 1118711 * n6 / 3870720,
                17 * n3 / 480 - 37 * n4 / 840 - 209 * n5 / 4480 + 5569 * n6 / 90720,
                4397 * n4 / 161280 - 11 * n5 / 504 - 830251 * n6 / 7257600,
                4583 * n5 / 161280 - 108847 * n6 / 3991680,
                20648693 * n6 / 638668800};
    }
};

const Serie& serie() {
    static const Serie s;
    return s;
}

// Central meridian in radians: zone 30 gives 6 * 30 - 183 = -3 degrees.
double meridiano(int huso) { return (6.0 * huso - 183) * kGrado; }

}  // namespace

std::int16_t Huso_de_Longitud(double lon) noexcept {
    // Longitude -3 gives floor(29.5) + 1 = 30; 180 gives 61, which the clamp brings back to 60.
    const double z = std::floor((lon + 180) / 6) + 1;
    return static_cast<std::int16_t>(z < 1 ? 1 : z > 60 ? 60 : z);
}

void UTM_a_Geo_Precisa(double X, double Y, double& lon, double& lat, std::int16_t zona) noexcept {
    const Serie& s = serie();
    // Zone 0 is not worked out here as it is in Geo_a_UTM_Precisa: it is taken literally, with its
    // meridian at -183.
    const int huso = zona < 0 ? -zona : zona;
    const double xi = (zona < 0 ? Y - 10000000.0 : Y) / (kK0 * s.A), eta = (X - 500000.0) / (kK0 * s.A);
    double xi1 = xi, eta1 = eta;
    for (int j = 1; j <= 6; ++j) {
        // The terms use the uncorrected xi and eta; feeding the running xi1 or eta1 back in would
        // change the series.
        xi1 -= s.beta[static_cast<std::size_t>(j)] * std::sin(2 * j * xi) * std::cosh(2 * j * eta);
        eta1 -= s.beta[static_cast<std::size_t>(j)] * std::cos(2 * j * xi) * std::sinh(2 * j * eta);
    }
    const double sh = std::sinh(eta1), c = std::cos(xi1);
    const double tau1 = std::sin(xi1) / std::hypot(sh, c);
    // The latitude whose conformal latitude this is, by Newton's method.
    const double e2 = s.e * s.e;
    double tau = tau1;
    for (int k = 0; k < 8; ++k) {
        const double sq = std::sqrt(1 + tau * tau);
        const double sigma = std::sinh(s.e * std::atanh(s.e * tau / sq));
        const double ti = tau * std::sqrt(1 + sigma * sigma) - sigma * sq;
        // Newton step on the tangent of the latitude, not the angle; ti is the conformal tangent
        // that the current tau yields.
        const double d = (tau1 - ti) / std::sqrt(1 + ti * ti) * (1 + (1 - e2) * tau * tau) / ((1 - e2) * sq);
        tau += d;
        if (std::fabs(d) < 1e-14) break;
    }
    lat = std::atan(tau) / kGrado;
    lon = (std::atan2(sh, c) + meridiano(huso)) / kGrado;
}

void Geo_a_UTM_Precisa(double lon, double lat, double& X, double& Y, std::int16_t zona) noexcept {
    Geo_a_TM_Huso(lon, lat, zona == 0 ? Huso_de_Longitud(lon) : (zona < 0 ? -zona : zona), X, Y);
    // The sign of zona plays no part here, so a southern result needs its zone negated before
    // UTM_a_Geo_Precisa can take it back.
    if (lat < 0) Y += 10000000.0;
}

void Geo_a_TM_Huso(double lon, double lat, int huso, double& X, double& Y) noexcept {
    const Serie& s = serie();
    const double phi = lat * kGrado, lam = lon * kGrado - meridiano(huso);
    const double sp = std::sin(phi);
    // Tangent of the conformal latitude.
    const double t = std::sinh(std::atanh(sp) - s.e * std::atanh(s.e * sp));
    const double xi1 = std::atan2(t, std::cos(lam)), eta1 = std::atanh(std::sin(lam) / std::sqrt(1 + t * t));
    double xi = xi1, eta = eta1;
    for (int j = 1; j <= 6; ++j) {
        xi += s.alfa[static_cast<std::size_t>(j)] * std::sin(2 * j * xi1) * std::cosh(2 * j * eta1);
        eta += s.alfa[static_cast<std::size_t>(j)] * std::cos(2 * j * xi1) * std::sinh(2 * j * eta1);
    }
    X = 500000.0 + kK0 * s.A * eta;
    Y = kK0 * s.A * xi;
}

}  // namespace vlm
