// The fast terrain model against CGAL in the same run: the Delaunay build on
// 100 k, 1 M and 4 M points (uniform and LiDAR-like) against CGAL's
// Delaunay_triangulation_2 range insertion of the same points; 1 000 break
// lines forced into a 1 M point model against CGAL's constrained Delaunay
// triangulation; and 100 k MDT_tocado queries on 2 M triangles beside CGAL's
// point location; the whole fast build (Calcula_MDT) of a 2000 x 2000 survey
// grid with repeats and 200 break polylines beside CGAL's constrained
// triangulation of the same points and segments, and the repeats filter on
// that grid and on it turned. Times are the best of the repetitions; peak
// memory is the largest heap in use during one run, less what was in use
// before it.
#include <benchmark/benchmark.h>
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
#include "app/terrain/delaunay.h"
#include "app/terrain/mdt.h"
#include "app/terrain/roturas.h"
#include "app/terrain/tests/cgal_ref.h"
#include "app/terrain/tests/conjuntos.h"
#include "app/terrain/tests/dibujo_prueba.h"
#include "libs/Vlm4_Geo/predicados.h"
#include "platform/dialogs/dialogos_guion.h"

// ---- Heap accounting -----------------------------------------------------
namespace {
std::atomic<long long> g_uso{0}, g_pico{0};
void* reserva(std::size_t n) {
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    const long long u = g_uso += (long long)malloc_usable_size(p);
    long long pk = g_pico.load();
    while (u > pk && !g_pico.compare_exchange_weak(pk, u)) {
    }
    return p;
}
void libera(void* p) {
    if (!p) return;
    g_uso -= (long long)malloc_usable_size(p);
    std::free(p);
}
}  // namespace
void* operator new(std::size_t n) { return reserva(n); }
void* operator new[](std::size_t n) { return reserva(n); }
void operator delete(void* p) noexcept { libera(p); }
void operator delete[](void* p) noexcept { libera(p); }
void operator delete(void* p, std::size_t) noexcept { libera(p); }
void operator delete[](void* p, std::size_t) noexcept { libera(p); }

using namespace vlm::terreno;
using namespace vlm::terreno::prueba;

namespace {

struct Medida {
    double s = 1e300;
    double mb = 0;
};
std::map<std::string, Medida> g_medidas;

template <class F>
void mide(benchmark::State& st, const std::string& nombre, F&& f) {
    for (auto _ : st) {
        const long long base = g_uso.load();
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
const Datos& datos(std::size_t n, bool lidar_) {
    static std::map<std::pair<std::size_t, bool>, Datos> cache;
    auto& d = cache[{n, lidar_}];
    if (d.x.empty()) escala(lidar_ ? lidar(n, 7) : uniforme(n, 7, std::sqrt(double(n))), d.x, d.y);
    return d;
}
std::string clave(const char* q, std::size_t n, bool l) {
    return std::string(q) + (l ? " lidar " : " uniforme ") + std::to_string(n);
}

void BM_Nucleo(benchmark::State& st) {
    const std::size_t n = std::size_t(st.range(0));
    const bool l = st.range(1) != 0;
    const auto& d = datos(n, l);
    mide(st, clave("nucleo", n, l), [&] {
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
VArray<VBool> todos() {
    VArray<VBool> u;
    u.ReDim(Dibujo_Actual.Pt.nPtos);
    for (auto& v : u) v = VTrue;
    return u;
}
void BM_Triangulate_1(benchmark::State& st) {
    const std::size_t n = std::size_t(st.range(0));
    const bool l = st.range(1) != 0;
    carga_dibujo(n, l);
    const auto u = todos();
    mide(st, clave("Triangulate_1", n, l), [&] { Triangulate_1(u, 0, 1e9, -1); });
}

// 1 000 short non-crossing segments between nearby points.
std::vector<std::pair<std::int32_t, std::int32_t>> segmentos(const Datos& d) {
    std::vector<std::pair<std::int32_t, std::int32_t>> s;
    std::mt19937 g(3);
    namespace pr = vlm::geo::pred;
    const std::int32_t n = std::int32_t(d.x.size());
    for (int intento = 0; s.size() < 1000 && intento < 200000; ++intento) {
        const std::int32_t p = std::int32_t(g() % n), q = std::int32_t(g() % n);
        const double dx = d.x[p] - double(d.x[q]), dy = d.y[p] - double(d.y[q]);
        if (p == q || dx * dx + dy * dy > 4e10 || dx * dx + dy * dy < 1e9) continue;  // 20 .. 3 m
        bool vale = true;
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
    static const auto segs = segmentos(d);
    // The drawing holds the same points (metres of the scaled units).
    dibujo_vacio();
    for (std::size_t i = 0; i < n; ++i) pon_punto(d.x[i] / 10000.0, d.y[i] / 10000.0);
    const auto u = todos();
    mide(st, "roturas nucleo+1000", [&] {
        Triangulate_1(u, 0, 1e9, -1);
        MDT_Compacta_Triangulos();
        Forzador f;
        for (auto [p, q] : segs) f.fuerza(p + 1, q + 1);
        f.escribe();
    });
}

void BM_Cgal_CDT(benchmark::State& st) {
    const std::size_t n = 1000000;
    const auto& d = datos(n, false);
    static const auto segs = segmentos(d);
    mide(st, "roturas cgal cdt+1000", [&] {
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
    static constexpr int kLado = 2000;
    std::vector<double> x, y, z;
    std::vector<std::int32_t> original;               // grid point of each point (0-based)
    std::vector<std::vector<std::int32_t>> lineas;    // 0-based point indices
};
const Rejilla& rejilla_grande() {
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
            const int i = k * 105, j = b * 10 + 1 + int(g() % 8);
            std::int32_t p = j * L + i;
            if (g() % 10 == 0) p = copia(p);
            v.push_back(p);
        }
        r.lineas.push_back(v);
    }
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
        for (std::size_t i = 0; i < h.size(); ++i)
            if (h[i] != CDT::Vertex_handle() && h[r.original[i]] == CDT::Vertex_handle()) h[r.original[i]] = h[i];
        for (std::size_t i = 0; i < h.size(); ++i)
            if (h[i] == CDT::Vertex_handle()) h[i] = h[r.original[i]];
        for (const auto& l : r.lineas)
            for (std::size_t k = 1; k < l.size(); ++k) cdt.insert_constraint(h[l[k - 1]], h[l[k]]);
        benchmark::DoNotOptimize(cdt.number_of_faces());
    });
}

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
        const auto t0 = std::chrono::steady_clock::now();
        MDT_tocado(x0, y0, 0, 0);
        g_medidas["tocado indice"].s =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    mide(st, "tocado 100k", [&] {
        std::int64_t s = 0;
        for (auto [u, v] : q) s += MDT_tocado(x0 + u * (x1 - x0), y0 + v * (y1 - y0), 0, 0);
        benchmark::DoNotOptimize(s);
    });
}

void BM_Cgal_Locate(benchmark::State& st) {
    const auto& d = datos(1000000, false);
    std::vector<K::Point_2> p;
    for (std::size_t i = 0; i < d.x.size(); ++i) p.emplace_back(d.x[i], d.y[i]);
    DT dt(p.begin(), p.end());
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
    for (std::size_t i = 0; i < d.x.size(); ++i) {
        x0 = std::min(x0, double(d.x[i])), x1 = std::max(x1, double(d.x[i]));
        y0 = std::min(y0, double(d.y[i])), y1 = std::max(y1, double(d.y[i]));
    }
    const auto q = consultas();
    mide(st, "cgal locate 100k", [&] {
        std::size_t s = 0;
        DT::Face_handle f;
        for (auto [u, v] : q) {
            f = dt.locate(K::Point_2(x0 + u * (x1 - x0), y0 + v * (y1 - y0)), f);
            s += std::size_t(&*f) & 1;
        }
        benchmark::DoNotOptimize(s);
    });
}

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

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    auto m = [](const std::string& k) { return g_medidas.count(k) ? g_medidas[k] : Medida{}; };
    std::printf("\n%-26s %10s %10s %8s %10s %10s   goal\n", "fast build", "ours s", "CGAL s", "ratio", "ours MB",
                "CGAL MB");
    for (long n : {100000L, 1000000L, 4000000L})
        for (bool l : {false, true}) {
            const auto a = m(clave("nucleo", n, l)), b = m(clave("cgal", n, l)), c = m(clave("Triangulate_1", n, l));
            if (b.s >= 1e300) continue;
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
    const auto t = m("tocado 100k"), tc = m("cgal locate 100k"), ti = m("tocado indice");
    if (t.s < 1e300)
        std::printf("%-26s %10.3f %10.3f %8.2f   (index built once: %.3f s)   < 0.1 s\n", "MDT_tocado 100k / 2M tri",
                    t.s, tc.s, t.s / tc.s, ti.s);
    return 0;
}
