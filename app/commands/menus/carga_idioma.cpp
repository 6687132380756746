/*
 * Puts the menu into a language and remembers the choice. Carga_Treducc runs the whole change: it
 * translates the menu table, retitles the tabs, rebuilds the command table from it and stores the
 * code, which Idioma_Guardado reads back.
 */
#include "app/commands/menus/carga_idioma.h"

#include <QLabel>

#include "app/commands/menus/idiomas.h"
#include "app/commands/menus/tabla_ordenes.h"
#include "common/errores.h"
#include "common/registro.h"
#include "libs/Vlm4_menuO1/Menu01.h"

namespace vlm::ordenes {

std::string Idioma_Guardado() {
    // "ES" is the default for a missing entry, and the next line gives it for an empty one as
    // well.
    std::string c = R_Lee_un_dato_en_Win("Velmora", "Preferencias", "Idioma", std::string_view("ES"));
    return c.empty() ? "ES" : c;
}

// The six commands from 1851 on index the list in order: 1853 gives codigos[2], "IT". Any other
// number gives an empty text.
std::string Idioma_De_Orden(int numero) {
    static const char* const codigos[] = {"ES", "PT", "IT", "IN", "FR", "AL"};
    return numero >= 1851 && numero <= 1856 ? codigos[numero - 1851] : "";
}

}  // namespace vlm::ordenes

void Menu_Principal(const T_menu01& menu, Menu01* barra) {
    if (!barra) return;
    // Declared outside the try so that the error message can name the tab being titled.
    std::int32_t i = 0;
    try {
        const std::int32_t n = std::min<std::int32_t>(menu.NuF, Menu01::NTabs);
        for (i = 1; i <= n && static_cast<std::size_t>(i) < menu.Frm.size(); ++i) {
            std::string t = menu.Frm[static_cast<std::size_t>(i)].Nombre;
            barra->Nombres1(i, t);
        }
        // The tabs no group names stay hidden: placed where they were, they
        // would cover the renamed ones.
        for (int k = 1; k <= Menu01::NTabs; ++k)
            if (QLabel* l = barra->etiqueta(k)) l->setVisible(k < i);
    } catch (...) {
        vlm::informe_errores(vlm::mensaje_de_error("Menu_Principal en " + std::to_string(i) + " - Error nº ",
                                                   vlm::error_de(std::current_exception())),
                             "F_vlm");
    }
}

void Carga_Treducc(const std::string& codigo, T_menu01& menu, Menu01* barra, Vista_Idioma* vista) {
    vlm::Atrapa(
        "Cargando Tradución - Error nº ",
        [&] {
            Idioma_Pon(codigo, menu, vista);
            Menu_Principal(menu, barra);
            Menu_Etiquetas(menu, false);
            // Again after the rebuild: the flag is found in the new table.
            Idioma_Pon(codigo, menu, vista);
            // Stored last, so a change that throws on the way leaves the earlier preference in
            // place.
            R_Grabar_un_dato_en_Win("Velmora", "Preferencias", "Idioma", std::string_view(codigo));
        },
        vlm::informe_errores);
}
