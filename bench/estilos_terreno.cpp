// Every display style of the terrain model redrawn in full in the program as
// installed (Instala_Programa on its main window, its own view offscreen at
// 1920 x 1080, the lattice of bench/programa_lidar.h: 10 M points, 20 M
// triangles, the model in the order "Crear el MDT" leaves it): points,
// filled triangles (height colours), wireframe, colour bands, the rendered
// style (switched on as "Crear el MDT" does before its redraw) and slope
// arrows, at full extent and on a 100 m window. Each is
// switched on alone as the side panel does, then the view's full redraw is
// timed from its call to the finished picture (redibujo_ms, goal 0.5 s),
// with the longest wait of an event on the interface thread meanwhile
// (bloqueo_ms, goal 20 ms) and the processor time of all its threads
// (cpu_ms: the work itself, which a busy machine stretches less than the
// wall clock). Args: style (0 points .. 5 arrows), window, and
// whether triangles of a few pixels go straight to the pixels they cover,
// the corners' pixels sit in huge pages and the bands sift the triangles on
// their pixels (1, as installed) or none of these (0: the reference, in the
// same run).
// Beside them, "Zoom extensiones" to its picture, and the model's height
// range alone, each with its reference. The
// lattice side is VLM_BENCH_LADO.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollArea>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <ctime>
#include <cstdlib>
#include <functional>
#include <optional>
#include <thread>
#include <algorithm>
#include <vector>

#include "app/commands/motor/despacho.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/render/colores_cota.h"
#include "app/render/redibujo_planta.h"
#include "app/render/teselas_planta.h"
#include "app/render/triangulos.h"
#include "app/render/vista_planta.h"
#include "app/shell/ventana/panel_entidades_qt.h"
#include "libs/Vlm4_Ico1/IcoN.h"
#include "app/shell/vista/vista_zoom.h"
#include "app/terrain/mdt.h"
#include "bench/programa_lidar.h"
#include "bench/carpeta_temporal.h"
#include "bench/sonda_eventos.h"
#include "vlm_test/programa.h"

namespace {

using reloj = std::chrono::steady_clock;

// Milliseconds of processor time of every thread of the process.
double cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return 1e3 * static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_nsec);
}

int lado() { return vlm::bench::Lado_Malla(3163); }

// The lattice's model in the order "Crear el MDT" leaves it (by the mean X
// of the corners), the order the user's redraws meet.
vlm::bench::Programa_Lidar& programa() {
    static auto* p = [] {
        auto* q = new vlm::bench::Programa_Lidar("estilos_terreno", lado());  // kept: no widget outlives the app
        MDT_Ordena_X(Dibujo_Actual.Pt.z, true, false);
        return q;
    }();
    return *p;
}

enum Estilo { Puntos, Rellenos, Alambre, Bandas, Renderizado, Flechas };

// Every terrain switch off, then the style's on.
void pon_estilo(int e) {
    auto& D = Dibujo_Actual;
    auto& T = D.Tri;
    D.Pun.DibujaPtos = 0;
    T.DibujarTrianulos = 0, T.ContornoCol = 0, T.EstiloTriangulos = 0;
    T.DibujarCurvado = 0, T.Contorno = 0, T.EstiloCurvas = 0, T.DibujaCentroT = 0;
    vlm::render::Triangulos_Vista.MDT_Sombreado = false;
    switch (e) {
        case Puntos: D.Pun.DibujaPtos = 1; break;
        case Rellenos: T.DibujarTrianulos = 1, T.EstiloTriangulos = 4; break;
        case Alambre: T.DibujarTrianulos = 1, T.ContornoCol = 1; break;
        case Bandas: T.DibujarCurvado = 1, T.Contorno = 1; break;
        case Renderizado: MDT_Render_Activa(false, true); break;
        case Flechas: T.DibujaCentroT = 1; break;
        default: break;
    }
}

// The view on the whole lattice, or on 100 m about its middle.
void pon_vista(bool ventana) {
    Zoom_dibuja(2, true);
    if (ventana) {
        const double m = 0.25 * lado();
        Zoom_Ventana(m - 50, m - 50, m + 50, m + 50);
    }
    vlm::bench::Programa_Lidar::eventos(50);
}

// The full redraw of style e (on the window or at full extent), timed as
// the benchmarks below give it, with the tiles' settings as they stand;
// `antes` runs untimed just before each.
void mide_estilo(benchmark::State& st, int e, bool ventana, const std::function<void()>& antes = {}) {
    double redibujo = 0, bloqueo = 0, cpu = 0;
    for (auto _ : st) {
        st.PauseTiming();
        pon_estilo(e);
        pon_vista(ventana);
        if (antes) antes();
        std::optional<vlm::bench::Sonda_Eventos> sonda;
        sonda.emplace();
        vlm::bench::Programa_Lidar::eventos(20);
        st.ResumeTiming();
        const double c0 = cpu_ms();
        const auto t0 = reloj::now();
        Dibuja_Vista();
        vlm::render::Redibujo_Aplazado_Espera();
        QApplication::processEvents();
        const auto t1 = reloj::now();
        cpu = cpu_ms() - c0;
        st.PauseTiming();
        redibujo = std::chrono::duration<double, std::milli>(t1 - t0).count();
        bloqueo = sonda->mayor(t0, t1);
        sonda.reset();
        st.ResumeTiming();
    }
    st.counters["redibujo_ms"] = redibujo;
    st.counters["bloqueo_ms"] = bloqueo;
    st.counters["cpu_ms"] = cpu;
}

void BM_Estilo(benchmark::State& st) {
    (void)programa();
    auto& teselas = vlm::render::Teselas_Planta;
    const auto antes = teselas;
    teselas.Por_Pixeles = teselas.Paginas_Grandes = teselas.Criba = st.range(2) == 1;
    mide_estilo(st, int(st.range(0)), st.range(1) == 1);
    teselas = antes;
}
BENCHMARK(BM_Estilo)
    ->ArgsProduct({{Puntos, Rellenos, Alambre, Bandas, Renderizado, Flechas}, {0, 1}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime();

// The full redraw of a style at full extent on as many workers as the
// cores the process may run on (Arg 1 0, as installed) or one for each of
// the machine's cores (1: the reference, in the same run); under taskset
// the two differ.
void BM_Estilo_Hilos(benchmark::State& st) {
    (void)programa();
    auto& teselas = vlm::render::Teselas_Planta;
    const auto antes = teselas;
    if (st.range(1) == 1) teselas.Hilos = std::max(1, int(std::thread::hardware_concurrency()));
    st.counters["hilos"] = vlm::render::Hilos_Teselas();
    mide_estilo(st, int(st.range(0)), false);
    teselas = antes;
}
BENCHMARK(BM_Estilo_Hilos)
    ->ArgsProduct({{Alambre, Bandas, Flechas}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime();

// The wireframe's full redraw at full extent as the first one after the
// model is made or opened (Arg 0: what is kept beside the model let go
// first, so the redraw numbers the corners again), as the ones after it
// (1: the numbering kept, the reference) and by the drawing's own numbers
// (2: no numbering, the reference), in the same run, timed as BM_Estilo.
void BM_Alambre_Primero(benchmark::State& st) {
    (void)programa();
    auto& teselas = vlm::render::Teselas_Planta;
    const auto antes = teselas;
    teselas.Esquinas_en_Lugar = st.range(0) != 2;
    mide_estilo(st, Alambre, false, [&] {
        if (st.range(0) == 0) return vlm::render::Olvida_Modelo();
        // A redraw first: for 1 the numbering it makes is kept.
        Dibuja_Vista();
        vlm::render::Redibujo_Aplazado_Espera();
    });
    teselas = antes;
}
BENCHMARK(BM_Alambre_Primero)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->UseRealTime();

// The wireframe's first redraw in a fresh process, as the user meets it:
// the lattice's project (saved once here, shown as points) opened by the
// open command in a new process of this bench, then the wireframe switched
// on and the view redrawn, then redrawn again (the reference: the same
// redraw with the numbering made and the memory touched, in the same
// process). abrir_ms is the open to its picture, primero_ms and segundo_ms
// the two redraws; the benchmark's time is the first. Goal: primero_ms <=
// 500 with abrir_ms <= 300 (medians). Arg 1: the same with the corners read
// by the drawing's own numbers (no numbering made: the reference). Arg 2: as
// the user meets it: the project saved in the rendered colour bands "Crear
// el MDT" leaves, opened, then F2 pressed on the window, the bands switched
// off and the triangles on by clicks on their icons of the side panel
// ("Ver curvas de nivel", "Ver triángulos del MDT": the wireframe), each
// click's picture finished before the next; primero_ms is the last click to
// its picture, segundo_ms the same wireframe redrawn again.
const char* const Opcion_Frio = "--primer_redibujo=";
const char* const Opcion_Sin_Numeracion = "--sin_numeracion";
const char* const Opcion_Como_Usuario = "--como_usuario";

std::filesystem::path obra_fria(bool bandas) {
    const auto guarda = [](bool b) {
        auto& p = programa();
        pon_estilo(b ? Renderizado : Puntos);
        pon_vista(false);
        const auto r = vlm::bench::Carpeta_Temporal() / (b ? "alambre_frio_bandas.vel" : "alambre_frio.vel");
        std::filesystem::remove(r);
        p.guion.ficheros.push_back(r.string());
        vlm::ordenes::Orden_Ejecuta("1203");  // "Guardar como"
        vlm::render::Redibujo_Aplazado_Espera();
        return r;
    };
    static const std::filesystem::path puntos = guarda(false), con_bandas = guarda(true);
    return bandas ? con_bandas : puntos;
}

// A key pressed and let go on the main window, as the user's keyboard sends it.
void tecla(QWidget* w, Qt::Key k) {
    QKeyEvent p(QEvent::KeyPress, k, Qt::NoModifier), s(QEvent::KeyRelease, k, Qt::NoModifier);
    QApplication::sendEvent(w, &p);
    QApplication::sendEvent(w, &s);
}

// A left click at the centre of the side panel's icon i, brought into view
// as the user scrolls to it and sent to what the window shows there; false
// when the place shows something else.
bool clic_icono(F_vlm& w, int i) {
    auto& panel = *w.Lateral;
    const auto it = panel.Ico2.find(i);
    if (it == panel.Ico2.end() || !it->second->isVisible()) return false;
    QWidget* b = it->second;
    panel.scrEnti->ensureWidgetVisible(b, 0, 0);
    QApplication::processEvents();
    QWidget* ventana = b->window();
    const QPoint en = b->mapTo(ventana, b->rect().center());
    QWidget* debajo = ventana->childAt(en);
    if (debajo != b && !b->isAncestorOf(debajo)) return false;
    const QPoint l = debajo->mapFrom(ventana, en);
    for (const auto t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(t, l, debajo->mapToGlobal(l), Qt::LeftButton,
                      t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(debajo, &e);
    }
    return true;
}

// The child's side: prints "abrir_ms primero_ms segundo_ms".
int primer_redibujo_frio(const std::string& obra, bool numeracion, bool como_usuario) {
    auto* p = new vlm::bench::Programa_Lidar("estilos_terreno_frio", 0);  // kept: no widget outlives the app
    vlm::render::Teselas_Planta.Esquinas_en_Lugar = numeracion;
    const auto redibujo = [] {
        const auto t0 = reloj::now();
        Dibuja_Vista();
        vlm::render::Redibujo_Aplazado_Espera();
        QApplication::processEvents();
        return std::chrono::duration<double, std::milli>(reloj::now() - t0).count();
    };
    p->guion.ficheros.push_back(obra);
    const auto t0 = reloj::now();
    vlm::ordenes::Orden_Ejecuta("1201");
    vlm::render::Redibujo_Aplazado_Espera();
    QApplication::processEvents();
    const double abrir = std::chrono::duration<double, std::milli>(reloj::now() - t0).count();
    if (Dibujo_Actual.Tr.NoTri < 1) return 1;
    double primero = 0;
    if (como_usuario) {
        const auto espera = [] {
            vlm::render::Redibujo_Aplazado_Espera();
            QApplication::processEvents();
            vlm::render::Redibujo_Aplazado_Espera();
        };
        tecla(p->w.get(), Qt::Key_F2);
        espera();
        auto& T = Dibujo_Actual.Tri;
        if (T.DibujarCurvado != 1 || !clic_icono(*p->w, 3)) return 2;  // "Ver curvas de nivel": off
        espera();
        const auto t1 = reloj::now();
        if (T.DibujarCurvado != 0 || !clic_icono(*p->w, 2)) return 3;  // "Ver triángulos del MDT"
        espera();
        QApplication::processEvents();
        primero = std::chrono::duration<double, std::milli>(reloj::now() - t1).count();
        if (T.DibujarTrianulos != 1 || T.ContornoCol != 1) return 4;  // not the wireframe
    } else {
        pon_estilo(Alambre);
        primero = redibujo();
    }
    const double segundo = redibujo();
    std::printf("%.3f %.3f %.3f\n", abrir, primero, segundo);
    std::fflush(stdout);
    return 0;
}

void BM_Alambre_Frio(benchmark::State& st) {
    const auto obra = obra_fria(st.range(0) == 2);
    const std::string yo = std::filesystem::read_symlink("/proc/self/exe").string();
    double abrir = 0, primero = 0, segundo = 0;
    for (auto _ : st) {
        std::vector<std::string> a{yo, Opcion_Frio + obra.string()};
        if (st.range(0) == 1) a.push_back(Opcion_Sin_Numeracion);
        if (st.range(0) == 2) a.push_back(Opcion_Como_Usuario);
        const auto r = vlm::test::ejecuta(a, vlm::test::opciones().sin_errores());
        if (r.estado != 0 || std::sscanf(r.salida.c_str(), "%lf %lf %lf", &abrir, &primero, &segundo) != 3) {
            st.SkipWithError(("the fresh process failed: " + r.salida).c_str());
            return;
        }
        st.SetIterationTime(primero / 1e3);
    }
    st.counters["abrir_ms"] = abrir;
    st.counters["primero_ms"] = primero;
    st.counters["segundo_ms"] = segundo;
}
BENCHMARK(BM_Alambre_Frio)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

// "Zoom extensiones" as the user gives it (its command through the
// dispatcher) from the 100 m window to the finished picture of the whole
// lattice, with the longest wait of an event meanwhile. Args: style, the
// extents counted on the threads once for both fits (1, as installed), on
// the threads by each fit (2: a reference) or in one pass on the interface
// thread by each fit (0: the reference, in the same run), and whether one
// point layer is off (1: its points do not count, so the model's corners
// are read). Beside them, the full redraw alone at the same extents (the
// floor the command cannot go under): redibujo_ms, and how many times the
// command counted the extents: extensiones.
void BM_Zoom_Extensiones(benchmark::State& st) {
    (void)programa();
    const int e = int(st.range(0));
    auto& teselas = vlm::render::Teselas_Planta;
    const auto antes = teselas;
    auto& capas = Dibujo_Actual.Cp;
    const auto activa = capas.Capas[1].activa;
    teselas.Extension_en_Trozos = st.range(1) != 0;
    teselas.Extension_Una_Vez = st.range(1) == 1;
    if (st.range(2) == 1) capas.Capas[1].activa = VFalse;
    double zoom = 0, redibujo = 0, bloqueo = 0, extensiones = 0;
    for (auto _ : st) {
        st.PauseTiming();
        pon_estilo(e);
        pon_vista(true);
        std::optional<vlm::bench::Sonda_Eventos> sonda;
        sonda.emplace();
        vlm::bench::Programa_Lidar::eventos(20);
        const auto contadas = vlm::render::Extensiones_Contadas;
        st.ResumeTiming();
        const auto t0 = reloj::now();
        vlm::ordenes::Orden_Ejecuta("1814");
        vlm::render::Redibujo_Aplazado_Espera();
        QApplication::processEvents();
        const auto t1 = reloj::now();
        st.PauseTiming();
        zoom = std::chrono::duration<double, std::milli>(t1 - t0).count();
        extensiones = double(vlm::render::Extensiones_Contadas - contadas);
        bloqueo = sonda->mayor(t0, t1);
        sonda.reset();
        vlm::bench::Programa_Lidar::eventos(20);
        const auto r0 = reloj::now();
        Dibuja_Vista();
        vlm::render::Redibujo_Aplazado_Espera();
        QApplication::processEvents();
        redibujo = std::chrono::duration<double, std::milli>(reloj::now() - r0).count();
        st.ResumeTiming();
    }
    teselas = antes;
    capas.Capas[1].activa = activa;
    st.counters["zoom_ms"] = zoom;
    st.counters["redibujo_ms"] = redibujo;
    st.counters["bloqueo_ms"] = bloqueo;
    st.counters["extensiones"] = extensiones;
}
BENCHMARK(BM_Zoom_Extensiones)
    ->ArgsProduct({{Rellenos, Bandas}, {1, 2, 0}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime();

// The model's height range the colour bands and the rendered style take on
// every redraw: read off the points (0, as installed) or by every vertex of
// every triangle (1: the reference, in the same run).
void BM_Rango_Alturas(benchmark::State& st) {
    (void)programa();
    double zmax = 0, zmin = 0, cpu = 0;
    for (auto _ : st) {
        const double c0 = cpu_ms();
        const bool hay = st.range(0) == 0 ? vlm::render::Rango_Alturas_MDT(zmax, zmin)
                                          : vlm::render::Rango_Alturas_Vertices(zmax, zmin);
        cpu = cpu_ms() - c0;
        benchmark::DoNotOptimize(hay);
    }
    st.counters["cpu_ms"] = cpu;
    st.counters["rango_m"] = zmax - zmin;
}
BENCHMARK(BM_Rango_Alturas)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();

// The model's height range the filled triangles take on every redraw (with
// the repair's mark of a corner that is no point): read off the points (0,
// as installed) or by every vertex of every triangle on the threads (1: the
// reference, in the same run).
void BM_Extremos_MDT(benchmark::State& st) {
    (void)programa();
    double rango = 0, cpu = 0;
    for (auto _ : st) {
        const double c0 = cpu_ms();
        const std::size_t n = vlm::Extremos_MDT_Cuantos();
        double zmax = 0, zmin = 0;
        if (st.range(0) == 0 && vlm::render::Rango_Alturas_Puntos(n, zmax, zmin)) {
            rango = zmax - zmin;
        } else {
            std::vector<vlm::Extremos_MDT> t(vlm::render::Trozos_de(n));
            vlm::render::En_Trozos(n, t.size(), [&](std::size_t i, std::size_t j, std::size_t k) {
                t[k] = vlm::Extremos_MDT_Tramo(i, j);
            });
            vlm::Extremos_MDT e;
            for (const auto& x : t) vlm::Extremos_MDT_Une(e, x);
            rango = e.mx - e.mn;
        }
        cpu = cpu_ms() - c0;
    }
    st.counters["cpu_ms"] = cpu;
    st.counters["rango_m"] = rango;
}
BENCHMARK(BM_Extremos_MDT)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]).starts_with(Opcion_Frio))
            return primer_redibujo_frio(argv[i] + std::strlen(Opcion_Frio),
                                        !(i + 1 < argc && std::string_view(argv[i + 1]) == Opcion_Sin_Numeracion),
                                        i + 1 < argc && std::string_view(argv[i + 1]) == Opcion_Como_Usuario);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
