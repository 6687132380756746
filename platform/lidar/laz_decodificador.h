#pragma once
// The decoding side of the LASzip format: the arithmetic decoder over a
// chunk's bytes and the integer decompressor, on the shared models, each
// model made ready as it is first used in a chunk.
#include <climits>
#include <cstdint>
#include <vector>

#include "platform/lidar/laz_modelos.h"

namespace vlm::lidar::laz {

// A model used in a chunk starts there as made: each carries the chunk it
// was last made ready for, so a chunk of a few points readies only the few
// models it uses, not the thousands a decoder holds.
struct Bit {
    Modelo_Bit m;
    u32 bloque = 0;
};
struct Simbolos {
    Modelo_Simbolos m;
    u32 bloque = 0;
    explicit Simbolos(u32 n) : m(n) {}
};

// The arithmetic decoder over a chunk's bytes. It reads ahead as LASzip's
// does, into the bytes after its chunk when a writer ended one short, and
// zeros past the file's end.
class Decodificador {
public:
    template <class M>
    auto& listo(M& m) {
        if (m.bloque != bloque_) m.m.reinicia(), m.bloque = bloque_;
        return m.m;
    }
    void empieza(const u8* p, const u8* fin) {
        p_ = p, fin_ = fin;
        ++bloque_;
        valor_ = 0;
        for (int k = 0; k < 4; ++k) valor_ = (valor_ << 8) | byte();
        largo_ = 0xFFFFFFFFu;
    }
    u32 bit(Bit& b) {
        Modelo_Bit& m = listo(b);
        const u32 x = m.p0 * (largo_ >> kDesplazaBits);
        const u32 s = valor_ >= x;
        if (s == 0) {
            largo_ = x;
            ++m.ceros;
        } else {
            valor_ -= x;
            largo_ -= x;
        }
        if (largo_ < kLongitudMinima) renormaliza();
        if (--m.faltan == 0) m.actualiza();
        return s;
    }
    u32 simbolo(Simbolos& sm) {
        Modelo_Simbolos& m = listo(sm);
        u32 n = m.n, s = 0, x = 0, y = largo_;
        largo_ >>= kDesplazaSimbolos;
        // The symbol whose share of the interval holds the value, by halves.
        for (u32 k = n >> 1; k != s; k = (s + n) >> 1) {
            const u32 z = largo_ * m.distribucion[k];
            if (z > valor_) n = k, y = z;
            else s = k, x = z;
        }
        valor_ -= x;
        largo_ = y - x;
        if (largo_ < kLongitudMinima) renormaliza();
        ++m.cuenta[s];
        if (--m.faltan == 0) m.actualiza();
        return s;
    }
    u32 bits(u32 cuantos) {
        if (cuantos > 19) {
            const u32 bajos = bits(16);
            return (bits(cuantos - 16) << 16) | bajos;
        }
        largo_ >>= cuantos;
        const u32 v = valor_ / largo_;
        valor_ -= largo_ * v;
        if (largo_ < kLongitudMinima) renormaliza();
        return v;
    }
    u32 entero() {
        const u32 bajos = bits(16);
        return (bits(16) << 16) | bajos;
    }

private:
    u8 byte() { return p_ < fin_ ? *p_++ : 0; }
    void renormaliza() {
        do valor_ = (valor_ << 8) | byte();
        while ((largo_ <<= 8) < kLongitudMinima);
    }
    const u8* p_ = nullptr;
    const u8* fin_ = nullptr;
    u32 valor_ = 0, largo_ = 0, bloque_ = 0;
};

// The integer decompressor: the interval of the correction (its k), then
// its place in it, added to the prediction.
class Enteros {
public:
    Enteros(u32 bits, u32 contextos) : bits_(bits < 32 ? bits : 32), cero_() {
        rango_ = bits < 32 ? 1u << bits : 0;
        minimo_ = bits < 32 ? -static_cast<i32>(rango_ / 2) : INT32_MIN;
        for (u32 i = 0; i < contextos; ++i) k_modelos_.emplace_back(bits_ + 1);
        for (u32 i = 1; i <= bits_; ++i) correcciones_.emplace_back(1u << (i <= kBitsAltos ? i : kBitsAltos));
    }
    i32 lee(Decodificador& d, i32 prediccion, u32 contexto) {
        k_ = d.simbolo(k_modelos_[contexto]);
        u32 c;
        if (k_ == 0) {
            c = d.bit(cero_);
        } else if (k_ < 32) {
            u32 v = d.simbolo(correcciones_[k_ - 1]);
            if (k_ > kBitsAltos) {
                const u32 bajos = k_ - kBitsAltos;
                v = (v << bajos) | d.bits(bajos);
            }
            c = v >= (1u << (k_ - 1)) ? v + 1 : v - ((1u << k_) - 1);
        } else {
            c = static_cast<u32>(minimo_);
        }
        u32 real = static_cast<u32>(prediccion) + c;
        if (rango_) {
            if (static_cast<i32>(real) < 0) real += rango_;
            else if (real >= rango_) real -= rango_;
        }
        return static_cast<i32>(real);
    }
    u32 k() const { return k_; }

private:
    static constexpr u32 kBitsAltos = 8;
    u32 bits_, rango_;
    i32 minimo_;
    std::vector<Simbolos> k_modelos_, correcciones_;
    Bit cero_;
    u32 k_ = 0;
};

// One thread's decoder of a file's chunks, its models kept from chunk to
// chunk: `n` points of the chunk at `p` (the file ending at `fin`) into
// `salida`, `n` records one after the other.
class Bloques {
public:
    virtual ~Bloques() = default;
    virtual void bloque(const u8* p, const u8* fin, std::uint64_t n, u8* salida) = 0;
};

}  // namespace vlm::lidar::laz
