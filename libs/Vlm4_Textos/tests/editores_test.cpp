// What the coordinate windows and the text and title-block editors hand
// back, from the texts of their table rows.
#include <gtest/gtest.h>

#include "common/texto.h"
#include "libs/Vlm4_Textos/editor_puntos.h"
#include "libs/Vlm4_Textos/editor_textos.h"

using namespace vlm::textos;

namespace {

// Checks how table rows, held as texts, become the 1-based arrays of points, texts and title-block
// pairs, with no window open. For points, Conjunto owns the arrays and its p is bound to them, so
// a call given c.p shows its results in c.n, c.X or c.Capas. The tests take filas(), the table as
// it stands unedited, change some rows and read the arrays back. A row's leading number ties it to
// its old point and comes back in Nivel, 0 for a new row. A copied Conjunto would keep a p bound
// to the first one.
struct Conjunto {
    std::int32_t n = 0, nc = 0;
    VArray<double> X, Y, Z;
    VArray<std::string> Nombre, Codigo, Capas;
    VArray<std::int32_t> Nivel;
    VArray<std::int16_t> Capa;
    Puntos_Editor p{n, X, Y, Z, Nombre, Codigo, Nivel, Capa, nc, Capas};
    Conjunto(int puntos, std::vector<std::string> capas) {
        n = puntos;
        for (auto* a : {&X, &Y, &Z}) a->ReDim(n);
        Nombre.ReDim(n);
        Codigo.ReDim(n);
        Nivel.ReDim(n);
        Capa.ReDim(n);
        for (int i = 1; i <= n; ++i) {
            X[i] = 1000 + i;
            Y[i] = 2000 + i;
            Z[i] = i;
            Nombre[i] = std::to_string(i);
            Capa[i] = 1;
        }
        nc = static_cast<std::int32_t>(capas.size());
        Capas.ReDim(nc);
        for (int i = 1; i <= nc; ++i) Capas[i] = capas[static_cast<std::size_t>(i - 1)];
    }
    // std::to_string writes six decimals, so 1001 goes out as "1001.000000" and reads back
    // unchanged. Capas[Capa[i]] needs the layer to exist: a set built without layers cannot use
    // this.
    std::vector<Fila_Utm> filas() const {
        std::vector<Fila_Utm> f;
        for (int i = 1; i <= n; ++i)
            f.push_back({std::to_string(i), Nombre[i], std::to_string(X[i]), std::to_string(Y[i]), std::to_string(Z[i]),
                         Codigo[i], Capas[Capa[i]]});
        return f;
    }
};

TEST(Editor_Utm, AceptarSinCambiosDevuelveLoMismoConSuOrden) {
    Conjunto c(3, {"Puntos"});
    const auto filas = c.filas();
    EXPECT_FALSE(Actualiza_Editor_Utm(filas, c.p));
    ASSERT_EQ(c.n, 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(c.Nivel[i], i);
        EXPECT_DOUBLE_EQ(c.X[i], 1000 + i);
        EXPECT_EQ(c.Capa[i], 1);
    }
    EXPECT_EQ(c.nc, 1);
}

TEST(Editor_Utm, FilasNuevasCapasLimpiadasYFilasCero) {
    Conjunto c(2, {"Puntos"});
    auto filas = c.filas();
    filas[1].capa = "Vías 2";
    // Rows added: two zero rows (only the first stays), an empty one, a real one.
    filas.push_back({"", "n1", "0", "0", "0", "", "Puntos"});
    filas.push_back({"", "n2", "0", "0", "0", "", "Puntos"});
    filas.push_back({"", "n3", "", "", "", "", "Puntos"});
    filas.push_back({"", "n4", "5", "6", "7", "", ""});
    EXPECT_TRUE(Actualiza_Editor_Utm(filas, c.p));
    // Two rows passed in and four added make six; n2 (a second zero row) and n3 (blank
    // coordinates) are dropped, which leaves 4.
    ASSERT_EQ(c.n, 4);
    EXPECT_EQ(c.Nombre[3], "n1");
    EXPECT_EQ(c.Nombre[4], "n4");
    EXPECT_EQ(c.Nivel[3], 0);
    EXPECT_EQ(c.Nivel[4], 0);
    // The cleaned "V_as_2" joins as layer 2. The blank layer of n4 becomes "Puntos_", a third
    // layer distinct from the "Puntos" already there.
    ASSERT_EQ(c.nc, 3);
    EXPECT_EQ(c.Capas[2], "V_as_2");
    EXPECT_EQ(c.Capa[2], 2);
    EXPECT_EQ(c.Capas[3], "Puntos_");
    EXPECT_EQ(c.Capa[4], 3);

    // A passed-in zero point: no new zero row survives.
    Conjunto d(1, {"Puntos"});
    d.X[1] = d.Y[1] = d.Z[1] = 0;
    // Taken after the coordinates are set to zero, so point 1 is itself the zero row that shuts
    // out "z".
    auto f2 = d.filas();
    f2.push_back({"", "z", "0", "0", "0", "", "Puntos"});
    Actualiza_Editor_Utm(f2, d.p);
    EXPECT_EQ(d.n, 1);

    // No layers passed: "Puntos" at least.
    Conjunto e(1, {});
    // The row is written by hand because filas() would look up layer 1, which this set does not
    // have.
    Actualiza_Editor_Utm({{"1", "a", "1", "2", "3", "", "Puntos"}}, e.p);
    ASSERT_GE(e.nc, 1);
    EXPECT_EQ(e.Capas[1], "Puntos");
}

// The table shows three decimals: a cell still showing them keeps the
// point's own digits, in whatever row its point now stands; an edited cell
// is read as typed, with a decimal comma.
TEST(Editor_Utm, UnaCeldaSinEditarGuardaLosDigitosDelPunto) {
    Conjunto c(3, {"Puntos"});
    for (int i = 1; i <= 3; ++i) {
        // These offsets lie below the third decimal: X[1] is 1001.0004567 but its cell shows
        // 1001.000, so a value read back from the cell would lose the rest.
        c.X[i] += 0.0004567;
        c.Y[i] += 0.000123;
        c.Z[i] += 0.00049;
    }
    // Copied before the call, which rewrites c's arrays in row order.
    const VArray<double> X = c.X, Y = c.Y, Z = c.Z;
    std::vector<Fila_Utm> filas;
    // Row 1 holds point 3, row 2 point 1 and row 3 point 2, so digits matched by row position
    // instead of by the leading number would land on the wrong point.
    for (int i : {3, 1, 2})
        filas.push_back({std::to_string(i), c.Nombre[i], S_FM0(c.X[i], kDecimales_Utm), S_FM0(c.Y[i], kDecimales_Utm),
                         S_FM0(c.Z[i], kDecimales_Utm), "", "Puntos"});
    filas[2].z = "650,5";
    Actualiza_Editor_Utm(filas, c.p);
    ASSERT_EQ(c.n, 3);
    // Exact equality on purpose: a tolerance near the table's precision would let 1003.000 pass
    // for 1003.0004567.
    EXPECT_EQ(c.X[1], X[3]);
    EXPECT_EQ(c.Y[2], Y[1]);
    EXPECT_EQ(c.Z[1], Z[3]);
    EXPECT_EQ(c.Z[2], Z[1]);
    EXPECT_EQ(c.X[3], X[2]);
    EXPECT_EQ(c.Z[3], 650.5);
}

TEST(Editor_Utm, UnaFilaBorradaLoDiceNivel) {
    Conjunto c(3, {"Puntos"});
    auto filas = c.filas();
    filas.erase(filas.begin());  // point 1 deleted in the table
    Actualiza_Editor_Utm(filas, c.p);
    ASSERT_EQ(c.n, 2);
    // The points close up, but Nivel keeps their old numbers 2 and 3; the absent 1 is how a caller
    // can tell which point went.
    EXPECT_EQ(c.Nivel[1], 2);
    EXPECT_EQ(c.Nivel[2], 3);
}

TEST(Editor_Geo, AñadeSusFilasSinTocarLosPuntosPasados) {
    Conjunto c(2, {"Puntos"});
    // An empty table changes nothing.
    EXPECT_FALSE(Actualiza_Editor_Geo({{"", "0", "0", "0", "0", "0", ""}}, c.p));
    EXPECT_EQ(c.n, 2);
    // The rows hold name, latitude, longitude, X, Y, Z and layer. The first is added after the two
    // points passed in; the second, with no name and no values, is skipped, so n goes from 2 to 3.
    Actualiza_Editor_Geo({{"10", "40.1", "-3.2", "440000", "4440000", "650", ""}, {"", "0", "0", "", "", "", ""}},
                         c.p);
    ASSERT_EQ(c.n, 3);
    EXPECT_DOUBLE_EQ(c.X[1], 1001);
    EXPECT_EQ(c.Nivel[2], 2);
    EXPECT_EQ(c.Nivel[3], 0);
    EXPECT_EQ(c.Nombre[3], "10");
    EXPECT_DOUBLE_EQ(c.Z[3], 650);
    // A blank layer falls to "Puntos" here, not to "Puntos_" as in the UTM table.
    EXPECT_EQ(c.Capas[c.Capa[3]], "Puntos");
}

// Index 0 is a real layer here, unlike in the point arrays: ReDim(2) gives entries 0 to 2, and a
// text whose layer name is unknown falls back to 0.
VArray<udt_capa> capas() {
    VArray<udt_capa> c;
    c.ReDim(2);
    c[0].Nombre = "0";
    c[1].Nombre = "Textos";
    c[2].Nombre = "Rotulos";
    return c;
}

TEST(Editor_Textos, AceptarSinCambiosNoCambiaNingunTexto) {
    const auto cap = capas();
    VArray<T_Texto> tx;
    tx.ReDim(2);
    tx[1] = {"Uno", 2, 1.23456, 2.5, 0, 0, 0, 0, 123.456789, 0.125, 0.7, 1, "Arial", "x7", 2, 1, 3.5, 9.25};
    tx[2] = {"Dos", 1, 10, 20, 0, 0, 0, 0, -12.34567, 2, 0, 0, "", "", 0, 0, 0, 0};
    std::int32_t n = 2;
    const VArray<T_Texto> antes = tx;
    auto filas = Filas_de_Textos(n, tx, cap);
    EXPECT_EQ(filas[0][3], "123.4568");  // four decimals of a grad shown
    Textos_de_Filas(filas, n, tx, cap);
    ASSERT_EQ(n, 2);
    // The whole record is compared, so a height of 1.23456 or an angle of 123.456789 cut to its
    // displayed decimals would fail.
    EXPECT_TRUE(tx[1] == antes[1]);
    EXPECT_TRUE(tx[2] == antes[2]);
}

TEST(Editor_Textos, EdicionesBorradosYFallos) {
    const auto cap = capas();
    VArray<T_Texto> tx;
    tx.ReDim(3);
    for (int i = 1; i <= 3; ++i) {
        tx[i].Text = "t" + std::to_string(i);
        tx[i].CAP = 1;
        tx[i].ancho = 4;
    }
    std::int32_t n = 3;
    auto filas = Filas_de_Textos(n, tx, cap);
    filas[0][1] = " ";             // deleted
    filas[1][4] = "Nadie";         // unknown layer: layer 0
    filas[2][2] = "1,5";           // height typed with a comma
    filas.push_back(Fila_Texto(kColumnas_Textos));
    filas.back()[1] = "nuevo";     // a row added
    filas.back()[4] = "Rotulos";
    Textos_de_Filas(filas, n, tx, cap);
    // One text out and one in keep n at 3, but the places shift: t2 moves to 1, t3 to 2 and the
    // new one takes 3.
    ASSERT_EQ(n, 3);
    EXPECT_EQ(tx[1].Text, "t2");
    EXPECT_EQ(tx[1].CAP, 0);
    EXPECT_EQ(tx[1].ancho, 4);  // carried by its index
    EXPECT_DOUBLE_EQ(tx[2].Alto, 1.5);
    EXPECT_EQ(tx[3].Text, "nuevo");
    EXPECT_EQ(tx[3].CAP, 2);
    // A new row has no old index to carry fields from, so it must not pick up the 4 of the text
    // that stood third.
    EXPECT_EQ(tx[3].ancho, 0);

    // A "Cv" value beyond 16 bits: refused, and the texts stay as they were.
    const VArray<T_Texto> guardados = tx;
    auto malas = Filas_de_Textos(n, tx, cap);
    malas[0][14] = "70000";
    // The throw has to come before n or tx is touched, since the caller goes on using both; 70000
    // is above the 16-bit limit of 32767.
    EXPECT_ANY_THROW(Textos_de_Filas(malas, n, tx, cap));
    EXPECT_EQ(n, 3);
    EXPECT_TRUE(tx[1] == guardados[1]);

    // Every row blanked: no text.
    auto vacias = Filas_de_Textos(n, tx, cap);
    for (auto& f : vacias) f[1] = "";
    Textos_de_Filas(vacias, n, tx, cap);
    EXPECT_EQ(n, 0);
}

TEST(Editor_DIM, LosParesVuelvenTodosIncluidosLosVacios) {
    std::int32_t n = 17;
    VArray<std::string> a, b;
    std::vector<std::pair<std::string, std::string>> filas;
    for (int i = 1; i <= 17; ++i) filas.emplace_back("T" + std::to_string(i), "v" + std::to_string(i));
    // Pair 4 is blanked in the middle: it must keep its place, or T17 would slide to 16.
    filas[3] = {"", ""};
    Pares_de_Filas(filas, n, a, b);
    ASSERT_EQ(n, 17);
    EXPECT_EQ(a[17], "T17");
    EXPECT_EQ(b[1], "v1");
    EXPECT_EQ(a[4], "");
}

}  // namespace
