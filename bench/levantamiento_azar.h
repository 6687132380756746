#pragma once
// The random survey the snap benchmarks share: points spread evenly over a
// square of kLado metres with heights up to 200 m, all on the one layer (on), drawn by a small linear
// congruential generator so every run and machine sees the same drawing.
#include <cstdint>

#include "app/core/model/estado.h"

namespace vlm::bench {

constexpr double kX0 = 500000.0, kY0 = 4400000.0, kLado = 2000.0;

inline std::uint32_t siguiente(std::uint32_t& s) { return s = s * 1664525u + 1013904223u; }
inline double azar(std::uint32_t& s) { return (siguiente(s) >> 8) / 16777216.0; }

// The state reset, then n points over the square into the current drawing;
// s goes on from where the points left it.
inline void Levantamiento_Azar(int n, std::uint32_t& s) {
    vlm::Estado_Reinicia();
    auto& d = Dibujo_Actual;
    auto& p = d.Pt;
    p.nPtos = n;
    p.X.ReDim(n); p.Y.ReDim(n); p.z.ReDim(n); p.CapaP.ReDim(n);
    p.Nmb.ReDim(n); p.Codigo.ReDim(n);
    for (int i = 1; i <= n; ++i) {
        p.X[i] = kX0 + kLado * azar(s);
        p.Y[i] = kY0 + kLado * azar(s);
        p.CapaP[i] = 1;
    }
    // Heights from a stream of their own, so the plan positions stay those
    // of the benchmarks' earlier runs.
    std::uint32_t h = 11;
    for (int i = 1; i <= n; ++i) p.z[i] = 200 * azar(h);
    d.Cp.nocap = 1;
    d.Cp.Capas.ReDim(1);
    d.Cp.Capas[0].activa = d.Cp.Capas[1].activa = VTrue;
}

}  // namespace vlm::bench
