#pragma once
// Point in polygon on the centimetre grid: the vertices and the point are
// scaled by 100 and rounded (halves to even), and the point is tested against
// the polygon by the non-zero winding rule. A point on the boundary counts as
// inside.
#include <cstdint>

#include "types/varray.h"

class cgeo_api1 {
public:
    // XX, YY: vertices 1 to nVer, vertex nVer repeating vertex 1 (only 1 to
    // nVer - 1 enter). Loc, when given, is set to -1 when the vertices make no
    // region (fewer than three). Failures are trapped: a message box and False.
    bool Pto_in_Poligono(const VArray<double>& XX, const VArray<double>& YY, std::int32_t nVer,
                         double xp, double yp, std::int16_t* Loc = nullptr);
};
