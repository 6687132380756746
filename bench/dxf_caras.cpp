// Bytes per second of the DXF export of 3D faces (header, tables and every
// face, written whole to a temporary and put in place) and of `cat` copying
// a file of the same size beside it: the export should keep at least half
// of cat's rate. Rates are bytes per second; items are faces.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/carpeta_temporal.h"
#include "libs/Vlm4_Dxf_e/c_DxfExp1.h"
#include "vlm_test/programa.h"

namespace {

std::int32_t caras() {
    const char* e = std::getenv("VLM_BENCH_CARAS");
    return e ? std::atoi(e) : 1'000'000;
}
std::string carpeta() { return vlm::bench::Carpeta_Datos(); }

// A terrain of caras() triangles in projected coordinates, a grid of
// squares cut in two, heights varying.
struct Terreno {
    VArray<double> c[9];
    Terreno() {
        const std::int32_t n = caras();
        for (auto& a : c) a.ReDim(n - 1);
        const std::int32_t lado = 1000;
        for (std::int32_t t = 0; t < n; ++t) {
            const std::int32_t q = t / 2, i = q % lado, j = q / lado;
            const double x = 440000 + i * 2.5, y = 4470000 + j * 2.5;
            const double h = 600 + 0.001 * ((i * 7919 + j * 104729) % 100000);
            const bool b = t % 2;
            const double v[9] = {x, y, h, x + 2.5, y + (b ? 2.5 : 0), h + 0.125, b ? x : x + 2.5, y + 2.5, h + 0.25};
            for (int k = 0; k < 9; ++k) c[k][static_cast<std::size_t>(t)] = v[k];
        }
    }
};

std::uintmax_t exporta(const Terreno& m, const std::string& ruta) {
    c_DxfExp1 d;
    std::string nombre = ruta;
    double altura = 1, escala = 0, dy = 1, dz = 1;
    auto u = vlm::dxf::T_Unidades::Centesimal;
    VArray<std::string> capas, estilos;
    VArray<std::int32_t> col;
    VArray<std::int16_t> est;
    VArray<VBool> act;
    capas.ReDim(0), estilos.ReDim(0), col.ReDim(0), est.ReDim(0), act.ReDim(0);
    vlm::dxf::Estado().Tria = true;
    d.D_Cabezera3(nombre, altura, escala, u, 440000, 442500, 4470000, 4471250, 0, capas, col, est, act, 3, 5, 94, 600,
                  700, dy, dz, 0, 0, estilos);
    d.D_Entities();
    const auto& c = m.c;
    d.D_Cara3D(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], "TRI", 94);
    d.D_TerminaDXF();
    return std::filesystem::file_size(ruta);
}

void BM_Dxf_Caras(benchmark::State& st) {
    const Terreno m;
    const std::string ruta = carpeta() + "/vlm_caras.dxf";
    std::uintmax_t bytes = 0;
    for (auto _ : st) bytes = exporta(m, ruta);
    st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * bytes));
    st.SetItemsProcessed(st.iterations() * caras());
    st.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

// The reference: the file the export wrote, copied by cat.
void BM_Cat(benchmark::State& st) {
    const std::string ruta = carpeta() + "/vlm_caras.dxf";
    if (!std::filesystem::exists(ruta)) exporta(Terreno(), ruta);
    const auto bytes = std::filesystem::file_size(ruta);
    const auto o = vlm::test::opciones().a_fichero(carpeta() + "/vlm_caras_copia.dxf");
    for (auto _ : st)
        if (vlm::test::ejecuta({"cat", ruta}, o).estado != 0) st.SkipWithError("cat failed");
    st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * bytes));
}

BENCHMARK(BM_Dxf_Caras)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Cat)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
