/*
 * Turns the fields of points into arithmetic-coded bytes: Codificador narrows a 32-bit interval
 * for each bit or symbol and appends bytes as the interval shrinks, while Compresor_Enteros,
 * Tiempo11 and Color12 choose the symbols it gets. Those three keep last values and adaptive
 * models but no coder, which each call receives, so several items can interleave in one stream.
 * The models adapt as symbols are coded, so a decoder has to follow the same order and the same
 * contexts. termina comes last and once, since part of the interval stays unwritten until then.
 */
#pragma once
// The encoding side of the LASzip format for the tests' own LAZ writers:
// the arithmetic coder and the integer compressor over the shared models,
// and the time and colour items, which the point formats of LAS 1.4 code
// as those before them did.
#include <cstring>
#include <vector>

#include "platform/lidar/laz_modelos.h"

namespace vlm::lidar::laz {

// The arithmetic coder, its bytes into `salida`.
class Codificador {
public:
    // The vector may already hold other bytes. primero_ marks where this stream starts, as an
    // index so that it survives a reallocation.
    explicit Codificador(std::vector<u8>& salida) : out_(salida), primero_(salida.size()) {}

    void bit(Modelo_Bit& m, u32 b) {
        // The interval starts at base_ and is largo_ long: a 0 keeps its lower x, a 1 the part
        // above.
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
        // The last symbol takes all that is left of the interval, rounding remainder included, so
        // distribucion[n] is never read.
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
        // Long values go in two steps, low 16 bits first, so that one shift does not use up the
        // interval: 20 bits go as 16 and then 4.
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
        // Picks a value inside the final interval and a length that makes renormaliza emit enough
        // bytes to fix it. With a kLongitudMinima of 2^24, that is one byte here and two in the
        // other case, and the zeros below bring both to four.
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
        // A sum that wrapped past 32 bits carries into bytes already written: 12 FF FF becomes 13
        // 00 00. The walk stops at primero_, leaving what precedes the stream untouched.
        if (antes > base_) {
            std::size_t p = out_.size();
            while (p > primero_ && out_[p - 1] == 0xFF) out_[--p] = 0;
            if (p > primero_) ++out_[p - 1];
        }
    }
    void renormaliza() {
        // Writes at least one byte whatever the length, so callers check first that largo_ has
        // fallen below the minimum.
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
        // A rango_ of 0 stands for the full 32 bits, where differences wrap by themselves. For 16
        // bits the corrections run from -32768 to 32767.
        rango_ = bits < 32 ? 1u << bits : 0;
        minimo_ = bits < 32 ? -static_cast<i32>(rango_ / 2) : INT32_MIN;
        maximo_ = bits < 32 ? minimo_ + static_cast<i32>(rango_ - 1) : INT32_MAX;
        for (u32 i = 0; i < contextos; ++i) k_modelos_.emplace_back(bits_ + 1);
        for (u32 i = 1; i <= bits_; ++i) correcciones_.emplace_back(1u << (i <= kBitsAltos ? i : kBitsAltos));
    }
    void comprime(Codificador& c, i32 prediccion, i32 real, u32 contexto) {
        i32 corr = static_cast<i32>(static_cast<u32>(real) - static_cast<u32>(prediccion));
        // Folds the correction into the range of the field: with 8 bits, a prediction of 250 and a
        // real 3 give -247, which becomes 9.
        if (rango_) {
            if (corr < minimo_) corr += static_cast<i32>(rango_);
            else if (corr > maximo_) corr -= static_cast<i32>(rango_);
        }
        // k_ is the number of bits of c1: a correction of 9 gives c1 = 8 and k_ = 4, the interval
        // from -15 to 16. For k_ = 0 one bit tells 0 from 1; k_ = 32 holds only INT32_MIN, so
        // nothing follows it.
        u32 c1 = corr <= 0 ? 0u - static_cast<u32>(corr) : static_cast<u32>(corr) - 1;
        for (k_ = 0; c1; c1 >>= 1) ++k_;
        c.simbolo(k_modelos_[contexto], k_);
        if (k_ == 0) {
            c.bit(cero_, static_cast<u32>(corr));
        } else if (k_ < 32) {
            // Skips the corrections that a smaller k_ covers: for k_ = 4, -15 to -8 become 0 to 7,
            // and 9 to 16 become 8 to 15.
            u32 v = corr < 0 ? static_cast<u32>(corr) + ((1u << k_) - 1) : static_cast<u32>(corr) - 1;
            if (k_ <= kBitsAltos) {
                c.simbolo(correcciones_[k_ - 1], v);
            } else {
                // Only the top 8 bits are modelled and the rest go raw: a correction of 1000 has
                // k_ = 10 and v = 999, sent as symbol 249 and then 3 in two bits.
                const u32 bajos = k_ - kBitsAltos;
                c.simbolo(correcciones_[k_ - 1], v >> bajos);
                c.bits(bajos, v & ((1u << bajos) - 1));
            }
        }
    }
    // The k of the last comprime, which callers can use as context for the next field; it must be
    // read before another call replaces it.
    u32 k() const { return k_; }

private:
    static constexpr u32 kBitsAltos = 8;
    u32 bits_, rango_;
    i32 minimo_, maximo_;
    std::vector<Modelo_Simbolos> k_modelos_, correcciones_;
    Modelo_Bit cero_;
    u32 k_ = 0;
};

// The GPS time as the 64 bits of its double, differences against up to
// four sequences, and multiples of the last difference: GPSTIME11 of
// version 2, and, `Capas`, the time layer of POINT14 of version 3, which is
// only written when the time changed and so has no symbols for "the same".
class Tiempo11 {
public:
    // The value is itself the shift of the symbols: V2 has one more in each model, for an
    // unchanged time.
    enum Version : u32 { Capas = 0, V2 = 1 };
    explicit Tiempo11(const u8* primero, Version v = V2)
        : d_(v), completo_(kMulti - kMenos + 1 + v), multiplos_{kMulti - kMenos + 5 + v}, cero_{5 + v} {
        ultimo_[0] = lee<i64>(primero);
    }
    void escribe(Codificador& c, const u8* p) {
        const i64 t = lee<i64>(p);
        // The current sequence has no difference yet, so there is nothing to take multiples of and
        // the smaller model cero_ serves.
        if (dif_[ult_] == 0) {
            if (d_ && t == ultimo_[ult_]) {
                c.simbolo(cero_, 0);
                return;
            }
            const i64 d64 = static_cast<i64>(static_cast<u64>(t) - static_cast<u64>(ultimo_[ult_]));
            if (d64 == static_cast<i32>(d64)) {
                c.simbolo(cero_, d_);
                tiempos_.comprime(c, 0, static_cast<i32>(d64), 0);
                dif_[ult_] = static_cast<i32>(d64);
                extremos_[ult_] = 0;
            } else {
                for (u32 i = 1; i < 4; ++i)
                    if (cabe(t, ultimo_[(ult_ + i) & 3])) {
                        c.simbolo(cero_, i + 1 + d_);
                        ult_ = (ult_ + i) & 3;
                        // Codes the time again in the sequence just chosen. It fits there, so the
                        // second call does not search again.
                        return escribe(c, p);
                    }
                c.simbolo(cero_, 1 + d_);
                nueva(c, t);
            }
            ultimo_[ult_] = t;
            return;
        }
        if (d_ && t == ultimo_[ult_]) {
            c.simbolo(multiplos_, kSinCambio);
            return;
        }
        const i64 d64 = static_cast<i64>(static_cast<u64>(t) - static_cast<u64>(ultimo_[ult_]));
        if (d64 == static_cast<i32>(d64)) {
            const i32 d = static_cast<i32>(d64);
            // Rounds to the nearest multiple: with a last difference of 100, d = 1020 gives multi
            // = 10, a prediction of 1000 and a correction of 20.
            const float f = static_cast<float>(d) / static_cast<float>(dif_[ult_]);
            const i32 multi = f >= 0 ? static_cast<i32>(f + 0.5f) : static_cast<i32>(f - 0.5f);
            // Multiplies unsigned, so that a product beyond 32 bits wraps instead of being a
            // signed overflow.
            const auto por = [&](i32 m) { return static_cast<i32>(static_cast<u32>(m) * static_cast<u32>(dif_[ult_])); };
            if (multi == 1) {
                c.simbolo(multiplos_, 1);
                tiempos_.comprime(c, dif_[ult_], d, 1);
                extremos_[ult_] = 0;
            } else if (multi > 0 && multi < kMulti) {
                c.simbolo(multiplos_, static_cast<u32>(multi));
                tiempos_.comprime(c, por(multi), d, multi < 10 ? 2 : 3);
            } else if (multi >= kMulti) {
                c.simbolo(multiplos_, kMulti);
                tiempos_.comprime(c, por(kMulti), d, 4);
                extremo(d);
            } else if (multi < 0 && multi > kMenos) {
                // Negative multiples follow the positive ones: -3 is symbol 503, and -10 or below
                // shares 510.
                c.simbolo(multiplos_, static_cast<u32>(kMulti - multi));
                tiempos_.comprime(c, por(multi), d, 5);
            } else if (multi < 0) {
                c.simbolo(multiplos_, static_cast<u32>(kMulti - kMenos));
                tiempos_.comprime(c, por(kMenos), d, 6);
                extremo(d);
            } else {
                c.simbolo(multiplos_, 0);
                tiempos_.comprime(c, 0, d, 7);
                extremo(d);
            }
        } else {
            for (u32 i = 1; i < 4; ++i)
                if (cabe(t, ultimo_[(ult_ + i) & 3])) {
                    c.simbolo(multiplos_, completo_ + i);
                    ult_ = (ult_ + i) & 3;
                    return escribe(c, p);
                }
            c.simbolo(multiplos_, completo_);
            nueva(c, t);
        }
        ultimo_[ult_] = t;
    }

private:
    static constexpr i32 kMulti = 500, kMenos = -10;
    static constexpr u32 kSinCambio = kMulti - kMenos + 1;
    const u32 d_, completo_;
    // Whether the distance between two times, taken modulo 2^64, fits in a signed 32-bit
    // difference.
    static bool cabe(i64 t, i64 otro) {
        const i64 d = static_cast<i64>(static_cast<u64>(t) - static_cast<u64>(otro));
        return d == static_cast<i32>(d);
    }
    // The reference difference stays through ordinary multiples. It is replaced at the fourth
    // extreme one since the count was last cleared, which a multiple of 1 also does.
    void extremo(i32 d) {
        if (++extremos_[ult_] > 3) dif_[ult_] = d, extremos_[ult_] = 0;
    }
    // A time far from every sequence starts a new one: its high half against the last, its low half whole.
    void nueva(Codificador& c, i64 t) {
        const u64 u = static_cast<u64>(t);
        // Must run before ult_ moves, as the prediction comes from the sequence being left.
        tiempos_.comprime(c, static_cast<i32>(static_cast<u64>(ultimo_[ult_]) >> 32), static_cast<i32>(u >> 32), 8);
        c.entero(static_cast<u32>(u));
        // Sequences are reused in turn, the first new one taking slot 1. The caller then stores
        // the time under the new ult_, and the zero difference sends the next time through cero_.
        sig_ = (sig_ + 1) & 3;
        ult_ = sig_;
        dif_[ult_] = 0;
        extremos_[ult_] = 0;
    }
    i64 ultimo_[4] = {};
    i32 dif_[4] = {};
    i32 extremos_[4] = {};
    u32 ult_ = 0, sig_ = 0;
    Modelo_Simbolos multiplos_, cero_;
    Compresor_Enteros tiempos_{32, 9};
};

// RGB12, version 2 (and RGB14 of version 3 a scanner channel): which bytes
// changed, then the red's bytes against the last, the green's and blue's
// against the red's change. Tells whether it coded more than "the same".
class Color12 {
public:
    explicit Color12(const u8* primero) { carga(u_, primero); }
    bool escribe(Codificador& c, const u8* p) { return escribe(c, p, u_); }
    // Against another last colour than its own, which then becomes `p`'s.
    bool escribe(Codificador& c, const u8* p, u16* u) {
        u16 v[3];
        carga(v, p);
        u32 s = u32((u[0] & 0xFF) != (v[0] & 0xFF)) | (u32((u[0] & 0xFF00) != (v[0] & 0xFF00)) << 1) |
                (u32((u[1] & 0xFF) != (v[1] & 0xFF)) << 2) | (u32((u[1] & 0xFF00) != (v[1] & 0xFF00)) << 3) |
                (u32((u[2] & 0xFF) != (v[2] & 0xFF)) << 4) | (u32((u[2] & 0xFF00) != (v[2] & 0xFF00)) << 5);
        // Bit 64 says that the three channels are not equal. An unchanged colour that is not grey
        // therefore still gives 64, and the result is true.
        if ((v[0] & 0xFF) != (v[1] & 0xFF) || (v[0] & 0xFF) != (v[2] & 0xFF) || (v[0] & 0xFF00) != (v[1] & 0xFF00) ||
            (v[0] & 0xFF00) != (v[2] & 0xFF00))
            s |= 64;
        c.simbolo(usados_, s);
        // Differences go modulo 256, so -1 is symbol 255.
        const auto pliega = [](int x) { return static_cast<u32>(x & 0xFF); };
        const auto limita = [](int x) { return x <= 0 ? 0 : x >= 255 ? 255 : x; };
        int dl = 0, dh = 0;
        if (s & 1) c.simbolo(dif_[0], pliega(dl = (v[0] & 255) - (u[0] & 255)));
        if (s & 2) c.simbolo(dif_[1], pliega(dh = (v[0] >> 8) - (u[0] >> 8)));
        // Without bit 64, green and blue equal red and need no symbols. With it, the order is low
        // bytes and then high, green before blue, and predictions are clamped: a red change of 10
        // on a green of 250 predicts 255.
        if (s & 64) {
            if (s & 4) c.simbolo(dif_[2], pliega((v[1] & 255) - limita(dl + (u[1] & 255))));
            if (s & 16) {
                // Blue is predicted from the mean of the red and green changes: 10 and 4 give 7.
                dl = (dl + (v[1] & 255) - (u[1] & 255)) / 2;
                c.simbolo(dif_[4], pliega((v[2] & 255) - limita(dl + (u[2] & 255))));
            }
            if (s & 8) c.simbolo(dif_[3], pliega((v[1] >> 8) - limita(dh + (u[1] >> 8))));
            if (s & 32) {
                dh = (dh + (v[1] >> 8) - (u[1] >> 8)) / 2;
                c.simbolo(dif_[5], pliega((v[2] >> 8) - limita(dh + (u[2] >> 8))));
            }
        }
        std::memcpy(u, v, sizeof v);
        return s != 0;
    }

private:
    static void carga(u16* v, const u8* p) {
        for (int k = 0; k < 3; ++k) v[k] = lee<u16>(p + 2 * k);
    }
    u16 u_[3];
    Modelo_Simbolos usados_{128};
    Modelo_Simbolos dif_[6] = {Modelo_Simbolos(256), Modelo_Simbolos(256), Modelo_Simbolos(256),
                               Modelo_Simbolos(256), Modelo_Simbolos(256), Modelo_Simbolos(256)};
};

}  // namespace vlm::lidar::laz
