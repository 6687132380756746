// The drawing tree frame and the layers panel as widgets, driven with
// QTest clicks and keys (offscreen).
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "app/core/entities/capas_panel.h"
#include "app/core/model/almacen.h"
#include "app/core/model/arbol.h"
#include "app/core/model/capas.h"
#include "app/core/model/interaccion.h"
#include "app/core/model_ui/paneles_qt.h"
#include "app/project/gestion_dibujos.h"
#include "app/project/proyecto.h"
#include "common/errores.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "vlm_test/support.h"

using namespace vlm;

namespace {

// Panels run here against a scripted dialog service: a test puts its replies in
// dlg.cajas.respuestas and reads the questions asked from dlg.cajas.llamadas. Reported errors are
// collected in errores, so a test can demand that there were none.
class PanelesQt : public ::testing::Test {
protected:
    test::FreshProfile perfil;
    Servicio_Guionado dlg;
    // Declared after dlg because it refers to it: members are destroyed in reverse order, so inst
    // goes while dlg still exists.
    Servicio_Guionado::Instala inst{dlg};
    std::vector<std::string> errores;
    void SetUp() override {
        Estado_Reinicia();
        Interaccion_Reinicia();
        Proyecto_Reinicia();
        Panel_Arbol() = {};
        Panel_Capas = {};
        // The handler captures this, so it must not outlive the fixture; TearDown replaces it with
        // an empty one.
        set_informe_errores([this](const std::string& m, const std::string&) { errores.push_back(m); });
    }
    void TearDown() override {
        set_informe_errores({});
        // The panels are locals of the test body and are already destroyed here, so their pointers
        // are dropped before the resets run.
        servicio_ventana().arbol = nullptr;
        servicio_ventana().capas = nullptr;
        Interaccion_Reinicia();
        Estado_Reinicia();
    }
};

// Drawings A, B (plans), L (longitudinal), each record i holding i points.
void tres_dibujos() {
    Dibujos.N = 3;
    Dibujos.a = 1;
    Dibujos.D.ReDim(3);
    // Entry 0 is a filler that lets the names share the records' index from 1.
    const char* c[] = {"", "PLANTA", "PLANTA", "LONGITUDINAL"};
    const char* n[] = {"", "A", "B", "L"};
    for (int i = 1; i <= 3; ++i) {
        auto& r = Dibujos.D[i];
        r.CLASE = c[i];
        r.Nombre = n[i];
        // The point count doubles as a mark of the record: a current drawing with 3 points can
        // only have come from record 3.
        r.Pt.nPtos = i;
        // The arrays run in parallel and must all reach the point count. They are sized in
        // separate groups because a braced list of pointers needs a single element type.
        for (auto* a : {&r.Pt.Nmb, &r.Pt.Codigo, &r.Pt.Inform}) a->ReDim(i);
        for (auto* a : {&r.Pt.X, &r.Pt.Y, &r.Pt.z}) a->ReDim(i);
        r.Pt.CapaP.ReDim(i);
    }
    Velmora_Lee1(false);
}

// The rectangle is in viewport coordinates, so clicks at this point go to viewport() and not to
// the tree itself. An item inside a collapsed folder has no visible rectangle, so its folder must
// be expanded first.
QPoint centro(QTreeWidget& t, QTreeWidgetItem* it) { return t.visualItemRect(it).center(); }

}  // namespace

TEST_F(PanelesQt, ClicEnUnDibujoLoHaceActual) {
    Panel_Arbol_Qt panel;
    panel.Pon_Acciones(Acciones_Arbol_Proyecto());
    servicio_ventana().arbol = &panel;
    panel.resize(300, 400);
    panel.show();
    tres_dibujos();
    Arbol_de_Trabajo();
    auto* l = panel.TreeView1->Nodo("X3");
    ASSERT_NE(l, nullptr);
    // X3 hangs from this folder and could not be clicked while it is collapsed.
    panel.TreeView1->Nodo("LON")->setExpanded(true);
    QTest::mouseClick(panel.TreeView1->viewport(), Qt::LeftButton, {}, centro(*panel.TreeView1, l));
    EXPECT_EQ(Dibujos.a, 3);
    // Three points show that record 3 was really loaded, not just that the index moved.
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 3);
    EXPECT_EQ(panel.labArbol->text().toStdString(), "LONGITUDINAL - ");
    EXPECT_EQ(panel.labClase->text().toStdString(), "L");
    EXPECT_EQ(panel.labD->text().toStdString(), " 3 /  3");
    // A click on a folder keeps the drawing.
    auto* f = panel.TreeView1->Nodo("PTL");
    QTest::mouseClick(panel.TreeView1->viewport(), Qt::LeftButton, {}, centro(*panel.TreeView1, f));
    EXPECT_EQ(Dibujos.a, 3);
    // The label follows the selected node, not the current drawing: a folder gives 0 although
    // Dibujos.a is still 3.
    EXPECT_EQ(panel.labD->text().toStdString(), " 0 /  3");
    EXPECT_TRUE(errores.empty());
}

TEST_F(PanelesQt, ElMenuSigueALasCasillas) {
    Panel_Arbol_Qt panel;
    panel.Pon_Acciones(Acciones_Arbol_Proyecto());
    servicio_ventana().arbol = &panel;
    panel.resize(300, 400);
    panel.show();
    tres_dibujos();
    Arbol_de_Trabajo();
    auto* a = panel.TreeView1->Nodo("X1");
    panel.TreeView1->setCurrentItem(a);
    // No boxes outside delete mode; the full menu with the node's name.
    EXPECT_FALSE(a->data(0, Qt::CheckStateRole).isValid());
    QTest::mouseClick(panel.TreeView1->viewport(), Qt::RightButton, {}, centro(*panel.TreeView1, a));
    EXPECT_TRUE(panel.mn_Arbol->isVisible());
    EXPECT_EQ(panel.Item("mn_arb_renombrar")->text().toStdString(), "Renombrar <A>");
    EXPECT_EQ(panel.Item("mn_arb_duplicar")->text().toStdString(), "Duplicar  <A>");
    EXPECT_EQ(panel.Item("mn_arb_Eliminar")->text().toStdString(), "Eliminar Dibujos -> Activar casillas ");
    EXPECT_TRUE(panel.Item("mn_arb_crea")->isVisible());
    panel.mn_Arbol->hide();
    // Delete mode: the folder's box ticks its drawings and turns red.
    panel.chkArbol->setChecked(true);
    // Captions are worked out on request, so the test calls this after each change before reading
    // them.
    panel.Prepara_Menu();
    EXPECT_EQ(panel.Item("mn_arb_Eliminar")->text().toStdString(), "Selecciona los Dibujos a eliminar");
    EXPECT_FALSE(panel.Item("mn_arb_crea")->isVisible());
    auto* ptl = panel.TreeView1->Nodo("PTL");
    ptl->setCheckState(0, Qt::Checked);
    // The folder ticks X1 and X2 but is not counted itself, hence 2 and not 3.
    EXPECT_EQ(panel.Marcados().size(), 2u);
    EXPECT_EQ(ptl->foreground(0).color(), QColor(255, 0, 0));
    panel.Prepara_Menu();
    EXPECT_EQ(panel.Item("mn_arb_Eliminar")->text().toStdString(), "Eliminar 2 dibujos selecionados");
    // Clearing one plan leaves the folder ticked and paints it black.
    panel.TreeView1->Nodo("X2")->setCheckState(0, Qt::Unchecked);
    // The folder's own tick says nothing about how many drawings will go: it stays ticked while
    // the caption below drops to 1.
    EXPECT_EQ(ptl->checkState(0), Qt::Checked);
    EXPECT_EQ(ptl->foreground(0).color(), QColor(Qt::black));
    panel.Prepara_Menu();
    EXPECT_EQ(panel.Item("mn_arb_Eliminar")->text().toStdString(), "Eliminar 1 dibujo selecionado");
    // Deleting the ticked drawing ends delete mode.
    panel.Item("mn_arb_Eliminar")->trigger();
    ASSERT_EQ(Dibujos.N, 2);
    // Records close up after a deletion: A goes, B moves from 2 to 1 and L from 3 to 2, so key X3
    // no longer exists.
    EXPECT_EQ(Dibujos.D[1].Nombre, "B");
    EXPECT_FALSE(panel.chkArbol->isChecked());
    EXPECT_EQ(panel.TreeView1->Nodo("X3"), nullptr);
    EXPECT_TRUE(errores.empty());
}

TEST_F(PanelesQt, SuprimirPreguntaEnElArbol) {
    Panel_Arbol_Qt panel;
    panel.Pon_Acciones(Acciones_Arbol_Proyecto());
    servicio_ventana().arbol = &panel;
    panel.show();
    tres_dibujos();
    Arbol_de_Trabajo();
    panel.TreeView1->setCurrentItem(panel.TreeView1->Nodo("X2"));
    dlg.cajas.respuestas = {7};  // No
    QTest::keyClick(panel.TreeView1, Qt::Key_Delete);
    ASSERT_EQ(dlg.cajas.llamadas.size(), 1u);
    EXPECT_EQ(dlg.cajas.llamadas[0].title, "Borrar Dibujos");
    EXPECT_EQ(Dibujos.N, 3);
    dlg.cajas.respuestas = {6};  // Yes
    // Selected again so that the second key acts on X2 whatever the refused deletion did to the
    // selection.
    panel.TreeView1->setCurrentItem(panel.TreeView1->Nodo("X2"));
    // The 0 key must delete as well, here with Yes as the scripted reply.
    QTest::keyClick(panel.TreeView1, Qt::Key_0);
    EXPECT_EQ(Dibujos.N, 2);
    // L was X3 and has moved down to index 2.
    EXPECT_EQ(panel.TreeView1->Nodo("X3"), nullptr);
}

namespace {
// Five layers "L1".."L5", on, each with two points and one polyline.
void cinco_capas() {
    auto& d = Dibujo_Actual;
    d.Cp.nocap = 5;
    d.Cp.Capas.ReDim(5);
    for (int i = 1; i <= 5; ++i) {
        d.Cp.Capas[i].Nombre = "L" + std::to_string(i);
        d.Cp.Capas[i].activa = VTrue;
    }
    auto& p = d.Pt;
    p.nPtos = 10;
    for (auto* a : {&p.Nmb, &p.Codigo, &p.Inform}) a->ReDim(10);
    for (auto* a : {&p.X, &p.Y, &p.z}) a->ReDim(10);
    p.CapaP.ReDim(10);
    for (int k = 1; k <= 10; ++k) {
        p.Nmb[k] = "P" + std::to_string(k);
        // Integer division puts points in pairs: k = 1 and 2 give layer 1, 3 and 4 give layer 2, 9
        // and 10 give layer 5.
        p.CapaP[k] = static_cast<std::int16_t>((k + 1) / 2);
    }
    d.Cn.NoPoli = 5;
    d.Cn.Cn.ReDim(5);
    for (int c = 1; c <= 5; ++c) {
        auto& q = d.Cn.Cn[c];
        q.nVer = 2;
        q.Ver.ReDim(2);
        // Polyline c joins the two points of its own layer: c = 3 takes points 5 and 6. Each layer
        // can thus be removed without leaving a polyline that uses points of another.
        q.Ver[1] = 2 * c - 1;
        q.Ver[2] = 2 * c;
        q.Capa = c;
    }
    // Layer 1 is current, so the clicks on rows 2 and 4 act on a layer that is not.
    d.Capa_Actual = 1;
}
}  // namespace

TEST_F(PanelesQt, CapasClicAislarYMenu) {
    Panel_Capas_Qt lista;
    QLabel princ;
    lista.labCapaPrinc = &princ;
    servicio_ventana().capas = &lista;
    lista.resize(300, 300);
    lista.show();
    cinco_capas();
    bool b = false;
    CAPAS_ACTUALIZA(b);
    ASSERT_EQ(lista.topLevelItemCount(), 5);
    // A click on row 2 switches layer 2 off, without a question.
    auto* f2 = lista.topLevelItem(1);
    // List items count from 0 and layers from 1, so item 1 is layer 2.
    QTest::mouseClick(lista.viewport(), Qt::LeftButton, {}, lista.visualItemRect(f2).center());
    EXPECT_FALSE(es_cierto(Dibujo_Actual.Cp.Capas[2].activa));
    EXPECT_EQ(f2->checkState(0), Qt::Unchecked);
    EXPECT_EQ(f2->data(0, Qt::UserRole + 2).toInt(), 30);
    EXPECT_TRUE(dlg.cajas.llamadas.empty());
    // After another key, the next release does nothing.
    QTest::keyClick(&lista, Qt::Key_A);
    // The key press cancels one release only: this click leaves the layer off and the next one
    // switches it on.
    QTest::mouseClick(lista.viewport(), Qt::LeftButton, {}, lista.visualItemRect(f2).center());
    EXPECT_FALSE(es_cierto(Dibujo_Actual.Cp.Capas[2].activa));
    QTest::mouseClick(lista.viewport(), Qt::LeftButton, {}, lista.visualItemRect(f2).center());
    EXPECT_TRUE(es_cierto(Dibujo_Actual.Cp.Capas[2].activa));
    // Right button on row 3: the menu names the layer; isolating it.
    auto* f3 = lista.topLevelItem(2);
    lista.setCurrentItem(f3);
    QTest::mouseClick(lista.viewport(), Qt::RightButton, {}, lista.visualItemRect(f3).center());
    EXPECT_EQ(lista.mnAislar->text().toStdString(), "Eliminar todas las capas menos <L3>");
    EXPECT_EQ(lista.mnPrincipal->text().toStdString(), "Poner como Principal la capa <L3>");
    lista.Mn_Capas->hide();
    int niveles = 0;
    // Counts the undo levels asked for; the whole isolation must take one, not one per deleted
    // layer.
    lista.Deshacer_Nivel = [&] { ++niveles; };
    lista.mnAislar->trigger();
    EXPECT_EQ(niveles, 1);
    ASSERT_EQ(Dibujo_Actual.Cp.nocap, 1);
    // The surviving layer is renumbered from 3 to 1, and what is left is its pair of points and
    // its polyline.
    EXPECT_EQ(Dibujo_Actual.Cp.Capas[1].Nombre, "L3");
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 2);
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, 1);
    // The test makes no refresh call after the trigger, so the action itself must have updated the
    // list.
    EXPECT_EQ(lista.topLevelItemCount(), 1);
    EXPECT_TRUE(errores.empty());
}

TEST_F(PanelesQt, DobleClicHaceActualLaCapa) {
    Panel_Capas_Qt lista;
    QLabel princ;
    lista.labCapaPrinc = &princ;
    servicio_ventana().capas = &lista;
    lista.resize(300, 300);
    lista.show();
    cinco_capas();
    bool b = false;
    CAPAS_ACTUALIZA(b);
    auto* f4 = lista.topLevelItem(3);
    const QPoint p = lista.visualItemRect(f4).center();
    // Press, release (switches layer 4 off), double click (current and on),
    // release (swallowed).
    QTest::mouseClick(lista.viewport(), Qt::LeftButton, {}, p);
    EXPECT_FALSE(es_cierto(Dibujo_Actual.Cp.Capas[4].activa));
    QTest::mouseDClick(lista.viewport(), Qt::LeftButton, {}, p);
    EXPECT_EQ(Dibujo_Actual.Capa_Actual, 4);
    // The first click had switched the layer off, so the double click turned it on again and the
    // release after it did not toggle it back.
    EXPECT_TRUE(es_cierto(Dibujo_Actual.Cp.Capas[4].activa));
    EXPECT_EQ(princ.text().toStdString(), "L4");
    EXPECT_EQ(f4->data(0, Qt::UserRole + 2).toInt(), 34);
}

// The tree's keys in order: folders ("P" + name) and drawings ("X" + index).
TEST(PasoArbol, LasFlechasDanLaVueltaYSaltanCarpetas) {
    // Results are node numbers from 1: RAIZ 1, X1 2, CAR 3, X2 4, X3 5, OTRA 6.
    const std::vector<std::string> k = {"RAIZ", "X1", "CAR", "X2", "X3", "OTRA"};
    struct Caso {
        const char* actual;
        int boton, esperado;
    } casos[] = {
        {"X3", 1, 2},  // ">" past the last wraps to node 1, a folder, and on to X1
        {"X1", 0, 5},  // "<" below node 2 goes to the last node, a folder, and back to X3
        {"X1", 1, 4},  // ">" passes the folder CAR
        {"X2", 0, 2},  // "<" passes CAR back to X1
        {"X2", 2, 6},  // ">>" the last node whatever it is
        {"X3", 3, 2},  // "<<" node 2
    };
    for (const auto& c : casos) {
        int r = Paso_Arbol(k, c.actual, c.boton);
        EXPECT_EQ(r, c.esperado) << c.actual << " " << c.boton;
    }
    // With no nodes the answer is 0, which is no valid node number.
    EXPECT_EQ(Paso_Arbol({}, "X1", 1), 0);
    // Only folders: one round, and the step ends without looping.
    EXPECT_GE(Paso_Arbol({"A", "B"}, "X1", 1), 1);
    EXPECT_TRUE(Nodo_Carpeta("PLAN"));
    EXPECT_FALSE(Nodo_Carpeta("X12"));
}

TEST_F(PanelesQt, LosBotonesDelArbolRecorrenLosDibujosYDanLaVuelta) {
    Panel_Arbol_Qt panel;
    panel.Pon_Acciones(Acciones_Arbol_Proyecto());
    servicio_ventana().arbol = &panel;
    panel.resize(300, 400);
    panel.show();
    tres_dibujos();
    Arbol_de_Trabajo();
    std::vector<int> visitados;
    for (int i = 0; i < 4; ++i) {
        // A real click also checks that the button is connected to the step, which calling
        // cmDbj_Click would not.
        QTest::mouseClick(panel.cmDbj[1], Qt::LeftButton);
        visitados.push_back(Dibujos.a);
    }
    // ">" from A: B, L, then round to the first drawing again.
    EXPECT_EQ(visitados, (std::vector<int>{2, 3, 1, 2}));
    visitados.clear();
    // Starts from drawing 2, where the loop above ended, and goes the other way round until it is
    // back at 2.
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(panel.cmDbj[0], Qt::LeftButton);
        visitados.push_back(Dibujos.a);
    }
    EXPECT_EQ(visitados, (std::vector<int>{1, 3, 2}));
    QTest::mouseClick(panel.cmDbj[2], Qt::LeftButton);
    const std::string ultimo = panel.TreeView1->Clave(panel.TreeView1->currentItem());
    // The selected node and the current drawing must agree after the jump; comparing keys avoids
    // fixing which drawing comes last.
    EXPECT_EQ(ultimo, "X" + std::to_string(Dibujos.a));
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(errores.empty()) << errores.front();
}
