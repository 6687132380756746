#pragma once
// Moving and copying the selection of the current drawing by the drag
// displacement (Insercion.X, Insercion.Y, set by the preview or by the
// click): the points the selection carries (the selected points and every
// vertex of a selected polyline, each once) and the selected texts.
// Polylines and triangles follow their points by index.
#include <cstdint>
#include <vector>

// Marks the points the selection carries; count grows by their number. The
// mark of a point is the number its copy will take (point count + k, in
// index order), 0 unmarked; element 0 unused.
void Marca_seleccion_puntos_y_Pol(std::int32_t& count);
const std::vector<std::int32_t>& Marcas_Seleccion();

// Appends a copy of the marked points (empty name, same z, code and layer),
// of the selected polylines (on the copies of their vertices, colour by
// layer) and of the selected texts, displaced; the displacement becomes 0.
// Errors: "Copiar_seleccion_ya - Error nº ".
void Copiar_seleccion_ya();
// Displaces the marked points and the selected texts, then ends the command
// keeping the selection (the displacement becomes 0). A failing step is
// skipped.
void Mover_seleccion_ya();
