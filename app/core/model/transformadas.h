#pragma once
// Drawing-area pixels to world coordinates and lengths of the current view
// (Ox, oY, EE, DrawY, Def_Vert of the current drawing). While the PDF output
// draws onto a page (Pdf_Salida), positions are first carried over from the
// drawing area (servicio_vista().Area_Dibujo_Tamaño) to the page. A division by
// zero or an overflow throws vlm::VbError (11 or 6) to the caller.

double Pantalla_a_X(float x);
// A Def_Vert of 0 in the current drawing is repaired to 1.
double Pantalla_a_Y(float y);
double Pixeles_a_Metros(float p);
double Pixeles_sin_Escala(float p);
double Pixeles_a_Metros_DPI(float p);
double Metros_a_Pixeles(float m);
