#include "app/commands/motor/estado_interaccion.h"

namespace vlm::ordenes {

Estado_Interaccion& interaccion() {
    static Estado_Interaccion e;
    return e;
}

void Interaccion_Reinicia() { interaccion() = Estado_Interaccion{}; }

}  // namespace vlm::ordenes
