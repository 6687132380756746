#pragma once
// The vertex commands on one polyline of the current drawing: joining two
// polylines into one, adding a vertex at an end, inserting a vertex into a
// segment and deleting a segment (splitting the polyline). The picks are the
// step machine's; these take what it picked.
#include <cstdint>

// Joins polyline p2 onto p1 and deletes p2. inicio1 true: p1 was picked
// nearer its start (it is walked backwards, its start becomes the joint);
// inicio2 true: p2 was picked nearer its start (it is appended forwards). A
// shared joint point stays once. Every point of the result takes p1's layer.
void Añade_Pol_a_Pol(std::int32_t p1, bool inicio1, std::int32_t p2, bool inicio2);
// Point `punto` (0: a new "Pol_i" point at X, Y on the polyline's layer)
// becomes the first vertex of pol (inicio true) or its new last vertex.
// Returns the polyline's new vertex count (0 when nothing was done).
std::int32_t inserta_punto_en_Polilinea_Extremo(std::int32_t pol, bool inicio, std::int32_t punto, double X,
                                                 double Y);
// Point `punto` (0: a new "Pol_i" point at X, Y) goes between the first
// consecutive vertices ini, fin of pol. When the pair is not in the list
// nothing changes and no point is made.
void inserta_punto_en_Polilinea(double X, double Y, std::int32_t pol, std::int32_t ini, std::int32_t fin,
                                std::int32_t punto);
// Deletes the segment Ver(k)..Ver(k+1) of p: a 2-vertex polyline goes whole;
// an end segment drops its end vertex; otherwise Ver(k+1).. become a new last
// polyline of the same layer and colour.
void Polilinea_borrar_segmento(std::int32_t p, std::int32_t k);

namespace vlm {
// The end flag of a pick on the segment that ends at vertex k_fin of a
// polyline of n vertices: true when the pick counts as near its start.
inline bool Extremo_Inicio(std::int32_t n, std::int32_t k_fin) { return n - k_fin >= k_fin - 1; }
}  // namespace vlm
