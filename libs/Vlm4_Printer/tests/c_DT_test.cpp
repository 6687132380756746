// The classic triangulation service against CGAL's exact Delaunay and
// constrained Delaunay triangulations, and its contract: vertex order,
// maximum side, break lines, the polygon filter, progress and abort.
#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_2.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <set>

#include "common/registro.h"
#include "platform/dialogs/dialogos_guion.h"
#include "vlm_test/support.h"
#include "libs/Vlm4_Geo/predicados.h"
#include "libs/Vlm4_Printer/c_DT.h"

namespace {

using K = CGAL::Exact_predicates_inexact_constructions_kernel;
using Vb = CGAL::Triangulation_vertex_base_with_info_2<std::int32_t, K>;
using DT = CGAL::Delaunay_triangulation_2<K, CGAL::Triangulation_data_structure_2<Vb>>;
using CFb = CGAL::Constrained_triangulation_face_base_2<K>;
using CDT = CGAL::Constrained_Delaunay_triangulation_2<K, CGAL::Triangulation_data_structure_2<Vb, CFb>,
                                                       CGAL::Exact_predicates_tag>;

using TP = CGAL::Triangulation_2<K, CGAL::Triangulation_data_structure_2<Vb>>;
using Triple = std::array<std::int32_t, 3>;

struct Datos {
    VArray<double> X, Y, Z;  // 1..n, ascending X
    VArray<std::int32_t> L1, L2;
    std::int32_t n() const { return X.UBound(); }
};

// Points on a 1/1024 m lattice at a UTM offset: the move to the local origin
// is exact, so CGAL sees the same geometry.
Datos nube(int n, unsigned semilla, double lado = 1000) {
    std::mt19937_64 g(semilla);
    std::uniform_int_distribution<std::int64_t> u(0, std::int64_t(lado * 1024));
    std::vector<std::pair<double, double>> p;
    std::set<std::pair<double, double>> vistos;
    while (int(p.size()) < n) {
        const double x = 500000 + double(u(g)) / 1024, y = 4500000 + double(u(g)) / 1024;
        if (vistos.insert({x, y}).second) p.push_back({x, y});
    }
    std::sort(p.begin(), p.end());
    Datos d;
    d.X.ReDim(n);
    d.Y.ReDim(n);
    d.Z.ReDim(n);
    for (int i = 1; i <= n; ++i) {
        d.X[i] = p[i - 1].first;
        d.Y[i] = p[i - 1].second;
        d.Z[i] = 100 + i % 7;
    }
    return d;
}

// d's break segments, in this order.
void pon_segmentos(Datos& d, const std::vector<std::pair<int, int>>& s) {
    d.L1.ReDim(int(s.size()));
    d.L2.ReDim(int(s.size()));
    for (std::size_t k = 0; k < s.size(); ++k) {
        d.L1[int(k) + 1] = s[k].first;
        d.L2[int(k) + 1] = s[k].second;
    }
}

Datos de_puntos(std::vector<std::pair<double, double>> p) {
    Datos d;
    const int n = int(p.size());
    d.X.ReDim(n);
    d.Y.ReDim(n);
    d.Z.ReDim(n);
    for (int i = 1; i <= n; ++i) {
        d.X[i] = p[i - 1].first;
        d.Y[i] = p[i - 1].second;
    }
    return d;
}

struct Resultado {
    std::int32_t Notr = -7;
    VArray<std::int32_t> A, B, C;
    std::vector<std::int32_t> no_respetadas;
};

// A start triangulation made elsewhere: triples of point numbers (1..n),
// and repite as the service takes it (1..n).
struct Inicial {
    std::vector<std::int32_t> tri, repite;
};
// The same triangles in pieces, counted from 0, taken in `orden`.
struct En_Piezas {
    std::vector<std::vector<std::int32_t>> piezas;
    std::vector<std::int32_t> orden;
};

// How a run goes beyond its points and maximum side.
struct Como {
    std::string pol{};                 // the polygon's name for Saca
    vlm::Forma_Progreso* M = nullptr;  // the progress form
    c_DT::Roturas_En_Hilos roturas{};  // when break lines go in on threads
    const Inicial* inicial = nullptr;  // a start to take over
    const En_Piezas* piezas = nullptr;  // that start's triangles in pieces instead
    bool* partio = nullptr;            // set to whether the start was taken
};

Resultado corre(const Datos& d, double D, const Como& como = {}) {
    c_DT dt(como.roturas);
    dt.Mete_datos(d.X, d.Y, d.Z, d.L1, d.L2);
    if (como.inicial && como.piezas) dt.Triangulacion_Inicial(como.piezas->piezas, como.piezas->orden, como.inicial->repite);
    else if (como.inicial) dt.Triangulacion_Inicial(como.inicial->tri, como.inicial->repite);
    dt.Triangula(como.M, D);
    if (como.partio) *como.partio = dt.Partio_De_Inicial();
    Resultado r;
    dt.Saca(r.Notr, r.A, r.B, r.C, como.pol);
    r.no_respetadas = dt.Roturas_No_Respetadas();
    return r;
}

std::set<Triple> normaliza(const Resultado& r) {
    std::set<Triple> s;
    for (std::int32_t i = 0; i <= r.Notr; ++i) {
        Triple t{r.A[i], r.B[i], r.C[i]};
        std::sort(t.begin(), t.end());
        s.insert(t);
    }
    return s;
}

double lado(const Datos& d, int a, int b) { return std::hypot(d.X[a] - d.X[b], d.Y[a] - d.Y[b]); }
bool corto(const Datos& d, const Triple& t, double D) {
    return lado(d, t[0], t[1]) < D && lado(d, t[1], t[2]) < D && lado(d, t[0], t[2]) < D;
}

template <class Tr>
std::set<Triple> de_cgal(const Tr& tr, const Datos& d, double D) {
    std::set<Triple> s;
    for (auto f : tr.finite_face_handles()) {
        Triple t{f->vertex(0)->info(), f->vertex(1)->info(), f->vertex(2)->info()};
        std::sort(t.begin(), t.end());
        if (corto(d, t, D)) s.insert(t);
    }
    return s;
}

std::set<Triple> delaunay_cgal(const Datos& d, double D) {
    std::vector<std::pair<K::Point_2, std::int32_t>> p;
    for (int i = 1; i <= d.n(); ++i) p.push_back({K::Point_2(d.X[i], d.Y[i]), i});
    DT dt(p.begin(), p.end());
    return de_cgal(dt, d, D);
}

std::set<Triple> cdt_cgal(const Datos& d, double D) {
    CDT cdt;
    std::vector<CDT::Vertex_handle> v(std::size_t(d.n()) + 1);
    for (int i = 1; i <= d.n(); ++i) {
        v[i] = cdt.insert(K::Point_2(d.X[i], d.Y[i]));
        v[i]->info() = i;
    }
    for (int k = 1; k <= d.L1.UBound(); ++k) cdt.insert_constraint(v[d.L1[k]], v[d.L2[k]]);
    return de_cgal(cdt, d, D);
}

// Non-crossing short segments between the points, none through a point.
void pon_roturas(Datos& d, int cuantas, unsigned semilla, double largo) {
    namespace pr = vlm::geo::pred;
    std::mt19937_64 g(semilla);
    std::vector<std::pair<int, int>> s;
    int intentos = 0;
    while (int(s.size()) < cuantas && ++intentos < cuantas * 200) {
        const int a = 1 + int(g() % std::uint64_t(d.n()));
        int b = 0;
        for (int k = 0; k < 12; ++k) {
            const int c = 1 + int(g() % std::uint64_t(d.n()));
            if (c != a && lado(d, a, c) < largo) {
                b = c;
                break;
            }
        }
        if (b == 0) continue;
        bool vale = true;
        for (auto [p, q] : s) {
            const auto c = pr::cruce_segmentos(d.X[a], d.Y[a], d.X[b], d.Y[b], d.X[p], d.Y[p], d.X[q], d.Y[q]);
            if (c == pr::Cruce::Propio || c == pr::Cruce::Solape) vale = false;
        }
        for (int i = 1; vale && i <= d.n(); ++i)
            if (i != a && i != b && pr::en_segmento(d.X[a], d.Y[a], d.X[b], d.Y[b], d.X[i], d.Y[i])) vale = false;
        if (vale) s.push_back({a, b});
    }
    pon_segmentos(d, s);
}

bool es_lado(const std::set<Triple>& t, int a, int b) {
    for (const auto& x : t) {
        const bool ha = x[0] == a || x[1] == a || x[2] == a, hb = x[0] == b || x[1] == b || x[2] == b;
        if (ha && hb) return true;
    }
    return false;
}

// Counter-clockwise, sides shared by at most two triangles, and the area of
// the triangles.
double valida(const Datos& d, const Resultado& r) {
    namespace pr = vlm::geo::pred;
    std::map<std::pair<int, int>, int> lados;
    double area = 0;
    for (std::int32_t i = 0; i <= r.Notr; ++i) {
        const int a = r.A[i], b = r.B[i], c = r.C[i];
        const int o = pr::orient2d(d.X[a], d.Y[a], d.X[b], d.Y[b], d.X[c], d.Y[c]);
        EXPECT_NE(o, 0) << "triangle " << i;
        area += std::fabs((d.X[b] - d.X[a]) * (d.Y[c] - d.Y[a]) - (d.X[c] - d.X[a]) * (d.Y[b] - d.Y[a])) / 2;
        for (auto [p, q] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}}) {
            if (++lados[{std::min(p, q), std::max(p, q)}] > 2) ADD_FAILURE() << "side in three triangles";
        }
    }
    return area;
}

class Progreso : public vlm::Forma_Progreso {
public:
    vlm::platform::BarraProgresoMemoria barra;
    std::map<int, std::string> etiquetas;
    int mensajes = 0;
    vlm::platform::BarraProgreso* ProgressBar1() override { return &barra; }
    void LabXYZ(int i, const std::string& t) override { etiquetas[i] = t; }
    void Atiende_Mensajes() override { ++mensajes; }
};

TEST(c_DT, IgualQueDelaunayDeCGAL) {
    for (unsigned semilla : {1u, 2u, 3u}) {
        const Datos d = nube(3000, semilla);
        const double D = 60;
        const Resultado r = corre(d, D);
        ASSERT_GT(r.Notr, 0);
        EXPECT_EQ(normaliza(r), delaunay_cgal(d, D)) << "semilla " << semilla;
        EXPECT_TRUE(r.no_respetadas.empty());
        valida(d, r);
    }
}

TEST(c_DT, OrdenDeVertices) {
    const Datos d = nube(500, 9);
    const Resultado r = corre(d, 1e9);
    ASSERT_GT(r.Notr, 0);
    for (std::int32_t i = 0; i <= r.Notr; ++i) {
        // The inserted point (the highest index) first, then the others ascending.
        EXPECT_GT(r.A[i], r.C[i]);
        EXPECT_LT(r.B[i], r.C[i]);
    }
}

TEST(c_DT, RejillaCocircularValidaYCompleta) {
    // A 1 m grid: every cell is four cocircular points.
    std::vector<std::pair<double, double>> p;
    for (int i = 0; i < 40; ++i)
        for (int j = 0; j < 30; ++j) p.push_back({500000.0 + i, 4500000.0 + j});
    std::sort(p.begin(), p.end());
    const Datos d = de_puntos(p);
    const Resultado r = corre(d, 1e9);
    ASSERT_EQ(r.Notr + 1, 39 * 29 * 2);
    EXPECT_DOUBLE_EQ(valida(d, r), 39.0 * 29.0);
}

TEST(c_DT, IgualQueDelaunayRestringidoDeCGAL) {
    for (unsigned semilla : {4u, 5u}) {
        Datos d = nube(3000, semilla);
        pon_roturas(d, 400, semilla, 120);
        ASSERT_GT(d.L1.UBound(), 200);
        const double D = 200;
        const Resultado r = corre(d, D);
        const auto t = normaliza(r);
        EXPECT_TRUE(r.no_respetadas.empty());
        for (int k = 1; k <= d.L1.UBound(); ++k) EXPECT_TRUE(es_lado(t, d.L1[k], d.L2[k])) << "segmento " << k;
        EXPECT_EQ(t, cdt_cgal(d, D)) << "semilla " << semilla;
        valida(d, r);
    }
}

TEST(c_DT, PuntoEnSegmentoHorizontalYVerticalLoParte) {
    // Break lines 1-5 (horizontal) and 3-7 (vertical) with points 2..4 and 6 on them.
    const Datos base = de_puntos({{0, 0}, {2, 0}, {4, 0}, {4, 3}, {6, 0}, {4, 6}, {4, -4}, {1, 5}, {7, 5}, {1, -5},
                                  {7, -5}});
    std::vector<std::pair<double, double>> p;
    for (int i = 1; i <= base.n(); ++i) p.push_back({base.X[i], base.Y[i]});
    std::vector<int> orden(p.size());
    for (std::size_t i = 0; i < p.size(); ++i) orden[i] = int(i);
    std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) { return p[a].first < p[b].first; });
    std::vector<int> pos(p.size());
    std::vector<std::pair<double, double>> q;
    for (std::size_t i = 0; i < orden.size(); ++i) {
        pos[orden[i]] = int(i) + 1;
        q.push_back(p[orden[i]]);
    }
    Datos d = de_puntos(q);
    d.L1.ReDim(2);
    d.L2.ReDim(2);
    d.L1[1] = pos[0];
    d.L2[1] = pos[4];
    d.L1[2] = pos[6];
    d.L2[2] = pos[5];
    const Resultado r = corre(d, 1e9);
    const auto t = normaliza(r);
    EXPECT_TRUE(r.no_respetadas.empty());
    for (auto [a, b] : {std::pair{0, 1}, {1, 2}, {2, 4}, {6, 2}, {2, 3}, {3, 5}})
        EXPECT_TRUE(es_lado(t, pos[a], pos[b])) << a << "-" << b;
    valida(d, r);
}

TEST(c_DT, RoturasPorPuntosDeUnaRejilla) {
    // Break lines along rows, columns and a diagonal of a grid, each through
    // many points (horizontal and vertical ones too): every unit piece is a side.
    const int nx = 30, ny = 20;
    std::vector<std::pair<double, double>> p;
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) p.push_back({500000.0 + i, 4500000.0 + j});
    Datos d = de_puntos(p);
    const auto id = [&](int i, int j) { return i * ny + j + 1; };
    std::vector<std::pair<int, int>> s = {{id(0, 5), id(nx - 1, 5)}, {id(nx - 1, 12), id(0, 12)},
                                          {id(7, 0), id(7, ny - 1)}, {id(20, ny - 1), id(20, 0)},
                                          {id(0, 0), id(ny - 1, ny - 1)}};
    pon_segmentos(d, s);
    const Resultado r = corre(d, 1e9);
    const auto t = normaliza(r);
    EXPECT_TRUE(r.no_respetadas.empty());
    for (int i = 0; i + 1 < nx; ++i) {
        EXPECT_TRUE(es_lado(t, id(i, 5), id(i + 1, 5)));
        EXPECT_TRUE(es_lado(t, id(i, 12), id(i + 1, 12)));
    }
    for (int j = 0; j + 1 < ny; ++j) {
        EXPECT_TRUE(es_lado(t, id(7, j), id(7, j + 1)));
        EXPECT_TRUE(es_lado(t, id(20, j), id(20, j + 1)));
        EXPECT_TRUE(es_lado(t, id(j, j), id(j + 1, j + 1)));
    }
    EXPECT_DOUBLE_EQ(valida(d, r), double((nx - 1) * (ny - 1)));
}

TEST(c_DT, RoturasQueSeCruzanGanaLaUltimaYSeAvisa) {
    Datos d = de_puntos({{0, 5}, {1, 0}, {1, 10}, {5, 4}, {5, 6}, {9, 0}, {9, 10}, {10, 5}});
    d.L1.ReDim(2);
    d.L2.ReDim(2);
    d.L1[1] = 1;  // (0,5)-(10,5)
    d.L2[1] = 8;
    d.L1[2] = 4;  // (5,4)-(5,6) crosses it
    d.L2[2] = 5;
    const Resultado r = corre(d, 1e9);
    const auto t = normaliza(r);
    EXPECT_TRUE(es_lado(t, 4, 5));
    EXPECT_FALSE(es_lado(t, 1, 8));
    EXPECT_EQ(r.no_respetadas, std::vector<std::int32_t>{1});
    valida(d, r);
}

TEST(c_DT, RoturaConExtremoQueNoEsPuntoSeAvisa) {
    Datos d = nube(50, 3);
    d.L1.ReDim(2);
    d.L2.ReDim(2);
    d.L1[1] = 0;
    d.L2[1] = 5;
    d.L1[2] = 7;
    d.L2[2] = 99;
    const Resultado r = corre(d, 1e9);
    EXPECT_GT(r.Notr, 0);
    EXPECT_EQ(r.no_respetadas, (std::vector<std::int32_t>{1, 2}));
}

TEST(c_DT, PuntoRepetidoNoFormaTriangulosYSuRoturaVale) {
    Datos d = de_puntos({{0, 0}, {0, 10}, {5, 5}, {5, 5}, {10, 0}, {10, 10}});
    d.L1.ReDim(1);
    d.L2.ReDim(1);
    d.L1[1] = 4;  // the repeat of point 3
    d.L2[1] = 6;
    const Resultado r = corre(d, 1e9);
    ASSERT_EQ(r.Notr, 3);
    for (std::int32_t i = 0; i <= r.Notr; ++i) EXPECT_NE(r.A[i], 4);
    EXPECT_TRUE(es_lado(normaliza(r), 3, 6));
    EXPECT_TRUE(r.no_respetadas.empty());
}

TEST(c_DT, ColinealesNoDanTriangulosYSacaNoToca) {
    const Datos d = de_puntos({{0, 0}, {1, 1}, {2, 2}, {3, 3}});
    const Resultado r = corre(d, 100);
    EXPECT_EQ(r.Notr, -7);
    EXPECT_FALSE(r.A.dimensioned());
}

TEST(c_DT, LadoMaximo) {
    // Two triangles of the unit square's diagonal split; the diagonal is sqrt 2.
    const Datos d = de_puntos({{0, 0}, {0, 1}, {1, 0}, {1, 1}});
    struct Caso {
        double D;
        std::int32_t Notr;
        std::int32_t primero;
    };
    for (const Caso c : {Caso{std::sqrt(2.0), 0, 0}, Caso{1.5, 1, -1}, Caso{0, 1, -1}, Caso{-3, 1, -1},
                         Caso{1.0, 0, 0}}) {
        const Resultado r = corre(d, c.D);
        EXPECT_EQ(r.Notr, c.Notr) << c.D;
        if (c.primero == 0) {
            ASSERT_EQ(r.A.UBound(), 0);
            EXPECT_EQ(r.A[0] + r.B[0] + r.C[0], 0);
        }
    }
}

TEST(c_DT, LadoMaximoJustoEnElLimite) {
    // A triangle whose longest side is the one measured, at map coordinates,
    // against a maximum equal to that side's length as a double and one step
    // either side of it: kept exactly when every side is shorter.
    std::mt19937_64 g(61);
    std::uniform_int_distribution<std::int64_t> u(1, 200 * 1024);
    int guardados = 0, quitados = 0;
    for (int caso = 0; caso < 300; ++caso) {
        const double dx = double(u(g)) / 1024, dy = double(u(g)) / 1024;
        std::vector<std::pair<double, double>> p = {
            {500000, 4500000}, {500000 + dx, 4500000 + dy}, {500000 + dx / 2 - dy / 8, 4500000 + dy / 2 + dx / 8}};
        std::sort(p.begin(), p.end());
        const Datos d = de_puntos(p);
        const auto largo = [&](int a, int b) {
            const double x = d.X[a] - d.X[b], y = d.Y[a] - d.Y[b];
            return std::sqrt(x * x + y * y);
        };
        const double L = std::max({largo(1, 2), largo(1, 3), largo(2, 3)});
        for (const double D : {L, std::nextafter(L, 0.0), std::nextafter(L, 1e300)}) {
            const bool queda = largo(1, 2) < D && largo(1, 3) < D && largo(2, 3) < D;
            const Resultado r = corre(d, D);
            ASSERT_EQ(r.Notr, 0);
            EXPECT_EQ(r.A[0] != 0, queda) << dx << " " << dy << " " << D;
            ++(queda ? guardados : quitados);
        }
    }
    EXPECT_GT(guardados, 250);
    EXPECT_GT(quitados, 500);
}

TEST(c_DT, FiltroPolKeepsTheInsideOfTheRing) {
    // A square ring 1-2-4-3 (by index after sorting in X) with points inside and out.
    Datos d = de_puntos({{-5, 5}, {0, 0}, {0, 10}, {5, 5}, {5, 15}, {10, 0}, {10, 10}, {15, 5}});
    d.L1.ReDim(4);
    d.L2.ReDim(4);
    const int anillo[5] = {2, 6, 7, 3, 2};
    for (int k = 1; k <= 4; ++k) {
        d.L1[k] = anillo[k - 1];
        d.L2[k] = anillo[k];
    }
    const Resultado r = corre(d, 1e9, {.pol = "Pol"});
    ASSERT_EQ(r.Notr, 3);
    for (std::int32_t i = 0; i <= r.Notr; ++i)
        for (int v : {r.A[i], r.B[i], r.C[i]}) EXPECT_TRUE(v == 2 || v == 3 || v == 4 || v == 6 || v == 7);
    EXPECT_DOUBLE_EQ(valida(d, r), 100.0);
}

TEST(c_DT, FiltroConTodoFueraDejaUnSoloHueco) {
    Datos d = de_puntos({{0, 0}, {0, 10}, {1, 1}, {10, 0}, {10, 10}, {20, 20}});
    d.L1.ReDim(3);
    d.L2.ReDim(3);
    d.L1[1] = 3;  // a tiny triangle of break lines that holds no test point
    d.L2[1] = 3;
    d.L1[2] = 3;
    d.L2[2] = 3;
    d.L1[3] = 3;
    d.L2[3] = 3;
    const Resultado r = corre(d, 1e9, {.pol = "Pol"});
    EXPECT_EQ(r.Notr, 0);
    EXPECT_EQ(r.A[0] + r.B[0] + r.C[0], 0);
}

TEST(c_DT, ProgresoIntervalos) {
    struct Caso {
        std::int32_t valor;
        std::int16_t div, div_sale;
        std::int32_t intervalo;
        double max;
    };
    for (const Caso c : {Caso{0, 500, 1, 1, 1}, Caso{1000, 100, 100, 10, 101}, Caso{100, 500, 21, 5, 21},
                         Caso{-5, 500, 1, 1, 2}}) {
        Progreso M;
        c_DT dt;
        Datos d = nube(3, 1);
        dt.Mete_datos(d.X, d.Y, d.Z, d.L1, d.L2);
        dt.Triangula(&M, 1e9);
        std::int16_t div = c.div;
        EXPECT_EQ(dt.Progreso_Inicia_intervalo(c.valor, div, false), c.intervalo) << c.valor;
        EXPECT_EQ(div, c.div_sale) << c.valor;
        EXPECT_EQ(M.barra.max(), c.max) << c.valor;
    }
}

TEST(c_DT, AbortarSoloConSiExacto) {
    const Datos d = nube(2000, 11);
    for (const char* v : {"Si", "si", "No"}) {
        R_Grabar_un_dato_en_Win("Velmora", "Control", "Abortar", std::string_view(v));
        Progreso M;
        const Resultado r = corre(d, 1e9, {.M = &M});
        if (std::string(v) == "Si") {
            EXPECT_EQ(r.Notr, -7);
        } else {
            EXPECT_GT(r.Notr, 0) << v;
        }
        EXPECT_EQ(M.etiquetas[1].rfind("Analizando Puntos  ", 0), 0u) << M.etiquetas[1];
    }
    R_Grabar_un_dato_en_Win("Velmora", "Control", "Abortar", std::string_view("No"));
}

TEST(c_DT, SilencioSinEtiquetasNiAbortar) {
    R_Grabar_un_dato_en_Win("Velmora", "Control", "Abortar", std::string_view("Si"));
    const Datos d = nube(800, 12);
    Progreso M;
    c_DT dt;
    dt.Nopreset(true);
    dt.Mete_datos(d.X, d.Y, d.Z, d.L1, d.L2);
    dt.Triangula(&M, 1e9);
    Resultado r;
    dt.Saca(r.Notr, r.A, r.B, r.C);
    EXPECT_GT(r.Notr, 0);
    EXPECT_TRUE(M.etiquetas.empty());
    EXPECT_EQ(M.mensajes, 0);
    R_Grabar_un_dato_en_Win("Velmora", "Control", "Abortar", std::string_view("No"));
}

// Coordinates beyond the filter's integer range: the polygon filter reports
// its overflow in the system's words, once, logs it, and hands out the
// unfiltered model.
TEST(c_DT, FiltroConDesbordeInformaYNoCambia) {
    vlm::test::FreshProfile perfil;
    vlm::platform::DialogosGuionados guion;
    vlm::platform::DialogosGuionados::Instala inst(guion);
    Datos d = de_puntos({{0, 0}, {0, 10}, {5, 5}, {3e6, 0}, {3e6, 10}});
    d.L1.ReDim(3);
    d.L2.ReDim(3);
    d.L1[1] = 1;
    d.L2[1] = 4;
    d.L1[2] = 4;
    d.L2[2] = 5;
    d.L1[3] = 5;
    d.L2[3] = 1;
    const Resultado sin = corre(d, 1e9);
    ASSERT_TRUE(guion.llamadas.empty());
    const Resultado con = corre(d, 1e9, {.pol = "Pol"});
    EXPECT_EQ(normaliza(sin), normaliza(con));
    ASSERT_EQ(guion.llamadas.size(), 1u);
    EXPECT_EQ(guion.llamadas[0].prompt.rfind("Triang_Elim_Ext_pol  - Error nº", 0), 0u) << guion.llamadas[0].prompt;
    EXPECT_EQ(guion.llamadas[0].title, "Vlm4_Printer");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Errores", "Numero", "0"), "1");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Errores", "Lugar 1", ""), guion.llamadas[0].prompt);
}

// The cross-sections of an imported road as the import computes them (each
// at its station, its offsets along the normal: the inner points of the
// sections in the curve stray from their line by rounding) with the
// model's outline round them, whose end sides join the end sections' end
// points straight along the section: every piece of every section stays a
// side and nothing is told as crossing.
TEST(c_DT, LasSeccionesDeUnaCurvaYElPerimetroQueLasBordeaSeRespetan) {
    Datos d = de_puntos({
        {499999.99999999593, 3999990},
        {499999.99999999796, 3999995},
        {500000, 4000000},
        {500000.00000000204, 4000005},
        {500000.00000000407, 4000010},
        {500019.99997679587, 4000010.0000299197},
        {500019.9999883977, 4000005.0000299229},
        {500019.99999999953, 4000000.0000299262},
        {500020.00001160137, 3999995.000029929},
        {500020.0000232032, 3999990.0000299322},
        {500039.79460788507, 4000010.1570559754},
        {500039.89676680183, 4000005.158099818},
        {500039.99892571865, 4000000.1591436588},
        {500040.10108463548, 3999995.1601874977},
        {500040.20324355242, 3999990.1612313348},
        {500059.16254323762, 4000011.1335803699},
        {500059.56641162757, 4000006.1499180291},
        {500059.97028001759, 4000001.1662556888},
        {500060.37414840766, 3999996.1825933484},
        {500060.77801679756, 3999991.1989310076},
        {500078.20759734936, 4000013.5272394284},
        {500079.00844190031, 4000008.5917913229},
        {500079.80928645137, 4000003.656343217},
        {500080.61013100244, 3999998.7208951106},
        {500081.41097555339, 3999993.7854470052}});
    // In the import's order: the sections (the first one drawn the other way), then the outline.
    std::vector<std::pair<int, int>> seg = {{5, 4}, {4, 3}, {3, 2}, {2, 1}};
    for (int s = 1; s < 5; ++s)
        for (int i = 1; i <= 4; ++i) seg.push_back({5 * s + i, 5 * s + i + 1});
    for (auto [a, b] : {std::pair{5, 6}, {6, 11}, {11, 16}, {16, 21}, {21, 25}, {25, 20}, {20, 15}, {15, 10},
                        {10, 1}, {1, 5}})
        seg.push_back({a, b});
    pon_segmentos(d, seg);
    const Resultado r = corre(d, 1e9);
    const auto t = normaliza(r);
    EXPECT_EQ(r.no_respetadas, std::vector<std::int32_t>{});
    for (int s = 0; s < 5; ++s)
        for (int i = 1; i <= 4; ++i) EXPECT_TRUE(es_lado(t, 5 * s + i, 5 * s + i + 1)) << "section " << s << ", piece " << i;
    valida(d, r);
}

// A break segment at least as long as the maximum side is forced, then the
// side filter takes it out with its triangles: it is told with the others.
TEST(c_DT, RoturaMasLargaQueElLadoMaximoSeDice) {
    Datos d = de_puntos({{0, 0}, {100, 0}, {50, 10}, {50, -10}, {0, 20}, {0, 40}, {10, 30}});
    d.L1.ReDim(2);
    d.L2.ReDim(2);
    d.L1[1] = 1, d.L2[1] = 2;  // 100 m, beyond the 60 m side
    d.L1[2] = 5, d.L2[2] = 6;  // 20 m
    const Resultado r = corre(d, 60);
    ASSERT_GT(r.Notr, 0);
    EXPECT_FALSE(es_lado(normaliza(r), 1, 2));
    EXPECT_TRUE(es_lado(normaliza(r), 5, 6));
    EXPECT_EQ(r.no_respetadas, std::vector<std::int32_t>{1});
    // Within the side both are kept and none is told.
    const Resultado todo = corre(d, 1000);
    EXPECT_TRUE(todo.no_respetadas.empty());
    EXPECT_TRUE(es_lado(normaliza(todo), 1, 2));
}

}  // namespace

namespace {

// A start triangulation of the points that is no Delaunay one: CGAL's plain
// incremental triangulation (each point joined to what it sees, no flip),
// the points taken from the last to the first, so of points at one place the
// highest is the vertex; every `salta`-th point alone at its place is left
// out and given as merged with the point before it. repite as the service takes it (1..n).
Inicial sin_delaunay(const Datos& d, int salta) {
    TP tp;
    Inicial r;
    r.repite.assign(std::size_t(d.n()) + 1, 0);
    std::map<std::pair<double, double>, int> en;
    for (int i = 1; i <= d.n(); ++i) ++en[{d.X[i], d.Y[i]}];
    for (int i = d.n(); i >= 1; --i) {
        // Only a point alone at its place is left out: the maker merges
        // points at one place with one another.
        if (salta > 0 && i % salta == 0 && i > 1 && en[{d.X[i], d.Y[i]}] == 1) {
            r.repite[std::size_t(i)] = i - 1;
            continue;
        }
        const auto antes = tp.number_of_vertices();
        const auto v = tp.insert(K::Point_2(d.X[i], d.Y[i]));
        if (tp.number_of_vertices() == antes) r.repite[std::size_t(i)] = v->info();  // a point already in at this place
        else v->info() = i;
    }
    for (auto f : tp.finite_face_handles())
        for (int k = 0; k < 3; ++k) r.tri.push_back(f->vertex(k)->info());
    return r;
}

std::multiset<Triple> en_su_orden(const Resultado& r) {
    std::multiset<Triple> s;
    for (std::int32_t i = 0; i <= r.Notr; ++i) s.insert(Triple{r.A[i], r.B[i], r.C[i]});
    return s;
}

// The start's triangles in two pieces, taken in a shuffled order.
En_Piezas en_piezas(const std::vector<std::int32_t>& tri) {
    En_Piezas r;
    const std::size_t nt = tri.size() / 3, corte = 3 * (nt / 3);
    r.piezas.emplace_back(tri.begin(), tri.begin() + std::ptrdiff_t(corte));
    r.piezas.emplace_back(tri.begin() + std::ptrdiff_t(corte), tri.end());
    for (auto& p : r.piezas)
        for (auto& v : p) --v;
    for (std::size_t k = 0; k < nt; ++k) r.orden.push_back(std::int32_t(k));
    std::shuffle(r.orden.begin(), r.orden.end(), std::mt19937(7));
    return r;
}

}  // namespace

TEST(c_DT, DesdeOtraTriangulacionDaLaDeLaInsercion) {
    // Each case: the model started from a triangulation made elsewhere
    // against the points inserted one by one, and against CGAL.
    struct Caso {
        const char* nombre;
        int puntos, roturas, repetidos, salta;
        double lado;
    };
    for (const Caso c : {Caso{"sin roturas", 3000, 0, 0, 0, 60}, Caso{"con roturas", 3000, 300, 0, 0, 200},
                         Caso{"repetidos y puntos dejados", 3000, 200, 60, 41, 200},
                         Caso{"todo el casco", 400, 0, 0, 0, 1e9},
                         // Large enough that the start is taken over in ranges on threads.
                         Caso{"levantamiento en tramos", 300000, 0, 400, 4099, 60}}) {
        SCOPED_TRACE(c.nombre);
        Datos d = nube(c.puntos, 31);
        if (c.repetidos > 0) {
            // Exact copies of some points (the lower of each pair is the vertex).
            std::vector<std::pair<double, double>> p;
            for (int i = 1; i <= d.n(); ++i) p.push_back({d.X[i], d.Y[i]});
            for (int k = 0; k < c.repetidos; ++k) p.push_back(p[std::size_t(k * 37 % c.puntos)]);
            std::stable_sort(p.begin(), p.end(), [](auto& u, auto& w) { return u.first < w.first; });
            d = de_puntos(p);
        }
        if (c.roturas > 0) pon_roturas(d, c.roturas, 32, 120);
        const Resultado antes = corre(d, c.lado);
        // Given in one array, and in pieces taken in another order.
        for (const bool piezas : {false, true}) {
            SCOPED_TRACE(piezas ? "en piezas" : "seguida");
            bool partio = false;
            const Inicial ini = sin_delaunay(d, c.salta);
            const En_Piezas p = en_piezas(ini.tri);
            const Resultado r = corre(d, c.lado, {.inicial = &ini, .piezas = piezas ? &p : nullptr, .partio = &partio});
            EXPECT_TRUE(partio);
            ASSERT_GT(r.Notr, 0);
            EXPECT_EQ(normaliza(r), normaliza(antes));
            EXPECT_EQ(r.no_respetadas, antes.no_respetadas);
            if (c.repetidos == 0) {
                EXPECT_EQ(normaliza(r), c.roturas ? cdt_cgal(d, c.lado) : delaunay_cgal(d, c.lado));
            }
            valida(d, r);
            // Each triangle's corners in the order the insertion gives them.
            EXPECT_EQ(en_su_orden(r), en_su_orden(antes));
        }
    }
}

TEST(c_DT, UnaTriangulacionDePartidaQueNoValeSeDejaYSeInsertaComoSiempre) {
    const Datos d = nube(800, 33);
    const Resultado antes = corre(d, 60);
    const auto con = [&](auto cambia) {
        Inicial ini = sin_delaunay(d, 0);
        cambia(ini);
        for (const bool piezas : {false, true}) {
            bool partio = true;
            const En_Piezas p = en_piezas(ini.tri);
            const Resultado r = corre(d, 60, {.inicial = &ini, .piezas = piezas ? &p : nullptr, .partio = &partio});
            EXPECT_FALSE(partio);
            EXPECT_EQ(normaliza(r), normaliza(antes));
        }
    };
    // A triangle turned clockwise, one given twice, one left out (a hole),
    // a corner that is no point, a point neither a corner nor merged.
    con([](Inicial& i) { std::swap(i.tri[0], i.tri[1]); });
    con([](Inicial& i) { i.tri.insert(i.tri.end(), i.tri.begin(), i.tri.begin() + 3); });
    con([](Inicial& i) { i.tri.erase(i.tri.begin() + 300, i.tri.begin() + 303); });
    con([](Inicial& i) { i.tri[4] = 801; });
    con([](Inicial& i) { i.tri[4] = 0; });
    con([](Inicial& i) {
        // Point 5's triangles taken out.
        std::vector<std::int32_t> t;
        for (std::size_t k = 0; k < i.tri.size(); k += 3)
            if (i.tri[k] != 5 && i.tri[k + 1] != 5 && i.tri[k + 2] != 5) t.insert(t.end(), i.tri.begin() + std::ptrdiff_t(k), i.tri.begin() + std::ptrdiff_t(k) + 3);
        i.tri = t;
    });
    con([&](Inicial& i) {
        // One side a -> b (a the higher point, so the neighbour search never
        // starts from it) given by two triangles and b -> a by none: the
        // triangle across it turned into (a, b, x), x on the first's side.
        const std::size_t nt = i.tri.size() / 3;
        const auto orienta = [&](std::int32_t p, std::int32_t q, std::int32_t r) {
            return vlm::geo::pred::orient2d(d.X[p], d.Y[p], d.X[q], d.Y[q], d.X[r], d.Y[r]);
        };
        for (std::size_t t = 0; t < nt; ++t)
            for (int k = 0; k < 3; ++k) {
                const std::int32_t a = i.tri[3 * t + std::size_t(k)], b = i.tri[3 * t + std::size_t(k + 1) % 3],
                                   c = i.tri[3 * t + std::size_t(k + 2) % 3];
                if (a <= b) continue;
                for (std::size_t u = 0; u < nt; ++u)
                    for (int j = 0; j < 3; ++j) {
                        if (i.tri[3 * u + std::size_t(j)] != b || i.tri[3 * u + std::size_t(j + 1) % 3] != a) continue;
                        for (std::int32_t x = 1; x <= d.n(); ++x)
                            if (x != a && x != b && x != c && orienta(a, b, x) > 0) {
                                i.tri[3 * u] = a, i.tri[3 * u + 1] = b, i.tri[3 * u + 2] = x;
                                return;
                            }
                    }
            }
        ADD_FAILURE() << "no side to give twice";
    });
}

namespace {

// Polylines through the points of strips: along X in `bandas` horizontal
// strips, then along Y in `columnas` vertical ones over the lower 40 %
// (these cross the strips there, not the others); every `cada`-th point of
// a strip is a vertex.
void pon_polilineas(Datos& d, int bandas, int columnas, int cada, double lado = 1000) {
    std::vector<std::pair<int, int>> s;
    const auto cadena = [&](std::vector<int> v) {
        std::vector<int> w;
        for (std::size_t i = 0; i < v.size(); i += std::size_t(cada)) w.push_back(v[i]);
        for (std::size_t i = 1; i < w.size(); ++i) s.push_back({w[i - 1], w[i]});
    };
    for (int b = 0; b < bandas; ++b) {
        const double y0 = 4500000 + lado * (b + 0.3) / bandas, y1 = y0 + lado * 0.1 / bandas;
        std::vector<int> v;
        for (int i = 1; i <= d.n(); ++i)
            if (d.Y[i] >= y0 && d.Y[i] < y1) v.push_back(i);
        cadena(v);
    }
    for (int c = 0; c < columnas; ++c) {
        const double x0 = 500000 + lado * (c + 0.6) / columnas, x1 = x0 + lado * 0.1 / columnas;
        std::vector<int> v;
        for (int i = 1; i <= d.n(); ++i)
            if (d.X[i] >= x0 && d.X[i] < x1 && d.Y[i] < 4500000 + lado * 0.4) v.push_back(i);
        std::stable_sort(v.begin(), v.end(), [&](int a, int b) { return d.Y[a] < d.Y[b]; });
        cadena(v);
    }
    pon_segmentos(d, s);
}

// Break lines forced on four threads whatever the points, and always one
// after the other.
const c_DT::Roturas_En_Hilos en_hilos{0, 4}, una_tras_otra{std::numeric_limits<std::int32_t>::max(), 0};

}  // namespace

TEST(c_DT, RoturasEnHilosDanLoMismoQueUnaTrasOtra) {
    // Each case: the break lines forced on threads against the same forced
    // one after the other on one thread (the very same triangles in the
    // same slots, corners in the same order, the same warnings), and
    // against CGAL where no two cross.
    struct Caso {
        const char* nombre;
        int bandas, columnas, sueltos;
        bool rejilla, inicial;
        double lado;
    };
    for (const Caso c : {Caso{"segmentos sueltos", 0, 0, 80, false, false, 200},
                         Caso{"polilíneas en bandas", 6, 0, 0, false, false, 200},
                         Caso{"polilíneas que se cruzan", 6, 3, 0, false, false, 1e9},
                         Caso{"cruces y lado máximo", 6, 3, 100, false, false, 40},
                         Caso{"desde otra triangulación", 6, 3, 0, false, true, 1e9},
                         Caso{"por puntos de una rejilla", 0, 0, 0, true, false, 1e9}}) {
        SCOPED_TRACE(c.nombre);
        Datos d;
        if (c.rejilla) {
            // Rows as polylines of unit pieces through the points, far
            // apart, a short column and a diagonal between two of them, and
            // a long segment through the points of a row.
            std::vector<std::pair<double, double>> p;
            const int nx = 40, ny = 30;
            for (int i = 0; i < nx; ++i)
                for (int j = 0; j < ny; ++j) p.push_back({500000.0 + i, 4500000.0 + j});
            d = de_puntos(p);
            const auto id = [&](int i, int j) { return i * ny + j + 1; };
            std::vector<std::pair<int, int>> s;
            for (int j : {3, 9, 15, 21, 27})
                for (int i = 1; i < nx; ++i) s.push_back({id(i - 1, j), id(i, j)});
            for (int j = 11; j <= 13; ++j) s.push_back({id(33, j - 1), id(33, j)});
            s.push_back({id(10, 16), id(14, 20)});
            s.push_back({id(5, 1), id(30, 1)});
            pon_segmentos(d, s);
        } else {
            d = nube(5000, 51);
            if (c.sueltos > 0 && c.bandas == 0) pon_roturas(d, c.sueltos, 52, 40);
            if (c.bandas > 0) pon_polilineas(d, c.bandas, c.columnas, 2);
            if (c.sueltos > 0 && c.bandas > 0) {
                // Loose segments after the polylines, crossing them or not.
                Datos e = d;
                pon_roturas(e, c.sueltos, 53, 60);
                const int m = d.L1.UBound();
                for (int k = 1; k <= e.L1.UBound(); ++k) {
                    d.L1.push_back(e.L1[k]);
                    d.L2.push_back(e.L2[k]);
                }
                ASSERT_GT(d.L1.UBound(), m);
            }
        }
        ASSERT_GT(d.L1.UBound(), 20);
        Inicial ini;
        if (c.inicial) ini = sin_delaunay(d, 0);
        const Inicial* desde = c.inicial ? &ini : nullptr;
        const Resultado uno = corre(d, c.lado, {.roturas = una_tras_otra, .inicial = desde});
        const Resultado hilos = corre(d, c.lado, {.roturas = en_hilos, .inicial = desde});
        ASSERT_GT(uno.Notr, 0);
        ASSERT_EQ(hilos.Notr, uno.Notr);
        bool iguales = true;
        for (std::int32_t i = 0; i <= uno.Notr && iguales; ++i)
            iguales = uno.A[i] == hilos.A[i] && uno.B[i] == hilos.B[i] && uno.C[i] == hilos.C[i];
        EXPECT_TRUE(iguales);
        EXPECT_EQ(hilos.no_respetadas, uno.no_respetadas);
        if (c.columnas > 0) {
            EXPECT_FALSE(uno.no_respetadas.empty());
        }
        if (c.columnas == 0 && !c.rejilla) {
            EXPECT_TRUE(uno.no_respetadas.empty());
            EXPECT_EQ(normaliza(hilos), cdt_cgal(d, c.lado));
        }
        if (c.rejilla) {
            // Every unit piece of the lines through the points is a side.
            const auto t = normaliza(hilos);
            const auto id = [](int i, int j) { return i * 30 + j + 1; };
            EXPECT_TRUE(hilos.no_respetadas.empty());
            for (int j : {1, 3, 9, 15, 21, 27})
                for (int i = j == 1 ? 6 : 1; i < (j == 1 ? 31 : 40); ++i) EXPECT_TRUE(es_lado(t, id(i - 1, j), id(i, j)));
            for (int k = 0; k < 4; ++k) EXPECT_TRUE(es_lado(t, id(10 + k, 16 + k), id(11 + k, 17 + k)));
            EXPECT_DOUBLE_EQ(valida(d, hilos), 39.0 * 29.0);
        }
        valida(d, hilos);
    }
}

TEST(c_DT, RoturasEnHilosLlevanLaBarra) {
    Datos d = nube(3000, 54);
    pon_polilineas(d, 10, 0, 2);
    R_Grabar_un_dato_en_Win("Velmora", "Control", "Abortar", std::string_view("No"));
    Progreso M;
    const Resultado r = corre(d, 200, {.M = &M, .roturas = en_hilos});
    ASSERT_GT(r.Notr, 0);
    EXPECT_TRUE(r.no_respetadas.empty());
    EXPECT_EQ(normaliza(r), cdt_cgal(d, 200));
    EXPECT_EQ(M.etiquetas[1].rfind("Insertando ruptura ", 0), 0u) << M.etiquetas[1];
}

TEST(c_DT, UnaRoturaForzadaDaSusTriangulosEnSuSentido) {
    // One break segment p -> q across the cloud, q the higher point: it
    // crosses many triangles, so the two on its sides are made by forcing
    // it, and come out as stored, counter-clockwise from the segment:
    // (p, q, c) on its left and (c, q, p) on its right, not in the
    // insertion's order. Points inserted one by one, from a start
    // triangulation, and the segment forced on threads.
    Datos d = nube(2000, 41);
    const auto cerca_de = [&](double x, double y) {
        int m = 1;
        for (int i = 2; i <= d.n(); ++i)
            if (std::hypot(d.X[i] - x, d.Y[i] - y) < std::hypot(d.X[m] - x, d.Y[m] - y)) m = i;
        return m;
    };
    const int p = cerca_de(500100, 4500500), q = cerca_de(500900, 4500520);
    ASSERT_LT(p, q);
    pon_segmentos(d, {{p, q}});
    const Inicial ini = sin_delaunay(d, 0);
    const auto orienta = [&](int a, int b, int c) {
        return vlm::geo::pred::orient2d(d.X[a], d.Y[a], d.X[b], d.Y[b], d.X[c], d.Y[c]);
    };
    for (const auto& [nombre, como] : {std::pair<const char*, Como>{"uno a uno", {}},
                                       {"desde una de partida", {.inicial = &ini}},
                                       {"en hilos", {.roturas = en_hilos}}}) {
        SCOPED_TRACE(nombre);
        const Resultado r = corre(d, 1e9, como);
        ASSERT_GT(r.Notr, 0);
        EXPECT_TRUE(r.no_respetadas.empty());
        std::vector<Triple> lados;
        for (std::int32_t i = 0; i <= r.Notr; ++i) {
            const Triple t{r.A[i], r.B[i], r.C[i]};
            if (std::count(t.begin(), t.end(), p) && std::count(t.begin(), t.end(), q)) lados.push_back(t);
        }
        ASSERT_EQ(lados.size(), 2u);
        std::sort(lados.begin(), lados.end(), [&](const Triple& u, const Triple& w) { return u[0] == p && w[0] != p; });
        EXPECT_EQ(lados[0][0], p);
        EXPECT_EQ(lados[0][1], q);
        EXPECT_GT(orienta(p, q, lados[0][2]), 0);
        EXPECT_EQ(lados[1][1], q);
        EXPECT_EQ(lados[1][2], p);
        EXPECT_LT(orienta(p, q, lados[1][0]), 0);
    }
}
