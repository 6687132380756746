/*
 * Times writing and reading a LandXML surface of about a million points, each next to a cheaper
 * reference loop. One synthetic drawing and its LandXML text are built on first use and kept for
 * the whole run, so every benchmark works on the same data. The writer goes from drawing to
 * document to text; the reader takes that text back into the global Dibujo_Actual, which it
 * overwrites. All four rates are computed from the size of the same text, so their bytes per
 * second compare directly.
 */
#include <benchmark/benchmark.h>

#include <charconv>
#include <pugixml.hpp>
#include <string>

#include "app/core/model/estado.h"
#include "app/exchange/landxml/landxml_dibujo.h"

namespace {

namespace lx = vlm::landxml;

constexpr int kLado = 1001;  // 1001 x 1001 points, 2 000 000 triangles

const t_Dibujo_Actual& dibujo() {
    static const t_Dibujo_Actual d = [] {
        t_Dibujo_Actual r;
        const std::int32_t n = kLado * kLado;
        r.Pt.nPtos = n;
        for (auto* v : {&r.Pt.X, &r.Pt.Y, &r.Pt.z}) v->ReDim(n);
        for (auto* v : {&r.Pt.Nmb, &r.Pt.Codigo, &r.Pt.Inform}) v->ReDim(n);
        r.Pt.CapaP.ReDim(n);
        r.Cp.nocap = 1;
        r.Cp.Capas.ReDim(1);
        // Layer 1 is the one every point names in CapaP below.
        r.Cp.Capas[1] = {"Puntos", VTrue, 65280, 0, 0};
        for (int f = 0; f < kLado; ++f)
            for (int c = 0; c < kLado; ++c) {
                // Points count from 1, row by row: f = 1, c = 0 gives 1002.
                const auto i = static_cast<std::size_t>(f * kLado + c + 1);
                r.Pt.X[i] = 440000 + c * 2.5;
                r.Pt.Y[i] = 4474000 + f * 2.5;
                // The remainder runs from 0 to 996, so heights stay between 600 and 612.948 and
                // have at most three decimals.
                r.Pt.z[i] = 600 + 0.013 * ((f * 37 + c * 11) % 997);
                r.Pt.Nmb[i] = std::to_string(i);
                r.Pt.CapaP[i] = 1;
            }
        // Triangles count from 0, unlike points: NoTri holds the last index, 1 999 999 for 2 000
        // 000 triangles, and ReDim takes that same upper bound.
        const std::int32_t nt = 2 * (kLado - 1) * (kLado - 1);
        r.Tr.NoTri = nt - 1;
        for (auto* v : {&r.Tr.V1, &r.Tr.V2, &r.Tr.V3}) v->ReDim(nt - 1);
        std::size_t t = 0;
        for (int f = 0; f + 1 < kLado; ++f)
            for (int c = 0; c + 1 < kLado; ++c) {
                // Each cell is split along its a-e diagonal, both halves counterclockwise. The
                // first cell has a = 1, b = 2, d2 = 1002, e = 1003, giving triangles 1-2-1003 and
                // 1-1003-1002.
                const std::int32_t a = f * kLado + c + 1, b = a + 1, d2 = a + kLado, e = d2 + 1;
                r.Tr.V1[t] = a, r.Tr.V2[t] = b, r.Tr.V3[t] = e, ++t;
                r.Tr.V1[t] = a, r.Tr.V2[t] = e, r.Tr.V3[t] = d2, ++t;
            }
        return r;
    }();
    return d;
}

const std::string& texto() {
    static const std::string t = lx::Texto_LandXML(lx::Documento_de_Dibujo(dibujo(), "Bench"));
    return t;
}

// The command's work: the document made of the drawing and its text.
void BM_Graba_LandXML(benchmark::State& s) {
    for (auto _ : s) {
        const std::string t = lx::Texto_LandXML(lx::Documento_de_Dibujo(dibujo(), "Bench"));
        benchmark::DoNotOptimize(t.data());
    }
    s.SetBytesProcessed(static_cast<std::int64_t>(s.iterations() * texto().size()));
}
BENCHMARK(BM_Graba_LandXML)->Unit(benchmark::kMillisecond);

// The import's work: the text read whole and taken into an empty drawing.
void BM_Lee_LandXML(benchmark::State& s) {
    const std::string& t = texto();
    for (auto _ : s) {
        s.PauseTiming();
        // Dropping the drawing left by the previous pass happens with the clock stopped, so only
        // parsing and filling are timed.
        Dibujo_Actual = t_Dibujo_Actual{};
        s.ResumeTiming();
        lx::Dibujo_de_Documento(lx::Lee_LandXML(t));
        benchmark::DoNotOptimize(Dibujo_Actual.Tr.NoTri);
    }
    // Compares only the triangle and point counts of the last pass, not coordinates.
    if (Dibujo_Actual.Tr.NoTri != dibujo().Tr.NoTri || Dibujo_Actual.Pt.nPtos != dibujo().Pt.nPtos)
        s.SkipWithError("the surface read back differs");
    s.SetBytesProcessed(static_cast<std::int64_t>(s.iterations() * t.size()));
}
BENCHMARK(BM_Lee_LandXML)->Unit(benchmark::kMillisecond);

// Reference for the writer: the same numbers formatted into one buffer,
// without markup or escaping.
void BM_Referencia_Numeros(benchmark::State& s) {
    const auto& d = dibujo();
    for (auto _ : s) {
        std::string t;
        t.reserve(texto().size());
        char b[32];
        for (std::int32_t i = 1; i <= d.Pt.nPtos; ++i)
            for (double v : {d.Pt.Y[static_cast<std::size_t>(i)], d.Pt.X[static_cast<std::size_t>(i)],
                             d.Pt.z[static_cast<std::size_t>(i)]}) {
                auto r = std::to_chars(b, b + sizeof b, v, std::chars_format::fixed, 3);
                t.append(b, r.ptr);
                t += ' ';
            }
        // The bound is inclusive because NoTri is the last index.
        for (std::int32_t k = 0; k <= d.Tr.NoTri; ++k)
            for (std::int32_t v : {d.Tr.V1[static_cast<std::size_t>(k)], d.Tr.V2[static_cast<std::size_t>(k)],
                                   d.Tr.V3[static_cast<std::size_t>(k)]}) {
                auto r = std::to_chars(b, b + sizeof b, v);
                t.append(b, r.ptr);
                t += ' ';
            }
        benchmark::DoNotOptimize(t.data());
    }
    // Counts the full document's size, not the shorter buffer's, to match the writer's rate.
    s.SetBytesProcessed(static_cast<std::int64_t>(s.iterations() * texto().size()));
}
BENCHMARK(BM_Referencia_Numeros)->Unit(benchmark::kMillisecond);

// Reference for the reader: pugixml's parse of the same text, no numbers read.
void BM_Referencia_pugixml(benchmark::State& s) {
    const std::string& t = texto();
    for (auto _ : s) {
        pugi::xml_document x;
        // load_buffer parses a private copy, so the shared text stays unchanged between passes.
        benchmark::DoNotOptimize(x.load_buffer(t.data(), t.size()));
    }
    s.SetBytesProcessed(static_cast<std::int64_t>(s.iterations() * t.size()));
}
BENCHMARK(BM_Referencia_pugixml)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
