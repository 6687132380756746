#pragma once
// What the LASzip compressed format's coder and decoder share: the adaptive
// models of the arithmetic coder, the median of the last differences and
// the tables of which return of how many (of up to 7, and of the up to 15
// of LAS 1.4), as the format describes them.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace vlm::lidar::laz {

using u8 = std::uint8_t;
using u16 = std::uint16_t;
using u32 = std::uint32_t;
using i32 = std::int32_t;
using i64 = std::int64_t;
using u64 = std::uint64_t;

constexpr u32 kLongitudMinima = 0x01000000u;
constexpr u32 kDesplazaBits = 13, kMaximoBits = 1u << 13;
constexpr u32 kDesplazaSimbolos = 15, kMaximoSimbolos = 1u << 15;

// An adaptive model of one bit.
struct Modelo_Bit {
    u32 ceros = 1, total = 2, p0 = 1u << (kDesplazaBits - 1), ciclo = 4, faltan = 4;
    // As made: what each chunk of a file starts from.
    void reinicia() { *this = Modelo_Bit(); }
    void actualiza() {
        if ((total += ciclo) > kMaximoBits) {
            total = (total + 1) >> 1;
            ceros = (ceros + 1) >> 1;
            if (ceros == total) ++total;
        }
        p0 = (ceros * (0x80000000u / total)) >> (31 - kDesplazaBits);
        ciclo = (5 * ciclo) >> 2;
        if (ciclo > 64) ciclo = 64;
        faltan = ciclo;
    }
};

// An adaptive model of `n` symbols: their counts and cumulative distribution.
struct Modelo_Simbolos {
    u32 n, total = 0, ciclo, faltan;
    std::vector<u32> distribucion, cuenta;
    explicit Modelo_Simbolos(u32 simbolos) : n(simbolos), distribucion(simbolos), cuenta(simbolos) { reinicia(); }
    // As made: what each chunk of a file starts from.
    void reinicia() {
        total = 0;
        ciclo = n;
        std::fill(cuenta.begin(), cuenta.end(), 1u);
        actualiza();
        faltan = ciclo = (n + 6) >> 1;
    }
    void actualiza() {
        if ((total += ciclo) > kMaximoSimbolos) {
            total = 0;
            for (auto& c : cuenta) total += (c = (c + 1) >> 1);
        }
        const u32 escala = 0x80000000u / total;
        u32 suma = 0;
        for (u32 k = 0; k < n; ++k) {
            distribucion[k] = (escala * suma) >> (31 - kDesplazaSimbolos);
            suma += cuenta[k];
        }
        ciclo = (5 * ciclo) >> 2;
        if (ciclo > (n + 6) << 3) ciclo = (n + 6) << 3;
        faltan = ciclo;
    }
};
template <class T>
T lee(const u8* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
template <class T>
void pon(u8* p, T v) {
    std::memcpy(p, &v, sizeof v);
}
// The median of the last five values.
struct Mediana5 {
    i32 v[5] = {0, 0, 0, 0, 0};
    bool alto = true;
    i32 valor() const { return v[2]; }
    void pon(i32 x) {
        if (alto) {
            if (x < v[2]) {
                v[4] = v[3], v[3] = v[2];
                if (x < v[0]) v[2] = v[1], v[1] = v[0], v[0] = x;
                else if (x < v[1]) v[2] = v[1], v[1] = x;
                else v[2] = x;
            } else {
                if (x < v[3]) v[4] = v[3], v[3] = x;
                else v[4] = x;
                alto = false;
            }
        } else {
            if (v[2] < x) {
                v[0] = v[1], v[1] = v[2];
                if (v[4] < x) v[2] = v[3], v[3] = v[4], v[4] = x;
                else if (v[3] < x) v[2] = v[3], v[3] = x;
                else v[2] = x;
            } else {
                if (v[1] < x) v[0] = v[1], v[1] = x;
                else v[0] = x;
                alto = true;
            }
        }
    }
};

// Which return of how many: the context of the differences and of the heights.
constexpr u8 kMapaRetorno[8][8] = {{15, 14, 13, 12, 11, 10, 9, 8}, {14, 0, 1, 3, 6, 10, 10, 9},
                                   {13, 1, 2, 4, 7, 11, 11, 10},   {12, 3, 4, 5, 8, 12, 12, 11},
                                   {11, 6, 7, 8, 9, 13, 13, 12},   {10, 10, 11, 12, 13, 14, 14, 13},
                                   {9, 10, 11, 12, 13, 14, 15, 14}, {8, 9, 10, 11, 12, 13, 14, 15}};
constexpr u8 kNivelRetorno[8][8] = {{0, 1, 2, 3, 4, 5, 6, 7}, {1, 0, 1, 2, 3, 4, 5, 6}, {2, 1, 0, 1, 2, 3, 4, 5},
                                    {3, 2, 1, 0, 1, 2, 3, 4}, {4, 3, 2, 1, 0, 1, 2, 3}, {5, 4, 3, 2, 1, 0, 1, 2},
                                    {6, 5, 4, 3, 2, 1, 0, 1}, {7, 6, 5, 4, 3, 2, 1, 0}};
// Which return of how many, for up to 15 returns, in fewer contexts than the
// pairs: six for the coordinates' differences, eight for the heights.
constexpr u8 kMapaRetorno6[16][16] = {
    {0, 1, 2, 3, 4, 5, 3, 4, 4, 5, 5, 5, 5, 5, 5, 5}, {1, 0, 1, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
    {2, 1, 2, 4, 4, 4, 4, 4, 4, 4, 4, 3, 3, 3, 3, 3}, {3, 3, 4, 5, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
    {4, 3, 4, 4, 5, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, {5, 3, 4, 4, 4, 5, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
    {3, 3, 4, 4, 4, 4, 5, 4, 4, 4, 4, 4, 4, 4, 4, 4}, {4, 3, 4, 4, 4, 4, 4, 5, 4, 4, 4, 4, 4, 4, 4, 4},
    {4, 3, 4, 4, 4, 4, 4, 4, 5, 4, 4, 4, 4, 4, 4, 4}, {5, 3, 4, 4, 4, 4, 4, 4, 4, 5, 4, 4, 4, 4, 4, 4},
    {5, 3, 4, 4, 4, 4, 4, 4, 4, 4, 5, 4, 4, 4, 4, 4}, {5, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 4, 4, 4},
    {5, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 5, 4, 4}, {5, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 5, 4},
    {5, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 5}, {5, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5}};
constexpr u8 kNivelRetorno8[16][16] = {
    {0, 1, 2, 3, 4, 5, 6, 7, 7, 7, 7, 7, 7, 7, 7, 7}, {1, 0, 1, 2, 3, 4, 5, 6, 7, 7, 7, 7, 7, 7, 7, 7},
    {2, 1, 0, 1, 2, 3, 4, 5, 6, 7, 7, 7, 7, 7, 7, 7}, {3, 2, 1, 0, 1, 2, 3, 4, 5, 6, 7, 7, 7, 7, 7, 7},
    {4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6, 7, 7, 7, 7, 7}, {5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6, 7, 7, 7, 7},
    {6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6, 7, 7, 7}, {7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6, 7, 7},
    {7, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6, 7}, {7, 7, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6},
    {7, 7, 7, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5}, {7, 7, 7, 7, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4},
    {7, 7, 7, 7, 7, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3}, {7, 7, 7, 7, 7, 7, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2},
    {7, 7, 7, 7, 7, 7, 7, 7, 6, 5, 4, 3, 2, 1, 0, 1}, {7, 7, 7, 7, 7, 7, 7, 7, 7, 6, 5, 4, 3, 2, 1, 0}};

// What a POINT14 record's bytes 14 and 15 hold that the layered models read:
// its return, its count of returns, its scanner channel, and its edge of
// flight line, scan direction and four classification flags together.
inline u32 retorno14(const u8* p) { return p[14] & 15u; }
inline u32 retornos14(const u8* p) { return p[14] >> 4; }
inline u32 canal14(const u8* p) { return (p[15] >> 4) & 3u; }
inline u32 banderas14(const u8* p) { return ((p[15] >> 7) << 5) | (((p[15] >> 6) & 1u) << 4) | (p[15] & 15u); }

}  // namespace vlm::lidar::laz
