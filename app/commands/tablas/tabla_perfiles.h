#pragma once

namespace vlm::ordenes {

// The commands of the profiles over the terrain model: the break line
// inserted into the model from a picked polyline (2654).
void Instala_Ordenes_Perfiles();

}  // namespace vlm::ordenes
