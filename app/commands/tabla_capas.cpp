#include "app/commands/tabla_capas.h"

#include "app/commands/despachador.h"
#include "app/core/entities/capas.h"
#include "app/core/entities/capas_panel.h"
#include "app/core/model/capas.h"

namespace vlm::ordenes {

void Instala_Ordenes_Capas() {
    Registra_Rama("2411", [] { Capa_Nueva_Propiedades(); }, Modifica::Si);
    // From the menu the empty layers go without a question or message.
    Registra_Rama(
        "2421",
        [] {
            bool interactivo = false, sin_redibujo = false;
            Capas_eliminar_vacias(interactivo, sin_redibujo);
        },
        Modifica::Si);
    Registra_Rama("2423", [] { Capas_Elimina_Desactivadas(); }, Modifica::Si);
    // Layers of one name are merged after the question.
    Registra_Rama(
        "2451",
        [] {
            bool callado = false;
            Capas_Agrupar_iguales(callado);
        },
        Modifica::Si);
}

}  // namespace vlm::ordenes
