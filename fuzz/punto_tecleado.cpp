// The point typed into the box of "insert point" ("X Y [Z [name [code]]]"),
// as the command reads it before it appends anything: nothing for fewer
// than two fields, a refusal with its message, or a point whose numbers
// are finite and whose fields came from the text.
#include <cmath>
#include <string>

#include "app/core/entities/punto_tecleado.h"
#include "fuzz/comun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    const std::string texto(vlm::fuzz::bytes_de(datos, n));
    const vlm::Punto_Tecleado p = vlm::Lee_Punto_Tecleado(texto);
    VLM_FUZZ_CUMPLE(!(p.punto && !p.rechazo.empty()));
    if (!p.punto) return 0;
    VLM_FUZZ_CUMPLE(std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z));
    VLM_FUZZ_CUMPLE(p.nombre.size() <= texto.size() && p.codigo.size() <= texto.size());
    return 0;
}
