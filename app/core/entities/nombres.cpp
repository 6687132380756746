/*
 * Names are read as UTF-8 one code point at a time, tested against a small alphabet and rebuilt
 * with substitutes for what it refuses. Layer and block names share that decoder and alphabet but
 * differ in capitals, length and the text given to an empty name. The per-layer count works on the
 * shared drawing Dibujo_Actual and is no pure reading: it first repairs the layer names, then may
 * lower the polyline and text totals to what their arrays hold.
 */
#include "app/core/entities/nombres.h"

#include <cstdlib>

#include "app/core/entities/comun.h"
#include "app/core/model/estado.h"
#include "app/core/model/limpieza.h"
#include "common/texto.h"

using vlm::entidades::en;

namespace {

// Next code point of UTF-8 text s from i (i moves past it). A stray byte
// counts as one character of its own.
char32_t siguiente(const std::string& s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the length: 110 two bytes, 1110 three, 11110 four. A sequence
    // running past the end of the text falls back to one byte.
    int n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
    if (i + static_cast<std::size_t>(n) > s.size()) n = 1;
    char32_t c = n == 1 ? b : (n == 2 ? b & 0x1F : n == 3 ? b & 0x0F : b & 0x07);
    for (int k = 1; k < n; ++k) {
        const auto x = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        // Without this test a broken sequence would swallow the characters after it; instead only
        // the lead byte is consumed, its value serving as the code point.
        if ((x & 0xC0) != 0x80) {
            n = 1;
            c = b;
            break;
        }
        // Six bits per continuation byte: C3 B1 gives 3, then 3 * 64 + 0x31 = 0xF1, "ñ".
        c = (c << 6) | (x & 0x3F);
    }
    i += static_cast<std::size_t>(n);
    return c;
}

bool permitido(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || c == U'_' ||
           c == U'\u00F1' || c == U'\u00D1';
}

void pon(std::string& r, char32_t c) {
    if (c < 0x80) r += static_cast<char>(c);
    else {  // only ñ and Ñ are kept besides ASCII
        // Two bytes suffice only below 0x800, so a wider alphabet in permitido needs longer forms
        // here.
        r += static_cast<char>(0xC0 | (c >> 6));
        r += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The first n characters of UTF-8 text s.
std::string corta(const std::string& s, std::size_t n) {
    std::size_t i = 0, k = 0;
    while (i < s.size() && k < n) {
        siguiente(s, i);
        ++k;
    }
    // i stands on a character boundary, so the cut never splits a sequence that siguiente read
    // whole.
    return s.substr(0, i);
}

}  // namespace

std::string nombreValido(const std::string& nombre, std::int16_t n) {
    try {
        if (nombre.empty()) return "Capa_" + vlm::texto_de(n);
        std::string r;
        r.reserve(nombre.size());
        for (std::size_t i = 0; i < nombre.size();) {
            const char32_t c = siguiente(nombre, i);
            if (permitido(c)) pon(r, c);
            else r += '_';
        }
        return r;
    } catch (...) {
        vlm::entidades::informa("nombreValido - Error nº ", std::current_exception());
        return {};
    }
}

void Comprueba_Nombres_capas() {
    vlm::entidades::atrapa("Comprueba_Nombres_capas  - Error nº ", [] {
        auto& cp = Dibujo_Actual.Cp;
        const std::int16_t n = vlm::entidades::a_16(cp.nocap);
        for (std::int32_t i = 1; i <= cp.nocap; ++i) {
            auto& nom = en(cp.Capas, i).Nombre;
            nom = nombreValido(nom, n);
        }
    });
}

void Comprueba_Nombres(std::string& nombre, std::int32_t n) {
    vlm::entidades::atrapa("Comprueba Nombres  - Error nº ", [&] {
        // The work is done on a copy: an exception on the way leaves the caller's name as it was.
        std::string m = nombre;
        for (char& c : m)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (m.empty()) {
            // Widened before the absolute value, since the lowest 32-bit integer has no positive
            // counterpart in 32 bits.
            nombre = "Bloque_" + vlm::texto_de(std::llabs(static_cast<long long>(n)));
            return;
        }
        m = corta(m, 27);
        std::string r;
        bool primero = true;
        for (std::size_t i = 0; i < m.size();) {
            const char32_t c = siguiente(m, i);
            if (permitido(c)) pon(r, c);
            else r += primero ? "B_" : "_";
            primero = false;
        }
        // Cut again because "B_" puts two characters in place of one: a space and 26 letters make
        // 28, and the last letter goes.
        nombre = corta(r, 27);
    });
}

void Capis(VArray<std::int32_t>& puntos, VArray<std::int32_t>& polilineas, VArray<std::int32_t>& vertices,
           VArray<std::int32_t>& textos) {
    vlm::entidades::atrapa("Capis  - Error nº ", [&] {
        auto& d = Dibujo_Actual;
        const std::int32_t nc = d.Cp.nocap < 0 ? 0 : d.Cp.nocap;
        puntos.ReDim(nc);
        polilineas.ReDim(nc);
        vertices.ReDim(nc);
        textos.ReDim(nc);
        Comprueba_Nombres_capas();
        const std::int32_t ub_cn = d.Cn.Cn.UBound() < 0 ? 0 : d.Cn.Cn.UBound();
        // Must precede the polyline loop, which indexes up to NoPoli.
        if (ub_cn < d.Cn.NoPoli) {
            vlm::Marca_Pon(vlm::Marca_Polis);
            d.Cn.NoPoli = ub_cn;
        }
        const auto& p = d.Pt;
        const std::int32_t ub_cp = p.CapaP.UBound() < 0 ? 0 : p.CapaP.UBound();
        if (ub_cp < p.nPtos) {
            vlm::Marca_Pon(vlm::Marca_Puntos);
            // Leaves before any counting, so polylines and texts stay at 0 too, though the names
            // and NoPoli may already have changed.
            return;
        }
        // One pass per kind of entity: each entity adds to its own layer.
        for (std::int32_t i = 1; i <= p.nPtos; ++i) {
            const std::int32_t c = p.CapaP[static_cast<std::size_t>(i)];
            if (c >= 1 && c <= nc) ++puntos[static_cast<std::size_t>(c)];
        }
        for (std::int32_t i = 1; i <= d.Cn.NoPoli; ++i) {
            const udt_Conexion& r = d.Cn.Cn[static_cast<std::size_t>(i)];
            if (r.Capa >= 1 && r.Capa <= nc) {
                ++polilineas[static_cast<std::size_t>(r.Capa)];
                vertices[static_cast<std::size_t>(r.Capa)] += r.nVer;
            }
        }
        if (d.TeX.NoTex > 0) {
            const std::int32_t ub_t = d.TeX.TeX.UBound() < 0 ? 0 : d.TeX.TeX.UBound();
            // Texts are cut to their array like polylines, but no mark is set.
            if (ub_t < d.TeX.NoTex) d.TeX.NoTex = ub_t;
            for (std::int32_t i = 1; i <= d.TeX.NoTex; ++i) {
                const std::int32_t c = d.TeX.TeX[static_cast<std::size_t>(i)].CAP;
                if (c >= 1 && c <= nc) ++textos[static_cast<std::size_t>(c)];
            }
        }
    });
}
