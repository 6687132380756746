/*
 * Registers the model build and the contour command, then has the editing table install its own
 * rows, so one call sets up both.
 */
#include "app/commands/tablas/tabla_mdt.h"

#include "app/commands/tablas/tabla_mdt_edicion.h"

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/despacho.h"
#include "app/commands/motor/motor_ventana.h"
#include "app/terrain/curvado.h"
#include "app/terrain/mdt.h"

namespace vlm::ordenes {

void Instala_Ordenes_MDT() {
    Registra_Rama("2611", [] {
        MDT_Elige_Metodo(true, true);
        if (auto& f = fachada().Lateral_Actualiza) f("");
        // A refused extent shows the drawing's maximum and minimum values.
        if (Estado_Triangulacion == -1) {
            // The -1 is used up here: back at 0, one refusal cannot be taken for another later.
            Orden_Ejecuta("1842");
            Estado_Triangulacion = 0;
        }
    }, Modifica::Si);
    Registra_Rama("2711", [] { Calcula_curvado(true); }, Modifica::Si);
    Instala_Ordenes_MDT_Edicion();
}

}  // namespace vlm::ordenes
