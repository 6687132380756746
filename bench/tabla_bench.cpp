// The data grid control on point lists: each operation a user or a host runs
// on a whole table, at three sizes, so growth shows beside the figures.
// Reference: Python's csv module reading the same tab-separated text.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <malloc.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/carpeta_temporal.h"
#include "libs/Vlm4_Tabla/Tabla0.h"
#include "platform/clipboard/portapapeles.h"
#include "platform/dialogs/dialogos.h"
#include "vlm_test/programa.h"

namespace {

using namespace vlm::tabla;

// Clipboard kept in a string, so paste and copy need no desktop. The benchmarks load t directly
// before a paste and read it after a copy.
class Portapapeles_Memoria : public vlm::platform::Portapapeles {
public:
    std::string t;
    void borra() override { t.clear(); }
    void pon_texto(const std::string& x) override { t = x; }
    std::string texto() override { return t; }
};

// Answers Yes to every question and returns the default of every input box, so no operation can
// stop to wait for a user.
class Sin_Cajas : public vlm::platform::Dialogos {
public:
    int MsgBox(const std::string&, int, const std::string&) override { return vlm::platform::resp::Yes; }
    std::string InputBox(const std::string&, const std::string&, const std::string& d) override { return d; }
};

// Both are registered by address in main, so they have to live as long as the program runs.
Portapapeles_Memoria portapapeles;
Sin_Cajas cajas;

// A survey's point list: name, X, Y, Z, code, two notes, a number; every
// tenth row empty (for the delete-empty pass).
std::string tsv(std::int32_t n) {
    std::string s;
    // The longest row at a million rows is about 51 bytes, so 60 a row spares the string from
    // growing.
    s.reserve(static_cast<std::size_t>(n) * 60);
    char buf[160];
    for (std::int32_t i = 0; i < n; ++i) {
        // Rows 9, 19, 29 and so on hold only tabs: they still exist as lines with all their cells
        // empty. A list of 10 000 has 1 000 of them.
        if (i % 10 == 9) {
            s += "\t\t\t\t\t\t\t\r\n";
            continue;
        }
        // Row 12 gives P12, 400012.012, 4400012.084, 612.12, EJE, nota, an empty note and 0. The
        // field order must match columns 1 to 8 of rejilla.
        std::snprintf(buf, sizeof buf, "P%d\t%d.%03d\t%d.%03d\t%d.%02d\tEJE\tnota\t\t%d\r\n", i, 400000 + i % 9000, i % 1000,
                      4400000 + i % 7000, (i * 7) % 1000, 600 + i % 50, i % 100, i % 4);
        s += buf;
    }
    return s;
}

std::unique_ptr<Tabla0> rejilla(std::int32_t filas) {
    auto t = std::make_unique<Tabla0>();
    t->Cols(9);
    // One row more than the data, because row 0 is the heading; column 0 is likewise extra, so
    // data start at cell (1, 1).
    t->Rows(filas + 1);
    t->Tablero_Nombres("Banco", "Puntos", "*.tb0");
    using F = T_formato;
    using A = T_Alineacion;
    using Ac = T_Accion;
    t->FormatoColumnas(0, false, false, F::Alfanm, 0, A::Izqda, Ac::Nada__, 5, "");
    t->FormatoColumnas(1, false, false, F::Alfanm, 0, A::Izqda, Ac::Increm, 8, "Nombre");
    t->FormatoColumnas(2, false, false, F::Real__, 3, A::Drcha, Ac::Nada__, 10, "X");
    t->FormatoColumnas(3, false, false, F::Real__, 3, A::Drcha, Ac::Nada__, 10, "Y");
    t->FormatoColumnas(4, false, false, F::Real__, 3, A::Drcha, Ac::Nada__, 8, "Z");
    t->FormatoColumnas(5, false, false, F::Alfanm, 0, A::Izqda, Ac::Repite, 6, "Código");
    t->FormatoColumnas(6, false, false, F::Alfanm, 0, A::Izqda, Ac::Nada__, 6, "Nota");
    t->FormatoColumnas(7, false, false, F::Alfanm, 0, A::Izqda, Ac::Nada__, 6, "Nota 2");
    t->FormatoColumnas(8, false, false, F::Entero, 0, A::Drcha, Ac::Nada__, 4, "Clase");
    // Comes after the column definitions, which it applies to the grid.
    t->Tablero_establece_Formato();
    return t;
}

// A grid already holding the list (pasted once).
std::unique_ptr<Tabla0> llena(std::int32_t filas) {
    auto t = rejilla(filas);
    // Overwrites the shared clipboard and leaves the list there; memoria clears it for that
    // reason.
    portapapeles.t = tsv(filas);
    t->Selecciona(1, 1);
    t->Pegar_Portapapeles();
    return t;
}

void BM_Llenar_TextMatrix(benchmark::State& s) {
    const auto n = static_cast<std::int32_t>(s.range(0));
    for (auto _ : s) {
        // The grid is built inside the timing, so the figure covers creating and formatting it as
        // well as writing the cells one by one.
        auto t = rejilla(n);
        char buf[32];
        for (std::int32_t r = 1; r <= n; ++r) {
            std::snprintf(buf, sizeof buf, "P%d", r);
            t->TextMatrix(r, 1, buf);
            std::snprintf(buf, sizeof buf, "%d.125", 400000 + r);
            t->TextMatrix(r, 2, buf);
            t->TextMatrix(r, 3, buf);
            t->TextMatrix(r, 4, "612.5");
            t->TextMatrix(r, 5, "EJE");
            t->TextMatrix(r, 6, "nota");
            t->TextMatrix(r, 7, "");
            t->TextMatrix(r, 8, "3");
        }
        benchmark::DoNotOptimize(t->Rows());
    }
}

void BM_Aplicar_Formatos(benchmark::State& s) {
    auto t = llena(static_cast<std::int32_t>(s.range(0)));
    for (auto _ : s) t->Tablero_establece_Formato();
}

void BM_Pegar_TSV(benchmark::State& s) {
    const auto n = static_cast<std::int32_t>(s.range(0));
    const std::string texto = tsv(n);
    for (auto _ : s) {
        s.PauseTiming();
        // Starts with a single data row, so room for the list is not laid out beforehand. Building
        // the grid, and destroying it below, stay outside the timing.
        auto t = rejilla(1);
        portapapeles.t = texto;
        t->Selecciona(1, 1);
        s.ResumeTiming();
        t->Pegar_Portapapeles();
        benchmark::DoNotOptimize(t->Rows());
        s.PauseTiming();
        t.reset();
        s.ResumeTiming();
    }
    s.SetBytesProcessed(static_cast<std::int64_t>(texto.size()) * s.iterations());
}

void BM_Copiar_Todo(benchmark::State& s) {
    auto t = llena(static_cast<std::int32_t>(s.range(0)));
    for (auto _ : s) {
        t->Copiar_Todo_Portapapeles();
        benchmark::DoNotOptimize(portapapeles.t.size());
    }
}

void BM_Fichero_Grabar(benchmark::State& s) {
    auto t = llena(static_cast<std::int32_t>(s.range(0)));
    const std::string ruta = (vlm::bench::Carpeta_Temporal() / "tabla_bench.tb0").string();
    for (auto _ : s) t->Tablero_Grabar(ruta);
    // The size is read after the loop, once the file has been written.
    s.SetBytesProcessed(static_cast<std::int64_t>(std::filesystem::file_size(ruta)) * s.iterations());
}

void BM_Fichero_Leer(benchmark::State& s) {
    const std::string ruta = (vlm::bench::Carpeta_Temporal() / "tabla_bench.tb0").string();
    // The full grid is a temporary, destroyed at the end of this statement, so only the file
    // remains when reading is timed.
    llena(static_cast<std::int32_t>(s.range(0)))->Tablero_Grabar(ruta);
    auto t = rejilla(1);
    for (auto _ : s) t->Tablero_Leer(ruta);
    std::filesystem::remove(ruta);
}

void BM_Eliminar_Vacias(benchmark::State& s) {
    const auto n = static_cast<std::int32_t>(s.range(0));
    for (auto _ : s) {
        s.PauseTiming();
        // The pass removes the empty rows, so each iteration needs a freshly filled grid, made
        // while the clock is stopped.
        auto t = llena(n);
        s.ResumeTiming();
        t->Eliminar_Filas_Vacias();
        benchmark::DoNotOptimize(t->Rows());
        s.PauseTiming();
        t.reset();
        s.ResumeTiming();
    }
}

// Expands to the calls chained after BENCHMARK(...), so each use supplies its own semicolon. One
// iteration per size means that each figure is a single run.
#define TAMAÑOS ->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1)
BENCHMARK(BM_Llenar_TextMatrix) TAMAÑOS;
BENCHMARK(BM_Aplicar_Formatos) TAMAÑOS;
BENCHMARK(BM_Pegar_TSV) TAMAÑOS;
BENCHMARK(BM_Copiar_Todo) TAMAÑOS;
BENCHMARK(BM_Fichero_Grabar) TAMAÑOS;
BENCHMARK(BM_Fichero_Leer) TAMAÑOS;
BENCHMARK(BM_Eliminar_Vacias) TAMAÑOS;

// Python's csv module reading the same text, in seconds (-1 without python).
double tiempo_csv(std::int32_t n) {
    const auto ruta = vlm::bench::Carpeta_Temporal() / "tabla_bench.tsv";
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // Python opens it; binary mode keeps the \r\n endings as they are.
    std::ofstream(ruta, std::ios::binary) << tsv(n);
    const auto guion = vlm::bench::Carpeta_Temporal() / "tabla_bench_csv.py";
    std::ofstream(guion) << "import csv, sys, time\n"
                            "t = time.perf_counter()\n"
                            "with open(sys.argv[1], newline='') as f:\n"
                            "    filas = list(csv.reader(f, delimiter='\\t'))\n"
                            "print(time.perf_counter() - t)\n";
    std::string py = std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
    // The script times itself around the read and prints the seconds, so the start-up of the
    // interpreter is not counted.
    const auto r = vlm::test::ejecuta({py, guion.string(), ruta.string()}, vlm::test::opciones().sin_errores());
    double t = -1;
    // A failed run or output that is not a number both end as -1, which main reports as not run.
    if (r.estado != 0 || std::sscanf(r.salida.c_str(), "%lf", &t) != 1) t = -1;
    std::filesystem::remove(ruta);
    std::filesystem::remove(guion);
    return t;
}

// Bytes the heap has handed out and not been given back.
long en_uso() { return static_cast<long>(mallinfo2().uordblks); }

// What a grid of a million rows holds beside the text of its cells.
void memoria() {
    const std::int32_t n = 1000000;
    const std::string ruta = (vlm::bench::Carpeta_Temporal() / "tabla_bench_mem.tb0").string();
    std::size_t texto = 0;
    {
        auto t = llena(n);
        // Frees the pasted text as well as its length; clear alone would keep the capacity on the
        // heap.
        portapapeles.t.clear();
        portapapeles.t.shrink_to_fit();
        t->Tablero_Grabar(ruta);
        // Sums the bytes of every cell, heading row and column included, while the full grid is
        // alive. That grid is gone before the first heap reading.
        for (std::int32_t r = 0; r < t->Rows(); ++r)
            for (std::int32_t c = 0; c < t->Cols(); ++c) texto += t->Celdas().texto(r, c).size();
    }
    auto t = rejilla(1);
    // The small grid already exists here, so the difference is what reading the file adds to it.
    // The second reading comes while the grid is still alive.
    const long antes = en_uso();
    t->Tablero_Leer(ruta);
    const long despues = en_uso();
    std::filesystem::remove(ruta);
    std::printf("grid of %d rows x 8 columns read from its table file: %.1f MB of heap for %.1f MB of cell text\n", n,
                (despues - antes) / 1048576.0, texto / 1048576.0);
}

}  // namespace

int main(int argc, char** argv) {
    // Must precede QApplication, which picks its platform plugin when constructed; offscreen needs
    // no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vlm::platform::set_portapapeles(&portapapeles);
    vlm::platform::set_dialogos(&cajas);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    memoria();
    // The same three sizes as the benchmarks, so the figures can be read side by side.
    for (std::int32_t n : {10000, 100000, 1000000}) {
        const double t = tiempo_csv(n);
        if (t >= 0) std::printf("python csv reading the same %d rows: %.3f s\n", n, t);
        else std::printf("python csv: not run (no python3)\n");
    }
    return 0;
}
