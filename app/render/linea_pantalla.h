#pragma once
// One segment of world coordinates drawn on the drawing area in a colour,
// and repeated on the page while a PDF output redraws the view; the second
// form projects its ends through the 3D view when that view is on.
#include <cstdint>

#include "platform/gdi/gdi.h"

namespace vlm::render {

// The surface's fore colour becomes `color`; `ancho` is the pen width on
// the page. Ends far outside the view are clamped as every device point is.
void Linea_Pantalla(platform::Superficie& caja, double x1, double y1, double x2, double y2, std::int32_t color,
                    std::int32_t ancho);
// On the view's drawing area; nothing without one.
void Linea_Pantalla(double x1, double y1, double x2, double y2, std::int32_t color, std::int32_t ancho);

// With the 3D view off the heights are ignored.
void Linea_Pantalla_3D(platform::Superficie& caja, double x1, double y1, double z1, double x2, double y2, double z2,
                       std::int32_t color, std::int32_t ancho);
void Linea_Pantalla_3D(double x1, double y1, double z1, double x2, double y2, double z2, std::int32_t color,
                       std::int32_t ancho);

}  // namespace vlm::render
