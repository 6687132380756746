// Appending n points one at a time through Punto_crea (the seven point
// arrays of the current drawing, layer checks, error trap) beside the same
// records pushed into seven std::vectors. The per-point time stays flat from
// 10 k to 1 M: the growth is amortised.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/core/entities/capas.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"

namespace {

void prepara() {
    vlm::Estado_Reinicia();
    vlm::Interaccion_Reinicia();
    vlm::Entidades_Inicia();
    Capas_crea("Puntos", true, 255, 0, true, 0, false, false);
}

void BM_Punto_crea(benchmark::State& st) {
    const auto n = static_cast<std::int32_t>(st.range(0));
    const std::string nombre = "P", codigo = "C";
    for (auto _ : st) {
        st.PauseTiming();
        prepara();
        st.ResumeTiming();
        for (std::int32_t i = 1; i <= n; ++i) Punto_crea(nombre, i * 0.5, i * 0.25, 100, codigo, 1);
        benchmark::DoNotOptimize(Dibujo_Actual.Pt.X.data());
        if (Dibujo_Actual.Pt.nPtos != n) st.SkipWithError("wrong count");
    }
    st.SetItemsProcessed(st.iterations() * n);
}

void BM_vector_push_back(benchmark::State& st) {
    const auto n = static_cast<std::int32_t>(st.range(0));
    const std::string nombre = "P", codigo = "C";
    for (auto _ : st) {
        std::vector<std::string> Nmb(1), Codigo(1), Inform(1);
        std::vector<double> X(1), Y(1), z(1);
        std::vector<std::int16_t> CapaP(1);
        for (std::int32_t i = 1; i <= n; ++i) {
            Nmb.push_back(nombre);
            X.push_back(i * 0.5);
            Y.push_back(i * 0.25);
            z.push_back(100);
            Codigo.push_back(codigo);
            Inform.emplace_back();
            CapaP.push_back(1);
        }
        benchmark::DoNotOptimize(X.data());
        benchmark::DoNotOptimize(Nmb.data());
    }
    st.SetItemsProcessed(st.iterations() * n);
}

}  // namespace

BENCHMARK(BM_Punto_crea)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_vector_push_back)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
