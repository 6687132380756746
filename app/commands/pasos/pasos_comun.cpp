/*
 * Turns a click into polyline, segment or point numbers by asking the view service, then checks
 * each answer against the current drawing. A service function that is not set counts as nothing
 * found, or as no redraw.
 */
#include "app/commands/pasos/pasos_comun.h"

#include "app/core/entities/formas.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"

namespace vlm::ordenes::pasos {

// An unknown polyline has 0 vertices, which lets callers use the count as a validity test.
std::int32_t Vertices(std::int32_t pol) {
    const auto& c = Dibujo_Actual.Cn;
    if (pol < 1 || pol > c.NoPoli || pol > c.Cn.UBound()) return 0;
    return c.Cn[static_cast<std::size_t>(pol)].nVer;
}

std::int32_t Vertice(std::int32_t pol, std::int32_t k) {
    const std::int32_t n = Vertices(pol);
    // Position 0 is refused because Ver[0] holds the type code, not a point.
    if (k < 1 || k > n) return 0;
    const auto& r = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(pol)];
    return k < static_cast<std::int32_t>(r.Ver.size()) ? r.Ver[static_cast<std::size_t>(k)] : 0;
}

bool Segmento_En(const Clic& c, Segmento& s, bool curva_vale) {
    s = {};
    double X = c.Xp, Y = c.Yp;
    std::int32_t pol = 0, k = 0;
    if (auto& f = vlm::servicio_vista().Polilinea_cercana) f(X, Y, pol, k);
    if (!curva_vale && Curva_Sin_Segmentos(pol)) return false;
    // The last vertex starts no segment: with 4 vertices, k may be 1 to 3.
    if (Vertices(pol) < 2 || k < 1 || k + 1 > Vertices(pol)) return false;
    s.pol = pol;
    s.ini = k;
    s.fin = k + 1;
    s.p1 = Vertice(pol, s.ini);
    s.p2 = Vertice(pol, s.fin);
    return true;
}

std::int32_t Polilinea_En(const Clic& c) {
    double X = c.Xp, Y = c.Yp;
    std::int32_t pol = 0, k = 0;
    if (auto& f = vlm::servicio_vista().Polilinea_cercana) f(X, Y, pol, k);
    return pol >= 1 && pol <= Dibujo_Actual.Cn.NoPoli ? pol : 0;
}

std::int32_t Punto_En(const Clic& c) {
    auto& f = vlm::servicio_vista().Pto_Cercano;
    const std::int32_t n = f ? f(c.Xp, c.Yp) : 0;
    return n >= 1 && n <= Dibujo_Actual.Pt.nPtos ? n : 0;
}

void Redibuja() {
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
}

void Redibuja_Simple() { Redibuja(); }

}  // namespace vlm::ordenes::pasos
