// Curvado > "Calcular curvas de nivel" on the 10 M-point lattice (20 M
// triangles) in the program as installed, its own view offscreen at 1920 x
// 1080: the dialog answered with the fine interval that gives 40 or 200
// levels over the model's heights and its other rows as they open (lines
// drawn as they are formed, smoothing on with 5 segments; Arg 1 = 0 turns
// the smoothing off), timed from the command to the finished picture, with
// the resident peak of the command beside the drawing's arrays and the
// contour record it leaves (its lines and their vertices), and the
// CPU seconds of every thread during the command (a busy machine stretches
// the wall time, not the CPU).
// Arg 2 = 0: as shipped; 1: the reference, the same command with the
// contours traced, smoothed and drawn on this thread alone.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <type_traits>

#include <malloc.h>
#include <sys/resource.h>

#include "app/commands/motor/despacho.h"
#include "app/core/model/estado.h"
#include "app/render/redibujo_planta.h"
#include "app/render/teselas_planta.h"
#include "bench/memoria_proceso.h"
#include "bench/levantamiento_programa.h"
#include "bench/programa_lidar.h"
#include "common/registro.h"
#include "libs/Vlm4_Trilat/c_curvado1.h"

namespace {

constexpr int Lado = 3163;

// CPU seconds of the whole process (every thread) so far: beside the wall
// time it tells a slower program from a busier machine.
double cpu_del_proceso() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + 1e-6 * double(u.ru_utime.tv_usec + u.ru_stime.tv_usec);
}

vlm::bench::Programa_Lidar& programa() {
    static auto* p = new vlm::bench::Programa_Lidar("curvado_orden", Lado);  // kept: no widget outlives the app
    return *p;
}

// Bytes of the drawing's points and triangles as it holds them: each
// array's reserved elements at their own size (a point's texts are 8-byte
// compact texts), and the blocks of the texts too long to be held inline
// (their bytes and a length word each).
template <class A>
double bytes_de(const A& a) {
    return double(a.vec().capacity() * sizeof(typename std::decay_t<decltype(a.vec())>::value_type));
}
double bytes_de_textos(const VArray<Texto_Compacto>& a) {
    double b = bytes_de(a);
    for (const auto& t : a.vec())
        if (t.size() > Texto_Compacto::kEnLinea) b += double(t.size() + sizeof(std::size_t));
    return b;
}
double bytes_del_dibujo() {
    const auto& D = Dibujo_Actual;
    const auto& P = D.Pt;
    const auto& T = D.Tr;
    return bytes_de(P.X) + bytes_de(P.Y) + bytes_de(P.z) + bytes_de_textos(P.Nmb) + bytes_de_textos(P.Codigo) +
           bytes_de_textos(P.Inform) + bytes_de(P.CapaP) + bytes_de(T.V1) + bytes_de(T.V2) + bytes_de(T.V3);
}

// A hash of every line's colour, master mark, level and vertices bit for
// bit, in the record's order: the same lines, in the same order, give the
// same number whichever way they were traced (six digits, as printed).
double huella_curvas() {
    const auto& C = Dibujo_Actual.Cv;
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    const auto mete = [&h](std::uint64_t v) {
        h ^= v + 0x632BE59BD9B4E019ull + (h << 6) + (h >> 2);
        h *= 0xC2B2AE3D27D4EB4Full;
    };
    const auto bits = [](double d) {
        std::uint64_t u;
        std::memcpy(&u, &d, sizeof u);
        return u;
    };
    for (std::int32_t i = 1; i <= C.NoCurvas; ++i) {
        const auto& c = C.Cv[static_cast<std::size_t>(i)];
        mete(std::uint64_t(std::uint32_t(c.col))), mete(std::uint64_t(c.Maest != 0)), mete(std::uint64_t(c.nVer));
        if (c.Ver.UBound() >= 0) mete(bits(c.Ver[0].z));
        for (const auto& v : c.Ver.xy()) mete(bits(v.X)), mete(bits(v.Y));
    }
    return double((h ^ (h >> 29)) % 999983);
}

void BM_Curvado(benchmark::State& st) {
    auto& p = programa();
    const int niveles = static_cast<int>(st.range(0));
    const bool suave = st.range(1) != 0, referencia = st.range(2) != 0;
    auto& D = Dibujo_Actual;
    auto& T = vlm::render::Teselas_Planta;
    const auto umbral = T.Umbral;
    const int hilos = c_Curvado1::Hilos_Por_Defecto;
    if (referencia) T.Umbral = std::int64_t{1} << 40, c_Curvado1::Hilos_Por_Defecto = 1;
    double pico = 0, antes = 0, cpu = 0;
    std::int64_t lineas = 0, vertices = 0;
    double registro = 0, huella = 0;
    for (auto _ : st) {
        st.PauseTiming();
        D.Cv = udt_Curvas{};
        D.Tri.DibujarCurvado = 0;
        malloc_trim(0);  // the last run's lines given back, so the peak is this run's
        vlm::bench::Programa_Lidar::eventos(50);
        vlm::bench::Reinicia_Pico_Residente();
        antes = double(vlm::bench::Memoria_Residente().actual);
        vlm::bench::Responde_Curvado(p, niveles, suave);
        st.ResumeTiming();
        const double cpu0 = cpu_del_proceso();
        vlm::ordenes::Orden_Ejecuta("2711");
        vlm::render::Redibujo_Aplazado_Espera();
        QApplication::processEvents();
        cpu = cpu_del_proceso() - cpu0;
        st.PauseTiming();
        pico = std::max(pico, double(vlm::bench::Memoria_Residente().pico));
        lineas = D.Cv.NoCurvas, vertices = 0;
        for (std::int32_t i = 1; i <= D.Cv.NoCurvas; ++i) vertices += D.Cv.Cv[i].nVer + 1;
        registro = double(D.Cv.Cv.vec().capacity() * sizeof(T_Curvado0));
        for (const auto& c : D.Cv.Cv) registro += double(c.Ver.bytes());
        huella = huella_curvas();
        st.ResumeTiming();
    }
    T.Umbral = umbral;
    c_Curvado1::Hilos_Por_Defecto = hilos;
    st.counters["lineas"] = double(lineas);
    st.counters["huella"] = huella;  // equal as shipped and in the reference: the same lines
    st.counters["cpu_s"] = cpu;  // of every thread, during the command
    st.counters["vertices"] = double(vertices);
    st.counters["pico_MB"] = pico / 1e6;
    // The contour record the command leaves in the drawing: most of the
    // peak's growth over the resident size before it.
    st.counters["curvas_MB"] = registro / 1e6;
    st.counters["antes_MB"] = antes / 1e6;  // resident with the lattice and its model, before the command
    st.counters["dibujo_MB"] = bytes_del_dibujo() / 1e6;
    // The peak against the drawing as held (goal: within 2x), and the record's
    // bytes a vertex beside the floor of two doubles (16 B: X and Y; the
    // height is the line's own).
    st.counters["pico_x_dibujo"] = pico / bytes_del_dibujo();
    st.counters["curvas_B_vertice"] = vertices > 0 ? registro / double(vertices) : 0;
}
BENCHMARK(BM_Curvado)
    ->Args({40, 1, 0})
    ->Args({40, 1, 1})
    ->Args({200, 1, 0})
    ->Args({200, 1, 1})
    ->Args({200, 0, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
