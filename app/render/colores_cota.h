#pragma once
// Colours by height for the colour bands and the stored contours: the class
// of a height within a range, the plain palettes used until the palette
// builders are installed, and the height range of the terrain model.
#include <cstddef>
#include <cstdint>

namespace vlm::render {

// Colour of height Z within [minimo, maximo]: class |Z - minimo| / step
// taken to the nearest integer (halves to even), step = |maximo - minimo| / N
// (1 when 0); white outside the palette.
std::int32_t Color_Cota_en_Rango(double Z, double maximo, double minimo);

// Plain palettes into Paleta_Actual: a height gradient of 16 classes
// through magenta, red, yellow, green, cyan and blue; and a cut/fill
// palette of 16 classes, blue shades for cut and red for fill, by the signs
// of the drawing's MinZ and MaxZ.
void Paleta_Colores_Basica();
void Paleta_Tierras_Basica();
// Builds the palette through the installed builders (or the plain ones):
// cut/fill when tierras, else the height palette.
void Paleta_Construye(bool tierras);

// Highest and lowest height of the triangles' real vertices; false (and
// both left as they were) when no triangle has one. `atiende`: a drawing's
// call, which lets waiting events through on a large model.
bool Rango_Alturas_MDT(double& zmax, double& zmin, bool atiende = false);
// The same by every vertex of every triangle, on the threads for a large
// model (what the above does where the points cannot tell; the benchmarks'
// reference).
bool Rango_Alturas_Vertices(double& zmax, double& zmin, bool atiende = false);
// The range of triangles 0..n-1 read off the points alone, in passes in
// memory order: when every corner is a point of the drawing, no height is
// not a number and a vertex holds the lowest and the highest point. False
// when that cannot tell; then only the walk over every vertex can.
bool Rango_Alturas_Puntos(std::size_t n, double& zmax, double& zmin);

}  // namespace vlm::render
