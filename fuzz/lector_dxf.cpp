// DXF files, as the import reads them: the whole text as code/value pairs
// into drawing records, then the counts the layer window shows and the
// conversion of every record into a drawing, every vertex a point.
#include <unordered_set>

#include "common/errores.h"
#include "fuzz/comun.h"
#include "libs/Vlm4_Dxf_I/c_Dxf_Ip1.h"
#include "libs/Vlm4_Dxf_I/capas_dxf.h"
#include "libs/Vlm4_Dxf_I/lector_dxf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    vlm::dxf::Dxf_Leido L;
    try {
        vlm::dxf::Lee_Texto_Dxf(vlm::fuzz::bytes_de(datos, n), L);
    } catch (const vlm::VbError& e) {
        // A damaged file names its line; a binary one says what it is.
        VLM_FUZZ_CUMPLE(e.descripcion().find("línea ") != std::string::npos ||
                        e.descripcion().find("DXF binario") != std::string::npos);
        return 0;
    }
    VLM_FUZZ_CUMPLE(L.Dib.size() >= 2);
    const auto& plano = L.Dib[1];
    VLM_FUZZ_CUMPLE(static_cast<std::size_t>(plano.N_BLO()) + 2 == L.Dib.size());
    const auto e = vlm::dxf::Cuenta_Entidades(plano);
    VLM_FUZZ_CUMPLE(e.Ncap() == plano.N_cap());
    c_Dxf_Ip1 c;
    for (std::size_t d = 1; d < L.Dib.size(); ++d) {
        const auto& r = L.Dib[d];
        c.Convierte_Dibujo(r, {}, true);
        const u_Velmora1& w = c.Dibujo();
        VLM_FUZZ_CUMPLE(w.Pt.nPtos == w.Pt.X.UBound());
        for (std::int32_t i = 1; i <= w.Cn.NoPoli; ++i)
            for (std::int32_t j = 1; j <= w.Cn.Cn[static_cast<std::size_t>(i)].nVer; ++j) {
                const std::int32_t v = w.Cn.Cn[static_cast<std::size_t>(i)].Ver[static_cast<std::size_t>(j)];
                VLM_FUZZ_CUMPLE(v >= 1 && v <= w.Pt.nPtos);
            }
        for (std::int32_t i = 1; i <= w.Pt.nPtos; ++i) {
            const std::int16_t k = w.Pt.CapaP[static_cast<std::size_t>(i)];
            VLM_FUZZ_CUMPLE(k >= 1 && k <= w.Cp.nocap);
        }
    }
    return 0;
}
