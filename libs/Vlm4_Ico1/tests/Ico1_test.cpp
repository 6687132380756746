/*
 * Checks the icon file rule against real files in a temporary folder, then drives Ico1 buttons
 * through Prop and simulated mouse input. Layout expectations are in twips and read from the
 * button's public fields once Prop has run, with AnchoB set beforehand where the width matters.
 * Signal spies count what the pointer produces.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "vlm_test/clic.h"
#include "libs/Vlm4_Ico1/Ico1.h"
#include "libs/Vlm4_Ico1/imagen_icono.h"

namespace fs = std::filesystem;

TEST(ImagenIcono, ReglaDelFichero) {
    fs::path d = fs::temp_directory_path() / "gif_regla";
    fs::create_directories(d);
    // Stem 12 has just the p file and 13 just the plain one, so the first two checks ask for the
    // absent name first and must fall through to the second.
    std::ofstream(d / "12p.gif") << "x";
    std::ofstream(d / "13.gif") << "x";
    std::string c = d.string();
    EXPECT_EQ(vlm::ico::Fichero_Imagen(c, "12", true), c + "/12p.gif");
    EXPECT_EQ(vlm::ico::Fichero_Imagen(c, "13", false), c + "/13.gif");
    EXPECT_EQ(vlm::ico::Fichero_Imagen(c, "14", true), c + "/1000.gif");
    EXPECT_EQ(vlm::ico::Fichero_Imagen(c, "14", false), c + "/1000p.gif");
    EXPECT_EQ(vlm::ico::Fichero_Imagen(c, "2010", true), "");  // a group's stem: no fallback
    fs::remove_all(d);
}

TEST(Ico1, FilasDelMenu) {
    Ico1 b;
    b.AnchoB = 3000;
    b.Prop(3, "10052", "Capas", false, QPixmap(), "");
    EXPECT_EQ(b.Tipo, -1);  // command text above 10000
    EXPECT_TRUE(b.flecha_abajo.visible);
    EXPECT_DOUBLE_EQ(b.flecha_abajo.r.left(), b.Label1.r.left() + b.Label1.r.width() + 20);
    EXPECT_EQ(b.superficie, 8355711);

    Ico1 s;
    s.AnchoB = 3000;
    s.Prop(4, "2100", "Polilínea", false, QPixmap(), "F5");
    EXPECT_EQ(s.Tipo, 4);
    EXPECT_TRUE(s.flecha_derecha.visible);
    // The arrow starts 250 short of the 3000 edge, which leaves 220 twips after the key text
    // ending at 2530.
    EXPECT_DOUBLE_EQ(s.flecha_derecha.r.left(), 2750);
    EXPECT_DOUBLE_EQ(s.labkey.r.left() + s.labkey.r.width(), 3000 - 470);  // ends 470 before the edge
    EXPECT_FALSE(s.Image1.visible);
    EXPECT_DOUBLE_EQ(s.control.height(), 390);
    // Never highlighted yet, its caption sits on the button's face, not on black.
    EXPECT_EQ(s.caption_fondo, s.superficie);
    EXPECT_NE(s.caption_fondo, s.caption_color);

    Ico1 r;
    r.AnchoB = 2000;
    r.Prop(7, "-", "", false, QPixmap(), "");
    EXPECT_DOUBLE_EQ(r.control.height(), 105);
    EXPECT_DOUBLE_EQ(r.Shape1.r.width(), 1940);

    QPixmap p(16, 16);
    p.fill(Qt::red);
    Ico1 i;
    i.Prop(0, "1201", "", false, p, "");
    EXPECT_FALSE(i.Imagen().isNull());  // type 0 takes the picture given
    // The same button is reused: leaving type 0 must drop the picture it held.
    i.Prop(5, "1201", "", false, p, "");
    EXPECT_TRUE(i.Imagen().isNull());
    i.Prop(0, "1201", "", false, p, "");
    i.show();
    // This size must not stick: the button returns to 360 twips a side, converted with its own px.
    i.resize(100, 100);
    EXPECT_EQ(i.size(), QSize(i.px(360), i.px(360)));
}

TEST(Ico1, ResaltadoYTocado) {
    Ico1 b;
    b.AnchoB = 3000;
    b.Prop(3, "1201", "Abrir", false, QPixmap(), "Ctrl+A");
    b.show();
    QSignalSpy dentro(&b, &Ico1::Dentro), fuera(&b, &Ico1::Fuera), tocado(&b, &Ico1::Tocado);
    QTest::mouseMove(&b, QPoint(5, 5));
    EXPECT_GE(dentro.count(), 1);
    EXPECT_EQ(b.superficie, 16776960);  // lit in "Señalado"
    // Called directly with a point outside the button, so the exit needs no real pointer movement.
    b.UserControl_MouseOut(0, 0, -10, -10);
    EXPECT_EQ(fuera.count(), 1);
    EXPECT_NE(b.superficie, 16776960);
    vlm::test::clic(&b, Qt::RightButton, {}, QPoint(5, 5));
    // ASSERT stops the test here on a wrong count, before tocado[0] indexes an empty list.
    ASSERT_EQ(tocado.count(), 1);  // a right release too
    EXPECT_EQ(tocado[0][0].toString(), "1201");

    Ico1 sep;
    sep.Prop(5, "0", "", false, QPixmap(), "");
    sep.show();
    QSignalSpy t2(&sep, &Ico1::Tocado);
    vlm::test::clic(&sep, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(t2.count(), 0);  // separators ignore the mouse
}
