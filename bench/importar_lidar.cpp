// File > "LiDAR (LAS/LAZ)..." with a LAS 1.2 of point format 3 (a 1 km tile
// at 10 points a square metre, colours mixed) through the program as
// installed (Instala_Programa on its main window, its own view offscreen at
// 1920 x 1080), every point ground or building, the classes the preview
// ticks at first, imported whole (spacing 0): timed from the command to the
// cloud drawn in its new drawing, the preview's import pressed as soon as
// its first pass has drawn (hasta_vista_s: conversion and that pass;
// resto_s: the import, the sort by height and the redraw). Beside it, the
// reference: a plain std::sort of the same heights paired with their
// indices, the least the sort by height could cost on one thread.
// Importacion_Como_El_Usuario runs the same command with the entry the
// preview shows (the mean spacing, Enter), as a user imports.
// E57_Como_El_Usuario runs the E57 command on a scan of the same points,
// beside the LAS command on a LAS of those points (Las_Del_E57_Referencia),
// both with the entry the preview shows.
// Laz_Como_El_Usuario runs the LAS/LAZ command on the tile's LAZ as LiDAR
// software writes it (chunks of 50 000 points, escribe_laz), beside
// Las_Como_El_Usuario_Referencia, the same command on the tile's LAS, both
// with the entry the preview shows.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/commands/motor/despacho.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/estado.h"
#include "app/shell/topografia/nube_lidar.h"
#include "bench/carpeta_temporal.h"
#include "bench/nube_e57.h"
#include "bench/programa_lidar.h"
#include "bench/tesela_las.h"
#include "libs/Vlm4_Laz/f_Laz1.h"
#include "platform/lidar/las_texto.h"
#include "vlm_test/programa.h"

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

// The same points as the tile, class 0 as an E57 gives them: an E57 scan
// (coordinates as the LAS decodes them, colours in 8 bits) and, for the LAS
// path beside it, a LAS tile of class 0.
std::string e57() {
    const std::int64_t n = puntos();
    return vlm::bench::Nube_E57(vlm::bench::Carpeta_Datos() + "/vlm_importar_e57_" + std::to_string(n) + ".e57", n,
                                [n](auto&& f) {
                                    vlm::bench::Puntos_Tesela(n, [&](std::int32_t x, std::int32_t y, std::int32_t z,
                                                                     std::uint16_t r, std::uint16_t g, std::uint16_t b,
                                                                     std::uint64_t) {
                                        f(vlm::bench::Punto_E57{x * 0.01 + 440000.0, y * 0.01 + 4470000.0, z * 0.001,
                                                                static_cast<unsigned char>(r >> 8),
                                                                static_cast<unsigned char>(g >> 8),
                                                                static_cast<unsigned char>(b >> 8)});
                                    });
                                });
}
std::string las_del_e57() {
    return vlm::bench::Tesela_Las(vlm::bench::Carpeta_Datos() + "/vlm_importar_e57_ref_" + std::to_string(puntos()) + ".las",
                                  puntos(), [](std::uint64_t) { return 0; });
}

struct Tiempos {
    double vista = 0, resto = 0, total = 0;
    std::int32_t n = 0;
};

// One import as the user runs it: what a conversion left of an earlier run
// removed (`quitar`, and the folder's texts), `lanza` starts the command,
// and once the preview's first pass has drawn `en_vista` acts on it (the
// import pressed). Timed from the command to the drawn picture. The new
// drawing is dropped afterwards, so that every run starts from the same
// project.
Tiempos importa(const std::string& ruta, const std::vector<std::string>& quitar, const std::function<void()>& lanza,
                const std::function<void(f_Laz1&)>& en_vista) {
    auto& p = programa();
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(ruta).parent_path()))
        if (e.path().extension() == ".TXT") std::filesystem::remove(e.path(), ec);
    for (const auto& q : quitar) std::filesystem::remove(q, ec);
    const std::int32_t antes = Dibujos.N;
    const auto t0 = std::chrono::steady_clock::now();
    auto t1 = t0;
    QTimer t;
    t.setInterval(5);
    QObject::connect(&t, &QTimer::timeout, [&] {
        for (QWidget* v : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<f_Laz1*>(v); f && f->isVisible() && f->Primera_Vista && !f->Leyendo) {
                t.stop();
                t1 = std::chrono::steady_clock::now();
                en_vista(*f);
                return;
            }
    });
    t.start();
    lanza();
    p.eventos(0);
    const auto t2 = std::chrono::steady_clock::now();
    Tiempos r;
    r.vista = std::chrono::duration<double>(t1 - t0).count();
    r.resto = std::chrono::duration<double>(t2 - t1).count();
    r.total = std::chrono::duration<double>(t2 - t0).count();
    r.n = Dibujos.N > antes ? Dibujo_Actual.Pt.nPtos : 0;
    if (Dibujos.N > antes) {
        Lee_Dibujo_N(1);
        while (Dibujos.N > antes) Dibujo_Ultimo_Quita();
    }
    return r;
}

void corre(benchmark::State& st, const Tiempos& r) {
    st.SetIterationTime(r.total);
    st.counters["puntos"] = r.n;
    st.counters["hasta_vista_s"] = r.vista;
    st.counters["resto_s"] = r.resto;
}

// Laz_Pol on the file, as 1422 runs it once the file is chosen.
void lidar(const std::string& ruta) {
    std::string r = ruta;
    std::int32_t pol = 0;
    Laz_Pol(r, pol);
}
// A command through the dispatcher, its file chosen in the file dialog.
void orden(const char* numero, const std::string& fichero) {
    programa().guion.ficheros.push_back(fichero);
    vlm::ordenes::Orden_Ejecuta(numero);
}

void Importacion(benchmark::State& st) {
    const std::string ruta = las();
    Tiempos r;
    for (auto _ : st) {
        r = importa(ruta, {}, [&] { lidar(ruta); }, [](f_Laz1& f) {
            // Spacing 0: every point.
            f.cmbFil->setEditText(QStringLiteral("0"));
            f.bt_importa_Click();
        });
        corre(st, r);
    }
    if (r.n != puntos()) st.SkipWithError("the cloud was not imported whole");
}
BENCHMARK(Importacion)->Unit(benchmark::kSecond)->Iterations(1)->UseManualTime();

// Enter on the entry the list shows (the mean spacing).
void entrada_mostrada(f_Laz1& f) { f.bt_importa_Click(); }

// The command as the user runs it: the file chosen, the preview's first
// pass drawn, Enter on the entry the list shows (the mean spacing), the
// points kept imported, sorted by height and drawn. Timed from the command
// to the drawn picture.
void Importacion_Como_El_Usuario(benchmark::State& st) {
    const std::string ruta = las();
    Tiempos r;
    for (auto _ : st) corre(st, r = importa(ruta, {}, [&] { lidar(ruta); }, entrada_mostrada));
    if (r.n < 1) st.SkipWithError("nothing was imported");
}
BENCHMARK(Importacion_Como_El_Usuario)->Unit(benchmark::kSecond)->Iterations(1)->UseManualTime();

// The E57 command (1428) as the user runs it on a scan of the same points
// (class 0): the file chosen, both questions answered as they stand, the
// scan converted to a LAS beside it, then the LAS path as above. Beside it
// Las_Del_E57_Referencia: the LAS command (1422) on a LAS of the same points.
void E57_Como_El_Usuario(benchmark::State& st) {
    const std::string ruta = e57();
    const std::string convertido = ruta.substr(0, ruta.size() - 3) + "las";
    Tiempos r;
    for (auto _ : st) corre(st, r = importa(ruta, {convertido}, [&] { orden("1428", ruta); }, entrada_mostrada));
    if (r.n < 1) st.SkipWithError("nothing was imported");
}
void Las_Del_E57_Referencia(benchmark::State& st) {
    const std::string ruta = las_del_e57();
    Tiempos r;
    for (auto _ : st) corre(st, r = importa(ruta, {}, [&] { orden("1422", ruta); }, entrada_mostrada));
    if (r.n < 1) st.SkipWithError("nothing was imported");
}
BENCHMARK(E57_Como_El_Usuario)->Unit(benchmark::kSecond)->Iterations(1)->UseManualTime();
BENCHMARK(Las_Del_E57_Referencia)->Unit(benchmark::kSecond)->Iterations(1)->UseManualTime();

// The tile's LAS compressed in chunks of 50 000 points beside it.
std::string laz() {
    const std::string ruta = las() + ".50000.laz";
    if (!std::filesystem::exists(ruta)) {
        if (vlm::test::ejecuta({VLM_ESCRIBE_LAZ, las(), ruta, "50000"}).estado != 0) return "";
    }
    return ruta;
}
void Laz_Como_El_Usuario(benchmark::State& st) {
    const std::string ruta = laz();
    if (ruta.empty()) return st.SkipWithError("the LAZ writer failed");
    Tiempos r;
    for (auto _ : st) corre(st, r = importa(ruta, {}, [&] { orden("1422", ruta); }, entrada_mostrada));
    if (r.n < 1) st.SkipWithError("nothing was imported");
}
void Las_Como_El_Usuario_Referencia(benchmark::State& st) {
    const std::string ruta = las();
    Tiempos r;
    for (auto _ : st) corre(st, r = importa(ruta, {}, [&] { orden("1422", ruta); }, entrada_mostrada));
    if (r.n < 1) st.SkipWithError("nothing was imported");
}
BENCHMARK(Laz_Como_El_Usuario)->Unit(benchmark::kSecond)->Iterations(1)->UseManualTime();
BENCHMARK(Las_Como_El_Usuario_Referencia)->Unit(benchmark::kSecond)->Iterations(1)->UseManualTime();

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
