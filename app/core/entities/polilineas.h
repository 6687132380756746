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

// Polyline operations of the current drawing: moving entities to the current
// layer, vertex queries, polyline kinds, translating a polyline and the
// segments that follow the selected points while they are dragged.
#include <cstdint>

#include "types/varray.h"

// The selection (points, texts, polylines with their vertex points) goes to
// the current layer (0 becomes 1); the selection is cancelled and the
// drawing redrawn. Errors reach the caller.
void Sel_a_Capa_Actual();
// The points inside closed polyline `pol` (the shared point-in-polygon test,
// outline included) and its vertex points go to the current layer (0
// becomes 1); the count is reported. Errors: "Ptos_int_Pol - Error nº ".
void Ptos_int_Pol(std::int32_t pol);

// Lowest Y of the polyline's vertices; 0 for fewer than 2 vertices.
double Pol_Y_min(std::int32_t pol);
// At the middle point P2 of P1 -> P2 -> P3: the angle on the right-hand side
// (grads, 0..400) and the azimuth of its bisector. Errors reach the caller.
void Bisectriz_Vertice(std::int32_t P1, std::int32_t P2, std::int32_t P3, double& Angulo, double& Azimut);

// Marks polyline Pol with the type code of kind Clase (0 island -100,
// 1 -200, 2 -300, 3 -400, 4 -600, 5 and 7 -500); kinds 1..5 and 7 are first
// taken from every other polyline. Pol 0, an index beyond NoPoli or an
// unknown kind changes nothing. Stores the drawing.
void Tipo_de_Pol_mete(std::int32_t Pol, std::int32_t Clase);
// The lowest polyline holding kind Clase's code (1..5, 7); Defecto when none
// and Defecto > 0; else 0.
std::int32_t Tipo_de_Pol_saca(std::int32_t Clase, std::int32_t Defecto);
namespace vlm {
// Type code of a kind, 0 for a kind outside the table.
std::int32_t Codigo_de_Clase(std::int32_t Clase);
}  // namespace vlm

// Asks increments in X, Y, Z and moves every distinct point of polyline
// Pol's vertex list once.
void Pol_Traslada_Propiedades(std::int32_t Pol);

// One preview segment of a dragged selection.
struct Tramo_Previa {
    std::int32_t PtoSel = 0;     // the selected point where it was found
    std::int32_t PtoOtro = 0;    // the point at the other end
    std::int32_t ColorCapa = 0;  // colour of the polyline's layer
    std::int32_t TipoPol = 0;    // the polyline's type code
    std::int32_t NumPol = 0;     // the polyline's index
    bool operator==(const Tramo_Previa&) const = default;
};
// Segments with both ends selected / with one end selected, 1..count.
extern VArray<Tramo_Previa> Tramos_Sel_Ambos, Tramos_Sel_Uno;
extern std::int32_t nTramos_Sel_Ambos, nTramos_Sel_Uno;
// Rebuilds both lists from the point selection (kept as they were when
// every point or more than 50 are selected). Reports nothing.
void Sel_Puntos_Polilineas();
// Empties both lists (what cancelling an interactive command does).
void Tramos_Anula();
