#pragma once
// The coordinate grid of a plan drawing: marks at round X and Y values over
// the extent of the points, with the coordinates along the bottom and the
// right side, painted on the drawing area and, when the grid settings ask
// for it (ControlAutomat 1), also created as points, polylines and texts on
// a new layer.
//
// The spacing is coarsened until the pass has at most 201 columns and 1001
// rows, and the counts are recomputed with the spacing used, so a tiny
// spacing never means millions of marks.
#include <string>

#include "platform/gdi/gdi.h"

// Entity-mode parameters, set by the "Crear Cuadrícula:" dialog.
struct t_Cuadricula_Entidades {
    std::string Capa = "Cuadricula";  // grid layer name
    double Altura = 2;                // text height (and arm of the crosses)
};
extern t_Cuadricula_Entidades Cuadricula_Entidades;

namespace vlm {
// Columns and rows drawn at most by one pass.
inline constexpr int Cuadricula_Max_Columnas = 200, Cuadricula_Max_Filas = 1000;
}  // namespace vlm

// One grid pass on `picture` (the drawing area). Errors:
// "Dibuja cuadrícula en <step> - Error nº ".
void Cuadricula_crea(vlm::platform::Superficie& picture);
