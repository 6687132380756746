// File > DXF export (1411) through the program as installed (its own view
// offscreen at 1920 x 1080) on a lattice of 1000 x 1000 points (1 M,
// VLM_BENCH_LADO to change it) with its model of two triangles a cell, its
// contours, and every point's number shown in the plan. Figures:
// - Opciones: from the command to its options window on screen (the file's
//   name answered at once), the window then closed;
// - Exporta: the whole command with the window's defaults (points, contours,
//   faces) to its redraw's end, with the file's size;
// - Escritor: the reference, the writer alone writing the same points,
//   contours and (when the window offers them) faces into a file of the
//   same folder;
// - Redibujo: the reference of the redraw the export ends with, the plan's
//   full redraw alone (every point's number drawn).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <filesystem>
#include <string>

#include "app/commands/motor/despacho.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/terreno.h"
#include "app/core/servicios/vista.h"
#include "app/render/redibujo_planta.h"
#include "bench/programa_lidar.h"
#include "libs/Vlm4_Dxf_e/c_DxfExp1.h"
#include "libs/Vlm4_Dxf_e/f_Dxf_e.h"

namespace {

using reloj = std::chrono::steady_clock;

struct Programa : vlm::bench::Programa_Lidar {
    Programa() : Programa_Lidar("dxf_programa", vlm::bench::Lado_Malla(1000)) {
        // Every point numbered, its number shown, and the contours drawn,
        // as a surveyed project is shown.
        auto& D = Dibujo_Actual;
        for (std::int32_t i = 1; i <= D.Pt.nPtos; ++i) D.Pt.Nmb[static_cast<std::size_t>(i)] = std::to_string(i);
        D.Pun.DibujaPtos = 1;
        D.Pun.RotNum = 1;
        if (D.Pun.posNom == 0) D.Pun.posNom = 1;
        D.Tri.DibujarCurvado = 1;
        if (auto& f = vlm::servicio_terreno().Calcula_curvado) f(false);
        eventos(50);
    }
    std::filesystem::path ruta() const { return vlm::bench::Carpeta_Temporal() / "velmora_dxf_programa.dxf"; }
};

Programa& programa() {
    static Programa* p = new Programa;  // kept to the end: no widget outlives the application
    return *p;
}

// The options window, answered as soon as it is on screen: its Aceptar or
// its Salir; the moment it showed.
class Responde_Opciones {
public:
    explicit Responde_Opciones(bool acepta) {
        t_.setInterval(1);
        QObject::connect(&t_, &QTimer::timeout, [this, acepta] {
            for (QWidget* v : QApplication::topLevelWidgets())
                if (auto* f = dynamic_cast<f_Dxf_e*>(v); f && f->isVisible()) {
                    t_.stop();
                    visto = reloj::now();
                    (acepta ? f->cmdDatosaceptar : f->bt_salir)->click();
                    return;
                }
        });
        t_.start();
    }
    reloj::time_point visto{};

private:
    QTimer t_;
};

void exporta(Programa& p, bool acepta, double& hasta_ventana) {
    p.guion.ficheros.push_back(p.ruta().string());
    const auto t0 = reloj::now();
    {
        Responde_Opciones r(acepta);
        vlm::ordenes::Orden_Ejecuta("1411");
        hasta_ventana = std::chrono::duration<double, std::milli>(r.visto - t0).count();
    }
    vlm::render::Redibujo_Aplazado_Espera();
    QApplication::processEvents();
}

void BM_Opciones(benchmark::State& st) {
    auto& p = programa();
    double ventana = 0;
    for (auto _ : st) {
        exporta(p, false, ventana);
        st.SetIterationTime(ventana / 1000);
    }
    st.counters["puntos"] = Dibujo_Actual.Pt.nPtos;
}
BENCHMARK(BM_Opciones)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseManualTime();

void BM_Exporta(benchmark::State& st) {
    auto& p = programa();
    double ventana = 0;
    for (auto _ : st) exporta(p, true, ventana);
    st.counters["ventana_ms"] = ventana;
    st.counters["MB"] = double(std::filesystem::file_size(p.ruta())) / 1e6;
}
BENCHMARK(BM_Exporta)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();

// What the export writes with its defaults, by the writer alone.
void BM_Escritor(benchmark::State& st) {
    auto& p = programa();
    const auto& d = Dibujo_Actual;
    const auto& P = d.Pt;
    VArray<std::string> capas;
    capas.ReDim(P.nPtos);
    for (std::int32_t i = 1; i <= P.nPtos; ++i) capas[static_cast<std::size_t>(i)] = "0";
    // The faces only when the window offers them (the view draws them).
    const bool caras = d.Tri.DibujarTrianulos == 1 && !(d.Tri.Contorno != 0 && d.Tri.DibujarCurvado != 0);
    VArray<double> c[9];
    for (auto& a : c) a.ReDim(d.Tr.NoTri);
    for (std::int32_t t = 0; t <= d.Tr.NoTri; ++t) {
        const std::int32_t v[3] = {d.Tr.V1[t], d.Tr.V2[t], d.Tr.V3[t]};
        for (int k = 0; k < 3; ++k)
            c[3 * k][t] = P.X[v[k]], c[3 * k + 1][t] = P.Y[v[k]], c[3 * k + 2][t] = 0;
    }
    for (auto _ : st) {
        c_DxfExp1 w;
        std::string nombre = p.ruta().string();
        double altura = 0, escala = 0, dy = 1, dz = 0;
        auto u = vlm::dxf::T_Unidades::Centesimal;
        VArray<std::string> nombres, estilos;
        VArray<std::int32_t> col;
        VArray<std::int16_t> est;
        VArray<VBool> act;
        nombres.ReDim(1), col.ReDim(1), est.ReDim(1), act.ReDim(1), estilos.ReDim(1);
        nombres[1] = "0", col[1] = 7, act[1] = VTrue, estilos[1] = "Txt";
        w.D_Cabezera3(nombre, altura, escala, u, d.Zm.MinX, d.Zm.MaxX, d.Zm.MinY, d.Zm.MaxY, 1, nombres, col, est, act,
                      3, 5, 94, 0.0, 0.0, dy, dz, 0, 1, estilos);
        w.D_Entities();
        std::int16_t decimales = 0;
        w.D_Puntos3(P.Nmb, P.X, P.Y, P.z, P.Codigo, capas, 2, 7, altura, 0, decimales, false, false);
        for (std::int32_t i = 1; i <= d.Cv.NoCurvas; ++i) {
            const auto& cv = d.Cv.Cv[static_cast<std::size_t>(i)];
            if (cv.nVer < 2) continue;
            VArray<double> x, y, z;
            x.ReDim(cv.nVer), y.ReDim(cv.nVer), z.ReDim(cv.nVer);
            for (std::int32_t k = 0; k < cv.nVer; ++k)
                x[static_cast<std::size_t>(k + 1)] = cv.Ver[static_cast<std::size_t>(k)].X,
                                          y[static_cast<std::size_t>(k + 1)] = cv.Ver[static_cast<std::size_t>(k)].Y;
            w.D_Polilinea(x, y, z, "Cv", 256, false, false, 1.0, 0);
        }
        if (caras) w.D_Cara3D(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], "TRI", 94);
        w.D_TerminaDXF();
    }
    st.counters["MB"] = double(std::filesystem::file_size(p.ruta())) / 1e6;
}
BENCHMARK(BM_Escritor)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();

// The plan's full redraw, as the export's last step makes it.
void BM_Redibujo(benchmark::State& st) {
    programa();
    for (auto _ : st) {
        if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
        vlm::render::Redibujo_Aplazado_Espera();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_Redibujo)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
