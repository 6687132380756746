/*
 * Binds eight command numbers of the help group to small handlers, each of which calls a single
 * service. The rows share no state and take no input from the drawing, so each can be changed
 * without touching the others.
 */
#include "app/commands/tablas/tabla_ayuda.h"

#include "app/commands/motor/despachador.h"
#include "app/core/util/servicios_ui.h"
#include "app/services/propiedades.h"

namespace vlm::ordenes {

void Instala_Ordenes_Ayuda() {
    Registra_Rama("8003", [] { A_Foro(); }, Modifica::No);
    Registra_Rama("8004", [] { A_Videos2(); }, Modifica::No);
    Registra_Rama("8005", [] { Configura_Pagina_Impresora(); }, Modifica::No);
    Registra_Rama("8007", [] { A_Videos(); }, Modifica::No);
    Registra_Rama("8008", [] { Muestra_Novedades(); }, Modifica::No);
    Registra_Rama("8009", [] { Muestra_Compatibilidad(); }, Modifica::No);
    Registra_Rama("8013", [] { A_Donacion(); }, Modifica::No);
    Registra_Rama("8015", [] { A_Web(); }, Modifica::No);
}

}  // namespace vlm::ordenes
