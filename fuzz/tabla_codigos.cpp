// The automatic sketch's code table "dedevurizir.txt", which the user edits:
// the rows as the sketch reads them (a colour beyond 32 bits an overflow);
// what is read is written again as the program writes it and must read
// back to the same rows.
#include "common/errores.h"
#include "fuzz/comun.h"
#include "libs/Vlm4_Varios/tabla_codigos.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    using namespace vlm::varios;
    std::vector<Fila_Tabla_Codigos> filas;
    try {
        filas = Lee_Tabla_Codigos(std::string(vlm::fuzz::bytes_de(datos, n)));
    } catch (const vlm::VbError& e) {
        VLM_FUZZ_CUMPLE(e.numero() == 6);
        return 0;
    }
    VLM_FUZZ_CUMPLE(filas.size() <= n);
    // The written form is the program's own: it reads back as it stands.
    const auto una = Lee_Tabla_Codigos(Bytes_Tabla_Codigos(filas));
    const auto otra = Lee_Tabla_Codigos(Bytes_Tabla_Codigos(una));
    VLM_FUZZ_CUMPLE(una.size() == filas.size());
    VLM_FUZZ_CUMPLE(otra == una);
    return 0;
}
