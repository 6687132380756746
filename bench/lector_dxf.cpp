// The DXF import without its window: the file read into records and every
// record converted into a drawing, on the file bench/lector_dxf_ref.py
// writes (VLM_BENCH_DXF; else the script writes it into the run's own
// folder first, printing its references). Rate in bytes per second of the file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/carpeta_temporal.h"
#include "common/fichero_atomico.h"
#include "libs/Vlm4_Dxf_I/c_Dxf_Ip1.h"
#include "libs/Vlm4_Dxf_I/lector_dxf.h"
#include "vlm_test/programa.h"

namespace {

std::string ruta() {
    if (const char* e = std::getenv("VLM_BENCH_DXF")) return e;
    static const std::string r = [] {
        const std::string f = (vlm::bench::Carpeta_Temporal() / "vlm_bench_100mb.dxf").string();
        if (vlm::test::ejecuta({"/usr/bin/python3", std::string(VLM_BENCH_DIR) + "/lector_dxf_ref.py", f}).estado != 0)
            std::fprintf(stderr, "lector_dxf_ref.py failed\n");
        return f;
    }();
    return r;
}

void importa(benchmark::State& st, bool convierte) {
    const std::string r = ruta();
    if (!std::filesystem::exists(r)) {
        st.SkipWithError(("missing " + r + ": bench/lector_dxf_ref.py writes it").c_str());
        return;
    }
    std::int64_t bytes = 0, caras = 0;
    for (auto _ : st) {
        vlm::Fichero_Leido f(r);
        vlm::dxf::Dxf_Leido L;
        vlm::dxf::Lee_Texto_Dxf(f.bytes(), L);
        bytes += static_cast<std::int64_t>(f.bytes().size());
        caras = L.Dib[1].N_tri();
        if (convierte) {
            c_Dxf_Ip1 c;
            for (std::size_t d = 1; d < L.Dib.size(); ++d) c.Convierte_Dibujo(L.Dib[d], {}, true);
            benchmark::DoNotOptimize(c.Dibujo().Pt.nPtos);
        }
    }
    st.SetBytesProcessed(bytes);
    st.counters["caras"] = static_cast<double>(caras);
}

}  // namespace

BENCHMARK_CAPTURE(importa, lectura, false)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(importa, lectura_y_dibujos, true)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
