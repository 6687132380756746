#include "app/core/util/servicios_ui.h"

#include <cmath>
#include <limits>

#include "app/core/servicios/servicios.h"
#include "app/core/util/enlace.h"
#include "app/core/util/error_informe.h"
#include "common/errores.h"
#include "platform/clipboard/portapapeles.h"
#include "platform/printer/impresora.h"
#include "platform/progress/progreso.h"

namespace {

// Whole-number conversions of the system: halves to even; false when the
// value does not fit (the step is then skipped).
bool a_entero(double v, double lo, double hi, double& r) {
    double x = std::nearbyint(v);
    if (!(x >= lo && x <= hi)) return false;
    r = x;
    return true;
}

}  // namespace

std::int32_t Progreso_Inicia_intervalo(std::int32_t n, std::int16_t& pasos, std::int16_t& reduce) noexcept {
    constexpr double I16lo = -32768, I16hi = 32767;
    constexpr double I32lo = -2147483648.0, I32hi = 2147483647.0;
    double r;
    double intervalo = 0;
    if (n < 0) n = 1;
    const double dn = n;
    if (reduce == -1 && n < 10000 && a_entero(dn / 5 + 1, I16lo, I16hi, r)) pasos = static_cast<std::int16_t>(r);
    if (n < pasos && a_entero(dn / 5 + 1, I16lo, I16hi, r)) pasos = static_cast<std::int16_t>(r);
    if (pasos <= 0) pasos = 1;
    if (a_entero(dn / pasos, I32lo, I32hi, r)) intervalo = r;
    if (intervalo <= 0) intervalo = 1;
    if (dn / 5 < intervalo && a_entero(dn / 5 + 1, I32lo, I32hi, r)) intervalo = r;
    if (dn / 5 < intervalo && a_entero(dn / 10 + 1, I32lo, I32hi, r)) intervalo = r;
    if (intervalo <= 0) intervalo = dn;
    if (vlm::platform::BarraProgreso* b = vlm::platform::barra_progreso()) {
        try {
            b->set_Visible(true);
            b->set_min(0);
            b->set_max(std::floor(dn / intervalo) + 1);
        } catch (...) {
        }
    }
    return static_cast<std::int32_t>(intervalo);
}

void Show_Printer0() {
    vlm::Atrapa("Show_Printer0 - Error nº ",
                [&] { vlm::platform::c_Print().Show_Printer(vlm::platform::dueños_dialogo().principal, 0); },
                vlm::Informe_Central);
}

void Configura_Pagina_Dibujo() {
    const auto& d = vlm::platform::dueños_dialogo();
    vlm::platform::c_Print().Configuarar_Pagina(d.area_dibujo ? d.area_dibujo : d.principal);
}

void Configura_Pagina_Impresora() {
    vlm::platform::c_Print().Configuarar_Pagina(vlm::platform::dueños_dialogo().principal);
}

void Muestra_Compatibilidad() {
    auto& f = vlm::servicio_ventana().Compativilidad;
    if (!f) throw vlm::VbError(429, "ActiveX component can't create object");
    f();
}

void Muestra_Novedades() {
    auto& f = vlm::servicio_ventana().Novedades;
    if (!f) throw vlm::VbError(429, "ActiveX component can't create object");
    f();
}

void Copia_al_Portapapeles(const std::string& texto) {
    auto& p = vlm::platform::portapapeles();
    p.borra();
    p.pon_texto(texto);
}
