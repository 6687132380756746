// KML files, as the KML import reads them: each placemark's first
// coordinates element cut into tuples before the drawing changes.
#include <cmath>

#include "app/exchange/kml/kml.h"
#include "fuzz/comun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    const vlm::Lectura_Kml l = vlm::Lee_Kml(vlm::fuzz::bytes_de(datos, n));
    std::size_t tuplas = 0;
    for (const auto& m : l.marcas) tuplas += m.size();
    // Every tuple takes at least three bytes ("1,2").
    VLM_FUZZ_CUMPLE(tuplas * 3 <= n);
    return 0;
}
