/*
 * Defines the plan arrays and resizes them together, so one point index fits all three.
 */
#include "app/core/entities/vista3d.h"

#include "app/core/model/estado.h"

VArray<double> X_Planta, Y_Planta, Z_Planta;

namespace vlm {

void Planta_Redimensiona(std::int32_t n) {
    if (!Vista_3D.ON) return;
    X_Planta.ReDimPreserve(n);
    Y_Planta.ReDimPreserve(n);
    Z_Planta.ReDimPreserve(n);
}


}  // namespace vlm
