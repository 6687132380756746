#include "app/commands/tablas/tabla_mdt_volumen.h"

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "app/terrain/volumen_dos_mdt.h"

namespace vlm::ordenes {

void Instala_Ordenes_MDT_Volumen() {
    // The view goes to the extents only when the result's drawings were
    // made: given up or refused, the command leaves the view where it was.
    Registra_Rama("5405", [] {
        const std::int32_t dibujos = Dibujos.N;
        Volumen_2_MDT(0, 0);
        if (Dibujos.N == dibujos) return;
        if (auto& f = servicio_vista().Zoom_Extensiones) f();
    }, Modifica::Si);
    // The same volume inside a polyline picked on the current drawing.
    Registra_Rama("5410", [] {
        std::int16_t cancelado = 0;
        Iniciar("POL", "Vol_Mdt_Pol", "Pol", cancelado, 0, "P1", "");
    }, Modifica::Si);
    // The model cut to the picked polyline for the run; the clip ends the command.
    Registra_Paso(Ruta::Un_Clic, "Vol_Mdt_Pol", [](Clic&) {
        const std::int32_t p = interaccion().Pol_Señalada;
        if (p > 0) Volumen_Dentro_Pol(p);
    });
}

}  // namespace vlm::ordenes
