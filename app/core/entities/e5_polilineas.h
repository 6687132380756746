#pragma once
// Small polyline operations of the current drawing shared by commands all
// over the program, and the wrappers that run a polyline editing command and
// then redraw.
#include <cstdint>

#include "types/varray.h"

// -1 when the first and last vertex are the same point or lie on each other
// in X and Y (exactly; in the 3D view the true coordinates); 0 otherwise,
// also for a polyline without vertices or an index outside the drawing.
std::int16_t Pol_Cerrada_Comprueba(std::int32_t pol);
// Twice the diagonal of the polyline's X-Y bounding box; 0 without vertices.
double Pol_Diagonal_Doble(std::int32_t pol);
// A polyline with new points from X(1..n), Y(1..n), Z(1..n) on the current
// layer; equal first and last coordinates (X, Y and Z) close it on its first
// point. Errors: "Poli_crea_con_XYZ - Error nº ".
void Poli_crea_con_XYZ(std::int32_t n, const VArray<double>& X, const VArray<double>& Y, const VArray<double>& Z);
// Asks "Nueva cota de la polilinea:" (default the mean height, heights of
// -0.0007 left out of the sum) and gives every vertex that height.
// Errors: "Polilinea_Igualar_Cotas - Error nº ".
void Polilinea_Igualar_Cotas(std::int32_t& pol);
// Deletes polyline record pol (its points stay). Errors:
// "Polilinea_Suprime - Error nº ".
void Polilinea_Suprime(std::int32_t pol, std::int16_t sin_redibujo);

void Pol_Propiedades_y_Dibuja(std::int32_t pol);
void Pol_Quita_Punto_y_Dibuja(std::int32_t punto);
void Pol_Crea_Numero_y_Dibuja();
void Pol_Color_Capa_y_Dibuja();
void Pol_Color_y_Dibuja(std::int16_t bandera);
