#include "app/commands/entidades/mdt_alineacion.h"

#include <cstdint>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/services/anula.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "app/terrain/edicion_mdt.h"
#include "app/terrain/huecos.h"

namespace vlm::ordenes {

void MDT_Alineacion_Perimetro() {
    const auto d = interaccion().Dos_Puntos;
    Tri_Cambia_por_Alineación(d.X1, d.Y1, d.X2, d.Y2);
    Perimetro_MDT_Sel(0);
    Dibujo_Actual.Pols.DibujaPol = 1;
    if (auto& f = servicio_vista().Dibuja_Entidades) f();
}

void Instala_Ordenes_Alineacion_MDT() {
    Registra_Rama(
        "2628",
        [] {
            std::int16_t cancelado = 0;
            Iniciar("MDT", "Selecciona_MDT_alineac", "", cancelado, 0, "1", "2");
            if (cancelado != -1) Estado_Orden.Dos_Puntos_En_Curso = true;
        },
        Modifica::Si);
    Registra_Paso(Ruta::Dos_Puntos, "Selecciona_MDT_alineac", [](Clic&) {
        Orden_Anula(0);
        MDT_Alineacion_Perimetro();
    });
}

}  // namespace vlm::ordenes
