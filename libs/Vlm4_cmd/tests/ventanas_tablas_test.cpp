// The traverse and shortcut windows over the data grid, driven as a user
// drives them.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/texto.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "libs/Vlm4_Tabla/Tabla0.h"
#include "libs/Vlm4_cmd/c_cmd1.h"
#include "libs/Vlm4_cmd/f_cmd.h"
#include "libs/Vlm4_cmd/f_minimos.h"
#include "vlm_test/modal.h"
#include "vlm_test/support.h"

using namespace vlm::cmd;

namespace {

// The scripted service is built before it is installed and outlives the installation, because
// members are destroyed in reverse order.
struct Ventanas_Tablas : ::testing::Test {
    vlm::test::FreshProfile perfil;
    vlm::Servicio_Guionado guion;
    vlm::Servicio_Guionado::Instala inst{guion};
    // Searches every message recorded so far, not just the last, for an exact prompt. A test that
    // cares about one particular step must clear the list first.
    bool visto(const std::string& m) const {
        for (const auto& l : guion.cajas.llamadas)
            if (l.prompt == m) return true;
        return false;
    }
};

TEST_F(Ventanas_Tablas, PoligonalAlAbrirYAlReconstruir) {
    f_Minimos f;
    EXPECT_EQ(f.txtlados->currentText(), "6");
    EXPECT_EQ(f.lanEst->text(), "Estación Inicial <A>");
    // The grid has n + 5 rows: 11 for six sides and 9 for four. Side i is in row i + 1.
    ASSERT_EQ(f.Radiac->Rows(), 11);
    EXPECT_EQ(f.Radiac->TextMatrix(2, 1), "A");
    EXPECT_EQ(f.Radiac->TextMatrix(2, 2), "B");
    EXPECT_EQ(f.Radiac->TextMatrix(7, 1), "F");
    EXPECT_EQ(f.Radiac->TextMatrix(7, 2), "A");
    // Azimuths of rows 6 and 7 survive 6 -> 4 -> 6 sides.
    f.Radiac->TextMatrix(6, 3, "123.5");
    f.Radiac->TextMatrix(7, 4, "77.25");
    // Index 1 of the list is 4 sides and index 3 is 6. With four sides the side rows end at 5, so
    // rows 6 and 7 lie outside them and their values must still return.
    f.txtlados->setCurrentIndex(1);
    EXPECT_EQ(f.Radiac->Rows(), 9);
    f.txtlados->setCurrentIndex(3);
    EXPECT_EQ(S_Val(f.Radiac->TextMatrix(6, 3)), 123.5);
    EXPECT_EQ(S_Val(f.Radiac->TextMatrix(7, 4)), 77.25);
    // Numbers, closed, 4 sides; then open.
    f.OptionN[0]->click();
    f.txtlados->setCurrentIndex(1);
    EXPECT_EQ(f.Radiac->TextMatrix(5, 1), "4");
    EXPECT_EQ(f.Radiac->TextMatrix(5, 2), "1");
    // Switching to open renames the last side's end at once, from "1" to "5", with no change in
    // the number of sides.
    f.optTipo[1]->click();
    EXPECT_EQ(f.Radiac->TextMatrix(5, 2), "5");
    EXPECT_EQ(f.lanEst->text(), "Estación Inicial <1>");
}

TEST_F(Ventanas_Tablas, PoligonalEjemploUnoCalculadoYEntregado) {
    c_cmd1 c;
    // Starts at a value that neither outcome gives, so both the 7 and the later 0 must have been
    // written by the call.
    std::int32_t sR = -1;
    VArray<std::string> vS;
    VArray<double> xC, yC;
    double H = 0;
    vlm::test::responde<f_Minimos>(
        [&](f_Minimos& f) {
            f.CmdAceptar->click();  // nothing computed yet: refused, the window stays
            f.cmdEjem[0]->click();
            f.botRadiacion->click();
            // Row 3 is the second side; columns 11 and 12 hold the adjusted X and Y of the station
            // it reaches.
            EXPECT_NEAR(S_Val(f.Radiac->TextMatrix(3, 11)), 608.304, 5e-4);
            EXPECT_NEAR(S_Val(f.Radiac->TextMatrix(3, 12)), 1111.968, 5e-4);
            EXPECT_NEAR(S_Val(f.Radiac->TextMatrix(9, 7)), 0, 5e-4);  // totals row n + 3
            EXPECT_NEAR(S_Val(f.Radiac->TextMatrix(9, 8)), 0, 5e-4);
            // Column 5 of the totals row holds the misclosure before the adjustment, while columns
            // 7 and 8 above hold the adjusted sums, which come to zero in a closed traverse.
            EXPECT_NEAR(S_Val(f.Radiac->TextMatrix(9, 5)), -31.819, 5e-4);
            EXPECT_EQ(f.Radiac->TextMatrix(1, 10), "A");
            f.txtH->setText("12");  // read when the window has closed
            f.CmdAceptar->click();
        },
        [&] { c.A_Minimos_Cuadrados1(sR, vS, xC, yC, H); });
    EXPECT_TRUE(visto("No has calculado nada, pulsa cancelar para salir"));
    // Six sides give seven stations, 0 to 6, because the start is included and a closed traverse
    // repeats it at the end. Index 7 exists in the array but stays empty.
    ASSERT_EQ(sR, 7);
    EXPECT_EQ(vS.UBound(), 7);
    EXPECT_EQ(vS[0], "A");
    EXPECT_EQ(vS[6], "A");
    EXPECT_EQ(vS[7], "");
    // Index 0 is the start, so index 3 is the station reached by the third side.
    EXPECT_NEAR(xC[3], 1415.361, 5e-4);
    EXPECT_NEAR(yC[4], -185.747, 5e-4);
    EXPECT_NEAR(xC[6], 0, 1e-6);
    EXPECT_DOUBLE_EQ(H, 12);
    // Cancelled: nothing.
    vlm::test::responde<f_Minimos>([](f_Minimos& f) { f.BT_cancelar->click(); },
                                   [&] { c.A_Minimos_Cuadrados1(sR, vS, xC, yC, H); });
    // Cancelling overwrites the 7 left by the first call.
    EXPECT_EQ(sR, 0);
}

TEST_F(Ventanas_Tablas, PoligonalRefusaDistanciaCeroYAbiertaSinFinal) {
    f_Minimos f;
    f.cmdEjem[1]->click();
    f.botRadiacion->click();
    EXPECT_NEAR(S_Val(f.Radiac->TextMatrix(2, 12)), 9.997, 5e-4);
    EXPECT_NEAR(S_Val(f.Radiac->TextMatrix(5, 11)), 0, 5e-4);
    // Row 4 is the third side and column 4 its distance.
    f.Radiac->TextMatrix(4, 4, "0");
    f.botRadiacion->click();
    EXPECT_TRUE(visto("No puede poner distancias 0.000"));
    // The valid distance goes back first, so that the next refusal can only come from the missing
    // end station.
    f.Radiac->TextMatrix(4, 4, "9.98");
    f.optTipo[1]->click();
    // Clearing the list ensures that the message checked next belongs to this calculation and not
    // to the zero distance.
    guion.cajas.llamadas.clear();
    f.botRadiacion->click();
    ASSERT_FALSE(guion.cajas.llamadas.empty());
    EXPECT_EQ(guion.cajas.llamadas.back().title, "Poligonal:");
    f.txtXf->setText("0");
    // A decimal comma must be read as 0.01; the last station's Y, in row 5, confirms it below.
    f.txtYf->setText("0,01");
    guion.cajas.llamadas.clear();
    f.botRadiacion->click();
    EXPECT_TRUE(guion.cajas.llamadas.empty());
    EXPECT_NEAR(S_Val(f.Radiac->TextMatrix(5, 12)), 0.01, 5e-4);
}

TEST_F(Ventanas_Tablas, TeclasRapidasListaYFiltra) {
    std::int16_t np = 5;
    VArray<std::string> inf, tex, key;
    VArray<QPixmap> img;
    for (auto* a : {&inf, &tex, &key}) a->ReDim(5);
    img.ReDim(5);
    const char* n[] = {"", "1000", "1010", "1011", "1711", "2000"};
    for (int i = 1; i <= 5; ++i) {
        inf[i] = n[i];
        tex[i] = std::string("orden ") + n[i];
    }
    key[3] = "Ctrl+B";
    f_cmd f;
    f.Comandos_1(np, inf, tex, key, img);
    // np goes in as the size of the table and comes back as the number of rows listed: 1000, 1011
    // and 2000. The grid has one more row for its heading.
    EXPECT_EQ(np, 3);
    ASSERT_EQ(f.tblCapas->Rows(), 4);
    EXPECT_EQ(f.tblCapas->TextMatrix(1, 1), "1000");
    EXPECT_EQ(f.tblCapas->TextMatrix(2, 1), "1011");
    EXPECT_EQ(f.tblCapas->TextMatrix(2, 4), "Ctrl+B");
    EXPECT_EQ(f.tblCapas->TextMatrix(3, 3), "orden 2000");
    key[3] = "";
    f_cmd g;
    // The first call left np at 3, so it is set to 5 again; the assignment yields np itself, which
    // can therefore still receive the new count.
    g.Comandos_1(np = 5, inf, tex, key, img);
    // With its key cleared, 1011 disappears under the filter, and the second click brings it back.
    g.Check1->click();
    EXPECT_EQ(g.tblCapas->Rows(), 3);  // the two group heads
    g.Check1->click();
    EXPECT_EQ(g.tblCapas->Rows(), 4);
}

}  // namespace
