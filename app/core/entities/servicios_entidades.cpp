/*
 * Holds one table of hooks, built on first use, and answers which triangle lies under a point. The
 * hook decides when it is set; otherwise the current drawing's triangles are tested in index order
 * and the first match wins.
 */
#include "app/core/entities/servicios_entidades.h"

#include "app/core/entities/vista3d.h"
#include "app/core/entities/comun.h"
#include "app/core/model/estado.h"
#include "libs/Vlm4_Geo/predicados.h"

VArray<double> X_Planta, Y_Planta, Z_Planta;

namespace vlm {

Servicios_Entidades& servicios_entidades() {
    static Servicios_Entidades s;
    return s;
}

void Servicios_Entidades_Reinicia() { servicios_entidades() = Servicios_Entidades{}; }

void Planta_Redimensiona(std::int32_t n) {
    if (!Vista_3D.ON) return;
    X_Planta.ReDimPreserve(n);
    Y_Planta.ReDimPreserve(n);
    Z_Planta.ReDimPreserve(n);
}


// The triangle of the current drawing containing (X, Y), edges included;
// negative when none (also without a terrain model).
std::int32_t Triangulo_Tocado(double X, double Y, std::int32_t desde) {
    auto& s = servicios_entidades();
    if (s.MDT_tocado) return s.MDT_tocado(X, Y, desde);
    auto& d = Dibujo_Actual;
    auto& p = d.Pt;
    // The scan leaves the queried position in point slot 0, replacing what was there, even when no
    // triangle is found.
    if (p.X.size() > 0 && p.Y.size() > 0) {
        p.X[0] = X;
        p.Y[0] = Y;
    }
    const auto& t = d.Tr;
    if (t.NoTri <= 0) return -1;
    using vlm::entidades::en;
    for (std::int32_t k = desde < 0 ? 0 : desde; k <= t.NoTri; ++k) {
        const std::int32_t a = en(t.V1, k), b = en(t.V2, k), c = en(t.V3, k);
        const double ax = en(p.X, a), ay = en(p.Y, a), bx = en(p.X, b), by = en(p.Y, b);
        const double cx = en(p.X, c), cy = en(p.Y, c);
        const int o1 = vlm::geo::pred::orient2d(ax, ay, bx, by, X, Y);
        const int o2 = vlm::geo::pred::orient2d(bx, by, cx, cy, X, Y);
        const int o3 = vlm::geo::pred::orient2d(cx, cy, ax, ay, X, Y);
        // The signs need only agree, so either winding matches, and one zero means on an edge: in
        // (0,0), (10,0), (0,10) the point (5,0) gives a zero and two equal signs. Three zeros, a
        // triangle without area, do not match.
        const bool neg = o1 < 0 || o2 < 0 || o3 < 0, pos = o1 > 0 || o2 > 0 || o3 > 0;
        if (!(neg && pos) && (neg || pos)) return k;
    }
    return -1;
}

}  // namespace vlm
