#pragma once
// Circles and arcs given by points of the drawing, drawn with the target's
// current pen through its Arc call and copied to the PDF page while the
// output runs (in the colour, which serves only that copy). Coordinates are
// world ones without the display offset: each routine adds it. The layer and
// the mode are taken for the callers and not read.
#include <cstdint>

#include "platform/gdi/gdi.h"

// Centre (Xc, Yc) through (X, Y). Nothing when the radius is above 10000 or
// the circle falls within one pixel.
void Dibuja_Circulo_Centro(double Xc, double Yc, double X, double Y, std::int32_t color, std::int32_t capa,
                           vlm::platform::Superficie& caja, std::int16_t modo = 0);
// On P1-P2 as diameter.
void Dibuja_Circulo_2P(double X1, double Y1, double X2, double Y2, std::int32_t color, std::int32_t capa,
                       vlm::platform::Superficie& caja, std::int16_t modo = 0);
// Through three points; three points on one line give no circle and draw
// nothing.
void Dibuja_Circulo_3P(double X1, double Y1, double X2, double Y2, double X3, double Y3, std::int32_t color,
                       std::int32_t capa, vlm::platform::Superficie& caja, std::int16_t modo = 0);
// The arc of the circle through the three points, counter-clockwise on the
// screen from P1 to P3. Nothing when P1 or P3 is within 0.003 of P2, the
// radius is under 2 pixels or the ends fall within 2 pixels of each other;
// three points on one line are drawn as the straight path P1-P2-P3.
void Dibuja_Arco_3P(double X1, double Y1, double X2, double Y2, double X3, double Y3, std::int32_t color,
                    std::int32_t capa, vlm::platform::Superficie& caja, std::int16_t modo = 0);

namespace vlm::render {
// Whether three points lie on one line (no circle through them).
bool Puntos_Alineados(double X1, double Y1, double X2, double Y2, double X3, double Y3);
}  // namespace vlm::render
