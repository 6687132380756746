#pragma once
// The terrain model painted as bands of colour by height: every triangle is
// cut along the class levels that cross it and each piece is filled with the
// colour of its band (also on the PDF output, and handed to the face store
// while the capture is on).
#include <cstdint>

#include "platform/gdi/gdi.h"

namespace vlm::render {

// Mode 0 every triangle; any other mode the triangles of the redraw list;
// 2 erases them (painted whole in the background colour). A model of one
// triangle (NoTri 0) is drawn.
void Dibujo_Curvado_Color1(platform::Superficie& caja, std::int16_t modo);

}  // namespace vlm::render
