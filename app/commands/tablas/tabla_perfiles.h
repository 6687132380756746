#pragma once

namespace vlm::ordenes {

// The commands of the profiles over the terrain model: the break line
// inserted into the model from a picked polyline (2654); cross-sections and
// longitudinals read from files (4215, 4216), the sections in 3D (4217) and
// another plan's model inserted (1522).
void Instala_Ordenes_Perfiles();

}  // namespace vlm::ordenes
