// How the user's costs grow with a survey's size: the LiDAR-like survey
// (bench/levantamiento_lidar.h) of Arg 0 million points, saved once as a
// work file, then in the program as installed (its own view offscreen at
// 1920 x 1080), each step timed from the command to the finished picture
// with the resident peak during it:
//   abrir     the open command, the file picked in its dialog, over "Nuevo";
//   mdt       "Crear el MDT", its dialog accepted as it opens (and its own
//             steps' times, mdt_<step>_ms);
//   zoom      "Zoom extensiones" (its command, F2) on the model just made,
//             from a view of 100 m about the survey's middle, as the user
//             gives it (the view after "Crear el MDT" is already at full
//             extent), and once more at full extent (zoom_otra);
//   alambre   the wireframe alone on the survey's model, its full redraw, as
//             installed (the first after the model is made, then once more:
//             alambre_otra) and, the references, with every small
//             triangle taken again after the long ones set their sides
//             aside (alambre_repaso_entero), with its corners read by the
//             drawing's numbers (alambre_sin_lugar) and with every side by
//             the lists (alambre_listas);
//   curvas    "Calcular curvas de nivel", 200 levels over the model's heights,
//             smoothing on with 5 segments;
//   guardar   Archivo > "Guardar" to the same file.
// The sizes run in one process, smaller first: the larger's figures stand
// beside the smaller's of the same run (the reference for the growth), and
// the per-million figures (*_ms_M, *_B_punto) tell whether it is linear.
// A size whose memory is not free is skipped with the reason, not run.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "app/commands/motor/despacho.h"
#include "app/core/model/estado.h"
#include "app/render/redibujo_planta.h"
#include "app/render/teselas_planta.h"
#include "app/shell/vista/vista_zoom.h"
#include "app/terrain/mdt.h"
#include "bench/carpeta_temporal.h"
#include "bench/levantamiento_programa.h"
#include "bench/memoria_proceso.h"
#include "bench/programa_lidar.h"
#include "common/registro.h"
#include "libs/Vlm4_Printer/f_Tril.h"

namespace {

vlm::bench::Programa_Lidar& programa() {
    static auto* p = new vlm::bench::Programa_Lidar("levantamiento_crece", 0);  // kept: no widget outlives the app
    return *p;
}

std::string ruta_obra() {
    return (vlm::bench::Carpeta_Temporal() / "velmora_levantamiento_crece_bench" / "Levantamiento.vel").string();
}

void termina_dibujo() {
    vlm::render::Redibujo_Aplazado_Espera();
    QApplication::processEvents();
}

// One step: its wall time and the resident peak while it ran.
struct Paso {
    double ms = 0, pico = 0, cpu_ms = 0;  // cpu_ms: of every thread (a busy machine stretches the wall time)
};
double cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return 1e3 * double(t.tv_sec) + 1e-6 * double(t.tv_nsec);
}
template <class F>
Paso mide(F&& f) {
    malloc_trim(0);
    vlm::bench::Reinicia_Pico_Residente();
    const auto t0 = std::chrono::steady_clock::now();
    const double c0 = cpu_ms();
    f();
    termina_dibujo();
    Paso p;
    p.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    p.cpu_ms = cpu_ms() - c0;
    p.pico = double(vlm::bench::Memoria_Residente().pico);
    return p;
}

void BM_Levantamiento(benchmark::State& st) {
    auto& p = programa();
    const std::size_t n = std::size_t(st.range(0)) * 1000000;
    // About 400 bytes a point at the heaviest step, and some to spare.
    const double necesita = 500.0 * double(n);
    if (vlm::bench::Salta_Sin_Memoria(st, necesita)) return;
    Paso abrir, mdt, zoom, zoom_otra, alambre, alambre_otra, alambre_repaso_entero, alambre_sin_lugar, alambre_listas, curvas,
        guardar;
    double fichero = 0, triangulos = 0, vertices = 0, desde_m = 0;
    std::vector<std::pair<std::string, double>> pasos_mdt;
    for (auto _ : st) {
        st.PauseTiming();
        vlm::ordenes::Orden_Ejecuta("1101");  // "Nuevo"
        termina_dibujo();
        std::filesystem::remove(ruta_obra());
        vlm::bench::Pon_Levantamiento(n);
        termina_dibujo();
        p.guion.ficheros.push_back(ruta_obra());
        vlm::ordenes::Orden_Ejecuta("1203");  // "Guardar como"
        termina_dibujo();
        vlm::ordenes::Orden_Ejecuta("1101");
        termina_dibujo();
        st.ResumeTiming();

        abrir = mide([&] {
            p.guion.ficheros.push_back(ruta_obra());
            vlm::ordenes::Orden_Ejecuta("1201");
        });
        mdt = mide([] {
            vlm::bench::Acepta_Al_Abrirse<f_Tril> acepta;
            vlm::ordenes::Orden_Ejecuta("2611");
        });
        pasos_mdt.clear();
        for (const auto& q : vlm::terreno::Ultimos_Pasos_MDT()) pasos_mdt.emplace_back(q.nombre, q.segundos);
        {
            // The user's F2 comes from a view zoomed in: 100 m about the middle, drawn first.
            st.PauseTiming();
            const auto& Z = Dibujo_Actual.Zm;
            const double cx = (Z.MinX + Z.MaxX) / 2, cy = (Z.MinY + Z.MaxY) / 2;
            Zoom_Ventana(cx - 50, cy - 50, cx + 50, cy + 50);
            termina_dibujo();
            desde_m = std::min(Z.DrawX, Z.DrawY) * Z.EE;  // the window's side as the view took it
            st.ResumeTiming();
        }
        zoom = mide([] { vlm::ordenes::Orden_Ejecuta("1814"); });
        zoom_otra = mide([] { vlm::ordenes::Orden_Ejecuta("1814"); });
        {
            // The wireframe alone on the survey's model, as installed and all by the lists.
            auto& D = Dibujo_Actual;
            const auto tri = D.Tri;
            const auto ptos = D.Pun.DibujaPtos;
            D.Pun.DibujaPtos = 0;
            D.Tri.DibujarTrianulos = 1, D.Tri.ContornoCol = 1, D.Tri.EstiloTriangulos = 0;
            D.Tri.DibujarCurvado = 0, D.Tri.Contorno = 0, D.Tri.DibujaCentroT = 0;
            auto& teselas = vlm::render::Teselas_Planta;
            alambre = mide([] { Dibuja_Vista(); });
            alambre_otra = mide([] { Dibuja_Vista(); });
            teselas.Repaso_Cercano = false;
            alambre_repaso_entero = mide([] { Dibuja_Vista(); });
            teselas.Repaso_Cercano = true;
            teselas.Esquinas_en_Lugar = false;
            alambre_sin_lugar = mide([] { Dibuja_Vista(); });
            teselas.Esquinas_en_Lugar = true;
            teselas.Por_Pixeles = false;
            alambre_listas = mide([] { Dibuja_Vista(); });
            teselas.Por_Pixeles = true;
            D.Tri = tri;
            D.Pun.DibujaPtos = ptos;
        }
        vlm::bench::Responde_Curvado(p, 200, true);
        curvas = mide([] { vlm::ordenes::Orden_Ejecuta("2711"); });
        guardar = mide([] { vlm::ordenes::Orden_Ejecuta("1202"); });

        st.PauseTiming();
        fichero = double(std::filesystem::file_size(ruta_obra()));
        const auto& D = Dibujo_Actual;
        triangulos = double(D.Tr.NoTri + 1);
        vertices = 0;
        for (std::int32_t i = 1; i <= D.Cv.NoCurvas; ++i) vertices += D.Cv.Cv[i].nVer + 1;
        vlm::ordenes::Orden_Ejecuta("1101");  // the next size starts from an empty drawing
        termina_dibujo();
        std::filesystem::remove(ruta_obra());
        malloc_trim(0);
        st.ResumeTiming();
    }
    if (!p.guion.ficheros.empty() || triangulos < 1) st.SkipWithError("a step did not run");
    const double M = double(n) / 1e6;
    const auto pon = [&](const char* nombre, const Paso& s) {
        const std::string k = nombre;
        st.counters[k + "_ms"] = s.ms;
        st.counters[k + "_cpu_ms"] = s.cpu_ms;
        st.counters[k + "_ms_M"] = s.ms / M;
        st.counters[k + "_pico_MB"] = s.pico / 1e6;
        st.counters[k + "_B_punto"] = s.pico / double(n);
    };
    pon("abrir", abrir);
    pon("mdt", mdt);
    pon("zoom", zoom);
    pon("zoom_otra", zoom_otra);
    pon("alambre", alambre);
    pon("alambre_otra", alambre_otra);
    pon("alambre_repaso_entero", alambre_repaso_entero);
    pon("alambre_sin_lugar", alambre_sin_lugar);
    pon("alambre_listas", alambre_listas);
    pon("curvas", curvas);
    pon("guardar", guardar);
    // "Crear el MDT" step by step (its own clock); what the steps leave out
    // of mdt_ms is the redraw after them and the dialog.
    double en_pasos = 0;
    for (const auto& [nombre, sg] : pasos_mdt) {
        st.counters["mdt_" + nombre + "_ms"] += sg * 1e3;
        en_pasos += sg * 1e3;
    }
    st.counters["mdt_fuera_de_pasos_ms"] = mdt.ms - en_pasos;
    st.counters["zoom_desde_m"] = desde_m;
    st.counters["triangulos"] = triangulos;
    st.counters["vertices"] = vertices;
    st.counters["fichero_MB"] = fichero / 1e6;
}
BENCHMARK(BM_Levantamiento)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
