// Per-layer counts for the layer list: 200 layers, 1 M entities (600 k
// points, 200 k polylines of 5 vertices, 200 k texts) spread over the
// layers. Capis makes one pass per kind of entity; beside it, in the same
// run, a bare counting loop over the same arrays (the floor) and the scan
// that walks every entity once per layer (layers x entities comparisons).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/core/entities/nombres.h"
#include "app/core/model/estado.h"

namespace {

constexpr std::int32_t kCapas = 200, kPuntos = 600'000, kPolis = 200'000, kTextos = 200'000;

void prepara() {
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    vlm::Estado_Reinicia();
    auto& d = Dibujo_Actual;
    d.Cp.nocap = kCapas;
    d.Cp.Capas.ReDim(kCapas);
    for (std::int32_t i = 1; i <= kCapas; ++i) d.Cp.Capas[static_cast<std::size_t>(i)].Nombre = "C" + std::to_string(i);
    auto& p = d.Pt;
    p.nPtos = kPuntos;
    p.Nmb.ReDim(kPuntos); p.X.ReDim(kPuntos); p.Y.ReDim(kPuntos); p.z.ReDim(kPuntos);
    p.Codigo.ReDim(kPuntos); p.Inform.ReDim(kPuntos); p.CapaP.ReDim(kPuntos);
    std::uint32_t r = 12345;
    auto capa = [&] {
        r = r * 1664525u + 1013904223u;
        return static_cast<std::int16_t>(1 + (r >> 8) % kCapas);
    };
    for (std::int32_t i = 1; i <= kPuntos; ++i) p.CapaP[static_cast<std::size_t>(i)] = capa();
    d.Cn.NoPoli = kPolis;
    d.Cn.Cn.ReDim(kPolis);
    for (std::int32_t i = 1; i <= kPolis; ++i) {
        auto& c = d.Cn.Cn[static_cast<std::size_t>(i)];
        c.nVer = 5;
        c.Ver.ReDim(5);
        c.Capa = capa();
    }
    d.TeX.NoTex = kTextos;
    d.TeX.TeX.ReDim(kTextos);
    for (std::int32_t i = 1; i <= kTextos; ++i) d.TeX.TeX[static_cast<std::size_t>(i)].CAP = capa();
}

void BM_Capis(benchmark::State& st) {
    prepara();
    VArray<std::int32_t> pu, po, ve, te;
    for (auto _ : st) {
        Capis(pu, po, ve, te);
        benchmark::DoNotOptimize(pu.data());
    }
    st.SetItemsProcessed(st.iterations() * (kPuntos + kPolis + kTextos));
}

// The floor: one bare loop per kind, counters in plain vectors.
void BM_cuenta_directa(benchmark::State& st) {
    prepara();
    const auto& d = Dibujo_Actual;
    for (auto _ : st) {
        std::vector<std::int32_t> pu(kCapas + 1), po(kCapas + 1), ve(kCapas + 1), te(kCapas + 1);
        for (std::int32_t i = 1; i <= kPuntos; ++i) ++pu[static_cast<std::size_t>(d.Pt.CapaP[static_cast<std::size_t>(i)])];
        for (std::int32_t i = 1; i <= kPolis; ++i) {
            const auto& c = d.Cn.Cn[static_cast<std::size_t>(i)];
            ++po[static_cast<std::size_t>(c.Capa)];
            ve[static_cast<std::size_t>(c.Capa)] += c.nVer;
        }
        for (std::int32_t i = 1; i <= kTextos; ++i) ++te[static_cast<std::size_t>(d.TeX.TeX[static_cast<std::size_t>(i)].CAP)];
        benchmark::DoNotOptimize(pu.data());
        benchmark::DoNotOptimize(te.data());
    }
    st.SetItemsProcessed(st.iterations() * (kPuntos + kPolis + kTextos));
}

// Every entity compared once per layer.
void BM_cuenta_por_capa(benchmark::State& st) {
    prepara();
    const auto& d = Dibujo_Actual;
    for (auto _ : st) {
        std::vector<std::int32_t> pu(kCapas + 1), po(kCapas + 1), ve(kCapas + 1), te(kCapas + 1);
        for (std::int32_t j = 1; j <= kCapas; ++j) {
            const auto sj = static_cast<std::size_t>(j);
            for (std::int32_t i = 1; i <= kPuntos; ++i)
                if (d.Pt.CapaP[static_cast<std::size_t>(i)] == j) ++pu[sj];
            for (std::int32_t i = 1; i <= kPolis; ++i) {
                const auto& c = d.Cn.Cn[static_cast<std::size_t>(i)];
                if (c.Capa == j) {
                    ++po[sj];
                    ve[sj] += c.nVer;
                }
            }
            for (std::int32_t i = 1; i <= kTextos; ++i)
                if (d.TeX.TeX[static_cast<std::size_t>(i)].CAP == j) ++te[sj];
        }
        benchmark::DoNotOptimize(pu.data());
        benchmark::DoNotOptimize(te.data());
    }
    st.SetItemsProcessed(st.iterations() * (kPuntos + kPolis + kTextos));
}

}  // namespace

BENCHMARK(BM_Capis)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_cuenta_directa)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_cuenta_por_capa)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_MAIN();
