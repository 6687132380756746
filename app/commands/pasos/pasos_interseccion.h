#pragma once
// The two-line intersection by clicks ("Pol_inters_pol"): the first click
// takes a segment of one polyline, the second a segment of another; the end
// each click is nearer to moves to the crossing of the two lines.
#include <cstdint>

namespace vlm::ordenes {

// The end of the picked line that moves (A2 or B2) and its far end (A1 or
// B1): the polyline's first vertex, with its second as the far end, when the
// polyline is taken by its start (inicio), else the picked segment's end.
void Linea_de_Segmento(std::int32_t pol, std::int32_t seg_ini, bool inicio, std::int32_t& lejos,
                       std::int32_t& mueve);
// Point b merges into point a when both lie on the same X, Y and their
// heights agree within 0.0001: every polyline vertex and triangle corner of
// b becomes a and b is deleted. Only these two points are looked at; the
// user's repeated-point settings are left alone. True when merged.
bool Funde_Puntos_Coincidentes(std::int32_t a, std::int32_t b);

void Instala_Pasos_Interseccion();

}  // namespace vlm::ordenes
