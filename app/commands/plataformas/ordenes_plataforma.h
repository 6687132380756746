#pragma once
// The platform commands of the Proyecto menu: a picked closed polyline of a
// plan with a terrain model becomes a platform, its dialog first, then its
// side slopes and contact line, as an isolated platform over the plan or
// merged into a modified terrain.
#include <cstdint>

namespace vlm::ordenes {

// The platform design of polyline `pol`: `automatico` 0 builds the modified
// terrain, any other value the isolated platform. Nothing for a polyline
// that is not closed or has no area, or when a dialog is cancelled.
void Plataforma1(std::int32_t pol, std::int32_t automatico);
// The platform dialog for polyline `pol`, with the heights of the terrain
// under it and of its vertices. The spacing of the cross-sections, 0 when
// the polyline has no area or the dialog was cancelled.
double Prop_Esplanada2(std::int32_t pol);

// 5403 "Plataforma", 5411 "Plataforma auto" and 5407 "Plataforma_Comp"
// (the height that balances the platform's cut and fill).
void Instala_Ordenes_Plataforma();

}  // namespace vlm::ordenes
