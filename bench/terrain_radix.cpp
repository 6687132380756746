// The model's radix sort of 20 M wide keys (a 10 M-point lattice's triangle
// centres) on the build's threads: eastings near 0, whose double keys crowd
// into a few binades, beside the same lattice moved to a survey's eastings
// (keys spread evenly over the first digit), measured in the same run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "app/terrain/delaunay.h"

namespace {

constexpr std::size_t kN = 20'000'000;
constexpr int kLado = 3163;

std::vector<std::uint64_t> claves(double origen) {
    std::vector<std::uint64_t> k(kN);
    std::mt19937_64 g(20261229);
    // Centres of the lattice's triangles: thirds of a metre.
    for (auto& c : k) c = vlm::terreno::clave_double(origen + double(g() % (3 * kLado)) / 3.0);
    return k;
}

void ordena(benchmark::State& st, double origen) {
    const auto k = claves(origen);
    std::vector<std::int32_t> o(kN);
    const int partes = vlm::terreno::partes_de(kN);
    for (auto _ : st) {
        vlm::terreno::orden_radix(std::span<const std::uint64_t>(k), std::span<std::int32_t>(o), 64, partes);
        benchmark::DoNotOptimize(o.data());
    }
    st.counters["hilos"] = partes;
    st.SetItemsProcessed(st.iterations() * std::int64_t(kN));
}

void BM_orden_radix_cerca_de_0(benchmark::State& st) { ordena(st, 0.0); }
void BM_orden_radix_este_de_obra(benchmark::State& st) { ordena(st, 500000.0); }

}  // namespace

BENCHMARK(BM_orden_radix_cerca_de_0)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(BM_orden_radix_este_de_obra)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK_MAIN();
