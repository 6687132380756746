// ESRI ASCII grids, as the grid import reads them: the whole text parsed
// and checked before the drawing changes, then every kept cell read.
#include <cmath>

#include "app/core/model/rejilla_asc.h"
#include "common/errores.h"
#include "fuzz/comun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    vlm::Rejilla_ASC g;
    try {
        g = vlm::Lee_Rejilla_ASC(vlm::fuzz::bytes_de(datos, n));
    } catch (const vlm::VbError&) {
        return 0;
    }
    VLM_FUZZ_CUMPLE(g.ncols >= 1 && g.nrows >= 1 && g.celda > 0);
    VLM_FUZZ_CUMPLE(g.valores.size() == static_cast<std::size_t>(g.ncols) * static_cast<std::size_t>(g.nrows));
    double suma = 0;
    for (std::int32_t f = 0; f < g.nrows; ++f)
        for (std::int32_t c = 0; c < g.ncols; ++c) {
            const double v = g.valor(f, c);
            if (!g.es_sin_dato(v) && std::isfinite(v)) suma += g.X(c) + g.Y(f) + v;
        }
    (void)suma;
    return 0;
}
