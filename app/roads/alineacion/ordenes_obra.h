#pragma once
// The linear-works command on a picked polyline: a plain polyline becomes the
// axis of a new linear work, an axis becomes the current one and is computed
// again.
#include <cstdint>

namespace vlm::roads {

// Lowest axis number 1..98 not carried by a polyline of the current drawing;
// 0 when all are taken.
std::int32_t Eje_Numero_Libre();
// The work on polyline pol: its axis number (new or its own), the current
// work, its axis computed into Obra_Actual(). False when no number is left
// (said in a message) or pol is no polyline.
bool Obra_Lineal_Inicia(std::int32_t pol);

// Curves for every vertex of polyline pol chosen in the curve dialog and
// written into its vertex codes; false when cancelled (nothing changed).
bool Clo_Convierte(std::int32_t pol);

// The curve of the nearer of vertices a and b to (X, Y) edited in the
// property list; its code's other words kept. False when cancelled.
bool Clo_Vertice_Editar(std::int32_t a, std::int32_t b, double X, double Y);

// Registers 5104, 5116, 5124, 5105 with its step "Eje_Crea", 5106 with its step "Linear Work"
// and the axis dialogs' commands (propiedades_eje.h).
void Instala_Ordenes_Obra_Lineal();

}  // namespace vlm::roads
