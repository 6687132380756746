// A 50 km axis of 500 vertices (legs of 100 m, curves R = 150 with 30 m
// clothoids turning 20 grads left and right) drawn over the plan view. The
// redraw after the first computation only checks the axis against what it
// was computed from and draws it; the reference, in the same run, forgets
// the computed axis before each redraw and so computes it again.
#include <benchmark/benchmark.h>

#include <cmath>

#include "app/core/model/estado.h"
#include "app/core/util/topografia.h"
#include "app/roads/alineacion/eje_planta.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "bench/lienzo_nulo.h"

namespace {

constexpr std::int32_t kVertices = 500;

void prepara() {
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    vlm::Estado_Reinicia();
    auto& d = Dibujo_Actual;
    auto& p = d.Pt;
    p.nPtos = kVertices;
    p.Nmb.ReDim(kVertices); p.X.ReDim(kVertices); p.Y.ReDim(kVertices); p.z.ReDim(kVertices);
    p.Codigo.ReDim(kVertices); p.Inform.ReDim(kVertices); p.CapaP.ReDim(kVertices);
    double X = 0, Y = 0, az = 100;
    for (std::int32_t i = 1; i <= kVertices; ++i) {
        const auto k = static_cast<std::size_t>(i);
        p.X[k] = X;
        p.Y[k] = Y;
        if (i > 1 && i < kVertices) p.Codigo[k] = "R=150 L=30";
        az += i % 2 ? 20 : -20;
        Polar_a_XY(X, Y, az, 100, X, Y);
    }
    d.Cn.NoPoli = 1;
    d.Cn.Cn.ReDim(1);
    auto& c = d.Cn.Cn[1];
    c.nVer = kVertices;
    c.Ver.ReDim(kVertices);
    c.Ver[0] = -3001;
    for (std::int32_t i = 1; i <= kVertices; ++i) c.Ver[static_cast<std::size_t>(i)] = i;
    // The whole axis in a 1000-pixel view.
    d.Zm.EE = 50;
    d.Zm.Ox = -1000;
    d.Zm.oY = -25000;
}

void BM_Redibujo_Eje_Calculado(benchmark::State& st) {
    prepara();
    vlm::bench::Lienzo_Nulo lienzo;
    vlm::roads::Ejes_Olvida();
    vlm::roads::Clo_Pinta(lienzo, 1, false);  // the first computation
    const auto& o = vlm::roads::Eje_Calculado(1, false);
    for (auto _ : st) vlm::roads::Clo_Pinta(lienzo, 1, false);
    st.counters["muestras"] = static_cast<double>(o.Eje.size());
    st.counters["km"] = o.PK_Final / 1000;
}
BENCHMARK(BM_Redibujo_Eje_Calculado)->Unit(benchmark::kMillisecond);

void BM_Redibujo_Eje_Recalculado(benchmark::State& st) {
    prepara();
    vlm::bench::Lienzo_Nulo lienzo;
    for (auto _ : st) {
        vlm::roads::Ejes_Olvida();
        vlm::roads::Clo_Pinta(lienzo, 1, false);
    }
}
BENCHMARK(BM_Redibujo_Eje_Recalculado)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
