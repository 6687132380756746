// Byte form of a survey-sized drawing: 1 M points, 2 M triangles, 100 k
// polylines. Encoding and decoding are reported in MB/s beside a plain memcpy
// of the same bytes, which is the ceiling.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "types/persist.h"

namespace {

const u_Velmora1& dibujo() {
    static const u_Velmora1 d = [] {
        u_Velmora1 d;
        d.CLASE = "PLANTA";
        d.Nombre = "LiDAR";
        const int np = 1'000'000, nt = 2'000'000, nl = 100'000;
        auto& p = d.Pt;
        p.nPtos = np;
        p.Nmb.ReDim(np); p.X.ReDim(np); p.Y.ReDim(np); p.z.ReDim(np);
        p.Codigo.ReDim(np); p.Inform.ReDim(np); p.CapaP.ReDim(np);
        for (int i = 1; i <= np; ++i) {
            p.Nmb[i] = std::to_string(i);
            p.X[i] = 400000.0 + i * 0.37;
            p.Y[i] = 4500000.0 + (i % 1000) * 0.41;
            p.z[i] = 600.0 + (i % 97) * 0.01;
            p.Codigo[i] = (i % 10) ? "TN" : "BORDE";
            p.CapaP[i] = static_cast<std::int16_t>(i % 5);
        }
        d.Tr.NoTri = nt;
        d.Tr.V1.ReDim(nt); d.Tr.V2.ReDim(nt); d.Tr.V3.ReDim(nt);
        for (int t = 1; t <= nt; ++t) {
            d.Tr.V1[t] = t % np + 1; d.Tr.V2[t] = (t + 1) % np + 1; d.Tr.V3[t] = (t + 7) % np + 1;
        }
        d.Cn.NoPoli = nl;
        d.Cn.Cn.ReDim(nl);
        for (int l = 1; l <= nl; ++l) {
            auto& c = d.Cn.Cn[l];
            c.nVer = 10;
            c.Ver.ReDim(10);
            for (int v = 1; v <= 10; ++v) c.Ver[v] = (l * 10 + v) % np + 1;
            c.Capa = 1;
        }
        d.Cp.Capas.ReDim(0);
        d.Cp.Capas[0].Nombre = "0";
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
