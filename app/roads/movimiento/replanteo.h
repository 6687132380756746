#pragma once
// The setting-out plan of a boxed linear work, "Replanteo Eje " + axis (a
// "PLANTA" drawing rebuilt on every run): in plan coordinates the earthwork
// edges of both sides (where the side slopes meet the ground) split into
// cut and fill stretches with a point interpolated on the platform edge
// where a side changes, the platform edges, a line along every inner vertex
// of the typical section, a cross line at every intermediate section, a
// slope line per section and side, and the perimeter (type -200) around the
// whole footprint. Every point is named by its chainage and coded "DE=" with
// its offset from the axis ("/CR=" and the height below the grade at the
// earthwork edges, "/Interpolado" at the side changes).
#include <cstdint>
#include <vector>

#include "app/roads/secciones/seccion_tipo_cajeo.h"

namespace vlm::movimiento {

// From the sections boxed along the axis with typical section numero (in
// store order, each with its header's plan points and side letters): the
// store index of the plan, left current and stored; 0 when nothing was
// boxed or the typical section has fewer than 3 vertices.
// Errors: "Dibuja_Sobreanchos <step> - Error nº ".
std::int32_t Dibuja_Sobreanchos(const std::vector<vlm::secciones::Cajeo_Seccion>& s, std::int32_t numero);

}  // namespace vlm::movimiento
