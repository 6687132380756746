// Break-line clean-up and forcing break segments into the model.
#include <gtest/gtest.h>

#include <functional>

#include <algorithm>
#include <cmath>

#include "app/core/model/estado.h"
#include "app/terrain/delaunay.h"
#include "app/terrain/mdt.h"
#include "app/terrain/roturas.h"
#include "app/terrain/tests/cgal_ref.h"
#include "app/terrain/tests/dibujo_prueba.h"
#include "common/errores.h"
#include "libs/Vlm4_Geo/predicados.h"
#include "vlm_test/support.h"

namespace vlm::terreno {
namespace {

using namespace prueba;

VArray<VBool> todos_usables() {
    VArray<VBool> u;
    u.ReDim(Dibujo_Actual.Pt.nPtos);
    for (std::int32_t i = 1; i <= Dibujo_Actual.Pt.nPtos; ++i) u[i] = VTrue;
    return u;
}

class Roturas : public ::testing::Test {
protected:
    vlm::test::FreshProfile perfil;
    void SetUp() override { dibujo_vacio(); }

    struct Salida {
        std::vector<std::pair<std::int32_t, std::int32_t>> seg;
        std::int32_t cruces = 0, repetidas = 0, cortas = 0;
    };
    Salida sanea(std::int32_t PtosZ0 = 0, VArray<VBool> u = {}) {
        if (u.empty()) u = todos_usables();
        Salida s;
        VArray<std::int32_t> a, b;
        std::int32_t n = 0;
        Sanea_rotura(n, a, b, s.cruces, s.repetidas, s.cortas, false, u, PtosZ0);
        for (std::int32_t i = 1; i <= n; ++i) s.seg.push_back({a[i], b[i]});
        return s;
    }
};

using Segs = std::vector<std::pair<std::int32_t, std::int32_t>>;

TEST_F(Roturas, RecogidaCortasYRepetidas) {
    const auto p1 = pon_punto(0, 0), p2 = pon_punto(10, 0), p3 = pon_punto(10.029, 0), p4 = pon_punto(20, 0, 0);
    const auto p5 = pon_punto(20.03, 0, 0), p6 = pon_punto(30, 5), p7 = pon_punto(40, 5);
    pon_polilinea({p1, p2, p3});      // 2-3 is 0.029: short
    pon_polilinea({p4, p5});          // 0.03 at height 0
    pon_polilinea({p6, p7});
    pon_polilinea({p7, p6});          // the same side reversed: the later one stays
    pon_polilinea({p1, p7}, 0, 2);    // layer off
    pon_polilinea({p6, p1}, -71);     // never a break line
    auto s = sanea();
    EXPECT_EQ(s.seg, (Segs{{p1, p2}, {p4, p5}, {p7, p6}}));
    EXPECT_EQ(s.cortas, 1);
    EXPECT_EQ(s.repetidas, 1);
    // Both ends at height 0 with a zero-height count: no segment.
    s = sanea(1);
    EXPECT_EQ(s.seg, (Segs{{p1, p2}, {p7, p6}}));
    // An end that is not usable gives no segment.
    VArray<VBool> u = todos_usables();
    u[p2] = VFalse;
    s = sanea(0, u);
    EXPECT_EQ(s.seg, (Segs{{p4, p5}, {p7, p6}}));
    // Polylines hidden: nothing.
    Dibujo_Actual.Pols.DibujaPol = 0;
    EXPECT_TRUE(sanea().seg.empty());
}

TEST_F(Roturas, CrucesQuitanLaMasLarga) {
    // 10 m against 12 m: the 12 m one goes.
    const auto a = pon_punto(0, 5), b = pon_punto(10, 5), c = pon_punto(5, -1), d = pon_punto(5, 11);
    pon_polilinea({a, b});
    pon_polilinea({c, d});
    auto s = sanea();
    EXPECT_EQ(s.seg, (Segs{{a, b}}));
    EXPECT_GT(s.cruces, 0);
    EXPECT_EQ(Ultimo_Resumen_Roturas().descartadas_cruce, 1);
    // Equal lengths: the earlier one goes. Shared ends never cross.
    dibujo_vacio();
    const auto e = pon_punto(0, 0), f = pon_punto(10, 10), g = pon_punto(0, 10), h = pon_punto(10, 0);
    pon_polilinea({e, f});
    pon_polilinea({g, h});
    pon_polilinea({e, g});
    EXPECT_EQ(sanea().seg, (Segs{{g, h}, {e, g}}));
    // One long segment crossed by two short ones that do not cross each other.
    dibujo_vacio();
    const auto l1 = pon_punto(0, 5), l2 = pon_punto(30, 5);
    const auto s1 = pon_punto(5, 0), s2 = pon_punto(5, 10), t1 = pon_punto(20, 0), t2 = pon_punto(20, 10);
    pon_polilinea({l1, l2});
    pon_polilinea({s1, s2});
    pon_polilinea({t1, t2});
    EXPECT_EQ(sanea().seg, (Segs{{s1, s2}, {t1, t2}}));
}

TEST_F(Roturas, PartidasEnPuntosSobreElSegmento) {
    const auto a = pon_punto(0, 0), b = pon_punto(10, 10), m = pon_punto(4, 4);
    pon_punto(12, 12);  // on the line, beyond the end
    pon_punto(5, 5.0001);  // off the line by 0.1 mm, a step of the model's lattice
    pon_polilinea({a, b});
    EXPECT_EQ(sanea().seg, (Segs{{a, m}, {m, b}}));
    // 1 micrometre off is on the line as the model sees it (its lattice is
    // 0.1 mm): the forcing ends a piece there, so the split does too.
    dibujo_vacio();
    const auto c = pon_punto(0, 0), d = pon_punto(10, 10), e = pon_punto(5, 5.000001);
    pon_polilinea({c, d});
    EXPECT_EQ(sanea().seg, (Segs{{c, e}, {e, d}}));
    // A vertical segment is split too.
    dibujo_vacio();
    const auto v1 = pon_punto(3, 0), v2 = pon_punto(3, 10), v3 = pon_punto(3, 6), v4 = pon_punto(3, 2);
    pon_polilinea({v1, v2});
    // Met in index order inside the remaining piece: 6 first, then 2 is
    // behind the split and is not used.
    EXPECT_EQ(sanea().seg, (Segs{{v1, v3}, {v3, v2}}));
    (void)v4;
}

// On a grid many points lie exactly on segments between grid points: the
// split is the scan of every usable point in index order.
TEST_F(Roturas, PartidasEnRejillaComoElRecorridoDeTodosLosPuntos) {
    pon_nube(rejilla(40, 40));
    const auto& P = Dibujo_Actual.Pt;
    VArray<VBool> u = todos_usables();
    for (std::int32_t i = 7; i <= P.nPtos; i += 13) u[i] = VFalse;
    std::mt19937 g(17);
    VArray<std::int32_t> a, b;
    a.ReDim(0);
    b.ReDim(0);
    for (int k = 0; k < 300; ++k) {
        const std::int32_t p = 1 + std::int32_t(g() % 1600);
        // Mostly along rows, columns and diagonals of the grid.
        const int di = int(g() % 9) - 4, dj = k % 3 == 0 ? 0 : int(g() % 9) - 4, m = 1 + int(g() % 8);
        const int i = (p - 1) % 40 + di * m, j = (p - 1) / 40 + dj * m;
        if (i < 0 || j < 0 || i >= 40 || j >= 40) continue;
        const std::int32_t q = 1 + j * 40 + i;
        if (q == p) continue;
        a.push_back(p);
        b.push_back(q);
    }
    std::int32_t n = a.UBound();
    ASSERT_GT(n, 100);
    Segs esperado;
    for (std::int32_t s = 1; s <= n; ++s) {
        std::int32_t x = a[s];
        const std::int32_t y = b[s];
        const bool por_x = std::fabs(P.X[x] - P.X[y]) >= std::fabs(P.Y[x] - P.Y[y]);
        for (std::int32_t q = 1; q <= P.nPtos; ++q) {
            if (u[q] == VFalse || q == x || q == y) continue;
            const double lo = por_x ? std::min(P.X[x], P.X[y]) : std::min(P.Y[x], P.Y[y]);
            const double hi = por_x ? std::max(P.X[x], P.X[y]) : std::max(P.Y[x], P.Y[y]);
            const double v = por_x ? P.X[q] : P.Y[q];
            if (!(lo < v && v < hi)) continue;
            if (vlm::geo::pred::orient2d(P.X[x], P.Y[x], P.X[y], P.Y[y], P.X[q], P.Y[q]) != 0) continue;
            esperado.push_back({x, q});
            x = q;
        }
        esperado.push_back({x, y});
    }
    // One thread, and the cells filled on several.
    for (const int hilos : {1, 3, 8}) {
        reparto() = {hilos, 0, 0};
        VArray<std::int32_t> ca = a, cb = b;
        std::int32_t cn = n;
        Rotura_lados(cn, ca, cb, u);
        reparto() = {};
        Segs obtenido;
        for (std::int32_t s = 1; s <= cn; ++s) obtenido.push_back({ca[s], cb[s]});
        EXPECT_EQ(obtenido, esperado) << hilos << " threads";
        EXPECT_GT(obtenido.size(), 300u);
    }
}

TEST_F(Roturas, PolSanea) {
    const auto a = pon_punto(0, 0), b = pon_punto(1, 1);
    pon_polilinea({a, b});
    pon_polilinea({a});
    pon_polilinea({b});
    pon_polilinea({b, a, b});
    pon_polilinea({a});
    Pol_Sanea();
    ASSERT_EQ(Dibujo_Actual.Cn.NoPoli, 2);
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[1].nVer, 2);
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[2].nVer, 3);
}

bool es_lado(std::int32_t a, std::int32_t b) {
    const auto& Tr = Dibujo_Actual.Tr;
    for (std::int32_t i = 0; i <= Tr.NoTri; ++i) {
        const std::int32_t v[3] = {Tr.V1[i], Tr.V2[i], Tr.V3[i]};
        const bool ta = v[0] == a || v[1] == a || v[2] == a, tb = v[0] == b || v[1] == b || v[2] == b;
        if (ta && tb) return true;
    }
    return false;
}

TEST_F(Roturas, CambioDeDiagonal) {
    const auto a = pon_punto(0, 0), c = pon_punto(10, 0), b = pon_punto(10, 10), d = pon_punto(0, 10);
    pon_triangulos({{c, d, a}, {d, c, b}});
    std::int32_t k = 0;
    Calcula_Triang_con_Rotura1(a, b, k);
    const auto& Tr = Dibujo_Actual.Tr;
    ASSERT_EQ(Tr.NoTri, 1);
    // First record (slot 0) had a at V3: (a, V2, b); the second (a, b, V1).
    EXPECT_EQ((std::array{Tr.V1[0], Tr.V2[0], Tr.V3[0]}), (std::array{a, d, b}));
    EXPECT_EQ((std::array{Tr.V1[1], Tr.V2[1], Tr.V3[1]}), (std::array{a, b, c}));
    // Already a side: nothing changes.
    const auto antes = Dibujo_Actual.Tr;
    Calcula_Triang_con_Rotura1(b, a, k);
    EXPECT_EQ(Dibujo_Actual.Tr, antes);
}

// A point index beyond the points is error 9 of the forcing, reported once;
// the model stays as it was.
TEST_F(Roturas, PuntoFueraDeRangoEsError9) {
    std::vector<std::string> informes;
    vlm::set_informe_errores([&](const std::string& m, const std::string&) { informes.push_back(m); });
    const auto a = pon_punto(0, 0), c = pon_punto(10, 0), b = pon_punto(10, 10), d = pon_punto(0, 10);
    pon_triangulos({{c, d, a}, {d, c, b}});
    const auto antes = Dibujo_Actual.Tr;
    const std::int32_t np = Dibujo_Actual.Pt.nPtos;
    for (auto [p, q] : {std::pair{np + 1, a}, {a, np + 7}, {-3, b}, {100000, 0}}) {
        informes.clear();
        std::int32_t k = 0;
        Calcula_Triang_con_Rotura1(p, q, k);
        EXPECT_EQ(Dibujo_Actual.Tr, antes) << p << "-" << q;
        ASSERT_EQ(informes.size(), 1u) << p << "-" << q;
        EXPECT_EQ(informes[0].rfind("Ruptura_Cambia_Triangulos  Error nº 9: ", 0), 0u) << informes[0];
    }
    vlm::set_informe_errores({});
}

// The named routine forces its list of pairs and hands back the triangles
// the last segment crossed, with the crossed sides marked; their outline
// is the ring around the run, with both ends on it.
TEST_F(Roturas, RupturaCambiaTriangulosYSuAnillo) {
    const auto a = pon_punto(0, 0), b = pon_punto(30, 0);
    const auto u1 = pon_punto(5, 5), u2 = pon_punto(15, 5), u3 = pon_punto(25, 5);
    const auto l1 = pon_punto(10, -5), l2 = pon_punto(20, -5);
    pon_triangulos({{a, l1, u1}, {u1, l1, u2}, {l1, l2, u2}, {u2, l2, u3}, {l2, b, u3}});
    pares_rotura().assign(1, {a, b});
    std::int32_t n = 0;
    VArray<udt_TriCruce> lista;
    Ruptura_Cambia_Triangulos(n, lista);
    EXPECT_TRUE(es_lado(a, b));
    ASSERT_EQ(n, 5);
    ASSERT_EQ(lista.UBound(), 5);
    std::vector<std::int32_t> slots;
    for (std::int32_t i = 1; i <= n; ++i) {
        const auto& r = lista[i];
        slots.push_back(r.Triangulo);
        const int cruzados = (r.Cruza12 != VFalse) + (r.Cruza23 != VFalse) + (r.Cruza31 != VFalse);
        EXPECT_EQ(cruzados, (i == 1 || i == n) ? 1 : 2) << i;
    }
    EXPECT_EQ(slots, (std::vector<std::int32_t>{0, 1, 2, 3, 4}));
    std::int32_t m = 0;
    VArray<std::int32_t> anillo;
    Saca_Perimetro(n, lista, a, m, anillo);
    ASSERT_EQ(m, 7);
    EXPECT_GE(anillo.UBound(), m);
    // The ring in order around the region, either way round.
    std::vector<std::int32_t> r(anillo.begin() + 1, anillo.begin() + 1 + m);
    const std::vector<std::int32_t> uno = {a, u1, u2, u3, b, l2, l1};
    bool igual = false;
    for (int giro = 0; giro < 7 && !igual; ++giro) {
        std::vector<std::int32_t> g(r.begin() + giro, r.end());
        g.insert(g.end(), r.begin(), r.begin() + giro);
        std::vector<std::int32_t> inv(g.rbegin(), g.rend());
        std::rotate(inv.begin(), inv.end() - 1, inv.end());
        igual = g == uno || inv == uno;
    }
    EXPECT_TRUE(igual) << ::testing::PrintToString(r);
    // Already a side: nothing is crossed.
    Ruptura_Cambia_Triangulos(n, lista);
    EXPECT_EQ(n, 0);
}

// The outline of the two triangles of a swap, and no crossed triangle.
TEST_F(Roturas, SacaPerimetro) {
    const auto a = pon_punto(0, 0), c = pon_punto(10, 0), b = pon_punto(10, 10), d = pon_punto(0, 10);
    VArray<udt_TriCruce> l;
    l.ReDim(2);
    l[1].V1 = c, l[1].V2 = d, l[1].V3 = a, l[1].Cruza12 = VTrue;
    l[2].V1 = d, l[2].V2 = c, l[2].V3 = b, l[2].Cruza12 = VTrue;
    std::int32_t m = 0;
    VArray<std::int32_t> anillo;
    Saca_Perimetro(2, l, a, m, anillo);
    ASSERT_EQ(m, 4);
    EXPECT_EQ(anillo.UBound(), 4);  // 0 .. number of outline sides
    EXPECT_EQ((std::vector<std::int32_t>(anillo.begin() + 1, anillo.end())), (std::vector<std::int32_t>{a, d, b, c}));
    m = 9;
    Saca_Perimetro(0, l, a, m, anillo);
    EXPECT_EQ(m, 9);
    EXPECT_EQ(anillo.UBound(), 4);
}

TEST(RelacionSegmentos, CasosDeLaFuncion) {
    struct Caso {
        const char* nombre;
        double x1, y1, x2, y2, x3, y3, x4, y4;
        std::int32_t esperado;
    };
    const Caso casos[] = {
        {"el mismo", 0, 0, 10, 5, 0, 0, 10, 5, 3},
        {"el mismo al reves", 0, 0, 10, 5, 10, 5, 0, 0, 3},
        {"extremo comun", 0, 0, 10, 5, 0, 0, -3, 7, 2},
        {"extremo comun cruzado", 0, 0, 10, 5, 10, 5, 3, -7, 2},
        {"primero es un punto", 2, 2, 2, 2, 0, 0, 5, 5, 1},
        {"segundo es un punto", 0, 0, 5, 5, 2, 2, 2, 2, 1},
        {"paralelos", 0, 0, 10, 5, 0, 1, 10, 6, 1},
        {"verticales paralelos", 3, 0, 3, 10, 4, 0, 4, 10, 1},
        {"se cruzan", 0, 0, 10, 10, 0, 10, 10, 0, 0},
        {"se tocan en T", 0, 0, 10, 0, 5, 0, 5, 8, 0},
        {"lado vertical cruzado", 5, -5, 5, 5, 0, 0, 10, 1, 0},
        {"lado horizontal cruzado", -5, 2, 5, 2, 0, 0, 1, 10, 0},
        {"separados", 0, 0, 10, 0, 0, 1, 10, 9, 1},
        {"colineales solapados", 0, 0, 10, 5, 4, 2, 14, 7, 0},
        {"verticales colineales solapados", 3, 0, 3, 10, 3, 4, 3, 14, 0},
        {"colineales separados", 0, 0, 10, 5, 12, 6, 14, 7, 1},
        // Half a millimetre beside a vertical side: apart, exactly.
        {"vertical a medio milimetro", 0, 0, 0, 10, 0.0005, -1, 0.0005, 11, 1},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Relacion_Segmentos(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4), c.esperado) << c.nombre;
}

TEST_F(Roturas, SegmentoPorUnVerticeNoLoPierde) {
    // A fan around m, which lies exactly on a-b.
    const auto a = pon_punto(0, 0), b = pon_punto(20, 0), m = pon_punto(10, 0);
    const auto n1 = pon_punto(5, 6), n2 = pon_punto(15, 6), s1 = pon_punto(5, -6), s2 = pon_punto(15, -6);
    pon_triangulos({{a, n1, s1}, {n1, m, s1}, {n1, n2, m}, {m, n2, s2}, {s1, m, s2}, {n2, b, s2}});
    std::int32_t k = 0;
    Calcula_Triang_con_Rotura1(a, b, k);
    EXPECT_TRUE(es_lado(a, m));
    EXPECT_TRUE(es_lado(m, b));
    std::vector<std::int32_t> xi, yi;
    auto t = triangulos_ccw(xi, yi);
    EXPECT_TRUE(valida(xi, yi, t, true).orientadas);
    EXPECT_TRUE(valida(xi, yi, t, true).cubre);
    EXPECT_TRUE(valida(xi, yi, t, true).sin_perdidos);
}

TEST_F(Roturas, SegmentoQueSaleDelModeloNoSeFuerza) {
    const auto a = pon_punto(0, 0), b = pon_punto(10, 0), c = pon_punto(5, 5), fuera = pon_punto(30, 30);
    const auto d = pon_punto(5, -5);
    pon_triangulos({{a, b, c}, {a, d, b}});
    const auto antes = Dibujo_Actual.Tr;
    std::int32_t k = 0;
    Calcula_Triang_con_Rotura1(d, fuera, k);
    EXPECT_EQ(Dibujo_Actual.Tr, antes);
    EXPECT_EQ(Ultimo_Resumen_Roturas().no_forzadas, 1);
}

// Forcing non-crossing segments into the Delaunay model gives CGAL's
// constrained Delaunay triangulation, and every segment is a side.
TEST_F(Roturas, IgualQueLaTriangulacionRestringidaDeCgal) {
    Nube c = uniforme(3000, 31, 300);
    pon_nube(c);
    Triangulate_1(todos_usables(), 0, 1e6, -1);
    MDT_Compacta_Triangulos();
    std::vector<std::int32_t> xi, yi;
    escala(c, xi, yi);
    std::mt19937 g(5);
    std::vector<std::pair<std::int32_t, std::int32_t>> segs;
    namespace pr = vlm::geo::pred;
    for (int intento = 0; intento < 4000 && segs.size() < 60; ++intento) {
        const std::int32_t p = std::int32_t(g() % c.x.size()), q = std::int32_t(g() % c.x.size());
        if (p == q) continue;
        bool vale = true;
        for (auto [u, v] : segs) {
            if (u == p || u == q || v == p || v == q ||
                pr::cruce_segmentos(std::int64_t(xi[p]), yi[p], xi[q], yi[q], xi[u], yi[u], xi[v], yi[v]) !=
                    pr::Cruce::Ninguno) {
                vale = false;
                break;
            }
        }
        for (std::size_t r = 0; vale && r < xi.size(); ++r)
            if (std::int32_t(r) != p && std::int32_t(r) != q &&
                pr::en_segmento<std::int64_t>(xi[p], yi[p], xi[q], yi[q], xi[r], yi[r]))
                vale = false;
        if (vale) segs.push_back({p, q});
    }
    ASSERT_GE(segs.size(), 30u);
    {
        Forzador f;
        for (auto [p, q] : segs) EXPECT_EQ(f.fuerza(p + 1, q + 1), Forzador::Resultado::Forzado);
        f.escribe();
    }
    for (auto [p, q] : segs) EXPECT_TRUE(es_lado(p + 1, q + 1));
    auto t = triangulos_ccw(xi, yi);
    // (triangulos_ccw scales from point 1, escala from the first point: the same)
    auto v = valida(xi, yi, t, true);
    EXPECT_TRUE(v.orientadas && v.aristas && v.cubre && v.sin_perdidos) << v.fallo;

    CDT cdt;
    auto pts = puntos_cgal(xi, yi);
    std::vector<CDT::Vertex_handle> h;
    for (auto& [pt, i] : pts) {
        h.push_back(cdt.insert(pt));
        h.back()->info() = i;
    }
    for (auto [p, q] : segs) cdt.insert_constraint(h[p], h[q]);
    std::vector<std::int32_t> ref;
    for (auto fh : cdt.finite_face_handles())
        for (int k = 0; k < 3; ++k) ref.push_back(fh->vertex(k)->info());
    EXPECT_EQ(canonicos(t), canonicos(ref));
}

// Forcing ahead on threads, zone by zone, gives the model one thread gives
// forcing the segments one by one on the whole model, slot for slot:
// segments crossing each other (later ones meet regions the earlier
// rebuilt), polylines whose segments share their ends, the same segments
// interleaved across polylines (the rebuilt triangles of several zones put
// back in the segments' order), polylines whose surroundings touch, segments
// along sides of the model, through model vertices and along collinear
// points, one across a hole whose long triangles reach beyond the first
// zones, and segments forced in another order than the one they were
// given ahead in (forced again on the whole model).
// The work ahead asks whether to go on between its passes and while its
// zones force; given up at any of those asks, nothing is kept ahead and the
// segments forced one by one give the model of the serial path.
TEST_F(Roturas, TrabajoAdelantadoDejadoDaElModeloDeUnoEnUno) {
    pon_nube(uniforme(20000, 23, 700));
    Triangulate_1(todos_usables(), 0, 1e6, -1);
    MDT_Compacta_Triangulos();
    const u_Triangulos modelo = Dibujo_Actual.Tr;
    std::mt19937 g(29);
    Segs segs;
    for (int k = 0; k < 12; ++k) {
        const std::int32_t p = std::int32_t(g() % 20000) + 1, q = std::int32_t(g() % 20000) + 1;
        if (p != q) segs.push_back({p, q});
    }
    const auto fuerza = [&](int hilos, const std::function<bool()>& sigue, bool& adelantado) {
        Dibujo_Actual.Tr = modelo;
        MDT_Modificado();
        reparto() = {hilos, 0, 0};
        {
            Forzador f;
            f.anticipa(segs, sigue);
            adelantado = f.adelantado();
            for (auto [a, b] : segs) f.fuerza(a, b);
            f.escribe();
        }
        reparto() = {};
        return Dibujo_Actual.Tr;
    };
    bool adelantado = false;
    const u_Triangulos serie = fuerza(1, {}, adelantado);
    EXPECT_FALSE(adelantado);
    int preguntas = 0;
    fuerza(4, [&] { return ++preguntas > 0; }, adelantado);
    EXPECT_TRUE(adelantado);
    // Between the passes and at least once while the zones force; how often
    // after that depends on how long they take.
    ASSERT_GE(preguntas, 4);
    for (int dejar = 1; dejar <= 4; ++dejar) {
        int k = 0;
        EXPECT_EQ(fuerza(4, [&] { return ++k < dejar; }, adelantado), serie) << "given up at ask " << dejar;
        EXPECT_FALSE(adelantado) << dejar;
        EXPECT_EQ(k, dejar);
    }
}

// A single segment is forced ahead too, from the triangles about it alone
// (no lists of the whole model): the model is slot for slot the one forcing
// it on the whole model gives, for long segments across the cloud, one along
// a row of collinear points through several of them, and either way round,
// along the hull through points on it, between vertices inside a row, from
// a row's vertex to a corner, and corner to corner across the whole model.
TEST_F(Roturas, UnSoloTramoAdelantadoDaElModeloDeTodoElModelo) {
    Nube c = uniforme(20000, 31, 700);
    const std::int32_t fila = std::int32_t(c.x.size()) + 1;
    for (int k = 0; k <= 10; ++k) c.add(500100 + 50 * k, 4500350.5, 101);
    // The hull: a square's corners beyond the cloud, and two points on its
    // lower side, so a segment along the hull runs through them.
    const std::int32_t esquina = std::int32_t(c.x.size()) + 1;
    c.add(499999, 4499999, 100), c.add(500701, 4499999, 100), c.add(500701, 4500701, 100), c.add(499999, 4500701, 100);
    c.add(500200, 4499999, 100), c.add(500450, 4499999, 100);
    pon_nube(c);
    Triangulate_1(todos_usables(), 0, 1e6, -1);
    MDT_Compacta_Triangulos();
    const u_Triangulos modelo = Dibujo_Actual.Tr;
    std::mt19937 g(41);
    Segs casos = {{fila, fila + 10},       {fila + 10, fila},         {esquina, esquina + 1},
                  {esquina + 2, esquina + 1}, {fila + 3, fila + 7},     {fila + 5, esquina + 3},
                  {esquina, esquina + 2}};
    while (casos.size() < 11) {
        const std::int32_t p = std::int32_t(g() % 20000) + 1, q = std::int32_t(g() % 20000) + 1;
        if (std::hypot(c.x[std::size_t(p - 1)] - c.x[std::size_t(q - 1)], c.y[std::size_t(p - 1)] - c.y[std::size_t(q - 1)]) > 300)
            casos.push_back({p, q});
    }
    for (const auto& [a, b] : casos) {
        SCOPED_TRACE(testing::Message() << a << " - " << b);
        const auto fuerza = [&](int hilos, bool& adelantado) {
            Dibujo_Actual.Tr = modelo;
            MDT_Modificado();
            reparto() = {hilos, 0, 0};
            {
                Forzador f;
                const Segs uno = {{a, b}};
                f.anticipa(uno);
                adelantado = f.adelantado();
                EXPECT_EQ(f.fuerza(a, b), Forzador::Resultado::Forzado);
                f.escribe();
            }
            reparto() = {};
            return Dibujo_Actual.Tr;
        };
        bool adelantado = false;
        const u_Triangulos serie = fuerza(1, adelantado);
        EXPECT_FALSE(adelantado);
        EXPECT_EQ(fuerza(4, adelantado), serie);
        EXPECT_TRUE(adelantado);
    }
}

TEST_F(Roturas, ForzarConHilosIgualQueEnSerie) {
    Nube c0 = uniforme(70000, 17, 2000), c;
    // A hole of 150 m, beyond the polylines.
    for (std::size_t i = 0; i < c0.x.size(); ++i)
        if (std::hypot(c0.x[i] - 501000, c0.y[i] - 4501950) > 150) c.add(c0.x[i], c0.y[i], c0.z[i]);
    // Collinear points on a row, and two points above and below one of them.
    const std::int32_t fila = std::int32_t(c.x.size()) + 1;
    for (int k = 0; k <= 12; ++k) c.add(500300 + 50 * k, 4501000.5, 101);
    const std::int32_t arriba = std::int32_t(c.x.size()) + 1;
    c.add(500500, 4501100.5, 102);
    c.add(500500, 4500900.5, 102);
    pon_nube(c);
    Triangulate_1(todos_usables(), 0, 1e6, -1);
    MDT_Compacta_Triangulos();
    const u_Triangulos modelo = Dibujo_Actual.Tr;
    std::mt19937 g(9);
    const std::int32_t n = std::int32_t(c.x.size());
    Segs al_azar, encadenados, intercalados, juntos, lados, vertices, hueco;
    for (int k = 0; k < 40; ++k) {
        const std::int32_t p = std::int32_t(g() % c.x.size()) + 1, q = std::int32_t(g() % c.x.size()) + 1;
        if (p != q) al_azar.push_back({p, q});
    }
    // The point nearest (x, y) from the square's corner.
    const auto cerca = [&](double x, double y) {
        std::int32_t m = 1;
        double d = 1e300;
        for (std::int32_t i = 0; i < n; ++i) {
            const double e = std::hypot(c.x[std::size_t(i)] - 500000 - x, c.y[std::size_t(i)] - 4500000 - y);
            if (e < d) d = e, m = i + 1;
        }
        return m;
    };
    const auto polilinea = [&](double x0, double y0, double paso, int tramos, double onda, int fase) {
        Segs s;
        std::int32_t antes = cerca(x0, y0);
        for (int k = 1; k <= tramos; ++k) {
            const std::int32_t p = cerca(x0 + paso * k, y0 + onda * std::sin(k + fase));
            if (p != antes) s.push_back({antes, p});
            antes = p;
        }
        return s;
    };
    std::vector<Segs> lineas;
    for (int l = 0; l < 6; ++l) {
        lineas.push_back(polilinea(50, 150 + 300 * l, 235, 8, 90, l));
        encadenados.insert(encadenados.end(), lineas.back().begin(), lineas.back().end());
    }
    ASSERT_GT(encadenados.size(), 40u);
    for (std::size_t k = 0; k < 8; ++k)
        for (const auto& l : lineas)
            if (k < l.size()) intercalados.push_back(l[k]);
    // Two polylines 12 m apart (closer than their surroundings) and one
    // crossing both, beside a polyline far from them.
    for (const Segs& l : {polilinea(100, 1200, 150, 5, 0, 0), polilinea(100, 1212, 150, 5, 0, 0),
                          polilinea(400, 1100, 0.001, 1, 0, 0), polilinea(1200, 200, 120, 5, 30, 2)})
        juntos.insert(juntos.end(), l.begin(), l.end());
    juntos.push_back({cerca(350, 1150), cerca(360, 1260)});
    // Sides of the model, some of them one after the other, and a segment
    // from the end of one.
    for (std::int32_t k = 0; k < 30; ++k) {
        const std::int32_t t = (k * 2311) % (modelo.NoTri + 1);
        lados.push_back({modelo.V1[t], modelo.V2[t]});
        if (k % 3 == 0) lados.push_back({modelo.V2[t], modelo.V3[t]});
        if (k % 5 == 0) lados.push_back({modelo.V3[t], cerca(1000, 1000)});
    }
    // Across one side of the model each: the two triangles beside it swap
    // their diagonal.
    Segs diagonales;
    for (std::int32_t k = 0; k < 30; ++k) {
        const std::int32_t t = (k * 4567 + 11) % (modelo.NoTri + 1);
        const std::int32_t u = modelo.V1[t], v = modelo.V2[t], w = modelo.V3[t];
        for (std::int32_t s = 0; s <= modelo.NoTri; ++s) {
            const std::int32_t q[3] = {modelo.V1[s], modelo.V2[s], modelo.V3[s]};
            if (s == t || std::count(q, q + 3, v) == 0 || std::count(q, q + 3, w) == 0) continue;
            for (std::int32_t x : q)
                if (x != v && x != w) diagonales.push_back({u, x});
            break;
        }
    }
    // Along the row (through each of its points), across it through one of
    // them, and from the row's middle outwards.
    vertices = {{fila, fila + 12}, {arriba, arriba + 1}, {fila + 6, cerca(900, 1500)}, {cerca(100, 900), fila + 3}};
    hueco = {{cerca(800, 1950), cerca(1200, 1950)}, {cerca(1000, 1780), cerca(1000, 1999)}, {cerca(200, 300), cerca(700, 400)}};
    struct Caso {
        const char* nombre;
        Segs segs;
        bool al_reves;  // forced ahead from the segments in reverse order
        bool son_lados;  // no segment crosses another or a model vertex: each forced one is a side
    };
    const Caso casos[] = {{"al azar", al_azar, false, false},
                          {"encadenados", encadenados, false, true},
                          {"intercalados", intercalados, false, true},
                          {"juntos", juntos, false, false},
                          {"lados", lados, false, false},
                          {"vértices", vertices, false, false},
                          {"hueco", hueco, false, false},
                          {"diagonales", diagonales, false, false},
                          {"encadenados al revés", encadenados, true, true}};
    for (const auto& caso : casos) {
        struct Forzado {
            std::vector<int> r;
            u_Triangulos tr;
            bool adelantado = false;
        };
        const auto fuerza = [&](int hilos) {
            Dibujo_Actual.Tr = modelo;
            reparto() = {hilos, 1, 0};
            Forzado h;
            {
                Forzador f;
                Segs antes = caso.segs;
                if (caso.al_reves) std::reverse(antes.begin(), antes.end());
                f.anticipa(antes);
                for (auto [p, q] : caso.segs) h.r.push_back(int(f.fuerza(p, q)));
                h.adelantado = f.adelantado();
                f.escribe();
            }
            reparto() = {};
            h.tr = Dibujo_Actual.Tr;
            return h;
        };
        const auto serie = fuerza(1);
        const auto hilos = fuerza(4);
        EXPECT_FALSE(serie.adelantado) << caso.nombre;
        if (std::string(caso.nombre) != "hueco") {
            EXPECT_EQ(hilos.adelantado, !caso.al_reves) << caso.nombre;
        }
        EXPECT_EQ(hilos.r, serie.r) << caso.nombre;
        EXPECT_TRUE(hilos.tr == serie.tr) << caso.nombre;
        EXPECT_FALSE(serie.tr == modelo) << caso.nombre << ": the segments changed the model";
        const auto tri = [](const u_Triangulos& t) {
            std::vector<std::int32_t> v;
            for (std::int32_t k = 0; k <= t.NoTri; ++k) v.insert(v.end(), {t.V1[k], t.V2[k], t.V3[k]});
            return v;
        };
        EXPECT_EQ(canonicos(tri(hilos.tr)), canonicos(tri(serie.tr))) << caso.nombre;
        Dibujo_Actual.Tr = hilos.tr;
        for (std::size_t k = 0; k < caso.segs.size() && caso.son_lados; ++k) {
            if (serie.r[k] == int(Forzador::Resultado::Forzado)) {
                EXPECT_TRUE(es_lado(caso.segs[k].first, caso.segs[k].second)) << caso.nombre << " " << k;
            }
        }
    }
}

}  // namespace
}  // namespace vlm::terreno
