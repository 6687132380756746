// The icon-bar list files ("IconosV3.txt", "IconosV_3D.txt", "IconosH2.txt"
// and the user's "*.BAR"), as the vertical and horizontal bars read them.
// The bar editor writes a list back one entry a line, and that text must
// read back to the same entries.
#include "app/commands/barras/ficheros_barras.h"
#include "fuzz/comun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    const std::string_view texto = vlm::fuzz::bytes_de(datos, n);
    int error = 0;
    const auto v = vlm::barras::Entradas_Verticales(texto, error);
    VLM_FUZZ_CUMPLE(v.size() <= static_cast<std::size_t>(Maximo_Iconos_Barra));
    int error2 = 0;
    VLM_FUZZ_CUMPLE(vlm::barras::Entradas_Verticales(vlm::barras::Texto_Lista(v), error2) == v && error2 == 0);
    const auto h = vlm::barras::Entradas_Horizontales(texto, error);
    VLM_FUZZ_CUMPLE(h.size() <= static_cast<std::size_t>(Maximo_Iconos_Barra));
    VLM_FUZZ_CUMPLE(vlm::barras::Entradas_Horizontales(vlm::barras::Texto_Lista(h), error2) == h && error2 == 0);
    (void)vlm::barras::Lineas(texto);
    return 0;
}
