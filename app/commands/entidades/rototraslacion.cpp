/*
 * Moves points of the current drawing rigidly in plan, by a shift that carries A onto A2 and then
 * a turn about A2. The coordinates are changed in place.
 */
#include "app/commands/entidades/rototraslacion.h"

#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/topografia.h"

namespace vlm {

void Rototraslada(const Pares_Rototraslacion& m, double& X, double& Y) {
    double aI = 0, aF = 0, d = 0;
    Distancia_Acimut_2P(m.AX, m.AY, m.BX, m.BY, aI, d);
    Distancia_Acimut_2P(m.A2X, m.A2Y, m.B2X, m.B2Y, aF, d);
    X += m.A2X - m.AX;
    Y += m.A2Y - m.AY;
    // With A (0,0), B (0,10), A2 (5,5) and B2 (15,5), the point B is first shifted to (5,15) and
    // then turned a quarter about A2, which lands it on (15,5).
    double a = 0;
    Distancia_Acimut_2P(m.A2X, m.A2Y, X, Y, a, d);
    Polar_a_XY(m.A2X, m.A2Y, a + (aF - aI), d, X, Y);
}

}  // namespace vlm

void Encjar_Todo(const vlm::Pares_Rototraslacion& m) {
    auto& p = Dibujo_Actual.Pt;
    for (std::int32_t i = 1; i <= p.nPtos && i <= p.X.UBound(); ++i)
        vlm::Rototraslada(m, p.X[static_cast<std::size_t>(i)], p.Y[static_cast<std::size_t>(i)]);
    if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
}

void Encajar_pol(std::int32_t pol, const vlm::Pares_Rototraslacion& m) {
    auto& d = Dibujo_Actual;
    if (pol < 1 || pol > d.Cn.NoPoli || pol > d.Cn.Cn.UBound()) return;
    const auto& r = d.Cn.Cn[static_cast<std::size_t>(pol)];
    for (std::int32_t i = 1; i <= r.nVer && i <= r.Ver.UBound(); ++i) {
        const std::int32_t v = r.Ver[static_cast<std::size_t>(i)];
        if (i > 1 && v == r.Ver[1]) continue;
        if (v < 1 || v > d.Pt.nPtos) continue;
        // Vertices are point numbers, so other polylines that share these points are deformed.
        vlm::Rototraslada(m, d.Pt.X[static_cast<std::size_t>(v)], d.Pt.Y[static_cast<std::size_t>(v)]);
    }
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
}
