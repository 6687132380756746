#include "app/commands/entidades/cotas_ordenes.h"

#include <cstdint>

#include "app/commands/entidades/rotulos_ordenes.h"
#include "app/commands/entidades/textos_ordenes.h"
#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/core/entities/rotular.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "app/services/anula.h"

namespace vlm::ordenes {

void Instala_Pasos_Cotas() {
    Registra_Rama(
        "2586",
        [] {
            std::int16_t cancelado = 0;
            Iniciar("POL", "Acotar_poli", "POL", cancelado, -1, "P1", "");
        },
        Modifica::Si);
    // One pick (or the selection), then the command ends.
    Registra_Paso(Ruta::Un_Clic, "Acotar_poli", [](Clic& c) {
        double X = c.X0, Y = c.Y0;
        std::int32_t p = 0, k = 0;
        if (auto& f = vlm::servicio_vista().Polilinea_cercana) f(X, Y, p, k);
        if (p < 1 || p > Dibujo_Actual.Cn.NoPoli) p = 0;
        if (p <= 0 && Dibujo_Actual.Sel_Pol.n <= 0) return;
        Acotar_Poli_Una(p, "");
        Orden_Anula(0);
    });

    Registra_Paso(Ruta::Previa, "Crear_Acotar_3", [](Clic& c) { Texto_modificar_seleccionado_3(c.X0, c.Y0); });
    Registra_Paso(Ruta::Previa, "Crear_Acotar_3_Continua",
                  [](Clic& c) { Texto_modificar_seleccionado_3(c.X0, c.Y0); });
    Registra_Paso(Ruta::Previa, "Acotar H", [](Clic& c) { Texto_H_continua(c.X0, c.Y0); });
    // Their clicks are the engine's text and dimension steps.
}

}  // namespace vlm::ordenes
