#pragma once
// The contour lines computed and stored with the drawing (the smoothed
// method), their count for the status line, and the colour bands under them.
#include <cstdint>

#include "platform/gdi/gdi.h"

namespace vlm::render {

// Every stored line as one polyline through all its vertices 0..nVer (a
// closed line closes), index lines 2 pixels wide; on the PDF output too.
void Dibuja_Curvado_Suavizado(platform::Superficie& caja);
// Lines and vertices of the stored contours into the counts.
void Curvado_Numero_Vertices();
// The colour bands of the terrain model on the view, mode handed on.
void Dibuja_Curvado_Color(std::int16_t modo);

}  // namespace vlm::render
