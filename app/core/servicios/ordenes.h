#pragma once
// The command engine and the commands of other subsystems that the lower
// layers start. Installed by the command engine at start-up; an empty hook
// skips its step.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace vlm {

struct Servicio_Ordenes {
    std::function<void(bool)> Orden_Anula;     // cancels the command, interaction state reset
    std::function<void()> Orden_Nombre_Vacia;  // the current command's name emptied (the command ends)
    // Polyline editing commands run by the redraw wrappers.
    std::function<void(std::int32_t pol)> Propiedades_Polilineas1;
    std::function<void(std::int32_t punto)> Quita_pto_de_Pol;
    std::function<void(std::int16_t capa)> Polilinea_crea_por_numero;
    std::function<void()> Polilinea_colores_Por_Capa;
    std::function<void(std::int16_t bandera)> Poli_color_Individual;
    std::function<void(double)> Peralte_Aplica;  // tilts the loaded typical section at a station, linear works
    // Prepares the empty drawing of a new project (one layer "Puntos", view
    // and tree refreshed), main window; unset, the work-file commands do the
    // least reset themselves.
    std::function<void(bool)> Inicia_Fichero_Vacio;
    // Opens the ASCII import window on a point file (modo, path), point import.
    std::function<void(int, const std::string&)> Leer_Ascii;
    // Name of the running interactive command ("" when none), command engine.
    std::function<std::string()> Orden_Actual;
    // Starts the interactive two-point command "Etiquetado" (entity check
    // "MDT", prompt "Cv"); its second point calls Rotula_curvado_Alineacion.
    std::function<void()> Etiquetado_Inicia;
    // The engine's share of Orden_Anula: caso 1 a click zoom tool ended, 2 the
    // hand tool ended, 3 the full reset (conserva: the selection stays),
    // command engine.
    std::function<void(int caso, bool conserva)> Anula_Interaccion;
    // Further steps of the cancel after the engine's share, each subsystem's
    // own under its name (the photo placement put back, a drag ended), in no
    // particular order.
    std::map<std::string, std::function<void(int caso, bool conserva)>> Anula_Pasos;
    std::function<void()> Dxf_Captura_Termina;  // switches off the DXF capture of what is painted, painters
};

Servicio_Ordenes& servicio_ordenes();

}  // namespace vlm
