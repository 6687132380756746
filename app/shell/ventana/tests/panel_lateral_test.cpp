// The side panel of the main window: its view tabs, the folds of its three
// parts applied to the widgets, the photo row and the layers list entries.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QSlider>
#include <QTest>
#include <QTreeWidget>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "libs/Vlm4_Ico1/IcoN.h"
#include "app/commands/barras/barras_iconos_qt.h"
#include "app/commands/motor/despacho.h"
#include "app/commands/motor/motor_ventana.h"
#include "app/commands/motor/teclas_orden.h"
#include "app/core/entities/capas.h"
#include "app/core/entities/capas_panel.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/model/foto_mundo.h"
#include "app/core/model/propiedades.h"
#include "app/core/model_ui/paneles_qt.h"
#include "app/core/servicios/vista.h"
#include "app/project/proyecto.h"
#include "app/render/foto_raster.h"
#include "app/render/polilineas.h"
#include "app/shell/ventana/controles_vista.h"
#include "app/shell/ventana/f_vlm.h"
#include "app/shell/ventana/panel_entidades_qt.h"
#include "common/colores_interfaz.h"
#include "libs/Vlm4_Ico1/Ico1.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "platform/dialogs/dialogos_guion.h"
#include "app/shell/ventana/tests/ventana_guionada.h"
#include "vlm_test/support.h"

namespace {

struct PanelLateralVentana : Ventana_Guionada {
    PanelLateralVentana() : Ventana_Guionada("side panel test", 8) {}
    std::unique_ptr<F_vlm> w;
    void SetUp() override {
        Ventana_Guionada::SetUp();
        w = std::make_unique<F_vlm>();
        ASSERT_TRUE(w->Form_Load(""));
        ASSERT_NE(w->Lateral, nullptr);
    }
    void TearDown() override {
        w->Cierre_Confirmado = true;
        w.reset();
        Ventana_Guionada::TearDown();
    }
    vlm::ventana::Panel_Entidades_Qt& p() { return *w->Lateral; }
    int px(double twips) const { return static_cast<int>(std::lround(twips / p_tpp())); }
    double p_tpp() const { return w->Lateral->tpp; }
    bool visto(QWidget* x) { return x->isVisibleTo(w->fraLateral); }
    std::int32_t fondo(int i) { return p().IcoM1[static_cast<std::size_t>(i)]->superficie; }
};

const vlm::Esquema_Colores colores;

}  // namespace

TEST_F(PanelLateralVentana, LasPestanasEligenLaVistaYMarcanSuBoton) {
    struct Caso {
        int boton;
        bool arbol, capas, entidades;
    };
    const Caso casos[] = {{1, false, true, false}, {2, true, false, false}, {7, false, false, true},
                          {0, true, true, true}};
    const double alto = w->fraLateral->height() * p_tpp();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.boton);
        w->IcoM1_Tocado(c.boton);
        EXPECT_EQ(w->Vista_Lateral, c.boton);
        for (int b : {0, 1, 2, 7}) EXPECT_EQ(fondo(b), b == c.boton ? colores.Fondo : colores.Menu) << b;
        EXPECT_EQ(visto(w->FraArbol), c.arbol);
        EXPECT_EQ(visto(p().FraCapas), c.capas);
        EXPECT_EQ(visto(p().FraEnti), c.entidades);
        // The splitters show only with all three parts.
        EXPECT_EQ(visto(p().imgSeparaV), c.boton == 0);
    }
    // The single-part views fill the panel's height.
    w->IcoM1_Tocado(1);
    EXPECT_EQ(p().FraCapas->y(), px(600));
    EXPECT_EQ(p().FraCapas->height(), px(alto - 600 - 30));
    w->IcoM1_Tocado(7);
    EXPECT_EQ(p().scrEnti->y(), px(600));
    w->IcoM1_Tocado(0);
    EXPECT_GT(p().scrEnti->y(), p().FraCapas->y() + p().FraCapas->height());

    // A click on a tab takes the same road.
    QTest::mouseClick(p().IcoM1[2], Qt::LeftButton);
    EXPECT_EQ(w->Vista_Lateral, 2);
    EXPECT_FALSE(visto(p().FraCapas));
    w->IcoM1_Tocado(0);

    // The filler tab hides the whole panel and shows it again.
    ASSERT_TRUE(w->Lateral_Visible);
    w->IcoM1_Tocado(3);
    EXPECT_FALSE(w->Lateral_Visible);
    EXPECT_FALSE(w->fraLateral->isVisible());
    w->IcoM1_Tocado(3);
    EXPECT_TRUE(w->fraLateral->isVisible());
    EXPECT_EQ(w->Vista_Lateral, 0);  // not a view button
}

TEST_F(PanelLateralVentana, AlSalirDeUnaPestanaVuelveAMarcarseLaVistaActual) {
    w->IcoM1_Tocado(2);
    auto& b = p().IcoM1;
    b[2]->señalaSi();  // the pointer over it
    w->IcoM1_Fuera(2);
    EXPECT_EQ(fondo(2), colores.Fondo);
    // Leaving another tab puts that one back to rest, the view's stays marked.
    w->IcoM1_Dentro(1);
    b[1]->señalaSi();
    w->IcoM1_Fuera(1);
    EXPECT_EQ(fondo(1), colores.Menu);
    EXPECT_EQ(fondo(2), colores.Fondo);
    ASSERT_TRUE(w->Barras);
    EXPECT_EQ(w->Barras->Icono_Ultimo.toStdString(), "10051");
    // A header is no view button: leaving it marks nothing.
    w->IcoM1_Dentro(5);
    EXPECT_EQ(w->Barras->Icono_Ultimo.toStdString(), "10052");
    b[2]->Fija(2);
    w->IcoM1_Fuera(5);
    EXPECT_EQ(fondo(2), colores.Menu);
}

TEST_F(PanelLateralVentana, LosPlieguesSeAplicanALosMarcos) {
    auto& g = p().geo;
    // Layers: folded to the header, the splitter under it hidden; then open.
    w->IcoM1_Tocado(5);
    EXPECT_EQ(p().FraCapas->height(), px(360));
    EXPECT_FALSE(visto(p().imgSepara2));
    EXPECT_EQ(p().scrEnti->y(), px(g.FraCapas.daz + 360 + 160));
    w->IcoM1_Tocado(5);
    EXPECT_GT(p().FraCapas->height(), px(360));
    EXPECT_TRUE(visto(p().imgSepara2));
    EXPECT_EQ(p().scrEnti->y(), px(g.FraCapas.daz + g.FraCapas.height + 160));

    // Entities: folded with its edge line; unfolded without points the
    // point options stay hidden and the rows block sits higher.
    w->IcoM1_Tocado(6);
    EXPECT_EQ(p().FraEnti->height(), px(360));
    EXPECT_FALSE(visto(p().Frame6));
    w->IcoM1_Tocado(6);
    EXPECT_EQ(p().FraEnti->height(), px(4790));
    EXPECT_FALSE(p().Fra1[0]->isVisibleTo(p().FraEnti));
    EXPECT_EQ(p().Fra1[2]->y(), px(vlm::ventana::Panel_Lateral::Daz_Filas));
    EXPECT_TRUE(visto(p().Frame6));
    EXPECT_EQ(p().Frame6->height(), px(g.Fra1[2].height + vlm::ventana::Panel_Lateral::Daz_Filas - 410));
    // With points shown the point options open above the rows block.
    Punto_crea("1", 10, 20, 0, "", 1);
    Dibujo_Actual.Pun.DibujaPtos = 1;
    w->Lateral_Parte_Pliega(3);
    EXPECT_TRUE(p().Fra1[0]->isVisibleTo(p().FraEnti));
    EXPECT_EQ(p().Fra1[2]->y(), px(vlm::ventana::Panel_Lateral::Daz_Filas_Puntos));
    // A wider panel keeps a folded entity part folded, edge line included.
    w->Lateral_Parte_Pliega(2);
    w->Ancho_Lateral += 600;
    w->Form_Resize();
    EXPECT_EQ(p().FraEnti->height(), px(360));
    EXPECT_FALSE(visto(p().Frame6));

    // Tree: folded, only its header shows and the layers move up.
    const int capas_antes = p().FraCapas->y();
    w->IcoM1_Tocado(4);
    EXPECT_FALSE(visto(w->FraArbol));
    EXPECT_TRUE(visto(p().IcoM1[4]));
    EXPECT_LT(p().FraCapas->y(), capas_antes);
    EXPECT_FALSE(visto(p().imgSeparaV));
    EXPECT_TRUE(visto(p().imgSepara2));  // the layers' splitter is not the tree's
    w->IcoM1_Tocado(4);
    EXPECT_TRUE(visto(w->FraArbol));
}

TEST_F(PanelLateralVentana, LaBarraBajoLasCapasLasDimensiona) {
    // Room for the entity part under the layers.
    w->resize(1200, 1000);
    w->Form_Resize();
    auto& g = p().geo;
    QFrame* barra = p().imgSepara2;
    ASSERT_TRUE(visto(barra));
    const double alto = g.FraCapas.height;
    auto envia = [&](QEvent::Type t, int y) {
        QMouseEvent e(t, QPointF(2, y), barra->mapToGlobal(QPointF(2, y)), Qt::LeftButton,
                      t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(barra, &e);
    };
    envia(QEvent::MouseButtonPress, 1);
    EXPECT_TRUE(visto(p().picSepara2));  // the drag line
    envia(QEvent::MouseMove, -20);
    envia(QEvent::MouseButtonRelease, -20);
    EXPECT_FALSE(visto(p().picSepara2));
    EXPECT_NEAR(g.FraCapas.height, alto - 20 * p_tpp(), 1);
    EXPECT_EQ(p().FraCapas->height(), px(g.FraCapas.height));
    EXPECT_EQ(p().scrEnti->y(), px(g.FraCapas.daz + g.FraCapas.height + 160));
}

TEST_F(PanelLateralVentana, LaFilaDeLaFotoSigueASuInterruptor) {
    IcoN* ico = p().Ico2.at(80);
    ASSERT_TRUE(w->Barras);
    EXPECT_EQ(w->Barras->Ico2.at(80), ico);  // a fixed icon of the window
    EXPECT_EQ(ico->Infomacion.toStdString(), "6022");
    // Shown through the photo command: latched, options shown, count 1.
    Dato_Dibujo_Pon("Foto", "/no/existe/orto.jpg");
    T_Foto.Visible = false;
    Foto_Ráster_activa();
    ASSERT_TRUE(T_Foto.Visible);
    EXPECT_EQ(ico->fijado(), 1);
    EXPECT_TRUE(p().Fra1[8]->isVisibleTo(p().Fra1[2]));
    EXPECT_EQ(p().labN0->text(), " 1");
    // The panel's refresh agrees with it.
    w->Lateral_Actualiza("");
    EXPECT_EQ(ico->fijado(), 1);
    EXPECT_TRUE(p().Fra1[8]->isVisibleTo(p().Fra1[2]));
    // Hidden: released, options hidden, count 0.
    Foto_Ráster_activa();
    ASSERT_FALSE(T_Foto.Visible);
    EXPECT_EQ(ico->fijado(), 0);
    EXPECT_FALSE(p().Fra1[8]->isVisibleTo(p().Fra1[2]));
    EXPECT_EQ(p().labN0->text(), " 0");
    w->Lateral_Actualiza("");
    EXPECT_EQ(ico->fijado(), 0);  // layer 0, which carries the photo, is off
    // The slider widens the polylines drawn over the photo.
    p().SliderFoto->setValue(3);
    EXPECT_EQ(SliderFoto, 3);
    EXPECT_EQ(Pol_Ensanche, 3);
    p().SliderFoto->setValue(0);
    // The refresh through the engine's hook reaches the window.
    auto& f = vlm::ordenes::fachada().Lateral_Actualiza;
    ASSERT_TRUE(f);
    Dibujo_Actual.Pun.posCta = 2500;
    f("");
    EXPECT_EQ(p().cmbEscala->currentText().toStdString(), "2.5");
}

TEST_F(PanelLateralVentana, EntradasDeLaListaDeCapas) {
    std::string n = "Muros";
    std::int32_t color = 255, tiplin = 0, indice = 0;
    std::int16_t grosor = 1;
    bool actual = false;
    Capa_crea_nueva(n, color, grosor, actual, tiplin, indice);
    const std::int32_t muros = indice;
    n = "Ejes";
    Capa_crea_nueva(n, color, grosor, actual, tiplin, indice);
    const std::int32_t ejes = indice;
    ASSERT_GT(ejes, muros);
    Punto_crea("1", 10, 20, 0, "", muros);
    Punto_crea("2", 11, 21, 0, "", muros);
    bool b = false;
    CAPAS_ACTUALIZA(b);

    // The drawing area's entry moves the selection to the current layer.
    auto& dib = Dibujo_Actual;
    dib.Sel_Pun.L.ReDim(1);
    dib.Sel_Pun.L[1] = 2;
    dib.Sel_Pun.n = 1;
    dib.Capa_Actual = static_cast<std::int16_t>(ejes);
    EXPECT_TRUE(vlm::ordenes::Menu_Raton_Elige("mn_Capa_todo"));
    EXPECT_EQ(dib.Pt.CapaP[2], ejes);
    EXPECT_EQ(dib.Pt.CapaP[1], muros);
    EXPECT_EQ(dib.Sel_Pun.n, 0);

    // The main layer's label switches the current layer on.
    dib.Cp.Capas[static_cast<std::size_t>(ejes)].activa = VFalse;
    QTest::mouseClick(p().labCapaPrinc, Qt::LeftButton);
    EXPECT_EQ(dib.Cp.Capas[static_cast<std::size_t>(ejes)].activa, VTrue);
    auto* lista = static_cast<vlm::Panel_Capas_Qt*>(w->ListView1);
    EXPECT_EQ(lista->topLevelItem(ejes - 1)->checkState(0), Qt::Checked);

    // The swatch runs the background colour command.
    std::vector<std::string> ejecutadas;
    auto previo = vlm::ordenes::Pon_Despachador([&](const std::string& o) { ejecutadas.push_back(o); });
    QTest::mouseClick(p().linPrinc, Qt::LeftButton);
    vlm::ordenes::Pon_Despachador(previo);
    EXPECT_EQ(ejecutadas, std::vector<std::string>{"1822"});

    // After the arrows moved the row, the pop-up entry still takes the main layer.
    lista->setCurrentItem(lista->topLevelItem(muros - 1));
    QTest::keyClick(lista, Qt::Key_Up);
    lista->setCurrentItem(lista->topLevelItem(muros - 1));
    ASSERT_TRUE(Panel_Capas.Capas_Ignora_Clic);
    QAction* principal = lista->Mn_Capas->findChild<QAction*>("Capa_pon_principal");
    ASSERT_NE(principal, nullptr);
    principal->trigger();
    EXPECT_EQ(dib.Capa_Actual, muros);
}
