#pragma once
// The window selection (two corners: drawn rightwards a window, every
// defining point strictly inside; leftwards a crossing window, one point
// inside is enough) and the rotated three-point window. Both add to the
// selection lists and never remove from them; each list they change comes
// out ascending without repeats. Neither writes into the drawing: a layer
// index out of range and a text's second reference point are corrected for
// the test only. Qt-free.
#include <cstdint>
#include <vector>

namespace vlm::seleccion {

// The rotated window's corners K1..K4, in order around the rectangle.
struct t_Ventana_Girada {
    double X[5] = {0, 0, 0, 0, 0}, Y[5] = {0, 0, 0, 0, 0};  // 1..4
};
t_Ventana_Girada& Ventana_Girada();
// Corners of the window of base line P1-P2 and width point P3: K1 = P1,
// K2 = P1 + v, K3 = P2 + v, K4 = P2, with v from the foot of P3 on the line.
void Ventana_Girada_Pon(double X1, double Y1, double X2, double Y2, double X3, double Y3);

// The passes: the lists grow by what the window takes. The points it takes
// are marked as they are found, or, with a_marcar, go there in index order
// for the caller to mark (Sel_Marcas_Ventana) and nothing is drawn.
// Throws on a list entry beyond its kind's count (Sel_Ventana reports it).
void Ventana_Selecciona(double X1, double Y1, double X2, double Y2, std::vector<std::int32_t>* a_marcar = nullptr);
void Ventana_Girada_Selecciona();

}  // namespace vlm::seleccion

// The window between the corners of the window-selection state (the engine's
// Ventana_X1..Y2): the passes, then the marks and the properties panel. On
// a failure, "Sel_Ventana  en <step>" is reported and the selection cancelled.
void Sel_Ventana();
void Sel_Ventana(double X1, double Y1, double X2, double Y2);
// The rotated window of Ventana_Girada under the busy state "Captura Ventana
// Girada", which it always ends, then the marks of polylines, texts and
// triangles.
void Ventana_captura_girada();
