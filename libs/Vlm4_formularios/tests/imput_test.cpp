/*
 * Checks the input box at three depths: the functions that turn an answer into a number or a text,
 * the calls of c_imput1 with a scripted service answering for the window, and the real f_Imput
 * window driven by keys and clicks. In the window tests responde takes two lambdas: the second
 * makes the blocking call, the first acts on the window while that call waits. Those tests start
 * from a FreshProfile, because the window's place is stored under its title and carries over from
 * one call to the next.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "vlm_test/clic.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "vlm_test/modal.h"
#include "libs/Vlm4_formularios/c_imput1.h"
#include "libs/Vlm4_formularios/f_imput.h"
#include "libs/Vlm4_formularios/imput_logica.h"
#include "platform/settings/settings.h"
#include "vlm_test/support.h"

using vlm::Cierre;
using namespace vlm::formularios;

// How the box was closed outweighs the text: "7" is a number, yet with Cancelar or Ventana it
// gives IMPUT_CANCELADO and an empty text. Accepted text comes back as typed even where the number
// fails, so "12abc" pairs IMPUT_CANCELADO with "12abc".
TEST(Imput, Respuestas) {
    struct {
        const char* texto;
        Cierre cierre;
        double numero;
        const char* devuelto;
    } casos[] = {
        {"1,5", Cierre::Aceptar, 1.5, "1,5"},  {"1.5", Cierre::Aceptar, 1.5, "1.5"},
        // A number read whole or none: never its prefix, never an empty 0.
        {"12abc", Cierre::Aceptar, IMPUT_CANCELADO, "12abc"}, {"abc", Cierre::Aceptar, IMPUT_CANCELADO, "abc"},
        {"", Cierre::Aceptar, IMPUT_CANCELADO, ""},          {"7", Cierre::Cancelar, IMPUT_CANCELADO, ""},
        {"7", Cierre::Ventana, IMPUT_CANCELADO, ""},
    };
    for (auto& c : casos) {
        vlm::Respuesta_Imput r{c.texto, c.cierre};
        EXPECT_DOUBLE_EQ(numero_respuesta(r), c.numero) << c.texto;
        EXPECT_EQ(texto_respuesta(r), c.devuelto) << c.texto;
    }
}

TEST(Imput, TextosInicialesPorElServicio) {
    vlm::Servicio_Guionado g;
    vlm::Servicio_Guionado::Instala inst(g);
    c_imput1 c;
    // With no answer queued the scripted service accepts the initial text, so 2.5 goes out as
    // "2.500" and comes back as 2.5.
    EXPECT_DOUBLE_EQ(c.A_Imput_Numero_R_F1(2.5, "Cota", 3), 2.5);
    EXPECT_EQ(g.imputs_pedidos.back().first, "2.500");
    c.A_Imput_Numero_R_F1(2.25, "Cota");
    EXPECT_EQ(g.imputs_pedidos.back().first, "2");
    c.A_Imput_Numero_R1(0.1, "Cota");
    EXPECT_EQ(g.imputs_pedidos.back().first, "0.1");
    g.imputs.push_back({"x", Cierre::Cancelar});
    EXPECT_DOUBLE_EQ(c.A_Imput_Numero_R1(3, "Cota"), -0.0007);
    // Accepted but no number: said with the box's title, and a cancel.
    for (const char* t : {"12abc", "1,5,2", ""}) {
        g.imputs.push_back({t, Cierre::Aceptar});
        EXPECT_DOUBLE_EQ(c.A_Imput_Numero_R_F1(3, "Cota", 2), -0.0007) << t;
    }
    // Three boxes for the three refused texts: the cancelled "x" above added none, since a cancel
    // is not reported as a bad number.
    ASSERT_EQ(g.cajas.llamadas.size(), 3u);
    EXPECT_EQ(g.cajas.llamadas[0].prompt, "El valor < 12abc > no es un número.");
    EXPECT_EQ(g.cajas.llamadas[0].title, "Cota");
    g.imputs.push_back({"1,25", Cierre::Aceptar});
    EXPECT_DOUBLE_EQ(c.A_Imput_Numero_R_F1(3, "Cota", 2), 1.25);
    c.A_Mensaje1("m", "t");
    ASSERT_EQ(g.mensajes.size(), 1u);
    EXPECT_FALSE(g.mensajes[0].con_excel);
}

TEST(Imput, VentanaAceptarCancelarYCierre) {
    vlm::test::FreshProfile perfil;
    c_imput1 c;
    vlm::test::responde<f_Imput>([](f_Imput& w) {
        // The initial text opens selected, so the typed "nuevo" replaces "abc" instead of being
        // added to it.
        EXPECT_EQ(w.TxtInput->selectedText(), "abc");
        EXPECT_FALSE(w.cmdAyuda->isVisible());
        // Places and sizes are kept in twips, 15 to a pixel here, hence the tolerance of 15: pixel
        // 333 gives 4995, not 5000.
        EXPECT_NEAR(w.x() * 15, 5000, 15);
        EXPECT_NEAR(w.frameGeometry().width() * 15, 4300, 15);
        QTest::keyClicks(w.TxtInput, "nuevo");
        w.move(20, 30);
        QTest::keyClick(w.TxtInput, Qt::Key_Return);
    }, [&] { EXPECT_EQ(c.A_Imput1("abc", "Nombre"), "nuevo"); });
    // Accepting saved the place the window was moved to: 20 pixels times 15 is 300. The next call
    // uses the same title and must open there.
    EXPECT_EQ(*vlm::platform::settings_get("Velmora", "Input Nombre", "Left"), "300");

    vlm::test::responde<f_Imput>([](f_Imput& w) {
        EXPECT_EQ(w.x(), 20);
        QTest::keyClick(w.TxtInput, Qt::Key_Escape);
    }, [&] { EXPECT_EQ(c.A_Imput1("abc", "Nombre"), ""); });

    vlm::test::responde<f_Imput>([](f_Imput& w) {
        EXPECT_NEAR(w.x() * 15, 5000, 15);  // another title: its own place
        QTest::keyClicks(w.TxtInput, "9");
        w.close();
    }, [&] { EXPECT_DOUBLE_EQ(c.A_Imput_Numero_R_F1(1, "Cota"), -0.0007); });
    EXPECT_FALSE(vlm::platform::settings_get("Velmora", "Input Cota", "Left").has_value());  // close box saves nothing
}

// A caption longer than the window's default width widens the window to
// hold it whole in the machine's font (the title bar would cut it short);
// a short one keeps the width it had.
TEST(Imput, ElTituloCabeEnLaVentana) {
    vlm::test::FreshProfile perfil;
    c_imput1 c;
    for (const std::string titulo : {"Crear Polilínea por números. Ejemplo <1 - 100 1>",
                                     "Editor de Vértices de Polilínea: una lista bastante más larga que la ventana"}) {
        SCOPED_TRACE(titulo);
        vlm::test::responde<f_Imput>([&](f_Imput& w) {
            EXPECT_EQ(w.windowTitle().toStdString(), titulo);
            const QFontMetrics fm(QApplication::font());
            EXPECT_GT(w.width(), fm.horizontalAdvance(QString::fromStdString(titulo)));
            QTest::keyClick(w.TxtInput, Qt::Key_Escape);
        }, [&] { c.A_Imput1("1 - 100 1", titulo); });
    }
    vlm::test::responde<f_Imput>([](f_Imput& w) {
        EXPECT_NEAR(w.frameGeometry().width() * 15, 4300, 15);
        QTest::keyClick(w.TxtInput, Qt::Key_Escape);
    }, [&] { c.A_Imput1("x", "Cota"); });
}

// A caption wider than the screen widens the window to the screen and no
// further, and the window stays on it with its three buttons where the user
// can click them, at its saved place or at the default one.
TEST(Imput, UnTituloMasAnchoQueLaPantallaDejaLosBotonesEnElla) {
    vlm::test::FreshProfile perfil;
    c_imput1 c;
    const std::string titulo = "Cota del punto " + std::string(300, 'W');
    // The first pass has no saved place. In the second, 9000 twips put the left edge at pixel 600,
    // from where a window as wide as the screen would run off it.
    for (const char* izquierda : {"", "9000"}) {
        SCOPED_TRACE(izquierda);
        if (*izquierda) vlm::platform::settings_save("Velmora", "Input " + titulo, "Left", izquierda);
        vlm::test::responde<f_Imput>([&](f_Imput& w) {
            const QRect pantalla = w.screen()->availableGeometry();
            EXPECT_TRUE(pantalla.contains(w.frameGeometry())) << w.frameGeometry().x() << " " << w.frameGeometry().width();
            EXPECT_GE(w.frameGeometry().width(), pantalla.width() - 1);
            // findChildren returns hidden buttons too, so a button this call does not show must
            // also lie on the screen.
            const auto botones = w.findChildren<QPushButton*>();
            EXPECT_EQ(botones.size(), 3);
            for (QPushButton* b : botones)
                EXPECT_TRUE(pantalla.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size()))) << b->text().toStdString();
            QTest::keyClick(w.TxtInput, Qt::Key_Escape);
        }, [&] { c.A_Imput1("1", titulo); });
    }
}

TEST(Imput, Ayuda) {
    vlm::test::FreshProfile perfil;
    vlm::Servicio_Guionado g;  // answers only the help box
    c_imput1 c;
    vlm::test::responde<f_Imput>([&](f_Imput& w) {
        EXPECT_TRUE(w.cmdAyuda->isVisible());
        // The real window is already open when the scripted service takes over, so only the help's
        // message box reaches it. It is taken out again before the window is accepted.
        vlm::platform::set_dialogos(&g);
        vlm::test::clic(w.cmdAyuda, Qt::LeftButton);
        vlm::platform::set_dialogos(nullptr);
        vlm::test::clic(w.cmdAceptar, Qt::LeftButton);
    }, [&] { EXPECT_EQ(c.A_Imput_Inf1("t", "Con ayuda", "Escriba el nombre"), "t"); });
    ASSERT_EQ(g.cajas.llamadas.size(), 1u);
    EXPECT_EQ(g.cajas.llamadas[0].prompt, "Escriba el nombre");
    EXPECT_EQ(g.cajas.llamadas[0].style, vlm::platform::msg::Information);
    EXPECT_EQ(g.cajas.llamadas[0].title, "Con ayuda");
}
