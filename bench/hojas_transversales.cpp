// The sheet set of a linear work's cross-sections: 500 sections of 41
// terrain vertices, read by the cross-section file command, printed to one
// PDF by the command of the cross-section sheets (1612) on A3 with its
// template and title block, in the program as installed (Instala_Programa
// on its main window, offscreen). Goal: the whole set written in under
// 10 s. Beside it, the reference: the same number of pages with the same
// count of polyline vertices and labels drawn straight onto a QPdfWriter,
// the least a vector PDF of that set costs.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "app/commands/motor/despacho.h"
#include "bench/carpeta_temporal.h"
#include "bench/programa_lidar.h"
#include "common/texto.h"

namespace {

constexpr int Secciones = 500;
constexpr int Vertices = 41;

const std::filesystem::path& carpeta() {
    static const auto d = vlm::bench::Carpeta_Temporal() / "velmora_hojas_transversales_bench";
    return d;
}

struct Programa : vlm::bench::Programa_Lidar {
    Programa() : Programa_Lidar("hojas_transversales", 0) {
        const auto& d = carpeta();
        guion.cajas.respuestas.push_back(vlm::platform::resp::No);
        // The sections every 20 m, 20 m each side, a rolling ground.
        std::string tra;
        for (int s = 0; s < Secciones; ++s)
            for (int k = 0; k < Vertices; ++k) {
                const double x = -20 + k, pk = 20.0 * s;
                tra += S_FM0(pk, 3) + " " + S_FM0(x, 3) + " " +
                       S_FM0(600 + 5 * std::sin(pk / 300) + 0.02 * x * x + 0.3 * std::sin(x), 3) + "\r\n";
            }
        const auto ruta = d / "obra.tra";
        std::ofstream(ruta, std::ios::binary) << tra;
        guion.ficheros.push_back(ruta.string());
        vlm::ordenes::Orden_Ejecuta("4215");
        QApplication::processEvents();
    }
};

Programa& programa() {
    static Programa* p = new Programa;  // kept to the end: no widget outlives the application
    return *p;
}

void BM_Hojas_Transversales_Pdf_500(benchmark::State& st) {
    auto& p = programa();
    std::int64_t bytes = 0;
    for (auto _ : st) {
        st.PauseTiming();
        const auto pdf = carpeta() / "transversales.pdf";
        std::filesystem::remove(pdf);
        p.guion.ficheros.push_back(pdf.string());
        st.ResumeTiming();
        vlm::ordenes::Orden_Ejecuta("1612");
        st.PauseTiming();
        bytes = std::filesystem::exists(pdf) ? static_cast<std::int64_t>(std::filesystem::file_size(pdf)) : 0;
        if (bytes == 0) st.SkipWithError("no PDF written");
        st.ResumeTiming();
    }
    st.counters["hojas"] = Secciones;
    st.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_Hojas_Transversales_Pdf_500)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();

// The reference: 500 A3 pages, each a frame, a grid of 40 lines, the terrain
// line of 41 vertices and 60 labels, onto a QPdfWriter.
void BM_Referencia_QPdfWriter_500(benchmark::State& st) {
    programa();
    for (auto _ : st) {
        const auto pdf = carpeta() / "referencia.pdf";
        {
            QPdfWriter wr(QString::fromStdString(pdf.string()));
            wr.setPageSize(QPageSize(QPageSize::A3));
            wr.setPageOrientation(QPageLayout::Landscape);
            wr.setResolution(600);
            QPainter g(&wr);
            g.setFont(QFont("Liberation Sans", 8));
            for (int s = 0; s < Secciones; ++s) {
                if (s > 0) wr.newPage();
                g.drawRect(200, 200, 9000, 6000);
                for (int k = 0; k < 40; ++k) g.drawLine(400 + 200 * k, 400, 400 + 200 * k, 6000);
                QPolygonF linea;
                for (int k = 0; k < Vertices; ++k) linea << QPointF(400 + 200 * k, 3000 + 300 * std::sin(k + s));
                g.drawPolyline(linea);
                for (int k = 0; k < 60; ++k) g.drawText(400 + 140 * k, 6200, QString::number(600.0 + k, 'f', 2));
            }
        }
        benchmark::DoNotOptimize(std::filesystem::file_size(pdf));
    }
}
BENCHMARK(BM_Referencia_QPdfWriter_500)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
