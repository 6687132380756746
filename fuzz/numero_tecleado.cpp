// A number typed or pasted into the command strip's number prompt, as the
// prompt reads it before its command gets the value: a number, or a refusal
// that leaves the text for correction. A number read is finite, and the
// text the prompt proposes for it reads back as the same number to its 15
// digits.
#include <cmath>
#include <string>

#include "app/commands/motor/pregunta_numero.h"
#include "fuzz/comun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    using namespace vlm::ordenes;
    const std::string texto(vlm::fuzz::bytes_de(datos, n));
    double v = 0;
    if (!Lee_Numero_Tecleado(texto, v)) return 0;
    VLM_FUZZ_CUMPLE(std::isfinite(v));
    double otro = 0;
    VLM_FUZZ_CUMPLE(Lee_Numero_Tecleado(Numero_Sistema(v), otro));
    VLM_FUZZ_CUMPLE(std::abs(otro - v) <= 1e-14 * std::abs(v) || (v != 0 && std::abs(v) < 1e-300));
    return 0;
}
