#include "app/core/model/extension_dibujo.h"

#include <algorithm>
#include <cmath>

namespace {

void cuenta(Caja_Dibujo& c, double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    if (!c.hay) {
        c.MinX = c.MaxX = x;
        c.MinY = c.MaxY = y;
        c.hay = true;
        return;
    }
    c.MinX = std::min(c.MinX, x);
    c.MaxX = std::max(c.MaxX, x);
    c.MinY = std::min(c.MinY, y);
    c.MaxY = std::max(c.MaxY, y);
}

bool vacio(const std::string& t) {
    return std::all_of(t.begin(), t.end(), [](char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; });
}

}  // namespace

std::array<std::pair<double, double>, 3> Esquinas_Texto(const T_Texto& t) {
    // Angles are in grads, turned as the polar routine turns them (its rounded
    // factor), so the box is the one the view has always fitted.
    constexpr double grado = 0.01570796327;
    const double arriba = t.Angl * grado, lado = (t.Angl + 100) * grado;
    const double largo = t.Alto * 0.7 * static_cast<double>(t.Text.size());
    return {{{t.X1, t.Y1},
             {t.X1 + std::sin(arriba) * t.Alto, t.Y1 + std::cos(arriba) * t.Alto},
             {t.X1 + std::sin(lado) * largo, t.Y1 + std::cos(lado) * largo}}};
}

Caja_Dibujo Extension_Dibujo(const u_Velmora1& r) {
    Caja_Dibujo c;
    const Entidades_Ref e = r.Entidades();
    const auto& P = e.Pt;
    const std::int32_t n = std::min({P.nPtos, P.X.UBound(), P.Y.UBound()});
    for (std::int32_t i = 1; i <= n; ++i) cuenta(c, P.X[static_cast<std::size_t>(i)], P.Y[static_cast<std::size_t>(i)]);
    const auto& T = e.TeX;
    const std::int32_t nt = std::min(T.NoTex, T.TeX.UBound());
    for (std::int32_t i = 1; i <= nt; ++i) {
        const auto& t = T.TeX[static_cast<std::size_t>(i)];
        if (vacio(t.Text)) continue;
        for (const auto& [x, y] : Esquinas_Texto(t)) cuenta(c, x, y);
    }
    return c;
}
