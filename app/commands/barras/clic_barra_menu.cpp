/*
 * Decides by priority: an open drop-down comes first, then the group already shown or a pinned
 * bar.
 */
#include "app/commands/barras/clic_barra_menu.h"

namespace vlm::barras {

Clic_Pestaña Menu011_Clic_Decide(bool desplegado_abierto, int grupo, int grupo_mostrado, int barra_fija) {
    if (desplegado_abierto) return Clic_Pestaña::Desplegable;
    if (grupo == grupo_mostrado || barra_fija != 0) return Clic_Pestaña::Desplegable_Fijando;
    return Clic_Pestaña::Cambia_Grupo;
}

}  // namespace vlm::barras
