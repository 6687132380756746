// A work file's drawings merged into the open project, both ways the
// program does it: a sheet format's template appended (Añade_Velmora_S)
// and the import of every drawing of another work file (Añade_Velmora_Sel,
// "T", as the road commands call it without its list): the file's
// drawings, its data record left out, appended after the project's in
// their order. A file that is refused (empty, not a work file, a body
// the decoder throws on) is told and leaves the project as it was; one
// that is taken leaves the project's own drawings as they were, adds each
// of the file's in order and nothing else, and keeps the store's count
// inside its array. The decoder itself has its target (fichero_vel); this
// one checks what is done with what it returns.
#include <cstdlib>
#include <string>
#include <vector>

#include "app/core/model/estado.h"
#include "app/core/model/importa.h"
#include "common/errores.h"
#include "fuzz/comun.h"
#include "platform/dialogs/dialogos_guion.h"
#include "types/fichero_vel.h"
#include "types/persist.h"

extern u_Velmora2 Dibujos_Copia;

namespace {

// The project the file is added to: two drawings of its own.
void proyecto_base() {
    Dibujos = u_Velmora2{};
    Dibujos.D.ReDim(2);
    Dibujos.N = 2;
    Dibujos.a = 1;
    Dibujos.D[1].Nombre = "Planta base";
    Dibujos.D[1].CLASE = "PLANTA";
    Dibujos.D[2].Nombre = "Perfil base";
    Dibujos.D[2].CLASE = "LONGITUDINAL";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    static vlm::platform::DialogosGuionados cajas;
    static vlm::platform::DialogosGuionados::Instala pon(cajas);
    static int informes = 0;
    static const bool instalado = [] {
        vlm::set_informe_errores([](const std::string&, const std::string&) { ++informes; });
        return true;
    }();
    (void)instalado;
    static const std::string antes = [] {
        proyecto_base();
        return vlm::Codifica(Dibujos);
    }();
    proyecto_base();
    cajas.llamadas.clear();
    const std::string_view bytes = vlm::fuzz::bytes_de(datos, n);
    std::string ruta = vlm::fuzz::escribe("añadido.vel", bytes);

    // What the file holds, as the decoder gives it: the drawings to be added.
    bool tomado = false;
    std::vector<std::string> esperados;
    if (!bytes.empty() && vlm::Examina_Cabecera_Vel(bytes) == vlm::Rechazo_Vel::Ninguno) {
        tomado = true;
        if (bytes.substr(0, vlm::kCabecera_Vel_600.size()) == vlm::kCabecera_Vel_600) {
            try {
                const vlm::Contenido_Vel c = vlm::Decodifica_Fichero_Vel(bytes);
                const auto& A = c.almacen;
                for (std::int32_t i = 1; i <= A.N && static_cast<std::size_t>(i) < A.D.size(); ++i)
                    if (A.D[static_cast<std::size_t>(i)].CLASE != "DATOS1")
                        esperados.push_back(vlm::Codifica(A.D[static_cast<std::size_t>(i)]));
            } catch (const vlm::ErrorFormato&) {
                tomado = false;
            }
        }
    }

    const int informes_antes = informes;
    Añade_Velmora_S(ruta);
    VLM_FUZZ_CUMPLE(Dibujos_Copia.N == 0 && Dibujos_Copia.D.empty());
    VLM_FUZZ_CUMPLE(Dibujos.N >= 0 && Dibujos.N <= Dibujos.D.UBound());
    if (!tomado) {
        VLM_FUZZ_CUMPLE(informes > informes_antes || !cajas.llamadas.empty());
        VLM_FUZZ_CUMPLE(vlm::Codifica(Dibujos) == antes);
        proyecto_base();
        cajas.llamadas.clear();
        const int previos = informes;
        std::string otra = ruta;
        Añade_Velmora_Sel(otra, "T", true);
        VLM_FUZZ_CUMPLE(informes > previos || !cajas.llamadas.empty());
        VLM_FUZZ_CUMPLE(vlm::Codifica(Dibujos) == antes);
        return 0;
    }
    auto añadidos = [&] {
        VLM_FUZZ_CUMPLE(informes == informes_antes);
        VLM_FUZZ_CUMPLE(Dibujos.N == 2 + static_cast<std::int32_t>(esperados.size()));
        VLM_FUZZ_CUMPLE(Dibujos.D[1].Nombre == "Planta base" && Dibujos.D[2].Nombre == "Perfil base");
        for (std::size_t k = 0; k < esperados.size(); ++k)
            VLM_FUZZ_CUMPLE(vlm::Codifica(Dibujos.D[3 + k]) == esperados[k]);
    };
    añadidos();

    // The import: the same drawings, the first of them made current.
    proyecto_base();
    std::string otra = ruta;
    Añade_Velmora_Sel(otra, "T", true);
    VLM_FUZZ_CUMPLE(Dibujos.N >= 0 && Dibujos.N <= Dibujos.D.UBound());
    añadidos();
    if (!esperados.empty()) VLM_FUZZ_CUMPLE(otra == "Ok" && Dibujos.a == 3);
    return 0;
}
