// The selection file ("Sel.vpp"), as the paste from another running copy
// reads it: one drawing record from the first byte, the rest ignored, then
// the check of its counts and references that the paste relies on. The
// copy writes the record back in the same form.
#include <string>

#include "app/core/model/seleccion.h"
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
    // A record the check passes can be pasted: every reference is inside it.
    bool pegable = true;
    try {
        vlm::Sel_Registro_Exige(r);
    } catch (const vlm::ErrorFormato&) {
        pegable = false;
    }
    if (pegable) {
        const auto& P = r.Pt;
        for (std::int32_t i = 1; i <= r.Cn.NoPoli; ++i)
            for (std::int32_t v = 1; v <= r.Cn.Cn[static_cast<std::size_t>(i)].nVer; ++v)
                VLM_FUZZ_CUMPLE(r.Cn.Cn[static_cast<std::size_t>(i)].Ver[static_cast<std::size_t>(v)] <= P.nPtos);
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
