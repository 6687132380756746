// One mouse move of a dragged selection: the preview segments of 50
// selected points in a drawing of 10^6 points and 10^5 polylines of 10
// vertices (10^6 vertices), beside the scan that visits every vertex once
// per selected point (what the listing costs when each selected point looks
// through every polyline).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "app/core/entities/polilineas.h"
#include "app/core/model/estado.h"

namespace {

void prepara() {
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    vlm::Estado_Reinicia();
    auto& d = Dibujo_Actual;
    const std::int32_t n = 1000000;
    d.Pt.nPtos = n;
    d.Pt.X.ReDim(n); d.Pt.Y.ReDim(n); d.Pt.z.ReDim(n); d.Pt.Nmb.ReDim(n);
    d.Pt.Codigo.ReDim(n); d.Pt.Inform.ReDim(n); d.Pt.CapaP.ReDim(n);
    d.Cp.nocap = 1;
    d.Cp.Capas.ReDim(1);
    d.Cp.Capas[1].activa = VTrue;
    d.Cn.NoPoli = 100000;
    d.Cn.Cn.ReDim(d.Cn.NoPoli);
    for (std::int32_t j = 1; j <= d.Cn.NoPoli; ++j) {
        auto& p = d.Cn.Cn[static_cast<std::size_t>(j)];
        p.nVer = 10;
        p.Ver.ReDim(10);
        for (std::int32_t v = 1; v <= 10; ++v) p.Ver[static_cast<std::size_t>(v)] = (j - 1) * 10 + v;
        p.Capa = 1;
    }
    d.Sel_Pun.n = 50;
    d.Sel_Pun.L.ReDim(50);
    for (std::int32_t k = 1; k <= 50; ++k) d.Sel_Pun.L[static_cast<std::size_t>(k)] = k * 19997;
}

void BM_Referencia_Vertices_por_Punto(benchmark::State& st) {
    prepara();
    const auto& d = Dibujo_Actual;
    for (auto _ : st) {
        std::int64_t toques = 0;
        for (std::int32_t s = 1; s <= d.Sel_Pun.n; ++s) {
            const std::int32_t P = d.Sel_Pun.L[static_cast<std::size_t>(s)];
            for (std::int32_t j = 1; j <= d.Cn.NoPoli; ++j) {
                const auto& p = d.Cn.Cn[static_cast<std::size_t>(j)];
                for (std::int32_t v = 1; v <= p.nVer; ++v) toques += p.Ver[static_cast<std::size_t>(v)] == P;
            }
        }
        benchmark::DoNotOptimize(toques);
    }
}
BENCHMARK(BM_Referencia_Vertices_por_Punto)->Unit(benchmark::kMillisecond);

void BM_Sel_Puntos_Polilineas(benchmark::State& st) {
    prepara();
    for (auto _ : st) {
        Sel_Puntos_Polilineas();
        benchmark::DoNotOptimize(nTramos_Sel_Uno);
    }
    st.counters["tramos"] = nTramos_Sel_Uno + nTramos_Sel_Ambos;
}
BENCHMARK(BM_Sel_Puntos_Polilineas)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
