#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

#include "vlm_test/clic.h"
#include "libs/Vlm4_Sis/c_color.h"
#include "libs/Vlm4_Sis/colores.h"
#include "libs/Vlm4_Sis/f_color.h"
#include "libs/Vlm4_Sis/ventanas_sis.h"
#include "platform/settings/settings.h"
#include "vlm_test/modal.h"
#include "vlm_test/support.h"

using namespace vlm::sis;

namespace {
// Runs `llamada`, answering the picker it opens with `paso`.
template <class F, class L>
void con_selector(F paso, L llamada) {
    vlm::test::responde<F_color>(paso, llamada);
}
}  // namespace

TEST(FColor, TecleaYAcepta) {
    vlm::test::FreshProfile perfil;
    c_Color c;
    c.NumColorPreSeleccVb = "255";
    con_selector([](F_color& w) {
        EXPECT_EQ(w.TX_color->text(), "rojo");
        EXPECT_TRUE(w.Frame4->isVisible());
        w.TX_color->selectAll();
        QTest::keyClicks(w.TX_color, "12");
        vlm::test::clic(w.BT_aceptar, Qt::LeftButton);
    }, [&] { c.ColorShow(); });
    EXPECT_EQ(c.NumColorElegiVB, RGB(208, 0, 0));
    EXPECT_EQ(c.NumColorAutocad, 12);
    EXPECT_EQ(c.NomColorAutocad, "12");
    EXPECT_TRUE(vlm::platform::settings_get("Velmora", "ColorPosicion", "Left").has_value());
}

TEST(FColor, PaletaGrisesEscapeYCierre) {
    vlm::test::FreshProfile perfil;
    c_Color c;
    c.NumColorPreSeleccVb = "255";
    con_selector([](F_color& w) {
        auto* p = w.Pc_color_especial;
        vlm::test::clic(p, Qt::LeftButton, {}, QPoint(int(p->width() / 24.0 * 2.5), 2));
        EXPECT_EQ(w.TX_color->text(), "38");
        auto* g = w.Pc_color_grises;
        vlm::test::clic(g, Qt::LeftButton, {}, QPoint(int(g->width() / 6.0 * 3.5), 2));
        EXPECT_EQ(w.TX_color->text(), "253");
        QTest::keyClick(&w, Qt::Key_Escape);
    }, [&] { c.ColorShow(); });
    EXPECT_EQ(c.NumColorElegiVB, 255);
    EXPECT_EQ(c.NomColorAutocad, "rojo");

    con_selector([](F_color& w) {
        vlm::test::clic(w.Pc_color_normal, Qt::LeftButton, {}, QPoint(2, 2));
        w.close();  // close box: hidden without accepting
    }, [] {
        c_Colores col;
        EXPECT_EQ(col.A_Color_Show(RGB(0, 0, 255)), RGB(0, 0, 255));
    });
}

// The labels of the picker show their whole text: each is as wide as its
// text, and no control placed after it covers it.
TEST(FColor, EtiquetasEnteras) {
    vlm::test::FreshProfile perfil;
    c_Color c;
    c.NumColorPreSeleccVb = "255";
    con_selector([](F_color& w) {
        ASSERT_TRUE(w.Frame4->isVisible());
        for (QLabel* l : {w.Label1, w.LB_por_capa, w.LB_capa_principal}) {
            const int texto = l->fontMetrics().horizontalAdvance(l->text());
            EXPECT_GE(l->width(), texto) << l->text().toStdString();
        }
        struct {
            QLabel* etiqueta;
            std::vector<QWidget*> despues;
        } filas[] = {{w.Label1, {w.TX_color, w.SH_color}}, {w.LB_capa_principal, {w.BT_por_capa}}};
        for (const auto& f : filas)
            for (QWidget* o : f.despues) {
                EXPECT_FALSE(f.etiqueta->geometry().intersects(o->geometry()))
                    << f.etiqueta->text().toStdString() << " " << f.etiqueta->x() << "+" << f.etiqueta->width()
                    << " under a control at " << o->x();
                // ... and what moved still lies inside its frame and the window.
                EXPECT_LE(o->geometry().right(), o->parentWidget()->width()) << o->metaObject()->className();
                EXPECT_LE(o->parentWidget()->geometry().right(), w.width());
            }
        EXPECT_LE(w.BT_aceptar->parentWidget()->geometry().right(), w.width());
        EXPECT_LE(w.LB_error->geometry().right(), w.LB_error->parentWidget()->width());
        vlm::test::clic(w.BT_cancelar, Qt::LeftButton);
    }, [&] { c.ColorShow(); });
}

// The refusal's label, shown on a value out of range, shows its whole text
// in its frame: its wrapped lines fit it, and it covers no control.
TEST(FColor, ElAvisoDeColorNoValidoSeLeeEntero) {
    vlm::test::FreshProfile perfil;
    c_Color c;
    c.NumColorPreSeleccVb = "255";
    con_selector([](F_color& w) {
        w.TX_color->selectAll();
        QTest::keyClicks(w.TX_color, "-3");
        QLabel* l = w.LB_error;
        ASSERT_TRUE(l->isVisible());
        EXPECT_EQ(l->text().toStdString(), "color válido: de 1a 255");
        const QRect texto = l->fontMetrics().boundingRect(QRect(0, 0, l->contentsRect().width(), 100000),
                                                          Qt::TextWordWrap, l->text());
        EXPECT_LE(texto.width(), l->contentsRect().width());
        EXPECT_LE(texto.height(), l->contentsRect().height()) << l->width() << "x" << l->height();
        const QWidget* marco = l->parentWidget();
        EXPECT_LE(l->geometry().bottom(), marco->height());
        EXPECT_LE(l->geometry().right(), marco->width());
        EXPECT_LE(marco->geometry().right(), w.width());
        for (QWidget* o : {static_cast<QWidget*>(w.TX_color), static_cast<QWidget*>(w.SH_color)})
            EXPECT_FALSE(l->geometry().intersects(o->geometry()));
        EXPECT_FALSE(marco->geometry().intersects(w.BT_aceptar->parentWidget()->geometry()));
        vlm::test::clic(w.BT_cancelar, Qt::LeftButton);
    }, [&] { c.ColorShow(); });
}

TEST(FColor, RechazaNegativoYPorCapa) {
    vlm::test::FreshProfile perfil;
    c_Color c;
    c.NumColorPreSeleccVb = "255";
    c.PorCapa = true;
    c.NumColorPorCapaPreSeleccVb = 65280;
    con_selector([](F_color& w) {
        EXPECT_TRUE(w.LB_por_capa->isVisible());
        vlm::test::clic(w.BT_por_capa, Qt::LeftButton);
        EXPECT_EQ(w.TX_color->text(), "verde");
        EXPECT_TRUE(w.LB_por_capa->isVisible());
        w.TX_color->selectAll();
        QTest::keyClicks(w.TX_color, "-3");
        EXPECT_TRUE(w.LB_error->isVisible());
        EXPECT_FALSE(w.LB_por_capa->isVisible());
        vlm::test::clic(w.BT_otros, Qt::LeftButton);
        EXPECT_FALSE(w.Frame4->isVisible());
        vlm::test::clic(w.BT_aceptar, Qt::LeftButton);
    }, [&] { c.ColorShow(); });
    // "-" alone read as 0 (grey) before the 3 made it negative.
    EXPECT_EQ(c.NumColorElegiVB, RGB(128, 124, 128));
    EXPECT_EQ(c.NumColorAutocad, 8);
}

// A window of placed controls too large for the room it is given: its
// contents scroll, and the box it gave the focus as it opened keeps it, so
// the keys typed at once, delivered by the window system to the focus, reach
// it; with a layout too.
TEST(Desplazable, ElControlConElFocoLoConservaAlDesplazarse) {
    for (const bool con_layout : {false, true}) {
        SCOPED_TRACE(con_layout ? "laid out" : "placed");
        QWidget w;
        w.resize(600, 500);
        auto* caja = new QLineEdit(&w);
        auto* boton = new QPushButton(QStringLiteral("Aceptar"), &w);
        if (con_layout) {
            auto* l = new QVBoxLayout(&w);
            l->addWidget(caja);
            auto* alto = new QLabel(QStringLiteral("alto"), &w);
            alto->setMinimumSize(500, 460);
            l->addWidget(alto);
            l->addWidget(boton);
        } else {
            caja->setGeometry(10, 10, 200, 30);
            boton->setGeometry(10, 440, 100, 40);
        }
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        caja->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(caja->hasFocus());
        ASSERT_TRUE(Desplazable_Si_No_Cabe(w, QSize(400, 300)));
        ASSERT_NE(w.findChild<QScrollArea*>(QStringLiteral("Contenido_Desplazable")), nullptr);
        EXPECT_TRUE(caja->hasFocus());
        for (const char c : std::string("9892")) QTest::keyClick(w.windowHandle(), c);
        EXPECT_EQ(caja->text(), "9892");
    }
}

// A window made to scroll before it is shown, no control given the focus
// yet: as it opens its first control takes the focus, as unscrolled, not the
// scrolled area nor the button row kept below it, and Tab goes on in the
// window's own order; placed controls or laid out.
TEST(Desplazable, AlAbrirseElFocoYElTabuladorSiguenElOrdenDeLaVentana) {
    for (const bool con_layout : {false, true}) {
        SCOPED_TRACE(con_layout ? "laid out" : "placed");
        QWidget w;
        w.resize(600, 500);
        auto* primera = new QLineEdit(&w);
        auto* segunda = new QLineEdit(&w);
        auto* boton = new QPushButton(QStringLiteral("Aceptar"), &w);
        if (con_layout) {
            auto* l = new QVBoxLayout(&w);
            l->addWidget(primera);
            l->addWidget(segunda);
            auto* alto = new QLabel(QStringLiteral("alto"), &w);
            alto->setMinimumSize(500, 460);
            l->addWidget(alto);
            auto* fila = new QHBoxLayout;
            fila->addWidget(boton);
            l->addLayout(fila);
        } else {
            primera->setGeometry(10, 10, 200, 30);
            segunda->setGeometry(10, 50, 200, 30);
            boton->setGeometry(10, 440, 100, 40);
        }
        ASSERT_TRUE(Desplazable_Si_No_Cabe(w, QSize(400, 300)));
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        QWidget* foco = QApplication::focusWidget();
        EXPECT_EQ(foco, primera) << (foco ? foco->metaObject()->className() : "nothing");
        std::vector<QWidget*> vistos;
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(w.windowHandle(), Qt::Key_Tab);
            vistos.push_back(QApplication::focusWidget());
        }
        EXPECT_EQ(vistos, (std::vector<QWidget*>{segunda, boton, primera}));
    }
}
