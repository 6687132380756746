#include "app/commands/tablas/tabla_curvado.h"

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/motor/motor_ventana.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/core/servicios/ordenes.h"
#include "app/render/etiquetas.h"
#include "app/services/anula.h"
#include "app/services/propiedades.h"
#include "app/terrain/mdt_de_polilineas.h"

namespace vlm::ordenes {

namespace {

void redibuja() {
    if (auto& f = servicio_vista().Dibuja_Entidades) f();
}

// An accepted dialog shows at once, in the view and in the side panel.
void propiedades(void (*dialogo)()) {
    dialogo();
    if (!Propiedades_Aceptadas) return;
    redibuja();
    if (auto& f = fachada().Lateral_Actualiza) f("");
}

}  // namespace

void Instala_Ordenes_Curvado() {
    Registra_Rama("2641", [] { propiedades(&Propiedades_MDT); }, Modifica::Si);
    Registra_Rama("2743", [] { propiedades(&Propiedades_Curvado); }, Modifica::Si);
    // The model from the sides of the polylines, under both its numbers.
    Registra_Rama("2618", [] { MDT_saca_de_Pol(); }, Modifica::Si);
    Registra_Rama("7306", [] { MDT_saca_de_Pol(); }, Modifica::Si);
    Registra_Rama("2751", [] { Rotula_curvado_Orden(); }, Modifica::Si);
    Registra_Rama("2752", [] {
        Rotula_curvado();
        redibuja();
    }, Modifica::Si);
    Registra_Rama("2753", [] {
        Rotula_curvado_elimina();
        redibuja();
    }, Modifica::Si);
    // The labels' dialog, accepted, starts the line of the labels.
    servicio_ordenes().Etiquetado_Inicia = [] {
        std::int16_t cancelado = 0;
        Iniciar("MDT", "Etiquetado", "Cv", cancelado, 0, "1", "2");
        if (cancelado != -1) Estado_Orden.Dos_Puntos_En_Curso = true;
    };
    // Each line labels the contours it crosses; the command stays for the
    // next line.
    Registra_Paso(Ruta::Dos_Puntos, "Etiquetado", [](Clic&) {
        const auto& d = interaccion().Dos_Puntos;
        Rotula_curvado_Alineacion(d.X1, d.Y1, d.X2, d.Y2);
        redibuja();
    });
}

}  // namespace vlm::ordenes
