#pragma once
// Colours of the terrain-model triangles: the three fill styles (one fixed
// colour, height classes counted down from the highest height, earthwork
// classes counted up from the lowest), the shading of a colour by the tilt
// of a triangle, the legend row of a slope class, and the check of a
// triangle before it is drawn.
#include <cstdint>
#include <string>

#include "app/render/comprobaciones.h"

namespace vlm::render {

// A vertex of t is not a readable point (see Triangulo_Comprueba).
bool Triangulo_Malo(std::int32_t t);

// (highest + lowest) / 2 of the three values.
double Cota_Media_Extremos(double a, double b, double c);

// Always RGB(0, 255, 0).
std::int32_t Color_Triangulo_Fijo(std::int32_t t);
// Class |m - MaxZ| / step of the mid-range m of t's heights (step the view's
// height range over the palette's classes, 1 when 0). A triangle above MaxZ
// takes class 0.
std::int32_t Color_Triangulo_por_Cota(std::int32_t t);
// The mirror: class |m - MinZ| / step; a triangle below MinZ takes class 0.
// RGB(0, 50, 0) when t is not a triangle whose vertices are points.
std::int32_t Color_Triangulo_Tierras(std::int32_t t);
// Style rule: 2 fixed, 3 earthwork classes, 4 height classes; 0 otherwise.
std::int32_t Color_Triangulo_Estilo(std::int32_t t, std::int32_t estilo);

// "de  " lo "  a  " hi (5 decimals each) and the green of the class from lo.
void Texto_Clase_Pendiente(double lo, double hi, std::string& texto, std::int32_t& color);

// The vertical exaggeration the shading uses (the 3D view's).
double& En3D_Exagera();
// The colour with red, green and blue each times |nz| / |n| (nearest whole
// number), n the normal of the triangle with its height differences times
// En3D_Exagera and the factor; 0 for a degenerate triangle. A colour of 0 is
// pure red (255), written back.
std::int32_t En3D_Sombra_Triangulo(double X1, double Y1, double Z1, double X2, double Y2, double Z2, double X3,
                                   double Y3, double Z3, std::int32_t& color, double factor);
// The same for triangle t of the current model (true plan coordinates in the
// 3D view); a factor below 1 counts as 1, an exaggeration of 0 becomes 1.
// The colour unchanged when t is not drawable.
std::int32_t MDT_Tri_Color_Sombra(std::int32_t t, std::int32_t& color, double factor);

}  // namespace vlm::render
