// Storing the current drawing into the store and loading it back, for a
// survey-sized drawing (1 M points, 2 M triangles, 100 k polylines, 10 k
// texts), beside a plain deep copy of the same record, which is what a
// store or a load costs when every array is copied; and the memory a
// 10 M-point survey holds through opening, saving and switching drawings.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "app/core/model/almacen.h"
#include "app/core/model/estado.h"
#include "bench/dibujo_grande.h"
#include "bench/levantamiento_azar.h"
#include "bench/memoria_proceso.h"

namespace {

// Two such drawings in the store, drawing 1 current and just stored.
void prepara() {
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    vlm::Estado_Reinicia();
    Dibujos.D.ReDim(2);
    Dibujos.N = 2;
    Llena_Dibujo_Grande(Dibujos.D[1], 0);
    Llena_Dibujo_Grande(Dibujos.D[2], 0.01);
    Dibujos.a = 1;
    Velmora_Lee1(false);
    Velmora_Haz();
}

void BM_Referencia_Copia_Profunda(benchmark::State& st) {
    prepara();
    for (auto _ : st) {
        u_Velmora1 copia = Dibujos.D[1];
        benchmark::DoNotOptimize(copia.Pt.X.data());
    }
}
BENCHMARK(BM_Referencia_Copia_Profunda)->Unit(benchmark::kMillisecond);

void BM_Referencia_Copia_Sobre_Existente(benchmark::State& st) {
    prepara();
    static u_Velmora1 destino = Dibujos.D[2];
    for (auto _ : st) {
        destino = Dibujos.D[1];
        benchmark::DoNotOptimize(destino.Pt.X.data());
        destino.Pt.X[1] += 1;
    }
}
BENCHMARK(BM_Referencia_Copia_Sobre_Existente)->Unit(benchmark::kMillisecond);

// What store + load cost when every array is copied (the record, the copy of
// the stored record, then the drawing cleared and loaded again).
void BM_Referencia_Haz_y_Lee_Copiando_Todo(benchmark::State& st) {
    prepara();
    static u_Velmora1 actual = Dibujos.D[1], registro = Dibujos.D[1], recibido = Dibujos.D[1];
    for (auto _ : st) {
        registro = actual;
        recibido = registro;
        actual = u_Velmora1{};
        actual = registro;
        benchmark::DoNotOptimize(actual.Pt.X.data());
    }
}
BENCHMARK(BM_Referencia_Haz_y_Lee_Copiando_Todo)->Unit(benchmark::kMillisecond);

// Storing a drawing nobody changed (the common case before a command).
void BM_Haz_Sin_Cambios(benchmark::State& st) {
    prepara();
    Dibujos.a = 1;
    for (auto _ : st) benchmark::DoNotOptimize(Velmora_Haz());
}
BENCHMARK(BM_Haz_Sin_Cambios)->Unit(benchmark::kMillisecond);

// One point moved since the last store: X and Y are copied, the rest compared.
void BM_Haz_Un_Punto_Movido(benchmark::State& st) {
    prepara();
    Dibujos.a = 1;
    double d = 0;
    for (auto _ : st) {
        d += 0.001;
        Dibujo_Actual.Pt.X[500000] = 400000 + d;
        Dibujo_Actual.Pt.Y[500000] = 4500000 + d;
        benchmark::DoNotOptimize(Velmora_Haz());
    }
}
BENCHMARK(BM_Haz_Un_Punto_Movido)->Unit(benchmark::kMillisecond);

// Store and reload of the current drawing (undo, the merge's reload).
void BM_Haz_y_Lee1_Mismo_Dibujo(benchmark::State& st) {
    prepara();
    Dibujos.a = 1;
    for (auto _ : st) {
        Velmora_Haz();
        benchmark::DoNotOptimize(Velmora_Lee1(false));
    }
}
BENCHMARK(BM_Haz_y_Lee1_Mismo_Dibujo)->Unit(benchmark::kMillisecond);

// Switching between two large drawings: store the current one, load the
// other (whose coordinates all differ, so they are copied).
void BM_Cambio_De_Dibujo(benchmark::State& st) {
    prepara();
    for (auto _ : st) {
        Velmora_Haz();
        Dibujos.a = Dibujos.a == 1 ? 2 : 1;
        benchmark::DoNotOptimize(Velmora_Lee1(false));
    }
    Velmora_Haz();
    Dibujos.a = 1;
    Velmora_Lee1(false);
}
BENCHMARK(BM_Cambio_De_Dibujo)->Unit(benchmark::kMillisecond);

// The same switch through Haz_y_Lee: the stored arrays are handed over.
void BM_Cambio_De_Dibujo_Haz_y_Lee(benchmark::State& st) {
    prepara();
    for (auto _ : st) benchmark::DoNotOptimize(vlm::Haz_y_Lee(Dibujos.a == 1 ? 2 : 1));
    vlm::Haz_y_Lee(1);
}
BENCHMARK(BM_Cambio_De_Dibujo_Haz_y_Lee)->Unit(benchmark::kMillisecond);

// A 10 M-point survey with its model (2 triangles a point) as a work file
// opened holds it: the store's record, then loaded as the current drawing,
// stored again (what a save and the autosave do before writing), then a
// switch to a second drawing and back. Counters: bytes per point held above
// the empty program at each step, and the drawing's own arrays per point.
void BM_Memoria_Por_Punto_10M(benchmark::State& st) {
    const int n = static_cast<int>(st.range(0));
    double propios = 0, abierto = 0, guardado = 0, cambiado = 0;
    for (auto _ : st) {
        vlm::Estado_Reinicia();
        malloc_trim(0);
        const long long base = vlm::bench::Heap_En_Uso();
        std::uint32_t s = 7;
        vlm::bench::Levantamiento_Azar(n, s);
        auto& d = Dibujo_Actual;
        const int nt = 2 * n;
        d.Tr.NoTri = nt;
        d.Tr.V1.ReDim(nt); d.Tr.V2.ReDim(nt); d.Tr.V3.ReDim(nt);
        for (int t = 0; t <= nt; ++t) {
            d.Tr.V1[t] = t % n + 1; d.Tr.V2[t] = (t + 1) % n + 1; d.Tr.V3[t] = (t + 7) % n + 1;
        }
        propios = static_cast<double>(vlm::bench::Heap_En_Uso() - base) / n;
        // As decoded from the file: the arrays belong to record 1.
        Dibujos.D.ReDim(2);
        Dibujos.N = 2;
        Dibujos.a = 1;
        u_Velmora1& r = Dibujos.D[1];
        r.CLASE = Dibujos.D[2].CLASE = "PLANTA";
        r.Nombre = "Levantamiento";
        Dibujos.D[2].Nombre = "Dibujo_2";
        r.Pt = std::move(d.Pt);
        r.Tr = std::move(d.Tr);
        r.Cp = d.Cp;
        d = t_Dibujo_Actual{};
        Velmora_Lee1(false);
        abierto = static_cast<double>(vlm::bench::Heap_En_Uso() - base) / n;
        Velmora_Haz();
        guardado = static_cast<double>(vlm::bench::Heap_En_Uso() - base) / n;
        vlm::Haz_y_Lee(2);
        vlm::Haz_y_Lee(1);
        cambiado = static_cast<double>(vlm::bench::Heap_En_Uso() - base) / n;
        benchmark::DoNotOptimize(Dibujo_Actual.Pt.X.data());
        vlm::Estado_Reinicia();
        malloc_trim(0);
    }
    st.counters["propios_B_pt"] = propios;
    st.counters["abierto_B_pt"] = abierto;
    st.counters["guardado_B_pt"] = guardado;
    st.counters["cambiado_B_pt"] = cambiado;
    st.counters["guardado_x_propios"] = guardado / propios;
}
BENCHMARK(BM_Memoria_Por_Punto_10M)->Arg(10'000'000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
