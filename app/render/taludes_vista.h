#pragma once
// The side slopes of a typical section's grade line (-500) on the view: from
// its platform edges (vertices 2 and n - 1) the cut and fill slopes of each
// side as 6-unit red dotted lines, each with its slope triangle and figures
// and its "Talud Desmonte" / "Talud Terraplen" label, and its end vertices
// moved onto the slopes chosen by the section's ends: cut on the higher
// side. The slopes are the typical-section settings ("H/V" texts of section
// "Velmora Seccion Tipo"); one that is not a valid "H/V" is left out
// quietly, and a polyline of fewer than 4 vertices gets no slopes.
#include <cstdint>

#include "platform/gdi/gdi.h"

void Dibuja_Taludes_Pol(vlm::platform::Superficie& caja, std::int32_t i);
