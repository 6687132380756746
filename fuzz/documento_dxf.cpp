// DXF files that a CAD saved, as the CAD link reads them into its document:
// either the whole document or a refusal that names the line.
#include "common/errores.h"
#include "fuzz/comun.h"
#include "libs/Vlm4_ZWCAD26x64/lee_documento_dxf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    try {
        const auto doc = vlm::cad::Lee_Texto_Documento_Dxf(vlm::fuzz::bytes_de(datos, n), "fuzz");
        VLM_FUZZ_CUMPLE(doc != nullptr);
    } catch (const vlm::VbError& e) {
        VLM_FUZZ_CUMPLE(e.descripcion().find("línea ") != std::string::npos);
    }
    return 0;
}
