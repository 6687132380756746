// The data grid's table file (*.tb0), as "Abrir ..." and the hosts read it:
// every count and length checked against the bytes; what is accepted is
// written again and must read back to the same cells and format.
#include "common/errores.h"
#include "fuzz/comun.h"
#include "libs/Vlm4_Tabla/tabla_datos.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    using namespace vlm::tabla;
    Celdas t;
    T_Tabla h;
    try {
        Lee_Bytes_Tabla(vlm::fuzz::bytes_de(datos, n), t, h);
    } catch (const vlm::VbError&) {
        return 0;
    }
    VLM_FUZZ_CUMPLE(t.columnas() >= 1 && t.columnas() <= kColumnas);
    VLM_FUZZ_CUMPLE(static_cast<std::size_t>(t.filas()) * 12 <= n);
    const std::string otra = Bytes_Tabla(t, h.Titulo, h.Formato25);
    Celdas t2;
    T_Tabla h2;
    Lee_Bytes_Tabla(otra, t2, h2);
    VLM_FUZZ_CUMPLE(t2.filas() == t.filas() && t2.columnas() == t.columnas());
    VLM_FUZZ_CUMPLE(h2.Titulo == h.Titulo && h2.Formato25 == h.Formato25);
    for (std::int32_t r = 0; r < t.filas(); ++r)
        for (std::int32_t c = 0; c < t.columnas(); ++c) VLM_FUZZ_CUMPLE(t2.texto(r, c) == t.texto(r, c));
    return 0;
}
