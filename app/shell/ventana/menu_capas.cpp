/*
 * Connects the layer list's callbacks to the undo store, the layer rename, the layer editor and
 * the dispatcher.
 */
#include "app/shell/ventana/menu_capas.h"

#include <string>

#include "app/commands/editores/editores.h"
#include "app/commands/entidades/capas_lista.h"
#include "app/commands/motor/despacho.h"
#include "app/core/model_ui/paneles_qt.h"
#include "app/project/deshacer.h"
#include "app/shell/ventana/f_vlm.h"

namespace vlm::ventana {

void Instala_Menu_Capas(F_vlm& w) {
    auto* lista = dynamic_cast<Panel_Capas_Qt*>(w.ListView1);
    // A ListView1 that is null or of another type fails the cast, and no callback is set.
    if (!lista) return;
    lista->Deshacer_Nivel = [] { Deshacer(0); };
    lista->Renombrar_Capa = [](std::int32_t capa) { Capa_Renombra(capa); };
    lista->Editor_Capas = [] { ordenes::Editor_de_capas(); };
    lista->Envia_Orden = [](const std::string& orden) { ordenes::Orden_Ejecuta(orden); };
}

}  // namespace vlm::ventana
