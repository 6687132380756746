// The radiation field book (.rad), as the field book window reads it: the
// header checked, every count against the bytes left. A book read is one the
// window can save, and saving it and reading it back gives the same book.
#include <string>

#include "common/errores.h"
#include "fuzz/comun.h"
#include "libs/Vlm4_Rad/libreta_rad.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    vlm::rad::T_Libreta_Rad l;
    try {
        l = vlm::rad::Bytes_a_Libreta(vlm::fuzz::bytes_de(datos, n));
    } catch (const vlm::rad::No_Es_Libreta&) {
        return 0;
    } catch (const vlm::VbError&) {
        return 0;
    }
    std::string escrito;
    try {
        escrito = vlm::rad::Libreta_a_Bytes(l);
    } catch (const vlm::VbError&) {
        return 0;  // a text too long for its 2-byte length
    }
    const vlm::rad::T_Libreta_Rad otra = vlm::rad::Bytes_a_Libreta(escrito);
    VLM_FUZZ_CUMPLE(otra.Filas == l.Filas);
    VLM_FUZZ_CUMPLE(vlm::rad::Libreta_a_Bytes(otra) == escrito);
    return 0;
}
