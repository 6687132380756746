// The update-check reply, as the check reads it: the trimmed reply, the
// connected flag and the newer version, if any.
#include "fuzz/comun.h"
#include "libs/Vlm4_Printer/actualizacion.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    const std::string bytes(vlm::fuzz::bytes_de(datos, n));
    const auto r = vlm::printer::Interpreta_Respuesta(bytes, "1.2.600");
    VLM_FUZZ_CUMPLE(r.respondio);
    VLM_FUZZ_CUMPLE(r.nueva.empty() || r.nueva == r.respuesta);
    VLM_FUZZ_CUMPLE(vlm::printer::Conectado() == (r.respuesta.empty() ? 0 : -1));
    (void)vlm::printer::Partes_Version(bytes);
    return 0;
}
