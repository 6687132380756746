// The work file (.vel) through the open command's whole load: header,
// body, the store brought into range and the current drawing loaded from
// it, the project tree and the undo start. A file that is refused is told
// and leaves the open project as it was.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/core/model/estado.h"
#include "app/project/ordenes_fichero.h"
#include "common/errores.h"
#include "fuzz/comun.h"
#include "platform/dialogs/dialogos_guion.h"
#include "types/fichero_vel.h"
#include "types/persist.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The load remembers the file among the recent ones and in the undo
    // folder: keep all of it inside this process's folder.
    for (const char* v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "HOME"}) {
        const std::string c = vlm::fuzz::carpeta_temporal() + "/" + v;
        std::filesystem::create_directories(c);
        setenv(v, c.c_str(), 1);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    static vlm::platform::DialogosGuionados cajas;
    static vlm::platform::DialogosGuionados::Instala pon(cajas);
    static int informes = 0;
    static const bool instalado = [] {
        vlm::set_informe_errores([](const std::string&, const std::string&) { ++informes; });
        return true;
    }();
    (void)instalado;
    cajas.llamadas.clear();
    const std::string ruta = vlm::fuzz::escribe("obra.vel", vlm::fuzz::bytes_de(datos, n));
    bool tomado = false;
    vlm::Version_Vel version = vlm::Version_Vel::V600;
    try {
        version = vlm::Decodifica_Fichero_Vel(vlm::fuzz::bytes_de(datos, n)).version;
        tomado = version != vlm::Version_Vel::V700;
    } catch (const vlm::ErrorFormato&) {
    }
    // The project's encoding before the load changes only when a load is
    // taken; a refused one must leave it equal, so it is encoded again only
    // after a taken load. Encoding the store twice was most of this target's
    // time: the first refused load and one in eight after it are compared
    // (a lone input, as when a failure is replayed, is always compared).
    static std::string antes;
    static bool antes_vale = false;
    static unsigned rechazados = 0;
    const bool compara = !tomado && rechazados++ % 8 == 0;
    if (compara && !antes_vale) {
        antes = vlm::Codifica(Dibujos);
        antes_vale = true;
    }
    const int informes_antes = informes;
    Carga_Velmora(ruta, true);
    if (!tomado) {
        VLM_FUZZ_CUMPLE(informes > informes_antes || !cajas.llamadas.empty());
        if (compara) VLM_FUZZ_CUMPLE(vlm::Codifica(Dibujos) == antes);
    } else {
        antes_vale = false;
    }
    if (tomado && version == vlm::Version_Vel::V600) {
        VLM_FUZZ_CUMPLE(Dibujos.N >= 1 && Dibujos.N <= Dibujos.D.UBound());
        VLM_FUZZ_CUMPLE(Dibujos.a >= 1 && Dibujos.a <= Dibujos.N);
    }
    return 0;
}
