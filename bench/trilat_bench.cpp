// Contour computation on 2 M triangles and 200 levels, beside matplotlib's
// tricontour on the same triangles and levels (timed by the reference script
// in the same run). Prints the ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "bench/carpeta_temporal.h"
#include "bench/lienzo_nulo.h"
#include "libs/Vlm4_Trilat/c_curvado1.h"
#include "libs/Vlm4_Trilat/tests/modelos.h"
#include "platform/gdi/gdi.h"
#include "platform/progress/progreso.h"
#include "vlm_test/programa.h"

namespace {
namespace ps = vlm::platform;
using vlm::trilat::prueba::Modelo;

using vlm::bench::Lienzo_Nulo;

// Built on the first call and kept, so the benchmark and the reference work on identical data.
// Points count from 1 to nPun, triangles from 0 to nTri, which makes nTri + 1 of them.
const Modelo& modelo() {
    // 1001 × 1001 points, 2 M triangles, heights over 200 m.
    static const Modelo m = vlm::trilat::prueba::Malla(1001, 1001, 1.0, 500000, 4000000, 0.3, 11, [](double x, double y) {
        return 100 + 0.09 * x + 0.05 * y + 12 * std::sin(x / 37.0) * std::cos(y / 53.0) + 3 * std::sin((x - y) / 11.0);
    });
    return m;
}

// Seconds of the contour calculation in the latest iteration; each one overwrites it, and main
// divides the reference's times by it.
double ultimo_nuestro = 0;
long long lineas = 0;

void BM_Curvado_2M_200(benchmark::State& st) {
    const Modelo& m = modelo();
    Lienzo_Nulo lienzo;
    ps::BarraProgresoMemoria barra;
    for (auto _ : st) {
        // A new object per iteration, so no curves carry over. Its construction, set-up and
        // destruction count in the benchmark's reported time but not in ultimo_nuestro, whose
        // clock covers Curvado_calcula1 alone.
        c_Curvado1 c;
        c.Param_Dibujo(500000, 4000000, 1, 1000, &lienzo, &barra);
        c.Cota_Maxima = m.zmax;
        c.Cota_Minima = m.zmin;
        // The spacing follows the model's range: 250 m of heights gives 1.25 m between fine
        // contours and 6.25 m between masters.
        c.E_finas = (m.zmax - m.zmin) / 200;
        c.E_Maestras = 5 * c.E_finas;
        bool cancela = false;
        const auto t0 = std::chrono::steady_clock::now();
        c.Curvado_calcula1(m.nPun, m.X, m.Y, m.Z, m.nTri, m.V1, m.V2, m.V3, cancela);
        ultimo_nuestro = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        lineas = c.Get_Curvas().NoCurvas;
        benchmark::DoNotOptimize(lineas);
    }
    st.counters["triangles"] = m.nTri + 1;
    st.counters["lines"] = static_cast<double>(lineas);
}
BENCHMARK(BM_Curvado_2M_200)->Unit(benchmark::kMillisecond)->Iterations(3);

// The reference on the same triangles, levels and tie-broken heights.
// Seconds of tricontour and of its contour generator alone (-1 without python).
std::pair<double, double> tiempo_tricontour() {
    const Modelo& m = modelo();
    const double fina = (m.zmax - m.zmin) / 200;
    // Rounded, not truncated: a quotient of 199.9999 must still give 200 steps, hence 201 levels.
    const int L = static_cast<int>(std::nearbyint((m.zmax - m.zmin) / fina));
    std::vector<double> h(L + 1);
    // The lowest level is the multiple of the spacing at or below zmin: with zmin 83.4 and spacing
    // 1.25, 66 * 1.25 = 82.5.
    h[0] = std::floor(m.zmin / fina) * fina;
    for (int k = 1; k <= L; ++k) h[k] = h[k - 1] + fina;
    const auto ruta = vlm::bench::Carpeta_Temporal() / "trilat_bench_modelo.bin";
    {
        // The enclosing block closes the stream, and so flushes it, before the child process runs.
        std::ofstream f(ruta, std::ios::binary);
        const std::int64_t cab[3] = {m.nPun, m.nTri + 1, L + 1};
        f.write(reinterpret_cast<const char*>(cab), sizeof cab);
        f.write(reinterpret_cast<const char*>(m.X.data() + 1), sizeof(double) * m.nPun);
        f.write(reinterpret_cast<const char*>(m.Y.data() + 1), sizeof(double) * m.nPun);
        for (int i = 1; i <= m.nPun; ++i) {
            const double q = m.Z[i] / fina;
            // A height on a level, or less than 0.008 of a spacing above it, is raised by 0.004.
            // With spacing 1.25, height 100 gives q = 80 and becomes 100.004; height 101 gives
            // 80.8 and stays.
            const double z = (q - 0.004 < std::floor(q) + 0.004) ? m.Z[i] + 0.004 : m.Z[i];
            f.write(reinterpret_cast<const char*>(&z), sizeof z);
        }
        for (int t = 0; t <= m.nTri; ++t) {
            // Less 1, because the first point written has position 0 in the file.
            const std::int32_t v[3] = {m.V1[t] - 1, m.V2[t] - 1, m.V3[t] - 1};
            f.write(reinterpret_cast<const char*>(v), sizeof v);
        }
        f.write(reinterpret_cast<const char*>(h.data()), sizeof(double) * h.size());
    }
    std::string py = "/usr/bin/python3";
    if (!std::filesystem::exists(py)) py = "python3";
    const auto r = vlm::test::ejecuta({py, VLM_TRICONTOUR_REF, "tiempo", ruta.string()}, vlm::test::opciones().sin_errores());
    double t = -1, g = -1;
    // A failed run or a missing number resets both, as sscanf may already have filled t alone.
    if (r.estado != 0 || std::sscanf(r.salida.c_str(), "%lf %lf", &t, &g) != 2) t = g = -1;
    std::filesystem::remove(ruta);
    return {t, g};
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Runs after the benchmarks, since the ratio needs ultimo_nuestro.
    const auto [ref, nucleo] = tiempo_tricontour();
    if (ref > 0)
        std::printf("matplotlib tricontour: %.3f s (its generator alone %.3f s); c_Curvado1: %.3f s; "
                    "ratio %.1fx (%.1fx against the generator alone; goal >= 5x)\n",
                    ref, nucleo, ultimo_nuestro, ref / ultimo_nuestro, nucleo / ultimo_nuestro);
    else
        std::printf("matplotlib tricontour not available: c_Curvado1 %.3f s\n", ultimo_nuestro);
    benchmark::Shutdown();
    return 0;
}
