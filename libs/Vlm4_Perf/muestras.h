#pragma once
// The order of profile samples, decided once for the whole library.
//
// Samples are ordered by ascending distance; samples of EQUAL distance end in
// the reverse of the order in which they were recorded (the last recorded
// first). This is the rule the system's exchange sort gives wherever two
// equal distances meet directly, it keeps the dedupe example of the height
// members ((0, 10), (5, 12), (5.0005, 12.0004), (5, 11) -> (0, 10), (5, 11),
// (5, 12)), and it is one stable sort, O(n log n), instead of exchange passes.
#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

#include "types/varray.h"

namespace vlm::perf {

// Positions 1..n of `d` in the library's sample order.
inline std::vector<std::int32_t> Orden_Muestras(std::int32_t n, const VArray<double>& d) {
    std::vector<std::int32_t> p(n > 0 ? static_cast<std::size_t>(n) : 0);
    for (std::int32_t i = 0; i < n; ++i) p[static_cast<std::size_t>(i)] = n - i;
    std::stable_sort(p.begin(), p.end(), [&](std::int32_t a, std::int32_t b) {
        return d[static_cast<std::size_t>(a)] < d[static_cast<std::size_t>(b)];
    });
    return p;
}

// Sorts samples 1..Ptos of (d, z) and, unless `todos`, drops each sample
// whose distance and height both lie strictly within `tolerancia` of the last
// kept one (0: exact repeats only). Ptos and the arrays (sized 0..Ptos) take
// the result. Fewer than 2 samples are left as they are.
inline void Ordena_Muestras(std::int32_t& Ptos, VArray<double>& d, VArray<double>& z, VArray<std::string>* cd,
                            double tolerancia, bool todos = false) {
    if (Ptos < 2) return;
    const auto orden = Orden_Muestras(Ptos, d);
    VArray<double> nd, nz;
    VArray<std::string> nc;
    nd.ReDim(0);
    nz.ReDim(0);
    if (cd) nc.ReDim(0);
    for (std::int32_t k : orden) {
        const double dk = d[static_cast<std::size_t>(k)], zk = z[static_cast<std::size_t>(k)];
        if (!todos && nd.size() > 1) {
            const double db = nd.vec().back(), zb = nz.vec().back();
            const bool igual = tolerancia > 0 ? (dk > db - tolerancia && dk < db + tolerancia && zk > zb - tolerancia &&
                                                 zk < zb + tolerancia)
                                              : (dk == db && zk == zb);
            if (igual) continue;
        }
        nd.push_back(dk);
        nz.push_back(zk);
        if (cd) nc.push_back(std::move((*cd)[static_cast<std::size_t>(k)]));
    }
    Ptos = static_cast<std::int32_t>(nd.size()) - 1;
    d = std::move(nd);
    z = std::move(nz);
    if (cd) *cd = std::move(nc);
}

}  // namespace vlm::perf
