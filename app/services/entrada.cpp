#include "app/services/entrada.h"

#include "common/errores.h"

std::int16_t Carga_Terminada = 0;

namespace vlm {

std::string Version_Texto(int mayor, int menor, int revision) {
    return std::to_string(mayor) + "." + std::to_string(menor) + "." + std::to_string(revision);
}

bool Main(const Entrada& e, const std::string& version) {
    auto reloj = [&](bool on) {
        if (e.reloj) e.reloj(on);
    };
    return Atrapa("Main  - Error nº ", false, [&] {
        reloj(true);
        if (e.splash && e.splash->A_Splash(version)) return false;
        reloj(true);
        // The load runs to its end before it returns (set or not, the ready
        // flag has nothing more to wait for): pending events run once.
        if (e.carga) e.carga();
        reloj(true);
        if (e.bombea) e.bombea();
        if (e.splash) e.splash->A_Quita();
        reloj(false);
        if (e.splash) e.splash->A_Spla_Unload();
        reloj(false);
        return true;
    }, informe_errores);
}

}  // namespace vlm
