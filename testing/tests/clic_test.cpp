// A click of the tests reaches a control only where the user could click it:
// a control covered by another widget, hidden, or outside its window is a
// failure that names what is there, and nothing is clicked.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QWidget>

#include "vlm_test/clic.h"

namespace {

struct Ventana {
    QWidget ventana;
    QPushButton* boton = new QPushButton("Aceptar", &ventana);
    int pulsado = 0;
    Ventana() {
        ventana.resize(300, 200);
        boton->setGeometry(100, 150, 90, 30);
        QObject::connect(boton, &QPushButton::clicked, [this] { ++pulsado; });
        ventana.show();
    }
};

TEST(Clic, LlegaAlBotonQueSeVe) {
    Ventana v;
    EXPECT_TRUE(vlm::test::clic(v.boton));
    EXPECT_EQ(v.pulsado, 1);
}

// The fault a click on the object hides: a frame laid over the button.
TEST(Clic, UnBotonTapadoFallaYNombraLoQueLoTapa) {
    Ventana v;
    auto* tapa = new QFrame(&v.ventana);
    tapa->setObjectName("marco_encima");
    tapa->setGeometry(0, 120, 300, 80);
    tapa->show();
    bool enviado = true;
    EXPECT_NONFATAL_FAILURE(enviado = vlm::test::clic(v.boton), "QFrame \"marco_encima\" at 0,120 300 x 80 (0,120 in its window) covers it");
    EXPECT_FALSE(enviado);
    EXPECT_EQ(v.pulsado, 0);
    // Covering half of it: the centre is what the user aims at.
    tapa->setGeometry(0, 166, 300, 34);
    EXPECT_TRUE(vlm::test::clic(v.boton));
    EXPECT_NONFATAL_FAILURE(vlm::test::clic(v.boton, Qt::LeftButton, {}, QPoint(45, 25)), "covers it");
    EXPECT_EQ(v.pulsado, 1);
}

TEST(Clic, UnBotonOcultoOFueraDeSuVentanaFalla) {
    Ventana v;
    v.boton->hide();
    EXPECT_NONFATAL_FAILURE(vlm::test::clic(v.boton), "it is not shown");
    v.boton->show();
    v.boton->move(270, 150);  // its centre past the window's right side
    EXPECT_NONFATAL_FAILURE(vlm::test::clic(v.boton), "outside its window");
    EXPECT_NONFATAL_FAILURE(vlm::test::clic(v.boton, Qt::LeftButton, {}, QPoint(95, 5)), "outside it");
    EXPECT_EQ(v.pulsado, 0);
}

// A label inside the button is the button to the user: the click lands on the
// label and climbs to the button, as a real one does.
TEST(Clic, UnHijoDelBotonEsElBoton) {
    Ventana v;
    auto* rotulo = new QLabel("OK", v.boton);
    rotulo->setGeometry(10, 5, 70, 20);
    rotulo->show();
    ASSERT_EQ(vlm::test::bajo_el_puntero(v.boton, QPoint()), rotulo);
    EXPECT_TRUE(vlm::test::clic(v.boton));
    EXPECT_EQ(v.pulsado, 1);
}

// The entry of an open menu is clicked where the menu shows it, and runs once.
TEST(Clic, LaEntradaDeUnMenuAbiertoSeEligeUnaVez) {
    Ventana v;
    QMenu menu(&v.ventana);
    QAction* primera = menu.addAction("Primera");
    QAction* segunda = menu.addAction("Segunda");
    int vistas = 0;
    QObject::connect(segunda, &QAction::triggered, [&] { ++vistas; });
    QObject::connect(primera, &QAction::triggered, [&] { vistas += 100; });
    menu.popup(v.ventana.mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(menu.isVisible());
    EXPECT_TRUE(vlm::test::elige_entrada(&menu, segunda));
    EXPECT_EQ(vistas, 1);
    EXPECT_FALSE(menu.isVisible());
    QAction ajena("Ajena");
    EXPECT_NONFATAL_FAILURE(vlm::test::elige_entrada(&menu, &ajena), "not in that menu");
}

}  // namespace
