/*
 * Writes a one-scan E57 file front to back without seeking. Every size and offset is worked out
 * from `n` first, because the header precedes the data; then the header, section header, packets
 * and XML pass through Paginador, which adds the page checksums. `cada` must therefore deliver
 * exactly `n` points, or the declared sizes and offsets no longer match. The path is returned even
 * when the file could not be opened.
 */
#pragma once
// An E57 scan for the LiDAR benchmarks, written here after the public E57
// layout: 1024-byte pages ending in their CRC-32C, one compressed vector of
// doubles (X, Y, Z) and 8-bit colours in packets of 2000 points. The points
// come from `cada(f)`, which calls f(Punto_E57) `n` times. Written once at
// `ruta`; a later run reads it again.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace vlm::bench {

struct Punto_E57 {
    double x, y, z;
    unsigned char r, g, b;
};

namespace nube_e57_detalle {

// Copies v in the machine's own byte order, which must be little-endian for E57. The caller makes
// sure that at + sizeof v fits in b.
template <class T>
inline void pon(std::vector<unsigned char>& b, std::size_t at, T v) {
    std::memcpy(b.data() + at, &v, sizeof v);
}

inline std::uint32_t crc32c(const unsigned char* p, std::size_t n) {
    static const auto tabla = [] {
        std::array<std::uint32_t, 256> t{};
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
    unsigned char pag[1024];
    std::size_t lleno = 0;
    // On entry lleno is below 1020, since a page is closed as soon as it fills; k is thus never 0
    // and the loop ends.
    void escribe(const unsigned char* p, std::size_t n) {
        while (n > 0) {
            const std::size_t k = std::min(n, 1020 - lleno);
            std::memcpy(pag + lleno, p, k);
            lleno += k, p += k, n -= k;
            if (lleno == 1020) cierra();
        }
    }
    void cierra() {
        std::memset(pag + lleno, 0, 1020 - lleno);
        const std::uint32_t c = crc32c(pag, 1020);
        pag[1020] = static_cast<unsigned char>(c >> 24), pag[1021] = static_cast<unsigned char>(c >> 16);
        pag[1022] = static_cast<unsigned char>(c >> 8), pag[1023] = static_cast<unsigned char>(c);
        std::fwrite(pag, 1, 1024, f);
        lleno = 0;
    }
};
// Logical offsets skip the checksums, physical ones count them: 1019 stays 1019, while 1020
// becomes 1024.
inline std::uint64_t fisico(std::uint64_t logico) { return logico / 1020 * 1024 + logico % 1020; }

}  // namespace nube_e57_detalle

template <class Puntos>
inline std::string Nube_E57(const std::string& ruta, std::int64_t n, Puntos&& cada) {
    using namespace nube_e57_detalle;
    // An existing file is accepted whatever its point count, so a different `n` needs a different
    // path.
    if (std::filesystem::exists(ruta)) return ruta;
    constexpr std::int64_t kPorPaquete = 2000;
    const std::int64_t paquetes = (n + kPorPaquete - 1) / kPorPaquete;
    // 6 header bytes, six 2-byte lengths and 27 bytes a point, rounded up to a multiple of 4: 2000
    // points need 54018 and take 54020. The size less one must fit in 16 bits, which limits a
    // packet to 2426 points.
    auto largo_paquete = [](std::int64_t m) { return (6 + 12 + 27 * m + 3) / 4 * 4; };
    std::uint64_t datos = 0;
    for (std::int64_t p = 0; p < paquetes; ++p) datos += largo_paquete(std::min(kPorPaquete, n - p * kPorPaquete));
    // For n = 4500 the packets take 54020 + 54020 + 13520 = 121560 bytes, so the XML starts at
    // logical 121640, physical 122116.
    const std::uint64_t seccion = 48, xml_logico = seccion + 32 + datos;
    std::string proto;
    // The order of these fields must match the order in which the packets store their columns.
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
    std::FILE* f = std::fopen(ruta.c_str(), "wb");
    if (!f) return ruta;
    Paginador pg{f, {}, 0};
    std::vector<unsigned char> b(48, 0);
    std::memcpy(b.data(), "ASTM-E57", 8);
    pon<std::uint32_t>(b, 8, 1), pon<std::uint32_t>(b, 12, 0);
    // File length and XML offset are physical; the XML length on the next line is logical.
    pon<std::uint64_t>(b, 16, paginas * 1024), pon<std::uint64_t>(b, 24, fisico(xml_logico));
    pon<std::uint64_t>(b, 32, xml.size()), pon<std::uint64_t>(b, 40, 1024);
    pg.escribe(b.data(), b.size());
    b.assign(32, 0);
    b[0] = 1;
    pon<std::uint64_t>(b, 8, 32 + datos), pon<std::uint64_t>(b, 16, fisico(seccion + 32));
    pg.escribe(b.data(), b.size());
    std::vector<Punto_E57> lote;
    std::vector<unsigned char> p;
    auto vacia = [&] {
        const std::int64_t m = static_cast<std::int64_t>(lote.size());
        p.assign(static_cast<std::size_t>(largo_paquete(m)), 0);
        p[0] = 1;
        pon<std::uint16_t>(p, 2, static_cast<std::uint16_t>(p.size() - 1));
        pon<std::uint16_t>(p, 4, 6);
        // Byte length of each column: for 2000 points, 16000 for each coordinate and 2000 for each
        // colour.
        for (int k = 0; k < 6; ++k) pon<std::uint16_t>(p, 6 + 2 * k, static_cast<std::uint16_t>((k < 3 ? 8 : 1) * m));
        std::size_t o = 18;
        // Columns, not records: all X, then all Y, then all Z, with the colours after them in the
        // same way.
        for (int k = 0; k < 3; ++k)
            for (const Punto_E57& q : lote) pon<double>(p, o, k == 0 ? q.x : k == 1 ? q.y : q.z), o += 8;
        for (int k = 0; k < 3; ++k)
            for (const Punto_E57& q : lote) p[o++] = k == 0 ? q.r : k == 1 ? q.g : q.b;
        pg.escribe(p.data(), p.size());
        lote.clear();
    };
    cada([&](const Punto_E57& q) {
        lote.push_back(q);
        if (static_cast<std::int64_t>(lote.size()) == kPorPaquete) vacia();
    });
    // Without this the last n % 2000 points would be lost and the XML would start before its
    // declared offset.
    if (!lote.empty()) vacia();
    pg.escribe(reinterpret_cast<const unsigned char*>(xml.data()), xml.size());
    // When the XML ends exactly on a page boundary that page is already written, and closing again
    // would add a blank one not counted in paginas.
    if (pg.lleno) pg.cierra();
    std::fclose(f);
    return ruta;
}

}  // namespace vlm::bench
