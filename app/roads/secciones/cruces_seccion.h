#pragma once
// Where a plan polyline crosses the cross-sections of the current axis,
// marked inside each section drawing; and two small tools of the section
// drawings (plan distance, a polyline made the first one).
#include <cstdint>

double Distancia_XY(double x1, double y1, double x2, double y2);

// Polyline `indice` of the current drawing exchanged with polyline 1 (all
// its fields); indice becomes 1. Errors: "Pol_Pon_Primero - Error nº ".
void Pol_Pon_Primero(std::int32_t& indice);

// Every crossing of polyline `pol` of the current plan drawing with the
// section line of each cross-section of the current axis gets, in that
// section, a point "INTERS." at its offset and height (the polyline's own
// height, or the section's terrain height at the axis for a 2D polyline), a
// small circle and an "X= Y=" label on the layer "Intersección". pol
// becomes -1 when it stopped with a message (not a plan, sections cut in an
// older way, no cross-section of the axis); the plan is current again at
// the end of a full run.
void Proyectar_Pol_Transversales(std::int32_t& pol);
