// The points' workbook read back by an independent reader (openpyxl):
// numbers are number cells with every digit, names and codes text, in any
// locale; a failed write leaves the old file as it was.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "common/fichero_atomico.h"
#include "libs/Vlm4_Excel/c_excel1.h"
#include "vlm_test/programa.h"

namespace {

// Gives back only what the command printed, so a test compares it with literal text and a command
// that prints nothing yields a mismatch.
std::string salida_de(const std::vector<std::string>& orden) {
    return vlm::test::ejecuta(orden, vlm::test::opciones().sin_errores()).salida;
}

// Parallel columns, one row per index. They must grow together through añade, because n() takes
// the row count from X alone.
struct Puntos {
    VArray<std::string> N, C;
    VArray<double> X, Y, Z;
    // ReDim(0) leaves an element 0 in each column, so the first push_back lands at index 1 and
    // UBound() equals the number of rows.
    Puntos() { N.ReDim(0), C.ReDim(0), X.ReDim(0), Y.ReDim(0), Z.ReDim(0); }  // element 0 unused
    void añade(const std::string& n, double x, double y, double z, const std::string& c) {
        N.push_back(n), X.push_back(x), Y.push_back(y), Z.push_back(z), C.push_back(c);
    }
    std::int32_t n() const { return X.UBound(); }
};

TEST(Excel_Puntos, LasCifrasSonNumerosYLosNombresTexto) {
    Puntos p;
    p.añade("1", 512345.6789012345, 4712345.123456789, -0.5, "EST");
    p.añade("B;2,\"x\"", 0.1, 1e-7, 1234.5, "");
    p.añade("007", -3.25, 2, 0, "árbol");
    const std::string ruta = ::testing::TempDir() + "puntos_excel_test.xlsx";
    // German and Spanish write decimals with a comma, which would spoil numbers formatted through
    // the locale. A locale not installed on the machine makes setlocale return null and its round
    // is skipped.
    for (const char* loc : {"C", "de_DE.UTF-8", "es_ES.UTF-8"}) {
        if (!std::setlocale(LC_ALL, loc)) continue;
        SCOPED_TRACE(loc);
        std::vector<std::int32_t> avances;
        vlm::excel::Escribe_Puntos(ruta, p.n(), p.N, p.X, p.Y, p.Z, p.C, 2,
                                   [&](std::int32_t i) { avances.push_back(i); });
        // Back to "C" before the checks, so that the chosen locale covers the write alone.
        std::setlocale(LC_ALL, "C");
        // Three rows with a step of 2 report progress once, at row 2; the end of the write adds no
        // call.
        EXPECT_EQ(avances, (std::vector<std::int32_t>{2}));
        // Each cell is printed as type and repr, which tells the number 7 from the text '007'. An
        // empty cell prints its type and nothing after the colon.
        const std::vector<std::string> py = {
            "/usr/bin/python3", "-c",
            "import openpyxl,sys\n"
            "ws=openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
            "for r in ws.iter_rows(values_only=True):\n"
            " print('|'.join(type(v).__name__+':'+(repr(v) if v is not None else '') for v in r))",
            ruta};
        // The first column is the row number. The values 2 and 0 come back as int because openpyxl
        // reads whole numbers that way.
        EXPECT_EQ(salida_de(py),
                  "int:1|str:'1'|float:512345.6789012345|float:4712345.123456789|float:-0.5|str:'EST'\n"
                  "int:2|str:'B;2,\"x\"'|float:0.1|float:1e-07|float:1234.5|NoneType:\n"
                  "int:3|str:'007'|float:-3.25|int:2|int:0|str:'árbol'\n");
    }
    std::filesystem::remove(ruta);
}

TEST(Excel_Puntos, UnaEscrituraFallidaNoTocaElFicheroAnterior) {
    Puntos p;
    p.añade("1", 1, 2, 3, "");
    const std::string ruta = ::testing::TempDir() + "puntos_excel_viejo.xlsx";
    { std::ofstream(ruta) << "viejo"; }
    // Names missing for the count given: nothing is written.
    EXPECT_THROW(vlm::excel::Escribe_Puntos(ruta, 2, p.N, p.X, p.Y, p.Z, p.C, 1, {}), vlm::ErrorFichero);
    std::ifstream f(ruta);
    std::string s;
    f >> s;
    EXPECT_EQ(s, "viejo");
    std::size_t restos = 0;
    // Counts temporary files left beside the target: rfind with position 0 matches only at the
    // start of the name.
    for (const auto& e : std::filesystem::directory_iterator(::testing::TempDir()))
        restos += e.path().filename().string().rfind("puntos_excel_viejo.xlsx.tmp", 0) == 0;
    EXPECT_EQ(restos, 0u);
    std::filesystem::remove(ruta);
    // A folder that does not exist.
    EXPECT_THROW(vlm::excel::Escribe_Puntos("/nonexistent-dir/x.xlsx", 1, p.N, p.X, p.Y, p.Z, p.C, 1, {}),
                 vlm::ErrorFichero);
}

}  // namespace
