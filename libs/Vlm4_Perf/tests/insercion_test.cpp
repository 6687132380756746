// Insertion of points and polylines into the terrain model: the mesh stays
// sound (one orientation, sides used at most twice, the area unchanged), the
// polyline runs along model edges through the vertices CGAL's constrained
// triangulation puts on it, and heights and codes are kept.
#include <gtest/gtest.h>

#include <CGAL/Constrained_Delaunay_triangulation_2.h>

#include <cmath>
#include <set>
#include <vector>

#include "libs/Vlm4_Perf/c_perfil1.h"
#include "libs/Vlm4_Perf/tests/tin_prueba.h"
#include "vlm_test/support.h"

namespace {

using namespace vlm::perf::prueba;

double plano(double x, double y) { return 10 + 0.01 * x + 0.02 * y; }

TEST(Insercion, PuntoDentroEnUnLadoEnUnVerticeYFuera) {
    c_Perfil1 p;
    Carga_TIN(p, 40, 100, plano);
    const double area = Area_Total(p);
    const std::int32_t n0 = p.NoTri;
    struct Caso {
        double x, y;
        std::int32_t crecen;
    };
    // Inside: one triangle into three. On the side between two model points:
    // both triangles of the side into two. On a vertex or off the model: nothing.
    const double xl = (p.X[1] + p.X[2]) / 2, yl = (p.Y[1] + p.Y[2]) / 2;  // the bottom border side
    const double xv = p.X[p.V1[3]], yv = p.Y[p.V1[3]];
    std::int32_t esperado = n0;
    for (const Caso& c : {Caso{50.123, 50.456, 2}, Caso{xv, yv, 0}, Caso{-20, 30, 0}}) {
        auto k = Añade_Punto(p, c.x, c.y, plano(c.x, c.y));
        p.MDT_pto_inserta(k);
        esperado += c.crecen;
        EXPECT_EQ(p.NoTri, esperado) << c.x;
    }
    Comprueba_Malla(p);
    EXPECT_NEAR(Area_Total(p), area, 1e-6);
    // A side inside the model: take one shared by two triangles.
    const auto lados = Lados(p);
    std::pair<int, int> interior{0, 0};
    for (const auto& l : lados) {
        int usos = 0;
        for (int t = 0; t <= p.NoTri; ++t) {
            const std::set<int> v{p.V1[t], p.V2[t], p.V3[t]};
            usos += v.count(l.first) && v.count(l.second);
        }
        if (usos == 2) {
            interior = l;
            break;
        }
    }
    ASSERT_NE(interior.first, 0);
    const double xm = (p.X[interior.first] + p.X[interior.second]) / 2;
    const double ym = (p.Y[interior.first] + p.Y[interior.second]) / 2;
    auto k = Añade_Punto(p, xm, ym, plano(xm, ym));
    const std::int32_t antes = p.NoTri;
    p.MDT_pto_inserta(k);
    EXPECT_EQ(p.NoTri, antes + 2);
    Comprueba_Malla(p);
    EXPECT_NEAR(Area_Total(p), area, 1e-6);
    // On the border side only its one triangle is split.
    auto b = Añade_Punto(p, xl, yl, plano(xl, yl));
    const std::int32_t antes2 = p.NoTri;
    p.MDT_pto_inserta(b);
    EXPECT_LE(p.NoTri, antes2 + 1);
    Comprueba_Malla(p);
    EXPECT_NEAR(Area_Total(p), area, 1e-6);
    // A one-triangle model (NoTri 0) takes a point too.
    c_Perfil1 q;
    q.nPtos = 3;
    q.X.assign({0, 0, 10, 0});
    q.Y.assign({0, 0, 0, 10});
    q.z.assign({0, 1, 2, 3});
    VArray<std::int32_t> a1, a2, a3;
    a1.assign({1});
    a2.assign({2});
    a3.assign({3});
    q.Meter_Pol(0, {}, 0, a1, a2, a3);
    auto c = Añade_Punto(q, 2, 2, 0);
    q.MDT_pto_inserta(c);
    EXPECT_EQ(q.NoTri, 2);
    Comprueba_Malla(q);
}

// The drawing record of a generated model with one polyline over it.
u_Velmora1 registro(c_Perfil1& p, const std::vector<std::pair<double, double>>& vertices, bool capa_apagada = false) {
    std::vector<std::int32_t> v;
    for (const auto& [x, y] : vertices) v.push_back(Añade_Punto(p, x, y, 50));
    Añade_Polilinea(p, v);
    p.Cn[1].Ver[0] = -100;  // the polyline's type code
    if (capa_apagada) p.Capas[1].activa = VFalse;
    u_Velmora1 r = p.Sacar();
    r.CLASE = "PLANTA";
    r.Nombre = "Terreno";
    return r;
}

// The model vertices CGAL's constrained triangulation of the same points
// puts on the polyline, in order along it.
std::vector<std::pair<double, double>> en_la_restriccion(const c_Perfil1& p, const std::vector<std::int32_t>& usados,
                                                          const std::vector<std::pair<double, double>>& pol) {
    using CDT = CGAL::Constrained_Delaunay_triangulation_2<K, CGAL::Default, CGAL::Exact_predicates_tag>;
    CDT cdt;
    for (int i : usados) cdt.insert(CDT::Point(p.X[i], p.Y[i]));
    std::vector<std::pair<double, double>> r;
    for (std::size_t i = 1; i < pol.size(); ++i) {
        const auto a = cdt.insert(CDT::Point(pol[i - 1].first, pol[i - 1].second));
        const auto b = cdt.insert(CDT::Point(pol[i].first, pol[i].second));
        cdt.insert_constraint(a, b);
    }
    // Walk the polyline: the vertices on each segment, ordered along it.
    for (std::size_t i = 1; i < pol.size(); ++i) {
        const K::Segment_2 s(K::Point_2(pol[i - 1].first, pol[i - 1].second), K::Point_2(pol[i].first, pol[i].second));
        std::vector<std::pair<double, std::pair<double, double>>> en;
        for (auto v = cdt.finite_vertices_begin(); v != cdt.finite_vertices_end(); ++v)
            if (CGAL::squared_distance(s, v->point()) < 1e-12)
                en.push_back({CGAL::squared_distance(s.source(), v->point()), {v->point().x(), v->point().y()}});
        std::sort(en.begin(), en.end());
        for (std::size_t k = (i == 1 ? 0 : 1); k < en.size(); ++k) r.push_back(en[k].second);
    }
    return r;
}

struct Resultado {
    c_Perfil1 p;
    u_Velmora1 r;
};

void comprueba_rotura(const u_Velmora1& r, const std::vector<std::pair<double, double>>& cgal) {
    c_Perfil1 q;
    q.Meter(r);
    Comprueba_Malla(q);
    const auto lados = Lados(q);
    const udt_Conexion& pol = r.Cn.Cn[1];
    for (int i = 2; i <= pol.nVer; ++i)
        EXPECT_TRUE(lados.count(std::minmax(pol.Ver[i - 1], pol.Ver[i]))) << "segment " << i << " is no model edge";
    // Every vertex CGAL puts on the constraint is on the polyline, in order.
    std::size_t j = 0;
    for (int i = 1; i <= pol.nVer && j < cgal.size(); ++i)
        if (std::abs(r.Pt.X[pol.Ver[i]] - cgal[j].first) < 1e-9 && std::abs(r.Pt.Y[pol.Ver[i]] - cgal[j].second) < 1e-9)
            ++j;
    EXPECT_EQ(j, cgal.size());
}

TEST(Insercion, PolilineaComoLineaDeRotura) {
    const std::vector<std::pair<double, double>> trazado{{5.5, 7.25}, {40.3, 61.7}, {91.1, 30.2}, {60.7, 4.9}};
    c_Perfil1 p;
    Carga_TIN(p, 150, 100, plano);
    const double area = Area_Total(p);
    u_Velmora1 r = registro(p, trazado);
    std::vector<std::int32_t> modelo;
    for (int i = 1; i <= p.nPtos - 4; ++i) modelo.push_back(i);
    const auto cgal = en_la_restriccion(p, modelo, trazado);
    c_Perfil1 s;
    std::int32_t pol = 1;
    bool proyectar = true;
    s.MDT_inserta_pol(pol, r, proyectar, nullptr);
    EXPECT_EQ(r.CLASE, "PLANTA");
    EXPECT_EQ(r.Nombre, "Terreno");
    EXPECT_EQ(r.Cn.Cn[1].Ver[0], -100);
    EXPECT_GT(r.Cn.Cn[1].nVer, 4);
    comprueba_rotura(r, cgal);
    c_Perfil1 q;
    q.Meter(r);
    EXPECT_NEAR(Area_Total(q), area, 1e-6);
    // Draped: every vertex and crossing point on the plane.
    for (int i = 1; i <= r.Cn.Cn[1].nVer; ++i) {
        const int k = r.Cn.Cn[1].Ver[i];
        EXPECT_NEAR(r.Pt.z[k], plano(r.Pt.X[k], r.Pt.Y[k]), 1e-6);
        if (k > p.nPtos) {
            EXPECT_EQ(r.Pt.Codigo[k], "Mdt");
        }
    }
}

TEST(Insercion, SegmentoPorUnVerticeYCapaApagada) {
    c_Perfil1 p;
    Carga_TIN(p, 80, 100, plano);
    // Through model vertex 7 exactly, and beyond it; the polyline's layer off.
    const double x7 = p.X[7], y7 = p.Y[7];
    const std::vector<std::pair<double, double>> trazado{{x7 - 30 * 0.6, y7 - 30 * 0.8 + 0}, {x7 + 20 * 0.6, y7 + 20 * 0.8}};
    bool dentro = true;
    for (const auto& [x, y] : trazado) dentro = dentro && x > 0 && x < 100 && y > 0 && y < 100;
    ASSERT_TRUE(dentro);
    const double area = Area_Total(p);
    u_Velmora1 r = registro(p, trazado, true);
    std::vector<std::int32_t> modelo;
    for (int i = 1; i <= p.nPtos - 2; ++i) modelo.push_back(i);
    const auto cgal = en_la_restriccion(p, modelo, trazado);
    c_Perfil1 s;
    std::int32_t pol = 1;
    bool proyectar = false;
    s.MDT_inserta_pol(pol, r, proyectar, nullptr);
    comprueba_rotura(r, cgal);
    const udt_Conexion& c = r.Cn.Cn[1];
    bool pasa = false;
    for (int i = 1; i <= c.nVer; ++i) pasa = pasa || c.Ver[i] == 7;
    EXPECT_TRUE(pasa);
    // No crossing point made twice: the polyline's vertices are distinct places.
    std::set<std::pair<long long, long long>> sitios;
    for (int i = 1; i <= c.nVer; ++i)
        EXPECT_TRUE(sitios.insert({std::llround(r.Pt.X[c.Ver[i]] * 1e4), std::llround(r.Pt.Y[c.Ver[i]] * 1e4)}).second);
    c_Perfil1 q;
    q.Meter(r);
    EXPECT_NEAR(Area_Total(q), area, 1e-6);
    // Not draped: the crossing points take the polyline's heights, between
    // its ends (50) and the model vertex it passes through.
    const double lo = std::min(50.0, r.Pt.z[7]), hi = std::max(50.0, r.Pt.z[7]);
    for (int i = 1; i <= c.nVer; ++i)
        if (c.Ver[i] > p.nPtos) {
            EXPECT_GE(r.Pt.z[c.Ver[i]], lo - 1e-9);
            EXPECT_LE(r.Pt.z[c.Ver[i]], hi + 1e-9);
        }
}

TEST(Insercion, VerticeFueraDelModeloConservaSuCotaYUnFalloNoTocaElRegistro) {
    vlm::test::FreshProfile perfil;
    c_Perfil1 p;
    Carga_TIN(p, 30, 100, plano);
    u_Velmora1 r = registro(p, {{50, 50}, {150, 50}});
    c_Perfil1 s;
    std::int32_t pol = 1;
    bool proyectar = true;
    s.MDT_inserta_pol(pol, r, proyectar, nullptr);
    const udt_Conexion& c = r.Cn.Cn[1];
    EXPECT_EQ(r.Pt.z[c.Ver[c.nVer]], 50);  // off the model: its own height, not -0.0007
    EXPECT_NEAR(r.Pt.z[c.Ver[1]], plano(50, 50), 1e-9);
    Comprueba_Malla(s);
    // A polyline that is not there: reported, the record untouched.
    const u_Velmora1 antes = r;
    pol = 9;
    s.MDT_inserta_pol(pol, r, proyectar, nullptr);
    EXPECT_EQ(r, antes);
}

}  // namespace

namespace {

TEST(Insercion, TramosQueYaSonAristasYPolilineaCerrada) {
    c_Perfil1 p;
    Carga_TIN(p, 40, 100, plano);
    // A closed polyline around one triangle: every segment already an edge,
    // the closing vertex already a model vertex.
    const std::int32_t a = p.V1[5], b = p.V2[5], c = p.V3[5];
    Añade_Polilinea(p, {a, b, c, a});
    u_Velmora1 r = p.Sacar();
    const std::int32_t triangulos = p.NoTri, puntos = p.nPtos;
    c_Perfil1 s;
    std::int32_t pol = 1;
    bool proyectar = false;
    s.MDT_inserta_pol(pol, r, proyectar, nullptr);
    EXPECT_EQ(r.Tr.NoTri, triangulos);
    EXPECT_EQ(r.Pt.nPtos, puntos);
    EXPECT_EQ(r.Cn.Cn[1].nVer, 4);
    EXPECT_EQ(r.Cn.Cn[1].Ver[4], a);
}

}  // namespace
