// Index sort of 1 M doubles (library vs std::sort of an index) and repeated
// points among 1 M points with 1 % repeats (library vs a bare hash-grid
// search), measured in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <unordered_map>
#include <vector>

#include "libs/Vlm4_Geo/cgeo_Ordena1.h"
#include "libs/Vlm4_Geo/mOrdena.h"

namespace {

// Two library routines are each timed beside a plain reference that runs on the same data. The
// inputs are function-local statics filled once from fixed seeds, and each benchmark fetches them
// before its loop, so the filling is not timed. Points and index values run from 1 to kN, which
// leaves 0 free to mean "none" in the grid search. The two repeat searches also publish their
// count of repeats, so their results can be compared as well as their times.
constexpr int kN = 1'000'000;

const VArray<double>& Reales() {
    static VArray<double> d = [] {
        VArray<double> v;
        v.ReDim(kN);
        std::mt19937_64 g(1);
        std::uniform_real_distribution<double> u(400000, 500000);
        for (int i = 1; i <= kN; ++i) v[i] = u(g);
        return v;
    }();
    return d;
}

struct Nube {
    VArray<double> X, Y, Z;
};
// A survey-like cloud: 990 000 points in a 2 km square, 10 000 of them
// repeated within a millimetre at another height.
const Nube& Puntos() {
    static Nube n = [] {
        Nube c;
        c.X.ReDim(kN);
        c.Y.ReDim(kN);
        c.Z.ReDim(kN);
        std::mt19937_64 g(2);
        // The shift e stays below the 0.001 tolerance even between two copies of one original:
        // +0.0004 against -0.0004 is 0.0008 on an axis.
        std::uniform_real_distribution<double> u(0, 2000), h(600, 700), e(-0.0004, 0.0004);
        const int unicos = kN - kN / 100;
        for (int i = 1; i <= unicos; ++i) {
            c.X[i] = 440000 + u(g);
            c.Y[i] = 4470000 + u(g);
            c.Z[i] = h(g);
        }
        // Both ends are inclusive and stop at unicos, so a copy comes from an original and not
        // from another copy; one original may be drawn several times.
        std::uniform_int_distribution<int> cual(1, unicos);
        for (int i = unicos + 1; i <= kN; ++i) {
            const int o = cual(g);
            c.X[i] = c.X[o] + e(g);
            c.Y[i] = c.Y[o] + e(g);
            c.Z[i] = h(g);
        }
        return c;
    }();
    return n;
}

void BM_Ordena_Double_Index_Array(benchmark::State& st) {
    const auto& d = Reales();
    VArray<std::int32_t> idx;
    for (auto _ : st) {
        cgeo_Ordena1().Ordena_Double_Index_Array(d, idx);
        benchmark::DoNotOptimize(idx.data());
    }
    st.SetItemsProcessed(st.iterations() * kN);
}
BENCHMARK(BM_Ordena_Double_Index_Array)->Unit(benchmark::kMillisecond);

void BM_Referencia_std_sort_indice(benchmark::State& st) {
    const auto& d = Reales();
    std::vector<std::int32_t> idx(kN);
    for (auto _ : st) {
        // The refill belongs inside the timed loop: without it, every round after the first would
        // sort an index already in order. It starts at 1 because d is read from 1 to kN.
        std::iota(idx.begin(), idx.end(), 1);
        std::sort(idx.begin(), idx.end(), [&](std::int32_t a, std::int32_t b) {
            return d[static_cast<std::size_t>(a)] < d[static_cast<std::size_t>(b)];
        });
        benchmark::DoNotOptimize(idx.data());
    }
    st.SetItemsProcessed(st.iterations() * kN);
}
BENCHMARK(BM_Referencia_std_sort_indice)->Unit(benchmark::kMillisecond);

void BM_Puntos_Repetidos_2Z(benchmark::State& st) {
    const auto& c = Puntos();
    std::int32_t grupos = 0;
    for (auto _ : st) {
        VArray<std::int32_t> conservar, nuevo;
        mOrdena::m_Indice_de_Puntos_sin_Repetir_2Z(kN, c.X, c.Y, c.Z, grupos, conservar, nuevo,
                                                   0.001, nullptr);
        benchmark::DoNotOptimize(nuevo.data());
    }
    // With 990 000 groups this gives 1 000 000 - 990 000 = 10 000 repeats.
    st.counters["repetidos"] = kN - grupos;
    st.SetItemsProcessed(st.iterations() * kN);
}
BENCHMARK(BM_Puntos_Repetidos_2Z)->Unit(benchmark::kMillisecond);

// Reference: every point against the earlier points of its 3 x 3 cells.
void BM_Referencia_rejilla_hash(benchmark::State& st) {
    const auto& c = Puntos();
    // The tolerance is also the cell side, so two points closer than t lie at most one cell apart
    // on each axis and 3 x 3 cells are enough.
    const double t = 0.001;
    std::int32_t repetidos = 0;
    for (auto _ : st) {
        std::unordered_map<std::int64_t, std::vector<std::int32_t>> celdas;
        celdas.reserve(kN);
        std::vector<std::int32_t> grupo(kN + 1);
        repetidos = 0;
        for (std::int32_t i = 1; i <= kN; ++i) {
            const double x = c.X[static_cast<std::size_t>(i)], y = c.Y[static_cast<std::size_t>(i)];
            const auto cx = static_cast<std::int64_t>(std::floor(x / t));
            const auto cy = static_cast<std::int64_t>(std::floor(y / t));
            std::int32_t g = 0;
            for (std::int64_t a = cx - 1; a <= cx + 1 && !g; ++a) {
                for (std::int64_t b = cy - 1; b <= cy + 1 && !g; ++b) {
                    // The key is unique here because Y spans 2 km, about 2 000 000 cells, far less
                    // than the multiplier. Lookup and insertion must use the same formula.
                    auto it = celdas.find(a * 1'000'000'007LL + b);
                    if (it == celdas.end()) continue;
                    for (std::int32_t r : it->second) {
                        if (std::fabs(c.X[static_cast<std::size_t>(r)] - x) < t &&
                            std::fabs(c.Y[static_cast<std::size_t>(r)] - y) < t) {
                            // The first match found wins, not the nearest; a non-zero g also ends
                            // both outer loops.
                            g = r;
                            break;
                        }
                    }
                }
            }
            if (g) {
                ++repetidos;
            } else {
                // Only unmatched points enter the grid, so matches do not chain: with X at 0,
                // 0.0008 and 0.0016, the second joins the first and the third starts its own
                // group.
                celdas[cx * 1'000'000'007LL + cy].push_back(i);
            }
            grupo[static_cast<std::size_t>(i)] = g ? g : i;
        }
        benchmark::DoNotOptimize(grupo.data());
    }
    st.counters["repetidos"] = repetidos;
    st.SetItemsProcessed(st.iterations() * kN);
}
BENCHMARK(BM_Referencia_rejilla_hash)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
