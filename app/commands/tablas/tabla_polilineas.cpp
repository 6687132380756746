#include "app/commands/tablas/tabla_polilineas.h"

#include <cstdint>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/tablas/tabla_puntos.h"
#include "app/services/anula.h"

namespace vlm::ordenes {

namespace {

// The common start cannot fail; the vertices' elevation mode follows it.
void construye(std::int32_t tipo_z) {
    Polilinea_Crear_Inicia();
    Estado_Orden.Pto_Cerno.Tipo_Z = tipo_z;
}

}  // namespace

void Instala_Ordenes_Polilineas() {
    Registra_Rama("2211", [] { construye(0); }, Modifica::Si);
    // A cancelled box cancels the construction: no vertex gets the cancel's
    // mark as its height, and the fixed height stays as it was.
    Registra_Rama(
        "2212",
        [] {
            double z = Estado_Orden.Pto_Cerno.z;
            if (!Pide_Cota("Cota de la polilínea a crear :", z)) return;
            Estado_Orden.Pto_Cerno.z = z;
            construye(1);
        },
        Modifica::Si);
    Registra_Rama("2213", [] { construye(2); }, Modifica::Si);
    Registra_Rama("2214", [] { construye(3); }, Modifica::Si);
}

}  // namespace vlm::ordenes
