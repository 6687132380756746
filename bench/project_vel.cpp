// Saving and opening a work file holding the survey-sized drawing, in MB/s, beside writing and reading the same bytes plainly
// (write + fsync, read) and a memcpy of them, in the same run.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <memory>

#include "app/core/model/almacen.h"
#include "app/core/model/estado.h"
#include "app/project/fichero_vel.h"
#include "app/project/ordenes_fichero.h"
#include "bench/carpeta_temporal.h"
#include "bench/dibujo_grande.h"
#include "bench/memoria_proceso.h"
#include "common/fichero_atomico.h"

namespace {

const u_Velmora2& proyecto() {
    static const u_Velmora2 s = [] {
        u_Velmora2 s;
        s.N = 1;
        s.a = 1;
        s.D.ReDim(1);
        Llena_Dibujo_Grande(s.D[1]);
        return s;
    }();
    return s;
}

std::string ruta(const char* n) { return (vlm::bench::Carpeta_Temporal() / n).string(); }

const std::string& bytes() {
    static const std::string b = vlm::Bytes_Fichero_Vel(proyecto());
    return b;
}

void BM_Guardar(benchmark::State& st) {
    const auto& s = proyecto();
    for (auto _ : st) vlm::Escribe_Fichero_Vel(ruta("bench_obra.vel"), s);
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * bytes().size()));
}

void BM_Abrir(benchmark::State& st) {
    vlm::Escribe_Fichero_Vel(ruta("bench_obra.vel"), proyecto());
    for (auto _ : st) {
        auto c = vlm::Decodifica_Fichero_Vel(vlm::Fichero_Leido(ruta("bench_obra.vel")).bytes());
        benchmark::DoNotOptimize(c.almacen.N);
        st.PauseTiming();
        c = {};
        st.ResumeTiming();
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * bytes().size()));
}

// References: the same bytes written (and flushed) and read back plainly.
void BM_Escribir_Plano(benchmark::State& st) {
    const auto& b = bytes();
    for (auto _ : st) {
        const int fd = ::open(ruta("bench_plano.bin").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (::write(fd, b.data(), b.size()) != static_cast<ssize_t>(b.size())) st.SkipWithError("write");
        ::fsync(fd);
        ::close(fd);
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * b.size()));
}

// The floor of an open: the program's own read of the same bytes (large
// pages, no zero fill) and one copy of them, so the open's ratio to it is
// what decoding costs beyond reading and touching every byte once.
void BM_Leer_Plano(benchmark::State& st) {
    vlm::Guarda_Atomico(ruta("bench_plano.bin"), {bytes()});
    std::unique_ptr<char[]> dst(new char[bytes().size()]);
    for (auto _ : st) {
        vlm::Fichero_Leido f(ruta("bench_plano.bin"));
        std::memcpy(dst.get(), f.bytes().data(), f.bytes().size());
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * bytes().size()));
}

void BM_Memcpy(benchmark::State& st) {
    const auto& b = bytes();
    std::unique_ptr<char[]> dst(new char[b.size()]);
    for (auto _ : st) {
        std::memcpy(dst.get(), b.data(), b.size());
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * b.size()));
}

// Whether the open project changed since it was saved (asked after every
// save and open and before closing): its time and the resident memory it
// takes above the project at its peak, in MB.
void BM_Proyecto_Con_Cambios(benchmark::State& st) {
    Dibujos = proyecto();
    Velmora_Lee1(false);
    vlm::Proyecto_Marca_Guardado();
    double pico = 0;
    for (auto _ : st) {
        st.PauseTiming();
        vlm::bench::Reinicia_Pico_Residente();
        const long long antes = vlm::bench::Memoria_Residente().actual;
        st.ResumeTiming();
        benchmark::DoNotOptimize(vlm::Proyecto_Con_Cambios());
        st.PauseTiming();
        pico = std::max(pico, static_cast<double>(vlm::bench::Memoria_Residente().pico - antes) / 1e6);
        st.ResumeTiming();
    }
    st.counters["pico_MB"] = pico;
    st.counters["fichero_MB"] = static_cast<double>(bytes().size()) / 1e6;
}

}  // namespace

BENCHMARK(BM_Proyecto_Con_Cambios)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Escribir_Plano)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Guardar)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Leer_Plano)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Abrir)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
