#pragma once
// The polyline editing commands: their dispatcher branches (typed polylines
// 2215, the vertex-list editor 2244, colours 2233 and 2234, deleting every
// polyline 2225, removing a vertex 2223, the polygon 2316, the rectangle
// 2216, the two-point line 2315, circles and arcs 2311 to 2314, the
// properties dialog 2281, emptying the inside of a closed one 5401, trimming
// 3164, the segment commands 3163, 3165, 3166 and 3167, the vertex filters
// 2171 and 7308, regions 3441), the click steps they run, and the polyline
// hooks of the command service that the lower layers' wrappers call.
#include <cstdint>

namespace vlm::ordenes {

// Called once at start-up by the composition root, after the engine.
void Instala_Ordenes_Edicion_Polilineas();

}  // namespace vlm::ordenes

// The workers the step machine calls once both points of a shape are in
// (first point X1, Y1 and second X2, Y2 of the two-point input).
void crea_Pol_Poligono(std::int32_t lados);
void crea_Pol_rectangulo();
void Crea_Pol_2P();
// Circles and arcs by clicked points: the three-point arc (tipo 3) or circle
// (5) from the kept first click and the two-point input, converted into a
// polyline; the circle by centre and point (2) or by a diameter (4), converted
// when the user answers yes.
void crea_Pol_circulo_3P(std::int16_t tipo);
// The rectangle the three-point rectangle preview has just drawn (its four
// corners), on the current layer, then the polylines redrawn.
void Crea_RectanguloGirado();
void Crea_Pol_circulo_CR(std::int16_t tipo);
