#pragma once
// The linear-works command on a picked polyline: a plain polyline becomes the
// axis of a new linear work, an axis becomes the current one and is computed
// again.
#include <cstdint>
#include <vector>

namespace vlm::roads {

// The vertex table of the clothoid curves (an Editor_Clotoides, polilinea_eje.h):
// false when the user cancelled.
bool Editor_Clotoides_Tabla(std::int32_t m, std::vector<double>& X, std::vector<double>& Y, std::vector<double>& L,
                            std::vector<double>& A, std::vector<double>& R, double& altura);

// Curves for every vertex of polyline pol chosen in the curve dialog and
// written into its vertex codes; false when cancelled (nothing changed).
bool Clo_Convierte(std::int32_t pol);

// The curve of the nearer of vertices a and b to (X, Y) edited in the
// vertex's curve dialog; its code's other words kept. False when cancelled.
bool Clo_Vertice_Editar(std::int32_t a, std::int32_t b, double X, double Y);

// Registers 5104, 5116, 5124, 5105 with its step "Eje_Crea", 5106 with its step "Linear Work"
// the axis dialogs' commands (propiedades_eje.h) and the earthwork ones (obra_cubica.h).
void Instala_Ordenes_Obra_Lineal();

}  // namespace vlm::roads
