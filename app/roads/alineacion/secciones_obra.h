#pragma once
// The cross-sections of the current linear work, cut at the stations of its
// computed axis once the axis is built.
#include <cstdint>
#include <string>

#include "app/roads/alineacion/eje.h"

namespace vlm::roads {

// Whether the station at chainage pk gets a section: on the interval (to the
// millimetre, so rounding noise drops none), the first or the last station,
// or a singular point named in more than 3 characters when they are wanted.
// None on an interval that is not above 0, save the ends.
bool Estacion_Con_Seccion(double pk, double intervalo, bool extremo, bool singulares, const std::string& rotulo);

// The name of a section drawing: the chainage text, and for a singular
// point (when they are wanted) " (" + its name without blanks and dots, cut
// at "IZDA" or "DCHA" and ended " Izda" or " Dcha", + ")".
std::string Nombre_Seccion_Obra(double pk, bool singulares, const std::string& rotulo);

// The sections of the current work along its computed axis (polyline pol),
// replacing the axis's earlier ones; an axis of more than 10 vertices turns
// the plan labels off. The count of sections made.
std::int32_t Clo_Perf_Transversales(std::int32_t pol);

}  // namespace vlm::roads
