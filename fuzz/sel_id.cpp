// The tails that tell whether the selection on the clipboard is the one in
// "Sel.vpp": the copy id behind the file's record (only its last bytes are
// read) and the id in the clipboard's text. The input is the file's bytes;
// its second half is the clipboard's text. A file's id is
// empty or 16 hexadecimal digits that end the file; the clipboard's id never
// holds a line end.
#include <string>

#include "app/core/model/seleccion_id.h"
#include "fuzz/comun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    const std::string_view bytes = vlm::fuzz::bytes_de(datos, n);
    const std::string ruta = vlm::fuzz::escribe("Sel.vpp", bytes);
    const std::string id = vlm::Sel_Id_de_Fichero(ruta);
    if (!id.empty()) {
        VLM_FUZZ_CUMPLE(id.size() == 16);
        VLM_FUZZ_CUMPLE(id.find_first_not_of("0123456789abcdef") == std::string::npos);
        VLM_FUZZ_CUMPLE(bytes.ends_with(id));
    }
    const std::string del_portapapeles = vlm::Sel_Id_de_Portapapeles(std::string(bytes.substr(n / 2)), "2026");
    VLM_FUZZ_CUMPLE(del_portapapeles.find_first_of("\r\n") == std::string::npos);
    return 0;
}
