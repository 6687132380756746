// Photos, as the plan view reads them: the size of the image file first,
// then pieces of it at a reduced resolution, never the whole picture.
#include <algorithm>

#include "fuzz/comun.h"
#include "platform/gdi/imagen_raster.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    const std::string ruta = vlm::fuzz::escribe("foto", vlm::fuzz::bytes_de(datos, n));
    std::int32_t w = 0, h = 0;
    if (!vlm::platform::Imagen_Tamaño(ruta, w, h)) return 0;
    VLM_FUZZ_CUMPLE(w > 0 && h > 0);
    vlm::platform::Imagen_Rgb im;
    // An overview at one screen at most, then the top-left quarter at full size.
    const std::int32_t ws = std::max(1, std::min(w, 256)), hs = std::max(1, std::min(h, 256));
    if (vlm::platform::Imagen_Lee(ruta, 0, 0, w, h, ws, hs, im))
        VLM_FUZZ_CUMPLE(im.px.size() == static_cast<std::size_t>(im.ancho) * static_cast<std::size_t>(im.alto));
    const std::int32_t qw = std::max(1, std::min(w / 2, 256)), qh = std::max(1, std::min(h / 2, 256));
    if (vlm::platform::Imagen_Lee(ruta, 0, 0, qw, qh, qw, qh, im))
        VLM_FUZZ_CUMPLE(im.px.size() == static_cast<std::size_t>(im.ancho) * static_cast<std::size_t>(im.alto));
    return 0;
}
