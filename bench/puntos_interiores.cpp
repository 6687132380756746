// The points inside a closed polyline of 1 000 vertices (a wavy ring in
// projected coordinates) added to the selection, over 10 M points spread
// over its box, through the command's own routine; shapely's prepared
// polygon (contains_xy) on points of the same kind is the reference, run in
// the same process (its seconds printed). Then the points at height 0 (every
// other one) deleted by the command, at three sizes: the cost is linear.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "app/commands/entidades/puntos_ordenes.h"
#include "app/commands/pasos/pasos_polilinea_pick.h"
#include "app/core/model/estado.h"
#include "platform/dialogs/dialogos.h"
#include "platform/dialogs/dialogos_guion.h"
#include "vlm_test/programa.h"

namespace {

constexpr double kX0 = 500000.0, kY0 = 4500000.0;
constexpr int kVertices = 1000;

void dibujo(std::int32_t n, bool con_anillo) {
    vlm::Estado_Reinicia();
    auto& d = Dibujo_Actual;
    d.Cp.nocap = 1;
    d.Cp.Capas.ReDim(1);
    d.Cp.Capas[1].activa = VTrue;
    const std::int32_t total = n + (con_anillo ? kVertices : 0);
    auto& P = d.Pt;
    for (auto* a : {&P.X, &P.Y, &P.z}) a->ReDim(total);
    for (auto* a : {&P.Nmb, &P.Codigo, &P.Inform}) a->ReDim(total);
    P.CapaP.ReDim(total);
    std::uint64_t s = 7;
    for (std::int32_t i = 1; i <= n; ++i) {
        s = s * 6364136223846793005ull + 1442695040888963407ull;
        P.X[static_cast<std::size_t>(i)] = kX0 - 600 + static_cast<double>(s >> 11) / 9007199254740992.0 * 1200;
        s = s * 6364136223846793005ull + 1442695040888963407ull;
        P.Y[static_cast<std::size_t>(i)] = kY0 - 600 + static_cast<double>(s >> 11) / 9007199254740992.0 * 1200;
        P.z[static_cast<std::size_t>(i)] = i % 2 ? 0 : 10;
        P.CapaP[static_cast<std::size_t>(i)] = 1;
    }
    P.nPtos = total;
    if (!con_anillo) return;
    d.Cn.NoPoli = 1;
    d.Cn.Cn.ReDim(1);
    auto& c = d.Cn.Cn[1];
    c.nVer = kVertices + 1;
    c.Ver.ReDim(c.nVer);
    for (int k = 0; k < kVertices; ++k) {
        const double a = 2 * 3.14159265358979323846 * k / kVertices, r = 500 + 40 * std::sin(37 * a);
        const auto i = static_cast<std::size_t>(n + k + 1);
        P.X[i] = kX0 + r * std::cos(a);
        P.Y[i] = kY0 + r * std::sin(a);
        P.CapaP[i] = 1;
        c.Ver[static_cast<std::size_t>(k + 1)] = n + k + 1;
    }
    c.Ver[static_cast<std::size_t>(c.nVer)] = n + 1;
}

void BM_Puntos_Interiores_Pol(benchmark::State& st) {
    const auto n = static_cast<std::int32_t>(st.range(0));
    dibujo(n, true);
    std::int32_t dentro = 0;
    for (auto _ : st) {
        Dibujo_Actual.Sel_Pun.n = 0;
        Dibujo_Actual.Sel_Pun.L.ReDim(0);
        dentro = vlm::ordenes::Señala_interior_Pol(1);
    }
    st.counters["dentro"] = dentro;
    // The reference on the same sizes.
    const auto r = vlm::test::ejecuta({"/usr/bin/python3", std::string(VLM_BENCH_DIR) + "/puntos_interiores_ref.py",
                                       std::to_string(n), std::to_string(kVertices)},
                                      vlm::test::opciones().sin_errores());
    double seg = -1, cuenta = -1;
    if (r.estado == 0 && std::sscanf(r.salida.c_str(), "%lf %lf", &seg, &cuenta) == 2) {
        st.counters["shapely_s"] = seg;
        st.counters["shapely_dentro"] = cuenta;
    }
}
BENCHMARK(BM_Puntos_Interiores_Pol)->Arg(10000000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Quita_Puntos_Z0(benchmark::State& st) {
    const auto n = static_cast<std::int32_t>(st.range(0));
    vlm::platform::DialogosGuionados si;
    auto* previo = vlm::platform::set_dialogos(&si);
    for (auto _ : st) {
        st.PauseTiming();
        dibujo(n, false);
        si.respuestas.push_back(vlm::platform::resp::Yes);
        st.ResumeTiming();
        Quita_Puntos_Z0_Orden();
    }
    vlm::platform::set_dialogos(previo);
    st.counters["quedan"] = Dibujo_Actual.Pt.nPtos;
}
BENCHMARK(BM_Quita_Puntos_Z0)->Arg(2500000)->Arg(5000000)->Arg(10000000)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
