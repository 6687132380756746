// The start-up splash with the update check: showing it with an endpoint
// that accepts the connection and never answers, beside showing it with no
// endpoint set (no request at all), in the same run. The check must add no
// waiting to the start-up.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTcpServer>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/carpeta_temporal.h"
#include "libs/Vlm4_Printer/actualizacion.h"
#include "libs/Vlm4_Printer/splash.h"
#include "platform/dialogs/dialogos_guion.h"
#include "platform/settings/settings.h"

namespace {

QTcpServer* mudo = nullptr;

void servidor(const std::string& base) {
    vlm::platform::settings_save("Velmora", "Velmora Actualizaciones", "Servidor", base);
}

void arranque(benchmark::State& st, bool con_servidor) {
    servidor(con_servidor ? "http://127.0.0.1:" + std::to_string(mudo->serverPort()) + "/" : "");
    for (auto _ : st) {
        vlm::printer::comprobacion_actualizacion().reinicia();
        c_Splash s;
        bool term = false;
        s.A_Splash(term, "1.2.600");
        QApplication::processEvents();
        s.A_Spla_Unload();
        benchmark::DoNotOptimize(term);
    }
}

void BM_Splash_sin_servidor(benchmark::State& st) { arranque(st, false); }
void BM_Splash_servidor_mudo(benchmark::State& st) { arranque(st, true); }

BENCHMARK(BM_Splash_sin_servidor)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Splash_servidor_mudo)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path perfil = vlm::bench::Carpeta_Temporal() / "velmora-bench-arranque";
    std::filesystem::create_directories(perfil);
    setenv("XDG_CONFIG_HOME", perfil.c_str(), 1);
    setenv("XDG_DATA_HOME", perfil.c_str(), 1);
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    // The failed check's error box would wait for an answer.
    vlm::platform::DialogosGuionados cajas;
    vlm::platform::DialogosGuionados::Instala instala(cajas);
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);  // accepts, never answers
    mudo = &s;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(perfil);
    return 0;
}
