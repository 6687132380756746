// The automatic sketch's code table "dedevurizir.txt", which the user edits:
// the rows as the sketch reads them; what is read is written again as the
// program writes it and must read back to the same rows.
#include "fuzz/comun.h"
#include "libs/Vlm4_Varios/tabla_codigos.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    using namespace vlm::varios;
    const auto filas = Lee_Tabla_Codigos(std::string(vlm::fuzz::bytes_de(datos, n)));
    VLM_FUZZ_CUMPLE(filas.size() <= n);
    // The written form is the program's own: it reads back as it stands.
    const auto una = Lee_Tabla_Codigos(Bytes_Tabla_Codigos(filas));
    const auto otra = Lee_Tabla_Codigos(Bytes_Tabla_Codigos(una));
    VLM_FUZZ_CUMPLE(una.size() == filas.size());
    VLM_FUZZ_CUMPLE(otra == una);
    return 0;
}
