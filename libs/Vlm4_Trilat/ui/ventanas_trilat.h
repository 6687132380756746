#pragma once
// Installs the triangulation library's windows: the contour dialog "Curvado:"
// and the triangulation parameters dialog, shown as property lists (c_Prop1),
// so they answer through the dialog service like every other dialog. Call
// once at start-up.
namespace vlm::trilat {
void Instala_Ventanas();
}
