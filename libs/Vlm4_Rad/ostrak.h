#pragma once
// The older Ostrak field files, read only: observations "*.obs" in records
// of 36 bytes and points "*.pts" in records of 64, little-endian, record 1
// a header whose first 16-bit field is the number of the last record.
// Records the file does not hold read as zeros (and so are skipped).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "types/varray.h"

namespace vlm::rad {

// A row of the observation table, columns 1 to 8: station, target,
// distance, horizontal reading, vertical reading, target height ("H mira"),
// instrument height ("H apar"), code (empty).
using Fila_Obs = std::array<std::string, 8>;
// Records with every field 0, or with station or target 0, give no row.
std::vector<Fila_Obs> Lee_Observaciones_Ostrak(std::string_view bytes);

// A row of the point window, columns 1 to 6: number, X, Y, Z (3 decimals),
// orientation correction (4 decimals), name (trimmed). Number 0: no row.
using Fila_Pts = std::array<std::string, 6>;
std::vector<Fila_Pts> Lee_Puntos_Ostrak(std::string_view bytes);

// The point arrays from the rows: the number becomes the name, the name the
// code, the orientation correction the information text; 1..n, replaced.
void Ostrak_puntos(const std::vector<Fila_Pts>& filas, std::int32_t& nPtos, VArray<std::string>& nombre,
                   VArray<double>& X, VArray<double>& Y, VArray<double>& Z, VArray<std::string>& Codigo,
                   VArray<std::string>& Inform);

}  // namespace vlm::rad
