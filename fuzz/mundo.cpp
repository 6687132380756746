// World files, as the photo insertion reads them: the six numbers, then the
// placement of the photo from them. The program writes the placement back
// as a world file, so the six numbers it writes must read back unchanged.
#include <cmath>

#include "app/core/model/foto_mundo.h"
#include "fuzz/comun.h"

namespace {
bool iguales(const vlm::foto::Geotransformacion& a, const vlm::foto::Geotransformacion& b) {
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!(a[i] == b[i] || (std::isnan(a[i]) && std::isnan(b[i])))) return false;
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    const std::string bytes(vlm::fuzz::bytes_de(datos, n));
    const auto g = vlm::foto::Mundo_Lee_Texto(bytes);
    if (!g) return 0;
    t_Foto f;
    f.Ancho = 640;
    f.Alto = 480;
    vlm::foto::De_Geotransformacion(*g, f);
    // Unusable data: the photo gets the provisional placement instead.
    if (f.EscalaX == 0) return 0;
    vlm::foto::Bordes(f);
    const auto escrita = vlm::foto::A_Geotransformacion(f);
    const auto leida = vlm::foto::Mundo_Lee_Texto(vlm::foto::Mundo_Texto(escrita));
    VLM_FUZZ_CUMPLE(leida && iguales(*leida, escrita));
    // What the program read is what it writes when the placement is unchanged.
    const auto de_nuevo = vlm::foto::Mundo_Lee_Texto(vlm::foto::Mundo_Texto(*g));
    VLM_FUZZ_CUMPLE(de_nuevo && iguales(*de_nuevo, *g));
    return 0;
}
