#pragma once
// The interactive commands that edit the terrain model one triangle at a
// time from the view: a triangle over three picked points (2612), the
// triangle under the click deleted, marked first as the pointer passes
// over it (2622), an edge's diagonal swapped (2652), and the contour
// colour's mean elevation taken at a click (2722).
#include <cstdint>

namespace vlm::ventana {

// The step counter of the triangle creation: the first two points show the
// next prompt and feed the rubber band; the third creates the triangle and
// starts the command again for the next one.
void Tri_Tres_Puntos(std::int32_t& punto);

void Instala_Ordenes_Triangulos();

}  // namespace vlm::ventana
