#pragma once
// Walls: a polyline of the current drawing becomes the foot of a wall whose
// crest is a parallel at a small distance raised by the wall height, joined
// to the foot by two-vertex ties. Settings "Pared": "Elevacion", "Izqu",
// "Hori".
#include <cstdint>

// Asks "Pared:" and builds crest, ties and the crest's points. A closed
// polyline (same end point, or ends equal in X and Y, the test the parallel
// uses) builds on the outside unless "Crear en Interior"; an open one on the
// right unless "Crear a la Izquierda". Errors: "PARED - Error nº ".
void PARED(std::int32_t pol);
