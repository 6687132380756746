#pragma once
// The terrain triangles of a block insertion: each triangle of the block
// buffer (Dibujo_Bloque, already scaled and turned) moved by the insertion
// offset like the block's polylines, culled, filled with a red shaded by its
// tilt, outlined, and crossed by the contour lines computed on the spot from
// its three heights, under the current drawing's terrain display settings.
#include <cstdint>

#include "platform/gdi/gdi.h"

namespace vlm::render {

// Every triangle 0..count of the buffer; nothing when its count is below 1.
void Dibuja_Tril_Todos(platform::Superficie& caja);
// One triangle in world coordinates (the offset already added). Failures
// are reported as "Dibuja_1_Tril - Error nº ...".
void Dibuja_1_Tril(platform::Superficie& caja, double X1, double Y1, double Z1, double X2, double Y2, double Z2,
                   double X3, double Y3, double Z3);

}  // namespace vlm::render
