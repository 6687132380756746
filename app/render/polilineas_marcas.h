#pragma once
// Marks of where each polyline begins and which way it runs (a circle on
// its first vertex, an outlined arrowhead and a cross bar on its last),
// drawn after the polylines while a vertex-display switch is on; a line
// between two points of the drawing; the safe upper bound of an array.
#include <cstdint>

#include "platform/gdi/gdi.h"
#include "types/varray.h"

// The side panel's display switches (-1 on, 0 off): vertices (9203) and
// direction (9204). Either one makes the marks pass run; only the direction
// switch draws marks.
extern std::int16_t Ver_Vertices;
extern std::int16_t Ver_Sentido;

// Upper bound of the array, 0 when it was never dimensioned; an empty one
// gives -1, or 0 when vacio_es_cero.
template <class T>
std::int32_t Ubound_Seguro(const VArray<T>& a, bool vacio_es_cero) {
    if (!a.dimensioned()) return 0;
    const std::int32_t u = a.UBound();
    return (vacio_es_cero && u == -1) ? 0 : u;
}

// The marks of every polyline on a visible layer (the view when no surface
// is given). Layer indices outside 1..nocap are repaired to nocap; a
// polyline with fewer than two vertices, or one that names no point, gets
// no marks. Shows its own status text and progress bar and hides the bar on
// every exit; it never ends another process's busy state.
void Dibuja_Pol_Vertices();
void Dibuja_Pol_Vertices(vlm::platform::Superficie& caja);

// The arrow of a picked segment's direction: at the world point (Cx, Cy),
// pointing from point a towards point b of the current drawing, a red head
// and a red shaft edged in white, of a fixed size in pixels; nothing stored.
// The view, which keeps the last pick, serves servicio_vista()
// .Pinta_Flecha_Sentido with it. Nothing when a or b is not 1..nPtos.
void Pinta_Flecha_Sentido(vlm::platform::Superficie& caja, std::int32_t a, std::int32_t b, double Cx, double Cy);

// A line on the view between points a and b of the current drawing in the
// colour, with the view's current pen; nothing when either is not 1..nPtos.
void Dibuja_Linea_Entre_Puntos(std::int32_t a, std::int32_t b, std::int32_t color);
void Dibuja_Linea_Entre_Puntos(vlm::platform::Superficie& caja, std::int32_t a, std::int32_t b, std::int32_t color);
