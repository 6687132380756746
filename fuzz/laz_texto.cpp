// The LiDAR import's text, as the preview and import passes read it: the
// first byte picks the rows ticked, the spacing and a region; the rest is
// the converter's text file. The header reading must end, the import keep
// no more points than the pass read, all of them finite, of a ticked row and
// inside the region, and the class layers must number every point.
#include <cmath>

#include "fuzz/comun.h"
#include "libs/Vlm4_Laz/laz_lectura.h"

using namespace vlm::laz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    if (n == 0) return 0;
    const std::uint8_t o = datos[0];
    const std::string ruta = vlm::fuzz::escribe("nube.TXT", vlm::fuzz::bytes_de(datos + 1, n - 1));
    Cabecera_Txt c;
    VLM_FUZZ_CUMPLE(Lee_Cabecera_Txt(ruta, c) && c.Npuntos_Cabecera >= 0);
    Seleccion s;
    for (int i = 0; i < kFilas; ++i) s.filas[static_cast<std::size_t>(i)] = ((o >> (i % 8)) & 1) != 0 || i >= 8;
    s.equi = (o & 0x30) == 0 ? 0 : (o & 0x30) == 0x10 ? 0.5 : 1e-3;
    s.Xmin = std::isfinite(c.Xmin) ? c.Xmin : 0, s.Ymin = std::isfinite(c.Ymin) ? c.Ymin : 0;
    if (o & 0x40) s.region = Region({0, 100, 100, 0}, {0, 0, 100, 100});
    Buffer_Laz b;
    std::array<std::int64_t, kFilas> cuenta{};
    const auto r = Importa_Txt(ruta, s, b, cuenta);
    VLM_FUZZ_CUMPLE(!r.error && b.Laz_Nptos() <= r.datos);
    for (std::size_t i = 0; i < b.X.size(); ++i) {
        VLM_FUZZ_CUMPLE(std::isfinite(b.X[i]) && std::isfinite(b.Y[i]) && std::isfinite(b.Z[i]));
        VLM_FUZZ_CUMPLE(b.Capa[i] >= 1 && b.Capa[i] <= kFilas && s.filas[static_cast<std::size_t>(b.Capa[i] - 1)]);
        VLM_FUZZ_CUMPLE(s.region.Dentro(b.X[i], b.Y[i]));
        VLM_FUZZ_CUMPLE(b.Color[i] >= 0 && b.Color[i] <= 0xFFFFFF);
    }
    Crea_Capas_LAZ(b);
    for (auto k : b.Capa) VLM_FUZZ_CUMPLE(k >= 1 && k <= static_cast<std::int16_t>(b.CpNmb.size()));
    return 0;
}
