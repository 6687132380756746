#pragma once
// Reading point files into the drawing: the ASCII import library reads into
// the current drawing's point arrays, and what the reading brought decides
// the outcome: points appended to the drawing, a new plan drawing named
// after the file (the former drawing keeps its content), or the empty
// current drawing taking the points and the file's name.
#include <cstdint>
#include <string>

// Reads a point file (path preset, or empty to choose one; the file read
// comes back in it).
void Leer_Ascii(std::int32_t modo, std::string& ruta);
// Reads a point file keeping only the points inside polyline pol of the
// current drawing, appended on the layer "Puntos_ASCII".
void Leer_Ascii_Pol(std::int32_t pol);
// The current drawing becomes a fresh drawing of its n points on one layer
// "Puntos" (texts stay; polylines, terrain model, contours and undo levels go).
void Haz_dibujo(std::int32_t n);

namespace vlm {
// The program's point import hook (the example opener reads ".PUN" files through it).
void Instala_Lectura_Puntos();
}  // namespace vlm
