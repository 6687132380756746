// The selection as the user makes it in the program as installed (its own
// view offscreen at 1920 x 1080) on a lattice of 1000 x 1000 points 0.5 m
// apart and its 2 M triangles, points and triangles shown:
// - "Seleccionar todo" from the drawing area's menu, from the menu row to
//   the finished picture with the marks and the panel filled; beside it the
//   same lists built by a mask of the layers that are on and a gather of the
//   indices, and the view's full redraw (the two together are the floor of
//   the command: its lists and its picture); and the longest time the
//   interface thread left events unanswered meanwhile (goal: 20 ms).
// - A window dragged rightwards over the middle quarter with the mouse
//   (two clicks on the view), from the first click to the finished
//   picture; beside it numpy's mask of the same coordinates by the same
//   box and its gather of the indices (best of 5, in a child process).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/commands/motor/teclas_orden.h"
#include "app/core/model/estado.h"
#include "app/core/model/borra.h"
#include "app/core/model/transformadas.h"
#include "app/core/servicios/vista.h"
#include "app/render/redibujo_planta.h"
#include "app/shell/ventana/f_vlm.h"
#include "app/shell/vista/vista_zoom.h"
#include "bench/mascara_numpy.h"
#include "bench/programa_lidar.h"

namespace {

constexpr int Lado = 1000;

vlm::bench::Programa_Lidar& programa() {
    static auto* p = [] {
        auto* q = new vlm::bench::Programa_Lidar("seleccion_programa", Lado);  // kept: no widget outlives the app
        auto& D = Dibujo_Actual;
        D.Pun.DibujaPtos = 1;
        D.Tri.DibujarTrianulos = 1;
        Zoom_dibuja(2, true);
        vlm::bench::Programa_Lidar::eventos(100);
        return q;
    }();
    return *p;
}

void termina() {
    vlm::render::Redibujo_Aplazado_Espera();
    QApplication::processEvents();
}

void sin_seleccion() {
    Sel_Anula();
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
    termina();
    vlm::bench::Programa_Lidar::eventos(20);
}

// The longest stretch without events answered while it lives: a timer of no
// interval fires at every pump of the event loop.
class Bloqueo_Maximo {
public:
    Bloqueo_Maximo() : antes_(std::chrono::steady_clock::now()) {
        QObject::connect(&t_, &QTimer::timeout, [this] { marca(); });
        t_.start(0);
    }
    double ms() {
        marca();
        return max_;
    }

private:
    void marca() {
        const auto t = std::chrono::steady_clock::now();
        max_ = std::max(max_, std::chrono::duration<double, std::milli>(t - antes_).count());
        antes_ = t;
    }
    QTimer t_;
    std::chrono::steady_clock::time_point antes_;
    double max_ = 0;
};

void BM_Seleccionar_Todo(benchmark::State& st) {
    programa();
    double bloqueo = 0;
    for (auto _ : st) {
        st.PauseTiming();
        sin_seleccion();
        st.ResumeTiming();
        Bloqueo_Maximo b;
        vlm::ordenes::Menu_Raton_Elige("mn_selecionar_todo3");
        termina();
        bloqueo = std::max(bloqueo, b.ms());
    }
    st.counters["bloqueo_max_ms"] = bloqueo;
    st.counters["puntos"] = Dibujo_Actual.Sel_Pun.n;
    st.counters["triangulos"] = Dibujo_Actual.Sel_Tri.n;
}

// The lists by a mask and a gather, as a vectorised library builds them.
void listas_por_mascara(std::vector<std::int32_t>& pun, std::vector<std::int32_t>& tri) {
    const auto& D = Dibujo_Actual;
    const auto& P = D.Pt;
    std::vector<char> encendida(static_cast<std::size_t>(D.Cp.nocap) + 1, 0);
    for (std::int32_t c = 1; c <= D.Cp.nocap; ++c) encendida[c] = es_cierto(D.Cp.Capas[c].activa);
    std::vector<char> m(static_cast<std::size_t>(P.nPtos) + 1);
    for (std::int32_t i = 1; i <= P.nPtos; ++i) m[i] = encendida[P.CapaP[i]];
    pun.clear();
    for (std::int32_t i = 1; i <= P.nPtos; ++i)
        if (m[i]) pun.push_back(i);
    tri.resize(static_cast<std::size_t>(std::max(0, D.Tr.NoTri)));
    for (std::int32_t t = 1; t <= D.Tr.NoTri; ++t) tri[t - 1] = t;
}

void BM_Referencia_Listas(benchmark::State& st) {
    programa();
    std::vector<std::int32_t> pun, tri;
    for (auto _ : st) {
        listas_por_mascara(pun, tri);
        benchmark::DoNotOptimize(pun.data());
        benchmark::DoNotOptimize(tri.data());
    }
    st.counters["puntos"] = static_cast<double>(pun.size());
    st.counters["triangulos"] = static_cast<double>(tri.size());
}

void BM_Referencia_Redibujo(benchmark::State& st) {
    programa();
    Sel_Anula();
    for (auto _ : st) {
        if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
        termina();
    }
}

// A click of the left button at p on the view, as the window delivers it.
void clic(QPoint p) {
    QWidget* area = programa().w->draw;
    auto envia = [&](QEvent::Type t, Qt::MouseButton b, Qt::MouseButtons bs) {
        QMouseEvent e(t, p, area->mapToGlobal(p), b, bs, Qt::NoModifier);
        QApplication::sendEvent(area, &e);
    };
    envia(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    envia(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    envia(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
}

void BM_Ventana_Raton(benchmark::State& st) {
    auto& pr = programa();
    const QRect r = pr.w->draw->rect();
    const QPoint a = r.center() - QPoint(r.width() / 4, r.height() / 4), b = r.center() + QPoint(r.width() / 4, r.height() / 4);
    for (auto _ : st) {
        st.PauseTiming();
        sin_seleccion();
        st.ResumeTiming();
        clic(a);
        clic(b);
        termina();
    }
    st.counters["puntos"] = Dibujo_Actual.Sel_Pun.n;
    double tomados = 0;
    st.counters["numpy_ms"] = vlm::bench::Mascara_Numpy(Pantalla_a_X(a.x()), Pantalla_a_Y(b.y()), Pantalla_a_X(b.x()),
                                            Pantalla_a_Y(a.y()), tomados);
    st.counters["numpy_puntos"] = tomados;
}

}  // namespace

BENCHMARK(BM_Seleccionar_Todo)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();
BENCHMARK(BM_Referencia_Listas)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();
BENCHMARK(BM_Referencia_Redibujo)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();
BENCHMARK(BM_Ventana_Raton)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();

BENCHMARK_MAIN();
