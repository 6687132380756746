/*
 * Drives real QWidgets through VentanaQt and compares its twips with the pixels Qt reports for the
 * outer frame. Expected values are worked out from the widget's own DPI, so no fixed scale is
 * assumed. The middle test carries a placement through the settings into new widgets; the last one
 * shows its windows, since only then can they be framed.
 */
#include "platform/window/ventana_qt.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "common/registro.h"
#include "vlm_test/support.h"

using vlm::platform::VentanaQt;

TEST(VentanaQt, TwipsFollowTheLogicalDpi) {
    QWidget w;
    VentanaQt v(w);
    const double tpp = 1440.0 / w.logicalDpiX();
    w.move(20, 30);
    w.resize(400, 300);
    EXPECT_DOUBLE_EQ(v.Left(), 20 * tpp);
    EXPECT_DOUBLE_EQ(v.Top(), 30 * 1440.0 / w.logicalDpiY());
    // The window is never shown, so its frame still reads as its client area and the 400 pixels
    // given to resize() come back as the frame's width.
    EXPECT_DOUBLE_EQ(v.Width(), 400 * tpp);
    v.SetLeft(100 * tpp);
    v.SetWidth(200 * tpp);
    EXPECT_EQ(w.frameGeometry().x(), 100);
    EXPECT_EQ(w.frameGeometry().width(), 200);
    EXPECT_EQ(v.WindowState(), 0);
}

TEST(VentanaQt, PlacementRoundTripThroughTheSettings) {
    vlm::test::FreshProfile perfil;
    QWidget w;
    VentanaQt v(w);
    const double tx = v.twips_por_pixel_x(), ty = v.twips_por_pixel_y();
    w.move(40, 50);
    w.resize(320, 240);
    R_Graba_tamaño_y_pos_Obj_en_Win(v, "PERFIL", "Pos");
    EXPECT_EQ(R_Lee_un_dato_en_Win("PERFIL", "Pos", "Estado", ""), "0");
    EXPECT_EQ(S_Val(R_Lee_un_dato_en_Win("PERFIL", "Pos", "Width", "")), 320 * tx);

    QWidget otra;
    VentanaQt v2(otra);
    // At 96 DPI the saved place is 600, 750, 4800 and 3600 twips, unlike the four numbers passed
    // here, so the match below shows that the settings were used.
    R_Lee_tamaño_y_pos_Obj_en_Win(v2, "PERFIL", "Pos", 2000, 1000, 8000, 4000);
    EXPECT_EQ(otra.frameGeometry(), QRect(40, 50, 320, 240));
    (void)ty;

    // Maximised: only the state is stored, and restoring maximises.
    v.SetWindowState(2);
    EXPECT_EQ(v.WindowState(), 2);
    R_Graba_tamaño_y_pos_Obj_en_Win(v, "PERFIL", "Pos");
    EXPECT_EQ(R_Lee_un_dato_en_Win("PERFIL", "Pos", "Estado", ""), "2");
    EXPECT_EQ(S_Val(R_Lee_un_dato_en_Win("PERFIL", "Pos", "Width", "")), 320 * tx);
    QWidget tercera;
    VentanaQt v3(tercera);
    R_Lee_tamaño_y_pos_Obj_en_Win(v3, "PERFIL", "Pos", 2000, 1000, 8000, 4000);
    EXPECT_TRUE(tercera.windowState() & Qt::WindowMaximized);
}

// A window without frame, placed before it is shown beside a framed one,
// stands where it was put and as large as asked: the other's frame is not
// taken for its own.
TEST(VentanaQt, AWindowWithoutFrameTakesNoFrame) {
    QWidget enmarcada;
    enmarcada.resize(200, 100);
    enmarcada.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&enmarcada));
    // With no frame around the first window there would be nothing to borrow by mistake, and the
    // frameless case would prove nothing.
    ASSERT_NE(enmarcada.frameGeometry(), enmarcada.geometry()) << "the platform frames no window";
    for (const bool sin_marco : {false, true}) {
        SCOPED_TRACE(sin_marco ? "frameless" : "framed");
        QWidget w;
        if (sin_marco) w.setWindowFlag(Qt::FramelessWindowHint);
        VentanaQt v(w);
        const double tx = v.twips_por_pixel_x(), ty = v.twips_por_pixel_y();
        v.SetLeft(150 * tx);
        v.SetTop(120 * ty);
        v.SetWidth(300 * tx);
        v.SetHeight(200 * ty);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        EXPECT_EQ(w.frameGeometry(), QRect(150, 120, 300, 200));
        if (sin_marco) {
            // Zero margins from Marco_Antes_De_Mostrar settle this case; with the other window's
            // margins the client area would come out smaller than 300 x 200.
            EXPECT_EQ(w.geometry(), QRect(150, 120, 300, 200));
        }
    }
}
