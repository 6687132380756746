// Entities per second of the CAD link's whole copy of a model space (every
// entity through the dispatch to the working drawing, layers looked up by
// name, then packed into a drawing record) and of a walk that only copies
// each entity's coordinates: the copy should keep within a small factor of
// the walk, so it grows with the drawing and not with its square.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "libs/Vlm4_ZWCAD26x64/lectura_cad.h"

namespace {

using namespace vlm::cad;

std::int64_t entidades() {
    const char* e = std::getenv("VLM_BENCH_ENTIDADES");
    return e ? std::atoll(e) : 1'000'000;
}

// Lines, 4-vertex polylines and points in turn, on 200 layers.
Document& dibujo() {
    static Document d("bench.dxf");
    static bool hecho = false;
    if (hecho) return d;
    for (int c = 0; c < 200; ++c) d.Layers().Add("C" + std::to_string(c)).Color = 1 + c % 255;
    auto& m = d.ModelSpace();
    const std::int64_t n = entidades();
    for (std::int64_t i = 0; i < n; ++i) {
        const double x = 440000 + static_cast<double>(i % 1000) * 2.5, y = 4470000 + static_cast<double>(i / 1000) * 2.5;
        Entity* e = nullptr;
        switch (i % 3) {
            case 0: e = &m.AddLine({x, y, 600}, {x + 2, y + 1, 601}); break;
            case 1: e = &m.AddLightWeightPolyline({x, y, x + 1, y, x + 1, y + 1, x, y + 1}); break;
            default: e = &m.AddPoint({x, y, 600}); break;
        }
        e->Layer("C" + std::to_string(i % 200));
    }
    hecho = true;
    return d;
}

void BM_CopiaDelDibujo(benchmark::State& st) {
    Document& d = dibujo();
    for (auto _ : st) {
        Lector_Cad L;
        L.Documentos = {&d};
        Anfitrion_Cad host;
        bool salir = false;
        const u_Velmora2 s = L.Copia__Todo(host, false, salir);
        benchmark::DoNotOptimize(s.D[1].Pt.nPtos);
    }
    st.SetItemsProcessed(st.iterations() * d.ModelSpace().Count());
}

void BM_RecorridoDeReferencia(benchmark::State& st) {
    Document& d = dibujo();
    for (auto _ : st) {
        std::vector<double> v;
        for (const auto& e : d.ModelSpace()) {
            if (e->tipo() == Tipo::Line) {
                const Punto a = e->StartPoint(), b = e->EndPoint();
                v.insert(v.end(), a.begin(), a.end());
                v.insert(v.end(), b.begin(), b.end());
            } else {
                const auto c = e->Coordinates();
                v.insert(v.end(), c.begin(), c.end());
            }
        }
        benchmark::DoNotOptimize(v.data());
    }
    st.SetItemsProcessed(st.iterations() * d.ModelSpace().Count());
}

BENCHMARK(BM_CopiaDelDibujo)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RecorridoDeReferencia)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
