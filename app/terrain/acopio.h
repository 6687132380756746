#pragma once
// Stockpiles: the volume of a heap lying on the ground inside a closed
// polyline, with the model of the current drawing as the heap's top and the
// surface triangulated through the polyline's own vertices as its base.
#include <cstdint>
#include <string>

#include "types/varray.h"

// The stockpile mesh the steps hand one another (entries from 1).
struct t_Acopio {
    std::int32_t n = 0;                 // points used by the selected triangles, by increasing number
    VArray<double> X, Y, Z, Zb;         // their coordinates and the base height under each
    std::int32_t ntri = 0;              // selected triangles
    VArray<std::int32_t> T, V1, V2, V3; // their slots and their corners as stockpile points
};

// Checks polyline pol and selects (Sel_Tri) the triangles whose inner point
// lies inside it, each filled in shaded red on the view as it is taken; true
// when refused (no polyline, no model, not closed), with the message shown.
bool Acopio_selecciona_Tri(std::int32_t pol);
// The selected triangles and their points into the mesh, points renumbered.
void Acopio_Terr(t_Acopio& a);
// Base height under every stockpile point from the current model (0.0001
// where it has none), each point marked on the view: white on the base,
// green off it.
void Acopio_Terrenos(t_Acopio& a);
// Appends the base drawing "name": the polyline's vertices as points and the
// polyline as perimeter (-200); the current drawing is not changed.
void Acopio_Terreno_Base(std::int32_t pol, const std::string& nombre);
// With the empty volume drawing current: thickness points on "Terraplen"
// (above the base) and "Desmonte", the stockpile triangles, and the two-line
// result of fill and cut volumes and areas.
void Acopio_Cubica(const t_Acopio& a, std::string& resultado);
// Labels the result on a new layer "Volumen Pol" + pol: beside the polyline
// (corner of its box) or at the lower left corner of the drawing's extents;
// texts of the height given (2 when it is not positive). A report of several
// stockpiles gets every line, one below the other.
void Acopio_Rotula(const std::string& texto, std::int32_t pol, bool en_polilinea, double altura = 2.0);
// The stockpile of polyline pol: base drawing "Terr. Original Pol n" and
// volume drawing "Volumen Acopio Pol n" (current on return), result written.
// An empty selection is refused before any drawing is made. The user's
// maximum triangle side is restored after the base is triangulated.
void Volumen_Acopio(std::int32_t pol, std::string& resultado);
// The stockpile command's step on a picked polyline: with `preguntar` the
// stockpile's parameters first ("Volumen Acopio": grid step and label
// height, remembered), then the volume, its labels in both drawings at that
// height, and the source drawing current again. resultado "-1" when the
// polyline is refused.
void Polilinea_Acopio1(std::int32_t pol, bool preguntar, std::string& resultado);
// The stockpiles of every selected polyline (parameters asked once). With
// more than one, their base drawings are added into "Terreno natural" and
// their volume drawings into "Volumen n Acopios", labelled with every
// stockpile's report. A refused polyline ends the run; the stockpiles done
// keep their drawings.
void Polilinea_Acopio();
