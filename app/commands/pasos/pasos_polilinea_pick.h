#pragma once
// The click steps of the commands that act on one picked polyline: the
// terrain perimeter, points inside to a layer, the selection of the points
// inside, walls, clearing inside, deleting a polyline alone, one height for
// its vertices, its translation and its cadastral GML; with the command
// numbers that start them.
#include <cstdint>

namespace vlm::ordenes {

// Adds to the selection the points on layers that are on inside closed
// polyline pol (outline included, the shared point-in-polygon rule), after
// those already selected, each point once. Returns how many were added; an
// open polyline gets its message and adds none.
std::int32_t Señala_interior_Pol(std::int32_t pol);

// The formwork of the slab outlined by polyline pol: the panel, ten new
// layers with the pieces as points and lines, and the take-off listing.
// Errors: "Encofrado - Error nº ".
void Encofrado(std::int32_t pol);

void Instala_Pasos_Polilinea_Pick();

}  // namespace vlm::ordenes
