// ASCII point files, as the import reads them: the first byte picks the
// separator, the number options, the header lines and a layout, the rest is
// the file (and a LIDAR text tile), walked both from disk (the streamed reader) and from memory;
// both walks must agree, and every stored point must be finite. The same
// bytes are also read as a point-format file, whose save must read back
// the same.
#include <cmath>

#include "fuzz/comun.h"
#include "libs/Vlm4_Ascii/formatos_for.h"
#include "libs/Vlm4_Ascii/lectura_ascii.h"
#include "libs/Vlm4_Ascii/lidar_texto.h"

using namespace vlm::ascii;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    if (n == 0) return 0;
    static const char* const kFormatos[] = {"NXYZC", "XYZ", "XYZRGB", "NXYZH", "NIXYC", "YXZC", "NXYCRGB", "XY"};
    const std::uint8_t o = datos[0];
    Disposicion d;
    d.separador = static_cast<Separador>(o % 5);
    d.decimal_coma = (o & 0x08) != 0 && d.separador != Separador::Comas;
    d.miles_punto = (o & 0x10) != 0;
    d.formato = kFormatos[(o >> 5) & 7];
    d.lineas_cabecera = (o >> 3) & 1;
    d.columnas = {900, 1500, 2200, 3000, 3600, 4400, 5100};
    const std::string_view texto = vlm::fuzz::bytes_de(datos + 1, n - 1);

    const auto r1 = Lee_Texto_Puntos(texto, d);
    const std::int32_t n1 = N_Ptos_Ascii;
    for (std::int32_t i = 1; i <= N_Ptos_Ascii; ++i) {
        const auto& p = Ptos_Ascii[static_cast<std::size_t>(i)];
        VLM_FUZZ_CUMPLE(std::isfinite(p.X) && std::isfinite(p.Y) && !std::isnan(p.Z));
    }
    const auto r2 = Lee_Fichero_Puntos(vlm::fuzz::escribe("puntos.txt", texto), d);
    VLM_FUZZ_CUMPLE(!r2.error && N_Ptos_Ascii == n1 && r1.mal == r2.mal && r1.lineas == r2.lineas);
    Vacia_Almacen();

    // The same bytes as a LIDAR text tile: header, class counts, import.
    const std::string pun = vlm::fuzz::escribe("tile.PUN", texto);
    Cabecera_Lidar_Texto c;
    VLM_FUZZ_CUMPLE(Lee_Cabecera_Lidar(pun, c) && c.N_Lidar >= 0);
    std::array<std::int64_t, kClases_Lidar> cuenta{};
    Cuenta_Clases_Lidar(pun, cuenta);
    std::int64_t total = 0;
    for (auto k : cuenta) total += k;
    std::array<bool, kClases_Lidar> todas;
    todas.fill(true);
    Importa_Lidar(pun, c, todas, {-1e300, 1e300, -1e300, 1e300});
    VLM_FUZZ_CUMPLE(N_Ptos_Ascii <= total);
    Vacia_Almacen();

    try {
        const Formato_Fichero f = Lee_Formato_For(texto);
        const Formato_Fichero g = Lee_Formato_For(Escribe_Formato_For(f));
        VLM_FUZZ_CUMPLE(g.separador == f.separador && g.columnas == f.columnas &&
                        g.reservado_numero == f.reservado_numero);
    } catch (const Error_Formato&) {
    }
    return 0;
}
