// MDT > "Crear el MDT" with its dialog's defaults on a LiDAR-sized lattice
// (3163 x 3163 points 0.5 m apart, lightly jittered: 10 M points, 20 M
// triangles) in the program as installed (Instala_Programa on its main
// window, its own view offscreen at 1920 x 1080, the whole lattice in view):
// timed from Aceptar to the finished picture in the style the build switches
// to (the rendered colour bands), with the resident peak of the command.
// Arg 0: as shipped (the bands in tiles on worker threads); Arg 1: the
// reference, the same command with the bands painted by the one-painter
// loop. After each command the bands alone are redrawn and timed too
// (bandas_ms), so the build's share is the difference. Args 2 and 3: the
// same lattice with one break polyline of 1 and of 100 segments across it
// (the fast method still: one polyline), held against Arg 0, the drawing
// without (goal: at most 10 % more). Args 4 to 7: the lattice without its
// jitter, so every row is collinear: without break lines (4, the reference);
// with one break line along a whole row, one segment over its 3163 points,
// drawn from its high-numbered end (5) or its low-numbered end (6); and with
// two such lines, one each way (7: two polylines, so the classic method).
#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/commands/motor/despacho.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "app/project/proyecto.h"
#include "app/render/curvado_color.h"
#include "app/render/redibujo_planta.h"
#include "app/render/teselas_planta.h"
#include "app/shell/programa.h"
#include "app/shell/ventana/f_vlm.h"
#include "app/shell/vista/vista_zoom.h"
#include "app/terrain/mdt.h"
#include "bench/malla_lidar.h"
#include "bench/programa_lidar.h"
#include "bench/memoria_proceso.h"
#include "common/registro.h"
#include "libs/Vlm4_Printer/f_Tril.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "platform/gdi/gdi_qt.h"

namespace {

constexpr int Lado = 3163;

struct Programa : vlm::bench::Programa_Lidar {
    Programa() : Programa_Lidar("crear_mdt", Lado) {}
    // The drawing without its model, as before the first build.
    static void sin_modelo() {
        auto& T = Dibujo_Actual.Tr;
        T.NoTri = -1;
        T.V1.ReDim(0), T.V2.ReDim(0), T.V3.ReDim(0);
    }
    // One break polyline of `tramos` segments zigzagging across the lattice
    // on its own points (none: the drawing without).
    static void pon_rotura(int tramos) {
        auto& C = Dibujo_Actual.Cn;
        C.Cn.ReDim(0);
        C.NoPoli = 0;
        if (tramos == 0) return;
        udt_Conexion c;
        c.nVer = tramos + 1;
        c.Ver.ReDim(c.nVer);
        c.Ver[0] = 0;
        for (int k = 0; k <= tramos; ++k) {
            const int i = 10 + (Lado - 20) * k / tramos, j = k % 2 ? Lado / 2 + 40 : Lado / 2 - 40;
            c.Ver[std::size_t(k) + 1] = j * Lado + i + 1;
        }
        c.Capa = 1;
        C.Cn.push_back(c);
        C.NoPoli = 1;
        Dibujo_Actual.Pols.DibujaPol = 1;
    }
    // Break lines along rows j1 (from its first point) and j2 (from its last;
    // none when negative): one segment each, through every point of the row.
    static void pon_filas(int j1, int j2) {
        auto& C = Dibujo_Actual.Cn;
        C.Cn.ReDim(0);
        C.NoPoli = 0;
        for (const auto& [j, al_reves] : {std::pair{j1, false}, std::pair{j2, true}}) {
            if (j < 0) continue;
            udt_Conexion c;
            c.nVer = 2;
            c.Ver.ReDim(2);
            c.Ver[0] = 0;
            const std::int32_t primero = j * Lado + 1, ultimo = j * Lado + Lado;
            c.Ver[1] = al_reves ? ultimo : primero;
            c.Ver[2] = al_reves ? primero : ultimo;
            c.Capa = 1;
            C.Cn.push_back(c);
            ++C.NoPoli;
        }
        Dibujo_Actual.Pols.DibujaPol = 1;
    }
};

Programa& programa() {
    static Programa* p = new Programa;  // kept to the end: no widget outlives the application
    return *p;
}

// "Crear el MDT", its dialog accepted as it opens.
void crear_mdt() {
    {
        vlm::bench::Acepta_Al_Abrirse<f_Tril> acepta;
        vlm::ordenes::Orden_Ejecuta("2611");
    }
    vlm::render::Redibujo_Aplazado_Espera();
    QApplication::processEvents();
}

void BM_Crear_MDT(benchmark::State& st) {
    auto& p = programa();
    auto& T = vlm::render::Teselas_Planta;
    const auto umbral = T.Umbral;
    if (st.range(0) == 1) T.Umbral = std::int64_t{1} << 40;
    const bool filas = st.range(0) >= 4;
    if (filas) Programa::pon_malla(Lado, false);
    Programa::pon_rotura(st.range(0) == 2 ? 1 : st.range(0) == 3 ? 100 : 0);
    if (st.range(0) == 5) Programa::pon_filas(-1, Lado / 2);
    if (st.range(0) == 6) Programa::pon_filas(Lado / 2, -1);
    if (st.range(0) == 7) Programa::pon_filas(Lado / 3, 2 * Lado / 3);
    using reloj = std::chrono::steady_clock;
    double pico = 0, antes = 0, bandas = 0;  // of the iteration
    std::int32_t triangulos = 0;
    double perdidos = 0;  // break segments the build reported missing from the model
    for (auto _ : st) {
        st.PauseTiming();
        Programa::sin_modelo();
        Programa::eventos(50);
        vlm::bench::Reinicia_Pico_Residente();
        antes = double(vlm::bench::Memoria_Residente().actual);
        st.ResumeTiming();
        crear_mdt();
        st.PauseTiming();
        pico = std::max(pico, double(vlm::bench::Memoria_Residente().pico));
        triangulos = Dibujo_Actual.Tr.NoTri + 1;
        // A run that lost its break lines is fast for nothing: it shows here.
        const auto& r = vlm::terreno::Ultimo_Resumen_Roturas();
        perdidos = std::max(perdidos, double(r.descartadas_cruce + r.no_forzadas) + double(r.cruzadas.size()));
        // The bands alone, on the view, as the build left them.
        const auto t0 = reloj::now();
        if (auto* d = vlm::servicio_vista().draw) vlm::render::Dibujo_Curvado_Color1(*d, 0);
        bandas = std::max(bandas, std::chrono::duration<double, std::milli>(reloj::now() - t0).count());
        st.ResumeTiming();
    }
    T.Umbral = umbral;
    Programa::pon_rotura(0);
    if (filas) Programa::pon_malla(Lado, true);
    (void)p;
    // Each step's wall time: what a break line or the tie-break adds shows in its own step.
    for (const auto& q : vlm::terreno::Ultimos_Pasos_MDT()) {
        std::string nombre = std::string("paso_") + q.nombre + "_ms";
        std::replace(nombre.begin(), nombre.end(), ' ', '_');
        st.counters[nombre] = q.segundos * 1e3;
    }
    st.counters["triangulos"] = triangulos;
    st.counters["roturas_perdidas"] = perdidos;
    st.counters["pico_MB"] = pico / 1e6;
    st.counters["antes_MB"] = antes / 1e6;  // resident with the lattice loaded, before the command
    st.counters["bandas_ms"] = bandas;
}
BENCHMARK(BM_Crear_MDT)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Arg(5)->Arg(6)->Arg(7)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
