// LAZ files of chunks, as the LiDAR converter decodes them itself: the
// LASzip record, the table of chunks and the chunks' bytes come from the
// file. A file is refused with a reason and no text, or converted whole:
// one line a point of the count the converter planned, no more than its
// chunks hold, every point inside the header's box (a unit of its scale
// around it). The decoder under Node is never run (there is none here), so
// every file the converter does not take itself is refused.
#include <charconv>
#include <cmath>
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
        vlm::lidar::Plan_Laz plan;
        if (vlm::lidar::Laz_Propio::Planea(ruta, c, &plan).empty() && plan.propio) {
            propio = true;
            puntos = plan.propio->Puntos();
            // The chunks' own points, of which the header's count takes no more.
            VLM_FUZZ_CUMPLE(plan.primeros.size() >= 1 && puntos <= plan.primeros.back() && puntos <= c.n_puntos);
            std::uint64_t vistos = 0;
            const std::string e = plan.propio->Recorre([&](const unsigned char*, std::size_t m) { vistos += m; });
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
    for (std::string l; std::getline(t, l); ++lineas) {
        if (l.empty() || l[0] == '#') continue;
        ++datos_;
        if (!propio) continue;
        // x y z, each within the header's box but for the scale's rounding.
        const char* p = l.data();
        const char* fin = l.data() + l.size();
        for (int k = 0; k < 3; ++k) {
            double v = 0;
            const auto r = std::from_chars(p, fin, v);
            VLM_FUZZ_CUMPLE(r.ec == std::errc());
            const bool sin_caja = c.minimo == decltype(c.minimo){} && c.maximo == decltype(c.maximo){};
            const double margen = 2.5 * c.escala[k] + 1e-9 * std::fabs(c.maximo[k]);
            if (!sin_caja && c.minimo[k] <= c.maximo[k])
                VLM_FUZZ_CUMPLE(v >= c.minimo[k] - margen && v <= c.maximo[k] + margen);
            p = r.ptr + (r.ptr < fin);
        }
    }
    if (propio) VLM_FUZZ_CUMPLE(datos_ == puntos && lineas == puntos + 19);
    t.close();
    std::filesystem::remove(o.salida);
    return 0;
}
