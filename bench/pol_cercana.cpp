// The picks under the cursor on a 5 M point survey (2 x 2 km) whose first
// 1 M points are the vertices of 1000 polylines of 1000 vertices (walks of
// about 2 m a step, as contours and break lines run), at 0.5 m per pixel:
// the first point inside the snap square and the first polyline within
// 3 pixels, through the indexes and by the plain scans, on the same cursor
// positions (half of them near a polyline, half anywhere). Times are per
// query; the index builds are timed once. The 3D hover is timed with the
// view shown on the same survey (heights up to 200 m): the projection lent
// for the pick, then the plain scan on it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "app/commands/motor/motor_ventana.h"
#include "app/core/model/estado.h"
#include "app/core/model/registros.h"
#include "app/render/vista_3d_control.h"
#include "app/shell/cercania/pol_cercana.h"
#include "app/shell/cercania/pto_cercano.h"
#include "bench/levantamiento_azar.h"

namespace {

using namespace vlm::cercania;
using namespace vlm::bench;

constexpr int kPuntos = 5000000, kPolis = 1000, kVertices = 1000;
constexpr double kEE = 0.5;

struct Datos {
    std::vector<Consulta_Punto> puntos;
    std::vector<Consulta_Pol> polis;
};

const Datos& datos() {
    static Datos r = [] {
        std::uint32_t s = 7;
        Levantamiento_Azar(kPuntos, s);
        auto& d = Dibujo_Actual;
        auto& p = d.Pt;
        d.Pols.DibujaPol = 1;
        d.Cn.NoPoli = kPolis;
        d.Cn.Cn.ReDim(kPolis);
        for (int c = 1; c <= kPolis; ++c) {
            auto& cn = d.Cn.Cn[c];
            cn.nVer = kVertices;
            cn.Capa = 1;
            cn.Ver.ReDim(kVertices);
            double x = kX0 + kLado * azar(s), y = kY0 + kLado * azar(s), rumbo = 6.283 * azar(s);
            for (int j = 1; j <= kVertices; ++j) {
                const int i = (c - 1) * kVertices + j;
                rumbo += 0.6 * (azar(s) - 0.5);
                x += 2 * std::cos(rumbo), y += 2 * std::sin(rumbo);
                p.X[i] = x, p.Y[i] = y;
                cn.Ver[j] = i;
            }
        }
        Datos out;
        for (int k = 0; k < 4096; ++k) {
            double X = kX0 + kLado * azar(s), Y = kY0 + kLado * azar(s);
            if (k % 2 == 0) {  // beside a vertex of some polyline
                const int i = 1 + static_cast<int>(siguiente(s) % (kPolis * kVertices));
                X = p.X[i] + 2 * (azar(s) - 0.5), Y = p.Y[i] + 2 * (azar(s) - 0.5);
            }
            out.puntos.push_back(Consulta_En(X, Y, kEE, 1));
            Consulta_Pol q;
            q.X = X, q.Y = Y, q.T = 3 * kEE;
            out.polis.push_back(q);
        }
        return out;
    }();
    return r;
}

const Indices_Cercania& indice_puntos() {
    static Indices_Cercania ix = [] {
        datos();
        Indices_Cercania i;
        i.Actualiza(Dibujo_Actual);
        return i;
    }();
    return ix;
}
const Indice_Polilineas& indice_polis() {
    static Indice_Polilineas ix = [] {
        datos();
        Indice_Polilineas i;
        i.Actualiza(Dibujo_Actual);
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

void BM_Indice_Polilineas_Construye(benchmark::State& st) {
    datos();
    for (auto _ : st) {
        Indice_Polilineas ix;
        ix.Actualiza(Dibujo_Actual);
        benchmark::DoNotOptimize(ix.piezas.size());
    }
}
BENCHMARK(BM_Indice_Polilineas_Construye)->Unit(benchmark::kMillisecond)->Iterations(1);

// The check the redraw asks for when nothing changed (the fingerprint).
void BM_Indices_Comprueba(benchmark::State& st) {
    datos();
    for (auto _ : st) benchmark::DoNotOptimize(Huella_Polilineas(Dibujo_Actual));
}
BENCHMARK(BM_Indices_Comprueba)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Punto_Indice(benchmark::State& st) {
    const Datos& d = datos();
    const auto& ix = indice_puntos();
    std::size_t k = 0;
    std::int64_t h = 0;
    for (auto _ : st) {
        h += Primer_Punto(Dibujo_Actual, ix, d.puntos[k]).f;
        k = (k + 1) % d.puntos.size();
    }
    benchmark::DoNotOptimize(h);
}
BENCHMARK(BM_Punto_Indice)->Unit(benchmark::kMicrosecond);

void BM_Referencia_Punto_Barrido(benchmark::State& st) {
    const Datos& d = datos();
    std::size_t k = 0;
    std::int64_t h = 0;
    for (auto _ : st) {
        h += Primer_Punto_Barrido(Dibujo_Actual, d.puntos[k]).f;
        k = (k + 1) % d.puntos.size();
    }
    benchmark::DoNotOptimize(h);
}
BENCHMARK(BM_Referencia_Punto_Barrido)->Unit(benchmark::kMicrosecond);

void BM_Polilinea_Indice(benchmark::State& st) {
    const Datos& d = datos();
    const auto& ix = indice_polis();
    std::size_t k = 0;
    std::int64_t h = 0;
    for (auto _ : st) {
        h += Polilinea_Primera(Dibujo_Actual, ix, d.polis[k]).N;
        k = (k + 1) % d.polis.size();
    }
    benchmark::DoNotOptimize(h);
}
BENCHMARK(BM_Polilinea_Indice)->Unit(benchmark::kMicrosecond);

void BM_Referencia_Polilinea_Barrido(benchmark::State& st) {
    const Datos& d = datos();
    std::size_t k = 0;
    std::int64_t h = 0;
    for (auto _ : st) {
        h += Polilinea_Primera_Barrido(Dibujo_Actual, d.polis[k]).N;
        k = (k + 1) % d.polis.size();
    }
    benchmark::DoNotOptimize(h);
}
BENCHMARK(BM_Referencia_Polilinea_Barrido)->Unit(benchmark::kMicrosecond);

// The whole hover routine of the drawing area (state, marks, no surface).
void BM_Polilinea_cercana(benchmark::State& st) {
    const Datos& d = datos();
    Dibujo_Actual.Zm.EE = kEE;
    indice_polilineas().Actualiza(Dibujo_Actual);
    std::size_t k = 0;
    std::int64_t h = 0;
    for (auto _ : st) {
        double X = d.polis[k].X, Y = d.polis[k].Y;
        std::int32_t N = 0, K = 0;
        Polilinea_cercana(X, Y, N, K);
        h += N;
        k = (k + 1) % d.polis.size();
    }
    benchmark::DoNotOptimize(h);
}
BENCHMARK(BM_Polilinea_cercana)->Unit(benchmark::kMicrosecond);

// The 3D view over the centre of the survey, turned; positions beside the
// drawn vertices of the polylines (half) or anywhere on the scene.
void vista_3d() {
    Vista_3D = t_Vista_3D{};
    Vista_3D.Activa = true;
    Vista_3D.Xc = kX0 + kLado / 2, Vista_3D.Yc = kY0 + kLado / 2, Vista_3D.Zc = 100;
    Vista_3D.Ra = -0.9, Vista_3D.Rb = 0.2, Vista_3D.Rc = 0.4;
}

void BM_Polilinea_cercana_3D(benchmark::State& st) {
    datos();
    auto& p = Dibujo_Actual.Pt;
    Dibujo_Actual.Zm.EE = kEE;
    vista_3d();
    std::vector<std::pair<double, double>> q;
    std::uint32_t s = 11;
    for (int k = 0; k < 64; ++k) {
        const int i = 1 + static_cast<int>(siguiente(s) % (k % 2 == 0 ? kPolis * kVertices : kPuntos));
        double X = 0, Y = 0;
        vlm::En3D_Proyecta_Vista(p.X[i], p.Y[i], p.z[i], X, Y);
        q.push_back({X + (azar(s) - 0.5), Y + (azar(s) - 0.5)});
    }
    std::size_t k = 0;
    std::int64_t h = 0;
    for (auto _ : st) {
        double X = q[k].first, Y = q[k].second;
        std::int32_t N = 0, K = 0;
        Polilinea_cercana(X, Y, N, K);
        h += N;
        k = (k + 1) % q.size();
    }
    benchmark::DoNotOptimize(h);
    Vista_3D = t_Vista_3D{};
}
BENCHMARK(BM_Polilinea_cercana_3D)->Unit(benchmark::kMillisecond)->Iterations(16);

// The point snap of the 3D view under one view: the lend, then the
// projection's own point tree (built by the first pick only).
void BM_Pto_Cercano_3D(benchmark::State& st) {
    datos();
    auto& p = Dibujo_Actual.Pt;
    Dibujo_Actual.Zm.EE = kEE;
    vista_3d();
    Instala_Pto_Cercano();
    auto& pto = vlm::ordenes::fachada().Pto_Cercano;
    std::vector<std::pair<double, double>> q;
    std::uint32_t s = 13;
    for (int k = 0; k < 64; ++k) {
        const int i = 1 + static_cast<int>(siguiente(s) % kPuntos);
        double X = 0, Y = 0;
        vlm::En3D_Proyecta_Vista(p.X[i], p.Y[i], p.z[i], X, Y);
        q.push_back({X, Y});
    }
    pto(q[0].first, q[0].second);
    std::size_t k = 0;
    std::int64_t h = 0;
    for (auto _ : st) {
        h += pto(q[k].first, q[k].second);
        k = (k + 1) % q.size();
    }
    benchmark::DoNotOptimize(h);
    Vista_3D = t_Vista_3D{};
}
BENCHMARK(BM_Pto_Cercano_3D)->Unit(benchmark::kMillisecond)->Iterations(16);

// The lend alone (every point projected and given back): the floor of any
// pick in the 3D view.
void BM_Referencia_Proyeccion_Prestada(benchmark::State& st) {
    datos();
    vista_3d();
    for (auto _ : st) {
        vlm::render::Proyeccion_Prestada lend;
        benchmark::DoNotOptimize(Dibujo_Actual.Pt.X.data());
    }
    Vista_3D = t_Vista_3D{};
}
BENCHMARK(BM_Referencia_Proyeccion_Prestada)->Unit(benchmark::kMillisecond)->Iterations(16);

// The first polyline pick after an edit in place on 100 000 polylines of
// 10 vertices (1 M points), or on 10 polylines of 100 000 vertices (Arg 1:
// one long polyline edited): one vertex of a random polyline moved, the
// redraw's check asked for, then the hover routine at the moved vertex (the
// index follows the edit, or is built again). Arg 1 = 2: the same long
// polylines with the index built afresh for each pick (the cost of a
// rebuild, the reference). It sets up its own drawing: run it alone or last.
void BM_Polilinea_cercana_Tras_Mover(benchmark::State& st) {
    const int kP = st.range(0) == 0 ? 100000 : 10, kV = 1000000 / kP;
    std::uint32_t s = 17;
    Levantamiento_Azar(kP * kV, s);
    auto& d = Dibujo_Actual;
    auto& p = d.Pt;
    d.Pols.DibujaPol = 1;
    d.Zm.EE = kEE;
    d.Cn.NoPoli = kP;
    d.Cn.Cn.ReDim(kP);
    for (int c = 1; c <= kP; ++c) {
        auto& cn = d.Cn.Cn[c];
        cn.nVer = kV;
        cn.Capa = 1;
        cn.Ver.ReDim(kV);
        double x = kX0 + kLado * azar(s), y = kY0 + kLado * azar(s), rumbo = 6.283 * azar(s);
        for (int j = 1; j <= kV; ++j) {
            const int i = (c - 1) * kV + j;
            rumbo += 0.6 * (azar(s) - 0.5);
            x += 2 * std::cos(rumbo), y += 2 * std::sin(rumbo);
            p.X[i] = x, p.Y[i] = y;
            cn.Ver[j] = i;
        }
    }
    auto& ix = indice_polilineas();
    ix.Invalida();
    ix.Actualiza(d);
    const auto hechas = ix.Construcciones();
    std::int64_t h = 0;
    for (auto _ : st) {
        const int i = 1 + static_cast<int>(siguiente(s) % (kP * kV));
        p.X[i] += 0.25, p.Y[i] -= 0.25;
        if (st.range(0) == 2) {
            Indice_Polilineas nuevo;  // what a rebuild costs
            nuevo.Actualiza(d);
            benchmark::DoNotOptimize(nuevo.Construcciones());
        }
        ix.Invalida();  // what the redraw after the edit asks for
        double X = p.X[i], Y = p.Y[i];
        std::int32_t N = 0, K = 0;
        Polilinea_cercana(X, Y, N, K);
        h += N;
    }
    benchmark::DoNotOptimize(h);
    st.counters["construcciones"] = ix.Construcciones() - hechas;
    st.counters["polilineas"] = kP;
    st.counters["vertices"] = kV;
}
BENCHMARK(BM_Polilinea_cercana_Tras_Mover)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(16);

}  // namespace

BENCHMARK_MAIN();
