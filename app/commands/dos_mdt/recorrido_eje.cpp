#include "app/commands/dos_mdt/recorrido_eje.h"

#include <algorithm>
#include <cmath>

#include "app/core/util/topografia.h"

namespace vlm::dos_mdt {

namespace {
// Two sections closer than this along the axis are one (the profile
// service's own tolerance on distances).
constexpr double kMismaDistancia = 0.001;
}  // namespace

std::vector<Seccion_Eje> Secciones_Eje(const std::vector<double>& X, const std::vector<double>& Y,
                                       const std::vector<char>& especial, double d) {
    std::vector<Seccion_Eje> r;
    const std::size_t n = std::min(X.size(), Y.size());
    if (n < 2 || !(d > 0)) return r;
    double t = -d, A = 0, az = 0;
    for (std::size_t i = 1; i < n; ++i) {
        double l = 0;
        Distancia_Acimut_2P(X[i - 1], Y[i - 1], X[i], Y[i], az, l);
        A += l;
        while (t + d < A) {
            t += d;
            r.push_back({static_cast<std::int32_t>(i), t, A, az, true});
        }
        const bool esp = i < especial.size() && especial[i];
        if (esp && (r.empty() || r.back().distancia != A)) r.push_back({static_cast<std::int32_t>(i), A, A, az, false});
    }
    // The end of the axis: without it the last stretch would go unmeasured.
    if (r.empty() || A - r.back().distancia > kMismaDistancia)
        r.push_back({static_cast<std::int32_t>(n - 1), A, A, az, false});
    return r;
}

}  // namespace vlm::dos_mdt
