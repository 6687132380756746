// The terrain model class: its triangles against CGAL's Delaunay and
// constrained Delaunay triangulations of the same points, and the behaviour
// its callers see (lists, filter, break lines, progress, abort, error log).
#include <gtest/gtest.h>

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "libs/Vlm4_Mdt/c_dt1.h"
#include "libs/Vlm4_Mdt/malla_delaunay.h"
#include "platform/dialogs/dialogos_guion.h"
#include "platform/settings/settings.h"

namespace {

using vlm::mdt::c_DT1;
using Tri = std::array<std::int32_t, 3>;

using K = CGAL::Exact_predicates_inexact_constructions_kernel;
using Vb = CGAL::Triangulation_vertex_base_with_info_2<std::int32_t, K>;
using DT = CGAL::Delaunay_triangulation_2<K, CGAL::Triangulation_data_structure_2<Vb>>;
using CFb = CGAL::Constrained_triangulation_face_base_2<K>;
using CDT = CGAL::Constrained_Delaunay_triangulation_2<K, CGAL::Triangulation_data_structure_2<Vb, CFb>,
                                                       CGAL::Exact_predicates_tag>;

// Points 1..n as the class takes them (element 0 unused).
struct Nube {
    // Element 0 is padding, so an index handed to the model, to CGAL or to a segment list is the
    // same number, starting at 1.
    std::vector<double> x{0}, y{0}, z{0};
    // The tests in this file leave the height at its default, because they compare triangles by
    // vertex index alone.
    void pon(double px, double py, double pz = 100) {
        x.push_back(px);
        y.push_back(py);
        z.push_back(pz);
    }
    // The padding is not counted, so an empty cloud gives 0.
    std::int32_t n() const { return static_cast<std::int32_t>(x.size()) - 1; }
};

// Each triangle rotated to start at its least index, the list sorted.
std::vector<Tri> canonicos(std::vector<Tri> t) {
    // Rotation keeps the cyclic order, so the turning sense still counts in the comparison:
    // {3,1,2} becomes {1,2,3}, but {3,2,1} becomes {1,3,2}.
    for (auto& a : t) std::rotate(a.begin(), std::min_element(a.begin(), a.end()), a.end());
    std::sort(t.begin(), t.end());
    return t;
}

std::vector<Tri> del_modelo(const c_DT1& d) {
    // Saca hands out the index of the last triangle, not a count: 3 means four triangles. Starting
    // at -1 keeps the loop below from running unless Saca sets a higher value.
    std::int32_t n = -1;
    std::vector<std::int32_t> a, b, c;
    d.Saca(n, a, b, c);
    std::vector<Tri> t;
    for (std::int32_t i = 0; i <= n; ++i) t.push_back({a[i], b[i], c[i]});
    return canonicos(t);
}

template <class T>
std::vector<Tri> de_cgal(const T& dt) {
    std::vector<Tri> t;
    // Finite faces leave out those that touch CGAL's infinite vertex. CGAL stores vertices
    // counter-clockwise, so equal lists also prove that the model's triangles turn that way.
    for (auto f : dt.finite_face_handles()) t.push_back({f->vertex(0)->info(), f->vertex(1)->info(), f->vertex(2)->info()});
    return canonicos(t);
}

std::vector<std::pair<K::Point_2, std::int32_t>> puntos(const Nube& p) {
    std::vector<std::pair<K::Point_2, std::int32_t>> v;
    for (std::int32_t i = 1; i <= p.n(); ++i) v.push_back({K::Point_2(p.x[i], p.y[i]), i});
    return v;
}

// The segment lists need the same padding at element 0 when they are not empty. A max_arista of 0
// switches the edge length filter off, which the comparison with CGAL needs because CGAL drops no
// long triangles.
std::vector<Tri> modelo(const Nube& p, const std::vector<std::int32_t>& l1 = {}, const std::vector<std::int32_t>& l2 = {},
                        double max_arista = 0) {
    c_DT1 d;
    d.Mete_datos(p.x, p.y, p.z, l1, l2);
    d.createTIN(max_arista);
    return del_modelo(d);
}

Nube uniforme(int n, double x0, double y0, double lado, unsigned semilla) {
    // The fixed seed repeats the cloud from run to run. Another standard library may draw other
    // values, which does no harm since both triangulations get the same points.
    std::mt19937_64 g(semilla);
    std::uniform_real_distribution<double> u(0, lado);
    Nube p;
    for (int i = 0; i < n; ++i) p.pon(x0 + u(g), y0 + u(g));
    return p;
}

Nube rejilla(int lado, double paso, double x0, double y0) {
    Nube p;
    // The x index is the outer one, so point (i, j) has index lado * i + j + 1. The four corners
    // of a cell are cocircular when the coordinates are exact, so the tie rule has to choose each
    // diagonal.
    for (int i = 0; i < lado; ++i)
        for (int j = 0; j < lado; ++j) p.pon(x0 + i * paso, y0 + j * paso);
    return p;
}

// Points close to one line: a tiny offset off it, every fifth point on it.
Nube casi_en_linea(int n, unsigned semilla) {
    std::mt19937_64 g(semilla);
    // Near 4000000 neighbouring doubles are about 4.7e-10 apart, so an offset of up to 1e-9 moves
    // a point by only about two steps. Orientation tests then work at the limit of the
    // coordinates, where rounded arithmetic could give the wrong sign.
    std::uniform_real_distribution<double> u(0, 1000), e(-1e-9, 1e-9);
    Nube p;
    for (int i = 0; i < n; ++i) {
        const double t = u(g);
        p.pon(500000 + t, 4000000 + 0.5 * t + (i % 5 == 0 ? 0.0 : e(g)));
    }
    return p;
}

struct Caso {
    const char* nombre;
    Nube puntos;
};

// Whole lists can be compared only if cocircular ties are settled as CGAL settles them. Another
// choice of diagonal would be just as valid a Delaunay triangulation, yet would fail the grid
// cases.
TEST(ModeloDelaunay, TriangulosIgualesALosDeCgal) {
    Nube rep = uniforme(300, 0, 0, 50, 5);
    // The copies get indexes 301 to 340, none of which may appear in a triangle. pon takes its
    // arguments by value, so the coordinate is read before the vector grows.
    for (int i = 1; i <= 40; ++i) rep.pon(rep.x[i], rep.y[i]);  // repeated points: the first is kept
    Nube redondos = uniforme(2000, 0, 0, 0, 1);
    {
        std::mt19937_64 g(3);
        // Each axis has 41 values, so 1500 draws fall on 1681 places and repeats are practically
        // certain.
        std::uniform_int_distribution<int> u(0, 40);
        redondos = Nube();
        for (int i = 0; i < 1500; ++i) redondos.pon(u(g), u(g));  // many cocircular and repeated
    }
    // In the UTM cases large coordinates leave fewer bits for the differences between points. The
    // step 0.1 has no exact binary form, so the corners of a cell there are often only nearly
    // cocircular, and the rounded coordinates decide the diagonal instead of the tie rule.
    const Caso casos[] = {
        {"uniforme", uniforme(3000, 0, 0, 1000, 7)},
        {"uniforme UTM", uniforme(3000, 500000, 4000000, 2000, 11)},
        {"rejilla", rejilla(40, 5, 0, 0)},
        {"rejilla UTM", rejilla(30, 0.1, 312345.25, 4123456.5)},
        {"enteros con repetidos", redondos},
        {"casi en linea", casi_en_linea(800, 13)},
        {"repetidos", rep},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto p = puntos(c.puntos);
        DT dt;
        for (const auto& [q, i] : p) {
            // For a repeated point insert returns the vertex already there and the count stays the
            // same. Without this check the later index would overwrite the first one, such as 301
            // over 1 in the last case.
            const auto antes = dt.number_of_vertices();
            auto v = dt.insert(q);
            if (dt.number_of_vertices() > antes) v->info() = i;  // the first of repeated points names the vertex
        }
        const auto nuestro = modelo(c.puntos), suyo = de_cgal(dt);
        EXPECT_EQ(nuestro.size(), suyo.size());
        // Comparing inside EXPECT_TRUE keeps a failure from printing thousands of triangles; the
        // sizes above give the first hint.
        EXPECT_TRUE(nuestro == suyo);
    }
}

TEST(ModeloDelaunay, LineasDeRoturaSonAristasComoEnCgal) {
    struct Caso_R {
        const char* nombre;
        Nube puntos;
        std::vector<std::pair<std::int32_t, std::int32_t>> segmentos;
    };
    Nube u = uniforme(1500, 0, 0, 100, 21);
    Nube g = rejilla(20, 1, 0, 0);  // 400 points, index = 20 i + j + 1
    // Long segments that do not cross one another: in bands of y, from the
    // left-most point of the band to its right-most one.
    std::vector<std::pair<std::int32_t, std::int32_t>> largos;
    // The bands start at 5, 20, 35, 50, 65 and 80 and are 2 high, so their segments cannot meet.
    for (double y0 = 5; y0 < 95; y0 += 15) {
        // 0 means no point found yet, which works because real indexes start at 1. A band covers 2
        // of the 100 units of height, so about 30 of the 1500 points are expected in it.
        std::int32_t a = 0, b = 0;
        for (int i = 1; i <= u.n(); ++i)
            if (u.y[i] > y0 && u.y[i] < y0 + 2) {
                if (!a || u.x[i] < u.x[a]) a = i;
                if (!b || u.x[i] > u.x[b]) b = i;
            }
        largos.push_back({a, b});
    }
    // With index = 20 i + j + 1, 204 is (10, 3) and 372 is (18, 11), a true diagonal through seven
    // points in between. 45 is (2, 4) and 320 is (15, 19): the steps 13 and 15 share no factor, so
    // that segment touches no grid point between its ends and has to cut through edges.
    const Caso_R casos[] = {
        {"uniforme", u, largos},
        // Along grid lines (split at every point on them: the hull's side,
        // an inner row, a diagonal) and across the grid.
        {"rejilla", g, {{1, 381}, {3, 383}, {204, 372}, {45, 320}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto p = puntos(c.puntos);
        CDT cdt;
        // The empty handle at position 0 lets vh be indexed by point number.
        std::vector<CDT::Vertex_handle> vh{CDT::Vertex_handle()};
        for (const auto& [q, i] : p) {
            vh.push_back(cdt.insert(q));
            vh.back()->info() = i;
        }
        std::vector<std::int32_t> l1{0}, l2{0};
        // All points go in before the constraints, so CGAL splits a constraint at the points it
        // passes through, as the model must. Segments added here must not cross: with this
        // intersection tag CGAL would add a vertex at the crossing, which has no point number.
        for (auto [a, b] : c.segmentos) {
            cdt.insert_constraint(vh[a], vh[b]);
            l1.push_back(a);
            l2.push_back(b);
        }
        ASSERT_TRUE(cdt.is_valid());
        const auto nuestro = modelo(c.puntos, l1, l2), suyo = de_cgal(cdt);
        EXPECT_EQ(nuestro.size(), suyo.size());
        EXPECT_TRUE(nuestro == suyo);
    }
}

// A 10 x 10 square with its centre: four triangles meeting at the centre.
Nube cuadrado_con_centro() {
    Nube p;
    p.pon(0, 0);
    p.pon(10, 0);
    p.pon(10, 10);
    p.pon(0, 10);
    // Half a unit above the diagonal, so segment 1-3 passes beside this point and crosses edge
    // 2-5. At (5, 5) the segment would be split here instead.
    p.pon(5, 5.5);
    return p;
}

TEST(ModeloDelaunay, CasosDelModeloPequeno) {
    struct C {
        const char* nombre;
        std::vector<std::array<double, 2>> p;
        double max_arista;
        // The expected return value is the last triangle index with a floor of 0: the square's two
        // triangles give 1, while one triangle and none both give 0. That is why the number handed
        // out is checked separately.
        std::int32_t devuelve;
        std::size_t triangulos;
    };
    // An edge must be shorter than the limit: the triangle with sides 3, 4 and 5 stays at 40 and
    // goes at 5. The diagonal of the square, about 14.1, passes at 40.
    const C casos[] = {
        {"sin triangulo: dos puntos", {{0, 0}, {1, 1}}, 40, 0, 0},
        {"tres en linea", {{0, 0}, {1, 1}, {2, 2}}, 40, 0, 0},
        // One kept triangle is handed out although Nmodel cannot tell it from none.
        {"un triangulo", {{0, 0}, {3, 0}, {0, 4}}, 40, 0, 1},
        {"cuadrado", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 40, 1, 2},
        {"arista igual al maximo cae", {{0, 0}, {3, 0}, {0, 4}}, 5, 0, 0},
        {"sin filtro", {{0, 0}, {300, 0}, {0, 400}}, 0, 0, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Nube p;
        for (auto q : c.p) p.pon(q[0], q[1]);
        c_DT1 d;
        d.Mete_datos(p.x, p.y, p.z, {}, {});
        EXPECT_EQ(d.createTIN(c.max_arista), c.devuelve);
        EXPECT_EQ(d.Npts, p.n());
        EXPECT_EQ(del_modelo(d).size(), c.triangulos);
    }
}

TEST(ModeloDelaunay, TriangulaSinDistanciaUsaCuarenta) {
    struct C {
        double lado;  // longest edge of the one triangle
        std::size_t triangulos;
    };
    // The two slanted edges measure about 21.9 and 24.6, so only the base decides against the
    // limit of 40.
    for (const C c : {C{39, 1}, C{45, 0}}) {
        SCOPED_TRACE(c.lado);
        Nube p;
        p.pon(0, 0);
        p.pon(c.lado, 0);
        p.pon(c.lado / 2, 10);
        c_DT1 d;
        d.Mete_datos(p.x, p.y, p.z, {}, {});
        // Here 0 selects the default of 40, unlike in createTIN, where 0 means no filter. The
        // default goes into Distancia0 and the caller's variable must stay 0.
        double distancia = 0;
        d.Triangula(nullptr, distancia);
        EXPECT_EQ(distancia, 0);
        EXPECT_EQ(d.Distancia0, 40);
        EXPECT_EQ(del_modelo(d).size(), c.triangulos);
    }
}

TEST(ModeloDelaunay, RoturaSobreModeloDado) {
    Nube p = cuadrado_con_centro();
    c_DT1 base;
    base.Mete_datos(p.x, p.y, p.z, {}, {});
    base.createTIN(0);
    std::int32_t n = -1;
    std::vector<std::int32_t> a, b, c;
    base.Saca(n, a, b, c);
    // A fatal check, since the cases below hand these lists on as a model of four triangles.
    ASSERT_EQ(n, 3);

    struct C {
        const char* nombre;
        std::int32_t l1, l2;
        bool arista_nueva;
    };
    const C casos[] = {
        {"ya es arista", 1, 5, false},
        {"cruza una arista", 1, 3, true},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        c_DT1 d;
        d.Mete_datos(p.x, p.y, p.z, {0, k.l1}, {0, k.l2});
        // The model is given rather than built, so the segment list is prepared by an explicit
        // call before Rotura uses it.
        d.getObjects();
        d.Rotura(nullptr, 0, n, a, b, c);
        auto t = del_modelo(d);
        EXPECT_EQ(t.size(), 4u);  // as many triangles as before
        // Any two vertices of a triangle are joined by an edge, so one triangle holding both ends
        // is enough.
        const bool tiene = std::any_of(t.begin(), t.end(), [&](const Tri& r) {
            return std::count(r.begin(), r.end(), k.l1) && std::count(r.begin(), r.end(), k.l2);
        });
        EXPECT_TRUE(tiene);
        // A segment that is already an edge must leave every triangle as it was, not just the
        // count.
        if (!k.arista_nueva) { EXPECT_EQ(t, del_modelo(base)); }
    }
}

TEST(ModeloDelaunay, RoturaQueSaleDelModeloSeAnotaYNoLoRompe) {
    // An L of four triangles; the segment 3-5 passes over the notch.
    Nube p;
    p.pon(0, 0);   // 1
    p.pon(10, 0);  // 2
    p.pon(10, 5);  // 3
    p.pon(5, 5);   // 4
    p.pon(5, 10);  // 5
    p.pon(0, 10);  // 6
    // A fan around point 1: 1-2-3, 1-3-4, 1-4-5 and 1-5-6. Triangle lists start at element 0,
    // without the padding of the point and segment lists, so the last index passed below is 3.
    const std::vector<std::int32_t> a2{1, 1, 1, 1}, b2{2, 3, 4, 5}, c2{3, 4, 5, 6};
    c_DT1 d;
    d.Mete_datos(p.x, p.y, p.z, {0, 3}, {0, 5});
    d.getObjects();
    d.Rotura(nullptr, 0, 3, a2, b2, c2);
    EXPECT_EQ(del_modelo(d).size(), 4u);
    EXPECT_EQ(vlm::platform::settings_get("Velmora", "Velmora Errores", "1").value_or(""),
              "*# *Couldn't find oposite vertex of triangle");
    // Stored settings outlive the test, and the checks on the log expect numbering to start at 1,
    // so the entries are removed.
    vlm::platform::settings_delete_section("Velmora", "Velmora Errores");
}

TEST(ModeloDelaunay, SegmentoPartidoEnLosPuntosQueToca) {
    // A horizontal segment with two points on it and one just off it.
    Nube p;
    p.pon(0, 0);
    p.pon(10, 0);
    p.pon(7, 0);
    p.pon(3, 0);
    // Exact arithmetic tells this point from one on the segment; a tolerance would split the
    // segment here as well.
    p.pon(5, 1e-12);
    p.pon(5, 4);
    c_DT1 d;
    d.Mete_datos(p.x, p.y, p.z, {0, 1}, {0, 2});
    d.getObjects();
    // Fatal, because the next check reads the lists up to element 3.
    ASSERT_EQ(d.Nseg, 3);
    // The pieces run from the first end to the second by position, not by index: 1-4 at x = 3, 4-3
    // at x = 7, then 3-2.
    EXPECT_EQ((std::vector<std::int32_t>{d.S1[1], d.S2[1], d.S1[2], d.S2[2], d.S1[3], d.S2[3]}),
              (std::vector<std::int32_t>{1, 4, 4, 3, 3, 2}));
}

class Formulario_Memoria : public vlm::mdt::Formulario_Progreso {
public:
    // Neither value is expected from a real run, so -1 shows that the bar was never set.
    double max = -1, valor = -1;
    std::vector<std::string> textos;
    int puntero = -1;
    int abortar_en = -1;  // Abortar answers true from this call on
    int llamadas = 0;
    void ProgressBar1(bool, double, double m) override { max = m; }
    void ProgressBar1_Value(double v) override { valor = v; }
    void LabXYZ(const std::string& t) override { textos.push_back(t); }
    void MousePointer(int p) override { puntero = p; }
    // Calls are counted only while abortar_en is not negative. With 2, the first two calls answer
    // false and the third answers true.
    bool Abortar() override { return abortar_en >= 0 && ++llamadas > abortar_en; }
};

TEST(ModeloDelaunay, IntervaloDeProgreso) {
    struct C {
        std::int32_t n;
        std::int16_t partes;
        std::int32_t paso;
        double max;
    };
    // In all four cases the bar's maximum is n / paso + 1 in whole numbers: 100000 / 200 + 1 = 501
    // and 50 / 5 + 1 = 11. The step is 1 even for n = 0, so it can serve as a divisor.
    const C casos[] = {{3, 500, 1, 4}, {0, 500, 1, 1}, {100000, 500, 200, 501}, {50, 100, 5, 11}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.n);
        Formulario_Memoria f;
        c_DT1 d;
        d.M = &f;
        EXPECT_EQ(d.Progreso_Inicia_intervalo(c.n, c.partes, false), c.paso);
        EXPECT_EQ(f.max, c.max);
        // The pointer is 11 once an interval has begun and must be back at 0 after a full run, as
        // the next test checks.
        EXPECT_EQ(f.puntero, 11);
    }
}

TEST(ModeloDelaunay, ProgresoYAbortoPorRun) {
    Nube p = uniforme(2000, 0, 0, 100, 3);
    Formulario_Memoria f;
    c_DT1 d;
    d.Mete_datos(p.x, p.y, p.z, {}, {});
    d.Triangula(&f, 10);
    EXPECT_EQ(f.puntero, 0);
    ASSERT_FALSE(f.textos.empty());
    // The last text must show the full count, whatever the reporting step.
    EXPECT_EQ(f.textos.back(), "Analizando Puntos  2000 de 2000");

    // An abort asked by the form or by the stored answer ends the run empty;
    // the next run on the same object builds again.
    for (int via = 0; via < 2; ++via) {
        SCOPED_TRACE(via);
        Formulario_Memoria g;
        if (via == 0) {
            g.abortar_en = 2;
        } else {
            vlm::platform::settings_save("Velmora", "Control", "Abortar", "Si");
        }
        c_DT1 e;
        e.Mete_datos(p.x, p.y, p.z, {}, {});
        e.Triangula(&g, 10);
        EXPECT_TRUE(e.Aborted);
        EXPECT_TRUE(del_modelo(e).empty());
        // The stored answer would also stop the second run, so it goes first. In the other case
        // there is no such key.
        vlm::platform::settings_delete_key("Velmora", "Control", "Abortar");
        g.abortar_en = -1;
        e.Triangula(&g, 10);
        EXPECT_FALSE(e.Aborted);
        // Same points and same limit as d, so any triangle left from the stopped run, or a flag
        // not cleared, would show up here.
        EXPECT_EQ(del_modelo(e), del_modelo(d));
    }
}

TEST(ModeloDelaunay, RegistroDeErroresGuardaOnce) {
    vlm::platform::DialogosGuionados guion;
    // For the rest of the test, boxes go to the script, which records them in llamadas.
    vlm::platform::DialogosGuionados::Instala instala(guion);
    c_DT1 d;
    // Twelve errors against a log that holds eleven: the count stops at 11 and the twelfth leaves
    // no entry.
    for (int i = 1; i <= 12; ++i) {
        // ErrBox takes this by reference. It starts as true so that the later check can see it
        // turned to false when the box is shown.
        bool pasa = true;
        d.ErrBox("fallo " + std::to_string(i), "16", "Velmora: MDT", pasa);
    }
    EXPECT_EQ(vlm::platform::settings_get("Velmora", "Velmora Errores", "Cantidad").value_or(""), "11");
    EXPECT_EQ(vlm::platform::settings_get("Velmora", "Velmora Errores", "11").value_or(""), "*# fallo 11");
    EXPECT_FALSE(vlm::platform::settings_get("Velmora", "Velmora Errores", "12"));
    // The second section uses the same numbering; these errors are given no point, and the entry
    // reads ---.
    EXPECT_EQ(vlm::platform::settings_get("Velmora", "Velmora ErroresPtos", "3").value_or(""), "---");
    EXPECT_TRUE(guion.llamadas.empty());
    // With "Verlos" on, the box shows even when the log is full.
    vlm::platform::settings_save("Velmora", "Velmora Errores", "Verlos", "-1");
    bool pasa = true;
    d.ErrBox("visible", "16", "Velmora: MDT", pasa);
    EXPECT_FALSE(pasa);
    EXPECT_EQ(guion.llamadas.size(), 1u);
    vlm::platform::settings_delete_section("Velmora", "Velmora Errores");
}

TEST(ModeloDelaunay, DatosMalFormadosSeRechazan) {
    c_DT1 d;
    // Even a model without points needs the padding element, so empty lists are refused. The next
    // two cases have lists of unequal length, first among the coordinates and then between the
    // segment ends.
    EXPECT_THROW(d.Mete_datos({}, {}, {}, {}, {}), std::invalid_argument);
    EXPECT_THROW(d.Mete_datos({0, 1}, {0}, {0, 1}, {}, {}), std::invalid_argument);
    EXPECT_THROW(d.Mete_datos({0, 1}, {0, 1}, {0, 1}, {0, 1}, {}), std::invalid_argument);
    // A segment naming a point that does not exist is logged and skipped.
    Nube p = cuadrado_con_centro();
    // The cloud has five points, so segment 9-2 is dropped and 1-3 remains, which makes Nseg 1.
    // The same object is used after the three refusals and must still accept good data.
    d.Mete_datos(p.x, p.y, p.z, {0, 1, 9}, {0, 3, 2});
    d.createTIN(0);
    EXPECT_EQ(d.Nseg, 1);
    EXPECT_EQ(del_modelo(d).size(), 4u);
    vlm::platform::settings_delete_section("Velmora", "Velmora Errores");
}

}  // namespace
