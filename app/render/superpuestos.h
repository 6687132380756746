#pragma once
// Other drawings of the project shown over the current plan in red, as a
// reference, never merged into it: the drawing whose name the overlay slot
// holds (element 0 of the point codes, stored with the drawing; "" or "-1"
// mean none), a drawing asked for by name for one redraw, and the
// setting-out plans "Replanteo Eje n" of the axes the plan holds, with the
// current axis highlighted when there are several.
#include <string>

namespace vlm::render {
// An empty name draws the slot's overlay and keeps it; a name is written
// into the slot, drawn, and the slot left at "-1" (shown this redraw only).
void Dibuja_Dibujo_Superpuesto(const std::string& nombre);
void Dibuja_Replanteo_Eje();
// Fills the overlay hooks of the painters.
void Instala_Superpuestos();
}  // namespace vlm::render
