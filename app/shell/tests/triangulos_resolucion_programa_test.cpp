// The triangle solver as the user reaches it (command 3054): the window
// opens solved, and what is typed into it is solved, impossible data said so.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/shell/tests/programa_comun.h"
#include "libs/Vlm4_Util/f_triangulos.h"
#include "libs/Vlm4_Util/resol_triangulo.h"
#include "vlm_test/modal.h"

namespace {

using ResolucionTriangulo = Programa_Fixture;

TEST_F(ResolucionTriangulo, ElTrianguloTecleadoSeResuelve) {
    bool visto = false;
    vlm::test::responde<f_Triangulos>(
        [&](f_Triangulos& f) {
            visto = true;
            EXPECT_EQ(f.Text1[3]->text(), "40.9666");
            // a = 4, b = 2, c = 3 typed: the obtuse angle at A.
            for (auto [i, t] : {std::pair{0, "4"}, {1, "2"}, {2, "3"}}) {
                f.Text1[i]->setFocus();
                f.Text1[i]->selectAll();
                QTest::keyClicks(f.Text1[i], t);
            }
            f.findChild<QPushButton*>("bt_calcular")->click();
            EXPECT_EQ(f.Text1[3]->text(), "116.0861");
            EXPECT_EQ(f.Text1[4]->text(), "32.1722");
            EXPECT_EQ(f.Text1[5]->text(), "51.7416");
            // b longer than a + c: no solution, said once.
            f.Text1[1]->setFocus();
            f.Text1[1]->selectAll();
            QTest::keyClicks(f.Text1[1], "9");
            f.findChild<QPushButton*>("bt_calcular")->click();
            EXPECT_TRUE(mensaje_visto(vlm::util::Sin_Solucion_Texto));
            EXPECT_EQ(f.Text1[3]->text(), "116.0861");
            // A, B, c with A + B beyond a half turn: refused, not negative sides.
            f.Option1[3]->click();
            guion.cajas.llamadas.clear();
            for (auto [i, t] : {std::pair{2, "10"}, {3, "120"}, {4, "90"}}) {
                f.Text1[i]->setFocus();
                f.Text1[i]->selectAll();
                QTest::keyClicks(f.Text1[i], t);
            }
            f.findChild<QPushButton*>("bt_calcular")->click();
            EXPECT_TRUE(mensaje_visto(vlm::util::Sin_Solucion_Texto));
            for (int i = 0; i < 6; ++i) EXPECT_FALSE(f.Text1[i]->text().startsWith('-')) << i;
            f.findChild<QPushButton*>("BT_cancelar")->click();
        },
        [&] { orden("3054"); });
    EXPECT_TRUE(visto);
}

}  // namespace
