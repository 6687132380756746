// The raster photo painter on a 20000 x 20000 JPEG into a 1920 x 1080 view:
// - full extent, from opening the file (the overview read) to the painted
//   view; and a second paint of the same view;
// - zoomed in to 1:1 at a new place each time (a piece read at full
//   resolution), and a short pan that reuses the piece;
// - the peak resident memory of the process (goal: a few hundred MB, where
//   decoding the photo whole would take 1.6 GB);
// beside gdal_translate reading the same window at the same output size
// (one process per read; its start-up is part of its time).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <vector>
#include <random>
#include <string>

#include "app/core/model/estado.h"
#include "app/core/model/foto_geometria.h"
#include "app/core/model/foto_mundo.h"
#include "app/core/model/propiedades.h"
#include "app/render/foto_raster.h"
#include "bench/carpeta_temporal.h"
#include "platform/gdi/gdi_qt.h"
#include "vlm_test/programa.h"

namespace {

constexpr int kLado = 20000;
constexpr int kAncho = 1920, kAlto = 1080;

std::string ruta_foto() {
    return (vlm::bench::Carpeta_Temporal() / "velmora_bench_orto_20000.jpg").string();
}

// A textured photo: a small noise image enlarged by GDAL, which streams it
// into the JPEG without holding the whole picture.
void prepara_foto() {
    const std::string r = ruta_foto();
    if (std::filesystem::exists(r)) return;
    const auto dir = vlm::bench::Carpeta_Temporal();
    const std::string png = (dir / "velmora_bench_orto_semilla.png").string();
    QImage s(500, 500, QImage::Format_RGB32);
    std::mt19937 g(7);
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) s.setPixel(x, y, qRgb(g() % 256, g() % 256, g() % 256));
    s.save(QString::fromStdString(png));
    if (vlm::test::ejecuta({"gdal_translate", "-q", "-of", "JPEG", "-co", "QUALITY=85", "-outsize", std::to_string(kLado),
                            std::to_string(kLado), "-r", "bilinear", png, r + ".tmp.jpg"})
            .estado != 0)
        std::fprintf(stderr, "gdal_translate failed\n");
    else
        std::filesystem::rename(r + ".tmp.jpg", r);
}

double pico_MB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024.0;
}

vlm::platform::Superficie_Imagen& vista() {
    static vlm::platform::Superficie_Imagen s(kAncho, kAlto);
    return s;
}

// The photo placed at 0.1 m a pixel; the view fitted to it, or at 1:1 at (x, y).
void coloca() {
    Dato_Dibujo_Pon("Foto", ruta_foto());
    Dibujo_Actual.Cp.Capas[0].activa = VTrue;
    T_Foto.EscalaX = T_Foto.EscalaY = 0.1;
    T_Foto.X1 = 500000, T_Foto.Y1 = 4400000 + kLado * 0.1;
    T_Foto.Visible = true;
}
void vista_completa() {
    auto& z = Dibujo_Actual.Zm;
    z.EE = kLado * 0.1 / kAlto;
    z.Ox = 500000 - (kAncho * z.EE - kLado * 0.1) / 2;
    z.oY = 4400000;
    z.DrawY = kAlto;
    z.Def_Vert = 1;
}
void vista_1a1(double x, double y) {
    auto& z = Dibujo_Actual.Zm;
    z.EE = 0.1;
    z.Ox = x;
    z.oY = y;
    z.DrawY = kAlto;
    z.Def_Vert = 1;
}

void BM_Foto_Extension_Completa_Abrir(benchmark::State& st) {
    prepara_foto();
    coloca();
    vista_completa();
    for (auto _ : st) {
        vlm::render::Foto_Cache_Vacia();
        T_Foto.Ruta_Cargada.clear();
        Foto_Mete(ruta_foto());
        Foto_Pinta(vista());
    }
    st.counters["pico_MB"] = pico_MB();
    st.counters["cache_MB"] = vlm::render::Foto_Cache().bytes / 1048576.0;
}
BENCHMARK(BM_Foto_Extension_Completa_Abrir)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Foto_Extension_Completa_Repinta(benchmark::State& st) {
    coloca();
    vista_completa();
    Foto_Pinta(vista());
    for (auto _ : st) Foto_Pinta(vista());
    st.counters["pico_MB"] = pico_MB();
}
BENCHMARK(BM_Foto_Extension_Completa_Repinta)->Unit(benchmark::kMillisecond);

void BM_Foto_Zoom_1a1_Lugar_Nuevo(benchmark::State& st) {
    coloca();
    std::mt19937 g(3);
    for (auto _ : st) {
        // Anywhere in the photo: the piece is read from the file each time.
        vista_1a1(500000 + (g() % 17000) * 0.1, 4400000 + (g() % 18000) * 0.1);
        Foto_Pinta(vista());
    }
    st.counters["pico_MB"] = pico_MB();
    st.counters["cache_MB"] = vlm::render::Foto_Cache().bytes / 1048576.0;
    st.counters["nivel"] = vlm::render::Foto_Cache().nivel;
}
BENCHMARK(BM_Foto_Zoom_1a1_Lugar_Nuevo)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Foto_Zoom_1a1_Desplaza(benchmark::State& st) {
    coloca();
    vista_1a1(500900, 4400900);
    Foto_Pinta(vista());
    int i = 0;
    for (auto _ : st) {
        vista_1a1(500900 + (i++ % 20), 4400900);
        Foto_Pinta(vista());
    }
    st.counters["pico_MB"] = pico_MB();
}
BENCHMARK(BM_Foto_Zoom_1a1_Desplaza)->Unit(benchmark::kMillisecond);

// GDAL's reading of the same windows at the same output sizes.
void BM_Referencia_Gdal_Extension_Completa(benchmark::State& st) {
    prepara_foto();
    const std::string sal = (vlm::bench::Carpeta_Temporal() / "velmora_bench_ref.tif").string();
    const std::vector<std::string> o = {"gdal_translate", "-q", "-of", "GTiff", "-outsize", std::to_string(kAlto),
                                        std::to_string(kAlto), ruta_foto(), sal};
    for (auto _ : st)
        if (vlm::test::ejecuta(o).estado != 0) st.SkipWithError("gdal_translate");
}
BENCHMARK(BM_Referencia_Gdal_Extension_Completa)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Referencia_Gdal_Zoom_1a1(benchmark::State& st) {
    prepara_foto();
    const std::string sal = (vlm::bench::Carpeta_Temporal() / "velmora_bench_ref.tif").string();
    std::mt19937 g(3);
    for (auto _ : st) {
        const int x = static_cast<int>(g() % 17000), y = static_cast<int>(g() % 18000);
        if (vlm::test::ejecuta({"gdal_translate", "-q", "-of", "GTiff", "-srcwin", std::to_string(x), std::to_string(y),
                                std::to_string(kAncho), std::to_string(kAlto), ruta_foto(), sal})
                .estado != 0)
            st.SkipWithError("gdal_translate");
    }
}
BENCHMARK(BM_Referencia_Gdal_Zoom_1a1)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    vlm::Estado_Reinicia();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
