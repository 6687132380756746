// The command list of the finder ("Comandos Velmora 2025.txt"), as the
// finder window loads it: the file's lines, the rows with their reference
// codes from the shipped exchange file, then a few searches.
#include "common/intercambio.h"
#include "fuzz/comun.h"
#include "libs/Cmdfindr/lista_comandos.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    static const vlm::Diccionario_Intercambio tabla = [] {
        vlm::Diccionario_Intercambio t;
        t.Lee(VLM_RECURSOS "/INTERCAMBIO.TXT");
        return t;
    }();
    const std::string bytes(vlm::fuzz::bytes_de(datos, n));
    const auto l = vlm::buscador::Lee_Lista(vlm::buscador::Lineas_Lista(bytes), [](const std::string& c) {
        const std::string* p = tabla.Busca(c);
        return p ? *p : std::string("????");
    });
    const int filas = static_cast<int>(l.filas.size());
    for (const char* t : {"", "12", "ARC", "Abrir", "-1e400"}) {
        const int f = vlm::buscador::Busca_Fila(l, t);
        VLM_FUZZ_CUMPLE(f >= 0 && f <= filas);
    }
    if (filas > 0) {
        const int f = vlm::buscador::Busca_Fila(l, l.filas.back().numero);
        VLM_FUZZ_CUMPLE(f >= 0 && f <= filas);
    }
    return 0;
}
