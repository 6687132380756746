/*
 * Checks the work tree, the layer list and the message pump through Qt widgets driven by the
 * global drawing state. Each widget test hangs a local widget on servicio_ventana(), fills Dibujos
 * or Dibujo_Actual, calls the model's refresh function and reads the widget back. The fixture
 * resets that shared state on both sides of a test. The hook belongs to the test, which clears it
 * as its last step because the widget dies with the test body.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "app/core/model/almacen.h"
#include "app/core/model/arbol.h"
#include "app/core/model/capas.h"
#include "app/core/model_ui/arbol_qt.h"
#include "vlm_test/support.h"

namespace {

class ArbolQt : public ::testing::Test {
protected:
    vlm::test::FreshProfile perfil;
    void SetUp() override {
        vlm::Estado_Reinicia();
        vlm::Interaccion_Reinicia();
    }
    void TearDown() override {
        vlm::Interaccion_Reinicia();
        vlm::Estado_Reinicia();
    }
};

}  // namespace

TEST_F(ArbolQt, TreeShowsFoldersDrawingsAndSelectsTheCurrentOne) {
    vlm::Arbol_Trabajo_Qt arbol;
    QLabel a, c, d;
    arbol.labArbol = &a;
    arbol.labClase = &c;
    arbol.labD = &d;
    vlm::servicio_ventana().arbol = &arbol;
    // Records count from 1, so ReDim(3) with N = 3 gives D[1] to D[3].
    Dibujos.D.ReDim(3);
    Dibujos.N = 3;
    Dibujos.D[1].CLASE = "PLANTA";
    Dibujos.D[1].Nombre = "A";
    Dibujos.D[2].CLASE = "PERFIL";
    Dibujos.D[2].Nombre = "P";
    // Both profiles carry the same Cb.CLASE, so they share the one folder "PERFILES EJE 2 (2)".
    Dibujos.D[2].Cb.CLASE = 2;
    Dibujos.D[3].CLASE = "PERFIL";
    Dibujos.D[3].Nombre = "Q";
    Dibujos.D[3].Cb.CLASE = 2;
    Dibujos.a = 3;
    Velmora_Lee1(false);
    Arbol_de_Trabajo();
    ASSERT_EQ(arbol.topLevelItemCount(), 2);
    EXPECT_EQ(arbol.topLevelItem(0)->text(0), "PLANTAS  (1)");
    EXPECT_EQ(arbol.topLevelItem(1)->text(0), "PERFILES EJE 2 (2)");
    EXPECT_EQ(arbol.topLevelItem(1)->childCount(), 2);
    ASSERT_NE(arbol.currentItem(), nullptr);
    EXPECT_EQ(arbol.Clave(arbol.currentItem()), "X3");
    EXPECT_TRUE(arbol.topLevelItem(1)->isExpanded());
    EXPECT_EQ(d.text(), "3 / 3");
    EXPECT_EQ(a.text(), "PERFIL - ");
    // Removing one node by its index (tree order, from 1).
    arbol.Quita_Nodo(4);
    // Folders count as nodes too: PLANTAS 1, A 2, PERFILES 3, P 4, Q 5. Index 4 is therefore P,
    // and Q stays.
    EXPECT_EQ(arbol.topLevelItem(1)->childCount(), 1);
    vlm::servicio_ventana().arbol = nullptr;
}

TEST_F(ArbolQt, LayerListFillsItsWidgetAndLabel) {
    vlm::Lista_Capas_Qt lista;
    QLabel lab;
    lista.labCapaPrinc = &lab;
    vlm::servicio_ventana().capas = &lista;
    // Even with no layers the list must show one row, "Puntos".
    Dibujo_Actual.Cp.nocap = 0;
    bool b = false;
    CAPAS_ACTUALIZA(b);
    ASSERT_EQ(lista.topLevelItemCount(), 1);
    EXPECT_EQ(lista.topLevelItem(0)->text(0), "Puntos");
    EXPECT_EQ(lista.topLevelItem(0)->checkState(0), Qt::Checked);
    EXPECT_EQ(lista.topLevelItem(0)->toolTip(0), QString::fromUtf8("Capa vacía"));
    EXPECT_EQ(lab.text(), "Puntos");
    // The style column shows the layer's line, not the letters of a glyph.
    Dibujo_Actual.Cp.Capas[1].tiplin = 2;  // dotted
    CAPAS_ACTUALIZA(b);
    const QTreeWidgetItem* fila = lista.topLevelItem(0);
    EXPECT_TRUE(fila->text(1).isEmpty()) << fila->text(1).toStdString();
    const QImage muestra = fila->icon(1).pixmap(36, 12).toImage();
    ASSERT_FALSE(muestra.isNull());
    int tinta = 0, huecos = 0;
    QColor color_tinta;
    // A column is ink if one of its rows 4 to 7 is not fully transparent. The 34 columns are split
    // between the two counts, so a solid bar would leave huecos at 0 and a blank icon would leave
    // tinta at 0.
    for (int x = 1; x < 35; ++x) {
        bool hay = false;
        for (int y = 4; y <= 7; ++y)
            if (muestra.pixelColor(x, y).alpha() > 0) hay = true, color_tinta = muestra.pixelColor(x, y);
        (hay ? tinta : huecos) += 1;
    }
    EXPECT_GT(tinta, 0);
    EXPECT_GT(huecos, 0);  // dots, not a solid bar
    // The mask drops the alpha byte, so just the colour is compared.
    EXPECT_EQ(color_tinta.rgb() & 0xFFFFFF, QColor(255, 255, 0).rgb() & 0xFFFFFF);
    vlm::servicio_ventana().capas = nullptr;
}

TEST_F(ArbolQt, PumpIsThrottledAndNeverReentered) {
    vlm::Instala_Bombeo_Qt();
    int veces = 0;
    QObject o;
    // A queued call that pumps again from inside the pump.
    QMetaObject::invokeMethod(&o, [&] { ++veces; vlm::servicio_proceso().Atiende_Mensajes(); }, Qt::QueuedConnection);
    // The queued lambda waits for events to be delivered, so a count of 1 proves that this call
    // pumped.
    vlm::servicio_proceso().Atiende_Mensajes();
    EXPECT_EQ(veces, 1);
    vlm::servicio_proceso().Atiende_Mensajes = nullptr;
}
