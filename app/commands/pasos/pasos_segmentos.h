#pragma once
// The click steps of the commands that act on a picked polyline segment:
// profile points inserted into a segment or into a profile polyline, and the
// first click of the parallels (the polyline, its segment and the base of
// the two-point input).
#include <cstdint>

namespace vlm::ordenes {

// The polyline of the parallel commands (0 until one is picked; cleared by
// the cancel).
std::int32_t& Pol_Inicial_Paralela();

void Instala_Pasos_Segmentos();

}  // namespace vlm::ordenes
