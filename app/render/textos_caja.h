#pragma once
// Small painters of the plan view, on the drawing area and, while the PDF
// output runs, on the output surface too: the box behind a text, a filled
// and outlined world rectangle, a text at a world point, a filled pixel
// polygon. And the scale and view of a drawing printed on an A4 sheet.
#include <cstdint>
#include <string>

#include "app/render/salida.h"
#include "types/records.h"

// Saved view record of the PDF output (restored by it at its end).
extern u_Zoom1 Zoom_Guardado;
// X extent of the drawings of the kind printed on page 1 of a print run.
extern double Ext_MaxX, Ext_MinX;

// Solid winding fill of the first N pixel points on the drawing area.
void Relleno_Pantalla(const Puntos_Salida& puntos, std::int32_t N, std::int32_t color);
// World rectangle filled and outlined (and on the output during a print run).
void Rectangulo_Pinta(double X1, double Y1, double X2, double Y2, std::int32_t relleno, std::int32_t linea);
// The background box of a text whose base line runs from (X1, Y1) to
// (X2, Y2), H the height of its font cell, in the drawing area's background.
void Texto_Fondo_Pinta(bool salida, double X1, double Y1, double X2, double Y2, double H);
// The box's corners C, D, B, A, C in world units.
void Texto_Fondo_Esquinas(double X1, double Y1, double X2, double Y2, double H, double Xs[5], double Ys[5]);
// A text at a world point through the text renderer (text slot 0, lent and
// put back). An empty font is drawn in "Courier New".
void Texto_Pinta_XY(const std::string& texto, double X, double Y, double alto, double angulo, const std::string& fuente,
                    std::int32_t tipo, std::int32_t color);
// Prepares the view for printing the current drawing on an A4 sheet: one
// scale for all the drawings of the kind, fixed on page 1.
void Dibujos_Extension(std::int32_t pagina, double& escala, const std::string& clase);

namespace vlm::render {
// The sheet-scale denominator for an X extent d: the first of 10, 20, 25,
// 30, 40, 50, 100, ..., 3000, 5000, 10000, 15000, ... (1, 1.5, 2, 2.5, 3, 4,
// 5 times the powers of ten from there on) whose sheet width 0.297 S holds d.
double Escala_Hoja(double d);
}  // namespace vlm::render
