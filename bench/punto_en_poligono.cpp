// Probes against a 10^4-vertex outline (a wavy ring in projected
// coordinates, the size of a large parcel or a contour): the prepared
// polygon of the point-in-polygon helper, beside the plain non-zero winding
// test over every side (what a test that builds its region on each call
// costs at least). Times are per probe.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "app/core/entities/punto_en_poligono.h"
#include "libs/Vlm4_Geo/predicados.h"

namespace {

constexpr double kX0 = 32500000.0, kY0 = 4500000.0;

struct Datos {
    std::vector<double> xs, ys, px, py;
};

const Datos& datos() {
    static Datos d = [] {
        Datos r;
        const int n = 10000;
        for (int i = 0; i < n; ++i) {
            const double a = 2 * 3.14159265358979 * i / n;
            const double rad = 500 + 40 * std::sin(37 * a);
            r.xs.push_back(kX0 + rad * std::cos(a));
            r.ys.push_back(kY0 + rad * std::sin(a));
        }
        std::uint32_t s = 7;
        for (int k = 0; k < 1000000; ++k) {
            s = s * 1664525u + 1013904223u;
            r.px.push_back(kX0 - 600 + (s >> 8) % 120000 / 100.0);
            s = s * 1664525u + 1013904223u;
            r.py.push_back(kY0 - 600 + (s >> 8) % 120000 / 100.0);
        }
        return r;
    }();
    return d;
}

void BM_Referencia_Winding_Todos_Los_Lados(benchmark::State& st) {
    const Datos& d = datos();
    std::vector<std::int64_t> gx, gy;
    for (std::size_t i = 0; i < d.xs.size(); ++i) {
        gx.push_back(vlm::Rejilla_cm(d.xs[i], d.xs[0]));
        gy.push_back(vlm::Rejilla_cm(d.ys[i], d.ys[0]));
    }
    std::size_t k = 0, dentro = 0;
    for (auto _ : st) {
        const auto r = vlm::geo::pred::punto_en_poligono(gx.data(), gy.data(), gx.size(),
                                                         vlm::Rejilla_cm(d.px[k], d.xs[0]),
                                                         vlm::Rejilla_cm(d.py[k], d.ys[0]));
        dentro += r != vlm::geo::pred::Posicion::Fuera;
        k = (k + 1) % d.px.size();
    }
    benchmark::DoNotOptimize(dentro);
}
BENCHMARK(BM_Referencia_Winding_Todos_Los_Lados)->Unit(benchmark::kMicrosecond);

void BM_Poligono_Rejilla(benchmark::State& st) {
    const Datos& d = datos();
    const vlm::Poligono_Rejilla p(d.xs.data(), d.ys.data(), d.xs.size());
    std::size_t k = 0, dentro = 0;
    for (auto _ : st) {
        dentro += p.Contiene(d.px[k], d.py[k]);
        k = (k + 1) % d.px.size();
    }
    benchmark::DoNotOptimize(dentro);
}
BENCHMARK(BM_Poligono_Rejilla)->Unit(benchmark::kMicrosecond);

void BM_Poligono_Rejilla_Preparar(benchmark::State& st) {
    const Datos& d = datos();
    for (auto _ : st) {
        const vlm::Poligono_Rejilla p(d.xs.data(), d.ys.data(), d.xs.size());
        benchmark::DoNotOptimize(&p);
    }
}
BENCHMARK(BM_Poligono_Rejilla_Preparar)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
