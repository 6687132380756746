// LandXML documents, as the LandXML import reads them: the whole text
// parsed and checked before the drawing changes; what was read is written
// again and read back with the same surface, groups and alignments.
#include "app/exchange/landxml/landxml.h"
#include "fuzz/comun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    namespace lx = vlm::landxml;
    lx::Documento d;
    try {
        d = lx::Lee_LandXML(vlm::fuzz::bytes_de(datos, n));
    } catch (const lx::Error_LandXML&) {
        return 0;
    }
    const auto& s = d.superficie;
    for (const auto& c : s.caras)
        for (auto v : c) VLM_FUZZ_CUMPLE(v >= 0 && static_cast<std::size_t>(v) < s.puntos.size());
    // Texts lose their control characters and numbers their digits past the
    // third decimal on writing: the counts come back.
    const lx::Documento r = lx::Lee_LandXML(lx::Texto_LandXML(d));
    VLM_FUZZ_CUMPLE(r.superficie.puntos.size() == s.puntos.size());
    VLM_FUZZ_CUMPLE(r.superficie.roturas.size() == s.roturas.size());
    VLM_FUZZ_CUMPLE(r.grupos.size() == d.grupos.size());
    VLM_FUZZ_CUMPLE(r.alineaciones.size() == d.alineaciones.size());
    for (std::size_t k = 0; k < d.alineaciones.size(); ++k)
        VLM_FUZZ_CUMPLE(r.alineaciones[k].elementos.size() == d.alineaciones[k].elementos.size());
    return 0;
}
