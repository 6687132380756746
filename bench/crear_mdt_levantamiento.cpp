// MDT > "Crear el MDT" on the LiDAR-like survey (bench/levantamiento_lidar.h:
// Arg 0 million points, 100 break polylines, so the classic method) in the
// program as installed (its own view offscreen at 1920 x 1080), its dialog
// accepted as it opens: timed from the command to the finished picture.
// Arg 1: 0 as shipped; 1 the reference, the same survey with its points
// inserted one by one on this thread (the classic service alone); 2 the
// lattice of as many points (bench/programa_lidar.h, no break line, so the
// fast method) for the goal it is held to; 3 that lattice with its model
// already built, built again (the old model is kept until the new one is
// complete: the peak beside 2's shows what that holds). `huella` is a sum over the
// model's triangles of a hash of their sorted corner numbers: equal for
// Arg 1 0 and 1 when both give the same triangles.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "app/commands/motor/despacho.h"
#include "app/core/model/estado.h"
#include "app/render/redibujo_planta.h"
#include "app/terrain/clasico.h"
#include "app/terrain/mdt.h"
#include "bench/levantamiento_programa.h"
#include "bench/memoria_proceso.h"
#include "bench/programa_lidar.h"
#include "libs/Vlm4_Printer/f_Tril.h"

namespace {

vlm::bench::Programa_Lidar& programa() {
    static auto* p = new vlm::bench::Programa_Lidar("crear_mdt_levantamiento", 0);  // kept: no widget outlives the app
    return *p;
}

double huella() {
    const auto& T = Dibujo_Actual.Tr;
    std::uint64_t h = 0;
    for (std::int32_t i = 0; i <= T.NoTri; ++i) {
        std::array<std::uint64_t, 3> v{std::uint64_t(T.V1[i]), std::uint64_t(T.V2[i]), std::uint64_t(T.V3[i])};
        std::sort(v.begin(), v.end());
        std::uint64_t k = (v[0] * 0x9E3779B97F4A7C15ull) ^ (v[1] * 0xC2B2AE3D27D4EB4Full) ^ (v[2] * 0x165667B19E3779F9ull);
        k ^= k >> 29;
        h += k * 0xBF58476D1CE4E5B9ull;
    }
    return double(h >> 12);
}

void BM_Crear_MDT_Levantamiento(benchmark::State& st) {
    auto& p = programa();
    (void)p;
    const std::size_t n = std::size_t(st.range(0)) * 1000000;
    // About 340 bytes a point at the command's peak, and some to spare: a
    // size whose memory is not free is skipped, not run.
    const double necesita = 420.0 * double(n);
    if (vlm::bench::Salta_Sin_Memoria(st, necesita)) return;
    const int caso = int(st.range(1));
    auto& nucleo = vlm::terreno::clasico_por_nucleo();
    nucleo.activo = caso != 1;
    double pico = 0, triangulos = 0, cpu = 0;
    for (auto _ : st) {
        st.PauseTiming();
        vlm::ordenes::Orden_Ejecuta("1101");  // "Nuevo"
        if (caso >= 2) {
            vlm::bench::Programa_Lidar::pon_malla(int(std::lround(std::sqrt(double(n)))));
            auto& T = Dibujo_Actual.Tr;
            T.NoTri = -1;
            T.V1.ReDim(0), T.V2.ReDim(0), T.V3.ReDim(0);
            if (caso == 3) {
                vlm::bench::Acepta_Al_Abrirse<f_Tril> acepta;
                vlm::ordenes::Orden_Ejecuta("2611");
                vlm::render::Redibujo_Aplazado_Espera();
            }
        } else {
            vlm::bench::Pon_Levantamiento(n);
        }
        vlm::bench::Programa_Lidar::eventos(50);
        vlm::bench::Reinicia_Pico_Residente();
        const std::clock_t c0 = std::clock();
        st.ResumeTiming();
        {
            vlm::bench::Acepta_Al_Abrirse<f_Tril> acepta;
            vlm::ordenes::Orden_Ejecuta("2611");
        }
        vlm::render::Redibujo_Aplazado_Espera();
        QApplication::processEvents();
        st.PauseTiming();
        cpu = 1e3 * double(std::clock() - c0) / CLOCKS_PER_SEC;
        pico = double(vlm::bench::Memoria_Residente().pico);
        triangulos = Dibujo_Actual.Tr.NoTri + 1;
        st.counters["huella"] = huella();
        st.ResumeTiming();
    }
    nucleo.activo = true;
    // Each step's wall time, and the CPU of all threads in it with the
    // page faults of its fresh memory (the system's clearing of it is CPU too).
    for (const auto& q : vlm::terreno::Ultimos_Pasos_MDT()) {
        st.counters[std::string("paso_") + q.nombre + "_ms"] = q.segundos * 1e3;
        st.counters[std::string("cpu_") + q.nombre + "_ms"] = q.uso.cpu * 1e3;
        st.counters[std::string("sis_") + q.nombre + "_ms"] = q.uso.sistema * 1e3;
        st.counters[std::string("fallos_") + q.nombre] = double(q.uso.fallos);
    }
    st.counters["triangulos"] = triangulos;
    st.counters["cpu_ms"] = cpu;
    st.counters["pico_MB"] = pico / 1e6;
}
BENCHMARK(BM_Crear_MDT_Levantamiento)
    ->Args({10, 0})
    ->Args({10, 1})
    ->Args({10, 2})
    ->Args({10, 3})
    ->Args({30, 0})
    ->Args({30, 2})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
