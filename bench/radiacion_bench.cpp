// One computation of a field book of N = 10^4 rows (100 stations, each a
// known point or an earlier target, 100 sights each) over P = 10^4 known
// points, as the window reruns it at every edited cell; beside it the name
// lookups done by linear first-match scans, N x (P + N) comparisons, which
// the hashed lookups of the computation replace.
#include <benchmark/benchmark.h>

#include <string>

#include "libs/Vlm4_Rad/radiacion.h"

namespace {

constexpr int kP = 10000, kN = 10000;

vlm::rad::Libreta libreta() {
    vlm::rad::Libreta l;
    l.P = kP;
    l.Conocidos.ReDim(kP);
    for (int i = 1; i <= kP; ++i) l.Conocidos[i] = {"K" + std::to_string(i), 1000.0 + i, 2000.0 + i, 100};
    l.N = kN;
    l.Obs.ReDim(kN);
    for (int r = 1; r <= kN; ++r) {
        const int e = (r - 1) / 100;
        l.Obs[r] = {"K" + std::to_string(kP - e * 7), r % 100 == 1 ? "K1" : "R" + std::to_string(r),
                    std::to_string((r * 37) % 400), "100", "25.5", "1.5", "1.6", ""};
    }
    return l;
}

void BM_Radiacion1(benchmark::State& s) {
    vlm::rad::Libreta l = libreta();
    VArray<std::int32_t> estado;
    for (auto _ : s) {
        vlm::rad::Radiacion1(l, estado, "0", 1);
        benchmark::DoNotOptimize(l.Resultados[kN].X);
    }
}
BENCHMARK(BM_Radiacion1)->Unit(benchmark::kMillisecond);

// The reference: the lookups of the same book by linear first-match scans.
void BM_Busquedas_Lineales(benchmark::State& s) {
    const vlm::rad::Libreta l = libreta();
    for (auto _ : s) {
        long hallados = 0;
        for (int r = 1; r <= kN; ++r) {
            const std::string& est = l.Obs[r].Estacion;
            int i = 1;
            while (i <= kP && l.Conocidos[i].Nombre != est) ++i;
            if (i > kP)
                for (int j = 1; j < r && l.Obs[j].Visado != est; ++j) ++hallados;
            else
                ++hallados;
        }
        benchmark::DoNotOptimize(hallados);
    }
}
BENCHMARK(BM_Busquedas_Lineales)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
