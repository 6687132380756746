// The point snap on a 5 M point survey (2 x 2 km, about 1.25 points per
// square metre) at 0.5 m per pixel, and the selection search over 1 M
// polyline vertices (1000 selected polylines of 1000 vertices): the indexed
// searches beside the plain scans, on the same cursor positions (a fifth of
// them off the survey, where the scan must visit every point). Times are per
// query; the index build is timed once. The first pick after an edit is
// timed twice: with the check the redraw asks for made by the pick itself,
// and made at the idle turn after the redraw, as the program does.
//
// Last, a LiDAR-sized drawing: 10 M points (3163 x 3163, 0.5 m apart, a
// little jitter) and their 20 M triangles: the point snap, the triangle pick
// by its pick points (within 100 pixels) and the terrain model's
// containment search (MDT_tocado, the triangle under the pointer) per query,
// on 4096 positions over the survey.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/core/model/estado.h"
#include "app/terrain/mdt.h"
#include "app/shell/cercania/pto_cercano.h"
#include "app/shell/cercania/tri_cercano.h"
#include "bench/levantamiento_azar.h"
#include "bench/malla_lidar.h"

namespace {

using namespace vlm::cercania;
using namespace vlm::bench;

constexpr int kPuntos = 5000000, kPolis = 1000, kVertices = 1000, kTriangulos = 2000000;
constexpr double kEE = 0.5;

struct Datos {
    std::vector<Consulta_Punto> consultas;
};

const Datos& datos() {
    static Datos r = [] {
        std::uint32_t s = 11;
        Levantamiento_Azar(kPuntos, s);
        auto& d = Dibujo_Actual;
        d.Cn.NoPoli = kPolis;
        d.Cn.Cn.ReDim(kPolis);
        d.Sel_Pol.n = kPolis;
        d.Sel_Pol.L.ReDim(kPolis);
        for (int c = 1; c <= kPolis; ++c) {
            auto& cn = d.Cn.Cn[c];
            cn.nVer = kVertices;
            cn.Ver.ReDim(kVertices);
            for (int j = 1; j <= kVertices; ++j) cn.Ver[j] = (c - 1) * kVertices + j;
            d.Sel_Pol.L[c] = c;
        }
        // 2 M triangle slots over the points, for the triangle pick's index.
        d.Tr.NoTri = kTriangulos - 1;
        d.Tr.V1.ReDim(d.Tr.NoTri), d.Tr.V2.ReDim(d.Tr.NoTri), d.Tr.V3.ReDim(d.Tr.NoTri);
        for (int t = 0; t < kTriangulos; ++t)
            d.Tr.V1[t] = 1 + t % kPuntos, d.Tr.V2[t] = 1 + (t + 1) % kPuntos, d.Tr.V3[t] = 1 + (t + 2) % kPuntos;
        Datos out;
        for (int k = 0; k < 4096; ++k) {
            const double m = kLado * 0.25;  // a fifth of the square's area lies off the survey
            out.consultas.push_back(Consulta_En(kX0 - m / 2 + (kLado + m) * azar(s),
                                                kY0 - m / 2 + (kLado + m) * azar(s), kEE, 1));
        }
        return out;
    }();
    return r;
}

const Indices_Cercania& indices() {
    static Indices_Cercania ix = [] {
        datos();
        Indices_Cercania i;
        i.Actualiza(Dibujo_Actual);
        i.Vertices_De(Dibujo_Actual);
        return i;
    }();
    return ix;
}

void BM_Indice_Puntos_Construye(benchmark::State& st) {
    datos();
    for (auto _ : st) {
        Indices_Cercania ix;
        ix.Actualiza(Dibujo_Actual);
        benchmark::DoNotOptimize(ix.Construcciones());
    }
}
BENCHMARK(BM_Indice_Puntos_Construye)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Indice_Vertices_Construye(benchmark::State& st) {
    datos();
    for (auto _ : st) {
        st.PauseTiming();  // the point tree is not part of this figure
        Indices_Cercania ix;
        ix.Actualiza(Dibujo_Actual);
        st.ResumeTiming();
        benchmark::DoNotOptimize(ix.Vertices_De(Dibujo_Actual).arbol.Tamaño());
    }
}
BENCHMARK(BM_Indice_Vertices_Construye)->Unit(benchmark::kMillisecond)->Iterations(1);

// The first pick after an edit that moved one point: the check that finds
// the edit and the tree following it in place, beside the full build above.
void BM_Punto_Tras_Mover_Uno(benchmark::State& st) {
    const Datos& d = datos();
    Indices_Cercania ix;
    ix.Actualiza(Dibujo_Actual);
    auto& X = Dibujo_Actual.Pt.X;
    std::size_t k = 0;
    std::int64_t h = 0;
    for (auto _ : st) {
        const auto i = static_cast<std::size_t>(1 + (k * 7919) % kPuntos);
        X[i] += 0.25;
        ix.Invalida();
        ix.Actualiza(Dibujo_Actual);
        h += Primer_Punto(Dibujo_Actual, ix, d.consultas[k % d.consultas.size()]).f;
        ++k;
    }
    benchmark::DoNotOptimize(h);
    st.counters["construcciones"] = ix.Construcciones();
}
BENCHMARK(BM_Punto_Tras_Mover_Uno)->Unit(benchmark::kMillisecond)->Iterations(8);

// The same edits as the program makes them: the redraw after the edit asks
// for the check (Indices_Cercania_Invalida) and has it made while the
// interface waits for input (Indices_Cercania_Al_Dia, untimed here, its
// mean time the counter al_dia_ms); the figure is the user's first pick,
// the index brought up to date first as every pick does. Points, then
// triangles.
template <class Elegir>
void tras_mover_al_dia(benchmark::State& st, int cuantos, Elegir elige) {
    auto& X = Dibujo_Actual.Pt.X;
    std::size_t k = 0;
    std::int64_t h = 0;
    double al_dia = 0;
    for (auto _ : st) {
        st.PauseTiming();
        X[static_cast<std::size_t>(1 + (k * 7919) % cuantos)] += 0.25;
        Indices_Cercania_Invalida();
        const auto t0 = std::chrono::steady_clock::now();
        Indices_Cercania_Al_Dia();
        al_dia += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        st.ResumeTiming();
        h += elige(k);
        ++k;
    }
    benchmark::DoNotOptimize(h);
    st.counters["al_dia_ms"] = al_dia / static_cast<double>(std::max<std::size_t>(k, 1));
}

void BM_Punto_Tras_Mover_Uno_Al_Dia(benchmark::State& st) {
    const Datos& d = datos();
    auto& ix = indices_cercania();
    ix.Actualiza(Dibujo_Actual);
    tras_mover_al_dia(st, kPuntos, [&](std::size_t k) {
        ix.Actualiza(Dibujo_Actual);
        return Primer_Punto(Dibujo_Actual, ix, d.consultas[k % d.consultas.size()]).f;
    });
    st.counters["construcciones"] = ix.Construcciones();
}
BENCHMARK(BM_Punto_Tras_Mover_Uno_Al_Dia)->Unit(benchmark::kMillisecond)->Iterations(8);

void BM_Triangulo_Tras_Mover_Uno_Al_Dia(benchmark::State& st) {
    const Datos& d = datos();
    auto& ix = indice_triangulos();
    ix.Actualiza(Dibujo_Actual);
    tras_mover_al_dia(st, kTriangulos, [&](std::size_t k) {
        const auto& c = d.consultas[k % d.consultas.size()];
        ix.Actualiza(Dibujo_Actual);
        return Tri_Proximo(Dibujo_Actual, ix, c.X, c.Y, 50);
    });
    st.counters["construcciones"] = ix.Construcciones();
}
BENCHMARK(BM_Triangulo_Tras_Mover_Uno_Al_Dia)->Unit(benchmark::kMillisecond)->Iterations(8);

// The triangle pick's index over 2 M slots: its build, and the first pick
// after an edit that moved one point (the slots whose pick point moved are
// edited in place).
void BM_Indice_Triangulos_Construye(benchmark::State& st) {
    datos();
    for (auto _ : st) {
        Indice_Triangulos ix;
        ix.Actualiza(Dibujo_Actual);
        benchmark::DoNotOptimize(ix.picks.Tamaño());
    }
}
BENCHMARK(BM_Indice_Triangulos_Construye)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Triangulo_Tras_Mover_Uno(benchmark::State& st) {
    const Datos& d = datos();
    Indice_Triangulos ix;
    ix.Actualiza(Dibujo_Actual);
    auto& X = Dibujo_Actual.Pt.X;
    std::size_t k = 0;
    std::int64_t h = 0;
    for (auto _ : st) {
        const auto i = static_cast<std::size_t>(1 + (k * 7919) % kTriangulos);
        X[i] += 0.25;
        ix.Invalida();
        ix.Actualiza(Dibujo_Actual);
        const auto& c = d.consultas[k % d.consultas.size()];
        h += Tri_Proximo(Dibujo_Actual, ix, c.X, c.Y, 50);
        ++k;
    }
    benchmark::DoNotOptimize(h);
    st.counters["construcciones"] = ix.Construcciones();
}
BENCHMARK(BM_Triangulo_Tras_Mover_Uno)->Unit(benchmark::kMillisecond)->Iterations(8);

void BM_Punto_Indice(benchmark::State& st) {
    const Datos& d = datos();
    const auto& ix = indices();
    std::size_t k = 0;
    std::int64_t h = 0;
    for (auto _ : st) {
        h += Primer_Punto(Dibujo_Actual, ix, d.consultas[k]).f;
        k = (k + 1) % d.consultas.size();
    }
    benchmark::DoNotOptimize(h);
}
BENCHMARK(BM_Punto_Indice)->Unit(benchmark::kMicrosecond);

void BM_Referencia_Punto_Barrido(benchmark::State& st) {
    const Datos& d = datos();
    std::size_t k = 0;
    std::int64_t h = 0;
    for (auto _ : st) {
        h += Primer_Punto_Barrido(Dibujo_Actual, d.consultas[k]).f;
        k = (k + 1) % d.consultas.size();
    }
    benchmark::DoNotOptimize(h);
}
BENCHMARK(BM_Referencia_Punto_Barrido)->Unit(benchmark::kMicrosecond);

void BM_Apilados_Indice(benchmark::State& st) {
    const Datos& d = datos();
    const auto& ix = indices();
    std::size_t k = 0, h = 0;
    for (auto _ : st) {
        const auto& q = d.consultas[k];
        h += Puntos_Apilados(Dibujo_Actual, ix, q, 1 + static_cast<std::int32_t>(k * 1217 % kPuntos)).size();
        k = (k + 1) % d.consultas.size();
    }
    benchmark::DoNotOptimize(h);
}
BENCHMARK(BM_Apilados_Indice)->Unit(benchmark::kMicrosecond);

void BM_Vertice_Indice(benchmark::State& st) {
    const Datos& d = datos();
    const auto& ix = indices();
    std::size_t k = 0;
    std::int64_t h = 0;
    for (auto _ : st) {
        h += Seleccion_Cercana(Dibujo_Actual, ix, d.consultas[k]);
        k = (k + 1) % d.consultas.size();
    }
    benchmark::DoNotOptimize(h);
}
BENCHMARK(BM_Vertice_Indice)->Unit(benchmark::kMicrosecond);

void BM_Referencia_Vertice_Barrido(benchmark::State& st) {
    const Datos& d = datos();
    std::size_t k = 0;
    std::int64_t h = 0;
    for (auto _ : st) {
        h += Seleccion_Cercana_Barrido(Dibujo_Actual, d.consultas[k]);
        k = (k + 1) % d.consultas.size();
    }
    benchmark::DoNotOptimize(h);
}
BENCHMARK(BM_Referencia_Vertice_Barrido)->Unit(benchmark::kMicrosecond);

// ---- A LiDAR-sized drawing: 10 M points, 20 M triangles ----------------
constexpr int Lado_Lidar = 3163;

struct Lidar {
    std::vector<Consulta_Punto> consultas;
    std::unique_ptr<Indices_Cercania> puntos;
    std::unique_ptr<Indice_Triangulos> triangulos;
};

Lidar& lidar() {
    static Lidar* l = [] {
        auto* r = new Lidar;
        std::uint32_t s = 23;
        vlm::Estado_Reinicia();
        auto& d = Dibujo_Actual;
        auto& p = d.Pt;
        Malla_Lidar(Lado_Lidar, [&](std::size_t k, int i, int j) {
            p.X[k] = kX0 + 0.5 * i + 0.1 * (azar(s) - 0.5);
            p.Y[k] = kY0 + 0.5 * j + 0.1 * (azar(s) - 0.5);
            p.z[k] = 100 + 20 * azar(s);
            p.CapaP[k] = 1;
        });
        d.Cp.nocap = 1;
        d.Cp.Capas.ReDim(1);
        d.Cp.Capas[0].activa = d.Cp.Capas[1].activa = VTrue;
        d.Zm.EE = kEE;
        const double lado = 0.5 * (Lado_Lidar - 1);
        for (int k = 0; k < 4096; ++k)
            r->consultas.push_back(Consulta_En(kX0 + lado * azar(s), kY0 + lado * azar(s), kEE, 1));
        r->puntos = std::make_unique<Indices_Cercania>();
        r->puntos->Actualiza(d);
        r->triangulos = std::make_unique<Indice_Triangulos>();
        r->triangulos->Actualiza(d);
        MDT_tocado(kX0 + 1, kY0 + 1, 0, 0);  // the model's own index, built once
        return r;
    }();
    return *l;
}

void cuenta_lidar(benchmark::State& st) {
    st.counters["puntos"] = Dibujo_Actual.Pt.nPtos;
    st.counters["triangulos"] = Dibujo_Actual.Tr.NoTri + 1.0;
}

void BM_Lidar_Punto_Indice(benchmark::State& st) {
    auto& l = lidar();
    std::size_t k = 0;
    std::int64_t h = 0;
    for (auto _ : st) {
        h += Primer_Punto(Dibujo_Actual, *l.puntos, l.consultas[k]).f;
        k = (k + 1) % l.consultas.size();
    }
    benchmark::DoNotOptimize(h);
    cuenta_lidar(st);
}
BENCHMARK(BM_Lidar_Punto_Indice)->Unit(benchmark::kMicrosecond);

void BM_Lidar_Triangulo_Proximo(benchmark::State& st) {
    auto& l = lidar();
    std::size_t k = 0;
    std::int64_t h = 0;
    for (auto _ : st) {
        const auto& c = l.consultas[k];
        h += Tri_Proximo(Dibujo_Actual, *l.triangulos, c.X, c.Y, 100 * kEE);
        k = (k + 1) % l.consultas.size();
    }
    benchmark::DoNotOptimize(h);
    cuenta_lidar(st);
}
BENCHMARK(BM_Lidar_Triangulo_Proximo)->Unit(benchmark::kMicrosecond);

void BM_Lidar_Triangulo_Bajo_Puntero(benchmark::State& st) {
    auto& l = lidar();
    std::size_t k = 0;
    std::int64_t h = 0;
    for (auto _ : st) {
        const auto& c = l.consultas[k];
        h += MDT_tocado(c.X, c.Y, 0, 0);
        k = (k + 1) % l.consultas.size();
    }
    benchmark::DoNotOptimize(h);
    cuenta_lidar(st);
}
BENCHMARK(BM_Lidar_Triangulo_Bajo_Puntero)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
