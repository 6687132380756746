// The properties panel in the main window: the window's answers to its
// requests and dragging it to a place the next window restores.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QMouseEvent>
#include <QTest>
#include <string>
#include <vector>

#include "libs/Vlm4_Ico1/IcoN.h"
#include "app/commands/menus/etiqueta_rica.h"
#include "app/commands/motor/motor_ventana.h"
#include "app/commands/paneles/panel_propiedades.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/servicios.h"
#include "app/core/servicios/ventana.h"
#include "app/core/servicios/vista.h"
#include "app/project/proyecto.h"
#include "app/shell/ventana/f_vlm.h"
#include "app/shell/cercania/marca_polilinea.h"
#include "common/registro.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "platform/dialogs/dialogos_guion.h"
#include "app/shell/ventana/tests/ventana_guionada.h"
#include "vlm_test/support.h"

namespace {

// A loaded window over a view of 800 x 600 pixels at 1 unit per pixel from
// (0, 0), with its redraws counted.
struct Panel_Ventana : Ventana_Guionada {
    Panel_Ventana() : Ventana_Guionada("properties panel test") {}
    std::unique_ptr<F_vlm> w;
    int redibujos = 0;

    void SetUp() override {
        Ventana_Guionada::SetUp();
        w = std::make_unique<F_vlm>();
        ASSERT_TRUE(w->Form_Load(""));
        auto& v = vlm::servicio_vista();
        v.Dibuja_Entidades = [this] { ++redibujos; };
        v.Area_Dibujo_Tamaño = [](float& a, float& h) { a = 800, h = 600; };
        auto& z = Dibujo_Actual.Zm;
        z.EE = 1, z.Ox = 0, z.oY = 0, z.Def_Vert = 1;
    }
    void TearDown() override {
        auto& v = vlm::servicio_vista();
        v.Dibuja_Entidades = nullptr;
        v.Area_Dibujo_Tamaño = nullptr;
        vlm::servicio_ventana().cursor_twips = nullptr;
        vlm::Servicios_Reinicia();
        Vista_3D.Activa = false;
        if (w) w->close();
        w.reset();
        Ventana_Guionada::TearDown();
    }
    static void puntos(const std::vector<std::pair<double, double>>& xy) {
        const auto n = static_cast<std::int32_t>(xy.size());
        Puntos_Arrays_Tamaño(n + 1);
        auto& p = Dibujo_Actual.Pt;
        p.nPtos = n;
        for (std::int32_t i = 1; i <= n; ++i) {
            p.X[static_cast<std::size_t>(i)] = xy[static_cast<std::size_t>(i - 1)].first;
            p.Y[static_cast<std::size_t>(i)] = xy[static_cast<std::size_t>(i - 1)].second;
        }
    }
};

// The cross of 40 x 40 pixels centred on the point's screen place.
void espera_cruz(double X, double Y) {
    const double sx = vlm::Pantalla_X(X), sy = vlm::Pantalla_Y(Y);
    const auto& L = vlm::cercania::Marca_Pol.LinC;
    ASSERT_TRUE(L[0].Visible && L[1].Visible);
    EXPECT_DOUBLE_EQ(L[1].X1, sx - 20);
    EXPECT_DOUBLE_EQ(L[1].Y1, sy - 20);
    EXPECT_DOUBLE_EQ(L[1].X2, sx + 20);
    EXPECT_DOUBLE_EQ(L[1].Y2, sy + 20);
    EXPECT_DOUBLE_EQ(L[0].X1, sx - 20);
    EXPECT_DOUBLE_EQ(L[0].Y1, sy + 20);
    EXPECT_DOUBLE_EQ(L[0].X2, sx + 20);
    EXPECT_DOUBLE_EQ(L[0].Y2, sy - 20);
}

}  // namespace

TEST_F(Panel_Ventana, ElPanelEmpiezaOcultoDentroDelMarcoDeDibujo) {
    ASSERT_NE(w->uP1, nullptr);
    EXPECT_EQ(w->uP1->parentWidget(), w->fradraw);
    EXPECT_DOUBLE_EQ(w->uP1->Width_Tw(), 1);
    EXPECT_DOUBLE_EQ(w->uP1->Height_Tw(), 1);
    EXPECT_FALSE(w->uP1->Frame4[0]->isEnabled());  // pages disabled by descargaBarra
    // The stored defaults: daz 30, left 1530.
    EXPECT_DOUBLE_EQ(w->uP1->Top_Tw(), 30);
    EXPECT_DOUBLE_EQ(w->uP1->Left_Tw(), 1530);
}

TEST_F(Panel_Ventana, ElFocoDeUnPuntoLoMarcaYSoloRecentraSiEstaFuera) {
    puntos({{400, 300}, {5000, -700}, {0, 300}});
    auto& z = Dibujo_Actual.Zm;
    // Visible: the view stays, no redraw, the cross on it.
    emit w->uP1->Puntito(1);
    EXPECT_EQ(redibujos, 0);
    EXPECT_DOUBLE_EQ(z.Ox, 0);
    EXPECT_DOUBLE_EQ(z.oY, 0);
    espera_cruz(400, 300);
    // Outside: centred on it and redrawn first.
    emit w->uP1->Puntito(2);
    EXPECT_EQ(redibujos, 1);
    EXPECT_DOUBLE_EQ(z.Ox, 5000 - 400);
    EXPECT_DOUBLE_EQ(z.oY, -700 - 300);
    espera_cruz(5000, -700);
    // On the extent's edge is outside (strict); an index past the last
    // point takes the last one, a negative one the first.
    z.Ox = 0, z.oY = 0;
    emit w->uP1->Puntito(99);
    EXPECT_EQ(redibujos, 2);
    EXPECT_DOUBLE_EQ(z.Ox, -400);
    espera_cruz(0, 300);
    z.Ox = 0, z.oY = 0;
    emit w->uP1->Puntito(-5);
    EXPECT_EQ(redibujos, 2);
    espera_cruz(400, 300);
    // A scale of 0 becomes 1; slot 0 is no point: nothing moves.
    z.EE = 0;
    emit w->uP1->Puntito(0);
    EXPECT_DOUBLE_EQ(z.EE, 1);
    EXPECT_DOUBLE_EQ(z.Ox, 0);
    EXPECT_EQ(redibujos, 2);
    // A drawing without points: nothing either.
    puntos({});
    emit w->uP1->Puntito(1);
    EXPECT_EQ(redibujos, 2);
}

TEST_F(Panel_Ventana, MarcaRedibujaYCaptura) {
    std::vector<std::string> log;
    auto& f = vlm::ordenes::fachada();
    f.Polilinea_Señala = [&](std::int32_t n, int modo, int sin_acotar) {
        log.push_back("marca " + std::to_string(n) + " " + std::to_string(modo) + " " + std::to_string(sin_acotar));
    };
    f.En3d_Pon = [&] { log.push_back("3d"); };
    f.Seleccion_Inicia = [&] { log.push_back("seleccion"); };
    emit w->uP1->Polilin(4);
    emit w->uP1->Redibuja();
    EXPECT_EQ(redibujos, 1);
    Vista_3D.Activa = true;
    emit w->uP1->Redibuja();
    EXPECT_EQ(redibujos, 2);
    Vista_3D.Activa = false;
    emit w->uP1->Captura();
    EXPECT_EQ(log, (std::vector<std::string>{"marca 4 7 -1", "3d", "seleccion"}));
}

TEST_F(Panel_Ventana, LaAyudaSeColocaJuntoAlPanel) {
    auto* e = Etiqueta_Panel();
    ASSERT_NE(e, nullptr);
    uP& p = *w->uP1;
    p.Tamaño_Tw(uP::Ancho_Selector, 4700);
    p.Mueve_Tw(300, 150);
    const double t = 1440.0 / w->logicalDpiX();
    const double fx = w->fradraw->x() * t, fy = w->fradraw->y() * t;
    struct Caso {
        std::int16_t info;
        double y;
    };
    for (const Caso& c : {Caso{9368, fy + 150}, Caso{2216, fy + 150}, Caso{8011, fy + 150 + 4700 - 400}}) {
        SCOPED_TRACE(c.info);
        emit p.Etiqueta(c.info, "Propiedades:", "Texto", "Ayuda");
        EXPECT_TRUE(e->marco()->isVisibleTo(w.get()));
        EXPECT_DOUBLE_EQ(e->estado.left, std::lround(fx + 300 + 2850) + 200.0);
        EXPECT_DOUBLE_EQ(e->estado.daz, std::lround(c.y));
    }
    emit p.Etiqueta(0, "", "", "");
    EXPECT_FALSE(e->marco()->isVisibleTo(w.get()));
}

TEST_F(Panel_Ventana, LosIconosDelPanelPidenSuAyudaYLaQuitanAlSalir) {
    std::vector<int> pedidas;
    QObject::connect(w->uP1, &uP::Etiqueta, [&](std::int16_t info, const QString&, const QString& texto, const QString&) {
        pedidas.push_back(info);
        if (info == 2216) {
            EXPECT_EQ(texto.toStdString(), "Captura entidades");
        }
    });
    int capturas = 0;
    QObject::connect(w->uP1, &uP::Captura, [&] { ++capturas; });
    for (int i : {0, 1, 2, 3}) {
        IcoN* b = w->uP1->IcoN1[i];
        b->UserControl_MouseOut(0, 0, 100, 100);  // inside
        b->UserControl_MouseOut(0, 0, 120, 100);  // still inside: no second tip
        b->UserControl_MouseOut(0, 0, -1, -1);    // out
    }
    EXPECT_EQ(pedidas, (std::vector<int>{9368, 0, 2216, 0, 8011, 0, 0}));
    emit w->uP1->IcoN1[1]->Tocado("2216");
    EXPECT_EQ(capturas, 1);
}

TEST_F(Panel_Ventana, ArrastrarConElIzquierdoGuardaElSitioYOtraVentanaLoRepone) {
    double cx = 3000, cy = 2000;
    vlm::servicio_ventana().cursor_twips = [&](double& x, double& y) { x = cx, y = cy; };
    uP& p = *w->uP1;
    // The right button does nothing: no move, nothing stored.
    emit p.Fija(2, 0, 10, 10);
    cx += 600;
    emit p.Mueve(2, 0, 10, 10);
    emit p.Graba(2, 0, 10, 10);
    EXPECT_DOUBLE_EQ(p.Left_Tw(), 1530);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Propiedades", "Situa X", "?"), "?");
    // The left button: the panel keeps its offset to the pointer.
    emit p.Fija(1, 0, 10, 10);
    cx += 900;
    cy += 450;
    emit p.Mueve(1, 0, 10, 10);
    EXPECT_DOUBLE_EQ(p.Left_Tw(), 1530 + 900);
    EXPECT_DOUBLE_EQ(p.Top_Tw(), 30 + 450);
    emit p.Graba(1, 0, 10, 10);
    // The daz under "Situa X", the left under "Situa Y".
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Propiedades", "Situa X", "?"), "480");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Propiedades", "Situa Y", "?"), "2430");
    w->close();
    w.reset();
    F_vlm otra;
    ASSERT_TRUE(otra.Form_Load(""));
    EXPECT_DOUBLE_EQ(otra.uP1->Top_Tw(), 480);
    EXPECT_DOUBLE_EQ(otra.uP1->Left_Tw(), 2430);
    otra.close();
}

TEST_F(Panel_Ventana, UnSitioFueraDelMarcoSeTraeDentro) {
    R_Grabar_un_dato_en_Win("Velmora", "Propiedades", "Situa X", 1e6);
    R_Grabar_un_dato_en_Win("Velmora", "Propiedades", "Situa Y", 1e6);
    w->close();
    w.reset();
    F_vlm otra;
    ASSERT_TRUE(otra.Form_Load(""));
    const double t = 1440.0 / otra.logicalDpiX();
    // The panel as its points page shows it ends inside the frame.
    EXPECT_NEAR(otra.uP1->Top_Tw() + 4700, otra.fradraw->height() * t, t);
    EXPECT_NEAR(otra.uP1->Left_Tw() + 2850, otra.fradraw->width() * t, t);
    otra.close();
}
