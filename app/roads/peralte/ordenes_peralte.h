#pragma once
// The superelevation as the running program reaches it: the report key, the
// keys that turn the typical section in hand, the tilt of a typical section
// added over a cross-section, the diagram key and the preview.
namespace vlm::roads {

// Fills the superelevation hooks (the diagram and the preview among them)
// and registers 5141 and 5142.
void Instala_Peralte();

}  // namespace vlm::roads
