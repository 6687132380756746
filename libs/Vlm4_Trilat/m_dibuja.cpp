/*
 * Converts world points to pixels with the shared context and passes them to its canvas. The
 * single-line calls share the canvas's pen position and colour, so their order matters, and the
 * context must be set before drawing.
 */
#include "libs/Vlm4_Trilat/m_dibuja.h"

#include <cmath>
#include <vector>

#include "libs/Vlm4_Trilat/entorno.h"
#include "platform/gdi/gdi.h"

namespace vlm::trilat {

std::int32_t Coord_Pantalla_X(double X) { return Coord_Pantalla_X(Contexto_Dibujo(), X); }
std::int32_t Coord_Pantalla_Y(double Y) { return Coord_Pantalla_Y(Contexto_Dibujo(), Y); }

void Dibuja_Linea(double X1, double Y1, double X2, double Y2) {
    auto* s = Contexto_Dibujo().Draww;
    if (!s) return;
    s->MoveToEx(Coord_Pantalla_X(X1), Coord_Pantalla_Y(Y1));
    s->LineTo(Coord_Pantalla_X(X2), Coord_Pantalla_Y(Y2));
}

void Dibuja_Linea_Color(double X1, double Y1, double X2, double Y2, std::int32_t color) {
    auto* s = Contexto_Dibujo().Draww;
    if (!s) return;
    // The colour stays on the canvas, so later lines use it too until it is changed.
    s->ForeColor = color;
    Dibuja_Linea(X1, Y1, X2, Y2);
}

// Starts where the previous LineTo or MoveToEx ended, so a start must be set before.
void Dibuja_Linea_Hasta(double X, double Y) {
    auto* s = Contexto_Dibujo().Draww;
    if (!s) return;
    s->LineTo(Coord_Pantalla_X(X), Coord_Pantalla_Y(Y));
}

void Dibuja_Triangulo(double X1, double Y1, double X2, double Y2, double X3, double Y3) {
    auto* s = Contexto_Dibujo().Draww;
    if (!s) return;
    // Polyline does not close the figure, so the first corner is repeated.
    platform::POINTAPI p[4] = {{Coord_Pantalla_X(X1), Coord_Pantalla_Y(Y1)},
                               {Coord_Pantalla_X(X2), Coord_Pantalla_Y(Y2)},
                               {Coord_Pantalla_X(X3), Coord_Pantalla_Y(Y3)},
                               {Coord_Pantalla_X(X1), Coord_Pantalla_Y(Y1)}};
    s->Polyline(p, 4);
}

void Dibuja_Polilinea(const double* X, const double* Y, std::int32_t n) {
    auto* s = Contexto_Dibujo().Draww;
    // X and Y are read from index 0 to n - 1.
    if (!s || n < 1) return;
    std::vector<platform::POINTAPI> p(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) p[i] = {Coord_Pantalla_X(X[i]), Coord_Pantalla_Y(Y[i])};
    s->Polyline(p.data(), n);
}

}  // namespace vlm::trilat
