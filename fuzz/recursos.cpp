// The resources list ("recursos.txt", shipped or downloaded), as the
// resources window reads it. A downloaded list is kept in the cache file
// (CR LF, the system code page) and read from there, so the list the cache
// gives back must be the list that was downloaded.
#include "fuzz/comun.h"
#include "libs/Vlm4_Printer/listas_enlaces.h"
#include "types/cp1252.h"

namespace {
bool iguales(const vlm::printer::Lista_Recursos& a, const vlm::printer::Lista_Recursos& b) {
    if (a.informacion != b.informacion) return false;
    for (std::size_t i = 0; i < a.pestañas.size(); ++i) {
        const auto &x = a.pestañas[i], &y = b.pestañas[i];
        if (x.size() != y.size()) return false;
        for (std::size_t k = 0; k < x.size(); ++k)
            if (x[k].numero != y[k].numero || x[k].fecha != y[k].fecha || x[k].tipo != y[k].tipo ||
                x[k].titulo != y[k].titulo || x[k].etiqueta != y[k].etiqueta || x[k].icono != y[k].icono)
                return false;
    }
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    const std::string bytes(vlm::fuzz::bytes_de(datos, n));
    const std::string texto = vlm::printer::Texto_Legible(bytes);
    const auto l = vlm::printer::Lee_Recursos(texto);
    // The cache's bytes, read back as the window reads any file. Only a text
    // the code page can hold can come back whole.
    if (vlm::cp1252_a_utf8(vlm::utf8_a_cp1252(texto)) != texto) return 0;
    const std::string cache = vlm::utf8_a_cp1252(vlm::printer::Texto_Con_CRLF(texto));
    // Bytes of the code page that also read as UTF-8 are taken as UTF-8:
    // the reader's guess, the same for the shipped file.
    if (vlm::printer::Texto_Legible(cache) != vlm::cp1252_a_utf8(cache)) return 0;
    VLM_FUZZ_CUMPLE(iguales(vlm::printer::Lee_Recursos(vlm::printer::Texto_Legible(cache)), l));
    return 0;
}
