// The terrain model of a 1000 x 1000 grid (1 M points, 2 M triangles):
// - one 3D frame: the projection lent to the points, the depth sort and the
//   shaded fill into a 1920 x 1080 image (goal < 0.5 s), beside the same
//   fill in plan without projection or sort, and the frame by the
//   one-painter loop of small drawings;
// - 10^6 point locations (MDT_tocado1) beside the closed-form cell of the
//   grid, which is the least any search can do (goal < 1 s in all).
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cmath>
#include <random>

#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/render/teselas_planta.h"
#include "app/render/triangulos.h"
#include "app/render/vista_3d_control.h"
#include "app/render/vista_3d_orden.h"
#include "app/terrain/localiza.h"
#include "app/terrain/mdt.h"
#include "platform/gdi/gdi_qt.h"

namespace {

constexpr int kLado = 1000;
constexpr int kAncho = 1920, kAlto = 1080;

std::int32_t id(int i, int j) { return j * kLado + i + 1; }

void prepara() {
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    vlm::Estado_Reinicia();
    auto& D = Dibujo_Actual;
    auto& P = D.Pt;
    const int n = kLado * kLado;
    P.nPtos = n;
    P.X.ReDim(n), P.Y.ReDim(n), P.z.ReDim(n), P.CapaP.ReDim(n);
    for (int j = 0; j < kLado; ++j)
        for (int i = 0; i < kLado; ++i) {
            const auto k = std::size_t(id(i, j));
            P.X[k] = i;
            P.Y[k] = j;
            P.z[k] = 600 + 30 * std::sin(i / 90.0) * std::cos(j / 70.0);
            P.CapaP[k] = 1;
        }
    auto& T = D.Tr;
    T.NoTri = 2 * (kLado - 1) * (kLado - 1) - 1;
    T.V1.ReDim(T.NoTri), T.V2.ReDim(T.NoTri), T.V3.ReDim(T.NoTri);
    std::size_t t = 0;
    for (int j = 0; j + 1 < kLado; ++j)
        for (int i = 0; i + 1 < kLado; ++i) {
            T.V1[t] = id(i, j), T.V2[t] = id(i + 1, j), T.V3[t] = id(i + 1, j + 1), ++t;
            T.V1[t] = id(i, j), T.V2[t] = id(i + 1, j + 1), T.V3[t] = id(i, j + 1), ++t;
        }
    D.Cp.nocap = 1;
    D.Cp.Capas.ReDim(1);
    D.Cp.Capas[1].activa = VTrue;
    D.Tri.DibujarTrianulos = 1;
    D.Tri.EstiloTriangulos = 2;
    vlm::render::Triangulos_Vista.MDT_Sombreado = true;
}

// The plan or the turned view framed whole in the image.
void encuadre(double ancho) {
    auto& Z = Dibujo_Actual.Zm;
    Z.EE = ancho / (kAlto - 10);
    Z.Ox = -ancho / 2 - 5 * Z.EE;
    Z.oY = -ancho / 2 - 5 * Z.EE;
    Z.DrawY = kAlto;
    Z.Def_Vert = 1;
}

// Tiles: the frame as the view paints it; loop: the one-painter loop of
// small drawings beside it.
void fotograma_3d(benchmark::State& st, bool teselas) {
    prepara();
    vlm::render::Teselas_Planta.Umbral = teselas ? vlm::render::t_Teselas_Planta{}.Umbral : std::int64_t{1} << 40;
    Vista_3D.Activa = true;
    Vista_3D.Xc = Vista_3D.Yc = kLado / 2.0;
    Vista_3D.Zc = 600;
    Vista_3D.Exagera = 3;
    encuadre(1500);
    vlm::platform::Superficie_Imagen img(kAncho, kAlto);
    for (auto _ : st) {
        // Every frame after a turn: projected afresh and sorted again.
        Vista_3D.Rc += 0.08;
        vlm::render::Proyeccion_Caduca();
        vlm::render::Proyeccion_Prestada p;
        vlm::render::En3D_Ordenar = true;
        vlm::render::En3D_Ordena_Si_Toca();
        std::int32_t n = 0;
        vlm::render::Dibuja_Triangulos(img, n, 0);
    }
    Vista_3D.Activa = false;
    vlm::render::Teselas_Planta = {};
    st.counters["triangulos"] = Dibujo_Actual.Tr.NoTri + 1;
}
void BM_Fotograma_3D_2M(benchmark::State& st) { fotograma_3d(st, true); }
void BM_Fotograma_3D_2M_Lazo(benchmark::State& st) { fotograma_3d(st, false); }

void BM_Referencia_Planta_2M(benchmark::State& st) {
    prepara();
    auto& Z = Dibujo_Actual.Zm;
    Z.EE = 1.0 * kLado / (kAlto - 10);
    Z.Ox = -5 * Z.EE;
    Z.oY = -5 * Z.EE;
    Z.DrawY = kAlto;
    Z.Def_Vert = 1;
    vlm::platform::Superficie_Imagen img(kAncho, kAlto);
    for (auto _ : st) {
        std::int32_t n = 0;
        vlm::render::Dibuja_Triangulos(img, n, 0);
    }
}

void BM_Localiza_1M_en_2M(benchmark::State& st) {
    prepara();
    std::mt19937 g(3);
    std::uniform_real_distribution<double> u(0, kLado - 1);
    std::vector<std::pair<double, double>> q(1'000'000);
    for (auto& p : q) p = {u(g), u(g)};
    Malla_Inicio = 0;
    (void)MDT_tocado1(1, 1, 4);  // the index is built once per model
    std::int64_t hallados = 0;
    for (auto _ : st)
        for (const auto& [x, y] : q) hallados += MDT_tocado1(x, y, 4) >= 0;
    st.counters["hallados"] = double(hallados) / double(st.iterations());
}

void BM_Referencia_Celda_1M(benchmark::State& st) {
    std::mt19937 g(3);
    std::uniform_real_distribution<double> u(0, kLado - 1);
    std::vector<std::pair<double, double>> q(1'000'000);
    for (auto& p : q) p = {u(g), u(g)};
    std::int64_t s = 0;
    for (auto _ : st)
        for (const auto& [x, y] : q) {
            const int i = int(x), j = int(y);
            s += 2 * (j * (kLado - 1) + i) + ((y - j) > (x - i));
        }
    benchmark::DoNotOptimize(s);
}

BENCHMARK(BM_Fotograma_3D_2M)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Fotograma_3D_2M_Lazo)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Referencia_Planta_2M)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Localiza_1M_en_2M)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Referencia_Celda_1M)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
