#pragma once
// Faces of the 3D view: the shade of a plane by its tilt, a polyline's
// shaded colour, and a four-cornered face projected about the 3D view's
// centre and filled on the drawing area. The projection itself is
// vlm::En3D_Proyecta (app/core/model/registros.h).
#include <cstdint>

#include "platform/gdi/gdi.h"

// The base colour darkened by the tilt of the plane through the three
// points (level: the colour itself; vertical: about a third of it); three
// points on one line give the colour unchanged.
std::int32_t En3D_Color_Cara(double x1, double y1, double z1, double x2, double y2, double z2, double x3,
                             double y3, double z3, std::int32_t color);
// The colour shaded by the plane of the first three vertices of polyline i
// of the current drawing (true coordinates while the 3D view is on), heights
// times `exagera`; fewer vertices or bad indices give the colour.
std::int32_t En3D_colorr_Pol(std::int32_t i, std::int32_t color, double exagera);
// The same for polyline i of the block buffer.
std::int32_t En3D_colorr_Pol_Bloque(std::int32_t i, std::int32_t color, double exagera);

// The face (absolute drawing coordinates) projected about the 3D centre with
// the view's rotations, filled in the shaded colour with the surface's pen
// as outline; leaves draw mode copy, width 1, solid style.
void En3D_Dibuja_Poligono(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                          double z3, double x4, double y4, double z4, std::int32_t color);
void En3D_Dibuja_Poligono(vlm::platform::Superficie& caja, double x1, double y1, double z1, double x2, double y2,
                          double z2, double x3, double y3, double z3, double x4, double y4, double z4,
                          std::int32_t color);
