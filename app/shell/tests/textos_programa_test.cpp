// Every caption and value of the program's windows reads whole at their
// default size, in each of the six languages the program ships: no text is
// wider than the widget that shows it and none is drawn too dark on a dark
// background. The windows are opened as the user opens them.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QFrame>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/core/servicios/perfil_rapido.h"
#include "app/shell/tests/programa_comun.h"
#include "app/shell/tests/textos_legibles.h"
#include "app/shell/ventana/f_perfil.h"
#include "libs/Vlm4_Enfocar/c_enfoca1.h"
#include "libs/Vlm4_Util/f_triangulos.h"
#include "libs/Vlm4_ejes/tabla_eje.h"
#include "libs/Vlm4_menuO1/Menu01.h"
#include "vlm_test/modal.h"

namespace {

using TextosPrograma = Programa_Fixture;

std::string junta(const std::vector<std::string>& v) {
    std::string r;
    for (const auto& s : v) r += "\n  " + s;
    return r;
}

VArray<double> arr(std::initializer_list<double> v) {
    VArray<double> a;
    a.ReDim(static_cast<std::int32_t>(v.size()));
    std::int32_t i = 1;
    for (double x : v) a[static_cast<std::size_t>(i++)] = x;
    return a;
}

// The quick profile window with a profile in it, as the profile commands
// hand one over, and the cursor over it showing its height labels.
void perfil_rapido(F_vlm& w) {
    auto& s = vlm::servicio_perfil_rapido();
    s.CargaBarra();
    const double x = Dibujo_Actual.Pt.X[1], y = Dibujo_Actual.Pt.Y[1];
    s.Mete(4, arr({0, 10, 25, 40}), arr({100.125, 104.5, 101.75, 103.25}), x, y, x + 24, y + 32, 0);
    Programa_Fixture::pinta();
    f_Perfil& v = *w.BPf;
    const QPoint p(v.DPerf->width() / 3, v.DPerf->height() / 2);
    QMouseEvent e(QEvent::MouseMove, p, v.DPerf->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(v.DPerf, &e);
    Programa_Fixture::pinta();
}

TEST_F(TextosPrograma, CadaVentanaSeLeeEnteraEnLasSeisLenguas) {
    // The six languages by their commands, Spanish last, as the program
    // keeps working after.
    for (const char* lengua : {"1852", "1853", "1854", "1855", "1856", "1851"}) {
        SCOPED_TRACE(lengua);
        orden(lengua);
        EXPECT_EQ(junta(vlm::test::Textos_Cortados(*w->coolStatus)), "") << "status strip";
        EXPECT_EQ(junta(vlm::test::Textos_Cortados(*w->Menu011)), "") << "menu";

        perfil_rapido(*w);
        ASSERT_TRUE(a_la_vista(w->BPf->DPerf));
        EXPECT_EQ(junta(vlm::test::Textos_Cortados(*w->BPf)), "") << "quick profile";

        bool visto = false;
        vlm::test::responde<F_Enfocar>(
            [&](F_Enfocar& f) {
                visto = true;
                EXPECT_EQ(junta(vlm::test::Textos_Cortados(f)), "") << "point finder";
                f.cmdBusca->click();
                EXPECT_EQ(junta(vlm::test::Textos_Cortados(f)), "") << "point finder searching";
                f.cmdCancelar->click();
            },
            [] { orden("2143"); });
        EXPECT_TRUE(visto);

        visto = false;
        vlm::test::responde<f_Triangulos>(
            [&](f_Triangulos& f) {
                visto = true;
                // Each kind of data: the values to compute stand out of their
                // fields' colour, the given ones too.
                for (QRadioButton* o : f.findChildren<QRadioButton*>()) {
                    o->click();
                    EXPECT_EQ(junta(vlm::test::Textos_Cortados(f)), "") << "triangle solver " << o->text().toStdString();
                }
                f.findChild<QPushButton*>("BT_cancelar")->click();
            },
            [] { orden("3054"); });
        EXPECT_TRUE(visto);

        // The chainage editor of the linear works at the size it opens with.
        vlm::ejes::f_PK pk;
        pk.show();
        pinta();
        EXPECT_EQ(junta(vlm::test::Textos_Cortados(pk)), "") << "chainage editor";
        pk.close();
    }
}

// The check itself finds a caption cut by its widget and a value unreadable
// on its background.
TEST(TextosLegibles, EncuentraUnTextoCortadoYUnoIlegible) {
    QWidget v;
    v.resize(300, 100);
    auto* b = new QPushButton(QStringLiteral("Elimina los puntos repetidos"), &v);
    b->setGeometry(0, 0, 40, 24);
    auto* e = new QLineEdit(QStringLiteral("12.345"), &v);
    e->setGeometry(0, 30, 120, 24);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, QColor(0, 0, 255));
    p.setColor(QPalette::Text, Qt::black);
    e->setPalette(p);
    // A list whose choice is wider than its box.
    auto* c = new QComboBox(&v);
    c->addItem(QStringLiteral("DXF (LibreCAD y otros programas DXF)"));
    c->setGeometry(0, 60, 60, 24);
    v.show();
    const auto r = vlm::test::Textos_Cortados(v);
    ASSERT_EQ(r.size(), 3u) << junta(r);
    EXPECT_NE(r[0].find("Elimina"), std::string::npos);
    EXPECT_NE(r[1].find("unreadable"), std::string::npos);
    EXPECT_NE(r[2].find("QComboBox"), std::string::npos);
    b->setGeometry(0, 0, 290, 24);
    p.setColor(QPalette::Text, Qt::white);
    e->setPalette(p);
    c->setGeometry(0, 60, 290, 24);
    EXPECT_EQ(junta(vlm::test::Textos_Cortados(v)), "");
}

// The check finds a title too dark for the frame behind it, a box's caption
// drawn over the label beside it, a caption past the edge of its frame and
// one under a button shown above it; each put right, nothing.
TEST(TextosLegibles, EncuentraTextosEncimaFueraYTapados) {
    QWidget v;
    v.resize(400, 200);
    auto* cabecera = new QFrame(&v);
    cabecera->setGeometry(0, 0, 200, 24);
    cabecera->setAutoFillBackground(true);
    QPalette p = cabecera->palette();
    p.setColor(QPalette::Window, QColor(0, 0, 255));
    cabecera->setPalette(p);
    auto* titulo = new QLabel(QStringLiteral("Propiedades (12)"), cabecera);
    titulo->setGeometry(4, 0, 150, 24);
    QPalette q = titulo->palette();
    q.setColor(QPalette::WindowText, QColor(0, 0, 128));
    titulo->setPalette(q);
    auto* casilla = new QCheckBox(QStringLiteral("Atributos: "), &v);
    casilla->setGeometry(0, 40, casilla->sizeHint().width(), 24);
    auto* lista = new QLabel(QStringLiteral("Número, X, Y"), &v);
    lista->setGeometry(casilla->sizeHint().width() - 20, 40, 150, 24);
    auto* marco = new QFrame(&v);
    marco->setGeometry(0, 80, 60, 24);
    auto* largo = new QLabel(QStringLiteral("Crear un dibujo"), marco);
    largo->setGeometry(0, 0, 200, 24);
    auto* debajo = new QLabel(QStringLiteral("Rotular puntos"), &v);
    debajo->setGeometry(0, 120, 200, 24);
    auto* boton = new QPushButton(QStringLiteral("X"), &v);
    boton->setGeometry(40, 120, 30, 24);
    v.show();
    const auto r = vlm::test::Textos_Cortados(v);
    ASSERT_EQ(r.size(), 4u) << junta(r);
    EXPECT_NE(r[0].find("Propiedades (12)\" unreadable"), std::string::npos) << r[0];
    EXPECT_NE(r[1].find("Crear un dibujo\" cut by the edge"), std::string::npos) << r[1];
    EXPECT_NE(r[2].find("Rotular puntos\" under QPushButton"), std::string::npos) << r[2];
    EXPECT_NE(r[3].find("Atributos: \" drawn over QLabel  \"Número"), std::string::npos) << r[3];
    q.setColor(QPalette::WindowText, Qt::white);
    titulo->setPalette(q);
    lista->move(casilla->x() + casilla->width() + 4, 40);
    marco->resize(200, 24);
    boton->move(250, 120);
    EXPECT_EQ(junta(vlm::test::Textos_Cortados(v)), "");
}

}  // namespace
