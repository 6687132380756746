#pragma once
// The triangle mesh behind c_DT1: an exact Delaunay triangulation of double
// coordinates with neighbour links, and the forcing of a segment into it as
// an edge (constrained Delaunay on both sides of the segment).
//
// Every decision is taken by the exact predicates of Vlm4_Geo, so collinear,
// cocircular and repeated points give a valid triangulation. Cocircular ties
// follow one symbolic rule (the lift of each point is raised by an
// infinitesimal that grows with its (x, y) order, so the greatest of the four
// points decides): the triangulation of a set is unique whatever the order
// of insertion. The hull is closed by a vertex at infinity, so the triangles
// cover the convex hull of the points.
#include <cstdint>
#include <functional>
#include <vector>

namespace vlm::mdt {

// +1 when d lies inside the circle through a, b, c (counter-clockwise),
// -1 outside; a tie is broken by the symbolic rule above (never 0 for four
// distinct points, of which a, b, c not on one line).
int en_circulo_perturbado(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy);

struct Malla {
    const double* x = nullptr;  // coordinates of points 0..n-1 (not owned)
    const double* y = nullptr;
    std::int32_t n = 0;
    // Triangles counter-clockwise: vertices v[3t..3t+2]; vecino[3t+i] is the
    // triangle across the edge opposite v[3t+i], or -1 on the outline.
    std::vector<std::int32_t> v;
    std::vector<std::int32_t> vecino;
    // A triangle of each vertex (-1: none), built on the first forced edge
    // and kept up to date by the forcing.
    std::vector<std::int32_t> incidente;
    std::int32_t triangulos() const { return static_cast<std::int32_t>(v.size() / 3); }
};

// Called every `paso` insertions with the number done; true stops the work.
struct Avance_Malla {
    std::int32_t paso = 0;
    std::function<bool(std::int32_t hechos)> informa;
};

// Delaunay triangulation of points 0..n-1. A point equal to an earlier one
// gets no triangle. All points on one line (or fewer than three distinct
// ones) give no triangle. Returns false when stopped through `avance` (the
// mesh is then empty).
bool triangula_delaunay(const double* x, const double* y, std::int32_t n, Malla& m,
                        const Avance_Malla& avance = {});

// A mesh over the given triangles (vertex triples of any turning sense; those
// on one line are dropped), with its neighbour links.
void malla_de_triangulos(const double* x, const double* y, std::int32_t n, const std::vector<std::int32_t>& tri,
                         Malla& m);

// Why a segment could not be made an edge.
enum class Fallo_Arista {
    Ninguno,
    Fuera_De_Malla,   // the segment leaves the mesh (no triangle on the other side)
    Sin_Vertice,      // an end is not a vertex of any triangle
    Indice_Invalido,  // an end outside 0..n-1, or both ends equal
};

// Makes a-b an edge of the mesh: the triangles it crosses are replaced by the
// constrained Delaunay triangulations of the two point chains on either side
// (as many triangles as were removed). A vertex lying on the segment splits
// it there. Nothing changes when it is already an edge or when it fails.
Fallo_Arista fuerza_arista(Malla& m, std::int32_t a, std::int32_t b);

// True when a-b is an edge of some triangle.
bool es_arista(const Malla& m, std::int32_t a, std::int32_t b);

}  // namespace vlm::mdt
