// The sheet formats: the work files of "Formatos DIM", as the PDF sheets
// read them: the whole file decoded, then the last drawing of the store
// that is not the data record taken as the template.
#include <string>

#include "fuzz/comun.h"
#include "types/fichero_vel.h"
#include "types/persist.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    vlm::Contenido_Vel c;
    try {
        c = vlm::Decodifica_Fichero_Vel(vlm::fuzz::bytes_de(datos, n));
    } catch (const vlm::ErrorFormato&) {
        return 0;
    }
    u_Velmora1* d = vlm::Dibujo_Plantilla(c);
    if (!d) return 0;
    // The sheet's fields are texts of the template by number.
    VLM_FUZZ_CUMPLE(d->CLASE != "DATOS1");
    for (std::int32_t i = 1; i <= d->TeX.NoTex && i <= d->TeX.TeX.UBound(); ++i)
        (void)d->TeX.TeX[static_cast<std::size_t>(i)].Text.size();
    return 0;
}
