/*
 * Calls the five installers in turn, so that a single call registers the steps and command
 * branches of all of them; nothing passes between the calls.
 */
#include "app/commands/pasos/pasos.h"

#include "app/commands/pasos/pasos_alineaciones.h"
#include "app/commands/pasos/pasos_interseccion.h"
#include "app/commands/pasos/pasos_parcelas.h"
#include "app/commands/pasos/pasos_polilinea_pick.h"
#include "app/commands/pasos/pasos_segmentos.h"

namespace vlm::ordenes {

void Instala_Pasos_Clic() {
    Instala_Pasos_Interseccion();
    Instala_Pasos_Polilinea_Pick();
    Instala_Pasos_Segmentos();
    Instala_Pasos_Alineaciones();
    Instala_Pasos_Parcelas();
}

}  // namespace vlm::ordenes
