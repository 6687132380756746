#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "libs/Vlm4_Ico1/IcoN.h"
#include "app/commands/motor/caja_ordenes.h"
#include "app/commands/motor/caja_ordenes_qt.h"
#include "app/commands/motor/despacho.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/menus/paneles_menu.h"
#include "common/registro.h"
#include "libs/Vlm4_Ico1/Ico1.h"
#include "libs/Vlm4_menuO1/Menu01.h"
#include "platform/dialogs/dialogos_guion.h"

using namespace vlm::ordenes;

namespace {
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
        ASSERT_TRUE(barra->Guarda_todo1(std::string(VLM_TEST_DATA) + "/menu.txt"));
        barra->A_Ver_Menu1(menu);
        for (int g = 1; g <= menu.NuF; ++g) {
            std::string n = menu.Frm[static_cast<std::size_t>(g)].Nombre;
            barra->Nombres1(g, n);
        }
        paneles = std::make_unique<PanelesMenu>(*barra, ventana, menu);
        previo = Pon_Despachador([this](const std::string& n) { ejecutadas.push_back(n); });
        ventana.show();
    }
    void TearDown() override {
        Pon_Despachador(previo);
        paneles.reset();
    }
};
}  // namespace

TEST_F(Menus, UnaPestañaAbreSusEntradasYUnaEntradaLlamaAlDespachador) {
    R_Grabar_un_dato_en_Win("Velmora", "Fichero", "seguridad 1", std::string_view("/home/ana/Obras/Parcela.vel"));
    QTest::mouseClick(barra->etiqueta(1), Qt::LeftButton);
    ASSERT_TRUE(paneles->fr_menu->isVisible());
    EXPECT_EQ(paneles->Menu_Actual, "1");
    ASSERT_GE(paneles->IcoM.size(), 6u);
    Ico1* nuevo = paneles->IcoM[1];
    EXPECT_TRUE(nuevo->isVisible());
    EXPECT_EQ(nuevo->Infomacion, "1101");
    EXPECT_EQ(nuevo->caption, "Nuevo ");
    EXPECT_EQ(paneles->IcoM[2]->Tipo, 7);
    EXPECT_EQ(paneles->IcoM[3]->caption, "/ho.../Parcela.vel ");  // the recent file
    EXPECT_EQ(paneles->IcoM[4]->caption, "(vacío) ");               // an empty one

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
    EXPECT_NEAR(paneles->fr_Sub->y() * 1440.0 / ventana.logicalDpiY(), 360, 15);
    EXPECT_NEAR(paneles->fr_Sub->x() * 1440.0 / ventana.logicalDpiX(), 3000, 15);
    QTest::mouseClick(paneles->IcoB[2], Qt::LeftButton, {}, QPoint(3, 3));
    ASSERT_EQ(ejecutadas.size(), 2u);
    EXPECT_EQ(ejecutadas[1], "1414");
    R_Grabar_un_dato_en_Win("Velmora", "Fichero", "seguridad 1", std::string_view(""));
}

TEST_F(Menus, UnaEntradaSoloCorreSiSeSueltaDentro) {
    paneles->Menu011_MenuP(1, 500);
    ASSERT_TRUE(paneles->fr_menu->isVisible());
    Ico1* e = paneles->IcoM[1];
    // Pressed on the entry, let go below it (dragged onto another entry).
    QTest::mousePress(e, Qt::LeftButton, {}, QPoint(3, 3));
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
    EXPECT_EQ(tecla, 116);
    EXPECT_FALSE(paneles->fr_menu->isVisible());
    EXPECT_EQ(paneles->Menu_Actual, "0");
}

namespace {
// A group of n plain entries numbered base+1.., each 360 twips below the last.
T_Form01 grupo_de(int n, int base, std::int32_t alto = 4000) {
    T_Form01 f;
    f.Nombre = "Largo";
    f.Nub = n;
    f.AnchoB = 2000;
    f.Ancho = 2100;
    f.alto = alto;
    f.Bt.resize(static_cast<std::size_t>(n) + 1);
    for (int i = 1; i <= n; ++i) {
        T_Boton01& b = f.Bt[static_cast<std::size_t>(i)];
        b.Info = std::to_string(base + i);
        b.Texto = "e" + std::to_string(i);
        b.Tipo = 3;
        b.Rur = 30 + 360 * (i - 1);
    }
    return f;
}
void sub_entradas(T_Boton01& b, int n, int base, std::int32_t ancho, std::int32_t alto) {
    b.Tipo = 4;
    b.NumSub = n;
    b.AnchoSb = ancho;
    b.AltoSb = alto;
    b.SubMn.resize(static_cast<std::size_t>(n) + 1);
    for (int k = 1; k <= n; ++k) {
        T_SubMenu01& s = b.SubMn[static_cast<std::size_t>(k)];
        s.Info = std::to_string(base + k);
        s.Tipo = 3;
        s.Rur = 30 + 390 * (k - 1);
    }
}
}  // namespace

TEST(PlanSubmenu, UnaEntradaSuUnionY7110) {
    T_menu01 m;
    m.NuF = 2;
    m.Frm.resize(3);
    m.Frm[1] = grupo_de(3, 7110 - 1);  // 7110, 7111, 7112
    m.Frm[2] = grupo_de(2, 7110);      // 7111 again, 7112: the first match is group 1's
    sub_entradas(m.Frm[1].Bt[1], 2, 8000, 1500, 900);
    sub_entradas(m.Frm[1].Bt[2], 3, 8100, 1800, 1200);
    sub_entradas(m.Frm[2].Bt[1], 1, 8200, 1000, 400);

    Plan_Submenu p = Plan_Sub_Menu(m, "7111");
    ASSERT_TRUE(p.hallado);
    ASSERT_EQ(p.botones.size(), 3u);
    EXPECT_EQ(p.botones[0].s->Info, "8101");
    EXPECT_EQ(p.botones[2].indice, 3u);
    EXPECT_EQ(p.botones[2].ancho, 1800);
    EXPECT_EQ(p.oculta_desde, 4u);
    EXPECT_EQ(p.oculta_hasta, 21u);
    EXPECT_EQ(p.ancho, 1860);
    EXPECT_EQ(p.alto, 1200);

    // 7110 joins the group's first two lists: the second shifted under the
    // first by its last top + 360, every button as wide as the first's.
    p = Plan_Sub_Menu(m, "7110");
    ASSERT_EQ(p.botones.size(), 5u);
    EXPECT_EQ(p.botones[1].rur, 420);
    EXPECT_EQ(p.botones[2].indice, 3u);
    EXPECT_EQ(p.botones[2].s->Info, "8101");
    EXPECT_EQ(p.botones[2].rur, 30 + 420 + 360);
    EXPECT_EQ(p.botones[4].ancho, 1500);
    EXPECT_EQ(p.ancho, 1860);
    EXPECT_EQ(p.alto, 2100);
    EXPECT_GT(p.oculta_desde, p.oculta_hasta);  // nothing hidden first

    // A plain entry shows an empty sub-menu 60 twips wider than its width.
    p = Plan_Sub_Menu(m, "7112");
    EXPECT_TRUE(p.botones.empty());
    EXPECT_EQ(p.oculta_desde, 1u);
    EXPECT_EQ(p.ancho, 60);
    EXPECT_FALSE(Plan_Sub_Menu(m, "711").hallado);

    // More than 26 sub-entries, a 7110 group of one entry, 16-bit widths: errors.
    sub_entradas(m.Frm[1].Bt[3], 27, 9000, 1000, 400);
    EXPECT_THROW(Plan_Sub_Menu(m, "7112"), std::exception);
    sub_entradas(m.Frm[1].Bt[3], 24, 9000, 32760, 400);
    EXPECT_THROW(Plan_Sub_Menu(m, "7112"), std::exception);
    m.Frm[1].Nub = 1;
    EXPECT_THROW(Plan_Sub_Menu(m, "7110"), std::exception);
}

TEST_F(Menus, UnDesplegableMuestraTodasSusEntradasYSuSombra) {
    menu.Frm.push_back(grupo_de(30, 5000, -1));
    menu.NuF = static_cast<std::int32_t>(menu.Frm.size()) - 1;
    paneles->Menu011_MenuP(menu.NuF, 300);
    ASSERT_TRUE(paneles->fr_menu->isVisible());
    EXPECT_EQ(paneles->IcoM.size(), 31u);
    EXPECT_TRUE(paneles->IcoM[30]->isVisible());
    EXPECT_EQ(paneles->IcoM[30]->Infomacion, "5030");
    // A negative height gives 6000 twips.
    EXPECT_NEAR(paneles->fr_menu->height() * 1440.0 / ventana.logicalDpiY(), 6000, 15);
    EXPECT_TRUE(paneles->Line3[0]->isVisible());
    // The shadow: along the bottom and the right edge, 10 twips inside.
    EXPECT_EQ(paneles->Line3[0]->width(), paneles->fr_menu->width());
    EXPECT_NEAR(paneles->Line3[0]->y(), paneles->fr_menu->height() - 2, 2);
    EXPECT_NEAR(paneles->Line3[1]->x(), paneles->fr_menu->width() - 2, 2);
    EXPECT_LT(paneles->Line3[1]->height(), paneles->fr_menu->height());
    // Back to a short group: the buttons past its entries are hidden.
    paneles->Menu011_MenuP(2, 300);
    EXPECT_FALSE(paneles->IcoM[28]->isVisible());
}

TEST_F(Menus, UnDesplegableMasAltoQueLaVentanaSigueEnColumnas) {
    // 40 entries of 360 twips: 14400 twips, far taller than the 600-pixel window.
    menu.Frm.push_back(grupo_de(40, 6000, 30 + 360 * 40 + 100));
    menu.NuF = static_cast<std::int32_t>(menu.Frm.size()) - 1;
    paneles->Menu011_MenuP(menu.NuF, 300);
    const QFrame* f = paneles->fr_menu;
    ASSERT_TRUE(f->isVisible());
    EXPECT_LE(f->y() + f->height(), ventana.height());
    EXPECT_LE(f->x() + f->width(), ventana.width());
    EXPECT_GT(f->width(), paneles->IcoM[1]->width() * 3 / 2);  // more than one column
    for (int i = 1; i <= 40; ++i) {
        SCOPED_TRACE(i);
        const Ico1* b = paneles->IcoM[static_cast<std::size_t>(i)];
        ASSERT_TRUE(b->isVisible());
        EXPECT_TRUE(f->rect().contains(b->geometry())) << b->x() << "," << b->y();
        if (i > 1) {
            const Ico1* a = paneles->IcoM[static_cast<std::size_t>(i - 1)];
            // In order: below the entry before, or at the top of the next column.
            EXPECT_TRUE(b->y() > a->y() || b->x() > a->x());
        }
    }
    // A short group in the same window is one column again.
    paneles->Menu011_MenuP(2, 300);
    EXPECT_EQ(paneles->IcoM[1]->x(), paneles->IcoM[2]->x());
}

TEST_F(Menus, PosarseEnUnaEntradaArmaLaAyudaOElSubmenu) {
    std::vector<std::string> ayudas, submenus, estado;
    int quita = 0;
    bool guarda = false;
    paneles->Ayuda_Arma = [&](const std::string& n, double, double) { ayudas.push_back(n); };
    paneles->Ayuda_Quita = [&] { ++quita; };
    paneles->Submenu_Arma = [&](const std::string& n) { submenus.push_back(n); };
    paneles->Guarda_Pon = [&] { guarda = true; };
    paneles->Guarda_Quita = [&] { guarda = false; };
    paneles->Guarda_Activa = [&] { return guarda; };
    paneles->Estado_Menu = [&](const std::string& t) { estado.push_back(t); };
    paneles->Menu011_MenuP(1, 500);
    paneles->IcoM_Dentro(1);
    EXPECT_EQ(ayudas, std::vector<std::string>{"1101"});
    EXPECT_EQ(estado, std::vector<std::string>{"Menú nº=1101"});
    paneles->IcoM_Dentro(1);  // the same entry again: nothing more
    EXPECT_EQ(ayudas.size(), 1u);
    // The sub-menu opener arms the sub-menu and no help.
    paneles->IcoM_Dentro(5);
    EXPECT_EQ(submenus, std::vector<std::string>{"1200"});
    EXPECT_EQ(ayudas.size(), 1u);
    EXPECT_EQ(paneles->Orden_Sub, "1200");
    paneles->Menu_Sub_Crea(paneles->Orden_Sub);
    EXPECT_TRUE(guarda);
    ASSERT_TRUE(paneles->fr_Sub->isVisible());
    // Overlapping the drop-down's right edge.
    EXPECT_LT(paneles->fr_Sub->x(), paneles->fr_menu->x() + paneles->fr_menu->width());
    // While the guard holds, crossing other entries changes nothing.
    paneles->IcoM_Dentro(1);
    EXPECT_EQ(paneles->Orden_Sub, "1200");
    EXPECT_TRUE(paneles->fr_Sub->isVisible());
    guarda = false;
    // A sub-menu entry arms its own help.
    paneles->IcoB_Dentro(1);
    EXPECT_EQ(ayudas.back(), "1411");
    EXPECT_EQ(estado.back(), "Menú nº=1411");
    paneles->IcoM_Dentro(1);
    EXPECT_FALSE(paneles->fr_Sub->isVisible());
    EXPECT_EQ(ayudas.back(), "1101");
    EXPECT_GT(quita, 0);
}

TEST_F(Menus, UnClicDirectoAbreElDesplegableDiezTwipsALaIzquierda) {
    paneles->Menu011_Clic(2, 1000);
    ASSERT_TRUE(paneles->fr_menu->isVisible());
    const double t = 1440.0 / ventana.logicalDpiX();
    EXPECT_NEAR(paneles->fr_menu->x() * t - barra->x() * t, 990, 15);
    EXPECT_EQ(paneles->Menu_Actual, "2");
    // Gliding along the tabs with a drop-down open moves it to the tab.
    emit barra->MouseMove1(1, 300);
    EXPECT_EQ(paneles->Menu_Actual, "1");
    // Nothing open: the bar only notes that it has something to close.
    paneles->QuitaMenu();
    EXPECT_TRUE(paneles->Menu_Quitado);
    emit barra->MouseMove1(2, 600);
    EXPECT_FALSE(paneles->fr_menu->isVisible());
    EXPECT_FALSE(paneles->Menu_Quitado);
}

TEST(CajaOrdenesQt, TeclasDeLaCaja) {
    Interaccion_Reinicia();
    Caja_Reinicia();
    vlm::platform::DialogosGuionados d;
    vlm::platform::DialogosGuionados::Instala inst(d);
    std::vector<std::pair<double, double>> recibidos;
    int anuladas = 0;
    Servicios_Caja s;
    s.draw_MouseUp = [&](int, int, float, float) {
        recibidos.push_back({interaccion().Punto_Tecleado_X, interaccion().Punto_Tecleado_Y});
    };
    s.Orden_Anula = [&](std::int16_t) { ++anuladas; };
    Servicios_Caja previos = Pon_Servicios_Caja(s);
    {
        CajaOrdenes caja;
        caja.Instala();
        Comando_Enciende("Indica el primer punto...");
        EXPECT_TRUE(caja.isVisible());
        EXPECT_EQ(caja.LabSts->text(), "Indica el primer punto...");
        caja.txtSts->setFocus();
        QTest::keyClicks(caja.txtSts, "a");
        EXPECT_EQ(caja.txtSts->text(), "@");
        QTest::keyClicks(caja.txtSts, "a");
        EXPECT_EQ(caja.txtSts->text(), "");
        QTest::keyClicks(caja.txtSts, "1x2,5;3");  // x and ; are cancelled
        EXPECT_EQ(caja.txtSts->text(), "12,53");
        EXPECT_EQ(caja.LabelR->text(), "Absolutas:    X = 12.000 ,   Y = 53.000");
        QTest::keyClick(caja.txtSts, Qt::Key_Return);
        ASSERT_EQ(recibidos.size(), 1u);
        EXPECT_EQ(caja.txtSts->text(), "");
        QTest::keyClicks(caja.txtSts, "1,2,3");
        QTest::keyClick(caja.txtSts, Qt::Key_Return);
        EXPECT_EQ(recibidos.size(), 1u);
        EXPECT_EQ(caja.txtSts->text(), "1,2,3");  // kept for correction
        QTest::keyClick(caja.txtSts, Qt::Key_V);
        EXPECT_EQ(caja.txtSts->text(), "12,53");  // the last entry
        QTest::keyClick(caja.txtSts, Qt::Key_Escape);
        EXPECT_EQ(anuladas, 1);
    }
    EXPECT_FALSE(servicios_caja().Comando_Enciende);  // the strip went
    Pon_Servicios_Caja(previos);
}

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
        if (c.ancho > 0) { EXPECT_DOUBLE_EQ(b.control.width(), c.ancho) << c.tip; }
        EXPECT_DOUBLE_EQ(b.control.height(), c.alto) << c.tip;
    }
    IcoN b;
    b.Prop(0, "1201", "");
    b.show();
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
    EXPECT_DOUBLE_EQ(g.flecha_derecha.r.left(), 350);
    EXPECT_EQ(g.superficie, 8355711);
}

// An entry whose command the program does not run yet shows greyed and a
// click on it runs nothing; the others stay as they were.
TEST_F(Menus, EntradaSinOrdenSeMuestraDesactivada) {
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
    QTest::mouseClick(paneles->IcoM[5], Qt::LeftButton, {}, QPoint(3, 3));
    ASSERT_TRUE(paneles->fr_Sub->isVisible());
    EXPECT_FALSE(paneles->IcoB[1]->isEnabled());
}
