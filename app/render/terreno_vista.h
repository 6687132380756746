#pragma once
// Installs the terrain model's painters behind the plan-view service:
// Dibuja_Triangulos, Dibuja_Triangulos_Lineas, En3D_Saca_val and
// Vista_Previa_Borra (nullptr as surface: the view). Calling again is
// harmless.
namespace vlm::render {
void Instala_Terreno_Vista();
}  // namespace vlm::render
