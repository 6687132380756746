/*
 * Builds the menu bar from the definition file at start-up. The order matters: the bar reads the
 * file, its table is copied into the caller's menu, and the tab titles and the command table are
 * then made from that copy.
 */
#include "app/commands/menus/arranque_menus.h"

#include <filesystem>

#include "app/commands/menus/carga_idioma.h"
#include "app/commands/menus/tabla_ordenes.h"
#include "libs/Vlm4_Ico1/imagen_icono.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "libs/Vlm4_menuO1/Menu01.h"
#include "platform/dialogs/dialogos.h"

namespace vlm::ordenes {

std::string Fichero_Menu() { return vlm::Carpeta_Programa() + "/Menu 2025.txt"; }

bool Menus_Inicia(Menu01& barra, T_menu01& menu) {
    const std::string f = Fichero_Menu();
    // Shared by the two file failures, a missing file and one the bar cannot read; its false is
    // passed straight on as the function's result.
    auto reinstala = [&] {
        vlm::platform::dialogos().MsgBox(std::string(vlm::menu::Aviso_Reinstala) + "\n" + f,
                                         vlm::platform::msg::Critical, "Velmora");
        return false;
    };
    std::error_code ec;
    if (!std::filesystem::is_regular_file(f, ec)) return reinstala();
    if (!barra.Guarda_todo1(f)) return reinstala();
    barra.A_Ver_Menu1(menu);
    Menu_Principal(menu, &barra);
    barra.show();
    Pon_Imagen_Defecto(vlm::ico::Carpeta_Gif() + "/1000.gif");
    Menu_Etiquetas(menu, false);
    return NEtiquetas > 0 || menu.NuF == 0;
}

}  // namespace vlm::ordenes
