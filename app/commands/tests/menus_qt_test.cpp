/*
 * Sends mouse and key events to the menu, the command strip and the icon buttons, and checks which
 * command numbers come out and what is shown. In the menu tests a tab opens a panel of entries,
 * and an entry let go inside passes its number to the dispatcher, replaced here by one that
 * records it. The dispatcher, the strip's services and the registry outlive a single test, so what
 * a test puts there is put back or emptied at its end.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "app/commands/IcoN.h"
#include "app/commands/caja_ordenes.h"
#include "app/commands/caja_ordenes_qt.h"
#include "app/commands/despacho.h"
#include "app/commands/estado_interaccion.h"
#include "app/commands/paneles_menu.h"
#include "common/registro.h"
#include "libs/Vlm4_Ico1/Ico1.h"
#include "libs/Vlm4_menuO1/Menu01.h"
#include "platform/dialogs/dialogos_guion.h"

using namespace vlm::ordenes;

namespace {
// `barra` is a child of `ventana` and is deleted with it by Qt, so the fixture never deletes it.
struct Menus : ::testing::Test {
    QWidget ventana;
    Menu01* barra = nullptr;
    T_menu01 menu;
    std::unique_ptr<PanelesMenu> paneles;
    std::vector<std::string> ejecutadas;
    Despachador previo;
    void SetUp() override {
        ventana.resize(900, 600);
        barra = new Menu01(&ventana);
        barra->setGeometry(50, 0, 700, 26);
        // The menu file has to be loaded before A_Ver_Menu1 hands its groups over to `menu`.
        ASSERT_TRUE(barra->Guarda_todo1(std::string(VLM_TEST_DATA) + "/menu.txt"));
        barra->A_Ver_Menu1(menu);
        // Groups count from 1 up to and including NuF; element 0 of Frm is not used.
        for (int g = 1; g <= menu.NuF; ++g) {
            std::string n = menu.Frm[static_cast<std::size_t>(g)].Nombre;
            barra->Nombres1(g, n);
        }
        paneles = std::make_unique<PanelesMenu>(*barra, ventana, menu);
        previo = Pon_Despachador([this](const std::string& n) { ejecutadas.push_back(n); });
        ventana.show();
    }
    void TearDown() override {
        // The recording dispatcher captures this fixture, so it must not stay installed after the
        // test.
        Pon_Despachador(previo);
        paneles.reset();
    }
};
}  // namespace

TEST_F(Menus, UnaPestañaAbreSusEntradasYUnaEntradaLlamaAlDespachador) {
    // This registry entry supplies the caption of the third menu entry, checked below.
    R_Grabar_un_dato_en_Win("Velmora", "Fichero", "seguridad 1", std::string_view("/home/ana/Obras/Parcela.vel"));
    QTest::mouseClick(barra->etiqueta(1), Qt::LeftButton);
    ASSERT_TRUE(paneles->fr_menu->isVisible());
    EXPECT_EQ(paneles->Menu_Actual, "1");
    // Entries are numbered from 1, so reaching IcoM[5] takes six elements; the assertion stops the
    // test before an index past the end.
    ASSERT_GE(paneles->IcoM.size(), 6u);
    Ico1* nuevo = paneles->IcoM[1];
    EXPECT_TRUE(nuevo->isVisible());
    EXPECT_EQ(nuevo->Infomacion, "1101");
    EXPECT_EQ(nuevo->caption, "Nuevo ");
    EXPECT_EQ(paneles->IcoM[2]->Tipo, 7);
    // A long path keeps its first three characters and the file name, with dots between.
    EXPECT_EQ(paneles->IcoM[3]->caption, "/ho.../Parcela.vel ");  // the recent file
    EXPECT_EQ(paneles->IcoM[4]->caption, "...\\ ");                // an empty one

    // A release on a sub-menu opener opens the sub-menu and runs nothing.
    QTest::mouseClick(paneles->IcoM[5], Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(ejecutadas.empty());
    ASSERT_TRUE(paneles->fr_Sub->isVisible());
    ASSERT_GE(paneles->IcoB.size(), 3u);
    EXPECT_EQ(paneles->IcoB[1]->Infomacion, "1411");

    QTest::mouseClick(paneles->IcoM[1], Qt::LeftButton, {}, QPoint(3, 3));
    ASSERT_EQ(ejecutadas.size(), 1u);
    EXPECT_EQ(ejecutadas[0], "1101");
    EXPECT_FALSE(paneles->fr_menu->isVisible());
    EXPECT_FALSE(paneles->fr_Sub->isVisible());

    // Sub-menu entries run their command too; a top of 0 stays at 360 twips.
    paneles->Sub_menu(1200, 3000, 0);
    EXPECT_TRUE(paneles->fr_Sub->isVisible());
    // 1440 twips make an inch, so at 96 dpi a pixel is 15 twips and 360 twips are 24 pixels. The
    // tolerance of 15 allows for one pixel of rounding.
    EXPECT_NEAR(paneles->fr_Sub->y() * 1440.0 / ventana.logicalDpiY(), 360, 15);
    EXPECT_NEAR(paneles->fr_Sub->x() * 1440.0 / ventana.logicalDpiX(), 3000, 15);
    QTest::mouseClick(paneles->IcoB[2], Qt::LeftButton, {}, QPoint(3, 3));
    ASSERT_EQ(ejecutadas.size(), 2u);
    EXPECT_EQ(ejecutadas[1], "1414");
    // Emptied again because the registry keeps the value after the test.
    R_Grabar_un_dato_en_Win("Velmora", "Fichero", "seguridad 1", std::string_view(""));
}

TEST_F(Menus, UnaEntradaSoloCorreSiSeSueltaDentro) {
    paneles->Menu011_MenuP(1, 500);
    ASSERT_TRUE(paneles->fr_menu->isVisible());
    Ico1* e = paneles->IcoM[1];
    // Pressed on the entry, let go below it (dragged onto another entry).
    QTest::mousePress(e, Qt::LeftButton, {}, QPoint(3, 3));
    // The release goes to the entry that was pressed even when the pointer has left it, so the
    // entry has to check the position itself. Below its height or left of 0 nothing runs and the
    // panel stays open.
    QTest::mouseRelease(e, Qt::LeftButton, {}, QPoint(3, e->height() + 5));
    EXPECT_TRUE(ejecutadas.empty());
    EXPECT_TRUE(paneles->fr_menu->isVisible());
    QTest::mousePress(e, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseRelease(e, Qt::LeftButton, {}, QPoint(-4, 3));
    EXPECT_TRUE(ejecutadas.empty());
    // Let go inside: the dispatcher gets the entry's number, the menus close.
    QTest::mousePress(e, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseRelease(e, Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_EQ(ejecutadas.size(), 1u);
    EXPECT_EQ(ejecutadas[0], "1101");
    EXPECT_FALSE(paneles->fr_menu->isVisible());
}

TEST_F(Menus, UnaTeclaEnLaBarraCierraLosMenus) {
    int tecla = 0;
    paneles->Tecla_Arriba = [&](int k, int) { tecla = k; };
    paneles->Menu011_MenuP(2, 500);
    ASSERT_TRUE(paneles->fr_menu->isVisible());
    barra->setFocus();
    QTest::keyRelease(barra, Qt::Key_F5);
    // Keys reach the handler as Windows virtual key codes, where F5 is 116, and not as Qt's own
    // values.
    EXPECT_EQ(tecla, 116);
    EXPECT_FALSE(paneles->fr_menu->isVisible());
    // "0" stands for no open menu; with the first tab open it is "1".
    EXPECT_EQ(paneles->Menu_Actual, "0");
}

TEST(CajaOrdenesQt, TeclasDeLaCaja) {
    Interaccion_Reinicia();
    Caja_Reinicia();
    vlm::platform::DialogosGuionados d;
    vlm::platform::DialogosGuionados::Instala inst(d);
    std::vector<std::pair<double, double>> recibidos;
    int anuladas = 0;
    Servicios_Caja s;
    // Return sends the typed point on as a mouse release, and the receiver reads the coordinates
    // from the interaction state.
    s.draw_MouseUp = [&](int, int, float, float) {
        recibidos.push_back({interaccion().Punto_Tecleado_X, interaccion().Punto_Tecleado_Y});
    };
    s.Orden_Anula = [&](std::int16_t) { ++anuladas; };
    Servicios_Caja previos = Pon_Servicios_Caja(s);
    {
        // The strip lives only in this block, so the check after it sees what its destruction
        // leaves behind.
        CajaOrdenes caja;
        caja.Instala();
        Comando_Enciende("Indica el primer punto...");
        EXPECT_TRUE(caja.isVisible());
        EXPECT_EQ(caja.LabSts->text(), "Indica el primer punto...");
        caja.txtSts->setFocus();
        // The key "a" toggles the "@": the first press writes it, the second takes it away.
        QTest::keyClicks(caja.txtSts, "a");
        EXPECT_EQ(caja.txtSts->text(), "@");
        QTest::keyClicks(caja.txtSts, "a");
        EXPECT_EQ(caja.txtSts->text(), "");
        QTest::keyClicks(caja.txtSts, "1x2,5;3");  // x and ; are cancelled
        // The comma separates X from Y and is no decimal mark: with x and ; dropped, "1x2,5;3"
        // becomes X = 12 and Y = 53.
        EXPECT_EQ(caja.txtSts->text(), "12,53");
        EXPECT_EQ(caja.LabelR->text(), "Absolutas:    X = 12.000 ,   Y = 53.000");
        QTest::keyClick(caja.txtSts, Qt::Key_Return);
        ASSERT_EQ(recibidos.size(), 1u);
        EXPECT_EQ(caja.txtSts->text(), "");
        QTest::keyClicks(caja.txtSts, "1,2,3");
        QTest::keyClick(caja.txtSts, Qt::Key_Return);
        // Three numbers make no point, so nothing is sent and the count stays at 1.
        EXPECT_EQ(recibidos.size(), 1u);
        EXPECT_EQ(caja.txtSts->text(), "1,2,3");  // kept for correction
        QTest::keyClick(caja.txtSts, Qt::Key_V);
        // V brings back the last entry that was accepted, not the refused "1,2,3" it replaces.
        EXPECT_EQ(caja.txtSts->text(), "12,53");  // the last entry
        QTest::keyClick(caja.txtSts, Qt::Key_Escape);
        EXPECT_EQ(anuladas, 1);
    }
    EXPECT_FALSE(servicios_caja().Comando_Enciende);  // the strip went
    // The services in `s` hold references to locals of this test, so the former ones must return
    // before it ends.
    Pon_Servicios_Caja(previos);
}

// Each row gives the type asked for, the type the button ends up with and its size; some types
// turn into another, as 14 into 1 or 20 into 15.
TEST(IcoNQt, TiposYEventos) {
    struct {
        int tip, tipo_final;
        double ancho, alto;
    } casos[] = {{0, 0, 360, 360}, {14, 1, 360, 360}, {50, 0, 360, 360}, {5, 5, 60, 2160},
                 {6, 6, 1000, 120}, {20, 15, -1, 1080}, {21, 16, -1, 360}, {22, 17, -1, 600}};
    for (const auto& c : casos) {
        IcoN b;
        b.Prop(static_cast<std::int16_t>(c.tip), "1201", "Abrir fichero");
        EXPECT_EQ(b.Tipo, c.tipo_final) << c.tip;
        // A width of -1 marks a row whose width is not checked.
        if (c.ancho > 0) EXPECT_DOUBLE_EQ(b.control.width(), c.ancho) << c.tip;
        EXPECT_DOUBLE_EQ(b.control.height(), c.alto) << c.tip;
    }
    IcoN b;
    b.Prop(0, "1201", "");
    b.show();
    // One click of each button must give one signal on each spy, which shows that left and right
    // do not raise each other's.
    QSignalSpy t(&b, &IcoN::Tocado), t2(&b, &IcoN::TocadoB2), den(&b, &IcoN::dentro);
    QTest::mouseMove(&b, QPoint(3, 3));
    EXPECT_GE(den.count(), 1);
    QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseClick(&b, Qt::RightButton, {}, QPoint(3, 3));
    ASSERT_EQ(t.count(), 1);
    ASSERT_EQ(t2.count(), 1);
    EXPECT_EQ(t[0][0].toString(), "1201");

    b.DesBloquea(5);  // separators raise nothing
    QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(t.count(), 1);

    IcoN g;
    g.Prop(0, "1201", "");
    g.grosor(1, 1);
    EXPECT_DOUBLE_EQ(g.control.width(), 530);
    // The width grows from 360 to 530 to make room for the arrow, whose area starts at 350 and so
    // overlaps the last 10 of the icon.
    EXPECT_DOUBLE_EQ(g.flecha_derecha.r.left(), 350);
    EXPECT_EQ(g.superficie, 8355711);
}

// An entry whose command the program does not run yet shows greyed and a
// click on it runs nothing; the others stay as they were.
TEST_F(Menus, EntradaSinOrdenSeMuestraDesactivada) {
    // Set before the tab is clicked, because the entries take their state when the panel opens.
    paneles->Habilitada = [](const std::string& n) { return n != "1101"; };
    QTest::mouseClick(barra->etiqueta(1), Qt::LeftButton);
    ASSERT_TRUE(paneles->fr_menu->isVisible());
    Ico1* nuevo = paneles->IcoM[1];
    EXPECT_FALSE(nuevo->isEnabled());
    EXPECT_EQ(nuevo->caption_color, 0x808080);
    EXPECT_TRUE(paneles->IcoM[5]->isEnabled());  // a sub-menu opener is no command
    QTest::mouseClick(nuevo, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(ejecutadas.empty());
    // The sub-menu's entries follow the same rule.
    paneles->Habilitada = [](const std::string& n) { return n != "1411"; };
    // The rule was changed with the main panel already open; the sub-menu applies the new one as
    // it opens.
    QTest::mouseClick(paneles->IcoM[5], Qt::LeftButton, {}, QPoint(3, 3));
    ASSERT_TRUE(paneles->fr_Sub->isVisible());
    EXPECT_FALSE(paneles->IcoB[1]->isEnabled());
}
