// Archivo > "Guardar" and the open command on LiDAR-sized projects in the
// program as installed (Instala_Programa on its main window, its own view
// offscreen at 1920 x 1080), each timed from the command to the finished
// picture, with the resident peak of the command:
//   Arg 0 = 0: the lattice of VLM_LIDAR_PUNTOS points (10 M unless told: 3163
//              x 3163 points 0.5 m apart, 20 M triangles);
//   Arg 0 = 1: the LiDAR-like survey of as many points with its 100 break
//              lines and the model "Crear el MDT" builds of it.
// The open starts from a new project (Arg 1 = 0) or over the same project
// open (Arg 1 = 1: the program first checks it for unsaved changes); its
// time is to the drawn picture (the open draws before it returns: orden_ms,
// and espera_dibujo_ms what is left after), and limpia_ms is the repair the
// next command starts with on the drawing opened. Beside
// them, in the same run and on the same file: the program's own read of its
// bytes and a copy of them (the open's floor: lee_ms and copia_ms apart), and the same bytes written
// and flushed into a new file in the same folder (the save's floor).
#include <benchmark/benchmark.h>

#include <QApplication>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "app/commands/motor/despacho.h"
#include "app/core/model/estado.h"
#include "app/core/model/limpieza.h"
#include "app/render/redibujo_planta.h"
#include "app/shell/vista/vista_zoom.h"
#include "bench/carpeta_temporal.h"
#include "bench/levantamiento_programa.h"
#include "bench/memoria_proceso.h"
#include "bench/programa_lidar.h"
#include "common/fichero_atomico.h"
#include "libs/Vlm4_Printer/f_Tril.h"

namespace {

std::size_t puntos() {
    const char* e = std::getenv("VLM_LIDAR_PUNTOS");
    return e ? std::size_t(std::atoll(e)) : std::size_t(10000000);
}

vlm::bench::Programa_Lidar& programa() {
    static auto* p = new vlm::bench::Programa_Lidar("abrir_guardar", 0);  // kept: no widget outlives the app
    return *p;
}

std::string ruta_obra() {
    return (vlm::bench::Carpeta_Temporal() / "velmora_abrir_guardar_bench" / "Obra_lidar.vel").string();
}

void termina_dibujo() {
    vlm::render::Redibujo_Aplazado_Espera();
    QApplication::processEvents();
}

// "Crear el MDT", its dialog accepted as it opens.
void crear_mdt() {
    {
        vlm::bench::Acepta_Al_Abrirse<f_Tril> acepta;
        vlm::ordenes::Orden_Ejecuta("2611");
    }
    termina_dibujo();
}

// The survey and its model built by the program.
void pon_levantamiento(std::size_t n) {
    vlm::bench::Pon_Levantamiento(n);
    crear_mdt();
}

// The project of the dataset asked, saved once as ruta_obra(); kept
// between the benchmarks of the same dataset.
void prepara(int datos) {
    static int hecho = -1;
    auto& p = programa();
    if (hecho == datos) return;
    std::filesystem::remove(ruta_obra());
    if (datos == 0) vlm::bench::Programa_Lidar::pon_malla(int(std::ceil(std::sqrt(double(puntos())))));
    else pon_levantamiento(puntos());
    termina_dibujo();
    p.guion.ficheros.push_back(ruta_obra());
    vlm::ordenes::Orden_Ejecuta("1203");  // "Guardar como"
    termina_dibujo();
    malloc_trim(0);
    hecho = datos;
}

struct Medida {
    double pico = 0, antes = 0, despues = 0;
    bool por_punto = false;  // the command starts from an empty drawing
    void empieza() {
        malloc_trim(0);
        vlm::bench::Reinicia_Pico_Residente();
        antes = std::max(antes, double(vlm::bench::Memoria_Residente().actual));
    }
    void acaba() {
        malloc_trim(0);
        const auto r = vlm::bench::Memoria_Residente();
        pico = std::max(pico, double(r.pico));
        despues = std::max(despues, double(r.actual));
    }
    void pon(benchmark::State& st) const {
        st.counters["pico_MB"] = pico / 1e6;
        st.counters["antes_MB"] = antes / 1e6;  // resident before the command
        st.counters["fichero_MB"] = double(std::filesystem::file_size(ruta_obra())) / 1e6;
        st.counters["puntos"] = double(Dibujo_Actual.Pt.nPtos);
        st.counters["triangulos"] = double(Dibujo_Actual.Tr.NoTri + 1);
        // What the open leaves resident per point (the model and the view's
        // caches included): resident after the command less before it.
        if (por_punto && Dibujo_Actual.Pt.nPtos > 0)
            st.counters["B_por_punto"] = (despues - antes) / double(Dibujo_Actual.Pt.nPtos);
    }
};

// Archivo > "Guardar": the project goes to its own file, no dialog.
void BM_Guardar(benchmark::State& st) {
    prepara(int(st.range(0)));
    Medida m;
    for (auto _ : st) {
        st.PauseTiming();
        m.empieza();
        st.ResumeTiming();
        vlm::ordenes::Orden_Ejecuta("1202");
        termina_dibujo();
        st.PauseTiming();
        m.acaba();
        st.ResumeTiming();
    }
    m.pon(st);
}

// The open command, the file picked in its dialog.
void BM_Abrir(benchmark::State& st) {
    prepara(int(st.range(0)));
    auto& p = programa();
    const bool sobre = st.range(1) != 0;
    Medida m;
    m.por_punto = !sobre;
    // The command's own time and the wait for its picture after it, apart.
    double orden_ms = 0, dibujo_ms = 0, limpia_ms = 0;
    using Reloj = std::chrono::steady_clock;
    for (auto _ : st) {
        st.PauseTiming();
        if (!sobre) {
            vlm::ordenes::Orden_Ejecuta("1101");  // "Nuevo"
            termina_dibujo();
        }
        m.empieza();
        p.guion.ficheros.push_back(ruta_obra());
        st.ResumeTiming();
        const auto t0 = Reloj::now();
        vlm::ordenes::Orden_Ejecuta("1201");
        const auto t1 = Reloj::now();
        termina_dibujo();
        const auto t2 = Reloj::now();
        st.PauseTiming();
        orden_ms += std::chrono::duration<double, std::milli>(t1 - t0).count();
        dibujo_ms += std::chrono::duration<double, std::milli>(t2 - t1).count();
        m.acaba();
        // The repairs the next command starts with, on the drawing just
        // opened (what holds the command line after the open's undo box).
        const auto t3 = Reloj::now();
        Limpia_Dibujo();
        limpia_ms += std::chrono::duration<double, std::milli>(Reloj::now() - t3).count();
        st.ResumeTiming();
    }
    if (!p.guion.ficheros.empty() || Dibujo_Actual.Pt.nPtos < 1) st.SkipWithError("the file was not opened");
    m.pon(st);
    st.counters["orden_ms"] = orden_ms / double(st.iterations());
    st.counters["espera_dibujo_ms"] = dibujo_ms / double(st.iterations());
    st.counters["limpia_ms"] = limpia_ms / double(st.iterations());
}

// The open's floor: the program's own read of the file and a copy of its
// bytes into memory already in use.
void BM_Leer_y_Copiar(benchmark::State& st) {
    prepara(int(st.range(0)));
    const auto tamaño = std::filesystem::file_size(ruta_obra());
    std::unique_ptr<char[]> destino(new char[tamaño]);
    std::memset(destino.get(), 0, tamaño);
    Medida m;
    // The read and the copy apart: the read writes fresh memory, whose
    // first writes cost what the system takes to clear it, the copy not.
    double lee_ms = 0, copia_ms = 0;
    using Reloj = std::chrono::steady_clock;
    for (auto _ : st) {
        st.PauseTiming();
        m.empieza();
        st.ResumeTiming();
        {
            const auto t0 = Reloj::now();
            vlm::Fichero_Leido f(ruta_obra());
            const auto t1 = Reloj::now();
            std::memcpy(destino.get(), f.bytes().data(), f.bytes().size());
            benchmark::ClobberMemory();
            lee_ms += std::chrono::duration<double, std::milli>(t1 - t0).count();
            copia_ms += std::chrono::duration<double, std::milli>(Reloj::now() - t1).count();
        }
        st.PauseTiming();
        m.acaba();
        st.ResumeTiming();
    }
    m.pon(st);
    st.counters["lee_ms"] = lee_ms / double(st.iterations());
    st.counters["copia_ms"] = copia_ms / double(st.iterations());
}

// The save's floor: the file's bytes, held in memory before the clock,
// written into a new file beside it and flushed to disk.
void BM_Escribir_y_Sincronizar(benchmark::State& st) {
    prepara(int(st.range(0)));
    const std::string bytes = vlm::Lee_Fichero_Entero(ruta_obra());
    const std::string destino = ruta_obra() + ".plano";
    Medida m;
    for (auto _ : st) {
        st.PauseTiming();
        std::filesystem::remove(destino);
        m.empieza();
        st.ResumeTiming();
        const int fd = ::open(destino.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        std::size_t hecho = 0;
        while (fd >= 0 && hecho < bytes.size()) {
            const ssize_t w = ::write(fd, bytes.data() + hecho, bytes.size() - hecho);
            if (w <= 0) break;
            hecho += std::size_t(w);
        }
        if (fd < 0 || hecho != bytes.size() || ::fsync(fd) != 0) st.SkipWithError("write");
        if (fd >= 0) ::close(fd);
        st.PauseTiming();
        m.acaba();
        st.ResumeTiming();
    }
    std::filesystem::remove(destino);
    m.pon(st);
}

void Conjuntos(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();
}

// Each dataset's figures side by side: the floors, then the commands.
BENCHMARK(BM_Leer_y_Copiar)->Arg(0)->Apply(Conjuntos);
BENCHMARK(BM_Abrir)->Args({0, 0})->Args({0, 1})->Apply(Conjuntos);
BENCHMARK(BM_Escribir_y_Sincronizar)->Arg(0)->Apply(Conjuntos);
BENCHMARK(BM_Guardar)->Arg(0)->Apply(Conjuntos);
BENCHMARK(BM_Leer_y_Copiar)->Arg(1)->Apply(Conjuntos);
BENCHMARK(BM_Abrir)->Args({1, 0})->Args({1, 1})->Apply(Conjuntos);
BENCHMARK(BM_Escribir_y_Sincronizar)->Arg(1)->Apply(Conjuntos);
BENCHMARK(BM_Guardar)->Arg(1)->Apply(Conjuntos);

}  // namespace

BENCHMARK_MAIN();
