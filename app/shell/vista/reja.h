#pragma once
// The reference grid of the drawing area: thin lines at a 1-2-5 interval
// that follows the scale, every fifth line lighter, and the two axes through
// the world origin. Qt-free; draws on any surface with the current view.
#include <cstdint>
#include <optional>

#include "platform/gdi/gdi.h"

// The interval the user typed (settings "Datos"/"Reja"), which the grid
// forcing of the pointer uses while the grid is off. A redraw never writes
// it: the interval the grid draws is kept apart.
extern double Intervalo_Reja;
// The interval of the grid last drawn; 0 until a grid was drawn.
extern double Intervalo_Reja_Dibujado;
// The status-line switch "Reja": the redraw lays the grid.
extern bool Reja_Activa;

// Interval for a view of EE units per pixel: the 1-2-5 step for the length
// of 50 pixels (the lower bracket at a boundary); none above 10 000 000 or
// below 0.
std::optional<double> Reja_Intervalo(double EE);

// The interval the forcing aid rounds the pointer to: the drawn grid's while
// the grid is on, else the typed one (5 when that is 0 or less).
double Intervalo_Forzado();

// Lays the grid over `caja` with the current view (no grid: nothing drawn,
// the intervals unchanged).
void Reja_Dibuja(vlm::platform::Superficie& caja);

namespace vlm {
void Reja_Reinicia();
}
