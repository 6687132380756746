// Index sort of 1 M doubles (Ordena_Doubles_con_Indice) beside std::sort of
// the same doubles, measured in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "app/core/util/ordena.h"

namespace {

constexpr std::int32_t kN = 1'000'000;

// Filled once from a fixed seed and handed out const, so both benchmarks sort the same unsorted
// doubles. Values sit at 1 to kN; element 0 is not part of the data.
const VArray<double>& valores() {
    static VArray<double> v = [] {
        VArray<double> a;
        a.ReDim(kN);
        std::mt19937_64 g(20261218);
        // Coordinates of a survey: eastings with millimetres.
        std::uniform_real_distribution<double> d(-50000.0, 650000.0);
        // Rounds to three decimals: 1234.56789 becomes 1234.568.
        for (std::int32_t i = 1; i <= kN; ++i) a[static_cast<std::size_t>(i)] = std::round(d(g) * 1000) / 1000;
        return a;
    }();
    return v;
}

void BM_Ordena_Doubles_con_Indice(benchmark::State& st) {
    const auto& v = valores();
    VArray<std::int32_t> idx;
    for (auto _ : st) {
        Ordena_Doubles_con_Indice(kN, v, idx, nullptr, "");
        benchmark::DoNotOptimize(idx.data());
    }
    st.SetItemsProcessed(st.iterations() * kN);
}

void BM_std_sort_doubles(benchmark::State& st) {
    const auto& v = valores();
    std::vector<double> w;
    for (auto _ : st) {
        // std::sort works in place, so each iteration needs a fresh unsorted copy, and that copy
        // is inside the measured time. The + 1 leaves out element 0.
        w.assign(v.begin() + 1, v.end());
        std::sort(w.begin(), w.end());
        benchmark::DoNotOptimize(w.data());
    }
    st.SetItemsProcessed(st.iterations() * kN);
}

}  // namespace

BENCHMARK(BM_Ordena_Doubles_con_Indice)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_std_sort_doubles)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
