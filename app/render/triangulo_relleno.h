#pragma once
// A solid triangle on a surface given by three device points: corners 1 and
// 2 the base, corner 3 the apex (arrowheads of leaders and dimensions,
// direction arrows). No outline.
#include <cstdint>

#include "platform/gdi/gdi.h"

// Nothing when the view's vertical exaggeration is above 1 or the base
// corners coincide. espejo 1 first turns the triangle to open the other way
// (the new base corners are written back). modo: 1 alternate, 2 winding.
void Pinta_Triangulo_Relleno(std::int32_t& x1, std::int32_t& y1, std::int32_t& x2, std::int32_t& y2,
                             std::int32_t& x3, std::int32_t& y3, std::int32_t color, std::int32_t modo,
                             vlm::platform::Superficie& dc, std::int16_t espejo);
// The base moved to the other side of the apex: the point reflection of both
// base corners through the apex (results rounded half to even).
void Triangulo_Refleja_Base(std::int32_t& x1, std::int32_t& y1, std::int32_t& x2, std::int32_t& y2,
                            std::int32_t& x3, std::int32_t& y3);
