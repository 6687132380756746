// One hover pass per pointer move on 1 M points (a 1000 x 1000 grid, 2 m
// apart), the 2 M triangles of its cells and 100 k polylines of 5 vertices
// along the grid rows, at 0.5 m per pixel: the pass as the drawing area runs
// it (polyline pick through the segment tree, triangle under the pointer and
// the one below through the terrain's cell index, the tip filled), beside the
// plain scans of the same queries. The goal is under 16 ms a move.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "app/commands/motor/estado_interaccion.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/terreno.h"
#include "app/shell/cercania/informacion.h"
#include "app/shell/cercania/pol_cercana.h"
#include "app/shell/cercania/tri_cercano.h"
#include "app/terrain/mdt.h"
#include "bench/levantamiento_azar.h"

namespace {

using namespace vlm::bench;
constexpr int kLadoN = 1000, kPolis = 100000, kVert = 5;
constexpr double kPaso = 2.0, kEE = 0.5;

struct Consulta {
    double X, Y;
};

const std::vector<Consulta>& prepara() {
    static std::vector<Consulta> q = [] {
        vlm::Estado_Reinicia();
        auto& d = Dibujo_Actual;
        auto& p = d.Pt;
        const int n = kLadoN * kLadoN;
        p.nPtos = n;
        p.X.ReDim(n), p.Y.ReDim(n), p.z.ReDim(n), p.CapaP.ReDim(n), p.Nmb.ReDim(n), p.Codigo.ReDim(n),
            p.Inform.ReDim(n);
        std::uint32_t s = 5;
        auto id = [](int i, int j) { return j * kLadoN + i + 1; };
        for (int j = 0; j < kLadoN; ++j)
            for (int i = 0; i < kLadoN; ++i) {
                const int k = id(i, j);
                p.X[k] = kX0 + kPaso * i, p.Y[k] = kY0 + kPaso * j, p.z[k] = 100 + 20 * azar(s), p.CapaP[k] = 1;
            }
        auto& T = d.Tr;
        const int nt = 2 * (kLadoN - 1) * (kLadoN - 1);
        T.NoTri = nt - 1;
        T.V1.ReDim(nt - 1), T.V2.ReDim(nt - 1), T.V3.ReDim(nt - 1);
        int t = 0;
        for (int j = 0; j + 1 < kLadoN; ++j)
            for (int i = 0; i + 1 < kLadoN; ++i) {
                T.V1[t] = id(i, j), T.V2[t] = id(i + 1, j), T.V3[t] = id(i + 1, j + 1), ++t;
                T.V1[t] = id(i, j), T.V2[t] = id(i + 1, j + 1), T.V3[t] = id(i, j + 1), ++t;
            }
        d.Cn.NoPoli = kPolis;
        d.Cn.Cn.ReDim(kPolis);
        for (int c = 1; c <= kPolis; ++c) {
            auto& cn = d.Cn.Cn[c];
            cn.nVer = kVert;
            cn.Capa = 1;
            cn.Ver.ReDim(kVert);
            const int j = static_cast<int>(azar(s) * kLadoN), i0 = static_cast<int>(azar(s) * (kLadoN - kVert));
            for (int v = 1; v <= kVert; ++v) cn.Ver[v] = id(i0 + v - 1, j);
        }
        d.Cp.nocap = 1;
        d.Cp.Capas.ReDim(1);
        d.Cp.Capas[0].activa = d.Cp.Capas[1].activa = VTrue;
        d.Pols.DibujaPol = 1;
        d.Pun.DibujaPtos = 1;
        d.Tri.DibujarTrianulos = 1;
        d.Tri.ContornoCol = 1;
        d.Zm.EE = kEE, d.Zm.Ox = kX0, d.Zm.oY = kY0, d.Zm.DrawY = 1000, d.Zm.Def_Vert = 1;
        vlm::servicio_terreno().MDT_tocado = [](double X, double Y, std::int32_t desde) {
            return MDT_tocado(X, Y, 0, desde);
        };
        vlm::ordenes::interaccion().Snap_Punto = true;
        std::vector<Consulta> r;
        for (int k = 0; k < 512; ++k) r.push_back({kX0 + kPaso * (kLadoN - 1) * azar(s), kY0 + kPaso * (kLadoN - 1) * azar(s)});
        // The indexes are built once, by the first pass.
        vlm::informacion::Propiedades_Rapidas(r[0].X, r[0].Y, 0, 1000, 800);
        return r;
    }();
    return q;
}

void BM_Hover_Pasada(benchmark::State& st) {
    const auto& q = prepara();
    std::size_t k = 0;
    for (auto _ : st) {
        const auto& c = q[k++ % q.size()];
        vlm::informacion::Propiedades_Rapidas(c.X, c.Y, 0, 1000, 800);
        benchmark::DoNotOptimize(vlm::informacion::tip().Height);
    }
    // Index builds over the run: the passes must reuse the indexes.
    st.counters["indice_tri"] = vlm::cercania::indice_triangulos().Construcciones();
    st.counters["indice_pol"] = vlm::cercania::indice_polilineas().Construcciones();
}
BENCHMARK(BM_Hover_Pasada)->Unit(benchmark::kMillisecond);

// The same queries by plain scans: the first polyline within 3 pixels and
// the triangle under the pointer with the one below it.
void BM_Referencia_Hover_Barrido(benchmark::State& st) {
    const auto& q = prepara();
    const auto& d = Dibujo_Actual;
    std::size_t k = 0;
    for (auto _ : st) {
        const auto& c = q[k++ % q.size()];
        vlm::cercania::Consulta_Pol cp;
        cp.X = c.X, cp.Y = c.Y, cp.T = 3 * kEE;
        benchmark::DoNotOptimize(vlm::cercania::Polilinea_Primera_Barrido(d, cp));
        const std::int32_t t = vlm::cercania::Tri_Contiene_Barrido(d, c.X, c.Y);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_Referencia_Hover_Barrido)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
