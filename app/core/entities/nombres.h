#pragma once
// Layer and block names kept to the alphabet that DXF files and CAD drawings
// accept, and the per-layer counts of the layer list.
#include <cstdint>
#include <string>

#include "types/varray.h"

// Each character that is not a digit, an ASCII letter, "_" or one of the two
// characters of codes 164 and 165 of Windows-1252 ("¤", "¥") becomes "_";
// the length in characters is kept. An empty name gives "Capa_" + n.
// Errors: "nombreValido - Error nº " (the result is then empty).
std::string nombreValido(const std::string& nombre, std::int16_t n);
// Every layer name 1..nocap repaired (an empty one becomes "Capa_" + nocap).
// Errors: "Comprueba_Nombres_capas  - Error nº ".
void Comprueba_Nombres_capas();
// A block name in capitals, at most 27 characters, others replaced ("B_"
// first, "_" after); an empty one becomes "Bloque_" + |n|.
// Errors: "Comprueba Nombres  - Error nº ".
void Comprueba_Nombres(std::string& nombre, std::int32_t n);
// Points, polylines, polyline vertices and texts per layer 0..nocap (element
// 0 and entities on no existing layer are not counted), in one pass over the
// entities. A point layer array shorter than nPtos marks the points for
// repair and leaves every count 0; a polyline array shorter than NoPoli
// marks the polylines and is counted as far as it goes.
// Errors: "Capis  - Error nº ".
void Capis(VArray<std::int32_t>& puntos, VArray<std::int32_t>& polilineas, VArray<std::int32_t>& vertices,
           VArray<std::int32_t>& textos);
