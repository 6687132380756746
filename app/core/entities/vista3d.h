#pragma once
// The plan coordinates of the points kept while the 3D view is on
// (Vista_3D.ON): X, Y and z of the current drawing then hold projected
// values, and these three arrays (0..nPtos) keep the true ones. Every
// routine that appends, deletes or moves points keeps them in step while
// the view is on.
#include "types/varray.h"

extern VArray<double> X_Planta, Y_Planta, Z_Planta;

namespace vlm {
// Brings the three arrays to 0..n keeping their contents (only while the 3D
// view is on; otherwise nothing).
void Planta_Redimensiona(std::int32_t n);
}  // namespace vlm
