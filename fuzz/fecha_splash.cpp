// The build date "Date.dat" of the program folder, as the splash window
// shows it: its first line, Windows-1252, after "Compilado el ".
#include "fuzz/comun.h"
#include "libs/Vlm4_Printer/splash.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    (void)vlm::fuzz::escribe("Date.dat", vlm::fuzz::bytes_de(datos, n));
    const std::string l = Linea_Compilado(vlm::fuzz::carpeta_temporal());
    VLM_FUZZ_CUMPLE(l.rfind("Compilado el ", 0) == 0 && l.size() > 13);
    VLM_FUZZ_CUMPLE(l.find('\n') == std::string::npos);
    return 0;
}
