#pragma once
// The side dimensions of a picked polyline (2586, step "Acotar_poli", or
// of the selected polylines), and the mouse side of placing a dimension:
// the dimension line following the pointer ("Crear_Acotar_3",
// "Crear_Acotar_3_Continua") and the chained dimensions ("Acotar H"), each
// click creating the dimension.
namespace vlm::ordenes {
// Registers the command and the steps; once, by the composition root.
void Instala_Pasos_Cotas();
}  // namespace vlm::ordenes
