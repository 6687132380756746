#pragma once
// Ascending order of positions 1..n as the exchange sort of the profile and
// cut routines leaves it: neighbours are exchanged when the first is greater
// or equal, pass after pass, which fixes where equal keys end. Without equal
// keys any sort gives that order, so a fast sort is used and the pass-by-pass
// exchange runs only when ties are present.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace vlm::geo::detail {

// Returns perm with perm[k] (k = 0..n-1) the position (1-based) that ends at k + 1.
template <class Clave>
std::vector<std::int32_t> Orden_Burbuja(std::int32_t n, Clave clave) {
    std::vector<std::int32_t> p(n > 0 ? static_cast<std::size_t>(n) : 0);
    for (std::int32_t i = 0; i < n; ++i) p[static_cast<std::size_t>(i)] = i + 1;
    if (n < 2) return p;
    bool simple = true;
    for (std::int32_t i = 1; i <= n && simple; ++i) simple = !std::isnan(clave(i));
    if (simple) {
        std::sort(p.begin(), p.end(), [&](std::int32_t a, std::int32_t b) {
            return clave(a) < clave(b);
        });
        for (std::size_t k = 1; k < p.size() && simple; ++k) {
            simple = clave(p[k - 1]) != clave(p[k]);
        }
        if (simple) return p;
        for (std::int32_t i = 0; i < n; ++i) p[static_cast<std::size_t>(i)] = i + 1;
    }
    for (std::int32_t pass = 1; pass <= n - 1; ++pass) {
        for (std::int32_t j = 0; j < n - pass; ++j) {
            auto& a = p[static_cast<std::size_t>(j)];
            auto& b = p[static_cast<std::size_t>(j) + 1];
            if (clave(a) >= clave(b)) std::swap(a, b);
        }
    }
    return p;
}

}  // namespace vlm::geo::detail
