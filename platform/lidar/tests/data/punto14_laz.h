#pragma once
// The LASzip coding of the point formats of LAS 1.4 (6 to 8) for the tests'
// LAZ writer: items POINT14, RGB14 and RGBNIR14 of version 3, layered. Every
// field of a chunk's points goes to a layer of its own, each layer with its
// own arithmetic coder, so that a reader may decode some and skip the rest;
// a layer in which nothing changed over the chunk is left out (zero bytes).
// Each scanner channel keeps its own models and its last point: the points
// are predicted from the last one of their channel.
#include <deque>
#include <memory>
#include <vector>

#include "platform/lidar/tests/data/codificador_laz.h"

namespace vlm::lidar::laz {

// One layer of a chunk: its coder, its bytes, and whether any point changed
// what it holds (a layer that must be written).
class Capa {
public:
    Capa() = default;
    Capa(const Capa&) = delete;
    Capa& operator=(const Capa&) = delete;
    Codificador& c() { return c_; }
    void cambia() { cambia_ = true; }
    // Ends its coder if it is written (what it coded meanwhile is dropped otherwise).
    void cierra(bool siempre = false) {
        if ((escrita_ = siempre || cambia_)) c_.termina();
    }
    // The bytes to write, once closed.
    std::size_t cuantos() const { return escrita_ ? bytes_.size() : 0; }
    const u8* bytes() const { return bytes_.data(); }

private:
    std::vector<u8> bytes_;
    Codificador c_{bytes_};
    bool cambia_ = false, escrita_ = false;
};

// Appends the layers' byte counts, then their bytes.
template <class Capas>
void anade_cuentas(std::vector<u8>& out, const Capas& capas) {
    for (const auto& c : capas) {
        const u32 n = static_cast<u32>(c.cuantos());
        out.insert(out.end(), reinterpret_cast<const u8*>(&n), reinterpret_cast<const u8*>(&n) + 4);
    }
}
template <class Capas>
void anade_capas(std::vector<u8>& out, const Capas& capas) {
    for (const auto& c : capas) out.insert(out.end(), c.bytes(), c.bytes() + c.cuantos());
}

// A model made when first used: of a context's many, a chunk uses few.
inline Modelo_Simbolos& perezoso(std::unique_ptr<Modelo_Simbolos>& m, u32 simbolos) {
    if (!m) m = std::make_unique<Modelo_Simbolos>(simbolos);
    return *m;
}

// POINT14, version 3: the 30 bytes of the point formats 6 to 10, a chunk's
// points after its first, in nine layers: what changed with the scanner
// channel, the returns and X, Y; Z; class; flags; intensity; scan angle;
// user data; point source; GPS time.
class Punto14 {
public:
    static constexpr u32 kLargo = 30;
    explicit Punto14(const u8* primero) : actual_(canal14(primero)), contexto_(actual_) {
        std::memcpy(primero_, primero, kLargo);
    }
    // The context the other items of the point take, as LASzip hands it to
    // them: the scanner channel of the chunk's first point, then the new
    // channel of a point that changed it, and 0 for every other point.
    u32 contexto() const { return contexto_; }

    void escribe(const u8* p) {
        contexto_ = 0;
        if (!canales_[actual_]) canales_[actual_] = std::make_unique<Canal>(primero_);
        Canal* k = canales_[actual_].get();
        const u8* u = k->ultimo;
        // The directly previous point, of whichever channel: single, first, last, and whether its time changed.
        const u32 lpr = u32(retorno14(u) == 1) + (retorno14(u) >= retornos14(u) ? 2u : 0u) + (k->cambio_tiempo ? 4u : 0u);
        const u32 ch = canal14(p);
        if (ch != actual_ && canales_[ch]) u = canales_[ch]->ultimo;
        const bool fuente_cambia = lee<u16>(p + 20) != lee<u16>(u + 20);
        const bool tiempo_cambia = lee<u64>(p + 22) != lee<u64>(u + 22);
        const bool angulo_cambia = lee<std::int16_t>(p + 18) != lee<std::int16_t>(u + 18);
        const u32 ln = retornos14(u), lr = retorno14(u), n = retornos14(p), r = retorno14(p);
        u32 cambios = (u32(ch != actual_) << 6) | (u32(fuente_cambia) << 5) | (u32(tiempo_cambia) << 4) |
                      (u32(angulo_cambia) << 3) | (u32(n != ln) << 2);
        if (r != lr) cambios |= r == ((lr + 1) & 15) ? 1u : r == ((lr + 15) & 15) ? 2u : 3u;
        Codificador& xy = capas_[0].c();
        xy.simbolo(k->cambios[lpr], cambios);
        if (cambios & 64) {
            const i32 d = static_cast<i32>(ch) - static_cast<i32>(actual_);
            xy.simbolo(k->canal, static_cast<u32>(d > 0 ? d - 1 : d + 3));
            // A channel first met in the chunk starts from the previous point.
            if (!canales_[ch]) canales_[ch] = std::make_unique<Canal>(k->ultimo);
            actual_ = contexto_ = ch;
            k = canales_[ch].get();
            u = k->ultimo;
        }
        if (cambios & 4) xy.simbolo(perezoso(k->retornos[ln], 16), n);
        if ((cambios & 3) == 3) {
            if (tiempo_cambia) {
                xy.simbolo(perezoso(k->retorno[lr], 16), r);
            } else {
                const i32 d = static_cast<i32>(r) - static_cast<i32>(lr);
                xy.simbolo(k->retorno_mismo_tiempo, static_cast<u32>(d > 1 ? d - 2 : d + 14));
            }
        }
        const u32 m = kMapaRetorno6[n][r], l = kNivelRetorno8[n][r], tc = tiempo_cambia;
        // Single 3, first 1, last 2, intermediate 0.
        const u32 cpr = (r == 1 ? 2u : 0u) + (r >= n ? 1u : 0u);
        const i32 dx = static_cast<i32>(lee<u32>(p) - lee<u32>(u));
        k->dx.comprime(xy, k->dx_mediana[(m << 1) | tc].valor(), dx, n == 1);
        k->dx_mediana[(m << 1) | tc].pon(dx);
        u32 bits = k->dx.k();
        const i32 dy = static_cast<i32>(lee<u32>(p + 4) - lee<u32>(u + 4));
        k->dy.comprime(xy, k->dy_mediana[(m << 1) | tc].valor(), dy, (n == 1) + (bits < 20 ? bits & ~1u : 20));
        k->dy_mediana[(m << 1) | tc].pon(dy);
        bits = (k->dx.k() + k->dy.k()) / 2;
        const i32 z = lee<i32>(p + 8);
        k->z.comprime(capas_[1].c(), k->altura[l], z, (n == 1) + (bits < 18 ? bits & ~1u : 18));
        k->altura[l] = z;

        if (p[16] != u[16]) capas_[2].cambia();
        capas_[2].c().simbolo(perezoso(k->clases[((u[16] & 31u) << 1) + (cpr == 3)], 256), p[16]);
        const u32 lf = banderas14(u), f = banderas14(p);
        if (f != lf) capas_[3].cambia();
        capas_[3].c().simbolo(perezoso(k->banderas[lf], 64), f);
        const u16 intensidad = lee<u16>(p + 12);
        if (intensidad != lee<u16>(u + 12)) capas_[4].cambia();
        k->intensidades.comprime(capas_[4].c(), k->intensidad[(cpr << 1) | tc], intensidad, cpr);
        k->intensidad[(cpr << 1) | tc] = intensidad;
        if (angulo_cambia) {
            capas_[5].cambia();
            k->angulos.comprime(capas_[5].c(), lee<std::int16_t>(u + 18), lee<std::int16_t>(p + 18), tc);
        }
        if (p[17] != u[17]) capas_[6].cambia();
        capas_[6].c().simbolo(perezoso(k->usuario[u[17] / 4], 256), p[17]);
        if (fuente_cambia) {
            capas_[7].cambia();
            k->fuentes.comprime(capas_[7].c(), lee<u16>(u + 20), lee<u16>(p + 20), 0);
        }
        if (tiempo_cambia) {
            capas_[8].cambia();
            k->tiempo.escribe(capas_[8].c(), p + 22);
        }
        std::memcpy(k->ultimo, p, kLargo);
        k->cambio_tiempo = tiempo_cambia;
    }
    // The end of the chunk: the layers' coders ended, those of the returns
    // and XY and of Z always, the others where something changed.
    void cierra() {
        for (u32 i = 0; i < 9; ++i) capas_[i].cierra(i < 2);
    }
    const Capa (&capas() const)[9] { return capas_; }

private:
    // A scanner channel's models and last point, made from the point it starts from.
    struct Canal {
        explicit Canal(const u8* desde) : tiempo(desde + 22, Tiempo11::Capas) {
            std::memcpy(ultimo, desde, kLargo);
            for (int i = 0; i < 8; ++i) intensidad[i] = lee<u16>(desde + 12), altura[i] = lee<i32>(desde + 8);
        }
        u8 ultimo[kLargo];
        bool cambio_tiempo = false;
        std::vector<Modelo_Simbolos> cambios = std::vector<Modelo_Simbolos>(8, Modelo_Simbolos(128));
        Modelo_Simbolos canal{3}, retorno_mismo_tiempo{13};
        std::unique_ptr<Modelo_Simbolos> retornos[16], retorno[16], clases[64], banderas[64], usuario[64];
        Compresor_Enteros dx{32, 2}, dy{32, 22}, z{32, 20}, intensidades{16, 4}, angulos{16, 2}, fuentes{16, 1};
        Mediana5 dx_mediana[12], dy_mediana[12];
        u16 intensidad[8];
        i32 altura[8];
        Tiempo11 tiempo;
    };
    u8 primero_[kLargo];
    u32 actual_, contexto_;
    std::unique_ptr<Canal> canales_[4];
    Capa capas_[9];
};

// RGB14, version 3: the colour coded as RGB12 in one layer (and, `nir`,
// RGBNIR14: the near infrared in a second layer, which of its bytes changed
// and their differences), with the models of the context POINT14 hands
// over (Punto14::contexto). LASzip's readers and writers go by that context
// as LASzip's own do: a context met again lends its models, but the colour
// is still predicted from, and kept as, the last one of the context whose
// models were made last.
class Color14 {
public:
    Color14(const u8* primero, u32 contexto, bool nir) : actual_(contexto), capas_(nir ? 2 : 1) {
        canales_[actual_] = std::make_unique<Modelos>(primero);
        for (int k = 0; k < (nir ? 4 : 3); ++k) ultimos_[actual_][k] = lee<u16>(primero + 2 * k);
    }
    void escribe(const u8* p, u32 contexto) {
        u16* ultimo = ultimos_[actual_];
        if (contexto != actual_) {
            actual_ = contexto;
            if (!canales_[actual_]) {
                canales_[actual_] = std::make_unique<Modelos>(p);
                std::memcpy(ultimos_[actual_], ultimo, sizeof ultimos_[actual_]);
                ultimo = ultimos_[actual_];
            }
        }
        Modelos& m = *canales_[actual_];
        if (m.rgb.escribe(capas_[0].c(), p, ultimo)) capas_[0].cambia();
        if (capas_.size() > 1) {
            const u16 v = lee<u16>(p + 6);
            const u32 s = u32((ultimo[3] & 0xFF) != (v & 0xFF)) | (u32((ultimo[3] & 0xFF00) != (v & 0xFF00)) << 1);
            Codificador& c = capas_[1].c();
            c.simbolo(m.nir_usados, s);
            if (s & 1) c.simbolo(m.nir_dif[0], static_cast<u32>(((v & 255) - (ultimo[3] & 255)) & 0xFF));
            if (s & 2) c.simbolo(m.nir_dif[1], static_cast<u32>(((v >> 8) - (ultimo[3] >> 8)) & 0xFF));
            if (s) capas_[1].cambia();
            ultimo[3] = v;
        }
    }
    void cierra() {
        for (auto& c : capas_) c.cierra();
    }
    const std::deque<Capa>& capas() const { return capas_; }

private:
    struct Modelos {
        explicit Modelos(const u8* p) : rgb(p) {}
        Color12 rgb;
        Modelo_Simbolos nir_usados{4};
        Modelo_Simbolos nir_dif[2] = {Modelo_Simbolos(256), Modelo_Simbolos(256)};
    };
    u32 actual_;
    u16 ultimos_[4][4] = {};
    std::unique_ptr<Modelos> canales_[4];
    std::deque<Capa> capas_;
};

// BYTE14, version 3: each extra byte a layer of its own, with the models of
// the context POINT14 hands over (Punto14::contexto), a model for each byte.
// As RGB14 does, and LASzip's readers and writers with it: a context met
// again lends its models, but the bytes are still coded against, and kept
// as, the last ones of the point before; a context met first starts from
// those and keeps its own.
class Bytes14 {
public:
    Bytes14(const u8* primero, std::size_t n, u32 contexto) : actual_(contexto), capas_(n) {
        canales_[actual_] = std::make_unique<Canal>(primero, n);
    }
    void escribe(const u8* p, u32 contexto) {
        std::vector<u8>* ultimo = &canales_[actual_]->ultimo;
        if (contexto != actual_) {
            actual_ = contexto;
            if (!canales_[actual_]) {
                canales_[actual_] = std::make_unique<Canal>(ultimo->data(), ultimo->size());
                ultimo = &canales_[actual_]->ultimo;
            }
        }
        Canal& k = *canales_[actual_];
        for (std::size_t i = 0; i < ultimo->size(); ++i) {
            const u8 d = static_cast<u8>(p[i] - (*ultimo)[i]);
            capas_[i].c().simbolo(k.modelos[i], d);
            if (d) capas_[i].cambia(), (*ultimo)[i] = p[i];
        }
    }
    void cierra() {
        for (auto& c : capas_) c.cierra();
    }
    const std::deque<Capa>& capas() const { return capas_; }

private:
    struct Canal {
        Canal(const u8* p, std::size_t n) : ultimo(p, p + n) {
            for (std::size_t i = 0; i < n; ++i) modelos.emplace_back(256);
        }
        std::vector<u8> ultimo;
        std::vector<Modelo_Simbolos> modelos;
    };
    u32 actual_;
    std::unique_ptr<Canal> canales_[4];
    std::deque<Capa> capas_;
};

}  // namespace vlm::lidar::laz
