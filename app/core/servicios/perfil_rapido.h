#pragma once
// The quick profile window ("Perfil  rápido:") as the profile commands ask for
// it: shown beside the main window, handed a profile to draw, the points of a
// band, and its picture lent to the profile library as a canvas. Installed by
// the main window; an empty hook skips the window (headless: the commands still
// compute and write their drawings).
#include <cstdint>
#include <functional>

#include "libs/Vlm4_Perf/t_perfiles.h"
#include "types/varray.h"

namespace vlm {
namespace platform {
class Superficie;
}

struct Servicio_Perfil_Rapido {
    std::function<void()> CargaBarra;     // shows the window, owned by the main window, pulled back on screen
    std::function<void()> descargaBarra;  // unloads it (placement stored, the running command cancelled)
    // Hiding it without unloading is Servicio_Ventana::Barra_Perfil_Oculta.
    std::function<platform::Superficie*()> Panel;  // its profile picture, as a canvas; null when there is none
    // The profile to show: vertex count, distances and heights (1-based), the
    // plan ends of the line and the polyline it runs along (0: the straight line).
    std::function<void(std::int32_t, const VArray<double>&, const VArray<double>&, double, double, double, double,
                       std::int32_t)>
        Mete;
    // The same drawn with the quick-profile record's segments and extents.
    std::function<void(std::int32_t, const VArray<double>&, const VArray<double>&, double, double, double, double,
                       std::int32_t, T_Perfiles&)>
        Mete0;
    // The band's points: count, point indices, distances, heights, offsets; drawn at the next Mete.
    std::function<void(std::int32_t, const VArray<std::int32_t>&, const VArray<double>&, const VArray<double>&,
                       const VArray<double>&)>
        Añade;
    std::function<void(std::int32_t)> Puntos_Pon;  // sets the count of added points (0 forgets a band's points)
};

Servicio_Perfil_Rapido& servicio_perfil_rapido();

}  // namespace vlm
