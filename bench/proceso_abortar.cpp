// 10^6 abort checks as a long loop makes them, with the step counter shown
// in a label, against the reference of reading "Termina" from the settings
// store at every step.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/services/proceso.h"
#include "bench/carpeta_temporal.h"
#include "common/registro.h"

namespace {

constexpr std::int32_t kPasos = 1'000'000;

struct Etiquetas : vlm::Ventana_Proceso {
    std::string uno;
    void Etiqueta(int i, const std::string& t) override {
        if (i == 1) uno = t;
    }
};

void perfil() {
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    auto d = vlm::bench::Carpeta_Temporal() / "vlm_bench_proceso";
    std::filesystem::create_directories(d);
    setenv("XDG_CONFIG_HOME", d.c_str(), 1);
    setenv("XDG_DATA_HOME", d.c_str(), 1);
}

void BM_Abortar_Inactivo(benchmark::State& st) {
    perfil();
    vlm::Proceso_Reinicia();
    Etiquetas w;
    vlm::set_ventana_proceso(&w);
    for (auto _ : st) {
        bool parar = false;
        for (std::int32_t i = 1; i <= kPasos; ++i) parar |= Pregunta_Abortar("b", i, kPasos, true);
        benchmark::DoNotOptimize(parar);
    }
    vlm::set_ventana_proceso(nullptr);
}
BENCHMARK(BM_Abortar_Inactivo)->Unit(benchmark::kMillisecond);

void BM_Abortar_En_Proceso(benchmark::State& st) {
    perfil();
    vlm::Proceso_Reinicia();
    Etiquetas w;
    vlm::set_ventana_proceso(&w);
    Inicia("b", false);
    for (auto _ : st) {
        bool parar = false;
        for (std::int32_t i = 1; i <= kPasos; ++i) parar |= Pregunta_Abortar("b", i, kPasos, true);
        benchmark::DoNotOptimize(parar);
    }
    Finaliza();
    vlm::set_ventana_proceso(nullptr);
}
BENCHMARK(BM_Abortar_En_Proceso)->Unit(benchmark::kMillisecond);

// Reference: the settings read at every step, 10^4 steps (x100 for 10^6).
void BM_Referencia_Lectura_Ajuste_1e4(benchmark::State& st) {
    perfil();
    for (auto _ : st) {
        int n = 0;
        for (int i = 0; i < 10'000; ++i) n += R_Lee_un_dato_en_Win("Velmora", "Proceso", "Termina", "0") == "1";
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_Referencia_Lectura_Ajuste_1e4)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
