// The links list of the links window (built in, or downloaded), as the
// window reads a downloaded one: the text made readable, then the entries
// and their icons.
#include "fuzz/comun.h"
#include "libs/Vlm4_Printer/listas_enlaces.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    const std::string bytes(vlm::fuzz::bytes_de(datos, n));
    const auto l = vlm::printer::Lee_Lista_Enlaces(vlm::printer::Texto_Legible(bytes));
    VLM_FUZZ_CUMPLE(l.n() >= 0 && l.n() <= 33);
    for (int i = 1; i <= l.n(); ++i) (void)vlm::printer::Icono_Enlace(l.e[static_cast<std::size_t>(i)].tipo);
    return 0;
}
