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
// the command stopped short (no model, or a model kept without the switch
// to its rendered display, or fewer contour lines than without Esc). Args: command (0 Crear el MDT, 1 contours), the key's time in per
// cent of sin_esc_ms (-1: halfway through the sort of the finished model;
// -2: halfway through the filling of the model's arrays after the core; -3
// and -4: halfway through the filter of repeated points and the pack of the
// model, -5 halfway through the core, by the steps of the run without Esc).
// For "Crear el MDT" also, from the run without Esc: the build's time up to
// that sort (hasta_orden_ms), the sort (orden_ms) and what follows it
// (tras_orden_ms), and the longest wait of an event on the interface thread
// before the sort, during it and after it (bloqueo_ms, bloqueo_orden_ms,
// bloqueo_tras_ms; goal 20 ms), the filling of the model's arrays after the
// core (llena_ms) and its longest wait (bloqueo_llena_ms), and the repair
// at its end (limpia_ms).
// With VLM_BENCH_PASOS set, each step of the build with its longest event
// wait, on the error output.
// Also the side panel's block count alone. The lattice side is VLM_BENCH_LADO (default 3163: 10 M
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
#include <string_view>
#include <thread>
#include <vector>

#include "app/commands/motor/despacho.h"
#include "app/core/servicios/ventana.h"
#include "app/core/model/estado.h"
#include "app/project/gestion_dibujos.h"
#include "app/render/redibujo_planta.h"
#include "app/terrain/mdt.h"
#include "bench/levantamiento_programa.h"
#include "bench/programa_lidar.h"
#include "bench/sonda_eventos.h"
#include "common/registro.h"
#include "libs/Vlm4_Printer/f_Tril.h"

namespace {

using reloj = std::chrono::steady_clock;

int lado() { return vlm::bench::Lado_Malla(3163); }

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

using vlm::bench::Sonda_Eventos;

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
        vlm::bench::Responde_Curvado(p, 200, true);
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

// The build's steps' total up to the one named (all of them when none is).
double pasos_hasta(std::string_view nombre) {
    double h = 0;
    for (const auto& paso : vlm::terreno::Ultimos_Pasos_MDT()) {
        if (paso.nombre == nombre) return h;
        h += paso.segundos * 1000;
    }
    return h;
}
double paso_ms(std::string_view nombre) {
    for (const auto& paso : vlm::terreno::Ultimos_Pasos_MDT())
        if (paso.nombre == nombre) return paso.segundos * 1000;
    return 0;
}

double ms_entre(reloj::rep a, reloj::time_point b) {
    return std::chrono::duration<double, std::milli>(b - reloj::time_point(reloj::duration(a))).count();
}

void BM_Esc(benchmark::State& st) {
    auto& p = programa();
    const int orden = int(st.range(0));
    Marca_Esc marca;
    p.w->installEventFilter(&marca);
    // When the sort of the finished model starts, seen by its label: the
    // steps' clock starts after the command does, so sums of its steps
    // from the command's start fall early and would lay the stall at the
    // end of the build on the sort. The halfway Esc is timed from it too:
    // the run with Esc need not reach the sort when the run without did.
    std::atomic<reloj::rep> inicio_orden{0};
    auto& etiqueta = vlm::servicio_ventana().Etiqueta;
    const auto etiqueta_previa = etiqueta;
    etiqueta = [&](int i, const std::string& t) {
        if (i == 0 && t == "Ordenando MDT " && inicio_orden.load() == 0)
            inicio_orden = reloj::now().time_since_epoch().count();
        if (etiqueta_previa) etiqueta_previa(i, t);
    };
    double atendida = 0, parada = 0, sin_esc = 0, detenida = 0, antes_ms = 0, orden_ms = 0, tras_ms = 0,
           bloqueo_ms = 0, bloqueo_orden_ms = 0, bloqueo_tras_ms = 0, limpia_ms = 0, llena_desde_ms = 0,
           llena_ms = 0, bloqueo_llena_ms = 0, inicio_pasos_ms = 0;
    for (auto _ : st) {
        st.PauseTiming();
        prepara(orden, p);
        inicio_orden = 0;
        std::optional<Sonda_Eventos> sonda;
        sonda.emplace();
        auto t0 = reloj::now();
        ejecuta(orden);
        const auto t1 = reloj::now();
        sin_esc = std::chrono::duration<double, std::milli>(t1 - t0).count();
        const std::int32_t curvas = Dibujo_Actual.Cv.NoCurvas;
        if (orden == 0) {
            // Where the build's time goes: its steps up to the sort, the
            // sort, and what follows it up to the command's return.
            double hasta = 0;
            for (const auto& paso : vlm::terreno::Ultimos_Pasos_MDT()) {
                if (std::string_view(paso.nombre) == "MDT_Ordena_X") orden_ms = paso.segundos * 1000, antes_ms = hasta;
                if (std::string_view(paso.nombre) == "Limpia_MDT") limpia_ms = paso.segundos * 1000;
                if (std::string_view(paso.nombre) == "Triangulate_1")
                    llena_ms = paso.segundos * 1000, llena_desde_ms = hasta;
                hasta += paso.segundos * 1000;
            }
            if (inicio_orden.load() != 0) antes_ms = -ms_entre(inicio_orden.load(), t0);
            tras_ms = sin_esc - antes_ms - orden_ms;
            const auto orden_t = t0 + std::chrono::microseconds(std::int64_t(antes_ms * 1000));
            bloqueo_ms = sonda->mayor(t0, orden_t);
            const auto fin_orden_t = orden_t + std::chrono::microseconds(std::int64_t(orden_ms * 1000));
            bloqueo_orden_ms = sonda->mayor(orden_t, fin_orden_t);
            bloqueo_tras_ms = sonda->mayor(fin_orden_t, t1);
            // The steps laid back from the sort's start, whose time is seen.
            inicio_pasos_ms = antes_ms - pasos_hasta("MDT_Ordena_X");
            if (std::getenv("VLM_BENCH_PASOS")) {
                // Each step with its longest event wait.
                double a = inicio_pasos_ms;
                for (const auto& paso : vlm::terreno::Ultimos_Pasos_MDT()) {
                    const auto d = t0 + std::chrono::microseconds(std::int64_t(a * 1000));
                    const auto h = d + std::chrono::microseconds(std::int64_t(paso.segundos * 1e6));
                    std::fprintf(stderr, "PASO %-20s %8.1f ms  espera %6.1f ms\n", paso.nombre, paso.segundos * 1000,
                                 sonda->mayor(d, h));
                    a += paso.segundos * 1000;
                }
            }
            const auto llena_t = t0 + std::chrono::microseconds(std::int64_t(llena_desde_ms * 1000));
            bloqueo_llena_ms =
                sonda->mayor(llena_t, llena_t + std::chrono::microseconds(std::int64_t(llena_ms * 1000)));
        }
        sonda.reset();
        // The key at a share of the command's time, or halfway through the
        // sort of the finished model (-1, from the sort's start) or the
        // filling of its arrays (-2).
        const bool en_orden = st.range(1) == -1;
        const auto mitad = [&](const char* paso) {
            return inicio_pasos_ms + pasos_hasta(paso) + paso_ms(paso) / 2;
        };
        const double en_ms = en_orden               ? orden_ms / 2
                             : st.range(1) == -2 ? llena_desde_ms + llena_ms / 2
                             : st.range(1) == -3 ? mitad("repetidos")
                             : st.range(1) == -4 ? mitad("compacta")
                             : st.range(1) == -5 ? mitad("núcleo")
                                                 : sin_esc * double(st.range(1)) / 100;
        const auto retardo = std::chrono::microseconds(std::int64_t(en_ms * 1000));
        prepara(orden, p);
        inicio_orden = 0;
        marca.t = 0;
        std::atomic<reloj::rep> enviada{0};
        QWidget* w = p.w.get();
        st.ResumeTiming();
        std::thread tecla([&] {
            // Halfway through the sort: from its start, or (a build that
            // never sorts) from the command's start.
            const auto desde = reloj::now();
            while (en_orden && inicio_orden.load() == 0 && reloj::now() - desde < std::chrono::milliseconds(std::int64_t(3 * sin_esc)))
                std::this_thread::sleep_for(std::chrono::microseconds(200));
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
        detenida = orden == 0 ? Dibujo_Actual.Tr.NoTri <= 0 || Dibujo_Actual.Tri.DibujarCurvado != 1
                              : Dibujo_Actual.Cv.NoCurvas < curvas;
        st.ResumeTiming();
    }
    p.w->removeEventFilter(&marca);
    etiqueta = etiqueta_previa;
    st.counters["atendida_ms"] = atendida;
    st.counters["parada_ms"] = parada;
    st.counters["sin_esc_ms"] = sin_esc;
    st.counters["detenida"] = detenida;
    if (orden == 0) {
        st.counters["hasta_orden_ms"] = antes_ms;
        st.counters["orden_ms"] = orden_ms;
        st.counters["tras_orden_ms"] = tras_ms;
        st.counters["bloqueo_ms"] = bloqueo_ms;
        st.counters["bloqueo_orden_ms"] = bloqueo_orden_ms;
        st.counters["bloqueo_tras_ms"] = bloqueo_tras_ms;
        st.counters["limpia_ms"] = limpia_ms;
        st.counters["llena_ms"] = llena_ms;
        st.counters["bloqueo_llena_ms"] = bloqueo_llena_ms;
    }
}
BENCHMARK(BM_Esc)
    ->Args({0, 25})
    ->Args({0, 75})
    ->Args({0, -1})
    ->Args({0, -2})
    ->Args({0, -3})
    ->Args({0, -4})
    ->Args({0, -5})
    ->Args({1, 25})
    ->Args({1, 75})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime();

// The side panel's block count after a redraw (Numero_Bloques, on the
// lattice's points: none is a block), beside a plain pass over the codes'
// first characters on one thread.
void BM_Cuenta_Bloques(benchmark::State& st) {
    programa();
    std::int64_t r = 0;
    for (auto _ : st) {
        Numero_Bloques();
        r += Bloques_Numero;
    }
    benchmark::DoNotOptimize(r);
}
BENCHMARK(BM_Cuenta_Bloques)->Unit(benchmark::kMillisecond)->Repetitions(3);

void BM_Referencia_Cuenta_Bloques(benchmark::State& st) {
    programa();
    const auto& p = Dibujo_Actual.Pt;
    std::int64_t r = 0;
    for (auto _ : st)
        for (std::int32_t i = 1; i <= p.nPtos; ++i) r += p.Codigo[std::size_t(i)].rfind("**", 0) == 0;
    benchmark::DoNotOptimize(r);
}
BENCHMARK(BM_Referencia_Cuenta_Bloques)->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace

BENCHMARK_MAIN();
