// Two terrain models over the same square kilometre, each a 1000 x 1000
// lattice of points (inner points moved up to 0.3 m, so the triangles are
// not all alike) in 2 M triangles: the initial ground and a finished
// surface that cuts part of it and fills the rest.
// - the command (mode -1: no dialog) at an interval of 1 m: 10^6 nodes
//   sampled on the final model, located in the initial one, 2 M prisms, the
//   result drawing and its summary;
// - the three computing steps alone, on the current model.
// With VLM_VOLUMEN_CSV=<folder> the points are also written as
// <folder>/inicial.csv and final.csv ("x,y,z") for bench/volumen_gdal.sh.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <random>

#include "app/core/model/almacen.h"
#include "app/core/model/estado.h"
#include "app/terrain/mdt.h"
#include "app/terrain/volumen_dos_mdt.h"
#include "bench/carpeta_temporal.h"
#include "common/registro.h"

namespace {

constexpr int kLado = 1000;

double inicial(double x, double y) { return 600 + 30 * std::sin(x / 90.0) * std::cos(y / 70.0); }
double final_(double x, double y) { return 602 + 25 * std::sin(x / 80.0) * std::cos(y / 60.0); }

std::int32_t id(int i, int j) { return j * kLado + i + 1; }

// A plan drawing record of the lattice with heights f.
u_Velmora1 modelo(const char* nombre, double (*f)(double, double), unsigned semilla, const char* csv) {
    u_Velmora1 r;
    r.CLASE = "PLANTA";
    r.Nombre = nombre;
    auto& P = r.Pt;
    const int n = kLado * kLado;
    P.nPtos = n;
    for (VArray<double>* v : {&P.X, &P.Y, &P.z}) v->ReDim(n);
    P.Nmb.ReDim(n), P.Codigo.ReDim(n), P.Inform.ReDim(n), P.CapaP.ReDim(n);
    std::mt19937 g(semilla);
    std::uniform_real_distribution<double> u(-0.3, 0.3);
    std::ofstream out;
    if (csv) out.open(csv);
    if (out) out << "x,y,z\n";
    out.precision(12);
    for (int j = 0; j < kLado; ++j)
        for (int i = 0; i < kLado; ++i) {
            const bool borde = i == 0 || j == 0 || i == kLado - 1 || j == kLado - 1;
            const double x = i + (borde ? 0 : u(g)), y = j + (borde ? 0 : u(g));
            const auto k = std::size_t(id(i, j));
            P.X[k] = x, P.Y[k] = y, P.z[k] = f(x, y), P.CapaP[k] = 1;
            if (out) out << x << ',' << y << ',' << P.z[k] << '\n';
        }
    auto& T = r.Tr;
    T.NoTri = 2 * (kLado - 1) * (kLado - 1) - 1;
    T.V1.ReDim(T.NoTri), T.V2.ReDim(T.NoTri), T.V3.ReDim(T.NoTri);
    std::size_t t = 0;
    for (int j = 0; j + 1 < kLado; ++j)
        for (int i = 0; i + 1 < kLado; ++i) {
            T.V1[t] = id(i, j), T.V2[t] = id(i + 1, j), T.V3[t] = id(i + 1, j + 1), ++t;
            T.V1[t] = id(i, j), T.V2[t] = id(i + 1, j + 1), T.V3[t] = id(i, j + 1), ++t;
        }
    r.Cp.nocap = 1;
    r.Cp.Capas.ReDim(1);
    r.Cp.Capas[1].Nombre = "Puntos";
    r.Cp.Capas[1].activa = VTrue;
    return r;
}

void prepara() {
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    // The interval the command reads goes to a settings store of its own.
    setenv("XDG_CONFIG_HOME", vlm::bench::Carpeta_Temporal().c_str(), 1);
    vlm::Estado_Reinicia();
    const char* dir = std::getenv("VLM_VOLUMEN_CSV");
    const std::string a = dir ? std::string(dir) + "/inicial.csv" : "", b = dir ? std::string(dir) + "/final.csv" : "";
    Dibujos.N = 2;
    Dibujos.D.ReDim(2);
    Dibujos.D[1] = modelo("Inicial", inicial, 1, dir ? a.c_str() : nullptr);
    Dibujos.D[2] = modelo("Final", final_, 2, dir ? b.c_str() : nullptr);
    Dibujos.a = 1;
    Velmora_Lee1(false);
    R_Grabar_un_dato_en_Win("Velmora", "Volumen", "Intervalo", std::string_view("1"));
}

void BM_Volumen_2_MDT_1km2_a_1m(benchmark::State& st) {
    prepara();
    for (auto _ : st) {
        Volumen_2_MDT(-1, 1);  // initial drawing 1, final the last one
        st.PauseTiming();
        // The result and its document out again; the initial model current.
        Dibujos.N = 2;
        Dibujos.a = 1;
        Velmora_Lee1(false);
        st.ResumeTiming();
    }
    st.counters["terraplen_m3"] = Vol_Terraplen;
    st.counters["desmonte_m3"] = Vol_Desmonte;
    st.counters["sin_terreno_m2"] = Sup_Sin_Terreno;
}

// The steps alone: both models held as they are, searched through the
// current drawing's index (built once per model and kept across runs here).
void BM_Pasos_Volumen_1km2_a_1m(benchmark::State& st) {
    prepara();
    using namespace vlm::terreno;
    auto cota = [](double x, double y, double& z) {
        std::int16_t fuera = 0;
        z = MDT_Cota_en_XY(x, y, fuera);
        return fuera == 0;
    };
    Totales_Volumen t;
    for (auto _ : st) {
        Muestras_Volumen m;
        Dibujos.a = 2;
        Velmora_Lee1(false);
        Muestrea_Rejilla(Rejilla_Sobre(0, 0, kLado - 1, kLado - 1, 1.0), cota, m);
        Dibujos.a = 1;
        Velmora_Lee1(false);
        Cotas_Iniciales(m, cota);
        Prismas_Volumen(m, t);
        st.counters["nodos"] = double(m.size());
    }
    st.counters["terraplen_m3"] = t.vol_terraplen;
    st.counters["desmonte_m3"] = t.vol_desmonte;
}

BENCHMARK(BM_Volumen_2_MDT_1km2_a_1m)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Pasos_Volumen_1km2_a_1m)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
