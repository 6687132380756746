#pragma once
// The orders the model's triangles are kept in (centroid X or Y, depth) and
// the point searches that serve the grid and the two-model volume.
#include <cstdint>

// Cell size of the running grid and the first slot its point search scans.
extern double Malla_Paso;
extern std::int32_t Malla_Inicio;
// Slot of the triangle found by the last search; -1 when none.
extern std::int32_t Triangulo_Hallado;

// The triangles by the mean X of their corners (the order the windowed search
// relies on).
void MDT_Ordena();
// Commands 2657, 2658 and 2659: by centroid X, by centroid Y, by depth; then
// the view is redrawn. Depth in plan is the mean height; while the 3D view
// is shown, the plan distance from the point (half the view's width, its
// height) to the centroid of the plan corners.
void MDT_Ordena_por(char eje);

// The triangle that holds (px, py), searching from Malla_Inicio: the first
// such slot in slot order, -1 when none (never slot 0 for "not found").
// Answers through the model's point index, so the probes need no order.
std::int32_t MDT_tocado1(double px, double py, double margen);
// Triangulo_Hallado = the first slot from 0 that holds (x, y), or -1. A model
// of one triangle is searched; without a model nothing changes.
void Triangulo_cercano1(double x, double y);
