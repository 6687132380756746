// Text pasted into the data grid ("Pegar", "Pegar al final"): lines and
// tab-separated fields from the clipboard written into the cells from the
// current one on, with a locked and a numeric column on the way. The first
// byte picks the decimal comma and the starting cell.
#include <array>
#include <algorithm>

#include "common/errores.h"
#include "common/numero_escrito.h"
#include "common/texto.h"
#include "fuzz/comun.h"
#include "libs/Vlm4_Tabla/tabla_datos.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    using namespace vlm::tabla;
    if (n == 0) return 0;
    const std::uint8_t b = datos[0];
    const std::string_view texto = vlm::fuzz::bytes_de(datos + 1, n - 1);
    static const auto formatos = [] {
        std::array<T_FormatoCol, kColumnas> f{};
        for (auto& c : f) c.Formato = 5;
        f[2].Formato = 2;
        f[3].Bloquea = Verdadero;
        return f;
    }();
    Celdas t(4, 6);
    t.pon(2, 3, "fija");
    const std::int32_t r0 = 1 + (b & 3), c0 = 1 + ((b >> 2) & 3);
    const Medida_TSV m = Mide_TSV(texto);
    std::int32_t añadidas = 0;
    try {
        añadidas = Pega_TSV(t, texto, r0, c0, (b & 0x10) != 0, formatos.data());
    } catch (const vlm::VbError&) {
        return 0;
    }
    VLM_FUZZ_CUMPLE(t.columnas() == 6);
    VLM_FUZZ_CUMPLE(t.filas() == std::max<std::int64_t>(4, r0 + m.lineas));
    VLM_FUZZ_CUMPLE(añadidas == t.filas() - 4);
    VLM_FUZZ_CUMPLE(t.texto(2, 3) == "fija");  // a locked column is never written
    // Each field lands in its cell; a numeric column's as the number read whole
    // (a field that is not one refused the block above).
    const Bloque_Pegado p = Lee_TSV(texto);
    VLM_FUZZ_CUMPLE(static_cast<std::int64_t>(p.lineas.size()) == m.lineas);
    for (std::size_t l = 0; l < p.lineas.size(); ++l)
        for (std::size_t k = 0; k < p.lineas[l].size(); ++k) {
            const std::int64_t c = c0 + static_cast<std::int64_t>(k);
            if (c >= t.columnas() || c == 3) continue;
            std::string f = p.lineas[l][k];
            if (c == 2 && !f.empty()) {
                const auto v = vlm::Numero_Escrito(f);
                VLM_FUZZ_CUMPLE(v.has_value());
                f = vlm::texto_de(*v);
            }
            VLM_FUZZ_CUMPLE(t.texto(r0 + static_cast<std::int32_t>(l), static_cast<std::int32_t>(c)) == f);
        }
    return 0;
}
