#pragma once
// Small operations over the points and polylines of the current drawing that
// the section measurements share: the extremes of the points on layers that
// are on, a polyline from a list of point numbers, the tidying of two
// section lines before they are measured (repeated vertices, shared
// stretches) and the kind and thickness of a closed region between them.
// None traps errors: an index outside the drawing throws to the caller.
#include <cstdint>
#include <string>
#include <vector>

// Greatest X, least Y and greatest Y over the points on layers that are on;
// among equal values the first point wins. With no such point all three
// come from slot 0 of the point arrays.
void Ptos_Extremos(double& Xmax, double& Ymin, double& Ymax);

// Appends a polyline (type 0, colour by layer) through the points lista
// (1..n), on layer `capa` when above 0, else on the current layer.
void Pol_crea_Lista(std::int32_t n, const std::vector<std::int32_t>& lista, std::int32_t& capa);

// Drops consecutive repeated vertices of lines P and Q (within 0.0001 in X
// and Y: bounds included on P, excluded on Q), coding the repeat "R"; a run
// keeps its last vertex, a run that ends the line its last-but-one. Only
// the vertex lists change: the points are shared with other lines of the
// section and stay where they are.
void Quita_Vertices_Repetidos(std::int32_t P, std::int32_t Q);

// Codes "-1" both ends of every segment of P that Q also has, ends within
// 0.01 and in the same direction, and the other way round.
void Marca_Tramos_Comunes(std::int32_t P, std::int32_t Q);

// The closed region lista(1..n), whose first run 1..k is the terrain and
// second run k..n the design line coming back: "Desmonte" or "Terraplen" and
// the greatest vertical thickness seen from either run.
void Tipo_Desmonte_Terraplen(std::int32_t k, std::int32_t n, const std::vector<std::int32_t>& lista,
                             std::string& tipo, double& grueso);
