/*
 * Holds the plan coordinate arrays used by the 3D view and one shared table of entity services,
 * handed out by reference and reset to its defaults on request.
 */
#include "app/core/entities/e7_servicios.h"

#include "app/core/entities/e7_vista3d.h"
#include "app/core/model/estado.h"

VArray<double> X_Planta, Y_Planta, Z_Planta;

namespace vlm {

Servicios_Entidades& servicios_entidades() {
    static Servicios_Entidades s;
    return s;
}

void Servicios_Entidades_Reinicia() { servicios_entidades() = Servicios_Entidades{}; }

void Planta_Redimensiona(std::int32_t n) {
    if (!Vista_3D.ON) return;
    X_Planta.ReDimPreserve(n);
    Y_Planta.ReDimPreserve(n);
    Z_Planta.ReDimPreserve(n);
}

}  // namespace vlm
