#pragma once
// Deleting the selection of the drawing view: the question about the points
// of the selected polylines and triangles when the points are hidden, the
// undo step, the deletion and the refresh. Qt-free (the question goes
// through the dialog service).
#include <cstdint>
#include <string>

// The question put when no point is selected and the points are hidden:
// the text for the selected polylines and triangles.
std::string Borrar_Pregunta(std::int32_t nSel_Pols, std::int32_t nSel_Tris);

// Adds the corners of the selected triangles, and the vertices of the
// selected polylines, to the selected points (each point once).
void Sel_añade_Ptos_en_Tri_Señalada();
void Sel_añade_Ptos_en_Pol_Señalada();

// The delete action of the selection.
void Borrar();
