#pragma once
// Contour lines drawn straight from the terrain-model triangles on every
// redraw, nothing stored: each triangle is cut at every multiple of the
// contour interval, master levels thicker and in their own colour.
#include <cstdint>

#include "platform/gdi/gdi.h"

namespace vlm::render {

// Mode 0 every triangle (progress shown); 2 the triangles of the redraw list
// erased (background colour); any other mode the list drawn. A model of one
// triangle (NoTri 0) is drawn.
void Dibuja_Curvado_Rapido(platform::Superficie& caja, std::int32_t modo);

}  // namespace vlm::render
