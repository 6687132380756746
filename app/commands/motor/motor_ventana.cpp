#include "app/commands/motor/motor_ventana.h"

#include "app/core/servicios/servicios.h"
#include "app/core/util/error_informe.h"

namespace vlm::ordenes {

namespace {
Fachada_Motor defecto() {
    Fachada_Motor f;
    // The full redraw is the view's, installed or not when the engine runs.
    f.Dibuja = [] {
        if (auto& d = servicio_vista().Dibuja_Entidades) d();
    };
    f.Informe_Error = [](const std::string& m, const std::string& fuente, const std::string& alt) {
        Error_Informe(m, fuente, alt, false, false, false);
    };
    return f;
}
}  // namespace

Fachada_Motor& fachada() {
    static Fachada_Motor f = defecto();
    return f;
}

void Fachada_Reinicia() { fachada() = defecto(); }

}  // namespace vlm::ordenes
