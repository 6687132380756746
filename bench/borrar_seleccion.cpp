// Deleting every tenth point of a drawing of n points on a grid, with 2 n
// triangles and n / 100 polylines of 10 vertices, through the selection
// (mark tables, one compaction per array, every reference renumbered),
// beside a reference that compacts the same arrays with std::remove_if and
// renumbers the triangles through a table. Three sizes show that the cost
// is linear.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "app/core/entities/borrar.h"
#include "app/core/model/estado.h"

namespace {

// The starting state for one size: carga puts these records into Dibujo_Actual before each
// deletion, so both benchmarks work on equal points, triangles, polylines and selection.
struct Base {
    u_Puntos Pt;
    u_Triangulos Tr;
    u_Conexiones Cn;
    t_Lista_Sel sel;
};

// Built at the first request for a size and kept for the process, so the second benchmark reuses
// it. The returned reference stays good as further sizes are added, because inserting into a
// std::map does not move its elements.
const Base& base(std::int32_t n) {
    static std::map<std::int32_t, Base> hechas;
    auto it = hechas.find(n);
    if (it != hechas.end()) return it->second;
    Base& b = hechas[n];
    // Rounded down to a whole side, so the drawing can be smaller than asked: n = 500000 gives
    // lado = 707 and np = 499849.
    const std::int32_t lado = static_cast<std::int32_t>(std::sqrt(static_cast<double>(n)));
    const std::int32_t np = lado * lado;
    auto& p = b.Pt;
    p.nPtos = np;
    p.Nmb.ReDim(np); p.X.ReDim(np); p.Y.ReDim(np); p.z.ReDim(np);
    p.Codigo.ReDim(np); p.Inform.ReDim(np); p.CapaP.ReDim(np);
    for (std::int32_t i = 1; i <= np; ++i) {
        const auto s = static_cast<std::size_t>(i);
        p.Nmb[s] = std::to_string(i);
        p.X[s] = (i - 1) % lado;
        p.Y[s] = (i - 1) / lado;
        p.z[s] = 100 + 0.001 * i;
        p.CapaP[s] = 1;
    }
    auto& t = b.Tr;
    const std::int32_t nt = 2 * (lado - 1) * (lado - 1);
    // NoTri is the last index, not a count: triangles start at 0, while points and polylines start
    // at 1.
    t.NoTri = nt - 1;
    t.V1.ReDim(nt - 1); t.V2.ReDim(nt - 1); t.V3.ReDim(nt - 1);
    std::size_t k = 0;
    for (std::int32_t f = 0; f + 1 < lado; ++f)
        for (std::int32_t c = 0; c + 1 < lado; ++c) {
            // Corners of one grid cell, split along a-e: with lado = 1000 the first cell gives (1,
            // 2, 1002) and (1, 1002, 1001).
            const std::int32_t a = f * lado + c + 1, bb = a + 1, d = a + lado, e = d + 1;
            t.V1[k] = a; t.V2[k] = bb; t.V3[k] = e; ++k;
            t.V1[k] = a; t.V2[k] = e; t.V3[k] = d; ++k;
        }
    auto& cn = b.Cn;
    cn.NoPoli = np / 100;
    cn.Cn.ReDim(cn.NoPoli);
    for (std::int32_t j = 1; j <= cn.NoPoli; ++j) {
        auto& q = cn.Cn[static_cast<std::size_t>(j)];
        q.nVer = 10;
        q.Ver.ReDim(10);
        // The remainder plus 1 keeps every vertex within 1..np.
        for (std::int32_t v = 1; v <= 10; ++v) q.Ver[static_cast<std::size_t>(v)] = (j * 97 + v * 13) % np + 1;
        q.Capa = 1;
    }
    b.sel.n = np / 10;
    b.sel.L.ReDim(b.sel.n);
    for (std::int32_t s = 1; s <= b.sel.n; ++s) b.sel.L[static_cast<std::size_t>(s)] = s * 10;
    return b;
}

// Needed before every iteration, since the deletion changes the drawing. The other selections and
// the texts are set to zero so that only points are selected.
void carga(const Base& b) {
    auto& d = Dibujo_Actual;
    d.Pt = b.Pt;
    d.Tr = b.Tr;
    d.Cn = b.Cn;
    d.TeX.NoTex = 0;
    d.Sel_Pun = b.sel;
    d.Sel_Pol.n = d.Sel_Tex.n = d.Sel_Tri.n = 0;
}

void BM_Sel_elimina(benchmark::State& st) {
    vlm::Estado_Reinicia();
    const Base& b = base(static_cast<std::int32_t>(st.range(0)));
    for (auto _ : st) {
        // The reload happens with the clock stopped, so only the deletion is measured.
        st.PauseTiming();
        carga(b);
        st.ResumeTiming();
        std::int32_t pun = 1, pol = 1, tex = 1, tri = 1;
        bool r = false;
        Sel_elimina(pun, pol, tex, tri, r);
        benchmark::DoNotOptimize(Dibujo_Actual.Pt.nPtos);
    }
    st.counters["puntos"] = b.Pt.nPtos;
    st.counters["puntos/s"] = benchmark::Counter(b.Pt.nPtos, benchmark::Counter::kIsIterationInvariantRate);
}

template <class T>
void compacta(VArray<T>& a, const std::vector<std::uint8_t>& quita) {
    std::size_t i = 0;
    auto fin = std::remove_if(a.vec().begin(), a.vec().end(), [&](const T&) { return quita[i++] != 0; });
    a.vec().erase(fin, a.vec().end());
}

// The same work by plain library calls: marks, remove_if per array, a
// renumbering table for the triangles and polylines.
void BM_Referencia_remove_if(benchmark::State& st) {
    vlm::Estado_Reinicia();
    const Base& b = base(static_cast<std::int32_t>(st.range(0)));
    for (auto _ : st) {
        st.PauseTiming();
        carga(b);
        st.ResumeTiming();
        auto& d = Dibujo_Actual;
        // One more than the point count, because slot 0 exists but holds no point; its mark stays
        // 0, so compacta keeps it and numbering still starts at 1.
        const std::size_t n = static_cast<std::size_t>(d.Pt.nPtos) + 1;
        std::vector<std::uint8_t> quita(n, 0);
        for (std::int32_t s = 1; s <= d.Sel_Pun.n; ++s) quita[static_cast<std::size_t>(d.Sel_Pun.L[static_cast<std::size_t>(s)])] = 1;
        std::vector<std::int32_t> nuevo(n, 0);
        std::int32_t c = 0;
        // Old number to new, 0 meaning deleted: with 10 and 20 marked, 9 stays 9, 11 becomes 10
        // and 21 becomes 19.
        for (std::size_t i = 1; i < n; ++i) nuevo[i] = quita[i] ? 0 : ++c;
        auto& p = d.Pt;
        compacta(p.Nmb, quita); compacta(p.X, quita); compacta(p.Y, quita); compacta(p.z, quita);
        compacta(p.Codigo, quita); compacta(p.Inform, quita); compacta(p.CapaP, quita);
        p.nPtos = c;
        auto& t = d.Tr;
        std::int32_t k = -1;
        for (std::int32_t i = 0; i <= t.NoTri; ++i) {
            const auto s = static_cast<std::size_t>(i);
            const std::int32_t a = nuevo[static_cast<std::size_t>(t.V1[s])], bb = nuevo[static_cast<std::size_t>(t.V2[s])],
                               e = nuevo[static_cast<std::size_t>(t.V3[s])];
            // A triangle survives only if all three corners do. Since k never passes i, writing in
            // place cannot overwrite a triangle not yet read.
            if (a && bb && e) {
                ++k;
                t.V1[static_cast<std::size_t>(k)] = a; t.V2[static_cast<std::size_t>(k)] = bb; t.V3[static_cast<std::size_t>(k)] = e;
            }
        }
        t.NoTri = k;
        t.V1.ReDimPreserve(k); t.V2.ReDimPreserve(k); t.V3.ReDimPreserve(k);
        for (std::int32_t j = 1; j <= d.Cn.NoPoli; ++j) {
            auto& q = d.Cn.Cn[static_cast<std::size_t>(j)];
            auto& v = q.Ver.vec();
            // The predicate stores the new number in x while testing it, so survivors are already
            // renumbered when moved. Polyline 1 has vertices 111, 124, 137, 150 and so on; 150 is
            // deleted, leaving nVer = 9.
            auto fin = std::remove_if(v.begin() + 1, v.end(), [&](std::int32_t& x) { return (x = nuevo[static_cast<std::size_t>(x)]) == 0; });
            v.erase(fin, v.end());
            q.nVer = static_cast<std::int32_t>(v.size()) - 1;
        }
        benchmark::DoNotOptimize(d.Pt.nPtos);
    }
    st.counters["puntos"] = b.Pt.nPtos;
    st.counters["puntos/s"] = benchmark::Counter(b.Pt.nPtos, benchmark::Counter::kIsIterationInvariantRate);
}

// Three fixed iterations also bound the untimed reloads.
BENCHMARK(BM_Referencia_remove_if)->Arg(250000)->Arg(500000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Sel_elimina)->Arg(250000)->Arg(500000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
