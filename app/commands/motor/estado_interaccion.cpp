/*
 * Holds the one interaction record, changed in place; a reset assigns a default record over it, so
 * references already taken stay valid.
 */
#include "app/commands/motor/estado_interaccion.h"

#include "app/core/servicios/vista.h"

namespace vlm::ordenes {

Estado_Interaccion& interaccion() {
    static Estado_Interaccion e;
    return e;
}

void Interaccion_Reinicia() { interaccion() = Estado_Interaccion{}; }

void Entrada_Dinamica_Apaga() {
    interaccion().Ver_Datos_Pol = 1;
    if (auto& f = servicio_vista().Entrada_Dinamica_Apaga) f();
}

}  // namespace vlm::ordenes
