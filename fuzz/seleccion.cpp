// The selection file ("Sel.vpp"), as the paste from another running copy
// reads it: one drawing record from the first byte, the rest ignored. The
// copy writes the record back in the same form.
#include <string>

#include "fuzz/comun.h"
#include "types/persist.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    const std::string_view bytes = vlm::fuzz::bytes_de(datos, n);
    u_Velmora1 r;
    try {
        r = vlm::Decodifica<u_Velmora1>(bytes);
    } catch (const vlm::ErrorFormato&) {
        return 0;
    }
    std::string escrito;
    try {
        escrito = vlm::Codifica(r);
    } catch (const vlm::ErrorFormato&) {
        return 0;
    }
    std::size_t fin = 0;
    const u_Velmora1 otro = vlm::Decodifica<u_Velmora1>(escrito, 0, &fin);
    VLM_FUZZ_CUMPLE(fin == escrito.size());
    VLM_FUZZ_CUMPLE(vlm::Codifica(otro) == escrito);
    return 0;
}
