/*
 * Checks the number, text and file-name helpers, mostly from tables: a local struct holds an input
 * with its expected result, and a loop runs the helper on each row and adds the row's input to any
 * failure. Numbers are read in two ways, leniently, where rubbish gives 0, and strictly, where it
 * throws, so "abc" is a good row for S_Val and an error for CInt. The field-splitting test also
 * covers the count that S_LeeTira leaves behind for S_LeeTira_Cuenta. The last test needs a disk
 * and works in a temporary folder.
 */
#include "common/texto.h"

#include "common/errores.h"

#include <gtest/gtest.h>

#include <clocale>
#include <fstream>
#include <limits>

#include "vlm_test/support.h"

TEST(Texto, RunsUnderADecimalCommaLocaleWhenInstalled) {
    // The helpers must not depend on it; this only records what was tested.
    const char* punto = std::localeconv()->decimal_point;
    // GTEST_SKIP leaves the test at once, so the report says skipped when the process runs with
    // another decimal point.
    if (std::string(punto) != ",") GTEST_SKIP() << "no decimal-comma locale installed";
    SUCCEED();
}

TEST(Texto, S_Val) {
    struct Caso { const char* t; double v; };
    // "1.234,5" has its comma made a point, and that second point ends the number at 1.234. "--3"
    // stops at the second sign, before any digit, and gives 0. "1E" has no exponent digit, so the
    // E is left out.
    const Caso casos[] = {
        {"12,5", 12.5}, {"12.5", 12.5}, {"1.234,5", 1.234}, {"", 0}, {" 7 5", 75},
        {"abc", 0}, {"-3.5E2", -350}, {"2D3", 2000}, {"1e-2x", 0.01}, {"+\t4 . 2", 4.2},
        {"1E", 1}, {"&H10", 16}, {"&HFFFF", -1}, {"&h1 0000", 65536}, {"&O17", 15},
        {"1E400", 0}, {"-", 0}, {".5", 0.5}, {"12abc", 12}, {"3-4", 3}, {"--3", 0},
    };
    for (const auto& c : casos) EXPECT_DOUBLE_EQ(S_Val(c.t), c.v) << '"' << c.t << '"';
}

TEST(Texto, S_FM0) {
    struct Caso { double v; int n, w; const char* esperado; };
    // w is the width of the whole part alone: {12.3, 2, 6} puts four blanks before 12 and then
    // adds .30, nine characters in all.
    const Caso casos[] = {
        {2.375, 2, 0, "2.38"},   {-2.5, 0, 0, "-3"},        {2.5, 0, 0, "3"},
        {12.3, 2, 6, "    12.30"}, {123456.7, 1, 3, "123456.7"}, {1.005, 2, 0, "1.01"},
        {2.675, 2, 0, "2.68"},   {0, 2, 0, "0.00"},          {-0.001, 2, 0, "0.00"},
        {0.5, 0, 0, "1"},        {0.004, 2, 0, "0.00"},      {0.005, 2, 0, "0.01"},
        {9.999, 2, 0, "10.00"},  {-12.3, 1, 5, "  -12.3"},   {1234567.891, 20, 0, "1234567.891000000000000"},
        {1e20, 0, 0, "100000000000000000000"}, {7, -1, 0, "7"}, {0.1, 3, 0, "0.100"},
        // Halves of the decimal text, not of the binary value, near and far.
        {1234567.8915, 3, 0, "1234567.892"}, {-0.0005, 3, 0, "-0.001"}, {440123.4565, 3, 0, "440123.457"},
        {4470000.0625, 3, 0, "4470000.063"}, {99999999999.9995, 3, 0, "100000000000.000"},
        {-12.5, 3, 0, "-12.500"}, {-0.0004, 3, 0, "0.000"},
    };
    for (const auto& c : casos) EXPECT_EQ(S_FM0(c.v, c.n, c.w), c.esperado) << c.v << " N=" << c.n;
    EXPECT_EQ(S_FM0("3,1", 3), "3.100");
    EXPECT_EQ(S_FM0("no", 2), "0.00");
    EXPECT_EQ(S_FM("2,375", 2), "2.38");
    // Infinity gives an empty text here, whereas S_FM_Añade called directly writes it as 0.
    EXPECT_EQ(S_FM0(std::numeric_limits<double>::infinity(), 2), "");
}

TEST(Texto, TextoDeAndStrictConversions) {
    EXPECT_EQ(vlm::texto_de(1.5), "1.5");
    EXPECT_EQ(vlm::texto_de(0.1 + 0.2), "0.3");
    EXPECT_EQ(vlm::texto_de(1e20), "1E+20");
    EXPECT_EQ(vlm::texto_de(0.00001), "1E-05");
    EXPECT_EQ(vlm::texto_de(1234.5f), "1234.5");
    EXPECT_EQ(vlm::texto_de(-42), "-42");
    EXPECT_EQ(vlm::CInt("2,5"), 2);  // half to even
    EXPECT_EQ(vlm::CInt(" 3.5 "), 4);
    EXPECT_EQ(vlm::CInt("-32768"), -32768);
    // Halfway between 32767 and 32768 the even one wins, and 32768 is one past the range: the
    // limits apply to the rounded value.
    EXPECT_THROW(vlm::CInt("32767.5"), vlm::VbError);
    EXPECT_THROW(vlm::CInt("abc"), vlm::VbError);
    EXPECT_THROW(vlm::CInt(""), vlm::VbError);
    EXPECT_THROW(vlm::CInt("12x"), vlm::VbError);
    EXPECT_THROW(vlm::CSng("1E39"), vlm::VbError);
    try {
        vlm::CInt("40000");
    } catch (const vlm::VbError& e) {
        // The number tells an overflow (6) from a text that is no number (13).
        EXPECT_EQ(e.numero(), 6);
    }
}

TEST(Texto, S_Sp) {
    EXPECT_EQ(S_Sp("ab", 5), "   ab");
    // W is a least width and cuts nothing: six characters stay six, with the first one blanked.
    EXPECT_EQ(S_Sp("abcdef", 3), " bcdef");
    EXPECT_EQ(S_Sp("", 0), "");
    EXPECT_EQ(S_Sp("ñu", 0), " u");   // one character, two bytes
    EXPECT_EQ(S_Sp("ñ", 3), "  ñ");
    EXPECT_EQ(S_Sp(1.5, 5), "  1.5");
}

TEST(Texto, S_LeeTira) {
    struct Caso { const char* linea; std::vector<std::string> campos; };
    const Caso casos[] = {
        {"a b", {"a", "b"}},
        {"a,,b", {"a", "", "b"}},
        {"a ,b", {"a", "b"}},
        {"a , b", {"a", "b"}},
        {",a", {"", "a"}},
        {"a,", {"a"}},
        {"\"x y\",z", {"x y", "z"}},
        {"\"\" z", {"", "z"}},
        {"ab\"c", {"ab\"c"}},
        {"  uno   dos\ttres  ", {"uno", "dos\ttres"}},
        {"\"abc", {"\"abc"}},
        {"1,5 2,5", {"1", "5", "2", "5"}},
    };
    for (const auto& c : casos) {
        VArray<std::string> w;
        // Starts at a count that no line can give, so a call that left it unset would show.
        std::int32_t n = -1;
        S_Lee_Tira_1(c.linea, n, w);
        // ASSERT and not EXPECT: the loop below indexes campos up to n, so a wrong count must end
        // the test before it reads past the vector.
        ASSERT_EQ(n, static_cast<std::int32_t>(c.campos.size())) << c.linea;
        ASSERT_EQ(w.UBound(), n) << c.linea;
        EXPECT_EQ(w[0], "");
        for (std::int32_t i = 1; i <= n; ++i) EXPECT_EQ(w[static_cast<std::size_t>(i)], c.campos[i - 1]) << c.linea;
    }
    VArray<std::string> w;
    w.ReDim(2);
    w[1] = "queda";
    std::int32_t n = 9;
    S_Lee_Tira_1("   ", n, w);  // blank line: count 0, array untouched
    EXPECT_EQ(n, 0);
    EXPECT_EQ(w[1], "queda");
    // Unlike S_Lee_Tira_1 on a blank line, S_LeeTira empties the array before it looks at the
    // text, so "queda" goes.
    S_LeeTira("", w);
    EXPECT_EQ(w.UBound(), 0);
    EXPECT_EQ(S_LeeTira_Cuenta(), 0);
}

TEST(Texto, FileNames) {
    struct Caso { const char* nombre; const char* con_ext; const char* sin_ext; const char* ruta; };
    const Caso casos[] = {
        {"C:\\Datos\\plano.dxf", "plano.dxf", "plano", "C:\\Datos"},
        {"/home/ana/obra/plano.dxf", "plano.dxf", "plano", "/home/ana/obra"},
        {"/home/ana\\mezcla/plano.dxf", "plano.dxf", "plano", "/home/ana\\mezcla"},
        {"C:\\Datos\\plano", "plano", "", "C:\\Datos"},
        {"C:\\Datos\\a.b.dxf", "a.b.dxf", "", "C:\\Datos"},
        {"C:\\Datos\\foto.jpeg", "foto.jpeg", "", "C:\\Datos"},
        {"plano.dxf", "plano.dxf", "plano", ""},
        {"", "", "", ""},
        {"C:\\", "", "", ""},
        {"C:\\Datos\\", "", "", "C:\\Datos"},
        {"/a", "a", "", ""},
        {"/home/.bashrc", ".bashrc", "", "/home"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(S_Extrae_Nombre_de_Ruta(c.nombre), c.con_ext) << c.nombre;
        EXPECT_EQ(S_Extrae_Nomb_sin_Ext(c.nombre), c.sin_ext) << c.nombre;
        EXPECT_EQ(S_Extrae_Ruta_de_Nombre(c.nombre), c.ruta) << c.nombre;
    }
}

TEST(Texto, Existe_Fichero) {
    vlm::test::TempDir d;
    // The unnamed stream is destroyed at the end of the statement, which closes the file before it
    // is looked for.
    std::ofstream(d.path() / "x.vel") << "x";
    EXPECT_TRUE(Existe_Fichero((d.path() / "x.vel").string()));
    EXPECT_TRUE(Existe_Fichero(d.str()));
    EXPECT_FALSE(Existe_Fichero((d.path() / "no.vel").string()));
    EXPECT_FALSE(Existe_Fichero(""));
}
