#pragma once
// The program as installed (Instala_Programa on its main window, its own
// view offscreen at 1920 x 1080) with the current drawing replaced by the
// LiDAR-sized lattice (lado x lado points 0.5 m apart, lightly jittered, and
// its model of two triangles a cell), the whole lattice in view. For the
// benchmarks of the user's commands on large surveys.
#include <QApplication>
#include <QTimer>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/core/model/estado.h"
#include "app/project/proyecto.h"
#include "app/render/redibujo_planta.h"
#include "app/shell/programa.h"
#include "app/shell/ventana/f_vlm.h"
#include "app/shell/vista/vista_zoom.h"
#include "bench/carpeta_temporal.h"
#include "bench/malla_lidar.h"
#include "common/registro.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"

namespace vlm::bench {

// The lattice's side: VLM_BENCH_LADO when told (above 10), else `defecto`.
inline int Lado_Malla(int defecto) {
    const char* v = std::getenv("VLM_BENCH_LADO");
    const int n = v ? std::atoi(v) : 0;
    return n > 10 ? n : defecto;
}

struct Programa_Lidar {
    std::unique_ptr<QApplication> app;
    vlm::Servicio_Guionado guion;
    std::unique_ptr<vlm::Servicio_Guionado::Instala> inst;
    std::unique_ptr<F_vlm> w;
    vlm::Programa_Instalado instalado;
    Programa_Lidar(const char* nombre_bench, int lado) {
        const auto d = vlm::bench::Carpeta_Temporal() / (std::string("velmora_") + nombre_bench + "_bench");
        std::filesystem::remove_all(d);
        std::filesystem::create_directories(d);
        setenv("XDG_CONFIG_HOME", d.c_str(), 1);
        setenv("XDG_DATA_HOME", d.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static int argc = 1;
        static std::string nombre;
        nombre = nombre_bench;
        static char* argv[] = {nombre.data(), nullptr};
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
        if (lado > 0) pon_malla(lado);
    }
    // The current drawing becomes the lattice, the whole of it in view;
    // without the jitter (`mueve` false) its rows and columns are collinear.
    static void pon_malla(int lado, bool mueve = true) {
        auto& D = Dibujo_Actual;
        auto& P = D.Pt;
        Malla_Lidar(lado, [&](std::size_t k, int i, int j) {
            // A fixed jitter of a few centimetres, as a scanner's returns.
            const auto h = static_cast<std::uint32_t>(k * 2654435761u);
            const double f = mueve ? 0.1 : 0;
            const double jx = ((h & 1023) / 1023.0 - 0.5) * f, jy = (((h >> 10) & 1023) / 1023.0 - 0.5) * f;
            const double x = 0.5 * i + jx, y = 0.5 * j + jy;
            P.Nmb[k].clear(), P.Codigo[k].clear();
            P.X[k] = x, P.Y[k] = y, P.z[k] = 50 + 20 * std::sin(x / 80) * std::cos(y / 60) + 0.02 * x;
            P.CapaP[k] = Capa_Lidar(i, j);
        });
        Capas_Lidar();
        D.Cn.NoPoli = 0;
        D.TeX.NoTex = 0;
        D.Pun.posNum = 0;
        Zoom_dibuja(2, true);
    }
    // Events for at least `ms`, and until a deferred redraw has ended.
    static void eventos(int ms) {
        const auto hasta = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < hasta || vlm::render::Redibujo_Aplazado_En_Curso())
            QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
};

// Accepts the window of class F as soon as it shows while a command runs
// (the dialog of "Crear el MDT", say), for as long as the object lives.
template <class F>
class Acepta_Al_Abrirse {
public:
    Acepta_Al_Abrirse() {
        t_.setInterval(5);
        QObject::connect(&t_, &QTimer::timeout, [this] {
            for (QWidget* v : QApplication::topLevelWidgets())
                if (auto* f = dynamic_cast<F*>(v); f && f->isVisible()) {
                    t_.stop();
                    f->Aceptar();
                    return;
                }
        });
        t_.start();
    }

private:
    QTimer t_;
};

}  // namespace vlm::bench
