#pragma once
// The rectangles drawn with three clicks: two corners of a side and a point
// of the opposite side ("RectG 3P"), or an axis and the half width on each
// side ("Rectang 3P"). Their dispatcher branches and their two steps on the
// two-point input: the second click keeps the first one for the rubber band
// and starts a new pair from itself; the third click builds the rectangle.
namespace vlm {
void Instala_Figuras_Tres_Puntos();
}
