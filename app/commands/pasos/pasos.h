#pragma once
// The click steps of the polyline, segment and two-line commands, installed
// by the composition root.

namespace vlm::ordenes {

void Instala_Pasos_Clic();

}  // namespace vlm::ordenes
