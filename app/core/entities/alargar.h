#pragma once
// Single-segment commands: the end of a picked segment moved onto a boundary
// polyline or onto the line of a segment picked first (the ray), moved
// further along its own direction, and a new point where the lines of two
// segments meet. They move or make points, never vertices: every polyline
// sharing a moved point follows. The ray is drawn beyond both ends of its
// segment while it is active.
#include <cstdint>

namespace vlm::platform {
class Superficie;
}

// The ray: the picked segment's two points and whether it is shown.
struct t_Rayo {
    std::int32_t Pto1 = 0, Pto2 = 0;
    bool Activo = false;
};
extern t_Rayo Rayo_Estado;

namespace vlm {
// Where the line through P1-P2 meets the line through P3-P4, parametric;
// false for lines parallel within a relative tolerance (or a degenerate
// one). No cap on the coordinates.
bool Cruce_Rectas(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4, double Y4, double& X,
                  double& Y);
}  // namespace vlm

// The near point goes to the crossing of the near-far line with boundary B
// nearest to it (on a segment of B, not at the near point itself).
void Alargar(std::int32_t B, std::int32_t pol, std::int32_t cerca, std::int32_t lejos);
// The near point goes to the crossing of the near-far line with the ray's line.
void Rayo(std::int32_t, std::int32_t, std::int32_t cerca, std::int32_t lejos);
// Asks "Distancia a Prolongar" (default the segment's length) and moves the
// near point that much further from the far point.
void Prolongar_Segmento(std::int32_t, std::int32_t, std::int32_t cerca, std::int32_t lejos);
// A point coded "Inters" (height 0, current layer) where the ray's line and
// the near-far line meet.
void Intersec_CreaP(std::int32_t, std::int32_t, std::int32_t cerca, std::int32_t lejos);
// The ray of p1-p2 (both 0: the ray state's pair) dotted in white beyond
// both ends, as far as three times the drawing's larger extent, clipped to
// the view in drawing units before it goes to the screen.
void Dibuja_Rayo(vlm::platform::Superficie& caja, std::int32_t p1, std::int32_t p2);
// The redraw's share: the ray while it is active.
void Dibuja_Rayo_Activo(vlm::platform::Superficie& caja);
