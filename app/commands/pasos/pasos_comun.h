#pragma once
// What the click steps of the polyline and segment commands share: the
// polyline and segment under a click, and the redraws.
#include <cstdint>

#include "app/commands/motor/pasos_raton.h"

namespace vlm::ordenes::pasos {

// The picked segment: the polyline found at the click (0 none) and the
// vertex positions of its ends (fin = ini + 1), with their point numbers.
struct Segmento {
    std::int32_t pol = 0, ini = 0, fin = 0;
    std::int32_t p1 = 0, p2 = 0;
};
// The segment pick at the pointer point; false (and pol 0) when no
// polyline, or none with a segment, lies under it. An arc or circle record
// has no straight segment: it is refused with a message unless the command
// works on the whole curve (`curva_vale`), which then gets its record's
// defining points as the pair.
bool Segmento_En(const Clic& c, Segmento& s, bool curva_vale = false);
// The polyline under the pointer point, whatever its segment: 0 none.
std::int32_t Polilinea_En(const Clic& c);
// The point nearest to the pointer point: 0 when none (or the snap is off).
std::int32_t Punto_En(const Clic& c);
// Number of vertices of polyline pol, and its point at vertex position k.
std::int32_t Vertices(std::int32_t pol);
std::int32_t Vertice(std::int32_t pol, std::int32_t k);

void Redibuja();         // the full redraw
void Redibuja_Simple();  // the simple redraw (the same full one here)

}  // namespace vlm::ordenes::pasos
