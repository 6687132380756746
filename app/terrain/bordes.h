#pragma once
// The model's edges and its outline: the list of unique edges the sections
// and profiles cut with, the boundary rings traced from the triangles alone,
// and the perimeter command that keeps the outer ring as the model's -200
// polyline.
#include <cstdint>
#include <vector>

#include "app/terrain/huecos.h"  // Area_Anillo
#include "types/varray.h"

namespace vlm::terreno {

// Boundary rings of the triangles listed (slots of the current model): each
// ring a closed list of point indices (last = first). An edge used by one
// triangle is a boundary edge; each ring starts at the first unused boundary
// edge in triangle order and follows, at every point, the first unused edge
// in that order.
std::vector<std::vector<std::int32_t>> Anillos_de_Borde(const std::vector<std::int32_t>& triangulos);

}  // namespace vlm::terreno

// Every side of the model once, as point pairs R1(k), R2(k), k = 1..Count,
// in the text order of the keys "p,q" (smaller X first, then smaller Y); an empty model
// gives 0. A failure is reported and gives an empty list.
void MDT_Rectas_Optimizadas(std::int32_t& Count, VArray<std::int32_t>& R1, VArray<std::int32_t>& R2);

// Command 2613: the outer ring of the model as a closed polyline on a new
// layer "MDT_Perimetro", made the drawing's only perimeter (-200). Every
// boundary ring is traced and the one of largest area kept, so a hole never
// becomes the perimeter. Silencioso skips the question about an existing
// perimeter and the closing message.
void Perimetro_MDT(bool Silencioso);
