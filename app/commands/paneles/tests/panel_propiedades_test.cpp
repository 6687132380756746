// The properties panel control on its own: hidden at start, shown by the
// selection's counts, its selector, collapsing, closing and its drag events.
#include "app/commands/paneles/panel_propiedades.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <vector>

#include "libs/Vlm4_Ico1/IcoN.h"
#include "common/registro.h"
#include "vlm_test/support.h"

namespace {

struct Panel : ::testing::Test {
    vlm::test::FreshProfile perfil;
    Cuentas_Seleccion cuentas;
    QWidget marco;
    uP* p = nullptr;
    void SetUp() override {
        marco.resize(800, 600);
        p = new uP(&marco);
        p->Seleccion = [this] { return cuentas; };
    }
    std::vector<std::string> elementos() const {
        std::vector<std::string> r;
        for (int i = 0; i < p->ComEnt->count(); ++i) r.push_back(p->ComEnt->itemText(i).toStdString());
        return r;
    }
};

}  // namespace

TEST_F(Panel, OcultoHastaQueHayPuntosSeleccionados) {
    EXPECT_DOUBLE_EQ(p->Width_Tw(), 1);
    EXPECT_DOUBLE_EQ(p->Height_Tw(), 1);
    EXPECT_EQ(p->ComEnt->currentText().toStdString(), "No hay selección");
    p->Mostrar();  // nothing selected: nothing changes
    EXPECT_DOUBLE_EQ(p->Width_Tw(), 1);
    // Texts only: the panel ends cleared.
    cuentas = {0, 0, 2};
    p->Mostrar();
    EXPECT_EQ(p->Label4->text().toStdString(), "Propiedades");
    EXPECT_EQ(elementos(), std::vector<std::string>{"No hay selección"});
    // Three polylines with 40 vertex points.
    cuentas = {40, 3, 0};
    p->Mostrar();
    EXPECT_EQ(elementos(), (std::vector<std::string>{"Puntos (40)", "Polilíneas (3)", "Todo (43)"}));
    EXPECT_EQ(p->Label4->text().toStdString(), "Propiedades (43)");
    EXPECT_EQ(p->Pagina_Visible(), 0);
    EXPECT_EQ(p->ComEnt->currentText().toStdString(), "Puntos (40)");
    EXPECT_DOUBLE_EQ(p->Width_Tw(), 2850);
    EXPECT_DOUBLE_EQ(p->Height_Tw(), 4020 + 480 + 200);
    // Limpia with points selected changes nothing.
    p->Limpia();
    EXPECT_EQ(p->Label4->text().toStdString(), "Propiedades (43)");
}

TEST_F(Panel, SelectorPliegueYCierre) {
    cuentas = {40, 3, 0};
    p->Mostrar();
    // The polylines entry shows its page; the next Mostrar the points page.
    emit p->ComEnt->textActivated(QString::fromUtf8("Polilíneas (3)"));
    EXPECT_EQ(p->Pagina_Visible(), 1);
    EXPECT_DOUBLE_EQ(p->Height_Tw(), 5025 + 680);
    emit p->ComEnt->textActivated("No hay selección");  // not a page: nothing
    EXPECT_EQ(p->Pagina_Visible(), 1);
    p->Mostrar();
    EXPECT_EQ(p->Pagina_Visible(), 0);
    // Collapsed: only the header; a page chosen then changes only the
    // remembered height, which expanding shows.
    emit p->IcoN1[0]->Tocado("9368");
    EXPECT_TRUE(p->Contraido());
    EXPECT_DOUBLE_EQ(p->Height_Tw(), 480);
    EXPECT_EQ(p->IcoN1[0]->Infomacion.toStdString(), "9352");
    emit p->ComEnt->textActivated("Todo (43)");
    EXPECT_DOUBLE_EQ(p->Height_Tw(), 480);
    emit p->IcoN1[0]->Tocado("9352");
    EXPECT_FALSE(p->Contraido());
    EXPECT_DOUBLE_EQ(p->Height_Tw(), 1380 + 680);
    EXPECT_EQ(p->IcoN1[0]->Infomacion.toStdString(), "9368");
    // Close, then a selection: back at its former collapsed height.
    emit p->IcoN1[0]->Tocado("9368");
    emit p->IcoN1[3]->Tocado("1031");
    EXPECT_DOUBLE_EQ(p->Width_Tw(), 1);
    EXPECT_DOUBLE_EQ(p->Height_Tw(), 1);
    p->Mostrar();
    EXPECT_DOUBLE_EQ(p->Width_Tw(), 2850);
    EXPECT_DOUBLE_EQ(p->Height_Tw(), 480);
    // Unloading the bar hides it and disables its pages.
    p->descargaBarra();
    EXPECT_DOUBLE_EQ(p->Width_Tw(), 1);
    EXPECT_FALSE(p->Frame4[1]->isEnabled());
}

TEST_F(Panel, LasSuperficiesDeArrastreMandanElRaton) {
    std::vector<std::string> log;
    auto anota = [&](const char* n) {
        return [&log, n](int b, int s, float, float) { log.push_back(std::string(n) + std::to_string(b) + std::to_string(s)); };
    };
    QObject::connect(p, &uP::Fija, anota("F"));
    QObject::connect(p, &uP::Mueve, anota("M"));
    QObject::connect(p, &uP::Graba, anota("G"));
    cuentas = {1, 0, 0};
    p->Mostrar();
    marco.show();
    QTest::mousePress(p->Label4, Qt::LeftButton, Qt::ControlModifier, QPoint(5, 5));
    QTest::mouseRelease(p->Label4, Qt::LeftButton, Qt::ControlModifier, QPoint(5, 5));
    QTest::mousePress(p->Frame4[0], Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    // The selector strip is no drag surface.
    QTest::mousePress(p->FraEnt, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(log, (std::vector<std::string>{"F12", "G12", "F20"}));
}

namespace {
// A host that counts the keys reaching it.
struct Anfitrion : QWidget {
    int teclas = 0;
    void keyPressEvent(QKeyEvent*) override { ++teclas; }
};
}  // namespace

TEST(PanelTeclas, LasTeclasDelPanelNoLleganALaVentana) {
    vlm::test::FreshProfile perfil;
    Anfitrion w;
    auto* p = new uP(&w);
    p->Tamaño_Tw(uP::Ancho_Selector, 4700);
    w.show();
    QTest::keyClick(p->ComEnt, Qt::Key_F5);
    QTest::keyClick(p->ComEnt, Qt::Key_5);
    EXPECT_EQ(w.teclas, 0);
}

TEST(PanelColores, FondoYTextoDeLosAjustesYCeroElDelSistema) {
    vlm::test::FreshProfile perfil;
    auto rgb = [](std::int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); };
    R_Grabar_un_dato_en_Win("Velmora", "Colores", "Texto", 255);
    {
        uP p;
        EXPECT_EQ(p.palette().color(QPalette::Window), rgb(12566463));
        EXPECT_EQ(p.Label4->palette().color(QPalette::WindowText), rgb(255));
    }
    R_Grabar_un_dato_en_Win("Velmora", "Colores", "Fondo", 0);
    uP p;
    EXPECT_EQ(p.palette().color(QPalette::Window), rgb(vlm::ico::color_cara_boton()));
}
