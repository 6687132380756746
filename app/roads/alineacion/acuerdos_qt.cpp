/*
 * Passes a curve choice through the dialog and back. a_Seleccion lets c_Acuerdos edit local
 * copies, has Acuerdos_Valida check them and only then overwrites the caller's choice.
 * Acuerdos_Valor and Acuerdos_Texto convert single values, with -1 and the *VARIOS* text standing
 * for each other.
 */
#include "app/roads/alineacion/acuerdos_qt.h"

#include <cctype>

#include "app/roads/alineacion/eje.h"
#include "common/numero_escrito.h"
#include "common/texto.h"
#include "libs/Vlm4_ejes/c_Ejes1.h"
#include "platform/dialogs/dialogos.h"

namespace vlm::roads {

namespace {
constexpr const char* kVarios = "*VARIOS*";
}

std::optional<double> Acuerdos_Valor(const std::string& texto) {
    const std::string t = vlm::Trim(texto);
    if (t == kVarios) return -1.0;
    // Read whole: "700.000,5" is no 700.
    return vlm::Numero_Escrito(t);
}

std::string Acuerdos_Texto(double v) { return v == -1 ? kVarios : S_FM0(v, 3); }

std::string Acuerdos_Valida(const Seleccion_Acuerdos& s) {
    // The negated comparison also refuses a NaN, which a plain less-than would let through.
    if (!(s.Intervalo >= kIntervalo_Minimo)) return "El intervalo debe ser de al menos " + S_FM0(kIntervalo_Minimo, 1) + " m";
    if (!(s.Altura > 0)) return "La altura de los textos debe ser mayor que 0";
    if (s.Desplazada_Izq < 0 || s.Desplazada_Dcha < 0) return "Las desplazadas no pueden ser negativas";
    // Exactly -1 passes, as it means each vertex keeps its own; -0.5 is refused.
    for (const double v : {s.Rad1, s.Longitud1, s.RadC})
        if (v < 0 && v != -1) return "Los radios y longitudes no pueden ser negativos";
    return {};
}

bool a_Seleccion(Seleccion_Acuerdos& s) {
    std::int32_t tipo = s.Tipo1, opciones = s.Opciones1;
    double rad = s.Rad1, lon = s.Longitud1, radc = s.RadC, pk = s.Intervalo, alto = s.Altura;
    double izq = s.Desplazada_Izq, dch = s.Desplazada_Dcha, hrec = s.HRec;
    vlm::ejes::c_Acuerdos().a_Seleccion(tipo, opciones, rad, lon, pk, alto, radc, izq, dch, hrec);
    // A negative kind means that no choice was accepted.
    if (tipo < 0) return false;
    // Changes gather in a copy, so a refused choice leaves s whole.
    Seleccion_Acuerdos r = s;
    r.Tipo1 = tipo;
    r.Opciones1 = opciones;
    r.Rad1 = rad;
    r.Longitud1 = lon;
    r.RadC = radc;
    r.Intervalo = pk;
    r.Altura = alto;
    r.Desplazada_Izq = izq;
    r.Desplazada_Dcha = dch;
    if (const auto error = Acuerdos_Valida(r); !error.empty()) {
        vlm::platform::dialogos().MsgBox(error, vlm::platform::msg::Information, "Alineaciones");
        return false;
    }
    s = r;
    return true;
}

}  // namespace vlm::roads
