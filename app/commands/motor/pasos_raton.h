#pragma once
// The step tables of the drawing area's mouse step machine: what a click
// does is looked up by the name of the running command (`Orden_Actual`),
// which is also its step. Each subsystem registers its rows here when its
// commands are installed; the frame of draw_MouseUp never names a command.
//
// Names are exact and case-sensitive. Within one route the first row
// registered for a name wins (a later row of the same name is ignored), as
// the original tables act at their first matching row only; `grupo` orders
// the tables of a route (the transform and shape steps before the one-click
// polyline steps) whatever order the subsystems install in.
#include <functional>
#include <string>

namespace vlm::ordenes {

// The click a step receives.
struct Clic {
    double X0 = 0, Y0 = 0;  // the click point (snap, grid, ortho, typed), world
    double Xp = 0, Yp = 0;  // the pointer point: the snapped position at whole pixels, world
    int Button = 1, Shift = 0;
    float X = 0, Y = 0;     // the pixel position after the snap
};

enum class Ruta {
    Primer_Punto,  // first point of a two-point input ("Foto_Desplaza", "Pto_6_7")
    Dos_Puntos,    // second point of a two-point input
    Un_Clic,       // one click, no two-point input
    Previa,        // pointer move: the preview by command name (after the rubber band)
    Previa_Orden,  // pointer move inside the two-point input: the command preview
};

using Paso = std::function<void(Clic&)>;

// false when the route already holds the name (the first row stays).
bool Registra_Paso(Ruta ruta, const std::string& nombre, Paso paso, int grupo = 0);
// Runs the row of the name; false when none matches.
bool Ejecuta_Paso(Ruta ruta, const std::string& nombre, Clic& clic);
bool Hay_Paso(Ruta ruta, const std::string& nombre);
void Pasos_Reinicia();

}  // namespace vlm::ordenes
