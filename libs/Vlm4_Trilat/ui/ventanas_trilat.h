#pragma once
// Installs the triangulation library's windows: the contour dialog "Curvado:"
// shown as a property list (c_Prop1), so it answers through the dialog
// service like every other dialog. Call once at start-up.
namespace vlm::trilat {
void Instala_Ventanas();
}
