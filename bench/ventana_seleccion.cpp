// A window over a quarter of a random survey of 1 M and 10 M points: the
// selection's passes (mark table, strict and edge tests, the list rebuilt in
// index order) beside a reference that masks the coordinate arrays by the
// same box and gathers the indices, as a numpy mask would. The goal: within
// twice the reference and under 0.5 s at 10 M.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/commands/seleccion/ventana_seleccion.h"
#include "app/core/model/estado.h"
#include "bench/levantamiento_azar.h"

namespace {

using namespace vlm::bench;

void prepara(int n) {
    static int hecho = 0;
    if (hecho == n) return;
    std::uint32_t s = 7;
    Levantamiento_Azar(n, s);
    auto& d = Dibujo_Actual;
    d.Pun.DibujaPtos = 1;
    hecho = n;
}

constexpr double X1 = kX0 + 0.25 * kLado, X2 = kX0 + 0.75 * kLado, Y1 = kY0 + 0.25 * kLado, Y2 = kY0 + 0.75 * kLado;

void BM_Ventana_Seleccion(benchmark::State& st) {
    const int n = static_cast<int>(st.range(0));
    prepara(n);
    for (auto _ : st) {
        auto& s = Dibujo_Actual.Sel_Pun;
        s.n = 0;
        s.L.ReDim(0);
        vlm::seleccion::Ventana_Selecciona(X1, Y1, X2, Y2);
        benchmark::DoNotOptimize(s.n);
    }
    st.counters["tomados"] = Dibujo_Actual.Sel_Pun.n;
}

void BM_Mascara_Referencia(benchmark::State& st) {
    const int n = static_cast<int>(st.range(0));
    prepara(n);
    const auto& P = Dibujo_Actual.Pt;
    std::vector<std::int32_t> r;
    for (auto _ : st) {
        std::vector<char> m(static_cast<std::size_t>(n) + 1);
        for (int i = 1; i <= n; ++i)
            m[static_cast<std::size_t>(i)] = P.X[i] >= X1 && P.X[i] <= X2 && P.Y[i] >= Y1 && P.Y[i] <= Y2;
        r.clear();
        for (int i = 1; i <= n; ++i)
            if (m[static_cast<std::size_t>(i)]) r.push_back(i);
        benchmark::DoNotOptimize(r.data());
    }
    st.counters["tomados"] = static_cast<double>(r.size());
}

}  // namespace

BENCHMARK(BM_Ventana_Seleccion)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mascara_Referencia)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
