// Storing the current drawing into the store and loading it back, for a
// survey-sized drawing (1 M points, 2 M triangles, 100 k polylines, 10 k
// texts), beside a plain deep copy of the same record, which is what a
// store or a load costs when every array is copied.
#include <benchmark/benchmark.h>

#include "app/core/model/almacen.h"
#include "app/core/model/estado.h"
#include "bench/dibujo_grande.h"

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

}  // namespace

BENCHMARK_MAIN();
