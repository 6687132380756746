#pragma once
// Fitting a drawing or one polyline onto captured points by a rotation and a
// translation (commands 3059 and 3053): the window's capture list gathers
// the pairs; accepting it moves the points.
class F_vlm;

namespace vlm {

// Called once by the composition root.
void Instala_Encajar(F_vlm& w);

}  // namespace vlm
