#pragma once
// The link with a CAD program (its automation object model): the release the
// user chose in the status bar, whether a CAD program can be reached, and the
// bridge of one release and bitness. This system has no such link yet; the
// headless defaults say so plainly, and a link provider replaces the hooks.
#include <cstdint>
#include <functional>
#include <string>

namespace vlm {

struct Servicio_Cad {
    std::function<bool()> Disponible;                             // a CAD program can be reached; link provider
    std::function<void(const std::string& version)> Version_Pon;  // the release chosen by the user; link provider
    // Creates the bridge for the release text ("AutoCad 2017(x64)" ...),
    // starts or attaches to that CAD and reports to the user; false when no
    // link was made. CAD link.
    std::function<bool(const std::string& version)> Cad_Ponn;
    // Polyline n of the current drawing drawn into the CAD's drawing
    // through the bridge of the chosen release. CAD link.
    std::function<void(std::int32_t n)> Pega_Polilinea;
};
Servicio_Cad& servicio_cad();

// What the window tells while no link exists.
inline constexpr const char* Cad_Sin_Enlace = "No hay enlace con un programa CAD en este equipo.";
// The same when a release was asked to connect.
inline std::string Cad_Sin_Enlace_Con(const std::string& version) {
    return std::string(Cad_Sin_Enlace) + " No se puede conectar con " + version + ".";
}
// True when the installed link can reach a CAD program (false by default).
bool Cad_Disponible();

}  // namespace vlm
