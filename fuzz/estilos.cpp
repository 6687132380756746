// The icon-style file ("Iconos 2025.txt"), as the window's load reads it.
// The style editor writes the whole table back; the text it writes must
// read back to the same table.
#include "app/commands/barras/estilos_iconos.h"
#include "fuzz/comun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    const auto t = vlm::barras::Lee_Estilos(vlm::fuzz::bytes_de(datos, n));
    const auto otra = vlm::barras::Lee_Estilos(vlm::barras::Texto_Estilos(t));
    for (std::size_t i = 1; i < t.size(); ++i) {
        // The loader keeps the entries up to the first free one.
        if (t[i].Orden <= 0) break;
        VLM_FUZZ_CUMPLE(otra[i].Orden == t[i].Orden && otra[i].Tipo == t[i].Tipo);
    }
    return 0;
}
