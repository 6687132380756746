#include "app/core/util/utm.h"

#include <cmath>

#include "common/utm_serie.h"

namespace {
constexpr double PI = 3.141592654;  // rounded, as the system has always used it
}  // namespace

void UTM_a_Geo(double X, double Y, double& lambda, double& phi_out, std::int16_t zona) noexcept {
    if (!std::isfinite(X) || !std::isfinite(Y)) {
        lambda = phi_out = kUTM_Sin_Valor;
        return;
    }
    double y = Y;
    int z = zona;
    if (z < 0) {
        y = Y - 10000000.0;
        z = -z;
    }
    vlm::utm::Serie_a_Geograficas(vlm::utm::kWGS84, PI, X, y, z, lambda, phi_out);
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
    const bool sur = phi < 0;
    const int z = zona != 0 ? zona : static_cast<int>(zona_de_lambda);
    double yy = 0;
    vlm::utm::Serie_a_UTM(vlm::utm::kWGS84, PI, lambda, std::fabs(phi), z, X, yy);
    Y = sur ? 10000000.0 - yy : yy;
}
