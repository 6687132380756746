#include "app/commands/construccion/pasos_seleccion.h"

#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/motor_ventana.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/core/entities/rotular.h"
#include "app/core/entities/seleccion_copia.h"
#include "app/core/model/interaccion.h"

namespace vlm::ordenes {

namespace {

void redibuja() {
    if (auto& f = servicio_vista().Dibuja_Entidades) f();
}

// The displacement is the pair's, whatever the last pointer move showed: a
// typed point has no move before it.
void desplazamiento_del_par() {
    const auto& d = interaccion().Dos_Puntos;
    Insercion.X = d.X2 - d.X1;
    Insercion.Y = d.Y2 - d.Y1;
}

}  // namespace

void Instala_Pasos_Seleccion() {
    for (const char* nombre : {"seleccion_mover", "Pto_Mover"})
        Registra_Paso(Ruta::Dos_Puntos, nombre, [](Clic&) {
            desplazamiento_del_par();
            Mover_seleccion_ya();
            redibuja();
        });
    // Every further click adds one more copy; the base point stays the first.
    Registra_Paso(Ruta::Dos_Puntos, "seleccion_copiar", [](Clic&) {
        desplazamiento_del_par();
        Copiar_seleccion_ya();
        redibuja();
        Vista_Guarda_Imagen();
        interaccion().Dos_Puntos.ON = VTrue;
    });
}

}  // namespace vlm::ordenes
