/*
 * Checks how a menu table is made from marked text lines, by Construye from lines in memory and by
 * Lee_Menu from a file. The first character decides what a line becomes: "*" opens a group, "="
 * adds a command, "+" a button with a sub-menu and "-" an entry of that sub-menu. Groups, buttons
 * and entries count from 1 behind an element 0, so an array's size is one more than its count.
 * Expected places and widths are worked from row steps and caption lengths, and refused input is
 * told apart by its error number.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "libs/Vlm4_menuO1/menu_tabla.h"
#include "types/cp1252.h"

using namespace vlm::menu;

namespace {
// A refused list is reported with its description but does not stop the test, because gtest's
// ASSERT macros cannot leave a function that returns a value. The caller then gets whatever
// Construye left in t.
T_menu01 construye(const std::vector<std::string>& L) {
    T_menu01 t;
    Fallo f;
    EXPECT_TRUE(Construye(L, t, f)) << f.descripcion;
    return t;
}
}  // namespace

TEST(MenuTabla, EjemploDelFichero) {
    T_menu01 t;
    Fallo f;
    ASSERT_TRUE(Lee_Menu(std::string(VLM_TEST_DATA) + "/ejemplo.txt", t, f));
    ASSERT_EQ(t.NuF, 1);
    const T_Form01& g = t.Frm[1];
    EXPECT_EQ(g.Nombre, "Archivo");
    EXPECT_EQ(g.Nub, 3);
    EXPECT_EQ(g.Bt[1].Texto, "Nuevo");
    EXPECT_EQ(g.Bt[1].key, "N");
    EXPECT_EQ(g.Bt[1].Info, "1101");
    EXPECT_EQ(g.Bt[1].Rur, 30);
    EXPECT_EQ(g.Bt[2].Tipo, 7);
    EXPECT_EQ(g.Bt[2].Info, "-");
    EXPECT_EQ(g.Bt[2].Rur, 390);
    EXPECT_EQ(g.Bt[3].Tipo, 4);
    // Commands are 360 apart, so row 2 lies at 30 + 360 = 390. The separator in row 2 takes only
    // 115, which puts row 3 at 505.
    EXPECT_EQ(g.Bt[3].Rur, 505);
    EXPECT_EQ(g.Bt[3].NumSub, 2);
    // The last entry's 390 plus its 360 and a margin of 30.
    EXPECT_EQ(g.Bt[3].AltoSb, 780);
    EXPECT_EQ(g.Bt[3].SubMn[1].Rur, 30);
    EXPECT_EQ(g.Bt[3].SubMn[2].Rur, 390);
    EXPECT_EQ(g.Bt[3].SubMn[1].Texto, "Uno");
    EXPECT_EQ(g.Bt[3].SubMn[1].key, "U");
    // "dos, tres": 9 characters, first "," at 4: 2*9 - 4 + 4 = 18.
    EXPECT_EQ(g.Bt[3].AnchoB, (18 + 5) * 120);
    EXPECT_EQ(g.Bt[3].AnchoSb, (18 + 5) * 120 + 100);
    // The last row's 505 plus its 360 and a margin of 100.
    EXPECT_EQ(g.alto, 965);
    // Widest group line is "nuevo;N" / "abrir" / empty: 7 characters.
    EXPECT_EQ(g.AnchoB, (7 + 3) * 120);
    EXPECT_EQ(g.Ancho, g.AnchoB + 100);
}

TEST(MenuTabla, CasosLimite) {
    {  // empty file
        T_menu01 t = construye({});
        EXPECT_EQ(t.NuF, 0);
        EXPECT_EQ(t.Frm.size(), 1u);
    }
    {  // group after group
        T_menu01 t = construye({"*     A", "*     B"});
        ASSERT_EQ(t.NuF, 2);
        EXPECT_EQ(t.Frm[1].Nub, 0);
        EXPECT_EQ(t.Frm[1].Bt.size(), 1u);
        // Without rows the width is that of a 2-character line, (2 + 3) * 120. The height still
        // follows from the last element, here element 0 one step before row 1: -330 + 360 + 100 =
        // 130.
        EXPECT_EQ(t.Frm[1].AnchoB, 600);
        EXPECT_EQ(t.Frm[1].Ancho, 700);
        EXPECT_EQ(t.Frm[1].alto, 130);
        EXPECT_EQ(t.Frm[1].Bt[0].Rur, -330);
    }
    {  // three commands; command, separator, command; comment lines between
        T_menu01 t = construye({"*     A", "=1001 a", " comentario", "=1002Ab;", "=1003ab", "*     B", "=2001 x", ".",
                                "#", "=2002 y"});
        EXPECT_EQ(t.Frm[1].Bt[1].Rur, 30);
        EXPECT_EQ(t.Frm[1].Bt[2].Rur, 390);
        EXPECT_EQ(t.Frm[1].Bt[3].Rur, 750);
        EXPECT_EQ(t.Frm[1].alto, 1210);
        EXPECT_EQ(t.Frm[1].Bt[2].Icono, 1);
        EXPECT_EQ(t.Frm[1].Bt[3].Icono, 0);  // lower case "a" gives 0
        // The character right after the four digits picks the icon, and the caption starts behind
        // it with its first letter raised, so "Ab;" gives icon 1, "B" and an empty key.
        EXPECT_EQ(t.Frm[1].Bt[2].Texto, "B");
        EXPECT_EQ(t.Frm[1].Bt[2].key, "");
        // Of "." and "#" only one takes a row: "=2002 y" is row 3, and 505 shows a separator in
        // row 2.
        EXPECT_EQ(t.Frm[2].Bt[3].Rur, 505);
        EXPECT_EQ(t.Frm[2].alto, 965);
    }
    {  // "+" without "-", stray "-", ";" at column 7, accented upper case, B style
        T_menu01 t = construye({"-9999      suelto", "*     grupo sin cambiar", "+3000 x", "=3001Bárbol", "=3002 ;Ctrl+F5",
                                "-3003      suelto"});
        // Both "-" lines are dropped without an error: the first has no group yet, the last
        // follows a "=" command and not a "+" button.
        ASSERT_EQ(t.NuF, 1);
        EXPECT_EQ(t.Frm[1].Nombre, "grupo sin cambiar");
        EXPECT_EQ(t.Frm[1].Nub, 3);
        const T_Boton01& s = t.Frm[1].Bt[1];
        EXPECT_EQ(s.NumSub, 0);
        EXPECT_EQ(s.SubMn.size(), 1u);
        // A sub-menu without entries is measured from element 0 as well: -330 + 360 + 30 = 60, and
        // (2 + 5) * 120 = 840 for the button width.
        EXPECT_EQ(s.AltoSb, 60);
        EXPECT_EQ(s.AnchoSb, 940);
        EXPECT_EQ(s.AnchoB, 840);
        EXPECT_EQ(t.Frm[1].Bt[2].Texto, "Árbol");
        EXPECT_EQ(t.Frm[1].Bt[2].Icono, 2);
        EXPECT_EQ(t.Frm[1].Bt[3].Texto, "");
        EXPECT_EQ(t.Frm[1].Bt[3].key, "Ctrl+F5");
    }
}

TEST(MenuTabla, SinTopesFijos) {
    // A group of 200 commands with a 300-character caption and 1500 lines:
    // the original's 16-bit sums and 900-line cap are gone.
    std::vector<std::string> L{"*     Grande"};
    for (int i = 0; i < 200; ++i) L.push_back("=" + std::to_string(5000 + i) + " " + std::string(i == 7 ? 300 : 5, 'x'));
    for (int i = 0; i < 1300; ++i) L.push_back(" relleno");
    T_menu01 t = construye(L);
    EXPECT_EQ(t.Frm[1].Nub, 200);
    // The place is 71670 and the width below 36360, both past 32767, the top of a 16-bit integer.
    EXPECT_EQ(t.Frm[1].Bt[200].Rur, 30 + 199 * 360);
    EXPECT_EQ(t.Frm[1].AnchoB, (300 + 3) * 120);
}

TEST(MenuTabla, FicheroDañadoSeRechaza) {
    struct Caso {
        std::vector<std::string> lineas;
    } casos[] = {
        {{"=1001 antes de todo grupo", "*     A"}},
        {{"*     A", "=1001 a", "", "=1002 tras la línea vacía"}},
    };
    // A fresh table and Fallo for each list, so that the number checked comes from this call.
    for (const auto& c : casos) {
        T_menu01 t;
        Fallo f;
        EXPECT_FALSE(Construye(c.lineas, t, f));
        EXPECT_EQ(f.numero, 9);
    }
    // A line longer than any panel can show: a caption, a sub-menu entry, a
    // comment. The longest allowed one still reads.
    const std::string largo(kLargoMaximoLinea - 6, 'x');
    // The six characters of "=1001 " bring this line to exactly kLargoMaximoLinea, so the same
    // line with one more "x" is refused below. The limit counts the whole line, prefix included.
    EXPECT_EQ(construye({"*     A", "=1001 " + largo}).Frm[1].AnchoB, static_cast<std::int32_t>((largo.size() + 3) * 120));
    for (const auto& lineas : std::vector<std::vector<std::string>>{{"*     A", "=1001 " + largo + "x"},
                                                                   {"*     A", "+1001 a", "-1002      " + largo},
                                                                   {std::string(kLargoMaximoLinea + 1, '#'), "*     A"}}) {
        T_menu01 t;
        Fallo f;
        EXPECT_FALSE(Construye(lineas, t, f));
        EXPECT_EQ(f.numero, 6);
    }
    // Reading keeps the previous table on any failure.
    T_menu01 previa = construye({"*     Previo"});
    Fallo f;
    EXPECT_FALSE(Lee_Menu("/no/existe/Menu 2025.txt", previa, f));
    EXPECT_EQ(f.numero, 53);
    EXPECT_EQ(previa.Frm[1].Nombre, "Previo");
    auto tmp = std::filesystem::temp_directory_path() / "menu_dañado.txt";
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before Lee_Menu opens it. Binary mode keeps the written "\r\n" as it is on every platform.
    std::ofstream(tmp, std::ios::binary) << "*     B\r\n=2001 b\r\n\r\n=2002 c\r\n";
    EXPECT_FALSE(Lee_Menu(tmp.string(), previa, f));
    EXPECT_EQ(previa.Frm[1].Nombre, "Previo");
    // A sub-menu entry of 9 MB, whose panel width once overflowed.
    std::ofstream(tmp, std::ios::binary | std::ios::trunc)
        << "*     B\r\n+2001 b\r\n-2002      a," << std::string(9'000'000, 'x') << "\r\n";
    // By the rule for entries, 9,000,002 characters with the "," at 2 count as 18,000,006, and
    // (18,000,006 + 5) * 120 = 2,160,001,320 is above the 32-bit limit of 2,147,483,647.
    EXPECT_FALSE(Lee_Menu(tmp.string(), previa, f));
    EXPECT_EQ(f.numero, 6);
    EXPECT_EQ(previa.Frm[1].Nombre, "Previo");
    std::filesystem::remove(tmp);
}

TEST(MenuTabla, FicheroDelPrograma) {
    T_menu01 t;
    Fallo f;
    ASSERT_TRUE(Lee_Menu(std::string(VLM_RECURSOS) + "/Menu 2025.txt", t, f)) << f.descripcion;
    // Stops the test here when groups are lacking, since Frm[1] is read next.
    ASSERT_GE(t.NuF, 14);
    EXPECT_LE(t.NuF, 16);  // one tab per group
    EXPECT_EQ(t.Frm[1].Nombre, "Archivo");
    bool abrir = false, idiomas = false;
    int entradas = 0;
    for (int g = 1; g <= t.NuF; ++g) {
        EXPECT_EQ(t.Frm[g].Nub + 1, static_cast<int>(t.Frm[g].Bt.size()));
        for (int b = 1; b <= t.Frm[g].Nub; ++b) {
            const T_Boton01& e = t.Frm[g].Bt[b];
            // Separators carry "-" in Info and no caption, so the checks on code and text would
            // fail for them.
            if (e.Tipo == 7) continue;
            ++entradas;
            EXPECT_EQ(e.Info.size(), 4u) << e.Texto;
            EXPECT_FALSE(e.Texto.empty()) << e.Info;
            if (e.Info == "1201") abrir = e.Texto == "Abrir..." && e.key == "Ctrl+A";
            if (e.Info == "1850") idiomas = e.Tipo == 4 && e.NumSub == 6 && e.SubMn[1].Info == "1851";
        }
    }
    EXPECT_TRUE(abrir);
    EXPECT_TRUE(idiomas);  // the language button's sub-menu
    EXPECT_GT(entradas, 100);
}
