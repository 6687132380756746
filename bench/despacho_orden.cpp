// The frame every command runs in (count, log in the settings, status
// panel, the four repairs of the entity arrays, busy mark, branch, autosave
// check, library-error check) on 1 M points, 2 M triangles and 100 k
// polylines, for a command that takes no undo level; beside a reference
// that only checks every index of the same arrays against their bounds,
// the least work a repair can do. Goal: under 50 ms a command.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/despacho.h"
#include "app/core/model/almacen.h"
#include "app/core/model/borra.h"
#include "app/core/model/estado.h"
#include "dibujo_grande.h"

namespace {

void prepara() {
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    vlm::Estado_Reinicia();
    Dibujos_Inicia();
    u_Velmora1 d;
    Llena_Dibujo_Grande(d);
    Dibujo_Actual.Pt = d.Pt;
    Dibujo_Actual.Tr = d.Tr;
    Dibujo_Actual.Cn = d.Cn;
    Dibujo_Actual.TeX = d.TeX;
    Dibujo_Actual.Cp = d.Cp;
    vlm::ordenes::Instala_Motor_Ordenes();
    vlm::ordenes::Registra_Rama("9352", [] {}, vlm::ordenes::Modifica::No);
}

void BM_Marco_Orden(benchmark::State& s) {
    prepara();
    for (auto _ : s) vlm::ordenes::Orden_Ejecuta("9352");
}
BENCHMARK(BM_Marco_Orden)->Unit(benchmark::kMillisecond);

void BM_Referencia_Limites(benchmark::State& s) {
    prepara();
    const auto& d = Dibujo_Actual;
    for (auto _ : s) {
        std::int64_t malos = 0;
        const std::int32_t np = d.Pt.nPtos;
        for (std::int32_t t = 0; t <= d.Tr.NoTri; ++t)
            malos += (d.Tr.V1[t] > np) + (d.Tr.V2[t] > np) + (d.Tr.V3[t] > np);
        for (std::int32_t l = 1; l <= d.Cn.NoPoli; ++l)
            for (std::int32_t v = 1; v <= d.Cn.Cn[l].nVer; ++v) malos += d.Cn.Cn[l].Ver[v] > np;
        for (std::int32_t i = 1; i <= np; ++i) malos += d.Pt.CapaP[i] > d.Cp.nocap;
        benchmark::DoNotOptimize(malos);
    }
}
BENCHMARK(BM_Referencia_Limites)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
