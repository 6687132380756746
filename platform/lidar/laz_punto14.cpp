#include "platform/lidar/laz_punto14.h"

#include <algorithm>
#include <cstring>

namespace vlm::lidar::laz {

namespace {

constexpr u32 kLargo14 = 30;

// Models of a context's many values, made when first needed: a chunk uses few.
template <std::size_t N>
class Perezosos {
public:
    explicit Perezosos(u32 simbolos) : simbolos_(simbolos) {}
    Simbolos& operator[](u32 i) {
        if (!m_[i]) m_[i] = std::make_unique<Simbolos>(simbolos_);
        return *m_[i];
    }

private:
    u32 simbolos_;
    std::unique_ptr<Simbolos> m_[N];
};

// Where a chunk's layers lie: a decoder over each one's bytes, or none for
// a layer left out (nothing in it changed over the chunk).
struct Capas {
    Decodificador d[11];
    bool hay[11] = {};
};

// POINT14, version 3: the 30 bytes of the point formats 6 to 10 in nine
// layers: what changed with the scanner channel, the returns and X, Y; Z;
// class; flags; intensity; scan angle; user data; point source; GPS time.
class Punto14 {
public:
    void empieza(const u8* primero) {
        actual_ = contexto_ = canal14(primero);
        std::fill(std::begin(hecho_), std::end(hecho_), false);
        canales_[actual_].empieza(primero);
        hecho_[actual_] = true;
    }
    // The context the other items of the point take: the scanner channel
    // of the chunk's first point, then the new channel of a point that
    // changed it, and 0 for every other point.
    u32 contexto() const { return contexto_; }

    void lee(Capas& c, u8* p) {
        contexto_ = 0;
        Canal* k = &canales_[actual_];
        const u8* u = k->ultimo;
        Decodificador& xy = c.d[0];
        // The previous point: single, first, last, and whether its time changed.
        const u32 lpr = u32(retorno14(u) == 1) + (retorno14(u) >= retornos14(u) ? 2u : 0u) + (k->cambio_tiempo ? 4u : 0u);
        const u32 cambios = xy.simbolo(k->cambios[lpr]);
        if (cambios & 64) {
            const u32 ch = (actual_ + xy.simbolo(k->canal) + 1) & 3;
            // A channel first met in the chunk starts from the previous point.
            if (!hecho_[ch]) canales_[ch].empieza(k->ultimo), hecho_[ch] = true;
            actual_ = contexto_ = ch;
            k = &canales_[ch];
            u = k->ultimo;
        }
        const u32 ln = retornos14(u), lr = retorno14(u);
        const u32 n = cambios & 4 ? xy.simbolo(k->retornos[ln]) : ln;
        u32 r = lr;
        switch (cambios & 3) {
            case 1: r = (lr + 1) & 15; break;
            case 2: r = (lr + 15) & 15; break;
            case 3:
                // With the time changed, by the previous return number, as LASzip's writers go.
                r = cambios & 16 ? xy.simbolo(k->retorno[lr]) : (lr + xy.simbolo(k->retorno_mismo_tiempo) + 2) & 15;
                break;
            default: break;
        }
        const u32 tc = (cambios >> 4) & 1, m = kMapaRetorno6[n][r], l = kNivelRetorno8[n][r];
        // Single 3, first 1, last 2, intermediate 0.
        const u32 cpr = (r == 1 ? 2u : 0u) + (r >= n ? 1u : 0u);
        Mediana5& mx = k->dx_mediana[(m << 1) | tc];
        const i32 dx = k->dx.lee(xy, mx.valor(), n == 1);
        mx.pon(dx);
        u32 bits = k->dx.k();
        Mediana5& my = k->dy_mediana[(m << 1) | tc];
        const i32 dy = k->dy.lee(xy, my.valor(), (n == 1) + (bits < 20 ? bits & ~1u : 20));
        my.pon(dy);
        bits = (k->dx.k() + k->dy.k()) / 2;
        const i32 z = k->z.lee(c.d[1], k->altura[l], (n == 1) + (bits < 18 ? bits & ~1u : 18));
        k->altura[l] = z;
        pon<u32>(p, laz::lee<u32>(u) + static_cast<u32>(dx));
        pon<u32>(p + 4, laz::lee<u32>(u + 4) + static_cast<u32>(dy));
        pon<i32>(p + 8, z);

        const u32 clase = c.hay[2] ? c.d[2].simbolo(k->clases[((u[16] & 31u) << 1) + (cpr == 3)]) : u[16];
        const u32 lf = banderas14(u), f = c.hay[3] ? c.d[3].simbolo(k->banderas[lf]) : lf;
        const u32 ii = (cpr << 1) | tc;
        const u16 intensidad = c.hay[4] ? static_cast<u16>(k->intensidades.lee(c.d[4], k->intensidad[ii], cpr))
                                        : laz::lee<u16>(u + 12);
        k->intensidad[ii] = intensidad;
        const u16 angulo = (cambios & 8) && c.hay[5]
                               ? static_cast<u16>(k->angulos.lee(c.d[5], laz::lee<std::int16_t>(u + 18), tc))
                               : laz::lee<u16>(u + 18);
        const u32 usuario = c.hay[6] ? c.d[6].simbolo(k->usuario[u[17] / 4]) : u[17];
        const u16 fuente = (cambios & 32) && c.hay[7] ? static_cast<u16>(k->fuentes.lee(c.d[7], laz::lee<u16>(u + 20), 0))
                                                      : laz::lee<u16>(u + 20);
        if ((cambios & 16) && c.hay[8]) k->tiempo.lee(c.d[8], p + 22);
        else std::memcpy(p + 22, u + 22, 8);
        pon<u16>(p + 12, intensidad);
        p[14] = static_cast<u8>(r | (n << 4));
        p[15] = static_cast<u8>(((f >> 5) & 1u) << 7 | ((f >> 4) & 1u) << 6 | actual_ << 4 | (f & 15u));
        p[16] = static_cast<u8>(clase);
        p[17] = static_cast<u8>(usuario);
        pon<u16>(p + 18, angulo);
        pon<u16>(p + 20, fuente);
        std::memcpy(k->ultimo, p, kLargo14);
        k->cambio_tiempo = tc != 0;
    }

private:
    // A scanner channel's models and last point; its models start as made
    // in each chunk it is met in (the decoders ready them as first used).
    struct Canal {
        void empieza(const u8* desde) {
            std::memcpy(ultimo, desde, kLargo14);
            cambio_tiempo = false;
            std::fill(std::begin(intensidad), std::end(intensidad), laz::lee<u16>(desde + 12));
            std::fill(std::begin(altura), std::end(altura), laz::lee<i32>(desde + 8));
            for (auto& m : dx_mediana) m = {};
            for (auto& m : dy_mediana) m = {};
            tiempo.empieza(desde + 22);
        }
        u8 ultimo[kLargo14] = {};
        bool cambio_tiempo = false;
        Simbolos cambios[8] = {Simbolos(128), Simbolos(128), Simbolos(128), Simbolos(128),
                               Simbolos(128), Simbolos(128), Simbolos(128), Simbolos(128)};
        Simbolos canal{3}, retorno_mismo_tiempo{13};
        Perezosos<16> retornos{16}, retorno{16};
        Perezosos<64> clases{256}, banderas{64}, usuario{256};
        Enteros dx{32, 2}, dy{32, 22}, z{32, 20}, intensidades{16, 4}, angulos{16, 2}, fuentes{16, 1};
        Mediana5 dx_mediana[12], dy_mediana[12];
        u16 intensidad[8] = {};
        i32 altura[8] = {};
        Tiempo11 tiempo{Tiempo11::Capas};
    };
    u32 actual_ = 0, contexto_ = 0;
    bool hecho_[4] = {};
    Canal canales_[4];
};

// RGB14 (and, `nir`, RGBNIR14), version 3: the colour read as RGB12 in its
// layer, the near infrared in a second one (which of its bytes changed and
// their differences), with the models of the context POINT14 hands over. As
// LASzip's writers go: a context met again lends its models, but the colour
// is still predicted from, and kept as, the last one of the context whose
// models were made last.
class Color14 {
public:
    explicit Color14(bool nir) : nir_(nir) {}
    void empieza(const u8* primero, u32 contexto) {
        std::fill(std::begin(hecho_), std::end(hecho_), false);
        std::memset(ultimos_, 0, sizeof ultimos_);
        actual_ = contexto;
        hecho_[actual_] = true;
        for (int k = 0; k < (nir_ ? 4 : 3); ++k) ultimos_[actual_][k] = laz::lee<u16>(primero + 2 * k);
    }
    void lee(Capas& c, u8* p, u32 contexto) {
        u16* ultimo = ultimos_[actual_];
        if (contexto != actual_) {
            actual_ = contexto;
            if (!hecho_[actual_]) {
                hecho_[actual_] = true;
                std::memcpy(ultimos_[actual_], ultimo, sizeof ultimos_[actual_]);
                ultimo = ultimos_[actual_];
            }
        }
        Modelos& m = modelos_[actual_];
        if (c.hay[9]) m.rgb.lee(c.d[9], p, ultimo);
        else
            for (int k = 0; k < 3; ++k) pon<u16>(p + 2 * k, ultimo[k]);
        if (!nir_) return;
        if (c.hay[10]) {
            Decodificador& d = c.d[10];
            const u32 s = d.simbolo(m.nir_usados);
            u32 bajo = ultimo[3] & 0xFFu, alto = ultimo[3] >> 8;
            if (s & 1) bajo = (d.simbolo(m.nir_dif[0]) + bajo) & 0xFFu;
            if (s & 2) alto = (d.simbolo(m.nir_dif[1]) + alto) & 0xFFu;
            ultimo[3] = static_cast<u16>(alto << 8 | bajo);
        }
        pon<u16>(p + 6, ultimo[3]);
    }

private:
    struct Modelos {
        Color12 rgb;
        Simbolos nir_usados{4};
        Simbolos nir_dif[2] = {Simbolos(256), Simbolos(256)};
    };
    bool nir_;
    u32 actual_ = 0;
    bool hecho_[4] = {};
    u16 ultimos_[4][4] = {};
    Modelos modelos_[4];
};

// A chunk: its first point whole, its count of points, each layer's bytes,
// then the layers one after the other.
class Bloques14 final : public Bloques {
public:
    explicit Bloques14(int formato)
        : color_(formato >= 7), largo_(formato == 6 ? 30 : formato == 7 ? 36 : 38), capas_(formato == 6 ? 9 : formato == 7 ? 10 : 11),
          c14_(formato == 8) {}
    // `n` is the chunk's own count (read where the converter plans its
    // chunks), or the fewer of them the header announces.
    std::uint64_t bloque(const u8* p, const u8* fin, std::uint64_t n, u8* salida,
                         const std::function<bool()>* sigue) override {
        if (n == 0) return 0;
        std::memcpy(salida, p, largo_);
        if (n == 1) return 1;
        const std::uint64_t hay = static_cast<std::uint64_t>(fin - p);
        // Four bytes of the file, zeros past its end.
        const auto cuenta = [&](std::uint64_t en) {
            u8 b[4] = {};
            for (std::uint64_t i = 0; i < 4 && en + i < hay; ++i) b[i] = p[en + i];
            return laz::lee<u32>(b);
        };
        std::uint64_t en = largo_ + 4 + 4 * std::uint64_t{capas_};
        for (u32 i = 0; i < capas_; ++i) {
            const std::uint64_t bytes = cuenta(largo_ + 4 + 4 * std::uint64_t{i});
            const std::uint64_t desde = std::min(en, hay), hasta = std::min(en + bytes, hay);
            // The layers of the colour follow the nine of the point; those of
            // the returns and X, Y and of Z are always there.
            c_.hay[i] = bytes != 0 || i < 2;
            c_.d[i].empieza(p + desde, p + hasta);
            en += bytes;
        }
        p14_.empieza(p);
        if (color_) c14_.empieza(p + 30, p14_.contexto());
        for (std::uint64_t i = 1; i < n; ++i) {
            if (sigue && i % kPuntosEntrePreguntas == 0 && !(*sigue)()) return i;
            u8* q = salida + i * largo_;
            p14_.lee(c_, q);
            if (color_) c14_.lee(c_, q + 30, p14_.contexto());
        }
        return n;
    }

private:
    bool color_;
    std::size_t largo_;
    u32 capas_;
    Capas c_;
    Punto14 p14_;
    Color14 c14_;
};

}  // namespace

std::unique_ptr<Bloques> Bloques_Capas(int formato) { return std::make_unique<Bloques14>(formato); }

}  // namespace vlm::lidar::laz
