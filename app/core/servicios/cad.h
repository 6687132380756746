#pragma once
// The link with a CAD program (its automation object model): the release the
// user chose in the status bar and whether a CAD program can be reached.
// This system has no such link yet; the headless default says so plainly,
// and a provider that can reach a CAD program replaces the hooks.
#include <functional>
#include <string>

namespace vlm {

struct Servicio_Cad {
    std::function<bool()> Disponible;                             // a CAD program can be reached; link provider
    std::function<void(const std::string& version)> Version_Pon;  // the release chosen by the user; link provider
};
Servicio_Cad& servicio_cad();

// What the window tells while no link exists.
inline constexpr const char* Cad_Sin_Enlace = "No hay enlace con un programa CAD en este equipo.";
// True when the installed link can reach a CAD program (false by default).
bool Cad_Disponible();

}  // namespace vlm
