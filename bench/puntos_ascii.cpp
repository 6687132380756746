// Lines per second of the point readers on a file of VLM_BENCH_LINEAS
// (10^7) lines "X Y Z" in projected coordinates, one file per separator,
// written once into VLM_BENCH_CARPETA (kept there for the reference script)
// or else into the run's own folder. Rates are items (lines) per second.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/carpeta_temporal.h"
#include "libs/Vlm4_Ascii/lectura_ascii.h"

using namespace vlm::ascii;

namespace {

// The file name, the generator, the check in lee() and the rates all use this count, so it must
// not change during a run.
std::int64_t lineas() {
    const char* e = std::getenv("VLM_BENCH_LINEAS");
    return e ? std::atoll(e) : 10'000'000;
}

// The name carries separator and count, as in vlm_puntos_comas_1000.xyz, so each combination has
// its own file. An existing one is reused without reading it: after a change to the generator,
// delete the files in a kept folder.
std::string fichero(char sep) {
    const std::string nombre = sep == ' ' ? "espacios" : sep == ',' ? "comas" : sep == ';' ? "punto_coma" : "tab";
    const std::string ruta = vlm::bench::Carpeta_Datos() + "/vlm_puntos_" + nombre + "_" + std::to_string(lineas()) + ".xyz";
    if (std::filesystem::exists(ruta)) return ruta;
    std::FILE* f = std::fopen(ruta.c_str(), "wb");
    // The start is fixed, so the files for the four separators hold the same numbers. It must not
    // be zero, because the shifts and xors below would then give zero forever.
    std::uint64_t s = 88172645463325252ull;
    for (std::int64_t i = 0; i < lineas(); ++i) {
        s ^= s << 13, s ^= s >> 7, s ^= s << 17;
        // One generator step feeds all three values, from different bits. A remainder of 123456
        // gives x = 441234.56; heights run from 600.000 to 699.999.
        const double x = 440000 + (s % 1000000) / 100.0, y = 4470000 + ((s >> 20) % 1000000) / 100.0;
        const double z = 600 + ((s >> 40) % 100000) / 1000.0;
        std::fprintf(f, "%.2f%c%.2f%c%.3f\n", x, sep, y, sep, z);
    }
    std::fclose(f);
    return ruta;
}

// The character written and the Separador given to the reader must name the same separator. The
// file is made before the loop, outside the timing.
void lee(benchmark::State& st, char sep, Separador s) {
    const std::string ruta = fichero(sep);
    Disposicion d;
    d.formato = "XYZ";
    d.separador = s;
    for (auto _ : st) {
        const auto r = Lee_Fichero_Puntos(ruta, d);
        benchmark::DoNotOptimize(N_Ptos_Ascii);
        // The reader leaves its count in a global, compared here with the lines written. Emptying
        // the store lets the next pass start from nothing, and its cost is part of the time.
        if (N_Ptos_Ascii != lineas() || r.mal) st.SkipWithError("not every line was read");
        Vacia_Almacen();
    }
    st.SetItemsProcessed(st.iterations() * lineas());
}

void BM_Espacios(benchmark::State& st) { lee(st, ' ', Separador::Espacios); }
void BM_Comas(benchmark::State& st) { lee(st, ',', Separador::Comas); }
void BM_PuntoComa(benchmark::State& st) { lee(st, ';', Separador::PuntoComa); }
void BM_Tabuladores(benchmark::State& st) { lee(st, '\t', Separador::Tabuladores); }
void BM_Cuenta_Lineas(benchmark::State& st) {
    const std::string ruta = fichero(' ');
    for (auto _ : st) benchmark::DoNotOptimize(Cuenta_Lineas(ruta));
    st.SetItemsProcessed(st.iterations() * lineas());
}

}  // namespace

BENCHMARK(BM_Espacios)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Comas)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PuntoComa)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Tabuladores)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Cuenta_Lineas)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_MAIN();

namespace {
// The parsing alone, without the store: what the store's growth costs.
void BM_Espacios_Sin_Almacen(benchmark::State& st) {
    const std::string ruta = fichero(' ');
    Disposicion d;
    d.formato = "XYZ";
    d.separador = Separador::Espacios;
    for (auto _ : st) {
        // A fresh reader per pass, over the same file as BM_Espacios, so the two times can be
        // compared.
        Lector_Lineas l(d);
        T_Punto_Ascii p;
        double s = 0;
        Recorre_Lineas_Fichero(ruta, [&](std::string_view t) {
            // Summing X gives the parsed values a use, so the compiler cannot drop the work.
            if (l.Lee(t, p) == Linea::Punto) s += p.X;
            return true;
        });
        benchmark::DoNotOptimize(s);
    }
    st.SetItemsProcessed(st.iterations() * lineas());
}
}  // namespace
// Registration happens during static initialisation, before main runs, so this one counts although
// it stands below BENCHMARK_MAIN.
BENCHMARK(BM_Espacios_Sin_Almacen)->Unit(benchmark::kMillisecond)->Iterations(2);
