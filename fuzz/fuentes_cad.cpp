// The font list "fuentesok.txt" of the program folder, as the DXF writer and
// the CAD link read it: Windows-1252 bytes made UTF-8, then the pairs of
// name and file. A refused list (a name under two characters, more than 500
// pairs) is a VbError that keeps the pairs read before it; each name is
// trimmed, and a lookup of any name read finds a file.
#include "common/errores.h"
#include "fuzz/comun.h"
#include "libs/Vlm4_Dxf_e/lista_fuentes.h"
#include "types/cp1252.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    using namespace vlm::dxf;
    Pares_Fuentes l;
    try {
        Lee_Pares_Fuentes(vlm::cp1252_a_utf8(vlm::fuzz::bytes_de(datos, n)), l);
    } catch (const vlm::VbError& e) {
        VLM_FUZZ_CUMPLE(e.numero() == 5 || e.numero() == 9);
    }
    VLM_FUZZ_CUMPLE(l.size() <= 500);
    for (const auto& [nombre, fichero] : l) {
        VLM_FUZZ_CUMPLE(nombre.empty() || (nombre.front() != ' ' && nombre.back() != ' '));
        (void)fichero;
        (void)Fichero_De_Fuente(l, nombre);
    }
    return 0;
}
