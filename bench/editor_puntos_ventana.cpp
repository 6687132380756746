// The point table editor on survey-sized drawings: what the user waits for
// when the window opens (the grid filled with every point) and when it is
// accepted without edits (every row read back into the point arrays), in
// the point table and in the Excel-type table; and the automatic sketch of a
// field-coded survey. Reference: formatting the same cells as text and
// reading them back, the least any text table must do.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/carpeta_temporal.h"
#include "libs/Vlm4_Tabla/Tabla0.h"
#include "libs/Vlm4_Varios/c_Puntos1.h"
#include "libs/Vlm4_Varios/croquis.h"
#include "platform/dialogs/dialogos.h"

namespace {

using namespace vlm::varios;

class Sin_Cajas : public vlm::platform::Dialogos {
public:
    int MsgBox(const std::string&, int, const std::string&) override { return vlm::platform::resp::Yes; }
    std::string InputBox(const std::string&, const std::string&, const std::string& d) override { return d; }
};
Sin_Cajas cajas;

std::uint32_t siguiente(std::uint32_t& s) { return s = s * 1664525u + 1013904223u; }
double azar(std::uint32_t& s) { return (siguiente(s) >> 8) / 16777216.0; }

// A field survey: UTM coordinates, names 1..n, 30 field codes (some with a
// command word), four layers with blanks and accents in their names.
struct Levantamiento {
    std::int32_t n = 0;
    VArray<double> X, Y, Z;
    VArray<std::string> Nom, Cod;
    VArray<std::int32_t> Niv;
    VArray<std::int16_t> Cap;
    std::int32_t nocap = 4;
    VArray<std::string> Capas;

    explicit Levantamiento(std::int32_t puntos) : n(puntos) {
        std::uint32_t s = 7;
        for (auto* a : {&X, &Y, &Z}) a->ReDim(n);
        Nom.ReDim(n);
        Cod.ReDim(n);
        Niv.ReDim(n);
        Cap.ReDim(n);
        Capas.assign({"", "Puntos", "Borde calzada", "Señales", "Cañerías"});
        static const char* const sufijos[] = {"", "", "", " I", " F", " C"};
        for (std::int32_t i = 1; i <= n; ++i) {
            const auto k = static_cast<std::size_t>(i);
            X[k] = 500000 + 2000 * azar(s);
            Y[k] = 4400000 + 2000 * azar(s);
            Z[k] = 600 + 200 * azar(s);
            Nom[k] = std::to_string(i);
            Cod[k] = "C" + std::to_string(siguiente(s) % 30) + sufijos[siguiente(s) % 6];
            Niv[k] = i;
            Cap[k] = static_cast<std::int16_t>(1 + i % 4);
        }
    }
    Puntos_Ref ref() { return {n, X, Y, Z, Nom, Cod, Niv, Cap, nocap, Capas}; }
};

Levantamiento& levantamiento(std::int32_t n) {
    static std::unique_ptr<Levantamiento> l;
    if (!l || l->n != n) l = std::make_unique<Levantamiento>(n);
    return *l;
}

void BM_Abrir(benchmark::State& st) {
    const bool excel = st.range(1) != 0;
    Levantamiento& l = levantamiento(static_cast<std::int32_t>(st.range(0)));
    auto p = l.ref();
    for (auto _ : st) {
        auto f = std::make_unique<f_Puntos>(excel);
        if (excel) f->A_Editor_Puntos_Exel(p, nullptr);
        else f->A_Editor_Puntos(p, nullptr, false);
        benchmark::DoNotOptimize(f->tabla->Rows());
        st.PauseTiming();
        f.reset();
        st.ResumeTiming();
    }
    st.SetItemsProcessed(st.iterations() * st.range(0));
}

void BM_Aceptar_Sin_Cambios(benchmark::State& st) {
    const bool excel = st.range(1) != 0;
    Levantamiento& l = levantamiento(static_cast<std::int32_t>(st.range(0)));
    auto p = l.ref();
    auto f = std::make_unique<f_Puntos>(excel);
    if (excel) f->A_Editor_Puntos_Exel(p, nullptr);
    else f->A_Editor_Puntos(p, nullptr, false);
    f->A_Haz = true;
    for (auto _ : st) {
        if (excel) f->A_Actualiza_Valores(p, false);
        else f->A_Actualiza_Editor(p);
        benchmark::DoNotOptimize(l.X[1]);
    }
    st.SetItemsProcessed(st.iterations() * st.range(0));
}

// The whole command as the user meets it: the editor opened, shown, its
// "Aceptar" pressed as soon as it is up, and the table read back. Beyond
// the two steps above, its wall time holds the close's saving of the grid's
// column layout: some 210 settings writes, each synced to disk on its own.
void BM_Abrir_Mostrar_Aceptar(benchmark::State& st) {
    Levantamiento& l = levantamiento(static_cast<std::int32_t>(st.range(0)));
    for (auto _ : st) {
        QTimer pulsa;
        pulsa.setInterval(0);
        QObject::connect(&pulsa, &QTimer::timeout, [&pulsa] {
            if (auto* f = qobject_cast<f_Puntos*>(QApplication::activeModalWidget()); f && f->isVisible()) {
                pulsa.stop();
                f->cmdAceptar->click();
            }
        });
        pulsa.start();
        c_Puntos1 c;
        c.A_Editor_Puntos(l.n, l.X, l.Y, l.Z, l.Nom, l.Cod, l.Niv, l.Cap, l.nocap, l.Capas, nullptr);
        if (!c.Abortar) st.SkipWithError("not accepted");
    }
    st.SetItemsProcessed(st.iterations() * st.range(0));
}

// Reference: the same six cells per point written with snprintf and read
// back with strtod, into a second set of arrays.
void BM_Referencia_Texto(benchmark::State& st) {
    Levantamiento& l = levantamiento(static_cast<std::int32_t>(st.range(0)));
    const auto n = static_cast<std::size_t>(l.n);
    std::vector<std::string> celdas(n * 6);
    std::vector<double> x(n + 1), y(n + 1), z(n + 1);
    std::vector<std::string> nom(n + 1), cod(n + 1), capa(n + 1);
    char b[64];
    for (auto _ : st) {
        for (std::size_t i = 1; i <= n; ++i) {
            std::string* c = &celdas[(i - 1) * 6];
            c[0] = l.Nom[i];
            std::snprintf(b, sizeof b, "%.3f", l.X[i]);
            c[1] = b;
            std::snprintf(b, sizeof b, "%.3f", l.Y[i]);
            c[2] = b;
            std::snprintf(b, sizeof b, "%.3f", l.Z[i]);
            c[3] = b;
            c[4] = l.Cod[i];
            c[5] = l.Capas[static_cast<std::size_t>(l.Cap[i])];
        }
        for (std::size_t i = 1; i <= n; ++i) {
            const std::string* c = &celdas[(i - 1) * 6];
            nom[i] = c[0];
            x[i] = std::strtod(c[1].c_str(), nullptr);
            y[i] = std::strtod(c[2].c_str(), nullptr);
            z[i] = std::strtod(c[3].c_str(), nullptr);
            cod[i] = c[4];
            capa[i] = c[5];
        }
        benchmark::DoNotOptimize(x[n]);
    }
    st.SetItemsProcessed(st.iterations() * st.range(0));
}

void BM_Croquis(benchmark::State& st) {
    Levantamiento& l = levantamiento(static_cast<std::int32_t>(st.range(0)));
    // One code table row per code, in the order the dialog lists them.
    std::vector<Fila_Croquis> filas;
    const Codigos_Croquis lista = Lista_Codigos(l.Cod, l.n);
    for (std::size_t c = 0; c < lista.codigos.size(); ++c) {
        Fila_Croquis f;
        f.codigo = lista.codigos[c];
        f.numero = std::to_string(c + 1);
        f.union_ = c % 5 == 0 ? "Puntual" : "Lineal";
        f.capa = "Capa " + std::to_string(c % 12);
        f.color_cad = static_cast<std::int32_t>(1 + c % 7);
        f.linea = "0";
        filas.push_back(f);
    }
    const std::vector<std::string> previas{"Puntos", "Borde calzada", "Señales", "Cañerías"};
    std::size_t polis = 0;
    for (auto _ : st) {
        VArray<std::int16_t> capas = l.Cap;
        const Codigos_Croquis c = Lista_Codigos(l.Cod, l.n);
        const Croquis k = Construye_Croquis(c, filas, previas, capas);
        polis = k.polis.size();
        benchmark::DoNotOptimize(polis);
    }
    st.counters["polilineas"] = static_cast<double>(polis);
    st.SetItemsProcessed(st.iterations() * st.range(0));
}

#define TAMAÑOS ->Args({100000, 0})->Args({1000000, 0})->Args({1000000, 1})->Unit(benchmark::kMillisecond)->UseRealTime()
BENCHMARK(BM_Abrir) TAMAÑOS;
BENCHMARK(BM_Aceptar_Sin_Cambios) TAMAÑOS;
BENCHMARK(BM_Abrir_Mostrar_Aceptar)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Referencia_Texto)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Croquis)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    const auto d = vlm::bench::Carpeta_Temporal() / "velmora_editor_puntos_bench";
    std::filesystem::create_directories(d);
    setenv("XDG_CONFIG_HOME", d.c_str(), 1);
    setenv("XDG_DATA_HOME", d.c_str(), 1);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vlm::platform::set_dialogos(&cajas);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
