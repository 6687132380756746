#pragma once
// What the previews and the clipping drawings share: the height range of a
// profile's samples and the frame's user coordinates mapped onto the canvas.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "libs/Vlm4_Perf/c_perfil1.h"
#include "libs/Vlm4_Perf/interno.h"
#include "platform/gdi/gdi.h"

namespace vlm::perf::detail {

// Largest and smallest of a(1..UBound), as the height range of the preview
// takes it (entries beyond the count take part).
inline void max_min(const VArray<double>& a, double& mayor, double& menor) {
    if (a.UBound() < 1) fuera_de_intervalo();
    mayor = menor = a[1];
    for (std::int32_t i = 2; i <= a.UBound(); ++i) {
        mayor = std::max(mayor, a[static_cast<std::size_t>(i)]);
        menor = std::min(menor, a[static_cast<std::size_t>(i)]);
    }
}

// The frame's user coordinates mapped onto the canvas pixels, both axes
// scaled independently (a mirrored frame draws mirrored).
struct Escala {
    c_Perfil1::Marco_Perfil m;
    double W, H;
    double x(double u) const { return (u - m.izq) / (m.dcha - m.izq) * W; }
    double y(double v) const { return (v - m.arriba) / (m.abajo - m.arriba) * H; }
    vlm::platform::POINTAPI p(double u, double v) const {
        auto a_pixel = [](double t) {
            return static_cast<std::int32_t>(std::lround(std::clamp(t, -1.0e6, 1.0e6)));
        };
        return {a_pixel(x(u)), a_pixel(y(v))};
    }
};

}  // namespace vlm::perf::detail
