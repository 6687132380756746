// The interface colour scheme file (.col) as the colour window imports it:
// the header line, then seven colour lines. A scheme read is one the window
// can export, and exporting it and reading it back gives the same colours.
#include <stdexcept>

#include "common/errores.h"
#include "fuzz/comun.h"
#include "libs/Vlm4_cmd/herramientas.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    vlm::cmd::Colores c = vlm::cmd::kColores_Defecto;
    try {
        vlm::cmd::Texto_a_Colores(vlm::fuzz::bytes_de(datos, n), c);
    } catch (const vlm::cmd::No_Es_Col&) {
        VLM_FUZZ_CUMPLE(c == vlm::cmd::kColores_Defecto);
        return 0;
    } catch (const vlm::VbError&) {
        VLM_FUZZ_CUMPLE(c == vlm::cmd::kColores_Defecto);
        return 0;
    }
    for (const auto v : c) VLM_FUZZ_CUMPLE(v >= 0 && v <= 16777215);
    vlm::cmd::Colores otra = vlm::cmd::kColores_Defecto;
    vlm::cmd::Texto_a_Colores(vlm::cmd::Colores_a_Texto(c), otra);
    for (const int h : {vlm::cmd::Menu, vlm::cmd::Texto, vlm::cmd::Fondo, vlm::cmd::Señalado, vlm::cmd::Fijado})
        VLM_FUZZ_CUMPLE(otra[h] == c[h] || c[h] == 0);
    return 0;
}
