#pragma once
// Command 2628: two points on the drawing; the terrain-model triangles the
// segment between them crosses become the triangle selection, and the
// outline of that selection is drawn as a new polyline.
namespace vlm::ordenes {

// The end of the command, at the second point of the two-point input.
void MDT_Alineacion_Perimetro();
// Registers 2628 and its second-point step "Selecciona_MDT_alineac" (a
// terrain model must exist).
void Instala_Ordenes_Alineacion_MDT();

}  // namespace vlm::ordenes
