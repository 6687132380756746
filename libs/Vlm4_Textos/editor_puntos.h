#pragma once
// What the two coordinate windows hand back, worked on the texts of their
// table rows so that it runs without a window. The caller's point arrays are
// 1-based; `Nivel` tells, for each point returned, its row at opening (its
// index in the arrays passed in), 0 for a new point, so the caller can carry
// its polylines and triangles over to the new numbering.
#include <cstdint>
#include <string>
#include <vector>

#include "types/varray.h"

namespace vlm::textos {

// The caller's point set, by reference.
struct Puntos_Editor {
    std::int32_t& Nopun;
    VArray<double>& X;
    VArray<double>& Y;
    VArray<double>& Z;
    VArray<std::string>& Nombre;
    VArray<std::string>& Codigo;
    VArray<std::int32_t>& Nivel;
    VArray<std::int16_t>& CapaPuntos;
    std::int32_t& noCapas;
    VArray<std::string>& Capas;
};

// The decimals of the UTM window's coordinate cells.
inline constexpr int kDecimales_Utm = 3;
// One row of the UTM window's table, as its cells read.
struct Fila_Utm {
    std::string orden, nombre, x, y, z, codigo, capa;
};
// One row of the geographic window's table.
struct Fila_Geo {
    std::string nombre, latitud, longitud, x, y, z, capa;
};

// The layer index of a cleaned name in Capas(1..noCapas), appending it when
// missing.
std::int16_t Indice_Capa(const std::string& limpia, std::int32_t& noCapas, VArray<std::string>& Capas);

// The UTM window's read-back: every row of a point passed in (the first p =
// Nopun rows) in table order, the new rows that keep a value, only the first
// zero row (X = Y = Z = 0 and no code) and none once a passed-in point was
// one. True when a layer name had to be cleaned. No rows: nothing changes.
bool Actualiza_Editor_Utm(const std::vector<Fila_Utm>& filas, Puntos_Editor& p);

// The geographic window's read-back: its rows are new points, appended to
// the caller's points (which stay as they were, Nivel 1..n), each on the
// layer of its "Capa" cell ("Puntos" when blank) with the Z typed. Rows
// whose latitude and longitude are both 0 (or empty) are left out.
bool Actualiza_Editor_Geo(const std::vector<Fila_Geo>& filas, Puntos_Editor& p);

}  // namespace vlm::textos
