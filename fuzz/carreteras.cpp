// The road-design program's axis, grade-line and cross-section files, as the
// import reads them: the same bytes as each of the three; a refusal is the
// reader's own error, and an axis read makes a plan whose straights and
// alignment vertices name points it holds.
#include "app/exchange/carreteras/formato_carreteras.h"
#include "fuzz/comun.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    namespace cr = vlm::carreteras;
    const auto texto = vlm::fuzz::bytes_de(datos, n);
    try {
        for (const auto& v : cr::Lee_Ras(texto)) VLM_FUZZ_CUMPLE(std::isfinite(v.pk) && std::isfinite(v.z));
        for (const auto& p : cr::Lee_Tra(texto)) VLM_FUZZ_CUMPLE(std::isfinite(p.pk) && std::isfinite(p.d));
        const auto lineas = cr::Lee_Eje(texto);
        for (const auto& l : lineas) VLM_FUZZ_CUMPLE(l.a >= 0 && l.r >= 0 && l.linea >= 1);
        const cr::Plano_Eje p = cr::Plano_Del_Eje(lineas);
        const auto hay = [&](int k) { return k >= 0 && static_cast<std::size_t>(k) < p.puntos.size(); };
        for (auto [a, b] : p.rectas) VLM_FUZZ_CUMPLE(hay(a) && hay(b));
        for (int k : p.vertices) VLM_FUZZ_CUMPLE(hay(k));
        VLM_FUZZ_CUMPLE(p.vertices.empty() || (p.vertices.size() >= 3 && p.rectas.empty()));
        VLM_FUZZ_CUMPLE(p.tipo_curva.empty() || p.tipo_curva == "Clo" || p.tipo_curva == "Cir");
    } catch (const cr::Error_Carreteras&) {
    }
    return 0;
}
