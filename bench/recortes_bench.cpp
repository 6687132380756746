// Clipping: 10 000 random-walk polylines of 100 vertices (10^6 points) in a
// 10 km square, cut by a closed 64-gon in the middle, and by one of 8192
// zigzag sides (no reference: the exact inside test of each stretch between
// two crossings walks a row of the outline's edge grid); every run starts
// from the same drawing. Region: 100 000 random segments of up to 150 m in the
// same square, the face around the centre. The data are those of
// recortes_shapely.py (same generator), which times shapely on them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "app/core/entities/recortar.h"
#include "app/core/model/estado.h"

namespace {

struct Azar {
    std::uint64_t s;
    double operator()() {
        s = (s * 1103515245 + 12345) % 2147483648ull;
        return static_cast<double>(s) / 2147483648.0;
    }
};

std::int32_t punto(double x, double y) {
    auto& p = Dibujo_Actual.Pt;
    const std::int32_t n = ++p.nPtos;
    const auto s = static_cast<std::size_t>(n);
    p.X[s] = x, p.Y[s] = y, p.CapaP[s] = 1;
    return n;
}

void base(std::int32_t puntos, std::int32_t polis) {
    vlm::Estado_Reinicia();
    auto& d = Dibujo_Actual;
    auto& p = d.Pt;
    p.Nmb.ReDim(puntos), p.X.ReDim(puntos), p.Y.ReDim(puntos), p.z.ReDim(puntos);
    p.Codigo.ReDim(puntos), p.Inform.ReDim(puntos), p.CapaP.ReDim(puntos);
    d.Cp.nocap = 1;
    d.Cp.Capas.ReDim(1);
    d.Cp.Capas[1].activa = VTrue;
    d.Capa_Actual = 1;
    d.Cn.Cn.ReDim(polis);
}

void añade(std::initializer_list<std::int32_t> v) {
    auto& c = Dibujo_Actual.Cn;
    auto& r = c.Cn[static_cast<std::size_t>(++c.NoPoli)];
    r.nVer = static_cast<std::int32_t>(v.size());
    r.Ver.ReDim(r.nVer);
    std::int32_t k = 0;
    for (auto q : v) r.Ver[static_cast<std::size_t>(++k)] = q;
    r.Capa = 1;
}

// The clipping polyline: a closed n-gon about the middle, its radius
// waving 300 m five times round and, for many sides, 20 m from one vertex
// to the next, so that the lines cross thousands of its edges.
t_Dibujo_Actual dibujo_recorte(int lados) {
    base(1000000 + lados, 10001);
    auto& c = Dibujo_Actual.Cn;
    auto& r = c.Cn[1];
    c.NoPoli = 1;
    r.nVer = lados + 1;
    r.Ver.ReDim(lados + 1);
    for (int k = 0; k < lados; ++k) {
        const double a = k * 6.283185307179586 / lados,
                     R = 2500 + 300 * std::sin(5 * a) + (lados > 64 ? 20 * std::sin(k * 2.399963) : 0);
        r.Ver[static_cast<std::size_t>(k + 1)] = punto(5000 + R * std::cos(a), 5000 + R * std::sin(a));
    }
    r.Ver[static_cast<std::size_t>(lados + 1)] = r.Ver[1];
    r.Capa = 1;
    Azar az{4242};
    for (int i = 0; i < 10000; ++i) {
        auto& q = c.Cn[static_cast<std::size_t>(++c.NoPoli)];
        q.nVer = 100;
        q.Ver.ReDim(100);
        q.Capa = 1;
        double x = az() * 10000, y = az() * 10000;
        for (int k = 1; k <= 100; ++k) {
            x += az() * 20 - 10, y += az() * 20 - 10;
            q.Ver[static_cast<std::size_t>(k)] = punto(x, y);
        }
    }
    return Dibujo_Actual;
}

void Recorte(benchmark::State& st, const t_Dibujo_Actual& d) {
    for (auto _ : st) {
        st.PauseTiming();
        Dibujo_Actual = d;
        st.ResumeTiming();
        std::int32_t p = 1;
        Recorta_Elimina_Interior_Pol(p, false);
        benchmark::DoNotOptimize(p);
    }
    st.counters["polilineas"] = static_cast<double>(Dibujo_Actual.Cn.NoPoli);
    st.counters["puntos"] = static_cast<double>(Dibujo_Actual.Pt.nPtos);
}

void Recorte_1M_Puntos(benchmark::State& st) {
    static const t_Dibujo_Actual d = dibujo_recorte(64);
    Recorte(st, d);
}
BENCHMARK(Recorte_1M_Puntos)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same lines by an outline of 8192 sides, each a few metres long.
void Recorte_1M_Puntos_8192_Lados(benchmark::State& st) {
    static const t_Dibujo_Actual d = dibujo_recorte(8192);
    Recorte(st, d);
}
BENCHMARK(Recorte_1M_Puntos_8192_Lados)->Unit(benchmark::kMillisecond)->Iterations(3);

const t_Dibujo_Actual& dibujo_region() {
    static const t_Dibujo_Actual d = [] {
        base(200000, 100000);
        Azar az{99};
        for (int i = 0; i < 100000; ++i) {
            const double x = az() * 10000, y = az() * 10000, a = az() * 6.283185307179586, l = az() * 150;
            const std::int32_t p = punto(x, y), q = punto(x + l * std::cos(a), y + l * std::sin(a));
            añade({p, q});
        }
        return Dibujo_Actual;
    }();
    return d;
}

void Region_100k_Segmentos(benchmark::State& st) {
    const auto& d = dibujo_region();
    std::int32_t r = 0;
    for (auto _ : st) {
        st.PauseTiming();
        Dibujo_Actual = d;
        st.ResumeTiming();
        r = Contorno(5000, 5000);
        benchmark::DoNotOptimize(r);
    }
    st.counters["vertices"] = r > 0 ? static_cast<double>(Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(r)].nVer) : 0;
}
BENCHMARK(Region_100k_Segmentos)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
