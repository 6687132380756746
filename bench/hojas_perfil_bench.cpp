// Cross-section sheets (a linear work has 500-1000 stations, one sheet each)
// and the clipping of two longitudinal lines of 10^5 points (goal: faster
// than shapely's intersection of the same lines, timed in the same run).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>
#include <fstream>
#include <locale>
#include <random>
#include <string>

#include "bench/carpeta_temporal.h"
#include "libs/Vlm4_Perf/c_perfil1.h"
#include "vlm_test/programa.h"

namespace {

// Two jobs of the profile library are timed here: clipping one long line against another, and
// drawing many small sheets. The two lines are built once and shared by the library's clipping and
// by shapely, which receives them through a text file and times itself in a child process. Points
// are held from 1 to n in both arrays, and slot 0 is not part of the line. Each clipping benchmark
// reports cortes as its own routine counts them.
struct Linea {
    std::int32_t n = 0;
    VArray<double> d, h;
};

// Two wavy ground lines along 50 km, crossing a few hundred times.
const std::pair<Linea, Linea>& Lineas() {
    static const std::pair<Linea, Linea> l = [] {
        std::mt19937 g(11);
        std::uniform_real_distribution<double> r(-1, 1);
        const std::int32_t n = 100000;
        Linea a, b;
        a.n = b.n = n;
        a.d.ReDim(n);
        a.h.ReDim(n);
        b.d.ReDim(n);
        b.h.ReDim(n);
        for (std::int32_t i = 1; i <= n; ++i) {
            const auto k = static_cast<std::size_t>(i);
            a.d[k] = i * 0.5;
            a.h[k] = 100 + 3 * std::sin(i * 0.001) + 0.05 * r(g);
            // The 0.21 offset keeps the two lines' points from sharing a distance (0.5, 1.0
            // against 0.71, 1.21).
            b.d[k] = i * 0.5 + 0.21;
            // The slightly different wave lengths make the lines drift in and out of step, and the
            // noise adds extra crossings where they run close.
            b.h[k] = 100 + 3 * std::sin(i * 0.00123) + 0.05 * r(g);
        }
        return std::pair{a, b};
    }();
    return l;
}

void BM_Recorta_dos_polis_1e5(benchmark::State& st) {
    c_Perfil1 p;
    std::int32_t cortes = 0;
    for (auto _ : st) {
        st.PauseTiming();
        // Fresh copies, made with the clock stopped, keep whatever the call does to its arguments
        // away from the shared lines and from the next round.
        Linea a = Lineas().first, b = Lineas().second;
        T_Perfiles P2;
        cortes = 0;
        st.ResumeTiming();
        p.Recorta_dos_polis(a.n, a.d, a.h, b.n, b.d, b.h, cortes, P2);
        benchmark::DoNotOptimize(P2.Cortes.n);
    }
    st.counters["cortes"] = cortes;
}
BENCHMARK(BM_Recorta_dos_polis_1e5)->Unit(benchmark::kMillisecond);

// shapely 1.8 LineString.intersection of the same two lines, timed inside
// Python around the intersection alone.
void BM_Shapely_Interseccion_1e5(benchmark::State& st) {
    const auto dir = vlm::bench::Carpeta_Temporal() / "vlm_bench_recortes";
    std::filesystem::create_directories(dir);
    {
        // The enclosing block closes both files before Python opens them, so no buffered text is
        // missing.
        std::ofstream f(dir / "lineas.txt");
        // The classic locale guarantees a decimal point and no digit grouping, which Python's
        // float() needs; 17 digits bring every double back exactly.
        f.imbue(std::locale::classic());
        f.precision(17);
        for (const Linea* l : {&Lineas().first, &Lineas().second}) {
            f << l->n << "\n";
            for (std::int32_t i = 1; i <= l->n; ++i)
                f << l->d[static_cast<std::size_t>(i)] << " " << l->h[static_cast<std::size_t>(i)] << "\n";
        }
        std::ofstream s(dir / "corta.py");
        // The script reads one flat list of numbers: a count, then its pairs. With 100 000 points
        // the second count sits at position 200 001. A result without parts counts as one.
        s << "import sys,time\nfrom shapely.geometry import LineString\n"
             "v=[float(x) for x in open(sys.argv[1]).read().split()]\nls=[];k=0\n"
             "for _ in range(2):\n n=int(v[k]);k+=1\n ls.append(LineString([(v[k+2*i],v[k+2*i+1]) for i in range(n)]));k+=2*n\n"
             "t=time.perf_counter();r=ls[0].intersection(ls[1]);t=time.perf_counter()-t\n"
             "print(repr(t), len(getattr(r,'geoms',[r])))\n";
    }
    const std::vector<std::string> orden = {"/usr/bin/python3", (dir / "corta.py").string(), (dir / "lineas.txt").string()};
    for (auto _ : st) {
        const auto r = vlm::test::ejecuta(orden, vlm::test::opciones().sin_errores());
        const std::string linea = r.salida.substr(0, r.salida.find('\n'));
        if (r.estado != 0 || linea.empty()) {
            st.SkipWithError("shapely not available");
            // Leaving by break rather than return still reaches the removal of the folder below.
            break;
        }
        double t = 0;
        int n = 0;
        std::sscanf(linea.c_str(), "%lf %d", &t, &n);
        // Only the seconds Python measured are recorded, so its start-up and the reading of the
        // file stay out of the comparison.
        st.SetIterationTime(t);
        st.counters["cortes"] = n;
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Shapely_Interseccion_1e5)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// 1000 cross-section sheets of 500-sample sections with their grid.
void BM_Hojas_Transversales_1000(benchmark::State& st) {
    std::mt19937 g(3);
    std::uniform_real_distribution<double> r(-0.5, 0.5);
    T_Perfiles P;
    P.Ptos = 500;
    P.Pk.ReDim(P.Ptos);
    P.Ct.ReDim(P.Ptos);
    for (std::int32_t i = 1; i <= P.Ptos; ++i) {
        // Offsets run from -24.9 to 25.0 in steps of 0.1, within the 25 set on each side below.
        P.Pk[static_cast<std::size_t>(i)] = -25 + i * 0.1;
        P.Ct[static_cast<std::size_t>(i)] = 250 + r(g);
    }
    // These limits are set by hand and must follow the noise above: 250 plus or minus 0.5.
    P.YMin = 249.5;
    P.YMax = 250.5;
    P.Izq = P.Dch = 25;
    P.CuaH = 5;
    P.CuaV = 1;
    P.eHrot = 0.5;
    c_Perfil1 p;
    for (auto _ : st)
        for (int k = 0; k < 1000; ++k) {
            u_Velmora1 d = p.M_perfil_añade(P, "PK " + std::to_string(k));
            benchmark::DoNotOptimize(d.Pt.nPtos);
        }
    // The rate divides all sheets by the measured time: 1000 sheets in 400 ms show as 2500.
    st.counters["hojas/s"] = benchmark::Counter(1000.0 * static_cast<double>(st.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Hojas_Transversales_1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
