#pragma once
// The decoding side of the LASzip format: the arithmetic decoder over a
// chunk's bytes and the integer decompressor, on the shared models, each
// model made ready as it is first used in a chunk; the time and colour
// items, which the point formats of LAS 1.4 code as those before them did.
#include <climits>
#include <cstring>
#include <iterator>
#include <cstdint>
#include <functional>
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
        pasado_ = false;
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

    // Whether a byte past its end was asked for: a LASzip coder's last
    // bytes are exactly those its decoder reads after its last symbol, so
    // a symbol past what was written reads beyond them.
    bool pasado() const { return pasado_; }
    // Whether the coder could have ended here: every byte read, and the
    // last four those a LASzip coder ends with at this interval (the top of
    // its base past a margin, then zeros). The encoder's base is the window
    // read less the value.
    bool podria_acabar() const {
        if (pasado_ || p_ != fin_) return false;
        const u32 ventana = u32{fin_[-4]} << 24 | u32{fin_[-3]} << 16 | u32{fin_[-2]} << 8 | fin_[-1];
        const u32 base = ventana - valor_;
        return largo_ > 2 * kLongitudMinima ? ventana == ((base + kLongitudMinima) & 0xFF000000u)
                                            : ventana == ((base + (kLongitudMinima >> 1)) & 0xFFFF0000u);
    }

private:
    u8 byte() {
        if (p_ < fin_) return *p_++;
        pasado_ = true;
        return 0;
    }
    void renormaliza() {
        do valor_ = (valor_ << 8) | byte();
        while ((largo_ <<= 8) < kLongitudMinima);
    }
    const u8* p_ = nullptr;
    const u8* fin_ = nullptr;
    u32 valor_ = 0, largo_ = 0, bloque_ = 0;
    bool pasado_ = false;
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

// GPSTIME11, version 2: the time as the 64 bits of its double, against up
// to four sequences: unchanged, a multiple of the sequence's last
// difference, another sequence, or a new one. And, `Capas`, the time layer
// of POINT14 of version 3, read only where the time changed and so without
// the symbols of "the same".
class Tiempo11 {
public:
    enum Version : u32 { Capas = 0, V2 = 1 };
    explicit Tiempo11(Version v = V2)
        : v_(v), completo_(kMulti - kMenos + 1 + v), multiplos_{kMulti - kMenos + 5 + v}, cero_{5 + v} {}
    void empieza(const u8* primero) {
        std::fill(std::begin(ultimo_), std::end(ultimo_), u64{0});
        std::fill(std::begin(dif_), std::end(dif_), 0);
        std::fill(std::begin(extremos_), std::end(extremos_), 0);
        ult_ = sig_ = 0;
        ultimo_[0] = laz::lee<u64>(primero);
    }
    void lee(Decodificador& d, u8* p) {
        // A writer switches sequence once a point, to one the time fits;
        // more switches are a damaged chunk's, read no further.
        for (int cambios = 0;; ++cambios) {
            const u32 s = dif_[ult_] == 0 ? d.simbolo(cero_) : d.simbolo(multiplos_);
            if (dif_[ult_] == 0) {
                if (s == v_) {
                    dif_[ult_] = tiempos_.lee(d, 0, 0);
                    ultimo_[ult_] += static_cast<u64>(static_cast<i64>(dif_[ult_]));
                    extremos_[ult_] = 0;
                } else if (s == v_ + 1) {
                    nueva(d);
                } else if (s > v_ + 1 && cambios < 3) {
                    ult_ = (ult_ + s - 1 - v_) & 3;
                    continue;
                }
            } else if (s == 1) {
                ultimo_[ult_] += static_cast<u64>(static_cast<i64>(tiempos_.lee(d, dif_[ult_], 1)));
                extremos_[ult_] = 0;
            } else if (s < kSinCambio) {
                i32 dt;
                if (s == 0) {
                    dt = tiempos_.lee(d, 0, 7);
                    extremo(dt);
                } else if (s < static_cast<u32>(kMulti)) {
                    dt = tiempos_.lee(d, por(static_cast<i32>(s)), s < 10 ? 2 : 3);
                } else if (s == static_cast<u32>(kMulti)) {
                    dt = tiempos_.lee(d, por(kMulti), 4);
                    extremo(dt);
                } else if (const i32 m = kMulti - static_cast<i32>(s); m > kMenos) {
                    dt = tiempos_.lee(d, por(m), 5);
                } else {
                    dt = tiempos_.lee(d, por(kMenos), 6);
                    extremo(dt);
                }
                ultimo_[ult_] += static_cast<u64>(static_cast<i64>(dt));
            } else if (s == completo_) {
                nueva(d);
            } else if (s > completo_ && cambios < 3) {
                ult_ = (ult_ + s - completo_) & 3;
                continue;
            }
            break;
        }
        pon<u64>(p, ultimo_[ult_]);
    }

private:
    static constexpr i32 kMulti = 500, kMenos = -10;
    static constexpr u32 kSinCambio = kMulti - kMenos + 1;
    const u32 v_, completo_;
    i32 por(i32 m) const { return static_cast<i32>(static_cast<u32>(m) * static_cast<u32>(dif_[ult_])); }
    void extremo(i32 dt) {
        if (++extremos_[ult_] > 3) dif_[ult_] = dt, extremos_[ult_] = 0;
    }
    // A time far from every sequence: its high half against the last, its low half whole.
    void nueva(Decodificador& d) {
        const u32 alto = static_cast<u32>(tiempos_.lee(d, static_cast<i32>(ultimo_[ult_] >> 32), 8));
        const u32 bajo = d.entero();
        sig_ = (sig_ + 1) & 3;
        ult_ = sig_;
        ultimo_[ult_] = (static_cast<u64>(alto) << 32) | bajo;
        dif_[ult_] = 0;
        extremos_[ult_] = 0;
    }
    u64 ultimo_[4] = {};
    i32 dif_[4] = {};
    i32 extremos_[4] = {};
    u32 ult_ = 0, sig_ = 0;
    Simbolos multiplos_, cero_;
    Enteros tiempos_{32, 9};
};

// RGB12, version 2: which bytes changed, the red's against the last, the
// green's and blue's against the red's change (grey when only red is said).
class Color12 {
public:
    void empieza(const u8* primero) {
        for (int k = 0; k < 3; ++k) u_[k] = laz::lee<u16>(primero + 2 * k);
    }
    void lee(Decodificador& d, u8* p) { lee(d, p, u_); }
    // Against another last colour than its own, which then becomes `p`'s.
    void lee(Decodificador& d, u8* p, u16* u) {
        const u32 s = d.simbolo(usados_);
        const auto pliega = [](u32 x) { return static_cast<u16>(x & 0xFF); };
        const auto limita = [](int x) { return static_cast<u32>(x <= 0 ? 0 : x >= 255 ? 255 : x); };
        u16 v[3];
        v[0] = s & 1 ? pliega(d.simbolo(dif_[0]) + (u[0] & 255)) : u[0] & 0xFF;
        v[0] |= s & 2 ? static_cast<u16>(pliega(d.simbolo(dif_[1]) + (u[0] >> 8)) << 8) : u[0] & 0xFF00;
        if (s & 64) {
            int dl = (v[0] & 255) - (u[0] & 255);
            v[1] = s & 4 ? pliega(d.simbolo(dif_[2]) + limita(dl + (u[1] & 255))) : u[1] & 0xFF;
            if (s & 16) {
                dl = (dl + (v[1] & 255) - (u[1] & 255)) / 2;
                v[2] = pliega(d.simbolo(dif_[4]) + limita(dl + (u[2] & 255)));
            } else {
                v[2] = u[2] & 0xFF;
            }
            int dh = (v[0] >> 8) - (u[0] >> 8);
            v[1] |= s & 8 ? static_cast<u16>(pliega(d.simbolo(dif_[3]) + limita(dh + (u[1] >> 8))) << 8) : u[1] & 0xFF00;
            if (s & 32) {
                dh = (dh + (v[1] >> 8) - (u[1] >> 8)) / 2;
                v[2] |= static_cast<u16>(pliega(d.simbolo(dif_[5]) + limita(dh + (u[2] >> 8))) << 8);
            } else {
                v[2] |= u[2] & 0xFF00;
            }
        } else {
            v[1] = v[2] = v[0];
        }
        for (int k = 0; k < 3; ++k) pon<u16>(p + 2 * k, u[k] = v[k]);
    }

private:
    u16 u_[3] = {};
    Simbolos usados_{128};
    Simbolos dif_[6] = {Simbolos(256), Simbolos(256), Simbolos(256), Simbolos(256), Simbolos(256), Simbolos(256)};
};

// One thread's decoder of a file's chunks, its models kept from chunk to
// chunk: `n` points of the chunk at `p` (the file ending at `fin`) into
// `salida`, `n` records one after the other.
class Bloques {
public:
    virtual ~Bloques() = default;
    // Decodes the `n` points of the chunk at [p, fin) into `salida`; how many
    // of them lie whole in its bytes (of a chunk of its own count, `n`).
    // `sigue`, when given, is asked every few thousand points: false leaves
    // the chunk there (its count then tells nothing: the caller drops it).
    virtual std::uint64_t bloque(const u8* p, const u8* fin, std::uint64_t n, u8* salida,
                                 const std::function<bool()>* sigue = nullptr) = 0;
    static constexpr std::uint64_t kPuntosEntrePreguntas = 4096;
};

}  // namespace vlm::lidar::laz
