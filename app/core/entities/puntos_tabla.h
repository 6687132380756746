#pragma once
// The old-to-new point map of a point table: each returned row k carries the
// number its point had when the table opened (0: a row added in the table).
// Polylines and triangles follow their points through this map in one pass
// (Renumera_Referencias_Puntos), whatever happened to the count: rows deleted
// and rows added in the same edit are told apart by their numbers, not by the
// count.
#include <cstdint>
#include <vector>

#include "types/varray.h"

// nuevo[old] = the row now holding that point, 0 when no row carries it
// (deleted). A number outside 1..viejos, or one a previous row already
// carried, counts as an added row. `identidad` is true when row k carries k
// for every row and the count is unchanged: nothing to renumber.
std::vector<std::int32_t> Puntos_Mapa_Tabla(const VArray<std::int32_t>& N, std::int32_t filas, std::int32_t viejos,
                                            bool& identidad);
