#pragma once
// Commands on one picked polyline as a whole: points where it crosses the
// other polylines, its kind as a three-point arc, a two-point circle, a
// circular fit, a hatch or a solid fill.
#include <cstdint>

// Points coded "X" on the current layer where polyline p crosses the
// polylines of layers that are on, by segment of p, then polyline, then
// segment; each height is interpolated along p's segment.
void Intersecciones_a_Pol(std::int32_t p);
// Kind 3 for a polyline of exactly three vertices ("Debe tener tres vertices").
void Pol_Arco(std::int32_t p);
// Kind 2 for a polyline of exactly two vertices ("Debe tener dos vertices").
void Pol_Circulo(std::int32_t p);
// Kind -1 (circular fit) switched on and off.
void Ajustar_Circular(std::int32_t p);
// The hatch kind kept for the next clicks (-50 .. -54; -55 removes).
extern std::int32_t Sombreado_Tipo;
// The kept hatch switched on and off on p; kinds above 99 stay.
void Poli_Sombrear_Alterna(std::int32_t p);
// The solid fill (-60) switched on and off on p; kinds above 99 stay.
void Poli_Rellenar_Alterna(std::int32_t p);
