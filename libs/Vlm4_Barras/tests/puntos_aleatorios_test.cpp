// The random-points toolbar: the sets it makes for the text typed, and the
// window's buttons, typing and place as the host sees them through its events.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>
#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

#include "common/errores.h"
#include "common/registro.h"
#include "libs/Vlm4_Barras/c_ptosaleat1.h"
#include "libs/Vlm4_Barras/puntos_aleatorios.h"
#include "platform/window/ventana_qt.h"

namespace {

using namespace vlm::barras;

TEST(PuntosAleatorios, ConjuntosDelTextoTecleado) {
    struct C {
        const char* texto;
        bool hecho;
        std::int32_t n;
        double r;
    };
    const C casos[] = {{"150", true, 150, 12}, {"5", true, 5, 2}, {"2", false, 0, 0}, {"", false, 0, 0},
                       {"abc", false, 0, 0},  {"10.6", true, 11, 3}};
    std::mt19937_64 azar(5);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        Puntos_Aleatorios p;
        EXPECT_EQ(Genera_Puntos_Aleatorios(c.texto, azar, p), c.hecho);
        EXPECT_EQ(p.nPtos, c.n);
        if (!c.hecho) continue;
        ASSERT_EQ(p.X.size(), std::size_t(c.n) + 1);
        for (std::int32_t i = 1; i <= p.nPtos; ++i) {
            EXPECT_TRUE(p.X[i] >= 0 && p.X[i] < 30 * c.r);
            EXPECT_TRUE(p.Y[i] >= 0 && p.Y[i] < 20 * c.r);
            EXPECT_TRUE(p.Z[i] >= 1 && p.Z[i] < 11);
            EXPECT_EQ(p.Cp[i], 1);
        }
    }
    Puntos_Aleatorios p;
    EXPECT_THROW(Genera_Puntos_Aleatorios("5x", azar, p), vlm::VbError);
    // Typing: nothing below 7, a set up to the most, else the text is cut.
    for (auto [t, e] : {std::pair{"5", Tecleo::Nada}, {"7", Tecleo::Genera}, {"1000000", Tecleo::Genera},
                        {"2000000", Tecleo::Recorta}, {"x", Tecleo::Nada}})
        EXPECT_EQ(Efecto_Del_Tecleo(t), e) << t;
}

struct Host {
    std::vector<std::string> eventos;
    std::int32_t ultimo_n = 0;
    void conecta(c_PtosAleat1& c) {
        c.GeneraPtosAleat1 = [this](std::int32_t& n, std::vector<double>&, std::vector<double>&,
                                    std::vector<double>&, std::vector<std::int16_t>&) {
            eventos.push_back("puntos");
            ultimo_n = n;
        };
        c.OpcionElegida = [this](std::string& n) { eventos.push_back(n); };
        c.BarraDescargada1 = [this] { eventos.push_back("cerrada"); };
    }
};

QAction* boton(f_PtosAleat& f, const char* nombre) { return f.Toolbar1->findChild<QAction*>(nombre); }

TEST(PuntosAleatorios, BotonesTecleoYLugarDeLaBarra) {
    R_Grabar_un_dato_en_Win("Barra ptos aleatorios 1", "Pos PtosAlea4", "Estado", std::string_view("0"));
    R_Grabar_un_dato_en_Win("Barra ptos aleatorios 1", "Pos PtosAlea4", "Rur", std::string_view("30000"));
    R_Grabar_un_dato_en_Win("Barra ptos aleatorios 1", "Pos PtosAlea4", "Left", std::string_view("1500"));
    QWidget dueño;
    dueño.show();
    Host h;
    c_PtosAleat1 c;
    h.conecta(c);
    c.CargaBarraDibujo(&dueño);
    ASSERT_TRUE(c.Visible());
    f_PtosAleat& f = *c.PtosAlea();
    EXPECT_EQ(f.windowTitle(), "Ptos Aleatorios:");
    EXPECT_EQ(f.txtNptos->text(), "150");
    vlm::platform::VentanaQt v(f);
    EXPECT_NEAR(v.Top(), 100, v.twips_por_pixel_y());  // a stored place off the screen is not used
    boton(f, "Ptos")->trigger();
    EXPECT_EQ(h.eventos, (std::vector<std::string>{"puntos"}));
    EXPECT_EQ(h.ultimo_n, 150);
    boton(f, "Mdt")->trigger();
    boton(f, "Curv")->trigger();
    boton(f, "Todo")->trigger();
    EXPECT_EQ(h.eventos, (std::vector<std::string>{"puntos", "Mdt", "Curv", "puntos", "Todo"}));
    // Typed into the box: "5" makes nothing, "50" a set; past the most the
    // text is cut to it and that many are made.
    h.eventos.clear();
    f.txtNptos->setFocus();
    f.txtNptos->selectAll();
    QTest::keyClicks(f.txtNptos, "5");
    EXPECT_TRUE(h.eventos.empty());
    QTest::keyClicks(f.txtNptos, "0");
    EXPECT_EQ(h.ultimo_n, 50);
    f.txtNptos->selectAll();
    QTest::keyClicks(f.txtNptos, "2000000");
    EXPECT_EQ(f.txtNptos->text(), "1000000");
    EXPECT_EQ(h.ultimo_n, 1000000);
    // A second call closes it: the place is stored and the host told.
    h.eventos.clear();
    c.CargaBarraDibujo(&dueño);
    EXPECT_FALSE(c.Visible());
    EXPECT_EQ(h.eventos, (std::vector<std::string>{"cerrada"}));
    EXPECT_EQ(R_Lee_un_dato_en_Win("Barra ptos aleatorios 1", "Pos PtosAlea4", "Estado", std::string_view("")), "0");
}

}  // namespace
