#pragma once
// The encoding side of the LASzip format for the tests' own LAZ writers:
// the arithmetic coder and the integer compressor over the shared models.
#include <vector>

#include "platform/lidar/laz_modelos.h"

namespace vlm::lidar::laz {

// The arithmetic coder, its bytes into `salida`.
class Codificador {
public:
    explicit Codificador(std::vector<u8>& salida) : out_(salida), primero_(salida.size()) {}

    void bit(Modelo_Bit& m, u32 b) {
        const u32 x = m.p0 * (largo_ >> kDesplazaBits);
        if (b == 0) {
            largo_ = x;
            ++m.ceros;
        } else {
            suma(x);
            largo_ -= x;
        }
        if (largo_ < kLongitudMinima) renormaliza();
        if (--m.faltan == 0) m.actualiza();
    }
    void simbolo(Modelo_Simbolos& m, u32 s) {
        if (s == m.n - 1) {
            const u32 x = m.distribucion[s] * (largo_ >> kDesplazaSimbolos);
            suma(x);
            largo_ -= x;
        } else {
            largo_ >>= kDesplazaSimbolos;
            const u32 x = m.distribucion[s] * largo_;
            suma(x);
            largo_ = m.distribucion[s + 1] * largo_ - x;
        }
        if (largo_ < kLongitudMinima) renormaliza();
        ++m.cuenta[s];
        if (--m.faltan == 0) m.actualiza();
    }
    void bits(u32 cuantos, u32 v) {
        if (cuantos > 19) {
            bits(16, v & 0xFFFF);
            v >>= 16;
            cuantos -= 16;
        }
        suma(v * (largo_ >>= cuantos));
        if (largo_ < kLongitudMinima) renormaliza();
    }
    void entero(u32 v) {
        bits(16, v & 0xFFFF);
        bits(16, v >> 16);
    }
    // The end of the stream: the bytes that fix its value, then the zeros the decoder reads ahead.
    void termina() {
        bool otro = true;
        if (largo_ > 2 * kLongitudMinima) {
            suma(kLongitudMinima);
            largo_ = kLongitudMinima >> 1;
        } else {
            suma(kLongitudMinima >> 1);
            largo_ = kLongitudMinima >> 9;
            otro = false;
        }
        renormaliza();
        out_.push_back(0), out_.push_back(0);
        if (otro) out_.push_back(0);
    }

private:
    void suma(u32 x) {
        const u32 antes = base_;
        base_ += x;
        if (antes > base_) {
            std::size_t p = out_.size();
            while (p > primero_ && out_[p - 1] == 0xFF) out_[--p] = 0;
            if (p > primero_) ++out_[p - 1];
        }
    }
    void renormaliza() {
        do {
            out_.push_back(static_cast<u8>(base_ >> 24));
            base_ <<= 8;
        } while ((largo_ <<= 8) < kLongitudMinima);
    }
    std::vector<u8>& out_;
    std::size_t primero_;
    u32 base_ = 0, largo_ = 0xFFFFFFFFu;
};

// The integer compressor: a correction against a prediction, in the
// interval [-(2^k - 1), 2^k] its k tells, then its place in it.
class Compresor_Enteros {
public:
    Compresor_Enteros(u32 bits, u32 contextos) : bits_(bits < 32 ? bits : 32), cero_() {
        rango_ = bits < 32 ? 1u << bits : 0;
        minimo_ = bits < 32 ? -static_cast<i32>(rango_ / 2) : INT32_MIN;
        maximo_ = bits < 32 ? minimo_ + static_cast<i32>(rango_ - 1) : INT32_MAX;
        for (u32 i = 0; i < contextos; ++i) k_modelos_.emplace_back(bits_ + 1);
        for (u32 i = 1; i <= bits_; ++i) correcciones_.emplace_back(1u << (i <= kBitsAltos ? i : kBitsAltos));
    }
    void comprime(Codificador& c, i32 prediccion, i32 real, u32 contexto) {
        i32 corr = static_cast<i32>(static_cast<u32>(real) - static_cast<u32>(prediccion));
        if (rango_) {
            if (corr < minimo_) corr += static_cast<i32>(rango_);
            else if (corr > maximo_) corr -= static_cast<i32>(rango_);
        }
        u32 c1 = corr <= 0 ? 0u - static_cast<u32>(corr) : static_cast<u32>(corr) - 1;
        for (k_ = 0; c1; c1 >>= 1) ++k_;
        c.simbolo(k_modelos_[contexto], k_);
        if (k_ == 0) {
            c.bit(cero_, static_cast<u32>(corr));
        } else if (k_ < 32) {
            u32 v = corr < 0 ? static_cast<u32>(corr) + ((1u << k_) - 1) : static_cast<u32>(corr) - 1;
            if (k_ <= kBitsAltos) {
                c.simbolo(correcciones_[k_ - 1], v);
            } else {
                const u32 bajos = k_ - kBitsAltos;
                c.simbolo(correcciones_[k_ - 1], v >> bajos);
                c.bits(bajos, v & ((1u << bajos) - 1));
            }
        }
    }
    u32 k() const { return k_; }

private:
    static constexpr u32 kBitsAltos = 8;
    u32 bits_, rango_;
    i32 minimo_, maximo_;
    std::vector<Modelo_Simbolos> k_modelos_, correcciones_;
    Modelo_Bit cero_;
    u32 k_ = 0;
};

}  // namespace vlm::lidar::laz
