// The bars on real IcoN buttons in an offscreen window built from the
// program's menu file: the menu-group bar at three screen widths, the
// editor's ticks written to the bar file and read back, pinning and removing
// icons from the bar's pop-up menu, a style change, and the colours.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <fstream>

#include "common/errores.h"
#include "libs/Vlm4_Ico1/IcoN.h"
#include "app/commands/barras/barras_iconos_qt.h"
#include "app/commands/barras/barras_usuario.h"
#include "app/commands/barras/colores_ventana.h"
#include "app/commands/barras/estilos_iconos.h"
#include "app/commands/barras/ficheros_barras.h"
#include "app/commands/menus/tabla_ordenes.h"
#include "app/core/model/estado.h"
#include "common/fichero_atomico.h"
#include "common/registro.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "libs/Vlm4_Sis/ventanas_sis.h"
#include "libs/Vlm4_menuO1/Menu01.h"
#include "platform/dialogs/dialogos_guion.h"
#include "vlm_test/support.h"

using namespace vlm::barras;

namespace {
struct Ventana : ::testing::Test {
    vlm::test::FreshProfile perfil;
    vlm::platform::DialogosGuionados d;
    std::unique_ptr<vlm::platform::DialogosGuionados::Instala> inst;
    QWidget ventana;
    QWidget* fondo = nullptr;
    QFrame *V = nullptr, *H = nullptr, *bot = nullptr, *tool = nullptr, *inf = nullptr;
    QWidget *draw = nullptr, *lateral = nullptr;
    Menu01* barra = nullptr;
    T_menu01 menu;
    std::unique_ptr<Barras_Iconos> b;

    void SetUp() override {
        inst = std::make_unique<vlm::platform::DialogosGuionados::Instala>(d);
        // Reports must reach the scripted boxes whichever reporter the link pulled in.
        vlm::set_informe_errores({});
        vlm::set_carpeta_programa(VLM_RECURSOS);
        vlm::ordenes::Etiquetas_Reinicia();
        Estilos_Reinicia();
        Iconos_Sel_Reinicia();
        vlm::menu::Fallo f;
        ASSERT_TRUE(vlm::menu::Lee_Menu(std::string(VLM_RECURSOS) + "/Menu 2025.txt", menu, f));
        Menu_Etiquetas(menu, false);
        ventana.setObjectName("F_vlm");
        fondo = new QWidget(&ventana);
        auto marco = [&](const char* n) {
            auto* q = new QFrame(fondo);
            q->setObjectName(n);
            return q;
        };
        V = marco("CooBarV1");
        H = marco("CooBarH1");
        bot = marco("FraBot");
        tool = marco("Fratool");
        inf = marco("FraInf");
        lateral = marco("fraLateral");
        draw = new QWidget(fondo);
        barra = new Menu01(fondo);
        Marcos_Barras m{&ventana, fondo, V, H, draw, lateral, bot, tool, inf, barra, &menu};
        b = std::make_unique<Barras_Iconos>(m);
        b->Muestra_Menu = [](QMenu&) {};
        ancho(1024);
    }
    void TearDown() override {
        b.reset();
        vlm::ordenes::Etiquetas_Reinicia();
        Estilos_Reinicia();
        vlm::set_carpeta_programa("");
    }
    int px(double t) const { return vlm::sis::pixeles(&ventana, t); }
    // A window `w` pixels wide: the drawing area and the side panel share it.
    void ancho(int w) {
        ventana.resize(w, 800);
        fondo->setGeometry(0, 0, w, 800);
        H->setGeometry(px(765), px(360), w - px(765), px(1400));
        V->setGeometry(0, px(1760), px(780), 500);
        lateral->setGeometry(w - px(4000), px(1760), px(4000), 500);
        draw->setGeometry(px(780), px(1760), w - px(4000) - px(780), 500);
    }
    std::vector<int> visibles(Botones& x) const {
        std::vector<int> v;
        for (int i = 1; i <= x.Ultimo(); ++i)
            if (x.Visible(i)) v.push_back(i);
        return v;
    }
    std::vector<std::string> ordenes(Botones& x) const {
        std::vector<std::string> v;
        for (int i : visibles(x))
            if (x.Tipo(i) != 5 && x.Tipo(i) != 6) v.push_back(x.Infomacion(i));
        return v;
    }
    QTreeWidgetItem* nodo(const QString& clave) const {
        for (QTreeWidgetItemIterator i(b->TreeView2); *i; ++i)
            if ((*i)->data(0, Qt::UserRole).toString() == clave) return *i;
        return nullptr;
    }
    static std::string lee(std::string_view n) { return vlm::Lee_Fichero_Entero(Fichero_Usuario(n)); }
    // The group of the menu with most commands.
    std::int16_t grupo_largo() const {
        std::int16_t g = 1;
        std::int32_t mejor = 0;
        for (std::int32_t i = 2; i <= menu.NuF; ++i)
            if (menu.Frm[static_cast<std::size_t>(i)].Nub > mejor) {
                mejor = menu.Frm[static_cast<std::size_t>(i)].Nub;
                g = static_cast<std::int16_t>(i);
            }
        return g;
    }
};
}  // namespace

TEST_F(Ventana, BarraDeGrupoSeAjustaAAnchosDe1024A3840) {
    const std::int16_t g = grupo_largo();
    // Every command of the group with its caption beside it, some large.
    int k = 0;
    for (std::int32_t j = 1; j <= menu.Frm[static_cast<std::size_t>(g)].Nub; ++j) {
        const T_Boton01& e = menu.Frm[static_cast<std::size_t>(g)].Bt[static_cast<std::size_t>(j)];
        if (e.Tipo == 3) Estilo_Pon(static_cast<std::int32_t>(S_Val(e.Info)), ++k % 3 == 0 ? 1 : 2);
        for (std::int32_t s = 1; s <= e.NumSub; ++s)
            Estilo_Pon(static_cast<std::int32_t>(S_Val(e.SubMn[static_cast<std::size_t>(s)].Info)), 2);
    }
    std::int16_t limite_anterior = -100;
    for (int w : {1024, 1920, 3840}) {
        ancho(w);
        d.llamadas.clear();
        b->Menu_iconos(g, 0);
        EXPECT_TRUE(d.llamadas.empty()) << w << ": " << (d.llamadas.empty() ? "" : d.llamadas[0].prompt);
        const auto v = visibles(*b->IcoH);
        ASSERT_FALSE(v.empty()) << w;
        const int L = b->Grupos.Iconos_Texto_Max[static_cast<std::size_t>(g)];
        int borde = 0;
        for (int i : v) borde = std::max(borde, b->IcoH->Left(i) + b->IcoH->Width(i));
        // What is shown fits, unless even plain icons do not.
        if (L > -5) { EXPECT_LT(borde, b->Sitio()) << w; }
        EXPECT_GE(L, limite_anterior) << w;
        limite_anterior = static_cast<std::int16_t>(L);
        // The widgets follow the twips.
        const int u = v.back();
        EXPECT_EQ(b->IcoH->boton(u)->x(), px(b->IcoH->Left(u))) << w;
    }
    EXPECT_EQ(b->Grupos.Grupo_Iconos, g);
}

TEST_F(Ventana, EditorHorizontalEscribeLasMarcasYSeReleeElFichero) {
    b->Fija_H1 = 1;
    b->Menu_Presenta_Icono_Horizontales();
    ASSERT_TRUE(b->fra_Ico->isVisibleTo(&ventana));
    EXPECT_FALSE(H->isEnabled());  // busy while the editor shows
    // The shipped bar is ticked, its groups ticked and expanded.
    QTreeWidgetItem* s1101 = nodo("S1101");
    ASSERT_TRUE(s1101);
    EXPECT_EQ(s1101->checkState(0), Qt::Checked);
    EXPECT_EQ(nodo("A1000")->checkState(0), Qt::Checked);
    EXPECT_TRUE(nodo("A1000")->isExpanded());
    // Keys are unique even when a command stands twice in the menu.
    std::set<QString> claves;
    for (QTreeWidgetItemIterator i(b->TreeView2); *i; ++i)
        EXPECT_TRUE(claves.insert((*i)->data(0, Qt::UserRole).toString()).second);
    // Pin: tick a command; the bar and its file follow in menu order.
    QTreeWidgetItem* n = nodo("S2111");
    ASSERT_TRUE(n);
    n->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(b->TreeView2->isEnabled());
    std::string t = lee(Fichero_H);
    EXPECT_NE(t.find("2111\r\n"), std::string::npos);
    EXPECT_LT(t.find("1101"), t.find("2111"));
    auto o = ordenes(*b->IcoH);
    EXPECT_NE(std::find(o.begin(), o.end(), "2111"), o.end());
    // Untick: gone from both.
    n->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(lee(Fichero_H).find("2111"), std::string::npos);
    // Untick everything: an empty bar and an empty file, consistent.
    for (QTreeWidgetItemIterator i(b->TreeView2); *i; ++i) (*i)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(lee(Fichero_H), "");
    EXPECT_TRUE(visibles(*b->IcoH).empty());
    // Tick one again and read the file back from scratch.
    nodo("S1201")->setCheckState(0, Qt::Checked);
    b->cmdCerrar_Click();
    EXPECT_FALSE(b->fra_Ico->isVisibleTo(&ventana));
    EXPECT_TRUE(H->isEnabled());
    std::string vacia;
    b->Carga_IcoH(true, vacia, false);
    EXPECT_EQ(ordenes(*b->IcoH), (std::vector<std::string>{"1201"}));
    EXPECT_TRUE(d.llamadas.empty()) << d.llamadas[0].prompt;
}

TEST_F(Ventana, PedirElEditorDosVecesLoCierraYTerminaElEstadoOcupado) {
    b->Menu_Presenta_Icono_Verticales();
    ASSERT_TRUE(b->fra_Ico->isVisibleTo(&ventana));
    EXPECT_FALSE(b->Editando_Barra_H);
    EXPECT_FALSE(V->isEnabled());
    EXPECT_EQ(nodo("A1000")->checkState(0), Qt::Unchecked);  // the vertical editor leaves groups unticked
    b->Menu_Presenta_Icono_Verticales();
    EXPECT_FALSE(b->fra_Ico->isVisibleTo(&ventana));
    EXPECT_TRUE(V->isEnabled());
    EXPECT_TRUE(H->isEnabled());
    EXPECT_TRUE(draw->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Ventana, FijarYQuitarDesdeElMenuDeLaBarra) {
    // The menu-group view of group 3; pin its first command.
    b->Fija_H1 = 0;
    b->Menu_iconos(3, 0);
    int i = 0;
    for (int k : visibles(*b->IcoH))
        if (b->IcoH->Tipo(k) == 1 && b->IcoH->Infomacion(k) == "2111") i = k;
    ASSERT_GT(i, 0);
    b->IcoH_TocadoB2(i, "2111");
    EXPECT_TRUE(b->Ico_añadir_H->isVisible());
    EXPECT_FALSE(b->Ico_eliminar->isVisible());
    b->Ico_añadir_H->trigger();
    ASSERT_FALSE(d.llamadas.empty());
    EXPECT_EQ(d.llamadas.back().prompt, "Icono añadido en Barra Horizontal de Usuario ");
    EXPECT_NE(lee(Fichero_H).find("2111\r\n"), std::string::npos);
    // Switch to the user bar: it is read from the file and shows the pin.
    b->Menu_Fija_Conmuta();
    EXPECT_EQ(b->Fija_H1, 1);
    auto o = ordenes(*b->IcoH);
    ASSERT_NE(std::find(o.begin(), o.end(), "2111"), o.end());
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Iconos", "Fija H1", "?"), "1");
    // Remove it again from the user bar's menu.
    for (int k : visibles(*b->IcoH))
        if (b->IcoH->Infomacion(k) == "2111") i = k;
    b->IcoH_TocadoB2(i, "2111");
    EXPECT_TRUE(b->Ico_eliminar->isVisible());
    b->Ico_eliminar->trigger();
    EXPECT_EQ(lee(Fichero_H).find("2111"), std::string::npos);
    o = ordenes(*b->IcoH);
    EXPECT_EQ(std::find(o.begin(), o.end(), "2111"), o.end());
}

TEST_F(Ventana, EstiloDesdeElMenuSeGuardaYRehaceElGrupo) {
    b->Fija_H1 = 0;
    b->Menu_iconos(3, 0);
    int i = 0;
    for (int k : visibles(*b->IcoH))
        if (b->IcoH->Infomacion(k) == "2112") i = k;
    ASSERT_GT(i, 0);
    EXPECT_EQ(b->IcoH->NumeroI(i).size(), 4u);
    b->IcoH_TocadoB2(i, "2112");
    b->Ico_Tipo2->trigger();  // "Icono Grande": style 1
    EXPECT_EQ(Ico_Tipo("2112"), 1);
    EXPECT_NE(lee(Fichero_Estilos).find("2112 1\r\n"), std::string::npos);
    for (int k : visibles(*b->IcoH))
        if (b->IcoH->Infomacion(k) == "2112") { EXPECT_EQ(b->IcoH->Tipo(k), 15); }
    EXPECT_EQ(menu.Frm[3].Bt[static_cast<std::size_t>(S_Val(b->IcoH->NumeroI(i).substr(2, 2)))].Icono, 1);
}

TEST_F(Ventana, ColoresDeLaVentanaYDeUnFormulario) {
    Cambia_colores(ventana);
    EXPECT_EQ(H->palette().color(QPalette::Window), QColor(0xBF, 0xBF, 0xBF));
    EXPECT_EQ(bot->palette().color(QPalette::Window), QColor(0x7F, 0x7F, 0x7F));  // the strip ends in "Menu"
    EXPECT_EQ(b->Shpcool->palette().color(QPalette::Window), QColor(0x7F, 0x7F, 0x7F));
    EXPECT_EQ(Color_Texto_Interfaz, 8388608);
    // A tool window: its IcoN1 buttons keep their colours, texts equal to
    // the background turn black, Respeta_Textos keeps the text boxes.
    R_Grabar_un_dato_en_Win("Velmora", "Colores", "Texto", 255);
    R_Grabar_un_dato_en_Win("Velmora", "Colores", "Fondo", 255);
    QWidget f;
    auto* caja = new QLineEdit(&f);
    auto* lab = new QLabel(&f);
    auto* ico = new IcoN(&f);
    ico->setObjectName("IcoN12");
    const QColor antes = ico->palette().color(QPalette::Window);
    Colores_Formulario(f, false);
    EXPECT_EQ(caja->palette().color(QPalette::Text), QColor(0, 0, 0));
    EXPECT_EQ(lab->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(ico->palette().color(QPalette::Window), antes);
    QWidget g;
    auto* otra = new QLineEdit(&g);
    const QColor base = otra->palette().color(QPalette::Base);
    Colores_Formulario(g, true);
    EXPECT_EQ(otra->palette().color(QPalette::Base), base);
    // A background stored as 0 gives the system button face in a form.
    R_Grabar_un_dato_en_Win("Velmora", "Colores", "Fondo", 0);
    EXPECT_EQ(Lee_Colores_Formulario().fondo, Sistema_Cara_Boton);
    R_Grabar_un_dato_en_Win("Velmora", "Colores", "Fondo", std::string_view("gris"));
    EXPECT_EQ(Lee_Colores_Formulario().fondo, Sistema_Cara_Boton);
}

TEST_F(Ventana, LeerYGrabarUnaBarraDeUsuario) {
    vlm::Servicio_Guionado s;
    vlm::Servicio_Guionado::Instala inst_s(s);
    vlm::test::TempDir carpeta;
    const std::string bar = carpeta.str() + "/mia.BAR";
    // "Grabar Barra": the current bar file without empty lines, the folder remembered.
    s.ficheros.push_back(bar);
    b->cmdBarra_Click(1);
    ASSERT_EQ(s.ficheros_pedidos.size(), 1u);
    EXPECT_EQ(s.ficheros_pedidos[0].titulo, "Save Horizontal Icon Bar:");
    EXPECT_EQ(s.ficheros_pedidos[0].filtro, " Barra de Iconos (*.BAR)|*.Bar");
    EXPECT_EQ(vlm::Lee_Fichero_Entero(bar), vlm::Lee_Fichero_Entero(std::string(VLM_RECURSOS) + "/IconosH2.txt"));
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "BAR", "Directorio y Nombre", "?"), carpeta.str());
    // "Leer Barra": a bar of other lengths loads what passes and becomes the user's bar.
    {
        std::ofstream o(bar, std::ios::binary);
        o << "2111\r\n21\r\n2112\r\n123456\r\n";
    }
    b->Fija_H1 = 1;
    s.ficheros.push_back(bar);
    b->cmdBarra_Click(0);
    EXPECT_EQ(s.ficheros_pedidos.back().titulo, "Load Horizontal Icon Bar:");
    EXPECT_EQ(lee(Fichero_H), "2111\r\n2112\r\n");
    EXPECT_EQ(ordenes(*b->IcoH), (std::vector<std::string>{"2111", "2112"}));
    // A cancelled dialog does nothing.
    b->cmdBarra_Click(0);
    EXPECT_EQ(lee(Fichero_H), "2111\r\n2112\r\n");
}

// The bar-file commands of the menu reach the same two buttons.
TEST_F(Ventana, OrdenesDeFicherosDeBarra) {
    vlm::Servicio_Guionado s;
    vlm::Servicio_Guionado::Instala inst_s(s);
    vlm::test::TempDir carpeta;
    const std::string bar = carpeta.str() + "/otra.BAR";
    s.ficheros.push_back(bar);
    ASSERT_TRUE(b->Orden("1893"));
    EXPECT_EQ(s.ficheros_pedidos.at(0).titulo, "Save Horizontal Icon Bar:");
    EXPECT_EQ(vlm::Lee_Fichero_Entero(bar), vlm::Lee_Fichero_Entero(std::string(VLM_RECURSOS) + "/IconosH2.txt"));
    {
        std::ofstream o(bar, std::ios::binary);
        o << "2111\r\n";
    }
    b->Fija_H1 = 1;
    s.ficheros.push_back(bar);
    ASSERT_TRUE(b->Orden("1894"));
    EXPECT_EQ(s.ficheros_pedidos.at(1).titulo, "Load Horizontal Icon Bar:");
    EXPECT_EQ(ordenes(*b->IcoH), (std::vector<std::string>{"2111"}));
}

TEST_F(Ventana, LaVision3DCambiaLaBarraVerticalYBloqueaElCambioDeVista) {
    std::string r;
    b->Carga_IcoV(true);
    const auto plano = ordenes(*b->IcoV);
    b->Fija_H1 = 1;
    Vista_3D.Activa = true;
    b->Vista_3D_Cambiada(true);
    const auto tres_d = ordenes(*b->IcoV);
    EXPECT_NE(tres_d, plano);
    ASSERT_FALSE(tres_d.empty());
    EXPECT_EQ(tres_d[0], "5107");
    EXPECT_EQ(b->Fija_H1, 0);
    EXPECT_EQ(std::string(menu.Frm[static_cast<std::size_t>(b->Grupos.Grupo_Iconos)].Nombre), "3D");
    b->Menu_Fija_Conmuta();
    EXPECT_EQ(b->Fija_H1, 0);
    ASSERT_FALSE(d.llamadas.empty());
    EXPECT_EQ(d.llamadas.back().prompt, "Menú bloqueado con la Visión 3D");
    b->Barra_Iconos_Conmuta(0);
    EXPECT_EQ(d.llamadas.back().prompt, "Barra bloqueda con la edición en 3D");
    Vista_3D.Activa = false;
    b->Vista_3D_Cambiada(false);
    EXPECT_EQ(ordenes(*b->IcoV), plano);
}

TEST_F(Ventana, UnaListaQueNoSeLeeBienNoSeReescribe) {
    // "Leer Barra" on a file whose entry does not read as a number: the
    // filling stops with its report and the user's bar file stays as it was.
    vlm::Guarda_Atomico(Fichero_Usuario(Fichero_H), {"1101\r\n"});
    vlm::test::TempDir carpeta;
    const std::string bar = carpeta.str() + "/mala.BAR";
    {
        std::ofstream o(bar, std::ios::binary);
        o << "1201\r\n12a4\r\n1202\r\n";
    }
    std::string r = bar;
    b->Carga_IcoH(true, r, true);
    ASSERT_FALSE(d.llamadas.empty());
    EXPECT_EQ(d.llamadas.back().prompt.rfind("Carga_IcoH N0- Error nº 13", 0), 0u) << d.llamadas.back().prompt;
    EXPECT_EQ(lee(Fichero_H), "1101\r\n");
}

TEST_F(Ventana, EditorVerticalGrabaSuLista) {
    b->Menu_Presenta_Icono_Verticales();
    QTreeWidgetItem* n = nodo("S1101");
    ASSERT_TRUE(n);
    EXPECT_EQ(n->checkState(0), Qt::Unchecked);
    n->setCheckState(0, Qt::Checked);
    const std::string t = lee(Fichero_V);
    EXPECT_EQ(t.rfind("1101\r\n", 0), 0u);  // menu order: group 1 comes first
    auto o = ordenes(*b->IcoV);
    EXPECT_EQ(o.front(), "1101");
    EXPECT_EQ(Icono_En_Barra_V("S1101"), -1);
    b->cmdCerrar_Click();
    EXPECT_TRUE(V->isEnabled());
    EXPECT_TRUE(d.llamadas.empty()) << d.llamadas[0].prompt;
}

TEST_F(Ventana, ClicEnPestañaCambiaLaBarraOAbreElDesplegable) {
    std::vector<std::int16_t> activadas;
    b->Activa_Iconos = [&](std::int16_t g) { activadas.push_back(g); };
    b->Fija_H1 = 0;
    b->Menu_iconos(5, 0);
    // The bar filled shows the looks of its group's state.
    EXPECT_EQ(activadas, std::vector<std::int16_t>{5});
    activadas.clear();
    b->Grupo_Guardado = 5;
    // Another group: the bar switches, the tab is marked, the looks refreshed.
    EXPECT_TRUE(b->Menu011_Clic1(3, false));
    EXPECT_EQ(b->Grupos.Grupo_Iconos, 3);
    EXPECT_EQ(b->Grupo_Guardado, 3);
    EXPECT_EQ(activadas, std::vector<std::int16_t>{3});
    EXPECT_EQ(b->Ico2[63]->fijado(), 13);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Preferencias", "Fija iconos", "?"), "3");
    // The same group again: the drop-down opens, the pin button latches.
    EXPECT_FALSE(b->Menu011_Clic1(3, false));
    EXPECT_EQ(b->Ico2[63]->fijado(), 1);
    EXPECT_EQ(activadas.size(), 1u);
    // A drop-down open: the pin button is left as it was.
    b->Ico2[63]->Fija(0);
    EXPECT_FALSE(b->Menu011_Clic1(4, true));
    EXPECT_EQ(b->Ico2[63]->fijado(), 0);
    EXPECT_EQ(b->Grupos.Grupo_Iconos, 3);
    // Pinned: the stored group is rewritten with its old value.
    b->Fija_H1 = 1;
    R_Grabar_un_dato_en_Win("Velmora", "Preferencias", "Fija iconos", std::string_view("x"));
    EXPECT_FALSE(b->Menu011_Clic1(7, false));
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Preferencias", "Fija iconos", "?"), "3");
}

TEST_F(Ventana, LosIconosDeLaBarraTomanElAspectoDelEstado) {
    b->Fija_H1 = 0;
    b->Menu_iconos(3, 0);
    std::vector<int> botones;
    for (int k : visibles(*b->IcoH))
        if (b->IcoH->Tipo(k) == 1) botones.push_back(k);
    ASSERT_GE(botones.size(), 2u);
    b->IcoH->Pon_Infomacion(botones[0], "9101");
    b->IcoH->Pon_Infomacion(botones[1], "9111");
    b->IcoH->boton(botones[1])->Fija(1);
    Estado_Iconos e;
    e.DibujaPtos = 1;
    e.EstiloColor = 1;  // no points: the style icon is dimmed, on
    b->Aplica_Looks(3, e);
    EXPECT_EQ(b->IcoH->boton(botones[0])->fijado(), 1);
    EXPECT_EQ(b->IcoH->boton(botones[1])->fijado(), 11);
    // A group without rules makes them plain.
    b->Aplica_Looks(7, e);
    EXPECT_EQ(b->IcoH->boton(botones[0])->fijado(), 0);
    EXPECT_EQ(b->IcoH->boton(botones[1])->fijado(), 0);
}
