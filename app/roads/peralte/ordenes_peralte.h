#pragma once
// The superelevation as the running program reaches it: the report key, the
// keys that turn the typical section in hand, and the tilt of a typical
// section added over a cross-section.
namespace vlm::roads {

// Fills the superelevation hooks and registers 5141 and 5142.
void Instala_Peralte();

}  // namespace vlm::roads
