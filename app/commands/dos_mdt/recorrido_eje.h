#pragma once
// Where the cross-sections of a run along an axis fall: regular sections at
// 0, d, 2d ... strictly below the axis length, an extra section at every
// special vertex that no section already reaches, and one at the end of the
// axis so that the measured stretch reaches it.
#include <cstdint>
#include <vector>

namespace vlm::dos_mdt {

struct Seccion_Eje {
    std::int32_t tramo = 0;  // segment from vertex tramo - 1 to vertex tramo (0-based vertices)
    double distancia = 0;    // along the axis
    double fin_tramo = 0;    // distance of vertex tramo
    double acimut = 0;       // of the segment, grads clockwise from north
    bool regular = false;    // one of the sections every d metres
};

// X, Y, especial: the vertices in walking order; d > 0.
std::vector<Seccion_Eje> Secciones_Eje(const std::vector<double>& X, const std::vector<double>& Y,
                                       const std::vector<char>& especial, double d);

}  // namespace vlm::dos_mdt
