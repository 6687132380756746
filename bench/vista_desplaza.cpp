// The drawing area at 1920 x 1080 over 1 M points and 2 M triangles (the
// shared survey-sized drawing, points shown): one step of a drag pan, from
// the mouse-move event to the repainted area, beside the full redraw that a
// pan of the original costs at every step (the reference, same run, same
// painters). The pan must cost a repaint of the moved image only.
//
// Then a LiDAR-sized drawing (3163 x 3163 points 0.5 m apart, 10 M points on
// five layers, 20 M triangles filled by height classes, points of size 2)
// on a 190 m window: the release of a drag pan (Arg 0) or a key pan (Arg 1),
// timed to the first frame the area shows and to the finished picture, with
// the longest the interface thread went without taking events meanwhile
// (the longest call that let events through, and the longest time between
// two events handed to any object);
// beside the same pan redrawn in full at once (the reference, Pan_Aplazado
// off, same painters).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/core/entities/puntos.h"
#include "app/core/model/almacen.h"
#include "app/core/model/estado.h"
#include "app/render/colores_cota.h"
#include "app/render/redibujo_planta.h"
#include "app/render/servicios_render.h"
#include "app/render/teselas_planta.h"
#include "app/shell/vista/vista_caja.h"
#include "app/shell/vista/vista_zoom.h"
#include "bench/carpeta_temporal.h"
#include "bench/dibujo_grande.h"
#include "bench/malla_lidar.h"

namespace {

// The longest time between two events handed to any object while it runs:
// what the interface thread spent on one event, or outside the events.
struct Reloj_Eventos : QObject {
    using reloj = std::chrono::steady_clock;
    bool activo = false;
    reloj::time_point ultimo;
    double mas_largo = 0;
    void empieza() { activo = true, ultimo = reloj::now(), mas_largo = 0; }
    double termina() {
        hueco();
        activo = false;
        return mas_largo;
    }
    void hueco() {
        const auto a = reloj::now();
        mas_largo = std::max(mas_largo, std::chrono::duration<double, std::milli>(a - ultimo).count());
        ultimo = a;
    }
    bool eventFilter(QObject*, QEvent*) override {
        if (activo) hueco();
        return false;
    }
};
Reloj_Eventos* reloj_eventos = nullptr;

struct Entorno {
    std::unique_ptr<QApplication> app;
    std::unique_ptr<vlm::Vista_Caja> caja;
    Entorno() {
        const auto d = vlm::bench::Carpeta_Temporal() / "velmora_vista_bench";
        std::filesystem::create_directories(d);
        setenv("XDG_CONFIG_HOME", d.c_str(), 1);
        setenv("XDG_DATA_HOME", d.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static int argc = 1;
        static char nombre[] = "vista_desplaza";
        static char* argv[] = {nombre, nullptr};
        app = std::make_unique<QApplication>(argc, argv);
        reloj_eventos = new Reloj_Eventos;
        app->installEventFilter(reloj_eventos);
        vlm::Estado_Reinicia();
        vlm::Entidades_Inicia();
        vlm::render::Instala_Primitivas();
        Llena_Dibujo_Grande(Dibujos.D[1]);
        Dibujos.D[1].Pr.Pun.DibujaPtos = 1;
        Dibujos.D[1].Pr.Pun.Tamaño = 1;
        for (auto& c : Dibujos.D[1].Cp.Capas) c.activa = VTrue;
        Dibujos.a = 1;
        Velmora_Lee1(false);
        caja = std::make_unique<vlm::Vista_Caja>();
        caja->resize(1920, 1080);
        caja->Instala();
        caja->show();
        Zoom_dibuja(2, true);
        Dibuja_Vista();
    }
};

// Kept to the end of the process: the widget must not outlive the
// application object at exit.
Entorno& entorno() {
    static Entorno* e = new Entorno;
    return *e;
}

void raton(QWidget& w, QEvent::Type t, QPoint p, Qt::MouseButton b, Qt::MouseButtons bs) {
    QMouseEvent e(t, QPointF(p), QPointF(w.mapToGlobal(p)), b, bs, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

void BM_Paso_Desplazamiento(benchmark::State& st) {
    auto& e = entorno();
    auto& w = *e.caja;
    raton(w, QEvent::MouseButtonPress, {960, 540}, Qt::MiddleButton, Qt::MiddleButton);
    int k = 0;
    for (auto _ : st) {
        ++k;
        raton(w, QEvent::MouseMove, {960 + k % 200, 540 + k % 100}, Qt::NoButton, Qt::MiddleButton);
        // The finished picture of the area, as the screen gets it.
        benchmark::DoNotOptimize(w.grab());
    }
    raton(w, QEvent::MouseButtonRelease, {960, 540}, Qt::MiddleButton, Qt::NoButton);
}
BENCHMARK(BM_Paso_Desplazamiento)->Unit(benchmark::kMillisecond);

void BM_Redibujo_Completo(benchmark::State& st) {
    auto& e = entorno();
    for (auto _ : st) {
        Dibuja_Vista();
        benchmark::DoNotOptimize(e.caja->grab());
    }
}
BENCHMARK(BM_Redibujo_Completo)->Unit(benchmark::kMillisecond)->Iterations(3);

// ---- A LiDAR-sized drawing: 10 M points, 20 M filled triangles ----------
constexpr int Lado_Lidar = 3163;

double altura(double x, double y) { return 50 + 20 * std::sin(x / 80) * std::cos(y / 60) + 0.02 * x; }

// The current drawing becomes the lattice; the area and its installed
// painters stay.
void lidar() {
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    entorno();
    auto& D = Dibujo_Actual;
    auto& P = D.Pt;
    vlm::bench::Malla_Lidar(Lado_Lidar, [&](std::size_t k, int i, int j) {
        P.Nmb[k].clear(), P.Codigo[k].clear();
        P.X[k] = 0.5 * i, P.Y[k] = 0.5 * j, P.z[k] = altura(0.5 * i, 0.5 * j);
        P.CapaP[k] = vlm::bench::Capa_Lidar(i, j);
    });
    vlm::bench::Capas_Lidar();
    D.Cn.NoPoli = 0;
    D.TeX.NoTex = 0;
    D.Pun.DibujaPtos = 1;
    D.Pun.Tamaño = 2;
    D.Pun.EstiloColor = 1;
    D.Pun.posNum = 0;
    D.Tri.DibujarTrianulos = 1, D.Tri.EstiloTriangulos = 4, D.Tri.Contorno = 0, D.Tri.DibujarCurvado = 0;
    D.Zm.PasaMaxMin = VTrue;
    D.Zm.Def_Vert = 1;
    vlm::render::Rango_Alturas_MDT(D.Zm.MaxZ, D.Zm.MinZ);
    // A window of about 190 m in the middle.
    auto& z = D.Zm;
    z.DrawX = 1920, z.DrawY = 1080;
    z.EE = 0.099, z.Ox = 695, z.oY = 737;
    Dibuja_Vista();
    // The events the set-up left (the area's first showing and its redraw) go
    // before the timing.
    const auto hasta = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    while (std::chrono::steady_clock::now() < hasta || vlm::render::Redibujo_Aplazado_En_Curso())
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Arg 0 a drag pan's release, 1 a key pan; Arg 1: 1 redrawn in full at once.
void BM_Lidar_Pan(benchmark::State& st) {
    lidar();
    auto& w = *entorno().caja;
    auto& T = vlm::render::Teselas_Planta;
    T.Pan_Aplazado = st.range(1) == 0;
    using reloj = std::chrono::steady_clock;
    auto ms = [](reloj::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    double primero = 0, completo = 0, parada = 0, hueco = 0;
    int k = 0;
    for (auto _ : st) {
        const int d = (k++ % 2) ? -60 : 60;  // back and forth, the same part of the drawing
        const QPoint a(960, 540);
        if (st.range(0) == 0) {
            raton(w, QEvent::MouseButtonPress, a, Qt::MiddleButton, Qt::MiddleButton);
            raton(w, QEvent::MouseMove, a + QPoint(d, d / 2), Qt::NoButton, Qt::MiddleButton);
        }
        // The longest stretch without events counts from the release or the
        // key, the first frame included: the user waits for it too.
        reloj_eventos->empieza();
        const auto t0 = reloj::now();
        if (st.range(0) == 0) raton(w, QEvent::MouseButtonRelease, a + QPoint(d, d / 2), Qt::MiddleButton, Qt::NoButton);
        else Dibujar(d > 0 ? 3 : 4);
        // The first frame the screen gets.
        benchmark::DoNotOptimize(w.grab());
        const auto t1 = reloj::now();
        double mas_larga = 0;
        while (vlm::render::Redibujo_Aplazado_En_Curso()) {
            const auto a0 = reloj::now();
            QApplication::processEvents(QEventLoop::AllEvents, 5);
            mas_larga = std::max(mas_larga, ms(reloj::now() - a0));
        }
        hueco = std::max(hueco, reloj_eventos->termina());
        benchmark::DoNotOptimize(w.grab());
        const auto t2 = reloj::now();
        primero += ms(t1 - t0), completo += ms(t2 - t0), parada = std::max(parada, mas_larga);
        st.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
    }
    T.Pan_Aplazado = true;
    const double n = static_cast<double>(st.iterations());
    st.counters["primer_cuadro_ms"] = primero / n;
    st.counters["completo_ms"] = completo / n;
    st.counters["parada_max_ms"] = parada;
    st.counters["hueco_max_ms"] = hueco;
    st.counters["puntos"] = Dibujo_Actual.Pt.nPtos;
    st.counters["triangulos"] = Dibujo_Actual.Tr.NoTri + 1.0;
    st.counters["hilos"] = vlm::render::Hilos_Teselas();
}
BENCHMARK(BM_Lidar_Pan)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4);

}  // namespace

BENCHMARK_MAIN();
