// Byte form of the survey-sized drawing (bench/dibujo_grande.h). Encoding
// and decoding are reported in MB/s beside a plain memcpy of the same bytes,
// which is the ceiling.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "bench/dibujo_grande.h"
#include "types/persist.h"

namespace {

const u_Velmora1& dibujo() {
    static const u_Velmora1 d = [] {
        u_Velmora1 d;
        Llena_Dibujo_Grande(d);
        return d;
    }();
    return d;
}

const std::string& bytes() {
    static const std::string b = vlm::Codifica(dibujo());
    return b;
}

void BM_Codifica(benchmark::State& st) {
    const auto& d = dibujo();
    for (auto _ : st) {
        std::string out = vlm::Codifica(d);
        benchmark::DoNotOptimize(out.data());
        st.PauseTiming();
        out = {};
        st.ResumeTiming();
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * bytes().size()));
}

// The same into a buffer kept between saves.
void BM_Codifica_en(benchmark::State& st) {
    const auto& d = dibujo();
    std::string out;
    for (auto _ : st) {
        vlm::Codifica_en(d, out);
        benchmark::DoNotOptimize(out.data());
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * bytes().size()));
}

void BM_Decodifica(benchmark::State& st) {
    const auto& b = bytes();
    for (auto _ : st) {
        auto d = vlm::Decodifica<u_Velmora1>(b);
        benchmark::DoNotOptimize(d.Pt.X.data());
        st.PauseTiming();  // freeing the drawing is not decoding
        d = {};
        st.ResumeTiming();
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * b.size()));
}

void BM_Memcpy(benchmark::State& st) {
    const auto& b = bytes();
    std::unique_ptr<char[]> dst(new char[b.size()]);
    for (auto _ : st) {
        std::memcpy(dst.get(), b.data(), b.size());
        benchmark::DoNotOptimize(dst.get());
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * b.size()));
}

}  // namespace

BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Codifica)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Codifica_en)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Decodifica)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
