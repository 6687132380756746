#pragma once
// The curve commands of axes: circular curves in plan at the vertices of a
// picked polyline (5101 "Eje en Planta"), and parabolic vertical curves on a
// picked grade line of a longitudinal, with the final grade line (5103 "Eje
// en Alzado") or on the line alone (5126 "Eje Parabólico").
#include <cstdint>

namespace vlm::ordenes {
void Instala_Ordenes_Acuerdos();
}  // namespace vlm::ordenes

// The main window's run of the circular curves on polyline p (p follows the
// polyline), then the redraw.
void Acuerdo_Circular_automatico(std::int32_t& p);
