// LiDAR import speed on a LAS 1.2 file of point format 3 (34 bytes a
// point, colour and class) written once into VLM_BENCH_CARPETA (else the run's own folder):
// conversion to text by the converter, by a reference written the plain
// way (fread, snprintf), and a plain read of the same bytes (wall-clock
// rates, as the user waits them); then the import pass and the hand-over
// into the drawing's arrays, whose peak heap is reported against those
// arrays.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/carpeta_temporal.h"
#include "bench/tesela_las.h"
#include "bench/memoria_proceso.h"
#include "libs/Vlm4_Laz/C_Laz.h"
#include "libs/Vlm4_Laz/laz_lectura.h"
#include "platform/lidar/las_texto.h"

namespace {

std::int64_t puntos() {
    const char* e = std::getenv("VLM_BENCH_PUNTOS");
    return e ? std::atoll(e) : 10'000'000;
}

std::string carpeta() { return vlm::bench::Carpeta_Datos(); }

// A 1 km tile at 10 points a square metre, its classes and colours mixed.
std::string las() {
    const std::string ruta = carpeta() + "/vlm_lidar_" + std::to_string(puntos()) + ".las";
    return vlm::bench::Tesela_Las(ruta, puntos(), [](std::uint64_t s) {
        return static_cast<int>((s >> 7) % 10) < 6 ? 2 : static_cast<int>((s >> 11) % 7);
    });
}

std::string txt() { return carpeta() + "/vlm_lidar_" + std::to_string(puntos()) + ".TXT"; }

void Conversion(benchmark::State& st) {
    const std::string in = las();
    vlm::lidar::Opciones_Conversion o;
    vlm::lidar::Lee_Argumentos({"-i", in, "-o", txt(), "-scale_rgb_down", "-keep_class", "0", "1", "2", "3", "4", "5",
                                "6", "8", "-parse", "xyzcRGB", "-header", "pound"},
                               o);
    for (auto _ : st)
        if (const std::string e = vlm::lidar::Convierte(o); !e.empty()) st.SkipWithError(e.c_str());
    st.SetBytesProcessed(st.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(in)));
    st.SetItemsProcessed(st.iterations() * puntos());
}
BENCHMARK(Conversion)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

// The same work the plain way: records read with fread, lines by snprintf.
void Conversion_Referencia(benchmark::State& st) {
    const std::string in = las(), out = carpeta() + "/vlm_lidar_ref.txt";
    for (auto _ : st) {
        std::FILE* f = std::fopen(in.c_str(), "rb");
        std::FILE* g = std::fopen(out.c_str(), "wb");
        std::fseek(f, 227, SEEK_SET);
        std::vector<char> r(34 * 65536);
        char linea[256];
        std::size_t m;
        while ((m = std::fread(r.data(), 34, 65536, f)) > 0) {
            for (std::size_t k = 0; k < m; ++k) {
                const char* p = r.data() + k * 34;
                std::int32_t X, Y, Z;
                std::uint16_t R, G, B;
                std::memcpy(&X, p, 4), std::memcpy(&Y, p + 4, 4), std::memcpy(&Z, p + 8, 4);
                std::memcpy(&R, p + 28, 2), std::memcpy(&G, p + 30, 2), std::memcpy(&B, p + 32, 2);
                const int c = p[15] & 31;
                if (c == 7 || c > 8) continue;
                const int l = std::snprintf(linea, sizeof linea, "%.2f %.2f %.3f %d %d %d %d\n", X * 0.01 + 440000,
                                            Y * 0.01 + 4470000, Z * 0.001, c, R >> 8, G >> 8, B >> 8);
                std::fwrite(linea, 1, static_cast<std::size_t>(l), g);
            }
        }
        std::fclose(f);
        std::fclose(g);
    }
    std::filesystem::remove(out);
    st.SetBytesProcessed(st.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(in)));
    st.SetItemsProcessed(st.iterations() * puntos());
}
BENCHMARK(Conversion_Referencia)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// The floor under any converter: the LAS file's bytes read in 4 MB blocks
// and thrown away, as `cat file > /dev/null` does.
void Lectura_Referencia(benchmark::State& st) {
    const std::string in = las();
    std::vector<char> b(std::size_t{1} << 22);
    std::uint64_t suma = 0;
    for (auto _ : st) {
        std::FILE* f = std::fopen(in.c_str(), "rb");
        std::size_t m;
        while ((m = std::fread(b.data(), 1, b.size(), f)) > 0) suma += static_cast<unsigned char>(b[m - 1]);
        std::fclose(f);
    }
    benchmark::DoNotOptimize(suma);
    st.SetBytesProcessed(st.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(in)));
}
BENCHMARK(Lectura_Referencia)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

// The import pass of every row, then the hand-over into arrays like the
// drawing's (coordinates, codes, layers, empty names and informations).
void Importacion(benchmark::State& st) {
    if (!std::filesystem::exists(txt())) {
        vlm::lidar::Opciones_Conversion o;
        vlm::lidar::Lee_Argumentos({"-i", las(), "-o", txt(), "-scale_rgb_down"}, o);
        vlm::lidar::Convierte(o);
    }
    double relacion = 0, pico_mb = 0, arrays_mb = 0;
    for (auto _ : st) {
        malloc_trim(0);
        const long long base = vlm::bench::Heap_En_Uso();
        long long pico = base;
        vlm::laz::Seleccion s;
        s.filas.fill(true);
        auto& b = vlm::laz::buffer_laz();
        std::array<std::int64_t, vlm::laz::kFilas> cuenta{};
        vlm::laz::Importa_Txt(txt(), s, b, cuenta, [&](std::int64_t) {
            pico = std::max(pico, vlm::bench::Heap_En_Uso());
            return true;
        });
        pico = std::max(pico, vlm::bench::Heap_En_Uso());
        vlm::laz::Crea_Capas_LAZ(b);
        std::int32_t n = 0, ncap = 0;
        VArray<double> X, Y, Z;
        VArray<std::string> cod, nmb, nombres, inform;
        VArray<std::int16_t> capa;
        VArray<VBool> act;
        VArray<std::int32_t> col;
        C_Laz().A_Datos(n, X, Y, Z, cod, capa, ncap, nombres, act, col);
        nmb.ReDim(n), inform.ReDim(n);
        pico = std::max(pico, vlm::bench::Heap_En_Uso());
        b.Vacia();
        // What the drawing keeps: its point arrays, their strings' heap none
        // (codes fit a string's own room).
        const double arrays = static_cast<double>(n + 1) * (3 * sizeof(double) + 3 * sizeof(std::string) + 2);
        relacion = static_cast<double>(pico - base) / arrays;
        pico_mb = static_cast<double>(pico - base) / 1e6, arrays_mb = arrays / 1e6;
        if (n < 1) st.SkipWithError("no point imported");
    }
    st.counters["pico_MB"] = pico_mb;
    st.counters["arrays_MB"] = arrays_mb;
    st.counters["pico_por_arrays"] = relacion;
    st.SetItemsProcessed(st.iterations() * puntos());
}
BENCHMARK(Importacion)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
