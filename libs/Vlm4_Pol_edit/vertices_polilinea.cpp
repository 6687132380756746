#include "libs/Vlm4_Pol_edit/vertices_polilinea.h"

#include <cmath>
#include <cstdio>

#include "common/texto.h"

namespace vlm::pol_edit {

std::int64_t Numero_de_Celda(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
    std::int64_t v = 0;
    bool hay = false;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
        hay = true;
        // Past any point count: the caller refuses it.
        if (v < 100000000000LL) v = v * 10 + (t[i] - '0');
    }
    return hay ? v : 0;
}

std::string Perimetro_Superficie(const VArray<std::int32_t>& ver, std::int32_t n, const VArray<double>& X,
                                 const VArray<double>& Y) {
    double A = 0, P = 0;
    const auto npt = static_cast<std::int64_t>(std::min(X.size(), Y.size()));
    auto ok = [&](std::int32_t i) {
        if (i < 1 || i >= static_cast<std::int32_t>(ver.size())) return false;
        const std::int32_t p = ver[static_cast<std::size_t>(i)];
        return p >= 1 && p < npt;
    };
    bool sano = n >= 1 && ok(1);
    for (std::int32_t i = 2; i <= n && sano; ++i) {
        if (!ok(i)) {
            sano = false;
            break;
        }
        const auto a = static_cast<std::size_t>(ver[static_cast<std::size_t>(i - 1)]);
        const auto b = static_cast<std::size_t>(ver[static_cast<std::size_t>(i)]);
        A += (X[a] - X[b]) * 0.5 * (Y[a] + Y[b]);
        P += std::hypot(X[a] - X[b], Y[a] - Y[b]);
    }
    A = std::fabs(A);
    if (!sano || !ok(n)) A = 0;
    else {
        const auto p1 = static_cast<std::size_t>(ver[1]), pn = static_cast<std::size_t>(ver[static_cast<std::size_t>(n)]);
        if (X[p1] != X[pn] || Y[p1] != Y[pn]) A = 0;
    }
    std::string s = "Perimetro=  " + S_FM0(P, 3) + " m, ";
    if (A != 0) s += "  , Superf.= " + S_FM0(A, 2) + " m2";
    return s;
}

}  // namespace vlm::pol_edit
