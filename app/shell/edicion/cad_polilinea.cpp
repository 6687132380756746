/*
 * Registers the command that hands a clicked polyline to the CAD link, together with its click
 * step. The step finds the nearest polyline and passes its number to the export, which checks the
 * drawing and calls the link's hook if one is installed.
 */
#include "app/shell/edicion/cad_polilinea.h"

#include <exception>
#include <string>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/core/entities/nombres.h"
#include "app/core/entities/precondiciones.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/cad.h"
#include "app/shell/cercania/pol_cercana.h"
#include "app/shell/ventana/version_cad.h"
#include "common/errores.h"
#include "platform/dialogs/dialogos.h"

namespace vlm::edicion {

void Cad_Exportar_Pol(std::int32_t n) {
    // Read outside the try block so that the handler can still name the CAD version in its report.
    const std::string version = vlm::cercania::Version_Cad.cmbCAD;
    try {
        if (Hay_Polilineas("Generar en " + version + ":") == 0) return;
        Comprueba_Nombres_capas();
        if (auto& f = servicio_cad().Pega_Polilinea) {
            f(n);
            return;
        }
        // Reached only when no hook is installed; an exception from an installed one goes to the
        // handler instead.
        vlm::platform::dialogos().MsgBox("No se puede abrir " + version + " o no está instalado ",
                                         vlm::platform::msg::Critical, "Cad Exportar Pol:");
    } catch (...) {
        vlm::detail::informa_seguro(vlm::informe_errores, "Cad_Exportar_Pol " + version + " - Error nº ",
                                    std::current_exception());
    }
}

void Instala_Cad_Polilinea() {
    using namespace vlm::ordenes;
    Registra_Rama("7202", [] { Cad_pol_pegar_Inicia(); }, Modifica::No);
    // The picked polyline goes; the command stays for the next one.
    Registra_Paso(Ruta::Un_Clic, "Cad_pol_pegar", [](Clic& c) {
        // N stays at 0 if the search sets nothing, and then the click does nothing. K, the
        // segment, is needed only for the call.
        double X = c.X0, Y = c.Y0;
        std::int32_t N = 0, K = 0;
        vlm::cercania::Polilinea_cercana(X, Y, N, K);
        if (N > 0) Cad_Exportar_Pol(N);
    });
}

}  // namespace vlm::edicion
