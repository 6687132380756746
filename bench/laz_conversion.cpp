// LAZ import's conversion (las2txt, decompressing through laz_a_las.js under
// Node) of a cloud written in blocks of one point, as some writers do, beside
// the LAS conversion of the same points to the import's text, each converter
// run as its own process as the import runs it. LASzip stores the first point
// of each block whole, so such a file is copied record by record; a file of
// the same blocks the copy does not take (a spare byte before its table of
// blocks) goes through the decoder block by block, on fewer points
// (VLM_BENCH_PUNTOS_DECODIFICADOS), which gives the decoder's cost a block.
// A LAZ as LiDAR software writes it, chunks of 50 000 points compressed
// (escribe_laz, the tests' own writer, from the LAS of the same points),
// beside that LAS; and files of small chunks (1, 10 and 100 points) of the
// same points, for the cost a chunk. The same flight as LAS 1.4 of point
// formats 6 and 7, and its LAZ of layered chunks of 50 000 points, beside
// that LAS.
// Inputs are written once into VLM_BENCH_CARPETA (else the run's own folder).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/carpeta_temporal.h"
#include "vlm_test/programa.h"

namespace {

std::int64_t cuantos(const char* variable, std::int64_t si_no) {
    const char* e = std::getenv(variable);
    return e ? std::atoll(e) : si_no;
}
std::int64_t puntos() { return cuantos("VLM_BENCH_PUNTOS", 1'000'000); }
std::int64_t decodificados() { return cuantos("VLM_BENCH_PUNTOS_DECODIFICADOS", 20'000); }

template <class T>
void pon(std::vector<unsigned char>& b, std::size_t at, T v) {
    std::memcpy(b.data() + at, &v, sizeof v);
}

enum class Tipo { Las, Laz, Laz_Decodificado };

// The i-th pulse of the flight (its random draw `s`): scan lines of 2 000
// points half a metre apart, back and forth, over a sloping ground a few
// centimetres rough, mostly ground with some vegetation and buildings above,
// colours of the ground's shade.
struct Pulso {
    std::int64_t linea, j;
    std::int32_t x, y, z;
    int clase;
    std::uint16_t intensidad, rgb[3];
};
Pulso pulso(std::int64_t i, std::uint64_t s) {
    Pulso p;
    p.linea = i / 2000, p.j = i % 2000;
    p.x = static_cast<std::int32_t>((p.linea % 2000) * 500 + (p.linea / 2000 % 2) * 250 + s % 50) - 500000;
    p.y = static_cast<std::int32_t>((p.linea % 2 ? 1999 - p.j : p.j) * 500 + (s >> 8) % 50) - 500000;
    const int c = p.clase = (s >> 16) % 10 < 7 ? 2 : (s >> 16) % 10 < 9 ? 5 : 6;
    p.z = -40000 + (p.x + 500000) / 25 + (p.y + 500000) / 50 + static_cast<std::int32_t>((s >> 24) % 60) +
          (c == 5 ? 2000 + static_cast<std::int32_t>((s >> 32) % 8000) : c == 6 ? 9000 : 0);
    p.intensidad = static_cast<std::uint16_t>(c == 2 ? 900 + (s >> 40) % 200 : 300 + (s >> 40) % 600);
    const int tono = c == 2 ? 120 + (p.x + 500000) / 20000 : c == 5 ? 70 : 180;
    for (int k = 0; k < 3; ++k)
        p.rgb[k] = static_cast<std::uint16_t>(256 * (tono - 20 * k + static_cast<int>((s >> (48 + 4 * k)) % 12)));
    return p;
}

// A 1 km tile at millimetres, times and colours mixed, as LAS 1.2 of point
// format 1 or 3, or its LAZ of one-point blocks. Its points at random over
// the tile, or, `barrido`, as a flight gives them: scan lines of 2 000 points
// half a metre apart, back and forth, over a sloping ground a few
// centimetres rough, mostly ground with some vegetation and buildings above,
// a pulse every 10 us, colours of the ground's shade.
std::string nube(int formato, Tipo tipo, std::int64_t n, bool barrido = false) {
    static const char* kNombre[] = {"las", "laz", "dec.laz"};
    const std::string ruta = vlm::bench::Carpeta_Datos() + "/vlm_laz_" + (barrido ? "barrido_" : "") +
                             std::to_string(formato) + "_" + std::to_string(n) + "." + kNombre[static_cast<int>(tipo)];
    if (std::filesystem::exists(ruta)) return ruta;
    const bool laz = tipo != Tipo::Las;
    const std::uint16_t L = formato == 1 ? 28 : 34;
    std::vector<unsigned char> vlr;
    if (laz) {
        // The LASzip record: pointwise chunked, blocks of one point, its items POINT10, GPSTIME11 (and RGB12).
        const std::uint16_t items = formato == 1 ? 2 : 3;
        std::vector<unsigned char> c(34 + 6 * items, 0);
        pon<std::uint16_t>(c, 0, 2), c[4] = 2, c[5] = 2;
        pon<std::uint32_t>(c, 12, 1), pon<std::int64_t>(c, 16, -1), pon<std::int64_t>(c, 24, -1);
        pon<std::uint16_t>(c, 32, items);
        const std::uint16_t tipos[3][3] = {{6, 20, 2}, {7, 8, 2}, {8, 6, 2}};
        for (std::uint16_t i = 0; i < items; ++i)
            for (int k = 0; k < 3; ++k) pon<std::uint16_t>(c, 34 + 6 * i + 2 * k, tipos[i][k]);
        vlr.assign(54, 0);
        std::memcpy(vlr.data() + 2, "laszip encoded", 14);
        pon<std::uint16_t>(vlr, 18, 22204), pon<std::uint16_t>(vlr, 20, static_cast<std::uint16_t>(c.size()));
        vlr.insert(vlr.end(), c.begin(), c.end());
    }
    std::vector<unsigned char> h(227, 0);
    std::memcpy(h.data(), "LASF", 4);
    h[24] = 1, h[25] = 2;
    pon<std::uint16_t>(h, 94, 227), pon<std::uint32_t>(h, 96, static_cast<std::uint32_t>(227 + vlr.size()));
    pon<std::uint32_t>(h, 100, laz ? 1 : 0);
    h[104] = static_cast<unsigned char>(formato | (laz ? 0x80 : 0));
    pon<std::uint16_t>(h, 105, L);
    pon<std::uint32_t>(h, 107, static_cast<std::uint32_t>(n)), pon<std::uint32_t>(h, 111, static_cast<std::uint32_t>(n));
    const double des[3] = {440500, 4470500, 650};
    for (int k = 0; k < 3; ++k) pon<double>(h, 131 + 8 * k, 0.001), pon<double>(h, 155 + 8 * k, des[k]);
    pon<double>(h, 179, 441000.0), pon<double>(h, 187, 440000.0), pon<double>(h, 195, 4471000.0);
    pon<double>(h, 203, 4470000.0), pon<double>(h, 211, 700.0), pon<double>(h, 219, 600.0);
    std::FILE* f = std::fopen(ruta.c_str(), "wb");
    std::fwrite(h.data(), 1, h.size(), f);
    std::fwrite(vlr.data(), 1, vlr.size(), f);
    // The blocks: each record whole, then the four bytes an empty arithmetic coder ends with.
    const std::int64_t bloque = L + 4;
    const std::int64_t tabla = static_cast<std::int64_t>(227 + vlr.size()) + 8 + n * bloque +
                               (tipo == Tipo::Laz_Decodificado ? 1 : 0);
    if (laz) std::fwrite(&tabla, 8, 1, f);
    std::vector<unsigned char> r(static_cast<std::size_t>(laz ? bloque : L));
    std::uint64_t s = 88172645463325252ull;
    for (std::int64_t i = 0; i < n; ++i) {
        s ^= s << 13, s ^= s >> 7, s ^= s << 17;
        std::fill(r.begin(), r.end(), 0);
        if (barrido) {
            const Pulso p = pulso(i, s);
            pon<std::int32_t>(r, 0, p.x), pon<std::int32_t>(r, 4, p.y), pon<std::int32_t>(r, 8, p.z);
            pon<std::uint16_t>(r, 12, p.intensidad);
            r[14] = p.clase == 5 ? 0x11 : 0x09, r[15] = static_cast<unsigned char>(p.clase);
            pon<double>(r, 20, 1e5 + static_cast<double>(i) * 1e-5);
            if (formato == 3)
                for (int k = 0; k < 3; ++k) pon<std::uint16_t>(r, 28 + 2 * k, p.rgb[k]);
            if (laz) r[L] = 1;
            std::fwrite(r.data(), 1, r.size(), f);
            continue;
        }
        pon<std::int32_t>(r, 0, static_cast<std::int32_t>(s % 1000000) - 500000);
        pon<std::int32_t>(r, 4, static_cast<std::int32_t>((s >> 20) % 1000000) - 500000);
        pon<std::int32_t>(r, 8, static_cast<std::int32_t>((s >> 40) % 100000) - 50000);
        r[14] = 0x09, r[15] = static_cast<unsigned char>(1 + s % 6);
        pon<double>(r, 20, 1e5 + static_cast<double>(i) * 1e-4);
        if (formato == 3)
            for (int k = 0; k < 3; ++k) pon<std::uint16_t>(r, 28 + 2 * k, static_cast<std::uint16_t>(s >> (8 * k)));
        if (laz) r[L] = 1;
        std::fwrite(r.data(), 1, r.size(), f);
    }
    if (laz) {
        if (tipo == Tipo::Laz_Decodificado) std::fputc(0, f);
        // The table of blocks: its version and count, the sizes left at zero
        // (the decoder reads blocks in order).
        const std::uint32_t t[2] = {0, static_cast<std::uint32_t>(n)};
        std::fwrite(t, 4, 2, f);
        const std::vector<unsigned char> ceros(static_cast<std::size_t>(4 * n + 4), 0);
        std::fwrite(ceros.data(), 1, ceros.size(), f);
    }
    std::fclose(f);
    return ruta;
}

bool ejecuta(const std::vector<std::string>& args);

// The LAZ of nube(formato, Las, n) in chunks of `bloque` points.
std::string nube_en_bloques(int formato, std::int64_t n, std::int64_t bloque, bool barrido) {
    const std::string las = nube(formato, Tipo::Las, n, barrido);
    const std::string ruta = las + "." + std::to_string(bloque) + ".laz";
    if (!std::filesystem::exists(ruta) && !ejecuta({VLM_ESCRIBE_LAZ, las, ruta, std::to_string(bloque)})) return "";
    return ruta;
}

// Its lines of progress are for the window, not the benchmark's report.
bool ejecuta(const std::vector<std::string>& args) {
    return vlm::test::ejecuta(args, vlm::test::opciones().a_fichero("/dev/null").sin_errores().limite(3600)).estado == 0;
}

void Mide(benchmark::State& st, const std::string& in, std::int64_t n, std::int64_t bloque);

void Conversion(benchmark::State& st, Tipo tipo, std::int64_t bloque = 0, bool barrido = false) {
    const int formato = static_cast<int>(st.range(0));
    const std::int64_t n = tipo == Tipo::Laz_Decodificado ? decodificados() : puntos();
    const std::string in = bloque ? nube_en_bloques(formato, n, bloque, barrido) : nube(formato, tipo, n, barrido);
    Mide(st, in, n, bloque);
}

// The user's conversion of `in` (of n points, in chunks of `bloque` if a LAZ of them) timed.
void Mide(benchmark::State& st, const std::string& in, std::int64_t n, std::int64_t bloque) {
    if (in.empty()) {
        st.SkipWithError("the LAZ writer failed");
        return;
    }
    const std::string out = (vlm::bench::Carpeta_Temporal() / "salida.txt").string();
    for (auto _ : st)
        if (!ejecuta({VLM_LAS2TXT, "-i", in, "-o", out, "-parse", "xyzcRGB", "-scale_rgb_down", "-keep_class", "0", "1",
                      "2", "3", "4", "5", "6", "8", "-header", "pound"}))
            st.SkipWithError("the converter failed");
    std::filesystem::remove(out);
    st.counters["fichero_MB"] = static_cast<double>(std::filesystem::file_size(in)) / 1e6;
    st.counters["us_por_punto"] = benchmark::Counter(static_cast<double>(n) * 1e-6,
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
    if (bloque)
        st.counters["ms_por_bloque"] = benchmark::Counter(static_cast<double>((n + bloque - 1) / bloque) * 1e-3,
                                                          benchmark::Counter::kIsIterationInvariantRate |
                                                              benchmark::Counter::kInvert);
    st.SetItemsProcessed(st.iterations() * n);
}
void Laz_A_Texto(benchmark::State& st) { Conversion(st, Tipo::Laz); }
void Las_A_Texto_Referencia(benchmark::State& st) { Conversion(st, Tipo::Las); }
void Laz_Decodificado_Bloque_A_Bloque(benchmark::State& st) { Conversion(st, Tipo::Laz_Decodificado); }
void Laz_Bloques_50000_A_Texto(benchmark::State& st) { Conversion(st, Tipo::Laz, 50000); }
void Laz_Barrido_Bloques_50000_A_Texto(benchmark::State& st) { Conversion(st, Tipo::Laz, 50000, true); }
void Las_Barrido_A_Texto_Referencia(benchmark::State& st) { Conversion(st, Tipo::Las, 0, true); }
void Laz_Bloques_100_A_Texto(benchmark::State& st) { Conversion(st, Tipo::Laz, 100); }
void Laz_Bloques_10_A_Texto(benchmark::State& st) { Conversion(st, Tipo::Laz, 10); }
void Laz_Bloques_1_A_Texto(benchmark::State& st) { Conversion(st, Tipo::Laz, 1); }
BENCHMARK(Laz_Barrido_Bloques_50000_A_Texto)->Arg(1)->Arg(3)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(Las_Barrido_A_Texto_Referencia)->Arg(1)->Arg(3)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(Laz_Bloques_50000_A_Texto)->Arg(1)->Arg(3)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(Laz_Bloques_100_A_Texto)->Arg(1)->Arg(3)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(Laz_Bloques_10_A_Texto)->Arg(1)->Arg(3)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(Laz_Bloques_1_A_Texto)->Arg(1)->Arg(3)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(Laz_A_Texto)->Arg(1)->Arg(3)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(Las_A_Texto_Referencia)->Arg(1)->Arg(3)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(Laz_Decodificado_Bloque_A_Bloque)->Arg(1)->Arg(3)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// The same flight as LAS 1.4 of point format 6 or 7: the scan lines of
// nube(..., barrido) from a scanner of two channels (a line each), the
// vegetation's first of two returns, the scan angle across the line, the
// point source its strip of 2 000 lines, user data, and a LAZ of it in
// chunks of 50 000 points by the tests' own writer (layered, as LiDAR
// software writes these formats).
std::string nube14(int formato, std::int64_t n) {
    const std::string ruta = vlm::bench::Carpeta_Datos() + "/vlm_laz_barrido14_" + std::to_string(formato) + "_" +
                             std::to_string(n) + ".las";
    if (std::filesystem::exists(ruta)) return ruta;
    const std::uint16_t L = formato == 6 ? 30 : 36;
    // The coordinate system as WKT, as LAS 1.4 asks of these formats, and the bit that says so.
    const std::string wkt = "PROJCS[\"ETRS89 / UTM zone 30N\",AUTHORITY[\"EPSG\",\"25830\"]]";
    std::vector<unsigned char> h(375 + 54 + wkt.size() + 1, 0);
    std::memcpy(h.data(), "LASF", 4);
    h[6] = 0x10;
    h[24] = 1, h[25] = 4;
    pon<std::uint16_t>(h, 94, 375), pon<std::uint32_t>(h, 96, static_cast<std::uint32_t>(h.size()));
    pon<std::uint32_t>(h, 100, 1);
    std::memcpy(h.data() + 375 + 2, "LASF_Projection", 15);
    pon<std::uint16_t>(h, 375 + 18, 2112), pon<std::uint16_t>(h, 375 + 20, static_cast<std::uint16_t>(wkt.size() + 1));
    std::memcpy(h.data() + 375 + 22, "OGC WKT", 7);
    std::memcpy(h.data() + 375 + 54, wkt.data(), wkt.size());
    h[104] = static_cast<unsigned char>(formato);
    pon<std::uint16_t>(h, 105, L);
    const double des[3] = {440500, 4470500, 650};
    for (int k = 0; k < 3; ++k) pon<double>(h, 131 + 8 * k, 0.001), pon<double>(h, 155 + 8 * k, des[k]);
    pon<double>(h, 179, 441000.0), pon<double>(h, 187, 440000.0), pon<double>(h, 195, 4471000.0);
    pon<double>(h, 203, 4470000.0), pon<double>(h, 211, 700.0), pon<double>(h, 219, 600.0);
    // Every point is the first return of its pulse.
    pon<std::uint64_t>(h, 247, static_cast<std::uint64_t>(n)), pon<std::uint64_t>(h, 255, static_cast<std::uint64_t>(n));
    std::FILE* f = std::fopen(ruta.c_str(), "wb");
    std::fwrite(h.data(), 1, h.size(), f);
    std::vector<unsigned char> r(L);
    std::uint64_t s = 88172645463325252ull;
    for (std::int64_t i = 0; i < n; ++i) {
        s ^= s << 13, s ^= s >> 7, s ^= s << 17;
        std::fill(r.begin(), r.end(), 0);
        const Pulso p = pulso(i, s);
        const std::int64_t linea = p.linea, j = p.j;
        const int c = p.clase;
        pon<std::int32_t>(r, 0, p.x), pon<std::int32_t>(r, 4, p.y), pon<std::int32_t>(r, 8, p.z);
        pon<std::uint16_t>(r, 12, p.intensidad);
        r[14] = c == 5 ? 0x21 : 0x11;
        r[15] = static_cast<unsigned char>((linea % 2) << 4 | (linea % 2) << 6 | (j == 0 || j == 1999 ? 0x80 : 0));
        r[16] = static_cast<unsigned char>(c), r[17] = static_cast<unsigned char>(c == 2 ? 0 : (s >> 56) % 4);
        pon<std::int16_t>(r, 18, static_cast<std::int16_t>((j - 1000) * 5));
        pon<std::uint16_t>(r, 20, static_cast<std::uint16_t>(1 + linea / 2000));
        pon<double>(r, 22, 1e5 + static_cast<double>(i) * 1e-5);
        if (formato == 7)
            for (int k = 0; k < 3; ++k) pon<std::uint16_t>(r, 30 + 2 * k, p.rgb[k]);
        std::fwrite(r.data(), 1, r.size(), f);
    }
    std::fclose(f);
    return ruta;
}
void Conversion14(benchmark::State& st, bool laz) {
    const int formato = static_cast<int>(st.range(0));
    const std::int64_t n = puntos();
    std::string in = nube14(formato, n);
    if (laz) {
        const std::string ruta = in + ".50000.laz";
        in = std::filesystem::exists(ruta) || ejecuta({VLM_ESCRIBE_LAZ, in, ruta, "50000"}) ? ruta : "";
    }
    Mide(st, in, n, laz ? 50000 : 0);
}
void Laz14_Barrido_Bloques_50000_A_Texto(benchmark::State& st) { Conversion14(st, true); }
void Las14_Barrido_A_Texto_Referencia(benchmark::State& st) { Conversion14(st, false); }
BENCHMARK(Laz14_Barrido_Bloques_50000_A_Texto)->Arg(6)->Arg(7)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(Las14_Barrido_A_Texto_Referencia)->Arg(6)->Arg(7)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
