// The drawing area at 1920 x 1080 over 1 M points and 2 M triangles (the
// shared survey-sized drawing, points shown): one step of a drag pan, from
// the mouse-move event to the repainted area, beside the full redraw that a
// pan of the original costs at every step (the reference, same run, same
// painters). The pan must cost a repaint of the moved image only.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/core/entities/puntos.h"
#include "app/core/model/almacen.h"
#include "app/core/model/estado.h"
#include "app/render/servicios_render.h"
#include "app/shell/vista/vista_caja.h"
#include "app/shell/vista/vista_zoom.h"
#include "bench/dibujo_grande.h"

namespace {

struct Entorno {
    std::unique_ptr<QApplication> app;
    std::unique_ptr<vlm::Vista_Caja> caja;
    Entorno() {
        const auto d = std::filesystem::temp_directory_path() / "velmora_vista_bench";
        std::filesystem::create_directories(d);
        setenv("XDG_CONFIG_HOME", d.c_str(), 1);
        setenv("XDG_DATA_HOME", d.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static int argc = 1;
        static char nombre[] = "vista_desplaza";
        static char* argv[] = {nombre, nullptr};
        app = std::make_unique<QApplication>(argc, argv);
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

}  // namespace

BENCHMARK_MAIN();
