// The work file (.vel), as the open command reads it: the header examined
// first, then the whole body decoded apart from the open project. A store
// is written back by every save, so a decoded store must encode to bytes
// that decode to the same store.
#include <string>

#include "fuzz/comun.h"
#include "types/fichero_vel.h"
#include "types/persist.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    const std::string_view bytes = vlm::fuzz::bytes_de(datos, n);
    std::string cabecera;
    if (vlm::Examina_Cabecera_Vel(bytes, &cabecera) != vlm::Rechazo_Vel::Ninguno) return 0;
    vlm::Contenido_Vel c;
    try {
        c = vlm::Decodifica_Fichero_Vel(bytes);
    } catch (const vlm::ErrorFormato&) {
        return 0;
    }
    if (c.version != vlm::Version_Vel::V600) return 0;
    std::string escrito;
    try {
        escrito = vlm::Bytes_Fichero_Vel(c.almacen);
    } catch (const vlm::ErrorFormato&) {
        return 0;  // a text too long for its 2-byte length: the save refuses it
    }
    const vlm::Contenido_Vel otra = vlm::Decodifica_Fichero_Vel(escrito);
    VLM_FUZZ_CUMPLE(otra.version == vlm::Version_Vel::V600);
    VLM_FUZZ_CUMPLE(vlm::Bytes_Fichero_Vel(otra.almacen) == escrito);
    return 0;
}
