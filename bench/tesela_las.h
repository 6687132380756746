#pragma once
// The LAS 1.2 tile of point format 3 the LiDAR benchmarks read: a 1 km
// square at 10 points a square metre (for n = 10 M), heights 600-700 m,
// colours mixed, each point's class from `clase` (given the point's random
// word; ground is 2). Written once at `ruta`; a later run reads it again.
// Puntos_Tesela gives the same points to a benchmark that writes them in
// another format.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace vlm::bench {

namespace tesela_las_detalle {
template <class T>
inline void pon(std::vector<char>& b, std::size_t at, T v) {
    std::memcpy(b.data() + at, &v, sizeof v);
}
}  // namespace tesela_las_detalle

// The tile's points in order, as the LAS stores them: f(x, y, z, r, g, b, s)
// with x, y in centimetres from (440000, 4470000), z in millimetres, 16-bit
// colours and the point's random word s.
template <class F>
inline void Puntos_Tesela(std::int64_t n, F&& f) {
    std::uint64_t s = 88172645463325252ull;
    for (std::int64_t i = 0; i < n; ++i) {
        s ^= s << 13, s ^= s >> 7, s ^= s << 17;
        f(static_cast<std::int32_t>(s % 100000), static_cast<std::int32_t>((s >> 20) % 100000),
          static_cast<std::int32_t>(600000 + (s >> 40) % 100000), static_cast<std::uint16_t>(s >> 3),
          static_cast<std::uint16_t>(s >> 19), static_cast<std::uint16_t>(s >> 35), s);
    }
}

template <class Clase>
inline std::string Tesela_Las(const std::string& ruta, std::int64_t n, Clase&& clase) {
    using tesela_las_detalle::pon;
    if (std::filesystem::exists(ruta)) return ruta;
    std::vector<char> h(227, 0);
    std::memcpy(h.data(), "LASF", 4);
    h[24] = 1, h[25] = 2;
    pon<std::uint16_t>(h, 94, 227);
    pon<std::uint32_t>(h, 96, 227);
    h[104] = 3;
    pon<std::uint16_t>(h, 105, 34);
    pon<std::uint32_t>(h, 107, static_cast<std::uint32_t>(n));
    for (int k = 0; k < 3; ++k) pon<double>(h, 131 + 8 * k, k < 2 ? 0.01 : 0.001);
    pon<double>(h, 155, 440000.0), pon<double>(h, 163, 4470000.0), pon<double>(h, 171, 0.0);
    pon<double>(h, 179, 441000.0), pon<double>(h, 187, 440000.0), pon<double>(h, 195, 4471000.0);
    pon<double>(h, 203, 4470000.0), pon<double>(h, 211, 700.0), pon<double>(h, 219, 600.0);
    std::FILE* f = std::fopen(ruta.c_str(), "wb");
    if (!f) return ruta;
    std::fwrite(h.data(), 1, h.size(), f);
    constexpr std::size_t kBloque = 65536;
    std::vector<char> r(34 * kBloque);
    std::size_t k = 0;
    Puntos_Tesela(n, [&](std::int32_t x, std::int32_t y, std::int32_t z, std::uint16_t rojo, std::uint16_t verde,
                         std::uint16_t azul, std::uint64_t s) {
        const std::size_t o = k * 34;
        std::memset(r.data() + o, 0, 34);
        pon<std::int32_t>(r, o, x);
        pon<std::int32_t>(r, o + 4, y);
        pon<std::int32_t>(r, o + 8, z);
        r[o + 15] = static_cast<char>(clase(s));
        pon<std::uint16_t>(r, o + 28, rojo);
        pon<std::uint16_t>(r, o + 30, verde);
        pon<std::uint16_t>(r, o + 32, azul);
        if (++k == kBloque) std::fwrite(r.data(), 1, k * 34, f), k = 0;
    });
    std::fwrite(r.data(), 1, k * 34, f);
    std::fclose(f);
    return ruta;
}

}  // namespace vlm::bench
