#include "app/core/util/utm.h"

#include <cmath>

namespace {

constexpr double a = 6378137.0;
constexpr double b = 6356752.314245;
constexpr double k0 = 0.9996;
constexpr double PI = 3.141592654;  // rounded, as the system has always used it
constexpr double R = 6366197.724;

// A failed step (overflow, division by zero, log of 0) leaves 0.
inline double v(double x) { return std::isfinite(x) ? x : 0.0; }

struct Elipse {
    double e2, c;  // second eccentricity squared, polar radius of curvature
};
const Elipse& elipse() {
    static const Elipse e{(a * a - b * b) / (b * b), a * a / b};
    return e;
}

double arco_meridiano(double phi, double cos2) {
    const Elipse& E = elipse();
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

void UTM_a_Geo(double X, double Y, double& lambda, double& phi_out, std::int16_t zona) noexcept {
    if (!std::isfinite(X) || !std::isfinite(Y)) {
        lambda = phi_out = kUTM_Sin_Valor;
        return;
    }
    const Elipse& E = elipse();
    double y = Y;
    int z = zona;
    if (z < 0) {
        y = Y - 10000000.0;
        z = -z;
    }
    double lambda0 = 6.0 * z - 183.0;
    double phi1 = v(y / (R * k0));
    double cos2 = std::cos(phi1) * std::cos(phi1);
    double nu = v(k0 * E.c / std::sqrt(1 + E.e2 * cos2));
    double a1 = v((X - 500000.0) / nu);
    double Bphi = arco_meridiano(phi1, cos2);
    double b1 = v((y - Bphi) / nu);
    double zeta = E.e2 * a1 * a1 / 2 * cos2;
    double xi = a1 * (1 - zeta / 3);
    double eta = b1 * (1 - zeta) + phi1;
    double sh = v((std::exp(xi) - std::exp(-xi)) / 2);
    double dl = v(std::atan(sh / std::cos(eta)));
    double tau = v(std::atan(std::cos(dl) * std::tan(eta)));
    double phi = phi1 + (1 + E.e2 * cos2 - 1.5 * E.e2 * std::sin(phi1) * std::cos(phi1) * (tau - phi1)) * (tau - phi1);
    lambda = v(dl / PI * 180 + lambda0);
    phi_out = v(phi / PI * 180);
}

void Geo_a_UTM(double lambda, double phi, double& X, double& Y, std::int16_t zona) noexcept {
    // The zone of a longitude far beyond any real one does not fit a whole
    // number: no coordinates for it either.
    const double zona_de_lambda = std::floor(lambda / 6 + 31);
    if (!std::isfinite(lambda) || !std::isfinite(phi) ||
        (zona == 0 && !(std::fabs(zona_de_lambda) <= 32767))) {
        X = Y = kUTM_Sin_Valor;
        return;
    }
    const Elipse& E = elipse();
    bool sur = phi < 0;
    double lr = lambda * PI / 180;
    double pr = std::fabs(phi) * PI / 180;
    int z = zona != 0 ? zona : static_cast<int>(zona_de_lambda);
    double lambda0 = 6.0 * z - 183.0;
    double dl = lr - lambda0 * PI / 180;
    double A = std::cos(pr) * std::sin(dl);
    double xi = v(0.5 * std::log((1 + A) / (1 - A)));
    double eta = v(std::atan(std::tan(pr) / std::cos(dl)) - pr);
    double cos2 = std::cos(pr) * std::cos(pr);
    double nu = v(E.c / std::sqrt(1 + E.e2 * cos2) * k0);
    double zeta = E.e2 / 2 * xi * xi * cos2;
    double Bphi = arco_meridiano(pr, cos2);
    double x = xi * nu * (1 + zeta / 3) + 500000.0;
    double yy = eta * nu * (1 + zeta) + Bphi;
    if (sur) yy = 10000000.0 - yy;
    X = v(x);
    Y = v(yy);
}
