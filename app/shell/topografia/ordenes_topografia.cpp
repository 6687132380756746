#include "app/shell/topografia/ordenes_topografia.h"

#include "app/commands/menus/abridores.h"
#include "libs/Vlm4_cmd/c_cmd1.h"

namespace vlm::topografia {

void Instala_Ordenes_Topografia() {
    auto& h = vlm::ordenes::ventanas_herramientas();
    h.A_Configuracion = [] { c_cmd1().A_Configuracion(); };
    h.A_Propiedades_rapidas = [] { c_cmd1().A_Propiedades_rapidas(); };
}

}  // namespace vlm::topografia
