#pragma once
// Deleting the selection of the current drawing: selected polylines (with or
// without their vertex points), points, texts and terrain-model triangles.
// Every reference to a point (polyline vertices, triangle corners) is
// renumbered in one linear pass through a renumbering table; polylines left
// with fewer than 2 vertices and triangles that lose a corner are dropped.
#include <cstdint>
#include <vector>

// Deletes what is selected (Dibujo_Actual.Sel_Pun / Sel_Pol / Sel_Tex /
// Sel_Tri). A flag of 1 asks for that kind to be deleted; Puntos 1 with
// Polilineas 1 also deletes the vertex points of the selected polylines that
// no polyline or triangle left in the drawing uses. Triangulos is set to 0
// when points were deleted (the selected triangles are then deleted in the
// same pass, remapped). Redibuja true on entry redraws at the end; on
// return it is true when only erased points had to disappear from a
// points-only drawing, false when a block insertion point ("**" / "##")
// was deleted, otherwise as it came in. Errors are reported
// ("Sel_elimina 1 en <step> - Error nº ") and end the call.
void Sel_elimina(std::int32_t& Puntos, std::int32_t& Polilineas, std::int32_t& Textos, std::int32_t& Triangulos,
                 bool& Redibuja);

// After the points were replaced in place (a table edit): every polyline
// vertex and triangle corner i becomes nuevo[i] (indexed by the old point
// number, 0: the point is gone). Polylines left with fewer than 2 vertices
// and triangles that lose a corner are dropped.
void Renumera_Referencias_Puntos(const std::vector<std::int32_t>& nuevo);

// Deletes polyline `pol` and those of its vertex points nothing else uses.
void Elimina_polilínea(std::int32_t pol);
// Deletes polyline `pol`, keeping its points.
void Elimina_polilinea_Segmento(std::int32_t pol);
