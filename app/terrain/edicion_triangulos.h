#pragma once
// Small edits of the terrain model: a triangle over three points, a
// polyline's vertices given the model's heights, a point inserted by
// splitting the triangle (or the two triangles of the edge) that holds it.
#include <cstdint>

// Appends (A, B, C) after checking the indices ("Crear triángulo"); redraws
// unless SinRedibujo.
void MDT_crear_triangulo(std::int32_t A, std::int32_t B, std::int32_t C, bool SinRedibujo);
// The vertices of polyline P inside the model take the height of its plane.
void MDT_Pol_Proyecta(std::int32_t P);
// Inserts point P (below 0: a new point at (X, Y) with code "I", P becomes
// its index) into the model: inside a triangle, three triangles; on an edge,
// both triangles of the edge split in two; on a vertex of the model nothing
// changes. New triangles keep the orientation of the one they split.
void MDT_pto_inserta(std::int32_t& P, double X, double Y);
// Swaps the diagonal of the two triangles on either side of the model edge
// within three screen units of (X, Y), when their quadrilateral is convex;
// a click near a vertex or on a border edge changes nothing.
void Tri_Permuta_Arista(double& X, double& Y);
