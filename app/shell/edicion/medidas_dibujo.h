#pragma once
// Measuring and annotating from the drawing area: the report of distance,
// azimuth and slopes between the two points of "Distancia", coordinate
// labels of points, the angular dimension between two polyline segments,
// and the construction table of a polyline written into the drawing.
#include <cstdint>
#include <string>

// The report of the pair in Dos_Ptos in the message window; the step then
// cancels. A free position (no point taken) shows elevation 0 and no name.
void distancia_dos_Puntos();
// A coordinate label of the point nearest to (X, Y); kind "X=", "Y=", "Z=",
// "XY=" (vertical), "X", "Y", "Z", "XY" (horizontal). Nothing without a point.
void Rotular_Coordenadas(double X, double Y, const std::string& tipo);
// The angle between the segments of Dos_Ptos (T1 at vertex P1, T2 at
// vertex p2) with its arc through the pointer: crear -1 makes the
// dimension, 0 previews it in text slot 0 over the kept picture.
void Acotar_Angulo_Pol(double X, double Y, std::int16_t crear);
// The construction table of polyline pol with its daz-left corner at
// (X, Y) and text height H: vertex numbers and coordinates, area, frame.
// The last row repeats vertex number 1 only when the polyline is closed.
void Cuadro_Construccion(std::int32_t pol, double X, double Y, double H);
// The plane triangle solver of the tool library, modal.
void Resolucion_triangulo();

namespace vlm {
// The report's text for the pair in Dos_Ptos (lines ending in CR LF).
std::string Distancia_Informe();
}  // namespace vlm
