#pragma once
// What the polyline vertex editor computes without its window: the vertex
// list a table gives back (only rows naming a point of the drawing), and the
// perimeter and area text of a polyline.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "types/varray.h"

namespace vlm::pol_edit {

// A point cell's number from its leading digits (0 when it has none).
std::int64_t Numero_de_Celda(std::string_view t);

// "Perimetro=  40.000 m, " and, for a closed polyline with an area,
// "  , Superf.= 100.00 m2" after it. Vertices 1..n of `ver` are point numbers.
std::string Perimetro_Superficie(const VArray<std::int32_t>& ver, std::int32_t n, const VArray<double>& X,
                                 const VArray<double>& Y);

}  // namespace vlm::pol_edit
