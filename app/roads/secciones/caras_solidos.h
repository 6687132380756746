#pragma once
// The 3D solids of a drawing (closed polylines of type -71 with heights on
// layers that are on) made 3D faces for the exports: their triangles are
// appended to the terrain model, and the caller puts the triangle count
// back once it has written the faces.
#include <cstdint>
#include <string>
#include <vector>

struct Cara_3D {
    double X[4] = {}, Y[4] = {}, Z[4] = {};  // a triangle repeats its first corner as the fourth
    std::int32_t color = 0;                  // the layer's screen colour
    std::string capa;                        // the layer's name
};

// antes receives the triangle count as it was (0 left the model at -1, the
// cleared mark). A four-corner solid (5 vertices, the last closing it) gives
// two triangles and one face; a longer one is triangulated inside its outline,
// a face per triangle. The faces are appended to caras.
// Errors: "Crea_Cara3D - Error nº ".
void Crea_Cara3D(std::int32_t& antes, bool dxf, std::vector<Cara_3D>& caras);
