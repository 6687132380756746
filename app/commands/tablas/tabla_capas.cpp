#include "app/commands/tablas/tabla_capas.h"

#include "app/commands/motor/despachador.h"
#include "app/core/entities/capas.h"
#include "app/core/entities/capas_orden.h"
#include "app/core/entities/capas_panel.h"
#include "app/core/model/capas.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "app/core/servicios/ventana.h"

namespace vlm::ordenes {

namespace {

void redibuja() {
    if (auto& d = servicio_vista().Dibuja_Entidades) d();
}

}  // namespace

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
    // The current layer goes with what it holds; a current number that is
    // no layer of the drawing deletes nothing.
    Registra_Rama(
        "2424",
        [] {
            const std::int32_t a = Dibujo_Actual.Capa_Actual;
            if (a < 1 || a > Dibujo_Actual.Cp.nocap) return;
            Capa_Elimina(a);
            bool b = false;
            CAPAS_ACTUALIZA(b);
            redibuja();
        },
        Modifica::Si);
    // Every layer but the one selected in the layer list (none: nothing).
    Registra_Rama(
        "2425",
        [] {
            auto* lista = servicio_ventana().capas;
            Capas_Elimina_Aislar(static_cast<std::int16_t>(lista ? lista->Fila_Elegida() : 0));
            redibuja();
        },
        Modifica::Si);
    // Layers of one name are merged after the question.
    Registra_Rama(
        "2451",
        [] {
            bool callado = false;
            Capas_Agrupar_iguales(callado);
        },
        Modifica::Si);
    Registra_Rama("2452", [] { Capas_ordenar(); }, Modifica::Si);
    Registra_Rama("2461", [] { Capa_color(); }, Modifica::Si);
    Registra_Rama("2462", [] { Capas_Invertir(); }, Modifica::Si);
    // Also what a click on the current layer's line sample sends.
    Registra_Rama("1822", [] { GrosorLinea(); }, Modifica::Si);
}

}  // namespace vlm::ordenes
