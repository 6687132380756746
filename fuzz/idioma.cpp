// The language files ("Ayuda 2025 *.txt"), as the language choice reads
// them: the whole file, then the shipped menu table translated from it.
#include "app/commands/menus/idiomas.h"
#include "fuzz/comun.h"

namespace {
const T_menu01& menu_original() {
    static const T_menu01 m = [] {
        T_menu01 t;
        vlm::menu::Fallo f;
        vlm::menu::Lee_Menu(VLM_RECURSOS "/Menu 2025.txt", t, f);
        return t;
    }();
    return m;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    const std::string ruta = vlm::fuzz::escribe("idioma.txt", vlm::fuzz::bytes_de(datos, n));
    std::vector<vlm::idiomas::Linea_Idioma> tabla;
    vlm::menu::Fallo fallo;
    if (!vlm::idiomas::Lee_Idioma(ruta, tabla, fallo)) return 0;
    T_menu01 menu = menu_original();
    vlm::idiomas::Aplica_Idioma(tabla, menu);
    VLM_FUZZ_CUMPLE(menu.Frm.size() == menu_original().Frm.size());
    return 0;
}
