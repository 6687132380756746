// Commands 4205 and 4208: the picks that start the cross-sections; 4218:
// a plan polyline's crossings marked in the cross-sections of the axis.
#include <cstdint>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/despacho.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/commands/pasos/pasos_comun.h"
#include "app/commands/tablas/planos_secciones.h"
#include "app/commands/transversales/transversales.h"
#include "app/core/servicios/vista.h"
#include "app/roads/secciones/cruces_seccion.h"
#include "app/services/anula.h"

namespace vlm::ordenes {

void Instala_Ordenes_Transversales() {
    // Needs a terrain model; asks for the axis polyline.
    Registra_Rama("4205", [] {
        std::int16_t cancelado = 0;
        Iniciar("MDT", "Perfi_Transv_Poli", "POL", cancelado, 0, "P1", "");
    }, Modifica::Si);
    Registra_Paso(Ruta::Un_Clic, "Perfi_Transv_Poli", [](Clic&) {
        std::int32_t p = interaccion().Pol_Señalada;
        if (p <= 0) return;
        Perfil_Transversales_1MDT(p);
        // A finished run lays its sections out on a sheet at once.
        if (p == -1) {
            Planos(-1, 0);
            if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
        }
        ::Orden_Anula(0);
    });
    // One section per click on the axis; the command stays for the next one.
    Registra_Rama("4208", [] {
        std::int16_t cancelado = 0;
        Iniciar("POL", "Pk de Pol", "POL", cancelado, 0, "Pk", "");
    }, Modifica::Si);
    Registra_Paso(Ruta::Un_Clic, "Pk de Pol", [](Clic& c) {
        pasos::Segmento s;
        if (!pasos::Segmento_En(c, s)) return;
        Inserta_Transversal_por_PK(s.pol, s.ini, c.Xp, c.Yp);
    });
    Registra_Rama("4218", [] {
        std::int16_t cancelado = 0;
        Iniciar("PoL", "Poli_Intersecc_Transv", "Pol", cancelado, 0, "P1", "");
    }, Modifica::Si);
    Registra_Paso(Ruta::Un_Clic, "Poli_Intersecc_Transv", [](Clic&) {
        std::int32_t p = interaccion().Pol_Señalada;
        if (p <= 0) return;
        Proyectar_Pol_Transversales(p);
        // The sections, marked, are shown fitted to their extents.
        if (p > 0)
            if (auto& f = vlm::servicio_vista().Zoom_Perfiles) f(-1);
        ::Orden_Anula(0);
    });
}

}  // namespace vlm::ordenes
