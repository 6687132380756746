// The terrain model class c_DT1 on 1 M points (uniform, and a jittered survey
// grid in UTM coordinates) against CGAL's Delaunay_triangulation_2 range
// insertion of the same points, and 1 000 break segments forced into a
// 100 k point model against CGAL's constrained Delaunay triangulation. Each
// pair runs in the same process; the summary prints the best times and the
// ratio.
#include <benchmark/benchmark.h>

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "libs/Vlm4_Mdt/c_dt1.h"

namespace {

using K = CGAL::Exact_predicates_inexact_constructions_kernel;
using Vb = CGAL::Triangulation_vertex_base_with_info_2<std::int32_t, K>;
using DT = CGAL::Delaunay_triangulation_2<K, CGAL::Triangulation_data_structure_2<Vb>>;
using CFb = CGAL::Constrained_triangulation_face_base_2<K>;
using CDT = CGAL::Constrained_Delaunay_triangulation_2<K, CGAL::Triangulation_data_structure_2<Vb, CFb>,
                                                       CGAL::Exact_predicates_tag>;

// Parallel arrays whose slot 0 is a filler, so points and segments are numbered from 1. l1 and l2
// hold the point numbers at the two ends of each segment; a size of 1 means no segments.
struct Nube {
    std::vector<double> x{0}, y{0}, z{0};
    std::vector<std::int32_t> l1{0}, l2{0};
};

Nube uniforme(int n) {
    std::mt19937_64 g(7);
    std::uniform_real_distribution<double> u(0, 10000);
    Nube p;
    for (int i = 0; i < n; ++i) {
        p.x.push_back(u(g));
        p.y.push_back(u(g));
        p.z.push_back(100);
    }
    return p;
}

Nube rejilla(int lado) {
    std::mt19937_64 g(9);
    std::uniform_real_distribution<double> e(-0.05, 0.05);
    Nube p;
    for (int i = 0; i < lado; ++i)
        for (int j = 0; j < lado; ++j) {
            // Two columns in three are jittered by up to 0.05 and the rest stay exact: i = 3 gives
            // x = 500003, i = 4 a value between 500003.95 and 500004.05. With a spacing of 1,
            // neighbours cannot swap places or coincide.
            p.x.push_back(500000 + i + (i % 3 ? e(g) : 0));
            p.y.push_back(4000000 + j + (j % 3 ? e(g) : 0));
            p.z.push_back(100);
        }
    return p;
}

// Short segments from a point to a near one, far apart from one another.
Nube con_roturas(int n, int roturas) {
    Nube p = uniforme(n);
    std::vector<std::int32_t> por_x(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) por_x[i] = i + 1;
    std::sort(por_x.begin(), por_x.end(), [&](int a, int b) { return p.x[a] < p.x[b]; });
    // With 100 000 points and 1 000 segments the step is 100 ranks in x. The search below looks at
    // most 39 ranks ahead, so the segments share no points and cover separate stretches of x,
    // which keeps them from crossing.
    const int salto = n / roturas;
    for (int k = 0; k < roturas; ++k) {
        const std::int32_t a = por_x[k * salto];
        std::int32_t b = por_x[k * salto + 1];
        // The last candidate within 60 in y wins, not the nearest; if there is none, the next
        // point in x order stays.
        for (int j = 1; j < 40 && k * salto + j < n; ++j)
            if (std::abs(p.y[por_x[k * salto + j]] - p.y[a]) < 60) b = por_x[k * salto + j];
        p.l1.push_back(a);
        p.l2.push_back(b);
    }
    return p;
}

// The first call builds all three sets, whichever is asked for. Both benchmarks call this before
// their loops, so the building is not timed and each pair reads the same points.
const Nube& conjunto(int cual) {
    static const Nube u = uniforme(1000000), r = rejilla(1000), c = con_roturas(100000, 1000);
    return cual == 0 ? u : (cual == 1 ? r : c);
}
const char* nombre(int cual) { return cual == 0 ? "1M uniforme" : (cual == 1 ? "1M rejilla UTM" : "100k + 1000 roturas"); }

std::map<std::string, double> mejor;
// Keeps the smallest time per key. A key is nombre() plus " c_DT1" or " CGAL", and main has to
// build it the same way to find it.
void anota(const std::string& k, double s) {
    auto it = mejor.find(k);
    if (it == mejor.end() || s < it->second) mejor[k] = s;
}

void BM_c_DT1(benchmark::State& st) {
    const Nube& p = conjunto(static_cast<int>(st.range(0)));
    for (auto _ : st) {
        const auto t0 = std::chrono::steady_clock::now();
        vlm::mdt::c_DT1 d;
        d.Mete_datos(p.x, p.y, p.z, p.l1, p.l2);
        d.createTIN(0);
        benchmark::DoNotOptimize(d.Nmodel);
        // The clock is read while d still exists, so its destruction stays out of this time.
        anota(std::string(nombre(static_cast<int>(st.range(0)))) + " c_DT1",
              std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
}

void BM_CGAL(benchmark::State& st) {
    const int cual = static_cast<int>(st.range(0));
    const Nube& p = conjunto(cual);
    std::vector<std::pair<K::Point_2, std::int32_t>> v;
    for (std::size_t i = 1; i < p.x.size(); ++i) v.push_back({K::Point_2(p.x[i], p.y[i]), std::int32_t(i)});
    for (auto _ : st) {
        const auto t0 = std::chrono::steady_clock::now();
        if (p.l1.size() > 1) {
            CDT cdt;
            cdt.insert(v.begin(), v.end());
            // Indexed by point number, with slot 0 unused. CGAL may insert the range in another
            // order, so info() is what ties each vertex back to its number.
            std::vector<CDT::Vertex_handle> vh(v.size() + 1);
            for (auto h : cdt.finite_vertex_handles()) vh[h->info()] = h;
            for (std::size_t k = 1; k < p.l1.size(); ++k) cdt.insert_constraint(vh[p.l1[k]], vh[p.l2[k]]);
            benchmark::DoNotOptimize(cdt.number_of_faces());
        } else {
            DT dt(v.begin(), v.end());
            benchmark::DoNotOptimize(dt.number_of_faces());
        }
        anota(std::string(nombre(cual)) + " CGAL",
              std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
}

BENCHMARK(BM_c_DT1)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CGAL)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("\n%-22s %10s %10s %8s\n", "set", "c_DT1 s", "CGAL s", "ratio");
    for (int c = 0; c < 3; ++c) {
        const std::string n = nombre(c);
        // A benchmark left out by a filter has no entry, so [] yields 0, and the ratio prints as 0
        // when there is no CGAL time to divide by. With both times present, a ratio below 1 means
        // c_DT1 was faster.
        const double a = mejor[n + " c_DT1"], b = mejor[n + " CGAL"];
        std::printf("%-22s %10.3f %10.3f %8.2f\n", n.c_str(), a, b, b > 0 ? a / b : 0.0);
    }
    return 0;
}
