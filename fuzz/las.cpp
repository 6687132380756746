// LAS files, as the LiDAR converter reads them: the header checks, the
// points walked from memory and streamed from disk (both walks must agree,
// point for point), and the conversion to the import's text, which is either
// written whole, one line a point, or not at all.
#include <cmath>
#include <fstream>
#include <vector>

#include "fuzz/comun.h"
#include "platform/lidar/las_texto.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    const std::string_view b = vlm::fuzz::bytes_de(datos, n);
    using P = std::array<double, 3>;
    std::vector<P> a, d;
    const std::string e1 = vlm::lidar::Recorre_Puntos_Las_Bytes(b, [&](double x, double y, double z, int c, int, int, int) {
        VLM_FUZZ_CUMPLE(c >= 0 && c <= 255);
        a.push_back({x, y, z});
    });
    const std::string ruta = vlm::fuzz::escribe("nube.las", b);
    const std::string e2 = vlm::lidar::Recorre_Puntos_Las(ruta, [&](double x, double y, double z, int, int, int, int) {
        d.push_back({x, y, z});
    });
    VLM_FUZZ_CUMPLE(e1.empty() == e2.empty() || e1 == "fichero comprimido");
    if (!e1.empty()) return 0;
    VLM_FUZZ_CUMPLE(a.size() == d.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        for (int k = 0; k < 3; ++k) VLM_FUZZ_CUMPLE(std::isfinite(a[i][k]) && a[i][k] == d[i][k]);
    vlm::lidar::Opciones_Conversion o;
    o.entradas = {ruta};
    o.salida = ruta + ".txt";
    o.rgb_a_8_bits = (n & 1) != 0;
    const std::string e = vlm::lidar::Convierte(o);
    std::ifstream t(o.salida);
    if (!e.empty()) {
        VLM_FUZZ_CUMPLE(!t);
        return 0;
    }
    std::size_t lineas = 0, datos_ = 0;
    for (std::string l; std::getline(t, l); ++lineas)
        if (!l.empty() && l[0] != '#') ++datos_;
    VLM_FUZZ_CUMPLE(datos_ == a.size() && lineas == a.size() + 19);
    t.close();
    std::filesystem::remove(o.salida);
    return 0;
}
