#pragma once
// Small geometry of the plan view's arc and circle tools, and the colours
// of heights and triangles from the current colour palette.
#include <cstdint>
#include <vector>

namespace vlm::render {

// The current colour palette: classes 0..N + 1 (Colores holds them).
struct t_Paleta {
    std::int32_t N = 0;
    std::vector<std::int32_t> Colores;
};
extern t_Paleta Paleta_Actual;
// Colour of class k; white outside 0..N + 1 or beyond the table.
std::int32_t Paleta_Color(double k);

// Colour of triangle t by the middle of its vertex heights, classes counted
// up from the lowest height; the height 0 for a triangle not in the model.
std::int32_t Color_Triangulo_desde_Minimo(std::int32_t t);
// Colour of an elevation: centred on the drawing's reference elevation
// (class N / 2) when it has one, else counted up from the lowest height.
std::int32_t Color_Rojo_por_Cota(double Z);

// Centre and radius of the circle through three points; aligned or
// coincident-line points give centre (0, 0) and radius 100000.
void Circulo_3P_Centro(double& Xc, double& Yc, double X1, double Y1, double X2, double Y2, double X3, double Y3,
                       double& R);
// Whether (X, Y) lies within Tol of the arc P1-P2-P3; Tramo 0 on the half
// P1-P2, 1 on the half P2-P3 (left as it was when false).
bool Punto_en_Arco_3P(double X, double Y, double& Xc, double& Yc, double X1, double Y1, double X2, double Y2,
                      double X3, double Y3, std::int32_t& Tramo, double& R, double Tol);

}  // namespace vlm::render
