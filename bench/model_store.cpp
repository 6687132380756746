// Storing the current drawing into the store and loading it back, for a
// survey-sized drawing (1 M points, 2 M triangles, 100 k polylines, 10 k
// texts), beside a plain deep copy of the same record, which is what a
// store or a load costs when every array is copied.
#include <benchmark/benchmark.h>

#include "app/core/model/almacen.h"
#include "app/core/model/estado.h"

namespace {

void llena(u_Velmora1& d, double desplaza) {
    const int np = 1'000'000, nt = 2'000'000, nl = 100'000, nx = 10'000;
    d.CLASE = "PLANTA";
    auto& p = d.Pt;
    p.nPtos = np;
    p.Nmb.ReDim(np); p.X.ReDim(np); p.Y.ReDim(np); p.z.ReDim(np);
    p.Codigo.ReDim(np); p.Inform.ReDim(np); p.CapaP.ReDim(np);
    for (int i = 1; i <= np; ++i) {
        p.Nmb[i] = std::to_string(i);
        p.X[i] = 400000.0 + i * 0.37 + desplaza;
        p.Y[i] = 4500000.0 + (i % 1000) * 0.41;
        p.z[i] = 600.0 + (i % 97) * 0.01;
        p.Codigo[i] = (i % 10) ? "TN" : "BORDE";
        p.CapaP[i] = static_cast<std::int16_t>(i % 5 + 1);
    }
    d.Tr.NoTri = nt;
    d.Tr.V1.ReDim(nt); d.Tr.V2.ReDim(nt); d.Tr.V3.ReDim(nt);
    for (int t = 0; t <= nt; ++t) {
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
    d.TeX.NoTex = nx;
    d.TeX.TeX.ReDim(nx);
    for (int t = 1; t <= nx; ++t) {
        d.TeX.TeX[t].Text = "Texto " + std::to_string(t);
        d.TeX.TeX[t].CAP = 1;
        d.TeX.TeX[t].X1 = t;
    }
    d.Cp.nocap = 5;
    d.Cp.Capas.ReDim(5);
    for (int c = 1; c <= 5; ++c) d.Cp.Capas[c].Nombre = "Capa" + std::to_string(c);
    d.Pr.Zm.Def_Vert = 1;
    d.Pr.Zm.EE = 1;
}

// Two such drawings in the store, drawing 1 current and just stored.
void prepara() {
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    vlm::Estado_Reinicia();
    Dibujos.D.ReDim(2);
    Dibujos.N = 2;
    llena(Dibujos.D[1], 0);
    llena(Dibujos.D[2], 0.01);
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
