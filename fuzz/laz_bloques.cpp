// LAZ files of chunks, as the LiDAR converter decodes them itself: the
// LASzip record, the table of chunks and the chunks' bytes come from the
// file. A file is refused with a reason and no text, or converted whole,
// one line a point of the count the decoder said it reads; the decoder
// under Node is never run (there is none here), so every file the
// converter does not take itself is refused.
#include <fstream>

#include "fuzz/comun.h"
#include "platform/lidar/las_texto.h"
#include "platform/lidar/laz_descompresor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    const std::string_view b = vlm::fuzz::bytes_de(datos, n);
    const std::string ruta = vlm::fuzz::escribe("nube.laz", b);
    vlm::lidar::Cabecera_Las c;
    std::uint64_t puntos = 0;
    bool propio = false;
    if (vlm::lidar::Lee_Cabecera_Las(b, b.size(), c).empty() && c.comprimido) {
        std::unique_ptr<vlm::lidar::Laz_Propio> z;
        if (vlm::lidar::Laz_Propio::Abre(ruta, c, &z).empty() && z) {
            propio = true;
            puntos = z->Puntos();
            std::uint64_t vistos = 0;
            const std::string e = z->Recorre([&](const unsigned char*, std::size_t m) { vistos += m; });
            VLM_FUZZ_CUMPLE(!e.empty() || vistos == puntos);
        }
    }
    vlm::lidar::Opciones_Conversion o;
    o.entradas = {ruta};
    o.salida = ruta + ".txt";
    const std::string e = vlm::lidar::Convierte(o);
    std::ifstream t(o.salida);
    if (!e.empty()) {
        VLM_FUZZ_CUMPLE(!t);
        return 0;
    }
    VLM_FUZZ_CUMPLE(!c.comprimido || propio);
    std::size_t lineas = 0, datos_ = 0;
    for (std::string l; std::getline(t, l); ++lineas)
        if (!l.empty() && l[0] != '#') ++datos_;
    if (propio) VLM_FUZZ_CUMPLE(datos_ == puntos && lineas == puntos + 19);
    t.close();
    std::filesystem::remove(o.salida);
    return 0;
}
