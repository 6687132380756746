#pragma once
// Slope arrows of the terrain model: inside one triangle, a short line along
// the steepest slope through its centroid with a filled head at its lower
// end; on the drawing area, on the PDF output while it runs and into the
// DXF capture while it is on.
#include <cstdint>

#include "app/core/util/topografia.h"
#include "platform/gdi/gdi.h"

namespace vlm {
struct Escala_Pantalla_Rapida;
}

namespace vlm::render {
// The geometry of one arrow, in world units.
struct Flecha {
    bool hay = false;             // false: nothing is painted
    double AX = 0, AY = 0, BX = 0, BY = 0;  // shaft
    bool cabeza = false;
    double P[3][2] = {};          // head: tip, c1, c2
};
// Arrow of triangle t of the current drawing; hueco is set to 0 when the
// arrow would be level or has no room. A triangle whose vertices are not
// points of the drawing gives none and marks the model for repair, or, with
// `malo` given (on a worker), sets *malo instead. With `un_pixel` (the
// view's scale, for a pen that paints nothing from a pixel to itself), an
// arrow whose shaft can only run inside one of its pixels, with no room
// for a head, is given as none as soon as its direction, or else its ends,
// are known.
// With `centro`, what Flecha_Centro answered for this triangle's corners as
// they are now (a caller that has it saves finding it again), and when
// `lejos` is not negative the root of the largest square of the corners'
// distances to it, each (X - x)^2 + (Y - y)^2 in the corners' order.
struct Centro_Flecha {
    bool hay = false;
    double x = 0, y = 0;
    double lejos = -1;
};
Flecha Flecha_Calcula(std::int32_t t, double& hueco, bool* malo = nullptr, const Escala_Pantalla_Rapida* un_pixel = nullptr,
                      const Centro_Flecha* centro = nullptr);
// The same into f for a caller that asks it of many triangles: true for an
// arrow, with f's hay, shaft and cabeza written (and P with a head); false
// for none, f left as it was. A Flecha made for each call is cleared each
// time.
bool Flecha_Calcula(Flecha& f, std::int32_t t, double& hueco, bool* malo, const Escala_Pantalla_Rapida* un_pixel,
                    const Centro_Flecha* centro);
// The point the arrow of the triangle of corners 1, 2, 3 is drawn about:
// where its medians from corners 3 and 1 cross, as Flecha_Calcula finds it
// (for a nearly straight triangle it may lie well off the corners' mean);
// false when they do not cross (no arrow). Here, to be inlined: the
// arrows' driver asks it of every triangle in the view.
inline bool Flecha_Centro(double x1, double y1, double x2, double y2, double x3, double y3, double& gx, double& gy) {
    const double m12x = (x1 + x2) / 2, m12y = (y1 + y2) / 2, m32x = (x3 + x2) / 2, m32y = (y3 + y2) / 2;
    return Interseccion_Rectas(x3, y3, m12x, m12y, x1, y1, m32x, m32y, gx, gy);
}
}  // namespace vlm::render

// modo 2 paints in the drawing area's background colour (erases).
void MDT_Flechas_Pendiente(std::int32_t t, double& hueco, std::int16_t modo);
// The driver: the arrows of every triangle (mode 0) or of the drag's list
// (other modes; 2 erases) not lying wholly 50 pixels beyond the surface
// (all of them during the PDF output), with progress and abort; a triangle
// whose vertices are not points is skipped and marked for repair
// (flechas_terreno.cpp).
void Dibuja_Flechas_Pendiente(vlm::platform::Superficie& caja, std::int16_t modo);
