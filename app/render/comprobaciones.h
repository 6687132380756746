#pragma once
// The record tests the renderers run before drawing a text or a triangle: a
// record that cannot be drawn safely sets its kind's mark in
// Marcas_Limpieza (the repair runs when the command ends); the record itself
// is never changed.
#include <cstdint>

namespace vlm::render {

// Always false; marks the texts when text i has no height, no text, a layer
// outside 1..nocap, or is not in the array.
bool Texto_Comprueba(std::int32_t i);
// True (and marks the terrain model) when t is outside 0..NoTri or beyond
// the vertex arrays; false otherwise, after marking it when a vertex number
// lies outside 1..nPtos. `malo` tells the second case apart (a vertex that
// is not a readable point): such a triangle is passed over by the painters.
bool Triangulo_Comprueba(std::int32_t t, bool* malo = nullptr);
// The three vertex numbers of triangle t when it can be drawn: t within the
// model and every vertex a real point (1..nPtos, within the point arrays).
// Otherwise false, with the terrain model marked for the repair.
bool Triangulo_Vertices(std::int32_t t, std::int32_t& a, std::int32_t& b, std::int32_t& c);

// The same test for a loop over many triangles: the limits are taken once.
struct Triangulos_Validos {
    std::int32_t nt = -1, np = 0;
    Triangulos_Validos();
    bool Vertices(std::int32_t t, std::int32_t& a, std::int32_t& b, std::int32_t& c) const;
};

}  // namespace vlm::render
