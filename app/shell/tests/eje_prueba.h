#pragma once
// The plan axis of the linear-work program tests, away from the example's
// own entities: four vertices, a clothoid curve (R=60 L=30) at the second
// and a circular one (R=80) at the third, as an alignment polyline of the
// current drawing on layer 1 (switched on), the view on it. Its points carry
// notes and the polyline a colour of its own, which the axis computations
// must leave as they are.
#include <cstdint>
#include <string>

#include "app/core/model/estado.h"
#include "app/shell/vista/vista_zoom.h"

namespace vlm::test {

constexpr double kEje_X = 500000, kEje_Y = 4000000;

struct Eje_De_Prueba {
    std::int32_t pol = 0;      // the polyline
    std::int32_t primero = 0;  // its first point
};

inline Eje_De_Prueba pon_eje_de_prueba() {
    auto& d = Dibujo_Actual;
    auto& p = d.Pt;
    const struct {
        double x, y;
        const char* codigo;
    } v[] = {{0, 0, "EJE"}, {120, 10, "BORDE R=60 L=30"}, {200, 110, "R=80"}, {330, 120, ""}};
    Eje_De_Prueba e;
    e.primero = p.nPtos + 1;
    p.nPtos += 4;
    for (auto* a : {&p.X, &p.Y, &p.z}) a->ReDimPreserve(p.nPtos);
    for (auto* a : {&p.Nmb, &p.Codigo, &p.Inform}) a->ReDimPreserve(p.nPtos);
    p.CapaP.ReDimPreserve(p.nPtos);
    for (int i = 0; i < 4; ++i) {
        const auto k = static_cast<std::size_t>(e.primero + i);
        p.X[k] = kEje_X + v[i].x;
        p.Y[k] = kEje_Y + v[i].y;
        p.Codigo[k] = v[i].codigo;
        p.Inform[k] = "obs " + std::to_string(i);
        p.CapaP[k] = 1;
    }
    auto& c = d.Cn;
    e.pol = ++c.NoPoli;
    c.Cn.ReDimPreserve(e.pol);
    auto& r = c.Cn[static_cast<std::size_t>(e.pol)];
    r = udt_Conexion{};
    r.Capa = 1;
    r.col = 7;
    r.nVer = 4;
    r.Ver.ReDim(4);
    r.Ver[0] = -3200;
    for (int i = 1; i <= 4; ++i) r.Ver[static_cast<std::size_t>(i)] = e.primero + i - 1;
    d.Pols.DibujaPol = 1;
    d.Cp.Capas[1].activa = VTrue;
    Zoom_Ventana(kEje_X - 20, kEje_Y - 120, kEje_X + 350, kEje_Y + 240);
    return e;
}

}  // namespace vlm::test
