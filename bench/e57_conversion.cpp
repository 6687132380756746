// E57 conversion of a scan of millions of points (bench/nube_e57.h), beside
// the LAS conversion of the same points (a LAS 1.2 of point format 2) to the
// import's text. Each converter runs as its own process, so that its peak
// resident memory is its own. Both inputs are written once into
// VLM_BENCH_CARPETA (else the run's own folder); the outputs go to the run's
// own folder.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/carpeta_temporal.h"
#include "bench/nube_e57.h"
#include "vlm_test/programa.h"

namespace {

std::int64_t puntos() {
    const char* e = std::getenv("VLM_BENCH_PUNTOS");
    return e ? std::atoll(e) : 3'000'000;
}

std::string carpeta() { return vlm::bench::Carpeta_Datos(); }

template <class T>
void pon(std::vector<unsigned char>& b, std::size_t at, T v) {
    std::memcpy(b.data() + at, &v, sizeof v);
}

using vlm::bench::Punto_E57;

// A 1 km tile, coordinates to the millimetre, colours mixed.
template <class F>
void cada_punto(F&& f) {
    std::uint64_t s = 88172645463325252ull;
    for (std::int64_t i = 0; i < puntos(); ++i) {
        s ^= s << 13, s ^= s >> 7, s ^= s << 17;
        f(Punto_E57{440000 + static_cast<double>(s % 1000000) / 1000,
                    4470000 + static_cast<double>((s >> 20) % 1000000) / 1000,
                    600 + static_cast<double>((s >> 40) % 100000) / 1000, static_cast<unsigned char>(s >> 3),
                    static_cast<unsigned char>(s >> 19), static_cast<unsigned char>(s >> 35)});
    }
}

std::string e57() {
    return vlm::bench::Nube_E57(carpeta() + "/vlm_e57_" + std::to_string(puntos()) + ".e57", puntos(),
                                [](auto&& f) { cada_punto(f); });
}

// The same points as a LAS 1.2 of point format 2 at millimetres.
std::string las() {
    const std::string ruta = carpeta() + "/vlm_e57_" + std::to_string(puntos()) + ".las";
    if (std::filesystem::exists(ruta)) return ruta;
    std::vector<unsigned char> h(227, 0);
    std::memcpy(h.data(), "LASF", 4);
    h[24] = 1, h[25] = 2;
    pon<std::uint16_t>(h, 94, 227), pon<std::uint32_t>(h, 96, 227);
    h[104] = 2;
    pon<std::uint16_t>(h, 105, 26);
    pon<std::uint32_t>(h, 107, static_cast<std::uint32_t>(puntos()));
    pon<std::uint32_t>(h, 111, static_cast<std::uint32_t>(puntos()));
    const double des[3] = {440500, 4470500, 650};
    for (int k = 0; k < 3; ++k) pon<double>(h, 131 + 8 * k, 0.001), pon<double>(h, 155 + 8 * k, des[k]);
    pon<double>(h, 179, 441000.0), pon<double>(h, 187, 440000.0), pon<double>(h, 195, 4471000.0);
    pon<double>(h, 203, 4470000.0), pon<double>(h, 211, 700.0), pon<double>(h, 219, 600.0);
    std::FILE* f = std::fopen(ruta.c_str(), "wb");
    std::fwrite(h.data(), 1, h.size(), f);
    std::vector<unsigned char> r(26);
    cada_punto([&](const Punto_E57& q) {
        std::fill(r.begin(), r.end(), 0);
        pon<std::int32_t>(r, 0, static_cast<std::int32_t>(std::llround((q.x - des[0]) * 1000)));
        pon<std::int32_t>(r, 4, static_cast<std::int32_t>(std::llround((q.y - des[1]) * 1000)));
        pon<std::int32_t>(r, 8, static_cast<std::int32_t>(std::llround((q.z - des[2]) * 1000)));
        r[14] = 0x09;
        pon<std::uint16_t>(r, 20, static_cast<std::uint16_t>(q.r * 256));
        pon<std::uint16_t>(r, 22, static_cast<std::uint16_t>(q.g * 256));
        pon<std::uint16_t>(r, 24, static_cast<std::uint16_t>(q.b * 256));
        std::fwrite(r.data(), 1, r.size(), f);
    });
    std::fclose(f);
    return ruta;
}

// Runs a converter to its end; its peak resident memory in MB, or -1.
double ejecuta(const std::vector<std::string>& args) {
    const auto r = vlm::test::ejecuta(args, vlm::test::opciones().a_fichero("/dev/null").sin_errores().limite(3600));
    if (r.estado != 0) return -1;
    return static_cast<double>(r.pico_kb) / 1024;
}

void Conversion(benchmark::State& st, bool es_e57) {
    const std::string in = es_e57 ? e57() : las();
    const std::string out = (vlm::bench::Carpeta_Temporal() / (es_e57 ? "salida.las" : "salida.txt")).string();
    double pico = 0;
    for (auto _ : st) {
        pico = es_e57 ? ejecuta({VLM_E572LAS, "-v", "-i", in, "-o", out})
                      : ejecuta({VLM_LAS2TXT, "-i", in, "-o", out, "-parse", "xyzcRGB", "-scale_rgb_down"});
        if (pico < 0) st.SkipWithError("the converter failed");
    }
    std::filesystem::remove(out);
    st.counters["pico_MB"] = pico;
    st.counters["fichero_MB"] = static_cast<double>(std::filesystem::file_size(in)) / 1e6;
    st.SetItemsProcessed(st.iterations() * puntos());
}
void E57_A_Las(benchmark::State& st) { Conversion(st, true); }
void Las_A_Texto_Referencia(benchmark::State& st) { Conversion(st, false); }
BENCHMARK(E57_A_Las)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(Las_A_Texto_Referencia)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
