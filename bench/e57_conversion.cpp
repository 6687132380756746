// E57 conversion of a scan of millions of points, written here after the
// public E57 layout (1024-byte pages ending in their CRC-32C, one
// compressed vector of doubles and 8-bit colours in packets of 2000 points),
// beside the LAS conversion of the same points (a LAS 1.2 of point format 2)
// to the import's text. Each converter runs as its own process, so that its
// peak resident memory is its own; both files sit in a fresh temporary folder.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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

namespace {

std::int64_t puntos() {
    const char* e = std::getenv("VLM_BENCH_PUNTOS");
    return e ? std::atoll(e) : 3'000'000;
}

const std::filesystem::path& carpeta() { return vlm::bench::Carpeta_Temporal(); }

template <class T>
void pon(std::vector<unsigned char>& b, std::size_t at, T v) {
    std::memcpy(b.data() + at, &v, sizeof v);
}

std::uint32_t crc32c(const unsigned char* p, std::size_t n) {
    static const auto tabla = [] {
        std::vector<std::uint32_t> t(256);
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? (c >> 1) ^ 0x82F63B78u : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) c = tabla[(c ^ p[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Logical bytes cut into pages, each followed by its checksum (big-endian).
struct Paginador {
    std::FILE* f;
    std::vector<unsigned char> pag;
    std::uint64_t paginas = 0;
    void escribe(const unsigned char* p, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            pag.push_back(p[i]);
            if (pag.size() == 1020) cierra();
        }
    }
    void cierra() {
        pag.resize(1020, 0);
        const std::uint32_t c = crc32c(pag.data(), 1020);
        const unsigned char be[4] = {static_cast<unsigned char>(c >> 24), static_cast<unsigned char>(c >> 16),
                                     static_cast<unsigned char>(c >> 8), static_cast<unsigned char>(c)};
        std::fwrite(pag.data(), 1, 1020, f);
        std::fwrite(be, 1, 4, f);
        pag.clear();
        ++paginas;
    }
};
std::uint64_t fisico(std::uint64_t logico) { return logico / 1020 * 1024 + logico % 1020; }

struct Punto {
    double x, y, z;
    unsigned char r, g, b;
};
// A 1 km tile, coordinates to the millimetre, colours mixed.
template <class F>
void cada_punto(F&& f) {
    std::uint64_t s = 88172645463325252ull;
    for (std::int64_t i = 0; i < puntos(); ++i) {
        s ^= s << 13, s ^= s >> 7, s ^= s << 17;
        f(Punto{440000 + static_cast<double>(s % 1000000) / 1000, 4470000 + static_cast<double>((s >> 20) % 1000000) / 1000,
                600 + static_cast<double>((s >> 40) % 100000) / 1000, static_cast<unsigned char>(s >> 3),
                static_cast<unsigned char>(s >> 19), static_cast<unsigned char>(s >> 35)});
    }
}

constexpr std::int64_t kPorPaquete = 2000;

std::string e57() {
    const std::string ruta = (carpeta() / "nube.e57").string();
    if (std::filesystem::exists(ruta)) return ruta;
    const std::int64_t n = puntos();
    const std::int64_t paquetes = (n + kPorPaquete - 1) / kPorPaquete;
    auto largo_paquete = [](std::int64_t m) { return (6 + 12 + 27 * m + 3) / 4 * 4; };
    std::uint64_t datos = 0;
    for (std::int64_t p = 0; p < paquetes; ++p) datos += largo_paquete(std::min(kPorPaquete, n - p * kPorPaquete));
    const std::uint64_t seccion = 48, xml_logico = seccion + 32 + datos;
    std::string proto;
    for (const char* e : {"X", "Y", "Z"}) proto += std::string("<cartesian") + e + " type=\"Float\"/>";
    for (const char* c : {"Red", "Green", "Blue"})
        proto += std::string("<color") + c + " type=\"Integer\" minimum=\"0\" maximum=\"255\"/>";
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<e57Root type=\"Structure\" "
        "xmlns=\"http://www.astm.org/COMMIT/E57/2010-e57-v1.0\"><formatName type=\"String\"><![CDATA[ASTM E57 3D "
        "Imaging Data File]]></formatName><guid type=\"String\"><![CDATA[{6c1b7a52-0000-4000-8000-000000000001}]]>"
        "</guid><versionMajor type=\"Integer\">1</versionMajor><versionMinor "
        "type=\"Integer\">0</versionMinor><data3D type=\"Vector\" allowHeterogeneousChildren=\"1\"><vectorChild "
        "type=\"Structure\"><guid type=\"String\"><![CDATA[{6c1b7a52-0000-4000-8000-000000000002}]]></guid>"
        "<points type=\"CompressedVector\" fileOffset=\"" +
        std::to_string(fisico(seccion)) + "\" recordCount=\"" + std::to_string(n) +
        "\"><prototype type=\"Structure\">" + proto +
        "</prototype><codecs type=\"Vector\" allowHeterogeneousChildren=\"1\"></codecs></points></vectorChild>"
        "</data3D><images2D type=\"Vector\" allowHeterogeneousChildren=\"1\"></images2D></e57Root>\n";
    const std::uint64_t total = xml_logico + xml.size();
    const std::uint64_t paginas = (total + 1019) / 1020;
    Paginador pg{std::fopen(ruta.c_str(), "wb"), {}};
    std::vector<unsigned char> b(48, 0);
    std::memcpy(b.data(), "ASTM-E57", 8);
    pon<std::uint32_t>(b, 8, 1), pon<std::uint32_t>(b, 12, 0);
    pon<std::uint64_t>(b, 16, paginas * 1024), pon<std::uint64_t>(b, 24, fisico(xml_logico));
    pon<std::uint64_t>(b, 32, xml.size()), pon<std::uint64_t>(b, 40, 1024);
    pg.escribe(b.data(), b.size());
    b.assign(32, 0);
    b[0] = 1;
    pon<std::uint64_t>(b, 8, 32 + datos), pon<std::uint64_t>(b, 16, fisico(seccion + 32));
    pg.escribe(b.data(), b.size());
    std::vector<Punto> lote;
    auto vacia = [&] {
        const std::int64_t m = static_cast<std::int64_t>(lote.size());
        std::vector<unsigned char> p(static_cast<std::size_t>(largo_paquete(m)), 0);
        p[0] = 1;
        pon<std::uint16_t>(p, 2, static_cast<std::uint16_t>(p.size() - 1));
        pon<std::uint16_t>(p, 4, 6);
        for (int k = 0; k < 6; ++k) pon<std::uint16_t>(p, 6 + 2 * k, static_cast<std::uint16_t>((k < 3 ? 8 : 1) * m));
        std::size_t o = 18;
        for (int k = 0; k < 3; ++k)
            for (const Punto& q : lote) pon<double>(p, o, k == 0 ? q.x : k == 1 ? q.y : q.z), o += 8;
        for (int k = 0; k < 3; ++k)
            for (const Punto& q : lote) p[o++] = k == 0 ? q.r : k == 1 ? q.g : q.b;
        pg.escribe(p.data(), p.size());
        lote.clear();
    };
    cada_punto([&](const Punto& q) {
        lote.push_back(q);
        if (static_cast<std::int64_t>(lote.size()) == kPorPaquete) vacia();
    });
    if (!lote.empty()) vacia();
    pg.escribe(reinterpret_cast<const unsigned char*>(xml.data()), xml.size());
    if (!pg.pag.empty()) pg.cierra();
    std::fclose(pg.f);
    return ruta;
}

// The same points as a LAS 1.2 of point format 2 at millimetres.
std::string las() {
    const std::string ruta = (carpeta() / "nube.las").string();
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
    cada_punto([&](const Punto& q) {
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
double ejecuta(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[0], argv.data());
        _exit(127);
    }
    int estado = 0;
    struct rusage uso {};
    if (pid < 0 || wait4(pid, &estado, 0, &uso) != pid || !WIFEXITED(estado) || WEXITSTATUS(estado) != 0) return -1;
    return static_cast<double>(uso.ru_maxrss) / 1024;
}

void Conversion(benchmark::State& st, bool es_e57) {
    const std::string in = es_e57 ? e57() : las();
    const std::string out = (carpeta() / (es_e57 ? "salida.las" : "salida.txt")).string();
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
