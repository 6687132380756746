// File > "LiDAR (LAS/LAZ)..." with a LAS 1.2 of point format 3 (a 1 km tile
// at 10 points a square metre, colours mixed) through the
// program as installed (Instala_Programa on its main window, its own view
// offscreen at 1920 x 1080), every point ground or building, the classes
// the preview ticks at first, imported whole (spacing 0): timed from the command to the cloud drawn in its
// new drawing, the preview's import pressed as soon as its first pass has
// drawn (hasta_vista_s: conversion and that pass; resto_s: the import,
// the sort by height and the redraw). Beside it, the reference: a plain
// std::sort of the same heights paired with their indices, the least the
// sort by height could cost on one thread. Importacion_Como_El_Usuario
// runs the same command with the entry the preview shows (the mean
// spacing, Enter), as a user imports.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/core/model/estado.h"
#include "app/shell/topografia/nube_lidar.h"
#include "bench/carpeta_temporal.h"
#include "bench/tesela_las.h"
#include "bench/programa_lidar.h"
#include "libs/Vlm4_Laz/f_Laz1.h"
#include "platform/lidar/las_texto.h"

namespace {

std::int64_t puntos() {
    const char* e = std::getenv("VLM_BENCH_PUNTOS");
    return e ? std::atoll(e) : 10'000'000;
}

std::string las() {
    const std::string ruta = vlm::bench::Carpeta_Datos() + "/vlm_importar_suelo_" + std::to_string(puntos()) + ".las";
    return vlm::bench::Tesela_Las(ruta, puntos(), [](std::uint64_t s) {
        return static_cast<int>((s >> 7) % 10) < 6 ? 2 : 6;
    });
}

vlm::bench::Programa_Lidar& programa() {
    static auto* p = new vlm::bench::Programa_Lidar("importar_lidar", 0);  // kept: no widget outlives the application
    return *p;
}

void Importacion(benchmark::State& st) {
    const std::string ruta = las();
    auto& p = programa();
    double vista = 0, resto = 0;
    std::int32_t n = 0;
    for (auto _ : st) {
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(ruta).parent_path()))
            if (e.path().extension() == ".TXT") std::filesystem::remove(e.path(), ec);
        const auto t0 = std::chrono::steady_clock::now();
        auto t1 = t0;
        QTimer t;
        t.setInterval(5);
        QObject::connect(&t, &QTimer::timeout, [&] {
            for (QWidget* v : QApplication::topLevelWidgets())
                if (auto* f = dynamic_cast<f_Laz1*>(v); f && f->isVisible() && f->Primera_Vista && !f->Leyendo) {
                    t.stop();
                    t1 = std::chrono::steady_clock::now();
                    // Spacing 0: every point.
                    f->cmbFil->setEditText(QStringLiteral("0"));
                    f->bt_importa_Click();
                    return;
                }
        });
        t.start();
        std::string r = ruta;
        std::int32_t pol = 0;
        Laz_Pol(r, pol);
        p.eventos(0);
        const auto t2 = std::chrono::steady_clock::now();
        vista = std::chrono::duration<double>(t1 - t0).count();
        resto = std::chrono::duration<double>(t2 - t1).count();
        n = Dibujo_Actual.Pt.nPtos;
        st.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
    }
    if (n != puntos()) st.SkipWithError("the cloud was not imported whole");
    st.counters["puntos"] = n;
    st.counters["hasta_vista_s"] = vista;
    st.counters["resto_s"] = resto;
}
BENCHMARK(Importacion)->Unit(benchmark::kSecond)->Iterations(1)->UseManualTime();

// The command as the user runs it: the file chosen, the preview's first
// pass drawn, Enter on the entry the list shows (the mean spacing), the
// points kept imported, sorted by height and drawn. Timed from the command
// to the drawn picture, with what the status line says of the points kept.
void Importacion_Como_El_Usuario(benchmark::State& st) {
    const std::string ruta = las();
    auto& p = programa();
    double vista = 0, resto = 0;
    std::int32_t n = 0;
    for (auto _ : st) {
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(ruta).parent_path()))
            if (e.path().extension() == ".TXT") std::filesystem::remove(e.path(), ec);
        const auto t0 = std::chrono::steady_clock::now();
        auto t1 = t0;
        QTimer t;
        t.setInterval(5);
        QObject::connect(&t, &QTimer::timeout, [&] {
            for (QWidget* v : QApplication::topLevelWidgets())
                if (auto* f = dynamic_cast<f_Laz1*>(v); f && f->isVisible() && f->Primera_Vista && !f->Leyendo) {
                    t.stop();
                    t1 = std::chrono::steady_clock::now();
                    f->bt_importa_Click();  // Enter: the entry shown
                    return;
                }
        });
        t.start();
        std::string r = ruta;
        std::int32_t pol = 0;
        Laz_Pol(r, pol);
        p.eventos(0);
        const auto t2 = std::chrono::steady_clock::now();
        vista = std::chrono::duration<double>(t1 - t0).count();
        resto = std::chrono::duration<double>(t2 - t1).count();
        n = Dibujo_Actual.Pt.nPtos;
        st.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
    }
    if (n < 1) st.SkipWithError("nothing was imported");
    st.counters["puntos"] = n;
    st.counters["hasta_vista_s"] = vista;
    st.counters["resto_s"] = resto;
}
BENCHMARK(Importacion_Como_El_Usuario)->Unit(benchmark::kSecond)->Iterations(1)->UseManualTime();

// The same heights as the converter gives them, sorted with their indices.
void Orden_Referencia(benchmark::State& st) {
    std::vector<double> z;
    z.reserve(static_cast<std::size_t>(puntos()));
    vlm::lidar::Recorre_Puntos_Las(las(), [&](double, double, double h, int, int, int, int) { z.push_back(h); });
    for (auto _ : st) {
        std::vector<std::pair<double, std::int32_t>> par(z.size());
        for (std::size_t i = 0; i < z.size(); ++i) par[i] = {z[i], static_cast<std::int32_t>(i + 1)};
        std::sort(par.begin(), par.end());
        benchmark::DoNotOptimize(par.data());
    }
}
BENCHMARK(Orden_Referencia)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
