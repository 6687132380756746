#pragma once
// The dispatcher's branches that start the texts and linear dimensions
// placed with the mouse: the fixed text, the dynamic text, the terrain
// height label and the rotated, horizontal and vertical dimensions, single
// or chained.
namespace vlm::ordenes {

void Instala_Ordenes_Cotas();

}  // namespace vlm::ordenes
