// Text pasted into the ASCII import window ("Pegar", "Eliminar todo y
// pegar"): every line one row of the window's two-column grid, after the
// rows there; the first byte says whether a loaded point is already there.
#include "fuzz/comun.h"
#include "libs/Vlm4_Ascii/pegado_ascii.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    if (n == 0) return 0;
    const bool cargada = datos[0] & 1;
    const std::string_view texto = vlm::fuzz::bytes_de(datos + 1, n - 1);
    vlm::tabla::Celdas c(2, 2);
    if (cargada) c.pon(1, 1, "1 100.0 200.0 10.0");
    if (!vlm::ascii::Pega_Lineas_Ascii(c, texto)) {
        VLM_FUZZ_CUMPLE(texto.find_first_not_of("\r\n") == std::string_view::npos && c.filas() == 2);
        return 0;
    }
    VLM_FUZZ_CUMPLE(c.columnas() == 2);
    if (cargada) VLM_FUZZ_CUMPLE(c.texto(1, 1) == "1 100.0 200.0 10.0");
    // The rows after the first one pasted hold the text's lines, in order, none empty.
    std::size_t desde = 0;
    for (std::int32_t r = cargada ? 2 : 1; r < c.filas(); ++r) {
        VLM_FUZZ_CUMPLE(c.texto(r, 0) == std::to_string(r));
        const std::string_view l = c.texto(r, 1);
        VLM_FUZZ_CUMPLE(!l.empty() && l.find_first_of("\r\n") == std::string_view::npos);
        const std::size_t p = texto.find(l, desde);
        VLM_FUZZ_CUMPLE(p != std::string_view::npos);
        desde = p + l.size();
    }
    return 0;
}
