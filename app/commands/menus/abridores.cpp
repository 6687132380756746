/*
 * Opens the tool windows through a shared table of callables, so this code depends on no window
 * class. Each opener first asks hay whether its slot is filled, and an empty slot ends in a notice
 * to the user. The finder and the resources window also hand back an answer: a command number for
 * the dispatcher, or a text that Interpreta_Recursos turns into the next step.
 */
#include "app/commands/menus/abridores.h"

#include <filesystem>

#include "app/commands/motor/despacho.h"
#include "common/errores.h"
#include "platform/dialogs/dialogos.h"
#include "app/core/servicios/reinicio.h"

namespace vlm::ordenes {

// The table is built on the first call, so code that runs during static initialisation can already
// use it.
Ventanas_Herramientas& ventanas_herramientas() {
    static Ventanas_Herramientas v;
    return v;
}

namespace {
void Herramientas_Reinicia() { ventanas_herramientas() = {}; }
// The constant exists for its initialiser, which registers the reset while the program's statics
// are set up. The reset puts a default-built table in place of the current one.
const bool reinicio_registrado = vlm::Reinicio_Registra(&Herramientas_Reinicia);
}  // namespace

// "F12" is tested before the length, which would reject its three characters. The file test takes
// an error code, so a path that cannot be examined gives Nada instead of an exception; a folder
// gives Nada too.
Respuesta_Recursos Interpreta_Recursos(const std::string& r) {
    if (r == "F12") return Respuesta_Recursos::Buscador;
    if (r.size() < 5) return Respuesta_Recursos::Nada;
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::path(r), ec) ? Respuesta_Recursos::Abre
                                                                          : Respuesta_Recursos::Nada;
}

namespace {
// True when the window is there; otherwise the user is told.
template <class F>
bool hay(const F& f) {
    if (f) return true;
    vlm::platform::dialogos().MsgBox(Aviso_Sin_Ventana, vlm::platform::msg::Information, "Velmora");
    return false;
}
}  // namespace

}  // namespace vlm::ordenes

using vlm::ordenes::ventanas_herramientas;

void Buscador_Ordenes() {
    auto& v = ventanas_herramientas();
    if (!vlm::ordenes::hay(v.Comando)) return;
    // Zero stands for no choice and is set beforehand, so a window closed without writing a number
    // dispatches nothing.
    std::int16_t n = 0;
    v.Comando(n);
    if (n != 0) vlm::ordenes::Orden_Ejecuta(std::to_string(n));
}

void Registro_Borra_Abre() {
    auto& v = ventanas_herramientas();
    if (vlm::ordenes::hay(v.Registro)) v.Registro();
}

void Recursos() {
    auto& v = ventanas_herramientas();
    if (!vlm::ordenes::hay(v.Recursos)) return;
    // The connection state is optional: with no callable for it, the window is given 0.
    const std::string r = v.Recursos(v.Conectado ? v.Conectado() : std::int16_t{0});
    switch (vlm::ordenes::Interpreta_Recursos(r)) {
        case vlm::ordenes::Respuesta_Recursos::Buscador: Buscador_Ordenes(); break;
        case vlm::ordenes::Respuesta_Recursos::Abre:
            if (v.Abre_Obra) v.Abre_Obra(r);
            break;
        case vlm::ordenes::Respuesta_Recursos::Nada: break;
    }
}

void Configuración() {
    // An error thrown while the window is open is caught here and reported under this prefix.
    vlm::Atrapa(
        "Configuración - Error nº ",
        [] {
            auto& v = ventanas_herramientas();
            if (vlm::ordenes::hay(v.A_Configuracion)) v.A_Configuracion();
        },
        vlm::informe_errores);
}

void Propiedades_rápidas() {
    vlm::Atrapa(
        "Propiedades_rápidas - Error nº ",
        [] {
            auto& v = ventanas_herramientas();
            if (vlm::ordenes::hay(v.A_Propiedades_rapidas)) v.A_Propiedades_rapidas();
        },
        vlm::informe_errores);
}
