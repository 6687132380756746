// One pointer move of a point drag (the drag of Mover_1P through
// Arrastre_Mueve: the kept picture put back, then the six triangles, the
// segments and the point drawn at the new place) on a survey of 1 M points
// (a 1000 x 1000 grid), 2 M triangles shown filled and as contours, and
// 100 k polylines of 10 vertices, into a 1920 x 1080 picture. Beside it, in
// the same run: the painters of a full redraw over the same view (what each
// move would cost without the drag's lists) and the bare copy of the picture (the floor of
// any move). Goal: a move under 16 ms.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/core/entities/puntos.h"
#include "app/core/entities/rotular.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/servicios/vista.h"
#include "app/render/redibujo_planta.h"
#include "app/render/servicios_render.h"
#include "app/shell/edicion/arrastre_puntos.h"
#include "bench/carpeta_temporal.h"
#include "platform/gdi/gdi_qt.h"

namespace {

constexpr int kLado = 1000;
constexpr int kAncho = 1920, kAlto = 1080;

std::int32_t id(int i, int j) { return j * kLado + i + 1; }

struct Mundo {
    std::unique_ptr<vlm::platform::Superficie_Imagen> draw, imagen;
    std::int32_t punto = 0;
    double x0 = 0, y0 = 0;

    Mundo() {
        const auto d = vlm::bench::Carpeta_Temporal() / "velmora_arrastre_bench";
        std::filesystem::create_directories(d);
        setenv("XDG_CONFIG_HOME", d.c_str(), 1);
        setenv("XDG_DATA_HOME", d.c_str(), 1);
        vlm::Estado_Reinicia();
        vlm::Entidades_Inicia();
        vlm::render::Instala_Primitivas();
        vlm::render::Instala_Redibujo_Planta();
        auto& D = Dibujo_Actual;
        auto& P = D.Pt;
        const int n = kLado * kLado;
        P.nPtos = n;
        for (auto* a : {&P.Nmb, &P.Codigo, &P.Inform}) a->ReDim(n);
        for (auto* a : {&P.X, &P.Y, &P.z}) a->ReDim(n);
        P.CapaP.ReDim(n);
        for (int j = 0; j < kLado; ++j)
            for (int i = 0; i < kLado; ++i) {
                const auto k = static_cast<std::size_t>(id(i, j));
                P.X[k] = 500000 + i;
                P.Y[k] = 4400000 + j;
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
        // 100 k polylines: every grid row cut into runs of 10 points.
        auto& C = D.Cn;
        C.NoPoli = kLado * (kLado / 10);
        C.Cn.ReDim(C.NoPoli);
        std::int32_t k = 0;
        for (int j = 0; j < kLado; ++j)
            for (int r = 0; r < kLado / 10; ++r) {
                auto& c = C.Cn[static_cast<std::size_t>(++k)];
                c.nVer = 10;
                c.Ver.ReDim(10);
                for (int v = 0; v < 10; ++v) c.Ver[static_cast<std::size_t>(v + 1)] = id(std::min(r * 10 + v, kLado - 1), j);
                c.Capa = 1;
            }
        D.Cp.nocap = 1;
        D.Cp.Capas.ReDim(1);
        D.Cp.Capas[1].activa = VTrue;
        D.Cp.Capas[1].Color = 0x00FF00;
        Dibujos.D[static_cast<std::size_t>(Dibujos.a)].CLASE = "PLANTA";
        auto& Z = D.Zm;
        Z.EE = 1.0 * kLado / (kAlto - 10);
        Z.Ox = 500000 - 5 * Z.EE;
        Z.oY = 4400000 + kLado + 5 * Z.EE;
        Z.DrawX = kAncho;
        Z.DrawY = kAlto;
        Z.Def_Vert = 1;
        D.Pun.DibujaPtos = 1;
        D.Pols.DibujaPol = 1;
        D.Tri.DibujarTrianulos = 1;
        D.Tri.EstiloTriangulos = 2;
        D.Tri.DibujarCurvado = 1;
        D.Tri.EquidFinas = 1;
        D.Tri.EquidMaestras = 5;
        Vista_Estado.Curvado_Rapido = 1;
        draw = std::make_unique<vlm::platform::Superficie_Imagen>(kAncho, kAlto);
        imagen = std::make_unique<vlm::platform::Superficie_Imagen>(kAncho, kAlto);
        auto& v = vlm::servicio_vista();
        v.draw = draw.get();
        v.imagen = imagen.get();
        v.Area_Dibujo_Tamaño = [](float& w, float& h) {
            w = kAncho;
            h = kAlto;
        };
        // A point in the middle of the grid, on two polylines' run.
        punto = id(kLado / 2 + 5, kLado / 2);
        x0 = P.X[static_cast<std::size_t>(punto)];
        y0 = P.Y[static_cast<std::size_t>(punto)];
        Mover_1P(punto);
    }
};

Mundo& mundo() {
    static Mundo m;
    return m;
}

void BM_Arrastre_Paso_1M(benchmark::State& st) {
    auto& m = mundo();
    int k = 0;
    for (auto _ : st) {
        const double d = 0.2 * (k++ % 10);
        Arrastre_Mueve(m.x0 + d, m.y0 + d / 2);
    }
    st.counters["triangulos"] = static_cast<double>(Arrastre.Arrastre_Tri.size());
    st.counters["segmentos"] = static_cast<double>(Arrastre.Arrastre_SegA.size());
}

// The same painters over the whole drawing: triangles, fast contours,
// polylines and points, as a full redraw paints them.
void BM_Referencia_Redibujo_Completo(benchmark::State& st) {
    mundo();
    auto& v = vlm::servicio_vista();
    for (auto _ : st) {
        v.Dibuja_Triangulos(nullptr, 0);
        v.Dibuja_Curvado_Rapido(nullptr, 0);
        v.Dibuja_Polilinea1(nullptr, 0);
        v.Dibuja_Puntos_1(nullptr, 0);
    }
}

void BM_Referencia_Copia_Imagen(benchmark::State& st) {
    mundo();
    for (auto _ : st) Vista_Repon_Imagen();
}

}  // namespace

BENCHMARK(BM_Arrastre_Paso_1M)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Referencia_Redibujo_Completo)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Referencia_Copia_Imagen)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
