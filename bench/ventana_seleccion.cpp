// A window over a quarter of a random survey of 1 M and 10 M points: the
// selection's passes as the window command runs them (mark table, strict
// and edge tests, the list rebuilt in index order, the points to mark
// handed back), beside numpy's mask of the same coordinates by the same box
// and its gather of the indices (in a child process, its best of 5). The
// goal: within twice numpy and under 0.5 s at 10 M.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/commands/seleccion/ventana_seleccion.h"
#include "app/core/model/estado.h"
#include "bench/levantamiento_azar.h"
#include "bench/mascara_numpy.h"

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
        std::vector<std::int32_t> a_marcar;
        vlm::seleccion::Ventana_Selecciona(X1, Y1, X2, Y2, &a_marcar);
        benchmark::DoNotOptimize(s.n);
    }
    st.counters["tomados"] = Dibujo_Actual.Sel_Pun.n;
    double tomados = 0;
    st.counters["numpy_ms"] = vlm::bench::Mascara_Numpy(X1, Y1, X2, Y2, tomados);
    st.counters["numpy_tomados"] = tomados;
}

}  // namespace

BENCHMARK(BM_Ventana_Seleccion)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
