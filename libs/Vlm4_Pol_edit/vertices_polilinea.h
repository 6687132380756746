#pragma once
// What the polyline vertex editor computes without its window: the vertex
// list a table gives back (only rows naming a point of the drawing), and the
// perimeter and area text of a polyline.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "types/records.h"
#include "types/varray.h"

namespace vlm::pol_edit {

// A point cell's number from its leading digits (0 when it has none).
std::int64_t Numero_de_Celda(std::string_view t);

// "Perimetro=  40.000 m, " and, for a closed polyline with an area,
// "  , Superf.= 100.00 m2" after it. Vertices 1..n of `ver` are point numbers.
std::string Perimetro_Superficie(const VArray<std::int32_t>& ver, std::int32_t n, const VArray<double>& X,
                                 const VArray<double>& Y);

// A polyline's vertices as one line of point numbers, runs of consecutive
// numbers written as "a - b" ("1 - 4 1 "): every word followed by a blank.
std::string Poli_Reduce(const udt_Conexion& pol);

// Reads such a line back into pol (Ver[0] 0, fewer than two numbers: no
// vertex). Numbers above the drawing's point count are refused before any
// range is expanded, as are a leading "-" and negative numbers: each with its
// message, pol unchanged and false returned; so is a word that is neither the
// range mark nor a number read whole ("abc", "1-5"). A text of blanks changes
// nothing. `donde` goes before each message (the row it comes from).
bool Poli_Saca_Vertices(std::string_view texto, std::int32_t n_puntos, udt_Conexion& pol, std::string_view donde = {});

}  // namespace vlm::pol_edit
