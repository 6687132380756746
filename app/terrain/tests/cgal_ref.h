/*
 * Converts parallel arrays of integer coordinates into CGAL points tagged with their array index,
 * so triangles can be read back as indices instead of handles. The tagged points feed the
 * unconstrained triangulation here; users of the constrained type insert points and set info()
 * themselves.
 */
#pragma once
// CGAL's exact-predicate Delaunay and constrained Delaunay triangulations of
// the same integer points, as the independent reference of the terrain tests
// and benchmarks.
#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace vlm::terreno::prueba {

using K = CGAL::Exact_predicates_inexact_constructions_kernel;
using Vb = CGAL::Triangulation_vertex_base_with_info_2<std::int32_t, K>;
using Tds = CGAL::Triangulation_data_structure_2<Vb>;
using DT = CGAL::Delaunay_triangulation_2<K, Tds>;

using CVb = CGAL::Triangulation_vertex_base_with_info_2<std::int32_t, K>;
using CFb = CGAL::Constrained_triangulation_face_base_2<K>;
using CTds = CGAL::Triangulation_data_structure_2<CVb, CFb>;
using CDT = CGAL::Constrained_Delaunay_triangulation_2<K, CTds, CGAL::Exact_predicates_tag>;

// Indices start at 0, and y must be at least as long as x, whose size alone bounds the loop.
inline std::vector<std::pair<K::Point_2, std::int32_t>> puntos_cgal(const std::vector<std::int32_t>& x,
                                                                   const std::vector<std::int32_t>& y) {
    std::vector<std::pair<K::Point_2, std::int32_t>> p;
    p.reserve(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) p.push_back({K::Point_2(x[i], y[i]), std::int32_t(i)});
    return p;
}

// Delaunay triangles of the points as index triples (range insertion).
inline std::vector<std::int32_t> delaunay_cgal(const std::vector<std::int32_t>& x,
                                               const std::vector<std::int32_t>& y) {
    auto p = puntos_cgal(x, y);
    // CGAL may reorder the range while inserting, so the index travels with its point; coincident
    // points share one vertex and keep one index.
    DT dt(p.begin(), p.end());
    std::vector<std::int32_t> t;
    // Finite faces leave out those touching the infinite vertex, which has no input index. Four
    // corners of a square give two faces, six entries; collinear points give none.
    for (auto f : dt.finite_face_handles())
        for (int k = 0; k < 3; ++k) t.push_back(f->vertex(k)->info());
    return t;
}

}  // namespace vlm::terreno::prueba
