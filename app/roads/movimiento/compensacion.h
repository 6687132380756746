#pragma once
// The earthwork balance of a linear work: its grade line moved up or down,
// pass after pass, each pass box-cutting the cross-sections anew, until the
// fill (times a swell coefficient) and the cut agree within a difference.
#include <string>

namespace vlm::movimiento {

// The grade vertices a pass may move (the dialog's "Modificar la Rasante").
enum class Rasante_Movible { Extremos_Fijos = 1, Inicio_Fijo = 2, Final_Fijo = 3, Todos = 4 };

// The correction of one pass in metres, positive when the grade goes down:
// the difference fill x swell - cut spread over the grade's plan length and
// a width of 30 m. A swell of 0 or less counts as 1 more than it is.
double Correccion_Pasada(double desmonte, double terraplen, double esponja, double longitud);

// 5193 from a plan drawing: the balance of the current axis, asked in its
// dialog; the grade of "Rasante Eje " + axis is edited in place.
// Errors: "Cajeo_Compensa - Error nº ".
void Cajeo_Compensa();

// Registers 5193.
void Instala_Compensacion();

}  // namespace vlm::movimiento
