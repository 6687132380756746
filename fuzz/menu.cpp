// The menu definition file ("Menu 2025.txt"), as the main window reads it at
// start-up: the file's lines, then the menu table built from them; a damaged
// file leaves the previous table.
#include "fuzz/comun.h"
#include "libs/Vlm4_menuO1/menu_tabla.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    const std::string ruta = vlm::fuzz::escribe("Menu 2025.txt", vlm::fuzz::bytes_de(datos, n));
    T_menu01 tabla;
    tabla.NuF = 7;
    vlm::menu::Fallo fallo;
    if (!vlm::menu::Lee_Menu(ruta, tabla, fallo)) {
        VLM_FUZZ_CUMPLE(tabla.NuF == 7 && fallo.numero != 0);
        return 0;
    }
    // The counts the menu bar and its panels index by hold their arrays.
    VLM_FUZZ_CUMPLE(tabla.NuF >= 0 && tabla.Frm.size() == static_cast<std::size_t>(tabla.NuF) + 1);
    for (std::size_t i = 1; i < tabla.Frm.size(); ++i) {
        const T_Form01& f = tabla.Frm[i];
        VLM_FUZZ_CUMPLE(f.Nub >= 0 && f.Bt.size() >= static_cast<std::size_t>(f.Nub) + 1);
        for (const T_Boton01& b : f.Bt)
            if (b.Tipo == 4) VLM_FUZZ_CUMPLE(b.NumSub >= 0 && b.SubMn.size() >= static_cast<std::size_t>(b.NumSub) + 1);
    }
    return 0;
}
