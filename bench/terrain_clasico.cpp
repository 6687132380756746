// The classic triangulation service (c_DT: load, triangulate, read back)
// against CGAL in the same run: 10 k and 100 k uniform points at a UTM
// offset, with no break lines and with 1 000, beside CGAL's
// Delaunay_triangulation_2 and Constrained_Delaunay_triangulation_2 (exact
// predicates) on the same points and segments. Times are the best of the
// repetitions.
#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <string>

#include "libs/Vlm4_Printer/c_DT.h"

namespace {

using K = CGAL::Exact_predicates_inexact_constructions_kernel;
using DT = CGAL::Delaunay_triangulation_2<K>;
using CDT = CGAL::Constrained_Delaunay_triangulation_2<K, CGAL::Default, CGAL::Exact_predicates_tag>;

// The arrays are used from index 1. L1[k] and L2[k] hold the positions in X, Y and Z of the two
// ends of segment k, counted after the sort by X. Without break lines both stay undimensioned, and
// BM_Cgal tells the two cases apart by that.
struct Datos {
    VArray<double> X, Y, Z;
    VArray<std::int32_t> L1, L2;
};

// n points on a square whose side keeps about one point per 10 m2, and
// `roturas` short segments, each inside a cell of its own (so none cross),
// whose ends are extra points; sorted by ascending X as the drivers hand
// them over.
Datos datos(int n, int roturas) {
    // The fixed seed makes calls with equal arguments give equal points, so BM_c_DT and BM_Cgal,
    // which both call this function, work on the same data.
    std::mt19937_64 g(42);
    const double lado = std::sqrt(double(n) * 10);
    std::uniform_real_distribution<double> u(0, lado);
    std::vector<std::array<double, 3>> p;
    for (int i = 0; i < n; ++i) p.push_back({500000 + u(g), 4500000 + u(g), 100 + u(g) / 100});
    // A grid of cells with room for the segments: 1 000 of them give ceil(31.6) = 32 cells per
    // side, 1 024 in all. The max with 1 keeps celdas from being 0, by which the next line would
    // divide.
    const int celdas = int(std::ceil(std::sqrt(double(std::max(roturas, 1)))));
    const double c = lado / celdas;
    // Ends fall between 10 % and 90 % of the cell's width and height, so segments of neighbouring
    // cells cannot meet at their common border.
    std::uniform_real_distribution<double> v(0.1, 0.9);
    std::vector<std::pair<std::size_t, std::size_t>> s;
    for (int k = 0; k < roturas; ++k) {
        const double x0 = 500000 + (k % celdas) * c, y0 = 4500000 + (k / celdas) * c;
        p.push_back({x0 + v(g) * c, y0 + v(g) * c, 100});
        p.push_back({x0 + v(g) * c, y0 + v(g) * c, 100});
        s.push_back({p.size() - 2, p.size() - 1});
    }
    // orden goes from sorted place to original index, and pos from original index to the 1-based
    // sorted place. The pairs in s were noted with original indices, so they must pass through pos
    // once the points have moved.
    std::vector<std::size_t> orden(p.size());
    for (std::size_t i = 0; i < p.size(); ++i) orden[i] = i;
    std::stable_sort(orden.begin(), orden.end(), [&](std::size_t a, std::size_t b) { return p[a][0] < p[b][0]; });
    std::vector<std::int32_t> pos(p.size());
    Datos d;
    const auto m = std::int32_t(p.size());
    d.X.ReDim(m);
    d.Y.ReDim(m);
    d.Z.ReDim(m);
    for (std::int32_t l = 1; l <= m; ++l) {
        const auto& q = p[orden[l - 1]];
        d.X[l] = q[0];
        d.Y[l] = q[1];
        d.Z[l] = q[2];
        pos[orden[l - 1]] = l;
    }
    if (!s.empty()) {
        d.L1.ReDim(std::int32_t(s.size()));
        d.L2.ReDim(std::int32_t(s.size()));
        for (std::size_t k = 0; k < s.size(); ++k) {
            d.L1[k + 1] = pos[s[k].first];
            d.L2[k + 1] = pos[s[k].second];
        }
    }
    return d;
}

std::map<std::string, double> g_mejor;

// Runs f under a manual clock and keeps the smallest time per name in g_mejor. A new map entry
// starts at 0, so 0 means not measured yet, and the first time replaces it instead of being
// compared with it.
template <class F>
void mide(benchmark::State& st, const std::string& nombre, F&& f) {
    for (auto _ : st) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        st.SetIterationTime(s);
        auto& m = g_mejor[nombre];
        m = (m == 0) ? s : std::min(m, s);
    }
}

std::string nombre(const benchmark::State& st) {
    return std::to_string(st.range(0)) + "/" + std::to_string(st.range(1));
}

void BM_c_DT(benchmark::State& st) {
    const Datos d = datos(int(st.range(0)), int(st.range(1)));
    std::int32_t notr = 0;
    // Creating and destroying the service object count in the time; making the points does not.
    // notr is declared outside so that the counter below can read the last run's value.
    mide(st, "ours " + nombre(st), [&] {
        c_DT dt;
        dt.Nopreset(true);
        dt.Mete_datos(d.X, d.Y, d.Z, d.L1, d.L2);
        dt.Triangula(nullptr, 1e9);
        VArray<std::int32_t> a, b, c;
        dt.Saca(notr, a, b, c);
        benchmark::DoNotOptimize(a.data());
    });
    st.counters["triangulos"] = notr + 1;
}

void BM_Cgal(benchmark::State& st) {
    const Datos d = datos(int(st.range(0)), int(st.range(1)));
    std::size_t caras = 0;
    mide(st, "cgal " + nombre(st), [&] {
        std::vector<K::Point_2> p;
        p.reserve(d.X.size());
        for (std::int32_t i = 1; i <= d.X.UBound(); ++i) p.emplace_back(d.X[i], d.Y[i]);
        if (d.L1.UBound() < 1) {
            DT dt(p.begin(), p.end());
            caras = dt.number_of_faces();
        } else {
            CDT cdt;
            std::vector<CDT::Vertex_handle> v;
            v.reserve(p.size() + 1);
            // An empty handle in place 0 makes v[i] the vertex of point i, because L1 and L2 count
            // from 1.
            v.push_back({});
            for (const auto& q : p) v.push_back(cdt.insert(q));
            for (std::int32_t k = 1; k <= d.L1.UBound(); ++k) cdt.insert_constraint(v[d.L1[k]], v[d.L2[k]]);
            caras = cdt.number_of_faces();
        }
        benchmark::DoNotOptimize(caras);
    });
    st.counters["triangulos"] = double(caras);
}

void tamaños(benchmark::internal::Benchmark* b) {
    for (int n : {10000, 100000})
        for (int r : {0, 1000}) b->Args({n, r});
}

}  // namespace

BENCHMARK(BM_c_DT)->Apply(tamaños)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Cgal)->Apply(tamaños)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("\n%-28s %10s %10s %8s   goal\n", "classic service", "ours s", "CGAL s", "ratio");
    // These keys must match what nombre() builds from the benchmark arguments. A case left out of
    // the run reads as 0 and its row is skipped, which also avoids a division by zero.
    for (const char* k : {"10000/0", "10000/1000", "100000/0", "100000/1000"}) {
        const double o = g_mejor["ours " + std::string(k)], c = g_mejor["cgal " + std::string(k)];
        if (o > 0 && c > 0)
            std::printf("%-28s %10.4f %10.4f %8.2f   <= 2\n", (std::string(k) + " (points/breaks)").c_str(), o, c,
                        o / c);
    }
    benchmark::Shutdown();
    return 0;
}
