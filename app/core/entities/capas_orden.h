#pragma once
// Layer commands of the current drawing that act on every layer at once or on
// the current one: sorting by name (every entity's layer number follows its
// layer), inverting the on flags, the current layer's colour and line width.
#include <cstdint>
#include <string>

#include "types/varray.h"

// Command 2452: the layers sorted by name, without regard to case; points,
// polylines and texts keep their layer. The current layer keeps its number.
// One layer only: "Solo existe una capa". Errors: "Capas ordenar - Error nº ".
void Capas_ordenar();
// Command 2462: every layer that is on goes off and every other one on.
void Capas_Invertir();
// Command 2461: the colour picker "Color capa Principal:" for the current
// layer; no colour chosen changes nothing.
void Capa_color();
// Command 1822: the current layer's line width, typed, 0 to 20.
void GrosorLinea();

// The layer items of the drawing area's menu, on the polyline (pol above 0)
// or else the terrain triangle (tri 0 or above, by its layer mark) under the
// cursor when the menu opened: that layer switched off (the triangles marked
// with it lose their mark), switched on and made current, or the polyline
// moved to the current layer. pol is cleared when a polyline chose the layer.
void Capa_Menu_Desactiva(std::int32_t& pol, std::int32_t tri);
void Capa_Menu_Activa(std::int32_t& pol, std::int32_t tri);
void Capa_Menu_Pol_a_Actual(std::int32_t pol);

namespace vlm {
// The old-to-new map of a sort by name of layers 1..n (element 0 maps to 0):
// nuevo[old] = place of the old layer after sorting. Sorting is stable.
void Capas_Mapa_Orden(std::int32_t n, const VArray<std::string>& nombres, VArray<std::int32_t>& nuevo);
// A layer number through that map; a number outside the map stays as it is.
std::int32_t Capa_Renumerada(const VArray<std::int32_t>& nuevo, std::int32_t capa);
}  // namespace vlm
