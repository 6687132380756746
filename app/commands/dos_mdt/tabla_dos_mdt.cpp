/*
 * Registers two commands that share one click step and differ only in whether the volume is
 * wanted. The command branch starts a polyline pick under a name, and the click step registered
 * under that same name runs the sections on the picked polyline. The two texts must therefore stay
 * identical.
 */
#include "app/commands/dos_mdt/tabla_dos_mdt.h"

#include <cstdint>

#include "app/commands/dos_mdt/transversales_2mdt.h"
#include "app/commands/motor/despachador.h"
#include "app/commands/motor/despacho.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/core/servicios/vista.h"
#include "app/commands/tablas/planos_secciones.h"
#include "app/services/anula.h"

namespace vlm::ordenes {

namespace {

// With no polyline picked it returns before Orden_Anula, so the order is not ended here. Otherwise
// the order ends whether or not the run finished; hecho only decides if the sheet is laid out.
void Corre(bool con_volumen) {
    const std::int32_t p = interaccion().Pol_Señalada;
    if (p <= 0) return;
    VBool volumen = a_VBool(con_volumen), hecho = VFalse;
    Perfil_Transversales_2MDT(p, volumen, hecho);
    // A finished run lays the axis's sections out on a sheet at once.
    if (es_cierto(hecho)) {
        Planos(-1, 0);
        if (auto& f = servicio_vista().Zoom_Extensiones) f();
    }
    ::Orden_Anula(0);
}

}  // namespace

void Instala_Ordenes_Dos_MDT() {
    Registra_Rama("4206", [] {
        std::int16_t cancelado = 0;
        Iniciar("MDT", "Volumen de dos MDT", "POL", cancelado, 0, "P1", "");
    }, Modifica::Si);
    Registra_Rama("4221", [] {
        std::int16_t cancelado = 0;
        Iniciar("MDT", "Perfi_Transv_Poli_2MDT_Solo", "POL", cancelado, 0, "P1", "");
    }, Modifica::Si);
    Registra_Paso(Ruta::Un_Clic, "Volumen de dos MDT", [](Clic&) { Corre(true); });
    Registra_Paso(Ruta::Un_Clic, "Perfi_Transv_Poli_2MDT_Solo", [](Clic&) { Corre(false); });
}

}  // namespace vlm::ordenes
