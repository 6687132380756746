// The tips file ("TIPOFDAY.txt"), as the tip of the day and the news
// windows read it: every line a tip, one drawn, shown with its picture and
// command, and the news pages' texts.
#include "fuzz/comun.h"
#include "libs/Vlm4_formularios/sugerencias.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    const std::string ruta = vlm::fuzz::escribe("TIPOFDAY.txt", vlm::fuzz::bytes_de(datos, n));
    vlm::formularios::Sugerencias s;
    double azar = 0.999999;
    s.azar = [&azar] { return azar; };
    VLM_FUZZ_CUMPLE(s.LoadTips(ruta));
    VLM_FUZZ_CUMPLE(s.cuenta() == 0 || (s.actual >= 1 && s.actual <= s.cuenta()));
    vlm::formularios::Tabla_Ordenes t;
    vlm::formularios::Vista_Sugerencia v;
    const std::vector<std::string> imagenes = {"2115.bmp", "3053.bmp", "3059.bmp"};
    vlm::formularios::muestra_sugerencia(s, imagenes, VLM_RECURSOS "/jpg", t, v);
    azar = 0;
    s.sortea();
    vlm::formularios::muestra_sugerencia(s, imagenes, VLM_RECURSOS "/jpg", t, v);
    vlm::formularios::Novedades nov;
    for (int i = 0; i < 12; ++i) {
        nov.avanza();
        (void)nov.texto(s);
    }
    return 0;
}
