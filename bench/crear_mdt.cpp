// MDT > "Crear el MDT" with its dialog's defaults on a LiDAR-sized lattice
// (3163 x 3163 points 0.5 m apart, lightly jittered: 10 M points, 20 M
// triangles) in the program as installed (Instala_Programa on its main
// window, its own view offscreen at 1920 x 1080, the whole lattice in view):
// timed from Aceptar to the finished picture in the style the build switches
// to (the rendered colour bands), with the resident peak of the command.
// Arg 0: as shipped (the bands in tiles on worker threads); Arg 1: the
// reference, the same command with the bands painted by the one-painter
// loop. After each command the bands alone are redrawn and timed too
// (bandas_ms), so the build's share is the difference.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimer>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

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
#include "bench/malla_lidar.h"
#include "bench/memoria_proceso.h"
#include "common/registro.h"
#include "libs/Vlm4_Printer/f_Tril.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "platform/gdi/gdi_qt.h"

namespace {

constexpr int Lado = 3163;

struct Programa {
    std::unique_ptr<QApplication> app;
    vlm::Servicio_Guionado guion;
    std::unique_ptr<vlm::Servicio_Guionado::Instala> inst;
    std::unique_ptr<F_vlm> w;
    vlm::Programa_Instalado instalado;
    Programa() {
        const auto d = std::filesystem::temp_directory_path() / "velmora_crear_mdt_bench";
        std::filesystem::remove_all(d);
        std::filesystem::create_directories(d);
        setenv("XDG_CONFIG_HOME", d.c_str(), 1);
        setenv("XDG_DATA_HOME", d.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static int argc = 1;
        static char nombre[] = "crear_mdt";
        static char* argv[] = {nombre, nullptr};
        app = std::make_unique<QApplication>(argc, argv);
        inst = std::make_unique<vlm::Servicio_Guionado::Instala>(guion);
        vlm::set_carpeta_programa(VLM_RECURSOS);
        vlm::Estado_Reinicia();
        vlm::Proyecto_Reinicia();
        R_Grabar_un_dato_en_Win("Velmora", "Inicio", "Velmora 2015", std::string_view("1"));
        const auto obra = d / "Parcela.vel";
        std::filesystem::copy_file(std::filesystem::path(VLM_RECURSOS) / "Ejemplos" / "Parcela.vel", obra);
        w = std::make_unique<F_vlm>();
        instalado = vlm::Instala_Programa(*w);
        w->Form_Load("\"" + obra.string() + "\"");
        w->show();
        // The window grown until its view is full HD.
        for (int i = 0; i < 3; ++i) {
            eventos(50);
            const QSize v = w->draw->size();
            w->resize(w->size() + QSize(1920 - v.width(), 1080 - v.height()));
        }
        eventos(200);
        // The current drawing becomes the lattice, points only.
        auto& D = Dibujo_Actual;
        auto& P = D.Pt;
        vlm::bench::Malla_Lidar(Lado, [&](std::size_t k, int i, int j) {
            // A fixed jitter of a few centimetres, as a scanner's returns.
            const auto h = static_cast<std::uint32_t>(k * 2654435761u);
            const double jx = ((h & 1023) / 1023.0 - 0.5) * 0.1, jy = (((h >> 10) & 1023) / 1023.0 - 0.5) * 0.1;
            const double x = 0.5 * i + jx, y = 0.5 * j + jy;
            P.Nmb[k].clear(), P.Codigo[k].clear();
            P.X[k] = x, P.Y[k] = y, P.z[k] = 50 + 20 * std::sin(x / 80) * std::cos(y / 60) + 0.02 * x;
            P.CapaP[k] = vlm::bench::Capa_Lidar(i, j);
        });
        vlm::bench::Capas_Lidar();
        D.Cn.NoPoli = 0;
        D.TeX.NoTex = 0;
        D.Pun.posNum = 0;
        Zoom_dibuja(2, true);
    }
    static void eventos(int ms) {
        const auto hasta = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < hasta || vlm::render::Redibujo_Aplazado_En_Curso())
            QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // The drawing without its model, as before the first build.
    static void sin_modelo() {
        auto& T = Dibujo_Actual.Tr;
        T.NoTri = -1;
        T.V1.ReDim(0), T.V2.ReDim(0), T.V3.ReDim(0);
    }
};

Programa& programa() {
    static Programa* p = new Programa;  // kept to the end: no widget outlives the application
    return *p;
}

// "Crear el MDT", its dialog accepted as it opens.
void crear_mdt() {
    QTimer t;
    t.setInterval(5);
    QObject::connect(&t, &QTimer::timeout, [&] {
        for (QWidget* v : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<f_Tril*>(v); f && f->isVisible()) {
                t.stop();
                f->Aceptar();
                return;
            }
    });
    t.start();
    vlm::ordenes::Orden_Ejecuta("2611");
    t.stop();
    vlm::render::Redibujo_Aplazado_Espera();
    QApplication::processEvents();
}

void BM_Crear_MDT(benchmark::State& st) {
    auto& p = programa();
    auto& T = vlm::render::Teselas_Planta;
    const auto umbral = T.Umbral;
    if (st.range(0) == 1) T.Umbral = std::int64_t{1} << 40;
    using reloj = std::chrono::steady_clock;
    double pico = 0, antes = 0, bandas = 0;  // of the iteration
    std::int32_t triangulos = 0;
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
        // The bands alone, on the view, as the build left them.
        const auto t0 = reloj::now();
        if (auto* d = vlm::servicio_vista().draw) vlm::render::Dibujo_Curvado_Color1(*d, 0);
        bandas = std::max(bandas, std::chrono::duration<double, std::milli>(reloj::now() - t0).count());
        st.ResumeTiming();
    }
    T.Umbral = umbral;
    (void)p;
    st.counters["triangulos"] = triangulos;
    st.counters["pico_MB"] = pico / 1e6;
    st.counters["antes_MB"] = antes / 1e6;  // resident with the lattice loaded, before the command
    st.counters["bandas_ms"] = bandas;
}
BENCHMARK(BM_Crear_MDT)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
