#pragma once
// Terrain models for the profile tests: CGAL's Delaunay triangulation of
// generated points (general position, so the triangulation is unique), loaded
// into a profile service, and the checks of a sound mesh.
#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_exact_constructions_kernel.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "libs/Vlm4_Perf/c_perfil1.h"

namespace vlm::perf::prueba {

using K = CGAL::Exact_predicates_inexact_constructions_kernel;
using Vb = CGAL::Triangulation_vertex_base_with_info_2<int, K>;
using Tds = CGAL::Triangulation_data_structure_2<Vb>;
using Delaunay = CGAL::Delaunay_triangulation_2<K, Tds>;

using Altura = std::function<double(double, double)>;

// n random points in [0, lado]^2 (plus the four corners), heights from f,
// triangulated by CGAL and handed to the service as points 1..n+4 and
// counter-clockwise triangle slots 0..NoTri.
inline void Carga_TIN(c_Perfil1& p, int n, double lado, const Altura& f, unsigned semilla = 7) {
    std::mt19937 g(semilla);
    std::uniform_real_distribution<double> u(0, lado);
    std::vector<std::pair<K::Point_2, int>> pts;
    std::vector<double> xs{0, lado, lado, 0}, ys{0, 0, lado, lado};
    for (int i = 0; i < n; ++i) {
        xs.push_back(u(g));
        ys.push_back(u(g));
    }
    const int m = static_cast<int>(xs.size());
    p.nPtos = m;
    p.X.ReDim(m);
    p.Y.ReDim(m);
    p.z.ReDim(m);
    p.Nmb.ReDim(m);
    p.Codigo.ReDim(m);
    p.Inform.ReDim(m);
    p.CapaP.ReDim(m);
    for (int i = 1; i <= m; ++i) {
        p.X[i] = xs[i - 1];
        p.Y[i] = ys[i - 1];
        p.z[i] = f(xs[i - 1], ys[i - 1]);
        p.CapaP[i] = 1;
        pts.push_back({K::Point_2(xs[i - 1], ys[i - 1]), i});
    }
    Delaunay dt(pts.begin(), pts.end());
    std::vector<std::array<int, 3>> tri;
    for (auto f2 = dt.finite_faces_begin(); f2 != dt.finite_faces_end(); ++f2)
        tri.push_back({f2->vertex(0)->info(), f2->vertex(1)->info(), f2->vertex(2)->info()});
    const int T = static_cast<int>(tri.size()) - 1;
    VArray<std::int32_t> a, b, c;
    a.ReDim(T);
    b.ReDim(T);
    c.ReDim(T);
    for (int t = 0; t <= T; ++t) a[t] = tri[t][0], b[t] = tri[t][1], c[t] = tri[t][2];
    p.Meter_Pol(0, {}, T, a, b, c);
    p.nocap = 1;
    p.Capas.ReDim(1);
    p.Capas[0].activa = VTrue;
    p.Capas[1].activa = VTrue;
    p.Caprincipal = 1;
}

// Adds a polyline through the given points (indices), returns its number.
inline std::int32_t Añade_Polilinea(c_Perfil1& p, const std::vector<std::int32_t>& v, std::int32_t capa = 1) {
    ++p.NoPoli;
    p.Cn.ReDimPreserve(p.NoPoli);
    udt_Conexion& c = p.Cn[p.NoPoli];
    c.nVer = static_cast<std::int32_t>(v.size());
    c.Ver.ReDim(c.nVer);
    for (std::size_t i = 0; i < v.size(); ++i) c.Ver[i + 1] = v[i];
    c.Capa = capa;
    return p.NoPoli;
}

inline std::int32_t Añade_Punto(c_Perfil1& p, double x, double y, double h) {
    p.Punto_crea("", x, y, h, "", 1);
    return p.nPtos;
}

inline double Area2(const c_Perfil1& p, int t) {
    const auto a = p.V1[t], b = p.V2[t], c = p.V3[t];
    return (p.X[b] - p.X[a]) * (p.Y[c] - p.Y[a]) - (p.Y[b] - p.Y[a]) * (p.X[c] - p.X[a]);
}

inline double Area_Total(const c_Perfil1& p) {
    double s = 0;
    for (int t = 0; t <= p.NoTri; ++t) s += std::abs(Area2(p, t)) / 2;
    return s;
}

// A sound mesh: no degenerate triangle, one orientation, every side used by
// at most two triangles and, when by two, in opposite directions; no two
// model vertices at the same place.
inline void Comprueba_Malla(const c_Perfil1& p) {
    std::map<std::pair<int, int>, int> usos;
    std::set<int> vertices;
    for (int t = 0; t <= p.NoTri; ++t) {
        const double a = Area2(p, t);
        EXPECT_GT(a, 1e-12) << "triangle " << t << " degenerate or turned";
        const int v[3] = {p.V1[t], p.V2[t], p.V3[t]};
        for (int k = 0; k < 3; ++k) {
            vertices.insert(v[k]);
            const auto lado = std::make_pair(v[k], v[(k + 1) % 3]);
            EXPECT_EQ(usos[lado]++, 0) << "side " << lado.first << "-" << lado.second << " used twice the same way";
        }
    }
    std::set<std::pair<long long, long long>> sitios;
    for (int v : vertices)
        EXPECT_TRUE(sitios.insert({std::llround(p.X[v] * 1e5), std::llround(p.Y[v] * 1e5)}).second)
            << "vertex " << v << " repeats a place";
}

// The sides of the model, each once.
inline std::set<std::pair<int, int>> Lados(const c_Perfil1& p) {
    std::set<std::pair<int, int>> s;
    for (int t = 0; t <= p.NoTri; ++t) {
        const int v[3] = {p.V1[t], p.V2[t], p.V3[t]};
        for (int k = 0; k < 3; ++k) s.insert(std::minmax(v[k], v[(k + 1) % 3]));
    }
    return s;
}

}  // namespace vlm::perf::prueba
