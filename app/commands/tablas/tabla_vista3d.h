#pragma once
// The dispatcher's branches of the 3D view (8801 to 8874) and of the scale
// overlays (6005, 6006), and the engine's 3D hooks (the orbit gesture, the
// 3D command of the mouse and keys) joined to the view's 3D routines.
namespace vlm::ordenes {

void Instala_Ordenes_Vista3D();

}  // namespace vlm::ordenes
