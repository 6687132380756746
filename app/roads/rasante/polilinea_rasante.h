#pragma once
// Checked access to a grade polyline of the current drawing and its vertex
// points: a polyline number, vertex or point out of the drawing's tables
// raises the "Subscript out of range" error that the callers' handlers
// report, instead of reading past the tables.
#include <cstdint>
#include <string>

#include "types/records.h"

namespace vlm::rasante {

// Polyline p of the current drawing, its vertex count within its slots.
udt_Conexion& Pol_Comprobada(std::int32_t p);
// The point number of vertex i of c, a point of the current drawing.
std::int32_t Vertice_Comprobado(const udt_Conexion& c, std::int32_t i);
// Chainage, height and code of point q (checked by Vertice_Comprobado).
double& Punto_X(std::int32_t q);
double& Punto_Y(std::int32_t q);
Texto_Compacto& Punto_Codigo(std::int32_t q);

}  // namespace vlm::rasante
