// Esc during the long commands of a LiDAR-sized survey, in the program as
// installed (Instala_Programa on its main window, its own view offscreen at
// 1920 x 1080, the lattice of bench/programa_lidar.h): MDT > "Crear el MDT"
// with its dialog's defaults, and Curvado > "Calcular curvas de nivel" at
// 200 levels with smoothing. Another thread posts the Esc key to the main
// window at a share of the command's own time (measured first without Esc),
// as a user's key arrives from the window system; the question it raises is
// answered Yes (its default).
// Figures, from the moment the key was posted (goal: under 100 ms):
//   atendida_ms  until the main window handled the key;
//   parada_ms    until the command returned and its picture was finished.
// Reference: the same command without Esc (sin_esc_ms); detenida is 1 when
// the command stopped short (no model, or fewer contour lines than without
// Esc). Args: command (0 Crear el MDT, 1 contours), the key's time in per
// cent of sin_esc_ms. The lattice side is VLM_BENCH_LADO (default 3163: 10 M
// points, 20 M triangles).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>

#include "app/commands/motor/despacho.h"
#include "app/core/model/estado.h"
#include "app/render/redibujo_planta.h"
#include "bench/programa_lidar.h"
#include "common/registro.h"
#include "libs/Vlm4_Printer/f_Tril.h"

namespace {

using reloj = std::chrono::steady_clock;

int lado() {
    const char* v = std::getenv("VLM_BENCH_LADO");
    const int n = v ? std::atoi(v) : 0;
    return n > 10 ? n : 3163;
}

vlm::bench::Programa_Lidar& programa() {
    static auto* p = new vlm::bench::Programa_Lidar("esc_ordenes", lado());  // kept: no widget outlives the app
    return *p;
}

// When the main window handled the Esc key.
struct Marca_Esc : QObject {
    std::atomic<reloj::rep> t{0};
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape && t.load() == 0)
            t = reloj::now().time_since_epoch().count();
        return false;
    }
};

// The model kept aside once, so every "Crear el MDT" starts without one and
// every contour run starts with it.
struct Modelo {
    VArray<std::int32_t> v1, v2, v3;
    std::int32_t n = -1;
};
Modelo& modelo() {
    static Modelo m;
    return m;
}

void prepara(int orden, vlm::bench::Programa_Lidar& p) {
    auto& D = Dibujo_Actual;
    auto& T = D.Tr;
    auto& m = modelo();
    if (m.n < 0) m.v1 = T.V1, m.v2 = T.V2, m.v3 = T.V3, m.n = T.NoTri;
    D.Cv = udt_Curvas{};
    D.Tri.DibujarCurvado = 0;
    if (orden == 0) {
        T.NoTri = -1;
        T.V1.ReDim(0), T.V2.ReDim(0), T.V3.ReDim(0);
    } else {
        T.V1 = m.v1, T.V2 = m.v2, T.V3 = m.v3, T.NoTri = m.n;
        double zmax = -1e300, zmin = 1e300;
        for (std::int32_t i = 1; i <= D.Pt.nPtos; ++i) zmax = std::max(zmax, D.Pt.z[i]), zmin = std::min(zmin, D.Pt.z[i]);
        char fina[32];
        std::snprintf(fina, sizeof fina, "%.3f", (zmax - zmin) / 200);
        R_Grabar_un_dato_en_Win("MDT", "Curvado", "Formacion", 1);
        R_Grabar_un_dato_en_Win("MDT", "Curvado", "Alineacion", 1);
        R_Grabar_un_dato_en_Win("MDT", "Curvado", "Segmentos", 5);
        vlm::Servicio_Guionado::Respuesta_Prop r;
        r.textos[3] = fina;
        r.textos[9] = "Si";
        p.guion.propiedades.push_back(r);
    }
    vlm::bench::Programa_Lidar::eventos(50);
}

// The command, its dialog accepted as it opens.
void ejecuta(int orden) {
    {
        std::optional<vlm::bench::Acepta_Al_Abrirse<f_Tril>> acepta;
        if (orden == 0) acepta.emplace();
        vlm::ordenes::Orden_Ejecuta(orden == 0 ? "2611" : "2711");
    }
    vlm::render::Redibujo_Aplazado_Espera();
    QApplication::processEvents();
}

double ms_entre(reloj::rep a, reloj::time_point b) {
    return std::chrono::duration<double, std::milli>(b - reloj::time_point(reloj::duration(a))).count();
}

void BM_Esc(benchmark::State& st) {
    auto& p = programa();
    const int orden = int(st.range(0));
    Marca_Esc marca;
    p.w->installEventFilter(&marca);
    double atendida = 0, parada = 0, sin_esc = 0, detenida = 0;
    for (auto _ : st) {
        st.PauseTiming();
        prepara(orden, p);
        auto t0 = reloj::now();
        ejecuta(orden);
        sin_esc = std::chrono::duration<double, std::milli>(reloj::now() - t0).count();
        const std::int32_t curvas = Dibujo_Actual.Cv.NoCurvas;
        const auto retardo = std::chrono::microseconds(std::int64_t(sin_esc * 10 * double(st.range(1))));
        prepara(orden, p);
        marca.t = 0;
        std::atomic<reloj::rep> enviada{0};
        QWidget* w = p.w.get();
        st.ResumeTiming();
        std::thread tecla([&] {
            std::this_thread::sleep_for(retardo);
            enviada = reloj::now().time_since_epoch().count();
            QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        });
        ejecuta(orden);
        const auto fin = reloj::now();
        tecla.join();
        // A key still queued is handled now, so it does not fall on the next run.
        QApplication::processEvents();
        st.PauseTiming();
        atendida = marca.t.load() ? std::chrono::duration<double, std::milli>(
                                        reloj::duration(marca.t.load() - enviada.load())).count()
                                  : -1;
        parada = ms_entre(enviada.load(), fin);
        detenida = orden == 0 ? Dibujo_Actual.Tr.NoTri <= 0 : Dibujo_Actual.Cv.NoCurvas < curvas;
        st.ResumeTiming();
    }
    p.w->removeEventFilter(&marca);
    st.counters["atendida_ms"] = atendida;
    st.counters["parada_ms"] = parada;
    st.counters["sin_esc_ms"] = sin_esc;
    st.counters["detenida"] = detenida;
}
BENCHMARK(BM_Esc)
    ->Args({0, 25})
    ->Args({0, 75})
    ->Args({1, 25})
    ->Args({1, 75})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
