// The icon-bar list files ("IconosV3.txt", "IconosV_3D.txt", "IconosH2.txt"
// and the user's "*.BAR"), as the vertical and horizontal bars read them.
// The bar editor writes a list back one entry a line, and that text must
// read back to the same entries.
#include <algorithm>
#include <cctype>

#include "app/commands/barras/ficheros_barras.h"
#include "fuzz/comun.h"

namespace {
// The entries a bar keeps through a save: command numbers (letters and
// digits). A hand-written entry with a blank, a comma or a quotation mark
// inside is read as it stands but is no command, and a save need not keep it.
std::vector<std::string> ordenes(const std::vector<std::string>& e) {
    std::vector<std::string> r;
    for (const auto& s : e)
        if (std::all_of(s.begin(), s.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
            r.push_back(s);
    return r;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    const std::string_view texto = vlm::fuzz::bytes_de(datos, n);
    int error = 0;
    const auto v = vlm::barras::Entradas_Verticales(texto, error);
    VLM_FUZZ_CUMPLE(v.size() <= static_cast<std::size_t>(Maximo_Iconos_Barra));
    int error2 = 0;
    VLM_FUZZ_CUMPLE(vlm::barras::Entradas_Verticales(vlm::barras::Texto_Lista(ordenes(v)), error2) == ordenes(v) &&
                    error2 == 0);
    const auto h = vlm::barras::Entradas_Horizontales(texto, error);
    VLM_FUZZ_CUMPLE(h.size() <= static_cast<std::size_t>(Maximo_Iconos_Barra));
    VLM_FUZZ_CUMPLE(vlm::barras::Entradas_Horizontales(vlm::barras::Texto_Lista(ordenes(h)), error2) == ordenes(h) &&
                    error2 == 0);
    (void)vlm::barras::Lineas(texto);
    return 0;
}
