#pragma once
// Gaps and outlines of the current drawing's terrain model: the perimeter
// edges of a set of triangles, the empty-triangle search, the hollow inner
// perimeters and their filling, the outline of the selected triangles as a
// polyline, and the test for triangles inside a polyline.
#include <cstdint>
#include <vector>

// True when some valid triangle 0..NoTri has the corners a, b, c in any order.
void Tri_mira_si_existe(std::int32_t a, std::int32_t b, std::int32_t c, bool& existe);
// -1 when the test point of some triangle lies inside polyline n, else 0
// (also with no model). Leaves the busy state to the caller.
std::int16_t Tri_en_Pol(std::int32_t n);
// Fills the holes of the model: every ring of border edges but the outer one
// (the largest) that encloses no triangle is triangulated and appended. No
// polyline is left in the drawing.
void MDT_perimetros_internos_vacios();
// Appends the empty triangles (three perimeter sides, no vertex inside, not in
// the model yet), fills the holes and re-sorts; -1 shows messages and redraws.
void MDT_busca_tri_vacio(std::int16_t mensajes);
// The outline of the selected triangles as a closed polyline on a new layer
// "Perimetro_1"; 0 shows the messages.
void Perimetro_MDT_Sel(std::int16_t silencio);

namespace vlm::terreno {

struct Arista {
    std::int32_t a = 0, b = 0;  // a < b
};

// The edges (V1,V2), (V2,V3), (V3,V1) of each listed triangle, smaller index
// first, in list order.
std::vector<Arista> Aristas_de(const std::vector<std::int32_t>& triangulos);
// Positions of the edges that stay unpaired when equal edges pair in order of
// appearance (first with second, third with fourth ...), in list order.
// Linear: the edges are bucketed by their smaller end.
std::vector<std::int32_t> Aristas_sin_pareja(const std::vector<Arista>& aristas, std::int32_t nPtos,
                                             std::vector<char>* emparejada = nullptr);
// The border edges chained into closed loops of point indices (first point
// repeated at the end), each passing once through each of its points.
std::vector<std::vector<std::int32_t>> Anillos_de(const std::vector<Arista>& borde, std::int32_t nPtos);
// Plan area of a closed loop of point indices (with sign).
double Area_Anillo(const std::vector<std::int32_t>& anillo);
// True when the test point of a valid triangle lies inside the loop.
bool Triangulo_en_Anillo(const std::vector<std::int32_t>& anillo);

}  // namespace vlm::terreno
