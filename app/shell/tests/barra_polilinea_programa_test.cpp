// The polyline toolbar in the installed program: the drawing command shows
// it, typed orders become vertices, the read-out follows the typing, V brings
// back the last order, and a malformed or relative first order is refused
// with a message, the box keeping its text.
#include <QApplication>
#include <QTest>

#include "app/commands/motor/estado_interaccion.h"
#include "app/shell/edicion/f_polcrea.h"
#include "app/shell/tests/programa_comun.h"

namespace {

using Barra_Polilinea_Programa = Programa_Fixture;

TEST_F(Barra_Polilinea_Programa, TypedOrdersMakeVerticesAndTheBoxKeepsTheHistory) {
    auto& d = Dibujo_Actual;
    const std::int32_t puntos = d.Pt.nPtos;
    orden("2211");  // draw a polyline
    vlm::f_polcrea* barra = vlm::Barra_Polilinea_Actual();
    ASSERT_NE(barra, nullptr);
    ASSERT_TRUE(ventana_a_la_vista(barra, "Crear Polilínea:", barra->Linea));
    EXPECT_EQ(barra->ListOr->count(), 5);
    // A relative order first: refused, the text stays.
    QTest::keyClicks(barra->Linea, "@10,10");
    EXPECT_EQ(barra->LabelR->text().toStdString(), "Realativas:  Incremento en X = 10.000,   en Y= 10.000");
    QTest::keyClick(barra->Linea, Qt::Key_Return);
    EXPECT_TRUE(mensaje_visto("La primera orden no puede ser realtiva"));
    EXPECT_EQ(barra->Linea->text().toStdString(), "@10,10");
    EXPECT_EQ(d.Pt.nPtos, puntos);
    // Letters never reach the box.
    barra->Linea->clear();
    QTest::keyClicks(barra->Linea, "1x00 2y00");
    EXPECT_EQ(barra->Linea->text().toStdString(), "100 200");
    QTest::keyClick(barra->Linea, Qt::Key_Return);
    ASSERT_EQ(d.Pt.nPtos, puntos + 1);
    EXPECT_DOUBLE_EQ(d.Pt.X[puntos + 1], 100);
    EXPECT_DOUBLE_EQ(d.Pt.Y[puntos + 1], 200);
    EXPECT_TRUE(barra->Linea->text().isEmpty());
    // The read-out goes on showing the order given.
    EXPECT_EQ(barra->LabelR->text().toStdString(), "Absolutas:    X = 100.000 ,   Y = 200.000");
    QTest::keyClicks(barra->Linea, "@10,10");
    QTest::keyClick(barra->Linea, Qt::Key_Return);
    ASSERT_EQ(d.Pt.nPtos, puntos + 2);
    EXPECT_DOUBLE_EQ(d.Pt.X[puntos + 2], 110);
    EXPECT_DOUBLE_EQ(d.Pt.Y[puntos + 2], 210);
    // V: the last order again.
    QTest::keyClick(barra->Linea, Qt::Key_V);
    EXPECT_EQ(barra->Linea->text().toStdString(), "@10,10");
    QTest::keyClick(barra->Linea, Qt::Key_Return);
    ASSERT_EQ(d.Pt.nPtos, puntos + 3);
    EXPECT_DOUBLE_EQ(d.Pt.X[puntos + 3], 120);
    EXPECT_EQ(barra->ListOr->count(), 8);
    EXPECT_EQ(barra->ListOr->item(7)->text().toStdString(), "Orden:  @10,10");
    EXPECT_EQ(d.Cn.Cn[d.Cn.NoPoli].nVer, 3);
    // A malformed number: refused with a message, nothing made.
    QTest::keyClicks(barra->Linea, "1.5.2,3");
    QTest::keyClick(barra->Linea, Qt::Key_Return);
    EXPECT_EQ(d.Pt.nPtos, puntos + 3);
    EXPECT_EQ(barra->Linea->text().toStdString(), "1.5.2,3");
    EXPECT_TRUE(mensaje_visto("Escribe X,Y"));
}

}  // namespace
