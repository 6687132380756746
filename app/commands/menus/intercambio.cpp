/*
 * Holds one exchange dictionary for the whole program, filled at the first lookup and kept until a
 * reset or a new load. BuscarYMostrar tries the dictionary, then the number format, then gives the
 * input back.
 */
#include "app/commands/menus/intercambio.h"

#include <cmath>

#include "common/errores.h"
#include "common/intercambio.h"
#include "common/texto.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "app/core/servicios/reinicio.h"

namespace vlm::ordenes {

namespace {
struct Estado_Intercambio {
    vlm::Diccionario_Intercambio d;
    bool cargado = false;
};
Estado_Intercambio& estado() {
    static Estado_Intercambio e;
    return e;
}

// A plain decimal number, as the system's conversion of a text to a number
// accepts it here: the whole text (blanks aside) must be one.
bool numero_de(std::string_view s, double& v) {
    try {
        v = vlm::CDbl(s);
        return std::isfinite(v);
    } catch (...) {
        // A failed conversion is an ordinary answer here: it sends BuscarYMostrar on to its last
        // fallback.
        return false;
    }
}

std::string forma_numero(double v) {
    std::string t = vlm::texto_de(v);
    // The minus sign takes the blank's place: 5 becomes " 5", -5 stays "-5".
    return v < 0 ? t : " " + t;
}
}  // namespace

std::string Fichero_Intercambio() { return vlm::Carpeta_Programa() + "/INTERCAMBIO.TXT"; }

void Intercambio_Reinicia() {
    estado().d.clear();
    estado().cargado = false;
}

namespace {
// Initialising this constant registers the reset. estado() builds its object on first use, so the
// reset does not depend on initialisation order.
const bool reinicio_registrado = vlm::Reinicio_Registra(&Intercambio_Reinicia);
}  // namespace

}  // namespace vlm::ordenes

void Intercambio_Carga() {
    auto& e = vlm::ordenes::estado();
    e.d.clear();
    e.cargado = false;
    const std::string ruta = vlm::ordenes::Fichero_Intercambio();
    e.d.Lee(ruta);
    e.cargado = true;
}

std::string BuscarYMostrar(const std::string& Codigo) {
    auto& e = vlm::ordenes::estado();
    if (!e.cargado) Intercambio_Carga();
    if (const std::string* p = e.d.Busca(Codigo)) return *p;
    double v = 0;
    if (vlm::ordenes::numero_de(Codigo, v)) return vlm::ordenes::forma_numero(v);
    return Codigo;
}
