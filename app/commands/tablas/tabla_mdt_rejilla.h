#pragma once
// The dispatcher's branches of the terrain grid, the height comparison with
// another drawing's model and the model's vertices to a layer.
namespace vlm::ordenes {

void Instala_Ordenes_MDT_Rejilla();

}  // namespace vlm::ordenes
