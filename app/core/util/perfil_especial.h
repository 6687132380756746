#pragma once
// Marking points of a polyline with the special code "@" (extra
// cross-sections there) by clicking on the current drawing: a click near a
// vertex appends "@" to its point's code, a click elsewhere inserts a new
// point coded "@" into the polyline. Both redraw the plan view after a change
// and report their errors through the central error report (changes already
// made stay).
#include <cstdint>

namespace vlm {
// Settings of the segment-division command kept beside these routines.
struct Division_Segmento {
    std::int32_t partes = 2;
    double distancia = 10;
};
Division_Segmento& division_segmento();
}  // namespace vlm

// Polyline n, segment k..k+1, click (PX, PY): marks vertex k+1 or k when the
// click is within 10 pixels of it, else inserts the point of the segment's
// direction at the click's distance from vertex k, with its height
// interpolated.
void Pol_Inserta_Punto_de_Perfil(std::int32_t n, std::int32_t k, double PX, double PY);
// Polyline n, click (X, Y) or point pt (pt >= 1: X, Y receive its
// coordinates): takes the segment with the nearest perpendicular foot, marks
// an end within tolerance or inserts the foot (height 0) and draws a white
// line from it to the click.
void Pol_Inserta_Punto_Perfil(std::int32_t n, std::int32_t pt, double& X, double& Y);
