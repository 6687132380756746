#pragma once
// Attributes of existing points and polylines changed from the drawing
// area: the elevation of the selected points or of the point clicked, the
// vertex points moved to their polylines' layers, the point label settings
// read again after their dialog, and a polyline's vertex list retyped as
// point numbers.
#include <cstdint>
#include <string>
#include <vector>

// Step "CambiarCota". With selected points: one elevation for all (the mean
// offered), then the command ends keeping the selection. Without: the
// elevation of the point nearest to (X, Y); the step stays. A cancelled or
// empty answer changes nothing; a text that is not a number is refused and
// asked again, never read as 0.
void Pto_cercano_COTA(double X, double Y);
// Every vertex point of the polylines on active layers goes to its
// polyline's layer (the last such polyline wins); the count is reported.
void Puntos_a_Capas_de_Pol();
// The point display dialog, then the label colours and positions read again.
void Puntos_Propiedades_Recarga();
// Step "Editar_Poli": the vertex list of polyline pol retyped as point
// numbers; consecutive repeats dropped; the polyline becomes ordinary.
void Pol_Editar_Vertices(std::int32_t pol);

namespace vlm {
// The vertex list an answer gives: "" when it is good (the list in `lista`,
// repeats dropped), else the message of its first fault. nPtos bounds the
// numbers. Fewer than two words, or fewer than two distinct vertices, give
// an empty list and no message.
std::string Vertices_De_Texto(const std::string& texto, std::int32_t nPtos, std::vector<std::int32_t>& lista);
}  // namespace vlm
