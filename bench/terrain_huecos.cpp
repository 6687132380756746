// The hollow inner perimeters (edge pairing, ring chaining and the filling of
// a few holes) and the volume of a polyline against the model, on grid models
// of 0.5 M, 1 M and 2 M triangles, so the growth shows; beside them, in the
// same run, the floor of any scan of the model: one pass summing the plan
// areas of all triangles.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

#include "app/core/model/estado.h"
#include "app/core/servicios/servicios.h"
#include "app/terrain/huecos.h"
#include "app/terrain/medidas.h"
#include "app/terrain/tests/dibujo_prueba.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"

namespace {

using namespace vlm::terreno::prueba;

// n x n points 1 m apart on survey coordinates, 2 (n-1)^2 triangles, with 25
// holes of two triangles spread over the model.
void modelo(int n) {
    dibujo_vacio();
    auto& P = Dibujo_Actual.Pt;
    P.nPtos = 0;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) pon_punto(431000.0 + i, 4581000.0 + j, 100 + std::sin(i * 0.01) * std::cos(j * 0.013) * 5);
    std::vector<std::array<std::int32_t, 3>> t;
    t.reserve(std::size_t(2) * (n - 1) * (n - 1));
    const int paso = (n - 1) / 6;
    for (int j = 0; j + 1 < n; ++j)
        for (int i = 0; i + 1 < n; ++i) {
            if (i % paso == paso / 2 && j % paso == paso / 2 && i / paso < 5 && j / paso < 5) continue;
            const int a = 1 + i + n * j, b = a + 1, c = a + n, d = c + 1;
            t.push_back({a, b, d});
            t.push_back({a, d, c});
        }
    pon_triangulos(t);
}

int lado(std::int64_t triangulos) { return int(std::sqrt(double(triangulos) / 2)) + 1; }

void BM_Huecos(benchmark::State& st) {
    vlm::Servicio_Guionado guion;
    vlm::Servicio_Guionado::Instala inst(guion);
    const int n = lado(st.range(0));
    modelo(n);
    const u_Triangulos copia = Dibujo_Actual.Tr;
    for (auto _ : st) {
        st.PauseTiming();
        Dibujo_Actual.Tr = copia;
        st.ResumeTiming();
        MDT_perimetros_internos_vacios();
        benchmark::DoNotOptimize(Dibujo_Actual.Tr.NoTri);
    }
    st.counters["triangulos"] = double(copia.NoTri + 1);
    st.counters["huecos_llenos"] = double(Dibujo_Actual.Tr.NoTri - copia.NoTri) / 2;
}

void BM_Volumen(benchmark::State& st) {
    const int n = lado(st.range(0));
    modelo(n);
    // A rotated square over most of the model, cutting triangles on all sides.
    const double cx = 431000.0 + n / 2.0, cy = 4581000.0 + n / 2.0, r = n * 0.45;
    std::vector<double> xs, ys;
    for (int k = 0; k < 4; ++k) {
        xs.push_back(cx + r * std::cos(0.3 + k * M_PI / 2));
        ys.push_back(cy + r * std::sin(0.3 + k * M_PI / 2));
    }
    for (auto _ : st) {
        const auto v = vlm::terreno::Volumen_en_Poligono(xs.data(), ys.data(), xs.size(), 100);
        benchmark::DoNotOptimize(v.desmonte);
    }
    st.counters["triangulos"] = double(Dibujo_Actual.Tr.NoTri + 1);
}

void BM_Referencia_Areas(benchmark::State& st) {
    const int n = lado(st.range(0));
    modelo(n);
    for (auto _ : st) {
        double s = 0;
        for (std::int32_t t = 0; t <= Dibujo_Actual.Tr.NoTri; ++t) {
            double a, b;
            vlm::terreno::Areas_Triangulo(t, a, b);
            s += a;
        }
        benchmark::DoNotOptimize(s);
    }
}

}  // namespace

BENCHMARK(BM_Huecos)->Arg(500000)->Arg(1000000)->Arg(2000000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Volumen)->Arg(500000)->Arg(1000000)->Arg(2000000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Referencia_Areas)->Arg(500000)->Arg(1000000)->Arg(2000000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
