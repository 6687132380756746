// The cross-sections of a linear work: a 21 km axis of two straights and a
// clothoid curve, stations every 20 m (about 1050 sections with their
// section drawings), over a 2 M-triangle terrain model, through the
// installed program (Instala_Programa on its main window, offscreen) and the
// driver the linear-works dialog runs when accepted. Arg 0 times the
// cross-section run alone; Arg 1 the whole driver (axis, sections, the
// longitudinal drawing).
#include <benchmark/benchmark.h>

#include <cmath>

#include "app/roads/alineacion/obra_cubica.h"
#include "app/roads/alineacion/obra_datos.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "app/roads/alineacion/secciones_obra.h"
#include "bench/programa_lidar.h"

namespace {

constexpr int Lado = 1001;       // points per side: 2 (Lado - 1)^2 = 2 M triangles
constexpr double Paso = 20;      // 20 km x 20 km
constexpr double X0 = 300000, Y0 = 4200000;

struct Programa : vlm::bench::Programa_Lidar {
    std::int32_t pol = 0;
    Programa() : Programa_Lidar("obra_secciones", 0) {
        // Every question (replace the old sections?) answers Yes.
        for (int i = 0; i < 64; ++i) guion.cajas.respuestas.push_back(vlm::platform::resp::Yes);
        // The current drawing becomes the model: a rolling lattice, split
        // into two triangles per cell.
        auto& D = Dibujo_Actual;
        auto& P = D.Pt;
        const int n = Lado * Lado;
        P.nPtos = n + 3;
        for (auto* a : {&P.X, &P.Y, &P.z}) a->ReDim(P.nPtos);
        for (auto* a : {&P.Nmb, &P.Codigo, &P.Inform}) a->ReDim(P.nPtos);
        P.CapaP.ReDim(P.nPtos);
        for (int j = 0; j < Lado; ++j)
            for (int i = 0; i < Lado; ++i) {
                const auto k = static_cast<std::size_t>(j * Lado + i + 1);
                P.X[k] = X0 + i * Paso;
                P.Y[k] = Y0 + j * Paso;
                P.z[k] = 600 + 20 * std::sin(i * 0.01) + 15 * std::cos(j * 0.013);
                P.Nmb[k] = "/";
                P.CapaP[k] = 1;
            }
        auto& T = D.Tr;
        const int nt = 2 * (Lado - 1) * (Lado - 1);
        T.NoTri = nt - 1;
        T.V1.ReDim(nt - 1);
        T.V2.ReDim(nt - 1);
        T.V3.ReDim(nt - 1);
        std::size_t t = 0;
        for (int j = 0; j + 1 < Lado; ++j)
            for (int i = 0; i + 1 < Lado; ++i) {
                const int a = j * Lado + i + 1, b = a + 1, c = a + Lado, e = c + 1;
                T.V1[t] = a, T.V2[t] = b, T.V3[t] = e, ++t;
                T.V1[t] = a, T.V2[t] = e, T.V3[t] = c, ++t;
            }
        // The axis: three vertices, a clothoid curve at the middle one.
        const double v[3][2] = {{X0 + 1000, Y0 + 1000}, {X0 + 11000, Y0 + 3000}, {X0 + 17000, Y0 + 12000}};
        for (int i = 0; i < 3; ++i) {
            const auto k = static_cast<std::size_t>(n + 1 + i);
            P.X[k] = v[i][0];
            P.Y[k] = v[i][1];
            P.z[k] = 0;
            P.CapaP[k] = 1;
        }
        P.Codigo[static_cast<std::size_t>(n + 2)] = "R=900 L=150";
        auto& C = D.Cn;
        pol = ++C.NoPoli;
        C.Cn.ReDimPreserve(pol);
        auto& c = C.Cn[static_cast<std::size_t>(pol)];
        c = udt_Conexion{};
        c.nVer = 3;
        c.Ver.ReDim(3);
        c.Ver[0] = -3200;
        for (int i = 1; i <= 3; ++i) c.Ver[static_cast<std::size_t>(i)] = n + i;
        c.Capa = 1;
        vlm::roads::Obra_Reinicia();
        auto& p = vlm::roads::Obra_Actual().P;
        p.Intervalo = 20;
        p.Ancho_Izq = p.Ancho_Drc = 30;
        p.Trasv_Singulares = 1;
        vlm::roads::Clo_Datos_Guarda(p);
        vlm::roads::Clo_Obra_Lineal(pol);
    }
};

Programa& programa() {
    static Programa* p = new Programa;  // kept to the end: no widget outlives the application
    return *p;
}

void BM_Obra_Secciones(benchmark::State& st) {
    auto& p = programa();
    std::int32_t secciones = 0;
    for (auto _ : st) {
        if (st.range(0) == 0) secciones = vlm::roads::Clo_Perf_Transversales(p.pol);
        else vlm::roads::Clo_CREAR(p.pol);
    }
    if (st.range(0) == 1) {
        secciones = 0;
        for (std::int32_t j = 1; j <= Dibujos.N; ++j) secciones += Dibujos.D[static_cast<std::size_t>(j)].CLASE == "PERFIL";
    }
    st.counters["secciones"] = secciones;
    st.counters["triangulos"] = Dibujo_Actual.Tr.NoTri + 1;
    st.counters["eje_m"] = vlm::roads::Obra_Actual().PK_Final;
}
BENCHMARK(BM_Obra_Secciones)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
