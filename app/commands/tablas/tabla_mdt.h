#pragma once
// The dispatcher's branches of the terrain model and contour groups whose
// routines the program holds: the model's build (2611) and the contour lines
// (2711).
namespace vlm::ordenes {

void Instala_Ordenes_MDT();

}  // namespace vlm::ordenes
