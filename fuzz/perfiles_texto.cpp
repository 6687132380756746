// Cross-section (*.tra) and longitudinal (*.lon) texts, as the profile
// readers take them: the same bytes read both ways, before any drawing is made.
#include "app/profiles/ficheros_perfil.h"
#include "fuzz/comun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    const auto texto = vlm::fuzz::bytes_de(datos, n);
    const auto t = vlm::perfiles::Lee_Transversales_Texto(texto);
    // Either every section or the bad lines, never both; no empty section.
    VLM_FUZZ_CUMPLE(t.lineas_malas.empty() || t.secciones.empty());
    for (const auto& s : t.secciones) VLM_FUZZ_CUMPLE(!s.puntos.empty());
    if (!t.lineas_malas.empty()) (void)vlm::perfiles::Mensaje_Lineas_Malas(t.lineas_malas);
    const auto l = vlm::perfiles::Lee_Longitudinal_Texto(texto);
    VLM_FUZZ_CUMPLE(l.pares.size() <= n / 2 + 1);
    return 0;
}
