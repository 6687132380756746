#include "app/commands/tablas/tabla_mdt_rejilla.h"

#include <cmath>

#include "app/commands/motor/despachador.h"
#include "app/core/servicios/vista.h"
#include "app/terrain/comparacion_cotas.h"
#include "app/terrain/rejilla_mdt.h"
#include "app/terrain/vertices_mdt.h"

namespace vlm::ordenes {

void Instala_Ordenes_MDT_Rejilla() {
    // The grid from its dialog; the view goes to the extents only when the
    // grid was made (a cell size taken and not stopped): given up or
    // refused, the command leaves the view where it was.
    Registra_Rama("5404", [] {
        VBool abortado = VFalse;
        double paso = 0;
        Malla(paso, abortado);
        if (!(paso > 0) || !std::isfinite(paso) || abortado) return;
        if (auto& f = servicio_vista().Zoom_Extensiones) f();
    }, Modifica::Si);
    Registra_Rama("3056", [] { Ptos_compara_Z_2MDT_por_capa(); }, Modifica::Si);
    // The vertices shown in their new layer's colour.
    Registra_Rama("2651", [] {
        Vertices_MDT_a_Capa();
        if (auto& f = servicio_vista().Dibuja_Entidades) f();
    }, Modifica::Si);
}

}  // namespace vlm::ordenes
