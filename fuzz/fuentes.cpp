// The font list "fuentes_.txt" of the program folder, as the main window
// reads it at load: Windows-1252 bytes made UTF-8, then the entries by the
// sequential-input rules, at most 116 kept.
#include "app/shell/ventana/ventana_logica.h"
#include "fuzz/comun.h"
#include "types/cp1252.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    using namespace vlm::ventana;
    const Lista_Fuentes l = Lee_Fuentes(vlm::cp1252_a_utf8(vlm::fuzz::bytes_de(datos, n)));
    VLM_FUZZ_CUMPLE(l.cuenta >= 0 && l.cuenta <= Maximo_Fuentes);
    VLM_FUZZ_CUMPLE(l.error == 0 || (l.error == 9 && l.cuenta == Maximo_Fuentes));
    VLM_FUZZ_CUMPLE(l.nombres[0].empty());
    return 0;
}
