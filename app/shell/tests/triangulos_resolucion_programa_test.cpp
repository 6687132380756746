// The triangle solver as the user reaches it (command 3054): the window
// opens solved, and what is typed into it is solved, impossible data said so.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QWheelEvent>

#include <string>

#include "app/shell/tests/programa_comun.h"
#include "libs/Vlm4_Util/f_triangulos.h"
#include "libs/Vlm4_Util/resol_triangulo.h"
#include "vlm_test/modal.h"

namespace {

using ResolucionTriangulo = Programa_Fixture;

TEST_F(ResolucionTriangulo, ElTrianguloTecleadoSeResuelve) {
    bool visto = false;
    vlm::test::responde<f_Triangulos>(
        [&](f_Triangulos& f) {
            visto = true;
            EXPECT_EQ(f.Text1[3]->text(), "40.9666");
            // a = 4, b = 2, c = 3 typed: the obtuse angle at A.
            for (auto [i, t] : {std::pair{0, "4"}, {1, "2"}, {2, "3"}}) {
                f.Text1[i]->setFocus();
                f.Text1[i]->selectAll();
                QTest::keyClicks(f.Text1[i], t);
            }
            f.findChild<QPushButton*>("bt_calcular")->click();
            EXPECT_EQ(f.Text1[3]->text(), "116.0861");
            EXPECT_EQ(f.Text1[4]->text(), "32.1722");
            EXPECT_EQ(f.Text1[5]->text(), "51.7416");
            // b longer than a + c: no solution, said once.
            f.Text1[1]->setFocus();
            f.Text1[1]->selectAll();
            QTest::keyClicks(f.Text1[1], "9");
            f.findChild<QPushButton*>("bt_calcular")->click();
            EXPECT_TRUE(mensaje_visto(vlm::util::Sin_Solucion_Texto));
            EXPECT_EQ(f.Text1[3]->text(), "116.0861");
            // A, B, c with A + B beyond a half turn: refused, not negative sides.
            f.Option1[3]->click();
            guion.cajas.llamadas.clear();
            for (auto [i, t] : {std::pair{2, "10"}, {3, "120"}, {4, "90"}}) {
                f.Text1[i]->setFocus();
                f.Text1[i]->selectAll();
                QTest::keyClicks(f.Text1[i], t);
            }
            f.findChild<QPushButton*>("bt_calcular")->click();
            EXPECT_TRUE(mensaje_visto(vlm::util::Sin_Solucion_Texto));
            for (int i = 0; i < 6; ++i) EXPECT_FALSE(f.Text1[i]->text().startsWith('-')) << i;
            f.findChild<QPushButton*>("BT_cancelar")->click();
        },
        [&] { orden("3054"); });
    EXPECT_TRUE(visto);
}

// A given value that is no number read whole (pasted through the box's own
// menu, as the keys it takes are only digits and a point) is named at "Calcular" and left in its box as it stands, the others as they
// were: never read as its leading digits, nor as an unknown 0 that the
// solver then finds impossible.
TEST_F(ResolucionTriangulo, UnDatoQueNoEsNumeroSeNombraYSeQuedaComoSePuso) {
    for (const char* malo : {"3abc", "1e400", "3,5,1", "12 5"}) {
        guion.cajas.llamadas.clear();
        vlm::test::responde<f_Triangulos>(
            [&](f_Triangulos& f) {
                for (auto [i, t] : {std::pair{0, "4"}, {1, "2"}, {2, "3"}}) {
                    f.Text1[i]->setFocus();
                    f.Text1[i]->selectAll();
                    QTest::keyClicks(f.Text1[i], t);
                }
                f.findChild<QPushButton*>("bt_calcular")->click();
                ASSERT_EQ(f.Text1[3]->text(), "116.0861");
                f.Text1[2]->setFocus();
                f.Text1[2]->selectAll();
                QApplication::clipboard()->setText(QString::fromUtf8(malo));
                f.Text1[2]->paste();
                ASSERT_EQ(f.Text1[2]->text().toStdString(), malo);
                f.Text1[0]->setFocus();  // the box left, as a click elsewhere leaves it
                guion.cajas.llamadas.clear();
                f.findChild<QPushButton*>("bt_calcular")->click();
                ASSERT_EQ(guion.cajas.llamadas.size(), 1u) << malo;
                EXPECT_EQ(guion.cajas.llamadas[0].prompt,
                          "El valor < " + std::string(malo) + " > de < " + f.Label2[2]->text().toStdString() +
                              " > no es un número.");
                EXPECT_EQ(f.Text1[2]->text().toStdString(), malo);
                EXPECT_EQ(f.Text1[0]->text(), "4.000");
                EXPECT_EQ(f.Text1[3]->text(), "116.0861");
                f.findChild<QPushButton*>("BT_cancelar")->click();
            },
            [&] { orden("3054"); });
    }
}

// The layouts settled, frame by frame outwards, as the user then sees them.
void asienta() {
    for (int i = 0; i < 4; ++i) QApplication::processEvents();
}

// The pixels a widget shows, as the window draws it, whose hue is mainly
// that of `c` (red or blue; the text's smoothing blends its edges).
int pixeles(QWidget& w, QColor c) {
    const QImage im = w.grab().toImage();
    int n = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) {
            const QColor p = im.pixelColor(x, y);
            const int fuerte = c.red() > 0 ? p.red() : p.blue(), debil = c.red() > 0 ? p.blue() : p.red();
            n += fuerte > 150 && debil < 110 && p.green() < 110;
        }
    return n;
}

// The labels of the fields, of the decimals and of the diagram, found by
// the names the window gives them; the diagram's letters turn red for what
// the chosen case gives and blue for what it computes.
TEST_F(ResolucionTriangulo, RotulosYLetrasDelDiagramaPorSuNombre) {
    bool visto = false;
    vlm::test::responde<f_Triangulos>(
        [&](f_Triangulos& f) {
            visto = true;
            const char* campos[6] = {"a =", "b =", "c =", "A =", "B =", "C ="};
            for (int i = 0; i < 6; ++i) {
                auto* l = f.findChild<QLabel*>(QString("Label2_%1").arg(i));
                ASSERT_NE(l, nullptr) << i;
                EXPECT_EQ(l->text().toStdString(), campos[i]);
                EXPECT_TRUE(l->isVisible());
            }
            for (int i = 0; i < 2; ++i) {
                auto* l = f.findChild<QLabel*>(QString("Label1_%1").arg(i));
                ASSERT_NE(l, nullptr) << i;
                EXPECT_EQ(l->text().toStdString(), "Nº de decimales");
            }
            // Sides' decimals in the sides' frame, angles' in the angles'.
            EXPECT_TRUE(f.findChild<QWidget*>("Frame2")->isAncestorOf(f.findChild<QLabel*>("Label1_0")));
            EXPECT_TRUE(f.fraAngulos->isAncestorOf(f.findChild<QLabel*>("Label1_1")));
            auto* botones = f.findChild<QFrame*>("Frame5");
            ASSERT_NE(botones, nullptr);
            EXPECT_TRUE(botones->isAncestorOf(f.findChild<QPushButton*>("bt_calcular")));
            EXPECT_TRUE(botones->isAncestorOf(f.findChild<QPushButton*>("BT_cancelar")));
            const char* letras[8] = {"a", "b", "c", "A", "B", "C", "conocido", "a calcular"};
            QLabel* l3[8] = {};
            for (int i = 0; i < 8; ++i) {
                l3[i] = f.findChild<QLabel*>(QString("Label3_%1").arg(i));
                ASSERT_NE(l3[i], nullptr) << i;
                EXPECT_EQ(l3[i]->text().toStdString(), letras[i]);
                EXPECT_TRUE(f.Picture1->isAncestorOf(l3[i]));
                EXPECT_TRUE(f.Picture1->rect().contains(l3[i]->geometry())) << i;
            }
            const QColor rojo(255, 0, 0), azul(0, 0, 255);
            // Given per case (a, b, c, A, B, C), from the table of cases.
            const bool dados[5][6] = {{true, true, true, false, false, false},
                                      {false, true, true, true, false, false},
                                      {false, true, true, false, true, false},
                                      {false, false, true, true, true, false},
                                      {true, false, false, true, true, false}};
            // At the window's smallest size, as it opens and stretched wide.
            for (const QSize tam : {QSize(0, 0), f.size(), QSize(1800, 1200)}) {
                f.resize(tam.expandedTo(f.minimumSizeHint()));
                asienta();
                const std::string en = std::to_string(f.Picture1->width()) + "x" + std::to_string(f.Picture1->height());
                for (int i = 0; i < 8; ++i) EXPECT_TRUE(f.Picture1->rect().contains(l3[i]->geometry())) << en << " " << i;
                for (int i = 0; i < 8; ++i)
                    for (int j = i + 1; j < 8; ++j)
                        EXPECT_FALSE(l3[i]->geometry().intersects(l3[j]->geometry()))
                            << en << " " << letras[i] << " " << letras[j];
                for (int caso = 0; caso < 5; ++caso) {
                    vlm::test::clic(f.Option1[caso], Qt::LeftButton, {}, QPoint(6, f.Option1[caso]->height() / 2));
                    ASSERT_EQ(f.Caso(), caso);
                    for (int i = 0; i < 6; ++i) {
                        const QColor debe = dados[caso][i] ? rojo : azul, otro = dados[caso][i] ? azul : rojo;
                        EXPECT_GT(pixeles(*l3[i], debe), 3) << en << " " << caso << " " << letras[i];
                        EXPECT_EQ(pixeles(*l3[i], otro), 0) << en << " " << caso << " " << letras[i];
                    }
                    EXPECT_GT(pixeles(*l3[6], rojo), 3);
                    EXPECT_GT(pixeles(*l3[7], azul), 3);
                }
            }
            f.findChild<QPushButton*>("BT_cancelar")->click();
        },
        [&] { orden("3054"); });
    EXPECT_TRUE(visto);
}

// Whether a text box can show its whole text: the text's width against the
// room the style leaves inside its frame (Qt keeps 2 px each side).
bool se_lee_entera(QLineEdit& e) {
    // No part of the box hidden by its frames or the window's edge.
    if (e.visibleRegion().boundingRect() != e.rect()) return false;
    QStyleOptionFrame o;
    o.initFrom(&e);
    o.lineWidth = e.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, &e);
    const QRect r = e.style()->subElementRect(QStyle::SE_LineEditContents, &o, &e);
    const QMargins m = e.textMargins();
    return e.fontMetrics().horizontalAdvance(e.text()) <= r.width() - m.left() - m.right() - 4;
}

// Every value the window writes is read whole in its box, at the decimals
// the user picks, for sides short and long and angles up to a half turn.
TEST_F(ResolucionTriangulo, CadaCampoMuestraSuValorEntero) {
    bool visto = false;
    vlm::test::responde<f_Triangulos>(
        [&](f_Triangulos& f) {
            visto = true;
            auto teclea = [](QLineEdit* e, const char* t) {
                e->setFocus();
                e->selectAll();
                QTest::keyClicks(e, t);
            };
            auto comprueba = [&](const std::string& que) {
                for (int i = 0; i < 6; ++i)
                    EXPECT_TRUE(se_lee_entera(*f.Text1[i])) << que << " field " << i << " '"
                                                            << f.Text1[i]->text().toStdString() << "'";
            };
            asienta();
            comprueba("opening");
            EXPECT_EQ(f.Text1[3]->text(), "40.9666");
            struct {
                const char* a;
                const char* b;
                const char* c;
            } const datos[] = {{"3", "4", "5"}, {"4", "2", "3"}, {"1", "2", "3"}, {"123456.789", "98765.4321", "150000"}};
            for (const auto& d : datos)
                for (const char* dec : {"0", "4", "8", "12"}) {
                    f.Option1[0]->click();
                    teclea(f.Text1[0], d.a);
                    teclea(f.Text1[1], d.b);
                    teclea(f.Text1[2], d.c);
                    for (QComboBox* c : {f.CB_lados, f.CB_angulos}) teclea(c->lineEdit(), dec);
                    f.findChild<QPushButton*>("bt_calcular")->click();
                    asienta();
                    comprueba(std::string(d.a) + "/" + d.b + "/" + d.c + " at " + dec);
                    EXPECT_DOUBLE_EQ(f.Text1[2]->text().toDouble(), QString(d.c).toDouble());
                }
            f.findChild<QPushButton*>("BT_cancelar")->click();
        },
        [&] { orden("3054"); });
    EXPECT_TRUE(visto);
}

// A side typed and the sides' decimals then changed with the mouse wheel,
// the typing not yet left: the typed side is what the boxes show, at the new
// decimals, and "Calcular" takes the focus.
TEST_F(ResolucionTriangulo, LosDecimalesCambiadosConservanLoTecleado) {
    bool visto = false;
    vlm::test::responde<f_Triangulos>(
        [&](f_Triangulos& f) {
            visto = true;
            // The focus is the active window's: under load the window may be
            // shown a while before it is made active.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
            f.Text1[0]->setFocus();
            f.Text1[0]->selectAll();
            QTest::keyClicks(f.Text1[0], "3.5");
            const QPoint centro = f.CB_lados->rect().center();
            QWheelEvent rueda(centro, f.CB_lados->mapToGlobal(centro), {}, QPoint(0, -120), Qt::NoButton, {},
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(f.CB_lados, &rueda);
            const int dec = f.CB_lados->currentText().toInt();
            EXPECT_NE(dec, 3);
            EXPECT_EQ(f.Text1[0]->text(), QString::number(3.5, 'f', dec));
            EXPECT_EQ(f.Text1[1]->text(), QString::number(4.0, 'f', dec));
            EXPECT_EQ(QApplication::focusWidget(), f.findChild<QPushButton*>("bt_calcular"));
            // Two figures typed into the angles' decimals stay in their box.
            f.CB_angulos->lineEdit()->setFocus();
            f.CB_angulos->lineEdit()->selectAll();
            QTest::keyClicks(f.CB_angulos->lineEdit(), "11");
            EXPECT_EQ(f.CB_angulos->currentText(), "11");
            EXPECT_EQ(f.Text1[3]->text(), "40.96655293983");
            f.findChild<QPushButton*>("BT_cancelar")->click();
        },
        [&] { orden("3054"); });
    EXPECT_TRUE(visto);
}

// The sides' decimals typed as something that is no number read whole
// ("abc", or the box emptied to type another) change nothing: the sides keep
// the figures they were shown with, never rewritten at 0 decimals.
TEST_F(ResolucionTriangulo, UnosDecimalesQueNoSonNumeroNoCambianLosLados) {
    bool visto = false;
    vlm::test::responde<f_Triangulos>(
        [&](f_Triangulos& f) {
            visto = true;
            QLineEdit* e = f.CB_lados->lineEdit();
            e->setFocus();
            e->selectAll();
            QTest::keyClicks(e, "4");
            const QString a = f.Text1[0]->text(), b = f.Text1[1]->text();
            ASSERT_EQ(b, QString::number(4.0, 'f', 4));
            for (const char* t : {"abc", ""}) {
                e->selectAll();
                if (*t) QTest::keyClicks(e, t);
                else QTest::keyClick(e, Qt::Key_Delete);
                EXPECT_EQ(f.Text1[0]->text(), a) << t;
                EXPECT_EQ(f.Text1[1]->text(), b) << t;
            }
            vlm::test::clic(f.findChild<QPushButton*>("BT_cancelar"));
        },
        [&] { orden("3054"); });
    EXPECT_TRUE(visto);
}

}  // namespace
