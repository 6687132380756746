/*
 * Converts between geographic and UTM grid coordinates with closed formulas, without iterating.
 * Both directions derive the same ellipsoid constants and share the meridian arc, which splits a
 * northing into the arc up to a latitude and a remainder. No state is kept between calls.
 */
#include "common/utm_serie.h"

#include <cmath>

namespace vlm::utm {

namespace {

constexpr double k0 = 0.9996;
constexpr double kPie = 6366197.724;  // divisor of the first footpoint latitude

// A failed step leaves 0.
inline double v(double x) { return std::isfinite(x) ? x : 0.0; }

struct Derivadas {
    double e2, c;  // second eccentricity squared, polar radius of curvature
};
Derivadas derivadas(const Elipsoide& e) {
    const double ep = std::sqrt(e.a * e.a - e.b * e.b) / e.b;
    return {ep * ep, e.a * e.a / e.b};
}

// Scaled metres along the meridian from the equator to phi, in radians. cos2 must be the squared
// cosine of that same phi. The sum is odd in phi, so southern latitudes give negative lengths.
double arco_meridiano(const Derivadas& E, double phi, double cos2) {
    double A1 = v(std::sin(2 * phi));
    double A2 = A1 * cos2;
    double J2 = phi + A1 / 2;
    double J4 = (3 * J2 + A2) / 4;
    double J6 = (5 * J4 + A2 * cos2) / 3;
    double alfa = 0.75 * E.e2;
    double beta = 5.0 / 3.0 * alfa * alfa;
    double gamma = 35.0 / 27.0 * alfa * alfa * alfa;
    return v(k0 * E.c * (phi - alfa * J2 + beta * J4 - gamma * J6));
}

}  // namespace

void Serie_a_Geograficas(const Elipsoide& e, double pi, double X, double Y, int huso, double& lon,
                         double& lat) noexcept {
    const Derivadas E = derivadas(e);
    // Kept in degrees and added only after dl is converted; zone 30 gives -3.
    double lambda0 = 6.0 * huso - 183.0;
    // First guess in radians, proportional to the northing: 6363651 m gives about 1.
    double phi1 = v(Y / (kPie * k0));
    double cos2 = std::cos(phi1) * std::cos(phi1);
    double nu = v(E.c / std::sqrt(1 + E.e2 * cos2) * k0);
    double a1 = v((X - 500000.0) / nu);
    double Bphi = arco_meridiano(E, phi1, cos2);
    double b1 = v((Y - Bphi) / nu);
    double zeta = E.e2 * a1 * a1 / 2 * cos2;
    double xi = a1 * (1 - zeta / 3);
    double eta = b1 * (1 - zeta) + phi1;
    double sh = v((std::exp(xi) - std::exp(-xi)) / 2);
    double dl = v(std::atan(sh / std::cos(eta)));
    double tau = v(std::atan(std::cos(dl) * std::tan(eta)));
    // tau - phi1 is the correction to the guess; with e2 = 0 its factor is 1 and phi equals tau.
    double phi = phi1 + (1 + E.e2 * cos2 - 1.5 * E.e2 * std::sin(phi1) * std::cos(phi1) * (tau - phi1)) * (tau - phi1);
    lon = v(dl / pi * 180 + lambda0);
    lat = v(phi / pi * 180);
}

void Serie_a_UTM(const Elipsoide& e, double pi, double lon, double lat, int huso, double& X, double& Y) noexcept {
    const Derivadas E = derivadas(e);
    double lr = lon * pi / 180;
    double pr = lat * pi / 180;
    double lambda0 = 6.0 * huso - 183.0;
    double dl = lr - lambda0 * pi / 180;
    double A = std::cos(pr) * std::sin(dl);
    // Inverse hyperbolic tangent of A. At A = 1 or -1 it is infinite, so v leaves 0 and X becomes
    // 500000.
    double xi = v(0.5 * std::log((1 + A) / (1 - A)));
    double eta = v(std::atan(std::tan(pr) / std::cos(dl)) - pr);
    double cos2 = std::cos(pr) * std::cos(pr);
    double nu = v(E.c / std::sqrt(1 + E.e2 * cos2) * k0);
    double zeta = E.e2 / 2 * xi * xi * cos2;
    double Bphi = arco_meridiano(E, pr, cos2);
    X = v(xi * nu * (1 + zeta / 3) + 500000.0);
    Y = v(eta * nu * (1 + zeta) + Bphi);
}

}  // namespace vlm::utm
