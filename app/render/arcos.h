#pragma once
// Polylines of the fillet type (-1): every corner becomes a circular arc
// tangent to its two segments, of the radius written in the corner point's
// code as "R=" radius, or of the largest that fits.
#include <cstdint>
#include <vector>

#include "platform/gdi/gdi.h"

namespace vlm::render {
struct Camino_Arcos {
    std::vector<platform::PuntoD> puntos;   // world points of the path
    std::vector<platform::PuntoD> marcas;   // world points of the arc markers
    std::vector<double> radios_maximos;     // Rmax of each corner, in order
};
// The path of polyline p of the current drawing. A vertex whose point does
// not exist is left out (and the polylines are marked for repair).
Camino_Arcos Pol_Arcos_R_Camino(std::int32_t p);
}  // namespace vlm::render

// Draws the path as one polyline with the box's current pen, and a circle of
// 2 pixels at the first and last computed point of every arc.
void Pol_Pinta_Arcos_R(std::int32_t p, vlm::platform::Superficie& caja);
