// The code exchange file ("INTERCAMBIO.TXT"), as the main window and the
// command finder read it, then looked up the way the guides look up codes.
#include "common/intercambio.h"
#include "fuzz/comun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    const std::string_view bytes = vlm::fuzz::bytes_de(datos, n);
    const std::string ruta = vlm::fuzz::escribe("INTERCAMBIO.TXT", bytes);
    vlm::Diccionario_Intercambio d;
    VLM_FUZZ_CUMPLE(d.Lee(ruta));
    (void)d.Busca("1201");
    (void)d.Busca(bytes.substr(0, bytes.find('|')));
    return 0;
}
