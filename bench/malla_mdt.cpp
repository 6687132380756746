// The terrain grid command (5404's computation, headless) at 1 m over a
// 1 km x 1 km model of 10^6 random points, about 2 M triangles: the lattice,
// the node heights through the terrain index, the grid drawing with its
// points and triangles. Beside it, gdal_grid -a linear on the same points at
// the same 1001 x 1001 nodes (Delaunay plus barycentric heights), timed from
// here with the points already written. Goal: the grid faster than gdal_grid.
// A third run marks every node on a 1920 x 1080 view as the program does.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "app/core/model/almacen.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "app/render/vista_planta.h"
#include "app/terrain/delaunay.h"
#include "app/terrain/mdt.h"
#include "app/terrain/rejilla_mdt.h"
#include "bench/carpeta_temporal.h"
#include "platform/gdi/gdi_qt.h"
#include "vlm_test/programa.h"

namespace {

constexpr int kPuntos = 1'000'000;
constexpr double kLado = 1000;

double cota(double x, double y) { return 600 + 30 * std::sin(x / 90.0) * std::cos(y / 70.0) + 0.01 * x; }

std::string csv() { return (vlm::bench::Carpeta_Temporal() / "velmora_bench_malla.csv").string(); }

u_Velmora1 g_fuente;
u_Puntos g_puntos;
u_Triangulos g_triangulos;

void prepara() {
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    std::mt19937_64 gen(5404);
    std::uniform_int_distribution<std::int32_t> u(0, std::int32_t(kLado * 1e4));  // 0.1 mm units
    std::vector<std::int32_t> xi(kPuntos), yi(kPuntos);
    // The corners first, so the model covers the whole square.
    const std::int32_t m = std::int32_t(kLado * 1e4);
    const std::int32_t esquinas[4][2] = {{0, 0}, {m, 0}, {m, m}, {0, m}};
    for (int i = 0; i < kPuntos; ++i) {
        xi[i] = i < 4 ? esquinas[i][0] : u(gen);
        yi[i] = i < 4 ? esquinas[i][1] : u(gen);
    }
    std::vector<std::int32_t> tri;
    std::vector<std::int32_t> repetido;
    vlm::terreno::triangula(xi.data(), yi.data(), kPuntos, tri, {}, &repetido);
    auto& P = g_puntos;
    P.nPtos = kPuntos;
    for (auto* v : {&P.X, &P.Y, &P.z}) v->ReDim(kPuntos);
    P.Nmb.ReDim(kPuntos), P.Codigo.ReDim(kPuntos), P.Inform.ReDim(kPuntos), P.CapaP.ReDim(kPuntos);
    std::ofstream f(csv());
    f << "x,y,z\n";
    char l[96];
    for (int i = 0; i < kPuntos; ++i) {
        const double x = xi[i] / 1e4, y = yi[i] / 1e4;
        P.X[i + 1] = x, P.Y[i + 1] = y, P.z[i + 1] = cota(x, y), P.CapaP[i + 1] = 1;
        if (repetido[i] >= 0) continue;
        std::snprintf(l, sizeof l, "%.4f,%.4f,%.6f\n", x, y, P.z[i + 1]);
        f << l;
    }
    auto& T = g_triangulos;
    T.NoTri = std::int32_t(tri.size() / 3) - 1;
    T.V1.ReDim(T.NoTri), T.V2.ReDim(T.NoTri), T.V3.ReDim(T.NoTri);
    for (std::size_t t = 0; t * 3 < tri.size(); ++t)
        T.V1[t] = tri[3 * t] + 1, T.V2[t] = tri[3 * t + 1] + 1, T.V3[t] = tri[3 * t + 2] + 1;
    std::ofstream(csv() + ".vrt") << "<OGRVRTDataSource><OGRVRTLayer name=\"p\"><SrcDataSource>" << csv()
                                  << "</SrcDataSource><SrcLayer>velmora_bench_malla</SrcLayer><GeometryType>wkbPoint</GeometryType>"
                                     "<GeometryField encoding=\"PointFromColumns\" x=\"x\" y=\"y\" z=\"z\"/>"
                                     "</OGRVRTLayer></OGRVRTDataSource>";
}

// The source drawing back as it was before each run.
void dibujo_fuente() {
    vlm::Estado_Reinicia();
    vlm::terreno::Reinicia_MDT();
    auto& D = Dibujo_Actual;
    D.Pt = g_puntos;
    D.Tr = g_triangulos;
    D.Cp.nocap = 1;
    D.Cp.Capas.ReDim(1);
    D.Cp.Capas[1].activa = VTrue;
    Dibujos.D[1].CLASE = "PLANTA";
    vlm::terreno::MDT_Modificado();
}

void BM_Malla_1m_1km2_2M(benchmark::State& st) {
    prepara();
    std::int32_t nodos = 0, triangulos = 0;
    for (auto _ : st) {
        st.PauseTiming();
        dibujo_fuente();
        st.ResumeTiming();
        double paso = 1;
        VBool abortado = VFalse;
        Malla(paso, abortado);
        nodos = Dibujo_Actual.Pt.nPtos;
        triangulos = Dibujo_Actual.Tr.NoTri + 1;
    }
    st.counters["nodos"] = nodos;
    st.counters["triangulos_modelo"] = g_triangulos.NoTri + 1;
    st.counters["triangulos_malla"] = triangulos;
}
BENCHMARK(BM_Malla_1m_1km2_2M)->Unit(benchmark::kSecond)->Iterations(3);

void BM_Malla_1m_1km2_2M_con_marcas(benchmark::State& st) {
    prepara();
    vlm::platform::Superficie_Imagen img(1920, 1080);
    for (auto _ : st) {
        st.PauseTiming();
        dibujo_fuente();
        auto& Z = Dibujo_Actual.Zm;
        Z.EE = kLado / 1070;
        Z.Ox = -5 * Z.EE;
        Z.oY = -5 * Z.EE;
        Z.DrawY = 1080;
        auto& sv = vlm::servicio_vista();
        sv.draw = &img;
        sv.Marca_Punto = [](double x, double y, std::int32_t c, std::int32_t a) { vlm::render::Marca_Punto(x, y, c, a); };
        st.ResumeTiming();
        double paso = 1;
        VBool abortado = VFalse;
        Malla(paso, abortado);
    }
    vlm::servicio_vista().draw = nullptr;
}
BENCHMARK(BM_Malla_1m_1km2_2M_con_marcas)->Unit(benchmark::kSecond)->Iterations(1);

void BM_Referencia_gdal_grid_linear(benchmark::State& st) {
    prepara();
    const std::string tif = (vlm::bench::Carpeta_Temporal() / "velmora_bench_malla.tif").string();
    // Cell centres on the nodes 0, 1 .. 1000 in both directions.
    const auto o = vlm::test::junta(vlm::test::palabras("gdal_grid -q -a linear -ot Float64 -zfield z -txe -0.5 1000.5 "
                                                        "-tye -0.5 1000.5 -outsize 1001 1001 -l p"),
                                    {csv() + ".vrt", tif});
    for (auto _ : st)
        if (vlm::test::ejecuta(o).estado != 0) st.SkipWithError("gdal_grid");
}
BENCHMARK(BM_Referencia_gdal_grid_linear)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
