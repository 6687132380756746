// The fast terrain model against CGAL in the same run: the Delaunay build on
// 100 k, 1 M and 4 M points (uniform and LiDAR-like) against CGAL's
// Delaunay_triangulation_2 range insertion of the same points; 1 000 break
// lines forced into a 1 M point model against CGAL's constrained Delaunay
// triangulation; and 100 k MDT_tocado queries on 2 M triangles beside CGAL's
// point location (Delaunay with its hierarchy); the whole fast build
// (Calcula_MDT) of a 2000 x 2000 survey grid with repeats and 200 break
// polylines beside CGAL's constrained triangulation of the same points and
// segments, and the repeats filter on that grid and on it turned; the whole
// build of a LiDAR-like survey (VLM_LIDAR_PUNTOS points, 10 M unless told)
// threaded and serial beside
// CGAL's constrained triangulation, its steps alone, its contours at 200
// levels, and the core alone threaded and serial up to 8 M points. Times are
// the best of the repetitions; peak
// memory is the largest heap in use during one run, less what was in use
// before it; for the LiDAR-like pipeline (load, Calcula_MDT, contours) the
// process's resident peak is set beside the drawing's own arrays.
#include <benchmark/benchmark.h>
#include <CGAL/Triangulation_hierarchy_2.h>
#include <CGAL/Triangulation_hierarchy_vertex_base_2.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>

#include "app/core/model/estado.h"
#include "app/core/servicios/terreno.h"
#include "bench/lienzo_nulo.h"
#include "common/hilos.h"
#include "bench/levantamiento_lidar.h"
#include "bench/memoria_proceso.h"
#include "app/terrain/delaunay.h"
#include "app/terrain/mdt.h"
#include "app/terrain/roturas.h"
#include "app/terrain/tests/cgal_ref.h"
#include "app/terrain/tests/conjuntos.h"
#include "app/terrain/tests/dibujo_prueba.h"
#include "libs/Vlm4_Geo/predicados.h"
#include "libs/Vlm4_Trilat/c_curvado1.h"
#include "platform/progress/progreso.h"
#include "platform/dialogs/dialogos_guion.h"

// ---- Heap accounting -----------------------------------------------------
namespace {
// Bytes now in use and the highest value seen since the last reset. Both are constant-initialised,
// so they are ready before any static initialiser allocates through the operators below.
std::atomic<long long> g_uso{0}, g_pico{0};
// Counts the usable size of the block, which can be larger than n, because libera can ask for that
// same figure later and the sum then balances. A request of 0 bytes still takes 1, since operator
// new has to return a non-null pointer.
void* reserva(std::size_t n) {
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    const long long u = g_uso += (long long)malloc_usable_size(p);
    long long pk = g_pico.load();
    // Raises the peak to u without a lock. A failed exchange reloads pk with the value another
    // thread stored, so the loop ends either when u is written or when the stored peak is already
    // at least u.
    while (u > pk && !g_pico.compare_exchange_weak(pk, u)) {
    }
    return p;
}
void libera(void* p) {
    if (!p) return;
    // The size has to be read before the block is freed; afterwards the pointer can no longer be
    // asked about.
    g_uso -= (long long)malloc_usable_size(p);
    std::free(p);
}
}  // namespace
// These replacements hold for the whole program, library code included, so what CGAL takes through
// new is counted like the rest. Memory taken by calling malloc directly is not counted. The sized
// forms of delete ignore their size, as libera asks the allocator for it.
void* operator new(std::size_t n) { return reserva(n); }
void* operator new[](std::size_t n) { return reserva(n); }
void operator delete(void* p) noexcept { libera(p); }
void operator delete[](void* p) noexcept { libera(p); }
void operator delete(void* p, std::size_t) noexcept { libera(p); }
void operator delete[](void* p, std::size_t) noexcept { libera(p); }

using namespace vlm::terreno;
using namespace vlm::terreno::prueba;

namespace {

// 1e300 seconds stands for not measured: a real time is smaller, so the first std::min replaces
// it, and the summaries compare against the same value to leave out rows.
struct Medida {
    double s = 1e300;
    double mb = 0;
};

// A time or a ratio for the summary; "-" for what this run did not measure.
std::string seg(double s) {
    if (s >= 1e300) return "-";
    char b[32];
    std::snprintf(b, sizeof b, "%.3f", s);
    return b;
}
std::string razon(double a, double b) {
    // Either side missing gives "-". The test is >= and not ==, so a missing time still counts as
    // missing after being scaled: resumen_nucleo passes a.s * 1e6, which turns 1e300 into 1e306.
    if (a >= 1e300 || b >= 1e300) return "-";
    char t[32];
    std::snprintf(t, sizeof t, "%.2f", a / b);
    return t;
}
// Results by name, written by mide, mide_paso and BM_Tocado and read by the summaries after the
// benchmarks have run. A name spelt differently on the two sides shows up as not measured.
std::map<std::string, Medida> g_medidas;

// Runs f once per iteration and keeps the smallest time and the largest heap rise under nombre.
// Whatever f creates is also destroyed within the measured time, so callers prepare their input
// before calling and build the output inside f.
template <class F>
void mide(benchmark::State& st, const std::string& nombre, F&& f) {
    for (auto _ : st) {
        const long long base = g_uso.load();
        // The peak restarts from the current use; otherwise a larger peak left by earlier work
        // would hide this run's own.
        g_pico = base;
        const auto t0 = std::chrono::steady_clock::now();
        f();
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        st.SetIterationTime(s);
        auto& m = g_medidas[nombre];
        m.s = std::min(m.s, s);
        m.mb = std::max(m.mb, double(g_pico.load() - base) / 1048576.0);
    }
    st.counters["pico_MB"] = g_medidas[nombre].mb;
}

struct Datos {
    std::vector<std::int32_t> x, y;
};
// Makes each point set on first request and keeps it for the rest of the run, so the benchmarks
// that ask for the same size and kind share the same points. The returned reference stays valid
// when later sets are added, because std::map does not move its elements.
const Datos& datos(std::size_t n, bool lidar_) {
    static std::map<std::pair<std::size_t, bool>, Datos> cache;
    auto& d = cache[{n, lidar_}];
    if (d.x.empty()) escala(lidar_ ? lidar(n, 7) : uniforme(n, 7, std::sqrt(double(n))), d.x, d.y);
    return d;
}
// Joins method, kind and size, as in "nucleo lidar 100000". The benchmarks and the summaries both
// build their keys here, so the two cannot drift apart.
std::string clave(const char* q, std::size_t n, bool l) {
    return std::string(q) + (l ? " lidar " : " uniforme ") + std::to_string(n);
}

void BM_Nucleo(benchmark::State& st) {
    const std::size_t n = std::size_t(st.range(0));
    const bool l = st.range(1) != 0;
    const auto& d = datos(n, l);
    mide(st, clave("nucleo", n, l), [&] {
        // The result vector is created inside the lambda so that its memory counts in the peak.
        std::vector<std::int32_t> t;
        triangula(d.x.data(), d.y.data(), std::int32_t(n), t);
        benchmark::DoNotOptimize(t.data());
    });
}

void BM_Cgal(benchmark::State& st) {
    const std::size_t n = std::size_t(st.range(0));
    const bool l = st.range(1) != 0;
    const auto& d = datos(n, l);
    mide(st, clave("cgal", n, l), [&] {
        // Converting to CGAL's point type is part of the measured work, in time and in memory.
        std::vector<K::Point_2> p;
        p.reserve(n);
        for (std::size_t i = 0; i < n; ++i) p.emplace_back(d.x[i], d.y[i]);
        DT dt(p.begin(), p.end());
        benchmark::DoNotOptimize(dt.number_of_faces());
    });
}

// The whole entry point on the drawing: selection, X order, scaling, core
// and side test.
void carga_dibujo(std::size_t n, bool l) {
    dibujo_vacio();
    pon_nube(l ? lidar(n, 7) : uniforme(n, 7, std::sqrt(double(n))));
}
// A selection with every point of the drawing switched on, for calling Triangulate_1 without
// running the repeats filter first.
VArray<VBool> todos() {
    VArray<VBool> u;
    u.ReDim(Dibujo_Actual.Pt.nPtos);
    for (auto& v : u) v = VTrue;
    return u;
}
void BM_Triangulate_1(benchmark::State& st) {
    const std::size_t n = std::size_t(st.range(0));
    const bool l = st.range(1) != 0;
    // Loading the drawing and filling the selection stay outside the measurement; what remains is
    // the one call.
    carga_dibujo(n, l);
    const auto u = todos();
    mide(st, clave("Triangulate_1", n, l), [&] { Triangulate_1(u, 0, 1e9, -1); });
}

// 1 000 short non-crossing segments between nearby points.
std::vector<std::pair<std::int32_t, std::int32_t>> segmentos(const Datos& d) {
    // Draws random pairs and keeps those of suitable length that neither share an end with nor
    // meet a segment already kept. The fixed seed gives the same list for the same points, so
    // BM_Roturas and BM_Cgal_CDT force equal segments.
    std::vector<std::pair<std::int32_t, std::int32_t>> s;
    std::mt19937 g(3);
    namespace pr = vlm::geo::pred;
    const std::int32_t n = std::int32_t(d.x.size());
    // The limit on attempts ends the loop when too few pairs fit, so the list may hold fewer than
    // 1 000 segments.
    for (int intento = 0; s.size() < 1000 && intento < 200000; ++intento) {
        const std::int32_t p = std::int32_t(g() % n), q = std::int32_t(g() % n);
        // One operand is turned into double so that the difference is not computed in 32 bits,
        // where it or its square could overflow.
        const double dx = d.x[p] - double(d.x[q]), dy = d.y[p] - double(d.y[q]);
        // Squared lengths, at 10 000 units per metre: 4e10 is 200 000 units or 20 m, and 1e9 is
        // about 31 600 units or 3.2 m.
        if (p == q || dx * dx + dy * dy > 4e10 || dx * dx + dy * dy < 1e9) continue;  // 20 .. 3 m
        bool vale = true;
        // Compares the candidate with each kept segment until one rules it out. A common end is
        // enough to reject it; otherwise anything but Ninguno from the crossing test does.
        for (auto [u, v] : s)
            if (u == p || u == q || v == p || v == q ||
                pr::cruce_segmentos(std::int64_t(d.x[p]), d.y[p], d.x[q], d.y[q], d.x[u], d.y[u], d.x[v], d.y[v]) !=
                    pr::Cruce::Ninguno) {
                vale = false;
                break;
            }
        if (vale) s.push_back({p, q});
    }
    return s;
}

void BM_Roturas(benchmark::State& st) {
    const std::size_t n = 1000000;
    const auto& d = datos(n, false);
    // Static, because choosing the segments is slow and the library may enter a benchmark function
    // more than once.
    static const auto segs = segmentos(d);
    // The drawing holds the same points (metres of the scaled units).
    dibujo_vacio();
    for (std::size_t i = 0; i < n; ++i) pon_punto(d.x[i] / 10000.0, d.y[i] / 10000.0);
    const auto u = todos();
    mide(st, "roturas nucleo+1000", [&] {
        Triangulate_1(u, 0, 1e9, -1);
        MDT_Compacta_Triangulos();
        Forzador f;
        // segs holds 0-based indices into the point vectors, while the drawing numbers its points
        // from 1 in the order they were added.
        for (auto [p, q] : segs) f.fuerza(p + 1, q + 1);
        f.escribe();
    });
}

void BM_Cgal_CDT(benchmark::State& st) {
    const std::size_t n = 1000000;
    const auto& d = datos(n, false);
    static const auto segs = segmentos(d);
    mide(st, "roturas cgal cdt+1000", [&] {
        // Range insertion may take the points in another order, so each one carries its index. The
        // loop over the vertices afterwards uses that index to find the handle of a given point,
        // which the constraints need.
        std::vector<std::pair<K::Point_2, std::int32_t>> p;
        p.reserve(n);
        for (std::size_t i = 0; i < n; ++i) p.push_back({K::Point_2(d.x[i], d.y[i]), std::int32_t(i)});
        CDT cdt;
        cdt.insert(p.begin(), p.end());
        std::vector<CDT::Vertex_handle> h(n);
        for (auto v : cdt.finite_vertex_handles()) h[v->info()] = v;
        for (auto [a, b] : segs) cdt.insert_constraint(h[a], h[b]);
        benchmark::DoNotOptimize(cdt.number_of_faces());
    });
}

// A surveyed grid: 2000 x 2000 points 1 m apart at a UTM offset, 1 % of
// them moved by up to 1 mm, 0.5 % more that are exact copies, and 200 break
// polylines of 20 vertices across it in separate bands of rows (some
// vertices are the later copy of their point).
struct Rejilla {
    // For a grid point original[i] is i itself; for a copy it is the grid point it was copied
    // from.
    static constexpr int kLado = 2000;
    std::vector<double> x, y, z;
    std::vector<std::int32_t> original;               // grid point of each point (0-based)
    std::vector<std::vector<std::int32_t>> lineas;    // 0-based point indices
};
const Rejilla& rejilla_grande() {
    // Built on the first call and shared from then on; a non-empty x shows that it is ready.
    static Rejilla r;
    if (!r.x.empty()) return r;
    std::mt19937_64 g(11);
    std::uniform_real_distribution<double> temblor(-0.001, 0.001);
    const int L = Rejilla::kLado;
    for (int j = 0; j < L; ++j)
        for (int i = 0; i < L; ++i) {
            const bool mueve = g() % 100 == 0;
            r.x.push_back(500000 + i + (mueve ? temblor(g) : 0));
            r.y.push_back(4500000 + j + (mueve ? temblor(g) : 0));
            r.z.push_back(100 + 0.01 * i + 0.02 * j);
            r.original.push_back(std::int32_t(r.x.size() - 1));
        }
    // Appends an exact copy of point k and returns its index. Both callers pass a grid index,
    // below L * L, so original points straight at a grid point and never at another copy.
    // BM_Cgal_CDT_Rejilla relies on that single step.
    const auto copia = [&](std::int32_t k) {
        r.x.push_back(r.x[k]);
        r.y.push_back(r.y[k]);
        r.z.push_back(r.z[k]);
        r.original.push_back(k);
        return std::int32_t(r.x.size() - 1);
    };
    for (int b = 0; b < 200; ++b) {
        std::vector<std::int32_t> v;
        for (int k = 0; k < 20; ++k) {
            // Columns run from 0 to 19 * 105 = 1995, inside the 2 000. Line b stays in rows b * 10
            // + 1 to b * 10 + 8, and the next one starts at b * 10 + 11, so two polylines cannot
            // cross. The last band ends at row 1998.
            const int i = k * 105, j = b * 10 + 1 + int(g() % 8);
            std::int32_t p = j * L + i;
            // About one vertex in ten refers to a copy instead of the grid point, so the build has
            // to carry break lines over to the point that stands for the repeats.
            if (g() % 10 == 0) p = copia(p);
            v.push_back(p);
        }
        r.lineas.push_back(v);
    }
    // Copies are added until the total reaches 4 000 000 + 20 000 points; those already made for
    // polyline vertices count towards the 20 000.
    const std::size_t n = std::size_t(L) * L;
    while (r.x.size() < n + n / 200) copia(std::int32_t(g() % n));
    return r;
}

void BM_Calcula_MDT_Rejilla(benchmark::State& st) {
    const auto& r = rejilla_grande();
    dibujo_vacio();
    for (std::size_t i = 0; i < r.x.size(); ++i) pon_punto(r.x[i], r.y[i], r.z[i]);
    for (const auto& l : r.lineas) {
        std::vector<std::int32_t> v;
        for (std::int32_t p : l) v.push_back(p + 1);
        pon_polilinea(v);
    }
    vlm::platform::DialogosGuionados guion;
    vlm::platform::DialogosGuionados::Instala inst(guion);
    // Answers the request for triangulation parameters with fixed values through its reference
    // arguments, so the build runs without a person. The function stays set in the service after
    // this benchmark ends.
    vlm::servicio_terreno().Parametros_Triangulacion_Pide = [](double& D, double& E, double, double, bool, bool& C,
                                                       std::int32_t&, double, std::int32_t, std::int32_t& Z0,
                                                       const std::string&) {
        D = 1e9;
        E = 0;
        C = false;
        Z0 = 0;
    };
    mide(st, "Calcula_MDT rejilla", [&] {
        Calcula_MDT(false, false);
        benchmark::DoNotOptimize(Dibujo_Actual.Tr.NoTri);
    });
    // NoTri is the index of the last triangle, counted from 0, hence the + 1.
    st.counters["triangulos"] = Dibujo_Actual.Tr.NoTri + 1;
    st.counters["no_forzadas"] = Ultimo_Resumen_Roturas().no_forzadas;
    st.counters["cruces"] = Ultimo_Resumen_Roturas().descartadas_cruce;
    Reinicia_MDT();
}

// The repeats filter alone on the grid and on the same grid turned 0.3
// degrees: the cost should not depend on the layout.
void BM_Repetidos_Rejilla(benchmark::State& st) {
    const auto& r = rejilla_grande();
    const bool girada = st.range(0) != 0;
    dibujo_vacio();
    const double a = 0.3 * M_PI / 180, ca = std::cos(a), sa = std::sin(a);
    for (std::size_t i = 0; i < r.x.size(); ++i) {
        // The offset is taken off before turning, so that the grid turns about its own corner.
        // Turning the full coordinates would shift it by kilometres: 4 500 000 * sin(0.3 degrees)
        // is about 23 600 m.
        const double x = r.x[i] - 500000, y = r.y[i] - 4500000;
        if (girada) pon_punto(500000 + ca * x - sa * y, 4500000 + sa * x + ca * y, r.z[i]);
        else pon_punto(r.x[i], r.y[i], r.z[i]);
    }
    mide(st, girada ? "repetidos girada" : "repetidos rejilla", [&] {
        VArray<VBool> u;
        std::int32_t n = 0;
        Puntos_sin_Repetir_Activados(u, 0.001, n);
        benchmark::DoNotOptimize(n);
    });
    Reinicia_MDT();
}

void BM_Cgal_CDT_Rejilla(benchmark::State& st) {
    const auto& r = rejilla_grande();
    mide(st, "cgal cdt rejilla", [&] {
        std::vector<std::pair<K::Point_2, std::int32_t>> p;
        p.reserve(r.x.size());
        for (std::size_t i = 0; i < r.x.size(); ++i) p.push_back({K::Point_2(r.x[i], r.y[i]), std::int32_t(i)});
        CDT cdt;
        cdt.insert(p.begin(), p.end());
        // Exact copies are merged: their constraints use the point they copy.
        std::vector<CDT::Vertex_handle> h(r.x.size());
        for (auto v : cdt.finite_vertex_handles()) h[v->info()] = v;
        // Coincident points leave one vertex, whose index may be that of a copy. This pass hands
        // such a handle to the grid point. If point 7 has the copy 4000005 and the vertex carries
        // 4000005, h[7] is filled from it.
        for (std::size_t i = 0; i < h.size(); ++i)
            if (h[i] != CDT::Vertex_handle() && h[r.original[i]] == CDT::Vertex_handle()) h[r.original[i]] = h[i];
        // With the grid points filled, the remaining empty places are repeats and take the handle
        // of their grid point. This must come second: run first, it could copy a handle that is
        // still empty.
        for (std::size_t i = 0; i < h.size(); ++i)
            if (h[i] == CDT::Vertex_handle()) h[i] = h[r.original[i]];
        for (const auto& l : r.lineas)
            for (std::size_t k = 1; k < l.size(); ++k) cdt.insert_constraint(h[l[k - 1]], h[l[k]]);
        benchmark::DoNotOptimize(cdt.number_of_faces());
    });
}

// Positions as fractions from 0 to 1, from a fixed seed. BM_Tocado and BM_Cgal_Locate stretch the
// same fractions over the bounding box of their own points, so the queries match although one
// works in metres and the other in scaled units.
std::vector<std::pair<double, double>> consultas() {
    std::mt19937 g(9);
    std::uniform_real_distribution<double> u(0, 1);
    std::vector<std::pair<double, double>> q(100000);
    for (auto& [x, y] : q) x = u(g), y = u(g);
    return q;
}

void BM_Tocado(benchmark::State& st) {
    carga_dibujo(1000000, false);
    Triangulate_1(todos(), 0, 1e9, -1);
    const auto& P = Dibujo_Actual.Pt;
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
    for (std::int32_t i = 1; i <= P.nPtos; ++i) {
        x0 = std::min(x0, P.X[i]), x1 = std::max(x1, P.X[i]);
        y0 = std::min(y0, P.Y[i]), y1 = std::max(y1, P.Y[i]);
    }
    const auto q = consultas();
    std::printf("MDT_tocado: model of %d triangles\n", Dibujo_Actual.Tr.NoTri);
    {
        // The first query is timed apart, because it pays for building the index. It has to come
        // before the measured loop, or the first repetition there would include that cost.
        const auto t0 = std::chrono::steady_clock::now();
        MDT_tocado(x0, y0, 0, 0);
        g_medidas["tocado indice"].s =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    mide(st, "tocado 100k", [&] {
        // The sum uses every answer, so the compiler cannot drop the queries.
        std::int64_t s = 0;
        for (auto [u, v] : q) s += MDT_tocado(x0 + u * (x1 - x0), y0 + v * (y1 - y0), 0, 0);
        benchmark::DoNotOptimize(s);
    });
}

// CGAL's point location as a user of it would set it up: a Delaunay
// triangulation with its hierarchy, each query located from scratch (a walk
// from the last face found, without the hierarchy, crosses the model at every
// random query).
using Vertice_Jerarquia = CGAL::Triangulation_hierarchy_vertex_base_2<CGAL::Triangulation_vertex_base_2<K>>;
using DT_Jerarquia = CGAL::Triangulation_hierarchy_2<
    CGAL::Delaunay_triangulation_2<K, CGAL::Triangulation_data_structure_2<Vertice_Jerarquia>>>;

void BM_Cgal_Locate(benchmark::State& st) {
    const auto& d = datos(1000000, false);
    std::vector<K::Point_2> p;
    for (std::size_t i = 0; i < d.x.size(); ++i) p.emplace_back(d.x[i], d.y[i]);
    // Building the triangulation and its hierarchy is left out of the time, as is the model's in
    // BM_Tocado.
    DT_Jerarquia dt(p.begin(), p.end());
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
    for (std::size_t i = 0; i < d.x.size(); ++i) {
        x0 = std::min(x0, double(d.x[i])), x1 = std::max(x1, double(d.x[i]));
        y0 = std::min(y0, double(d.y[i])), y1 = std::max(y1, double(d.y[i]));
    }
    const auto q = consultas();
    mide(st, "cgal locate 100k", [&] {
        std::size_t s = 0;
        for (auto [u, v] : q) {
            const auto f = dt.locate(K::Point_2(x0 + u * (x1 - x0), y0 + v * (y1 - y0)));
            // The address bit has no meaning of its own; adding it makes the result of locate
            // count as used.
            s += std::size_t(&*f) & 1;
        }
        benchmark::DoNotOptimize(s);
    });
}

// ---- A LiDAR-like survey: the whole build threaded, serial and CGAL -------
//
// The shared LiDAR-like survey (bench/levantamiento_lidar.h) of
// VLM_LIDAR_PUNTOS points, 10 M unless told.
using Levantamiento = vlm::bench::Levantamiento_Lidar;
// The variable's text goes through atoll, so text that does not begin with a number gives 0
// points.
std::size_t puntos_lidar() {
    const char* e = std::getenv("VLM_LIDAR_PUNTOS");
    return e ? std::size_t(std::atoll(e)) : std::size_t(10000000);
}
// Generated on first use and kept, so the variable fixes the survey's size for the whole run and
// the drawing, CGAL and the break segments draw on the same data.
const Levantamiento& levantamiento() {
    static const Levantamiento r = vlm::bench::Levantamiento_Lidar_De(puntos_lidar());
    return r;
}

// The process's resident memory and its peak, which starts again from the
// current size after reinicia_pico().
vlm::bench::Residente residente() { return vlm::bench::Memoria_Residente(); }
void reinicia_pico() { vlm::bench::Reinicia_Pico_Residente(); }
long long g_rss_sin_dibujo = 0, g_rss_dibujo = 0;  // resident before and after the drawing is loaded
std::map<std::string, long long> g_rss_pico;      // resident peak during each pipeline step

long long g_dibujo_bytes = 0;  // heap of the loaded drawing
void carga_levantamiento() {
    static bool cargado = false;
    // Other benchmarks empty the drawing and put their own points in it, so the flag alone is not
    // enough: the number of points must also match before the load is skipped. When it is skipped,
    // a model already in the drawing stays there.
    if (cargado && Dibujo_Actual.Pt.nPtos == std::int32_t(levantamiento().x.size())) return;
    const auto& r = levantamiento();
    dibujo_vacio();
    // Returns free heap pages to the system, so that the resident size read next does not include
    // memory left over from earlier benchmarks. The survey itself was generated above and
    // therefore belongs to this baseline.
    malloc_trim(0);
    g_rss_sin_dibujo = residente().actual;
    const long long antes = g_uso.load();
    auto& P = Dibujo_Actual.Pt;
    // One place more than the points, since the arrays are used from index 1. Reserving at once
    // avoids growth by steps, which would leave spare capacity in the figure for the drawing's
    // bytes.
    const std::size_t n = r.x.size() + 1;
    P.Nmb.reserve(n), P.X.reserve(n), P.Y.reserve(n), P.z.reserve(n), P.Codigo.reserve(n), P.Inform.reserve(n),
        P.CapaP.reserve(n);
    for (std::size_t i = 0; i < r.x.size(); ++i) pon_punto(r.x[i], r.y[i], r.z[i]);
    for (const auto& l : r.lineas) {
        std::vector<std::int32_t> v;
        for (std::int32_t p : l) v.push_back(p + 1);
        pon_polilinea(v);
    }
    g_dibujo_bytes = g_uso.load() - antes;
    g_rss_dibujo = residente().actual;
    cargado = true;
}
// The same fixed answers as in the grid benchmark; without them Calcula_MDT would ask for its
// parameters.
void parametros_sin_dialogo() {
    vlm::servicio_terreno().Parametros_Triangulacion_Pide = [](double& D, double& E, double, double, bool, bool& C,
                                                               std::int32_t&, double, std::int32_t, std::int32_t& Z0,
                                                               const std::string&) {
        D = 1e9;
        E = 0;
        C = false;
        Z0 = 0;
    };
}
// Only 1 counts as serial; 0 and other values give the " hilos" name. The summary asks with 0 and
// 1, the same arguments the benchmarks are registered with.
std::string con_hilos(const char* q, int hilos) { return std::string(q) + (hilos == 1 ? " serie" : " hilos"); }

// Stays 0 until the whole build has run; the summary guards its division per triangle against
// that.
std::int32_t g_tri_lidar = 0;
std::map<int, std::vector<Paso_MDT>> g_pasos_mdt;  // the steps of the last whole build, per thread count
void BM_Lidar_Calcula_MDT(benchmark::State& st) {
    const int hilos = int(st.range(0));
    carga_levantamiento();
    vlm::platform::DialogosGuionados guion;
    vlm::platform::DialogosGuionados::Instala inst(guion);
    parametros_sin_dialogo();
    reinicia_pico();
    mide(st, con_hilos("lidar Calcula_MDT", hilos), [&] {
        // reparto() is state shared by the whole program. The thread count goes in before the
        // build, and the benchmark puts the defaults back at the end so that later ones are not
        // affected.
        reparto() = {hilos, 300000, 0};
        Calcula_MDT(false, false);
        benchmark::DoNotOptimize(Dibujo_Actual.Tr.NoTri);
    });
    g_pasos_mdt[hilos] = Ultimos_Pasos_MDT();
    auto& pico = g_rss_pico[con_hilos("lidar Calcula_MDT", hilos)];
    // Keeps the larger value if this function is entered again for the same thread count. The
    // resident peak was restarted after loading the drawing, so it belongs to the build and not to
    // the load.
    pico = std::max(pico, residente().pico);
    g_tri_lidar = Dibujo_Actual.Tr.NoTri + 1;
    st.counters["triangulos"] = g_tri_lidar;
    // Has to be read before reparto() is reset below, which would clear it.
    st.counters["franjas"] = reparto().franjas_ultima;
    st.counters["no_forzadas"] = Ultimo_Resumen_Roturas().no_forzadas;
    reparto() = {};
}

// Where the time of the build goes: its steps alone on the same drawing.
template <class F>
double mide_paso(const std::string& nombre, F&& f) {
    // The same accounting as mide, for a single run inside a benchmark's own loop; the time is
    // returned so that the caller can add up its steps.
    const long long base = g_uso.load();
    g_pico = base;
    const auto t0 = std::chrono::steady_clock::now();
    f();
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    auto& m = g_medidas[nombre];
    m.s = std::min(m.s, s);
    m.mb = std::max(m.mb, double(g_pico.load() - base) / 1048576.0);
    return s;
}
void BM_Lidar_Pasos(benchmark::State& st) {
    const int hilos = int(st.range(0));
    carga_levantamiento();
    reparto() = {hilos, 300000, 0};
    for (auto _ : st) {
        // The steps run in the order of the build because each needs what the one before left: the
        // filter fills u, Triangulate_1 takes it and leaves the triangles in the drawing, and the
        // later steps work on those.
        double total = 0;
        VArray<VBool> u;
        total += mide_paso(con_hilos("lidar repetidos", hilos), [&] {
            std::int32_t n = 0;
            Puntos_sin_Repetir_Activados(u, 0.001, n);
        });
        total += mide_paso(con_hilos("lidar Triangulate_1", hilos), [&] { Triangulate_1(u, 0, 1e9, -1); });
        {
            const auto& P = Dibujo_Actual.Pt;
            std::vector<std::int32_t> x, y;
            for (std::int32_t i = 1; i <= P.nPtos; ++i)
                if (u[i] != VFalse) {
                    // The offset must go before scaling: at 10 000 units per metre, 500 000 m
                    // would be 5 000 000 000, beyond the 2 147 483 647 that 32 bits hold.
                    x.push_back(std::int32_t(escala_01mm(P.X[i] - 500000)));
                    y.push_back(std::int32_t(escala_01mm(P.Y[i] - 4500000)));
                }
            // Its time is not added to total, since Triangulate_1 already includes the core; here
            // it runs again on its own copy of the selected points to show its share.
            mide_paso(con_hilos("lidar nucleo", hilos), [&] {
                std::vector<std::int32_t> t;
                triangula(x.data(), y.data(), std::int32_t(x.size()), t);
            });
        }
        total += mide_paso(con_hilos("lidar compacta", hilos), [&] { MDT_Compacta_Triangulos(); });
        total += mide_paso(con_hilos("lidar roturas", hilos), [&] {
            Forzador f;
            std::vector<std::pair<std::int32_t, std::int32_t>> segmentos;
            for (const auto& l : levantamiento().lineas)
                for (std::size_t k = 1; k < l.size(); ++k) segmentos.push_back({l[k - 1] + 1, l[k] + 1});
            // All segments are announced before the first one is forced, and then forced in that
            // same order. Collecting them is part of this step's time.
            f.anticipa(segmentos);
            for (auto [a, b] : segmentos) f.fuerza(a, b);
            f.escribe();
        });
        total += mide_paso(con_hilos("lidar ordena", hilos), [&] { MDT_Ordena_X(Dibujo_Actual.Pt.z, true); });
        // The iteration reports the sum of the steps, so the copying of points for the core alone
        // stays out of it.
        st.SetIterationTime(total);
    }
    reparto() = {};
}

void BM_Lidar_Cgal_CDT(benchmark::State& st) {
    const auto& r = levantamiento();
    mide(st, "lidar cgal cdt", [&] {
        std::vector<std::pair<K::Point_2, std::int32_t>> p;
        p.reserve(r.x.size());
        for (std::size_t i = 0; i < r.x.size(); ++i)
            p.push_back({K::Point_2(r.x[i] - 500000, r.y[i] - 4500000), std::int32_t(i)});
        CDT cdt;
        cdt.insert(p.begin(), p.end());
        std::vector<CDT::Vertex_handle> h(r.x.size());
        for (auto v : cdt.finite_vertex_handles()) h[v->info()] = v;
        for (const auto& l : r.lineas)
            for (std::size_t k = 1; k < l.size(); ++k) cdt.insert_constraint(h[l[k - 1]], h[l[k]]);
        benchmark::DoNotOptimize(cdt.number_of_faces());
    });
}

long long g_curvas_bytes = 0;  // the contour record's vertices and lines
// Filled by BM_Lidar_Curvado with the same keys as its argument, 0 and 1, so that the summary can
// compare the two results.
std::map<int, std::uint64_t> g_huella_curvas;  // a hash of the lines in order, per thread count
// The contours of the build's model at 200 levels.
void BM_Lidar_Curvado(benchmark::State& st) {
    const int hilos = int(st.range(0));
    const auto& D = Dibujo_Actual;
    // This benchmark does not build a model: it contours the one that an earlier benchmark left in
    // the drawing. If that one was not selected, there is nothing to measure.
    if (D.Tr.NoTri < 1) {
        st.SkipWithError("no model");
        return;
    }
    double zmin = 1e300, zmax = -1e300;
    for (std::int32_t i = 1; i <= D.Pt.nPtos; ++i) zmin = std::min(zmin, D.Pt.z[i]), zmax = std::max(zmax, D.Pt.z[i]);
    vlm::bench::Lienzo_Nulo lienzo;
    vlm::platform::BarraProgresoMemoria barra;
    std::int32_t lineas = 0;
    long long bytes_vertices = 0;
    reinicia_pico();
    mide(st, con_hilos("lidar curvado", hilos), [&] {
        c_Curvado1 c;
        c.Param_Dibujo(500000, 4500000, 1, 1000, &lienzo, &barra);
        c.Cota_Maxima = zmax;
        c.Cota_Minima = zmin;
        // A fine contour at every 1/200 of the height range and a master one at every fifth: with
        // heights from 100 to 140 m, the steps are 0.2 m and 1 m.
        c.E_finas = (zmax - zmin) / 200;
        c.E_Maestras = 5 * c.E_finas;
        c.Hilos = hilos;
        bool cancela = false;
        c.Curvado_calcula1(D.Pt.nPtos, D.Pt.X, D.Pt.Y, D.Pt.z, D.Tr.NoTri, D.Tr.V1, D.Tr.V2, D.Tr.V3, cancela);
        const udt_Curvas r = c.Get_Curvas();
        lineas = r.NoCurvas;
        bytes_vertices = 0;
        // The hash starts afresh in each repetition and takes every byte with a xor and a
        // multiplication, so the same lines in another order give another value.
        std::uint64_t huella = 1469598103934665603ull;
        const auto mezcla = [&](const void* p, std::size_t n) {
            for (std::size_t i = 0; i < n; ++i) huella = (huella ^ static_cast<const unsigned char*>(p)[i]) * 1099511628211ull;
        };
        for (std::int32_t i = 1; i <= r.NoCurvas; ++i) {
            const auto& l = r.Cv[std::size_t(i)];
            bytes_vertices += static_cast<long long>(l.Ver.bytes());
            // Fields go in one by one rather than as whole structures, so other members or padding
            // bytes cannot make equal lines differ. This pass over the result is inside the
            // measured time.
            mezcla(&l.col, sizeof l.col);
            for (const T_vert0& v : l.Ver) mezcla(&v.X, sizeof v.X), mezcla(&v.Y, sizeof v.Y), mezcla(&v.z, sizeof v.z);
        }
        g_huella_curvas[hilos] = huella;
    });
    auto& pico = g_rss_pico[con_hilos("lidar curvado", hilos)];
    pico = std::max(pico, residente().pico);
    // The vertices' bytes plus one record per line. The summary counts this among the drawing's
    // own arrays.
    g_curvas_bytes = bytes_vertices + lineas * static_cast<long long>(sizeof(T_Curvado0));
    st.counters["lineas"] = lineas;
    st.counters["triangulos"] = D.Tr.NoTri + 1;
}

// The core alone on uniform points, serial and threaded.
void BM_Nucleo_Hilos(benchmark::State& st) {
    const std::size_t n = std::size_t(st.range(0));
    const int hilos = int(st.range(1));
    const auto& d = datos(n, false);
    reparto() = {hilos, 300000, 0};
    // Gives 8 threads a name of its own, apart from the program's own count (0); resumen_nucleo
    // looks up all three names.
    const char* q = hilos == 1 ? "nucleo serie" : hilos == 8 ? "nucleo 8 hilos" : "nucleo hilos";
    mide(st, clave(q, n, false), [&] {
        std::vector<std::int32_t> t;
        triangula(d.x.data(), d.y.data(), std::int32_t(n), t);
        benchmark::DoNotOptimize(t.data());
    });
    reparto() = {};
}

// The core as many times as CGAL beside it (two up to 4 M points, one at
// 8 M), the best taken for both: a first run also pays for memory the
// process has not used yet.
void tamaños_hilos(benchmark::internal::Benchmark* b) {
    for (long n : {1000000L, 4000000L})
        if (std::size_t(n) <= std::max<std::size_t>(puntos_lidar(), 1000000))
            for (long h : {1L, 8L, 0L}) b->Args({n, h});  // 0: the program's own thread count
    b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
}
// The 8 M rows, registered only on a survey that large: a benchmark
// registered with no arguments would read its first one past the end.
void registra_8M() {
    if (puntos_lidar() < 8000000) return;
    auto* h = benchmark::RegisterBenchmark("BM_Nucleo_Hilos", BM_Nucleo_Hilos);
    for (long k : {1L, 8L, 0L}) h->Args({8000000, k});
    h->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
    // Adds the 8 M case under the name already in use, because BM_Cgal builds its key from the
    // arguments and the summary finds it as "cgal uniforme 8000000".
    benchmark::RegisterBenchmark("BM_Cgal", BM_Cgal)
        ->Args({8000000, 0})
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
}

// Declared ahead because resumen_lidar calls both summaries before their definitions. They are
// templates because m is a lambda, whose type has no name to write here.
template <class M>
void resumen_levantamiento(M& m, const Medida& hi, const Medida& se, const Medida& cg);
template <class M>
void resumen_nucleo(M& m);

void resumen_lidar() {
    // Looks a result up without adding an entry; a missing one comes back as an empty Medida,
    // which prints as "-".
    auto m = [](const std::string& k) { return g_medidas.count(k) ? g_medidas[k] : Medida{}; };
    const auto hi = m("lidar Calcula_MDT hilos"), se = m("lidar Calcula_MDT serie"), cg = m("lidar cgal cdt");
    // The survey's steps alone may run without the whole build, and the
    // core alone without either.
    if (hi.s < 1e300 || m("lidar Triangulate_1 hilos").s < 1e300) resumen_levantamiento(m, hi, se, cg);
    resumen_nucleo(m);
}

template <class M>
void resumen_levantamiento(M& m, const Medida& hi, const Medida& se, const Medida& cg) {
    const double n = double(levantamiento().x.size());
    std::printf("\nLiDAR-like survey: %.0f points, %d triangles, 100 break polylines, 1 %% repeats; threads: %d (the "
                "program's own count on this machine)\n"
                "The fast method called directly: with more than one break polyline \"Crear el MDT\" takes the classic "
                "method, which bench crear_mdt_levantamiento times through the command.\n",
                n, g_tri_lidar, vlm::hilos_de_calculo());
    std::printf("%-30s %10s %10s %10s %8s %8s\n", "", "threads s", "serial s", "CGAL s", "thr/CGAL", "ser/CGAL");
    std::printf("%-30s %10s %10s %10s %8s %8s   goal <= 2 s and <= 0.25x\n", "Calcula_MDT", seg(hi.s).c_str(),
                seg(se.s).c_str(), seg(cg.s).c_str(), razon(hi.s, cg.s).c_str(), razon(se.s, cg.s).c_str());
    for (const auto& [h, pasos] : g_pasos_mdt) {
        std::printf("  steps of the whole build, %s:", h == 1 ? "serial" : "threads");
        for (std::size_t i = 0; i < pasos.size(); ++i)
            std::printf("%s %s %.3f", i ? "," : "", pasos[i].nombre, pasos[i].segundos);
        std::printf(" s\n");
    }
    // These names are the keys of BM_Lidar_Pasos and BM_Lidar_Curvado without "lidar " and the
    // thread suffix. A step with neither time measured gets no row.
    for (const char* paso : {"repetidos", "Triangulate_1", "nucleo", "compacta", "roturas", "ordena", "curvado"}) {
        const auto a = m(con_hilos((std::string("lidar ") + paso).c_str(), 0)),
                   b = m(con_hilos((std::string("lidar ") + paso).c_str(), 1));
        if (a.s < 1e300 || b.s < 1e300)
            std::printf("  %-28s %10s %10s   (%s; heap peak %.0f MB threaded)\n", paso, seg(a.s).c_str(), seg(b.s).c_str(),
                        std::string(paso) == "curvado" ? "200 levels, goal <= 1.5 s" : "step alone", a.mb);
    }
    std::printf("memory: drawing %.1f MB (%.0f B/point); Calcula_MDT peak above it %.1f MB threaded, %.1f MB serial "
                "(%.0f / %.0f B/point); model %.0f B/triangle stored; CGAL CDT peak %.1f MB (%.0f B/point); "
                "contours peak %.1f MB (%.0f B/triangle)\n",
                g_dibujo_bytes / 1048576.0, g_dibujo_bytes / n, hi.mb, se.mb, hi.mb * 1048576 / n,
                se.mb * 1048576 / n, 12.0, cg.mb, cg.mb * 1048576 / n, m("lidar curvado hilos").mb,
                m("lidar curvado hilos").mb * 1048576 / std::max(1, g_tri_lidar));
    // Two entries mean that both the threaded and the serial contours ran; with one there is
    // nothing to compare.
    if (g_huella_curvas.size() == 2)
        std::printf("  contour lines threaded and serial: %s\n",
                    g_huella_curvas.begin()->second == g_huella_curvas.rbegin()->second ? "the same, in the same order"
                                                                                        : "DIFFERENT");
    if (g_rss_dibujo > 0) {
        // The whole pipeline on the drawing: load, Calcula_MDT, contours; its
        // resident peak above the process before the drawing against the
        // drawing's own arrays at the end (points, polylines, model, contours).
        const double MB = 1048576.0;
        // The model is counted at 12 bytes per triangle, so 20 000 000 triangles add 240 000 000
        // bytes. The product is in 64 bits because larger models would not fit in 32.
        const long long arrays = g_dibujo_bytes + 12LL * g_tri_lidar + g_curvas_bytes;
        long long pico = 0;
        for (const auto& [k, v] : g_rss_pico) pico = std::max(pico, v);
        // Both the build's and the contours' peaks are taken above the process as it was before
        // the drawing, so the loaded drawing is part of this figure, as it is of arrays.
        const long long sobre = pico - g_rss_sin_dibujo;
        std::printf("resident: process before the drawing %.1f MB; drawing loaded +%.1f MB (%.0f B/point)\n",
                    g_rss_sin_dibujo / MB, (g_rss_dibujo - g_rss_sin_dibujo) / MB,
                    (g_rss_dibujo - g_rss_sin_dibujo) / n);
        for (const auto& [k, v] : g_rss_pico)
            std::printf("  peak during %-26s +%.1f MB (%.0f B/point)\n", k.c_str(), (v - g_rss_sin_dibujo) / MB,
                        (v - g_rss_sin_dibujo) / n);
        std::printf("  drawing's own arrays at the end %.1f MB (%.0f B/point: points %.0f, model %.0f, contours %.0f); "
                    "pipeline peak %.1f MB (%.0f B/point) = %.2fx them   goal <= 2x\n",
                    arrays / MB, arrays / n, g_dibujo_bytes / n, 12.0 * g_tri_lidar / n, g_curvas_bytes / n,
                    sobre / MB, sobre / n, double(sobre) / double(arrays));
    }
}

template <class M>
void resumen_nucleo(M& m) {
    std::printf("%-26s %10s %10s %10s %8s %8s   (%d threads)\n", "core alone (uniform)", "threads s", "serial s",
                "CGAL s", "thr/CGAL", "ser/CGAL", vlm::hilos_de_calculo());
    for (long k : {1000000L, 4000000L, 8000000L}) {
        const auto a = m(clave("nucleo hilos", k, false)), b = m(clave("nucleo serie", k, false)),
                   c = m(clave("cgal", k, false));
        // A size that was not registered or not selected gets no row; a missing CGAL time only
        // turns its columns into "-".
        if (a.s >= 1e300 && b.s >= 1e300) continue;
        // Seconds times 1e6 over the number of points gives microseconds per point: 1.2 s for 4
        // 000 000 points is 0.30.
        std::printf("%-26ld %10s %10s %10s %8s %8s   %s / %s us/point; goal serial <= 0.6x, threads <= 0.3 us\n", k,
                    seg(a.s).c_str(), seg(b.s).c_str(), seg(c.s).c_str(), razon(a.s, c.s).c_str(),
                    razon(b.s, c.s).c_str(), razon(a.s * 1e6, double(k)).c_str(), razon(b.s * 1e6, double(k)).c_str());
        const auto o = m(clave("nucleo 8 hilos", k, false));
        if (o.s < 1e300)
            std::printf("  %-24s %10.3f   heap peak %.0f MB with 8 threads, %.0f MB with %d, %.0f MB serial\n", "8 threads",
                        o.s, o.mb, a.mb, vlm::hilos_de_calculo(), b.mb);
    }
}

// The second argument picks the points: 0 uniform, 1 LiDAR-like. The number of iterations is left
// to each registration.
void tamaños(benchmark::internal::Benchmark* b) {
    for (long n : {100000L, 1000000L, 4000000L})
        for (long l : {0L, 1L}) b->Args({n, l});
    b->UseManualTime()->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_Nucleo)->Apply(tamaños)->Iterations(2);
BENCHMARK(BM_Cgal)->Apply(tamaños)->Iterations(2);
BENCHMARK(BM_Triangulate_1)->Apply(tamaños)->Iterations(1);
BENCHMARK(BM_Roturas)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Cgal_CDT)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Calcula_MDT_Rejilla)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Repetidos_Rejilla)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Cgal_CDT_Rejilla)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Tocado)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Cgal_Locate)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK(BM_Nucleo_Hilos)->Apply(tamaños_hilos);
// Benchmarks run in the order they are registered, and the contours need the model this one leaves
// in the drawing, so it has to stay ahead of BM_Lidar_Curvado.
BENCHMARK(BM_Lidar_Calcula_MDT)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Lidar_Curvado)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Lidar_Pasos)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Lidar_Cgal_CDT)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Must come before the run, as a benchmark registered later would not be part of it.
    registra_8M();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    auto m = [](const std::string& k) { return g_medidas.count(k) ? g_medidas[k] : Medida{}; };
    std::printf("\n%-26s %10s %10s %8s %10s %10s   goal\n", "fast build", "ours s", "CGAL s", "ratio", "ours MB",
                "CGAL MB");
    for (long n : {100000L, 1000000L, 4000000L})
        for (bool l : {false, true}) {
            const auto a = m(clave("nucleo", n, l)), b = m(clave("cgal", n, l)), c = m(clave("Triangulate_1", n, l));
            // Without both times there is no ratio to show, so the row is left out, and with it
            // the line for Triangulate_1, which is set against the same CGAL time.
            if (a.s >= 1e300 || b.s >= 1e300) continue;
            std::printf("%-26s %10.3f %10.3f %8.2f %10.1f %10.1f   %s\n",
                        (std::string(l ? "lidar " : "uniforme ") + std::to_string(n)).c_str(), a.s, b.s, a.s / b.s,
                        a.mb, b.mb, n >= 1000000 ? "<= 1.0" : "");
            if (c.s < 1e300)
                std::printf("%-26s %10.3f %10.3f %8.2f %10.1f %10.1f   (entry point on the drawing)\n",
                            "  Triangulate_1", c.s, b.s, c.s / b.s, c.mb, b.mb);
        }
    const auto r = m("roturas nucleo+1000"), rc = m("roturas cgal cdt+1000");
    if (rc.s < 1e300)
        std::printf("%-26s %10.3f %10.3f %8.2f %10.1f %10.1f   <= 1.5\n", "1M + 1000 break lines", r.s, rc.s,
                    r.s / rc.s, r.mb, rc.mb);
    const auto g = m("Calcula_MDT rejilla"), gc = m("cgal cdt rejilla");
    if (gc.s < 1e300)
        std::printf("%-26s %10.3f %10.3f %8.2f %10.1f %10.1f   <= 1.5\n", "Calcula_MDT 2000x2000+200", g.s, gc.s,
                    g.s / gc.s, g.mb, gc.mb);
    const auto rr = m("repetidos rejilla"), rg = m("repetidos girada");
    if (rg.s < 1e300)
        std::printf("%-26s %10.3f %10.3f %8.2f   (grid / turned 0.3 deg)   ~ 1\n", "repeats filter 4M", rr.s, rg.s,
                    rr.s / rg.s);
    // Called whatever was selected; it decides by the stored results which of its tables to print.
    resumen_lidar();
    const auto t = m("tocado 100k"), tc = m("cgal locate 100k"), ti = m("tocado indice");
    if (t.s < 1e300)
        std::printf("%-26s %10.3f %10.3f %8.2f   (index built once: %.3f s)   < 0.1 s\n", "MDT_tocado 100k / 2M tri",
                    t.s, tc.s, t.s / tc.s, ti.s);
    return 0;
}
