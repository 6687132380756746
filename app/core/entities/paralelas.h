#pragma once
// Polylines parallel to a polyline of the current drawing at a signed
// horizontal distance (positive: to the right of the direction of travel),
// with a new point for every vertex of the parallel; the orientation test of
// closed polylines built on a temporary parallel.
#include <cstdint>

// Appends the parallel of polyline `pol` as the last polyline. With
// sin_pregunta 0 the distance is asked ("Distancia paralela:"), stored back
// into `D` (0 when the answer reads as 0, and nothing is built) and its sign
// flipped when the given D was negative. Consecutive segments in line (less
// than 0.001 grads apart) or running back on each other join at the end of
// the first offset segment. A polyline of fewer than 2 vertices gives
// nothing. Errors: " Paralela a Pol - Error nº ".
void Paralela_a_Pol(std::int32_t pol, double& D, std::int16_t sin_pregunta, std::int16_t sin_redibujo);
// A two-vertex parallel to the picked segment P1 -> P2 on the side of the
// clicked position, at the distance typed. Errors:
// " Paralela Segemnto - Error nº ".
void Paralela_Segemnto(std::int32_t P1, std::int32_t P2, double X, double Y, double sin_uso = 0);
// The parallel to the whole polyline through the clicked position (the
// distance offered is the click's distance from the segment's line).
// Errors: " Paralela Dinamica - Error nº ".
void Paralela_Dinamica(std::int32_t P1, std::int32_t P2, double X, double Y, std::int32_t pol);
// 1 when the parallel at +1 is not longer than the polyline (a simple closed
// polyline then runs clockwise), else 0; "La polilínea no tiene superficie"
// and 0 when the parallel has no area. Leaves the point and polyline counts
// as they were. Errors: "Pol_Invertir - Error nº ".
std::int32_t Pol_Invertir(std::int32_t pol, std::int16_t sin_redibujo);

namespace vlm {
// Area (absolute shoelace), 2D perimeter and 3D length of polyline `pol`
// (true coordinates in the 3D view).
void Pol_Superficie_Perimetro(std::int32_t pol, double& area, double& perimetro, double& longitud3d);
// The signed distance of a clicked position from the line P1 -> P2:
// positive on its right-hand side; F is the foot of the perpendicular.
double Distancia_Lado(double X1, double Y1, double X2, double Y2, double X, double Y, double& FX, double& FY);
}  // namespace vlm
