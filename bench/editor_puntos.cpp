// The repair the point table runs once it is accepted with 10 000 rows
// deleted (every n / 10 000-th point), on a drawing of n points on a grid
// with 2 n triangles and n / 10 polylines of 10 vertices: the map built from
// the returned rows' point numbers and every triangle corner and polyline
// vertex renumbered through it. Beside it, the plain work of one pass: the
// map and a read of every reference. Three sizes show that the cost is
// linear in the drawing, not in deletions times references.
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <vector>

#include "app/core/entities/borrar.h"
#include "app/core/entities/puntos_tabla.h"
#include "app/core/model/estado.h"

namespace {

constexpr std::int32_t kBorradas = 10000;

struct Base {
    std::int32_t np = 0;
    u_Triangulos Tr;
    u_Conexiones Cn;
    VArray<std::int32_t> N;  // the returned rows' point numbers
    std::int32_t filas = 0;
};

const Base& base(std::int32_t n) {
    static std::map<std::int32_t, Base> hechas;
    auto it = hechas.find(n);
    if (it != hechas.end()) return it->second;
    Base& b = hechas[n];
    const std::int32_t lado = static_cast<std::int32_t>(std::sqrt(static_cast<double>(n)));
    const std::int32_t np = lado * lado;
    b.np = np;
    auto& t = b.Tr;
    const std::int32_t nt = 2 * (lado - 1) * (lado - 1);
    t.NoTri = nt - 1;
    t.V1.ReDim(nt - 1); t.V2.ReDim(nt - 1); t.V3.ReDim(nt - 1);
    std::size_t k = 0;
    for (std::int32_t f = 0; f + 1 < lado; ++f)
        for (std::int32_t c = 0; c + 1 < lado; ++c) {
            const std::int32_t a = f * lado + c + 1, bb = a + 1, d = a + lado, e = d + 1;
            t.V1[k] = a; t.V2[k] = bb; t.V3[k] = e; ++k;
            t.V1[k] = a; t.V2[k] = e; t.V3[k] = d; ++k;
        }
    auto& cn = b.Cn;
    cn.NoPoli = np / 10;
    cn.Cn.ReDim(cn.NoPoli);
    for (std::int32_t j = 1; j <= cn.NoPoli; ++j) {
        auto& q = cn.Cn[static_cast<std::size_t>(j)];
        q.nVer = 10;
        q.Ver.ReDim(10);
        for (std::int32_t v = 1; v <= 10; ++v) q.Ver[static_cast<std::size_t>(v)] = (j * 97 + v * 13) % np + 1;
        q.Capa = 1;
    }
    const std::int32_t paso = np / kBorradas;
    b.N.ReDim(np);
    for (std::int32_t i = 1; i <= np; ++i)
        if (i % paso != 0) b.N[static_cast<std::size_t>(++b.filas)] = i;
    b.N.ReDimPreserve(b.filas);
    return b;
}

void BM_Reparacion_Editor(benchmark::State& st) {
    vlm::Estado_Reinicia();
    const Base& b = base(static_cast<std::int32_t>(st.range(0)));
    for (auto _ : st) {
        st.PauseTiming();
        Dibujo_Actual.Tr = b.Tr;
        Dibujo_Actual.Cn = b.Cn;
        st.ResumeTiming();
        bool identidad = false;
        const auto nuevo = Puntos_Mapa_Tabla(b.N, b.filas, b.np, identidad);
        if (!identidad) Renumera_Referencias_Puntos(nuevo);
        benchmark::DoNotOptimize(Dibujo_Actual.Tr.NoTri);
    }
    st.counters["puntos"] = b.np;
    st.counters["borrados"] = b.np - b.filas;
    st.counters["triangulos_quedan"] = Dibujo_Actual.Tr.NoTri + 1;
}

// The least one pass can do: the map, and every reference read through it.
void BM_Referencia_Una_Pasada(benchmark::State& st) {
    const Base& b = base(static_cast<std::int32_t>(st.range(0)));
    for (auto _ : st) {
        std::vector<std::int32_t> nuevo(static_cast<std::size_t>(b.np) + 1, 0);
        for (std::int32_t k = 1; k <= b.filas; ++k) nuevo[static_cast<std::size_t>(b.N[static_cast<std::size_t>(k)])] = k;
        std::int64_t suma = 0;
        for (std::int32_t i = 0; i <= b.Tr.NoTri; ++i) {
            const auto s = static_cast<std::size_t>(i);
            suma += nuevo[static_cast<std::size_t>(b.Tr.V1[s])] + nuevo[static_cast<std::size_t>(b.Tr.V2[s])] +
                    nuevo[static_cast<std::size_t>(b.Tr.V3[s])];
        }
        for (std::int32_t j = 1; j <= b.Cn.NoPoli; ++j) {
            const auto& q = b.Cn.Cn[static_cast<std::size_t>(j)];
            for (std::int32_t v = 1; v <= q.nVer; ++v) suma += nuevo[static_cast<std::size_t>(q.Ver[static_cast<std::size_t>(v)])];
        }
        benchmark::DoNotOptimize(suma);
    }
    st.counters["puntos"] = b.np;
}

BENCHMARK(BM_Referencia_Una_Pasada)->Arg(250000)->Arg(500000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Reparacion_Editor)->Arg(250000)->Arg(500000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
