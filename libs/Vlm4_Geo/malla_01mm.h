#pragma once
// The 0.1 mm lattice every terrain model is laid out on: its builds, its
// edits and the break lines forced into it ask their geometric questions on
// these whole numbers, so they agree on which point lies on which side.
#include <cmath>
#include <cstdint>

#include "libs/Vlm4_Geo/predicados.h"

namespace vlm::geo {

// Metres to 0.1 mm units: nearest, halves to even. The same for every
// origin, so a model and later edits of it agree on every coordinate.
inline std::int64_t Escala_01mm(double metros) { return std::llrint(metros * 10000.0); }

// True when the doubles turn triangle a, b, c the other way round from the
// lattice: a sliver thinner than the rounding, which in the doubles lies
// over its neighbour's ground. Only a triangle within the rounding's reach
// of flat is asked exactly.
inline bool Invertido_en_Dobles(double ax, double ay, double bx, double by, double cx, double cy) {
    const double ux = bx - ax, uy = by - ay, vx = cx - ax, vy = cy - ay;
    // Rounding moves each difference by 1e-4 at most.
    if (std::fabs(ux * vy - uy * vx) > 2e-4 * (std::fabs(ux) + std::fabs(uy) + std::fabs(vx) + std::fabs(vy)) + 1e-6)
        return false;
    const int malla = pred::orient2d(Escala_01mm(ax), Escala_01mm(ay), Escala_01mm(bx), Escala_01mm(by),
                                     Escala_01mm(cx), Escala_01mm(cy));
    return malla != 0 && pred::orient2d(ax, ay, bx, by, cx, cy) == -malla;
}

}  // namespace vlm::geo
