#pragma once
// Thinning polyline vertices: a vertex goes (its point is deleted from the
// drawing, so from every polyline using it) where the polyline hardly bends
// and the two sides meeting there are short together, pass after pass until
// a pass removes nothing.
#include <cstdint>

namespace vlm {
// One filtering run without the dialog: minimum distance (m) and minimum
// angle (grads); with `curvas` only the polylines on layer maestras or finas
// (on or off), otherwise those on layers that are on. Returns the marks made.
std::int64_t Filtra_Vertices(double distancia, double angulo, bool curvas, std::int32_t maestras, std::int32_t finas);
}  // namespace vlm

// Commands 2171 (curvas False) and 7308 (True): asks the parameters, filters
// and says how many points went.
void Filtrar_Polis(bool curvas);
