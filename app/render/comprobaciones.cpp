/*
 * Tests texts and triangles against the array limits of the current drawing and marks their kind
 * for repair when a record fails. Triangulo_Comprueba is the basic triangle test, and
 * Triangulo_Vertices builds on it to hand out vertex numbers that can index the point arrays.
 * Triangulos_Validos keeps the limits for a loop and turns to Triangulo_Vertices only when its
 * quick test fails, so the marking stays in one place.
 */
#include "app/render/comprobaciones.h"

#include <algorithm>
#include <string>

#include "app/core/model/estado.h"
#include "app/core/model/limpieza.h"

namespace vlm::render {

bool Texto_Comprueba(std::int32_t i) {
    const auto& T = Dibujo_Actual.TeX;
    if (i < 0 || i > T.TeX.UBound()) {
        Marca_Pon(Marca_Textos);
        return false;
    }
    const auto& t = T.TeX[static_cast<std::size_t>(i)];
    const bool sano = t.Alto != 0 && !t.Text.empty() && t.CAP >= 1 && t.CAP <= Dibujo_Actual.Cp.nocap;
    if (!sano) Marca_Pon(Marca_Textos);
    return false;
}

namespace {
// Highest point number whose coordinates and height exist.
std::int32_t puntos_leibles() {
    const auto& P = Dibujo_Actual.Pt;
    // The shortest array decides: with nPtos 10 and heights only up to 8, points 9 and 10 count as
    // unreadable.
    return std::min({P.nPtos, P.X.UBound(), P.Y.UBound(), P.z.UBound()});
}
}  // namespace

bool Triangulo_Comprueba(std::int32_t t, bool* malo) {
    const auto& R = Dibujo_Actual.Tr;
    if (t < 0 || t > R.NoTri || t > std::min({R.V1.UBound(), R.V2.UBound(), R.V3.UBound()})) {
        Marca_Pon(Marca_MDT);
        if (malo) *malo = true;
        return true;
    }
    const auto k = static_cast<std::size_t>(t);
    const std::int32_t n = Dibujo_Actual.Pt.nPtos, leibles = puntos_leibles();
    const std::int32_t v[3] = {R.V1[k], R.V2[k], R.V3[k]};
    if (std::any_of(v, v + 3, [n](std::int32_t p) { return p < 1 || p > n; })) Marca_Pon(Marca_MDT);
    const bool m = std::any_of(v, v + 3, [leibles](std::int32_t p) { return p < 1 || p > leibles; });
    if (m) Marca_Pon(Marca_MDT);
    if (malo) *malo = m;
    return false;
}

bool Triangulo_Vertices(std::int32_t t, std::int32_t& a, std::int32_t& b, std::int32_t& c) {
    // A false here only means that t can index the vertex arrays, so the vertex numbers are tested
    // again below. If that test fails, a, b and c already hold the bad numbers.
    if (Triangulo_Comprueba(t)) return false;
    const auto& R = Dibujo_Actual.Tr;
    const auto k = static_cast<std::size_t>(t);
    a = R.V1[k], b = R.V2[k], c = R.V3[k];
    const std::int32_t n = puntos_leibles();
    if (a < 1 || a > n || b < 1 || b > n || c < 1 || c > n) {
        Marca_Pon(Marca_MDT);
        return false;
    }
    return true;
}

// The limits are a snapshot: build a new object after the arrays change, since Vertices indexes
// them up to nt without asking their size again.
Triangulos_Validos::Triangulos_Validos() {
    const auto& R = Dibujo_Actual.Tr;
    nt = std::min({R.NoTri, R.V1.UBound(), R.V2.UBound(), R.V3.UBound()});
    np = puntos_leibles();
}

bool Triangulos_Validos::Vertices(std::int32_t t, std::int32_t& a, std::int32_t& b, std::int32_t& c) const {
    if (t >= 0 && t <= nt) {
        const auto& R = Dibujo_Actual.Tr;
        const auto k = static_cast<std::size_t>(t);
        a = R.V1[k], b = R.V2[k], c = R.V3[k];
        if (a >= 1 && a <= np && b >= 1 && b <= np && c >= 1 && c <= np) return true;
    }
    return Triangulo_Vertices(t, a, b, c);  // marks what is wrong
}

}  // namespace vlm::render
