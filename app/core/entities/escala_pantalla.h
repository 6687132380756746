#pragma once
// The drawing area's scale and origin read once, for a redraw that turns
// many world coordinates into pixels: the values of Pantalla_X and
// Pantalla_Y without reading the view for each.
#include <cmath>
#include <cstdint>

#include "app/core/model/estado.h"

namespace vlm {

// A whole value that does not fit 32 bits is an overflow and gives 0 (not
// the clamp); what fits is held to +-32000.
inline std::int32_t Limita_Pantalla(double v) {
    if (!std::isfinite(v) || v < -2147483648.0 || v > 2147483647.0) return 0;
    if (std::fabs(v) >= 32001) return v < 0 ? -32000 : 32000;
    return static_cast<std::int32_t>(v);
}

// std::floor(v) as a whole number where |v| < 1e9 (the caller's check): the
// truncation, one less for a negative v with a fraction. A build for plain
// x86-64 has no rounding instruction, and floor takes several steps more.
inline std::int32_t Piso_Entero(double v) {
    const auto i = static_cast<std::int32_t>(v);
    return i - (v < static_cast<double>(i) ? 1 : 0);
}

struct Escala_Pantalla {
    double EE, Ox, oY, Def_Vert, DrawY;
    Escala_Pantalla() {
        const auto& z = Dibujo_Actual.Zm;
        EE = z.EE, Ox = z.Ox, oY = z.oY, Def_Vert = z.Def_Vert, DrawY = z.DrawY;
    }
    std::int32_t x(double X) const {
        if (EE == 0) return 0;
        return Limita_Pantalla(std::floor((X - Ox) / EE));
    }
    std::int32_t y(double Y) const {
        if (EE == 0) return 0;
        // The whole part below, as for X, so a row maps back at most one EE /
        // Def_Vert below Y; the difference is then taken half to even (exact
        // for a whole DrawY).
        const double f = std::floor((Y - oY) * Def_Vert / EE);
        if (!std::isfinite(f) || f < -2147483648.0 || f > 2147483647.0) return 0;
        return Limita_Pantalla(std::nearbyint(DrawY - f));
    }
};

// The same pixels for a redraw that turns many coordinates, by a product
// with the scale's inverse in place of the quotient: the two lie within a
// few units in the last place of one another, so where the product is that
// far from a pixel's edge both fall in the same pixel. Nearer an edge, or
// beyond where the pixels are held, the quotient is taken.
struct Escala_Pantalla_Rapida : Escala_Pantalla {
    double inv_x = 0;
    bool vale = false;
    Escala_Pantalla_Rapida() {
        vale = EE > 0 && std::isfinite(EE) && std::isfinite(Ox) && std::isfinite(oY) && std::isfinite(Def_Vert) &&
               std::isfinite(DrawY) && DrawY == std::floor(DrawY) && std::fabs(DrawY) < 1e6;
        if (vale) inv_x = 1 / EE;
    }
    // The whole part of v when it is sure to be that of the quotient v
    // stands for; false near a whole number or far out.
    static bool piso(double v, std::int32_t& f) {
        if (!(std::fabs(v) < 30000)) return false;
        f = Piso_Entero(v);
        const double m = 1e-9 * (1 + std::fabs(v));
        return v - f > m && f + 1 - v > m;
    }
    std::int32_t x(double X) const {
        std::int32_t f;
        if (vale && piso((X - Ox) * inv_x, f)) return f;
        return Escala_Pantalla::x(X);
    }
    // A whole DrawY less a whole f is whole already: nothing to round.
    std::int32_t y(double Y) const {
        std::int32_t f;
        if (vale && piso((Y - oY) * Def_Vert * inv_x, f)) return Limita_Pantalla(DrawY - f);
        return Escala_Pantalla::y(Y);
    }
};

// A point's place inside its column (or row) of a view, for asking of many
// half-widths a about it whether both ends of the span, turned as x(X - a)
// and x(X + a) (or y), fall in that one column unclamped, without turning
// them: 1 surely so, 0 surely not, -1 not sure (the caller turns the ends).
// Every rounding of the products here and of the ends' sums and quotients
// there lies within a few units in the last place of the values' sizes,
// far inside the margin (as Pixeles_Cuadrado's in the arrows' driver), so
// beyond it from an edge both ways give the same column; the span kept
// under 29000 pixels from the origin (the rows less DrawY) keeps every
// column away from the clamp.
struct Sitio_en_Pixel {
    bool vale = false;
    double u = 0, k = 0, tope = 0;  // the point in pixels, pixels a unit, the room from the origin
    double izq = 0, der = 0;        // the point's distances to its column's two edges
    double m0 = 0;                  // the margin's share that a does not change
    // Nothing told: every answer -1.
    static Sitio_en_Pixel sin_vista() { return Sitio_en_Pixel(); }
    // Of X on the columns of esc.
    static Sitio_en_Pixel columna(const Escala_Pantalla_Rapida& esc, double X) {
        return esc.vale ? Sitio_en_Pixel(X, esc.Ox, esc.inv_x, 29000) : Sitio_en_Pixel();
    }
    // Of Y on the rows of esc (DrawY whole when esc is vale: the same
    // floor, the same row).
    static Sitio_en_Pixel fila(const Escala_Pantalla_Rapida& esc, double Y) {
        return esc.vale && esc.Def_Vert > 0 && std::isfinite(esc.Def_Vert)
                   ? Sitio_en_Pixel(Y, esc.oY, esc.Def_Vert * esc.inv_x, 29000 - std::fabs(esc.DrawY))
                   : Sitio_en_Pixel();
    }
    int en(double a) const {
        if (!vale) return -1;
        const double w = a * k;
        if (!(w >= 0 && std::fabs(u) + w < tope)) return -1;  // also a NaN a
        const double m = m0 + (1e-12 * k + 1e-9 * k) * a;
        if (w + m < izq && w + m < der) return 1;
        if (w - m > izq || w - m > der) return 0;
        return -1;
    }

private:
    Sitio_en_Pixel() = default;
    Sitio_en_Pixel(double X, double O, double por_unidad, double t) : u((X - O) * por_unidad), k(por_unidad), tope(t) {
        vale = k > 0 && std::isfinite(k) && std::fabs(u) < tope;  // a NaN X too
        if (!vale) return;
        const std::int32_t p = Piso_Entero(u);
        izq = u - p, der = p + 1 - u;
        m0 = 1e-12 * (std::fabs(X) + std::fabs(O)) * k + 1e-9 * (1 + std::fabs(u));
    }
};

}  // namespace vlm
