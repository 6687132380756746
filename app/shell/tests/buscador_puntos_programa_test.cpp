// The point finder as the user opens it (command 2143): the drawing's points
// one at a time, a number typed, the edits applied to the drawing, the search
// for repeated names, and its end.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/core/model/estado.h"
#include "app/shell/cercania/enfoque.h"
#include "app/shell/tests/programa_comun.h"
#include "libs/Vlm4_Enfocar/c_enfoca1.h"
#include "vlm_test/modal.h"

namespace {

using BuscadorPuntos = Programa_Fixture;

void teclea(QLineEdit* c, const char* t) {
    c->setFocus();
    c->selectAll();
    QTest::keyClicks(c, t);
}

TEST_F(BuscadorPuntos, PuntoAPuntoConSusCambiosYSusRepetidos) {
    auto& P = Dibujo_Actual.Pt;
    ASSERT_GE(P.nPtos, 12);
    for (int i : {4, 9, 12}) P.Nmb[i] = "REP";
    const std::string nombre_1 = P.Nmb[1];
    bool visto = false;
    vlm::test::responde<F_Enfocar>(
        [&](F_Enfocar& f) {
            visto = true;
            EXPECT_EQ(f.fraPuntos->title(), QString::number(P.nPtos) + " puntos");
            EXPECT_EQ(f.txtN->text(), "1");
            EXPECT_EQ(f.txtNom->text().toStdString(), nombre_1);
            // The first point shown is edited, then another number typed and
            // the first typed again: the edit was kept and reaches the drawing.
            teclea(f.txtNom, "EDITADO");
            teclea(f.txtN, "3");
            EXPECT_EQ(f.Actual(), 3);
            teclea(f.txtN, "1");
            EXPECT_EQ(f.txtNom->text(), "EDITADO");
            EXPECT_EQ(P.Nmb[1], "EDITADO");
            // "Aplicar" takes the shown point's edits to the drawing.
            teclea(f.txtN, "2");
            teclea(f.txtcod, "CX");
            f.cmdRedibuja->click();
            EXPECT_EQ(P.Codigo[2], "CX");
            // Out of range numbers become the first or the last point.
            teclea(f.txtN, "0");
            EXPECT_EQ(f.txtN->text(), "1");
            f.cmdAv[0]->click();
            EXPECT_EQ(f.Actual(), P.nPtos);
            // The search for repeated names.
            f.cmdBusca->click();
            EXPECT_TRUE(f.fraBusca->isVisible());
            teclea(f.txtBucaNom, "REP");
            EXPECT_EQ(f.labExix->text(), "Hay 3 repetidos.");
            ASSERT_EQ(f.cbxBucar->count(), 3);
            EXPECT_EQ(f.cbxBucar->itemText(2), "12");
            EXPECT_EQ(f.Actual(), 4);
            teclea(f.txtBucaNom, "rep");
            EXPECT_EQ(f.labExix->text(), "El nombre no existe");
            f.cmdCancelar->click();
        },
        [&] { orden("2143"); });
    ASSERT_TRUE(visto);
    pinta();
    EXPECT_EQ(vlm::cercania::Enfoque.EnfocaPto, nullptr);  // released once, at its end
}

}  // namespace
