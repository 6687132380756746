#pragma once
// The division of one polyline segment: into equal parts, at a spacing, or
// by one vertex at the distance of a picked point, the new points' heights
// along the segment ("Z_Pol") or from the terrain model ("Z_Mdt"). Commands
// 2261 to 2266 wait for a click on the segment ("DivideSegmento0" to "5").
#include <cstdint>

namespace vlm::edicion {

// The answers offered next time (0: the defaults 2 parts and 10 m); kept
// for the run only.
struct Division_Recuerdo {
    std::int32_t Partes = 0;
    double Espaciado = 0;
};
Division_Recuerdo& division_recuerdo();

// Above this many new vertices a division is refused: a slip of the spacing
// must not fill the drawing with points.
inline constexpr std::int32_t Division_Maximo = 100000;

// Divides segment k (vertex k to k + 1) of polyline n; (X, Y) is the pick of
// modes 4 and 5. Returns the vertices added (0: nothing changed). A position
// outside the terrain model keeps the segment's height and the code
// "Z_Fuera", and the user is told how many.
std::int32_t Divide_segmento_de_Poli(std::int32_t n, std::int32_t k, std::int16_t modo, double X, double Y);

// Registers the commands and their click steps.
void Instala_Division_Segmento();

}  // namespace vlm::edicion
