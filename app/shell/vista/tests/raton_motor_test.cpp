// The drawing area's mouse through the command engine, offscreen: a click
// reaches the step machine, the middle button and Ctrl + left still pan,
// the wheel and the click zoom still zoom, and the zoom window frames its
// two corners with a rubber rectangle that leaves no trace.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/commands/motor/pasos_raton.h"
#include "app/commands/construccion/puntos_construccion.h"
#include "app/commands/motor/tests/motor_comun.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/transformadas.h"
#include "app/core/servicios/vista.h"
#include "app/render/estado_planta.h"
#include "app/shell/vista/ayudas_puntero.h"
#include "app/shell/vista/gomas.h"
#include "app/shell/vista/raton_motor.h"
#include "app/shell/vista/vista_caja.h"
#include "app/shell/vista/vista_zoom.h"
#include "app/shell/vista/zoom_ventana.h"
#include "platform/gdi/gdi_qt.h"

namespace {

using namespace vlm;
using namespace vlm::ordenes;

struct Raton_Vista : ::testing::Test {
    test::Motor_Mundo mundo;
    std::unique_ptr<Vista_Caja> caja;
    std::vector<Clic> clics;
    int redibujos = 0;
    void SetUp() override {
        Estado_Vista_Reinicia();
        Superposiciones_Reinicia();
        Zoom_Ventana_Reinicia();
        Construccion_Reinicia();
        caja = std::make_unique<Vista_Caja>();
        caja->resize(800, 600);
        caja->Instala();
        Raton_Motor_Conecta(*caja);
        servicio_vista().Dibuja_Entidades = [this] { ++redibujos; };
        caja->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(caja.get()));
        QApplication::processEvents();
        test::Motor_Mundo::pon_puntos(3);
        Dibujo_Actual.Pun.DibujaPtos = 1;
        vista();
        Registra_Paso(Ruta::Un_Clic, "Paso_Prueba", [this](Clic& c) { clics.push_back(c); });
    }
    void TearDown() override {
        caja.reset();
        Zoom_Ventana_Reinicia();
        Construccion_Reinicia();
        Estado_Vista_Reinicia();
    }
    // 0.1 m a pixel, the area's lower-left corner at (1000, 2000).
    static void vista() {
        auto& z = Dibujo_Actual.Zm;
        z.Ox = 1000, z.oY = 2000, z.EE = 0.1, z.DrawX = 800, z.DrawY = 600, z.Def_Vert = 1;
        z.LonX = 80, z.LonY = 60, z.Zoom = 1;
    }
};

TEST_F(Raton_Vista, AClickReachesTheRunningCommandsStep) {
    interaccion().Orden_Actual = "Paso_Prueba";
    const double wx = Pantalla_a_X(100), wy = Pantalla_a_Y(50);
    QTest::mouseClick(caja.get(), Qt::LeftButton, {}, QPoint(100, 50));
    ASSERT_EQ(clics.size(), 1u);
    EXPECT_EQ(clics[0].Button, 1);
    EXPECT_DOUBLE_EQ(clics[0].X0, wx);
    EXPECT_DOUBLE_EQ(clics[0].Y0, wy);
    // With Shift the step gets the shift code; the right button never
    // reaches the step.
    QTest::mouseClick(caja.get(), Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 20));
    ASSERT_EQ(clics.size(), 2u);
    EXPECT_EQ(clics[1].Shift, 1);
    QTest::mouseClick(caja.get(), Qt::RightButton, {}, QPoint(10, 20));
    EXPECT_EQ(clics.size(), 2u);
    // Point creation through the same click: the point where the world is.
    interaccion().Orden_Actual.clear();
    interaccion().Crear_Puntos = true;
    const double px = Pantalla_a_X(300), py = Pantalla_a_Y(200);
    QTest::mouseClick(caja.get(), Qt::LeftButton, {}, QPoint(300, 200));
    ASSERT_EQ(Dibujo_Actual.Pt.nPtos, 4);
    EXPECT_DOUBLE_EQ(Dibujo_Actual.Pt.X[4], px);
    EXPECT_DOUBLE_EQ(Dibujo_Actual.Pt.Y[4], py);
}

// Clicks that come while a full redraw of the plan lets input through wait
// for its end and then reach the step, in their order.
TEST_F(Raton_Vista, ClicksDuringAFullRedrawAreTakenAfterIt) {
    interaccion().Orden_Actual = "Paso_Prueba";
    auto& planta = render::Estado_Planta;
    const double x1 = Pantalla_a_X(100), x2 = Pantalla_a_X(200);
    ++planta.Redibujos_En_Curso;
    QTest::mouseClick(caja.get(), Qt::LeftButton, {}, QPoint(100, 50));
    QTest::mouseClick(caja.get(), Qt::LeftButton, {}, QPoint(200, 50));
    QTest::qWait(30);
    EXPECT_TRUE(clics.empty()) << "a step ran in the middle of the paint";
    --planta.Redibujos_En_Curso;
    for (int i = 0; i < 100 && clics.size() < 2; ++i) QTest::qWait(5);
    ASSERT_EQ(clics.size(), 2u);
    EXPECT_DOUBLE_EQ(clics[0].X0, x1);
    EXPECT_DOUBLE_EQ(clics[1].X0, x2);
    // With none waiting, the next click is taken at once.
    QTest::mouseClick(caja.get(), Qt::LeftButton, {}, QPoint(300, 50));
    EXPECT_EQ(clics.size(), 3u);
}

TEST_F(Raton_Vista, MiddleButtonAndCtrlLeftPanTheWheelAndClickZoomZoom) {
    interaccion().Orden_Actual = "Paso_Prueba";
    struct Caso {
        Qt::MouseButton boton;
        Qt::KeyboardModifiers mayus;
    };
    for (const Caso c : {Caso{Qt::MiddleButton, {}}, Caso{Qt::LeftButton, Qt::ControlModifier}}) {
        vista();
        const int antes = redibujos;
        QTest::mousePress(caja.get(), c.boton, c.mayus, QPoint(100, 100));
        EXPECT_TRUE(Estado_Orden.Desplaza.ON);
        QTest::mouseMove(caja.get(), QPoint(140, 120));
        QTest::mouseRelease(caja.get(), c.boton, c.mayus, QPoint(140, 120));
        const auto& z = Dibujo_Actual.Zm;
        EXPECT_DOUBLE_EQ(z.Ox, 1000 - 0.1 * 40) << c.boton;
        EXPECT_DOUBLE_EQ(z.oY, 2000 + 0.1 * 20) << c.boton;
        EXPECT_FALSE(Estado_Orden.Desplaza.ON);
        EXPECT_EQ(redibujos, antes + 1);  // one redraw, at the release
        EXPECT_TRUE(clics.empty());       // a pan is no click of the command
    }
    // The wheel towards the user zooms out about the pointer.
    vista();
    const QPoint g = caja->mapToGlobal(QPoint(400, 300));
    caja->Rueda(0, -120, static_cast<float>(g.x()), static_cast<float>(g.y()));
    EXPECT_GT(Dibujo_Actual.Zm.EE, 0.1);
    // The click-zoom mode zooms in at the click, through the engine.
    vista();
    Zoom_Modo_Inicia(1);
    QTest::mouseClick(caja.get(), Qt::LeftButton, {}, QPoint(400, 300));
    EXPECT_LT(Dibujo_Actual.Zm.EE, 0.1);
    EXPECT_TRUE(clics.empty());
}

TEST_F(Raton_Vista, TheZoomWindowShowsTheWholeWindow) {
    struct Caso {
        QPoint a, b;
    };
    // Wide and tall windows, and corners given right to left, bottom to daz.
    for (const Caso c : {Caso{{100, 100}, {500, 150}}, Caso{{100, 100}, {150, 500}}, Caso{{700, 550}, {20, 30}}}) {
        vista();
        Zoom_Ventana_Inicia();
        const double x1 = Pantalla_a_X(c.a.x()), y1 = Pantalla_a_Y(c.a.y());
        const double x2 = Pantalla_a_X(c.b.x()), y2 = Pantalla_a_Y(c.b.y());
        QTest::mouseClick(caja.get(), Qt::LeftButton, {}, c.a);
        EXPECT_TRUE(Zoom_Ventana_Estado.Zoom_Esquina);
        QTest::mouseMove(caja.get(), c.b);
        QTest::mouseClick(caja.get(), Qt::LeftButton, {}, c.b);
        const auto& z = Dibujo_Actual.Zm;
        const double dX = std::abs(x2 - x1), dY = std::abs(y2 - y1);
        EXPECT_DOUBLE_EQ(z.EE, std::max(dX / 800, dY / 600));
        EXPECT_DOUBLE_EQ(z.Ox, std::min(x1, x2));
        EXPECT_DOUBLE_EQ(z.oY, std::max(y1, y2) - 600 * z.EE);
        // Every corner of the window is inside the area.
        for (const double x : {x1, x2}) {
            EXPECT_GE(Pantalla_X(x), 0);
            EXPECT_LE(Pantalla_X(x), 800);
        }
        for (const double y : {y1, y2}) {
            EXPECT_GE(Pantalla_Y(y), 0);
            EXPECT_LE(Pantalla_Y(y), 600);
        }
        EXPECT_FALSE(Estado_Orden.Zoom_Ventana);
        EXPECT_FALSE(Zoom_Ventana_Estado.Zoom_Esquina);
    }
}

TEST_F(Raton_Vista, TheRubberRectangleDrawnTwiceLeavesTheImage) {
    platform::Superficie_Imagen sup(200, 100);
    QImage& img = sup.Imagen();
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) img.setPixel(x, y, qRgb(x, y * 2, (x * y) & 255));
    const QImage original = img.copy();
    servicio_vista().draw = &sup;
    auto& z = Dibujo_Actual.Zm;
    z.Ox = 0, z.oY = 0, z.EE = 1, z.DrawY = 100, z.Def_Vert = 1;
    Estado_Orden.Zoom_Ventana = true;
    Zoom_Ventana_Clic(10, 10);
    Zoom_Ventana_Goma(50, 40);
    EXPECT_NE(img, original);
    Zoom_Ventana_Goma(80, 60);
    // The old rectangle is gone, the new one is there.
    EXPECT_EQ(img.pixel(50, 25), original.pixel(50, 25));
    EXPECT_NE(img.pixel(80, 30), original.pixel(80, 30));
    // A redraw took the picture: the next move draws without erasing.
    img = original.copy();
    Zoom_Ventana_Redibujado();
    Zoom_Ventana_Goma(120, 70);
    EXPECT_EQ(img.pixel(80, 30), original.pixel(80, 30));
    EXPECT_NE(img.pixel(120, 30), original.pixel(120, 30));
    // Applying the window erases its rectangle first (the redraw here
    // paints nothing).
    servicio_vista().Dibuja_Entidades = [] {};
    Zoom_Ventana_Haz();
    EXPECT_EQ(img, original);
    servicio_vista().draw = nullptr;
}

}  // namespace

namespace {

struct Gomas_Vista : ::testing::Test {
    vlm::test::Motor_Mundo mundo;
    vlm::platform::Superficie_Imagen sup{300, 200};
    QImage original;
    void SetUp() override {
        vlm::Gomas_Reinicia();
        QImage& img = sup.Imagen();
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 300; ++x) img.setPixel(x, y, qRgb((x * 3) & 255, y, (x ^ y) & 255));
        original = img.copy();
        vlm::servicio_vista().draw = &sup;
        auto& z = Dibujo_Actual.Zm;
        z.Ox = 0, z.oY = 0, z.EE = 1, z.DrawY = 200, z.Def_Vert = 1;
        auto& p = vlm::ordenes::interaccion().Dos_Puntos;
        p.ON = VTrue;
        p.X1 = 150, p.Y1 = 100;
    }
    void TearDown() override {
        vlm::servicio_vista().draw = nullptr;
        vlm::Gomas_Reinicia();
    }
};

TEST_F(Gomas_Vista, EveryFigureMovesWithoutATrace) {
    for (const char* tipo : {"Rectan", "Polign", "CircCR", "Circ2P", "Arco3P", ""}) {
        sup.Imagen() = original.copy();
        vlm::Gomas_Reinicia();
        Gomas_Redibujado();
        Estado_Orden.Rectangulo = tipo;
        Dos_puntos_Mueve(190, 130);
        const QImage en_a = sup.Imagen().copy();
        EXPECT_NE(en_a, original) << tipo;
        Dos_puntos_Mueve(220, 60);
        EXPECT_NE(sup.Imagen(), en_a) << tipo;
        // Back at the first position: exactly the first picture again.
        Dos_puntos_Mueve(190, 130);
        EXPECT_EQ(sup.Imagen(), en_a) << tipo;
        // A repeated position draws nothing.
        Dos_puntos_Mueve(190, 130);
        EXPECT_EQ(sup.Imagen(), en_a) << tipo;
    }
    // After a pan the old figure is gone with the old picture: nothing is
    // erased, the new figure is drawn on the clean picture.
    sup.Imagen() = original.copy();
    Dibujo_Actual.Zm.Ox = 10;
    Dos_puntos_Mueve(200, 100);
    const QImage tras_pan = sup.Imagen().copy();
    sup.Imagen() = original.copy();
    vlm::Gomas_Reinicia();
    Gomas_Redibujado();
    Dos_puntos_Mueve(200, 100);
    EXPECT_EQ(sup.Imagen(), tras_pan);
}

TEST_F(Gomas_Vista, ThePointerCrossOnlyWhenNotSnappedAndTheParallelSide) {
    Estado_Orden.Rectangulo = "Rectan";
    Estado_Orden.Pto_Cerno.Num = 0;
    Gomas_Redibujado();
    Dos_puntos_Mueve(40, 40);  // the box reaches (40, 40): the cross arms lie off it
    const int cx = vlm::Pantalla_X(40), cy = vlm::Pantalla_Y(40);
    EXPECT_NE(sup.Imagen().pixel(cx - 4, cy - 4), original.pixel(cx - 4, cy - 4));
    sup.Imagen() = original.copy();
    vlm::Gomas_Reinicia();
    Gomas_Redibujado();
    Estado_Orden.Pto_Cerno.Num = 3;
    Dos_puntos_Mueve(40, 40);
    EXPECT_EQ(sup.Imagen().pixel(cx - 4, cy - 4), original.pixel(cx - 4, cy - 4));
    // Due north and due south both put the parallel 50 pixels to the west.
    struct Caso {
        double y1, y2;
    };
    for (const Caso c : {Caso{0, 10}, Caso{10, 0}}) {
        std::string texto;
        double xm = 0, ym = 0;
        Dibuja_Paralela_2P(100, c.y1, 100, c.y2, texto, xm, ym);
        EXPECT_EQ(texto, "10.000");
        // The system's azimuths carry its 10-digit pi.
        EXPECT_NEAR(xm, 50, 1e-6) << c.y1;
        EXPECT_NEAR(ym, 5, 1e-6);
    }
}

TEST_F(Gomas_Vista, TheRubberLineAndItsLengthFollowTheEnd) {
    auto& st = vlm::ordenes::interaccion();
    st.Ver_Datos_Pol = 0;
    Dos_puntos_Goma(100, 100, 100, 150, 0);
    const auto& s = Superposiciones;
    EXPECT_TRUE(s.lineTri1.Visible);
    EXPECT_EQ(s.lineTri1.X2, vlm::Pantalla_X(100));
    EXPECT_EQ(s.lineTri1.Y2, vlm::Pantalla_Y(150));
    EXPECT_TRUE(s.TxtDist.Visible);
    EXPECT_EQ(s.TxtDist.Text, "50.000");
    const QImage uno = sup.Imagen().copy();
    EXPECT_NE(uno, original);
    // The same end again draws nothing; a new end moves the parallel, and
    // going back gives the first picture exactly.
    Dos_puntos_Goma(100, 100, 100, 150, 0);
    EXPECT_EQ(sup.Imagen(), uno);
    Dos_puntos_Goma(100, 100, 160, 100, 0);
    EXPECT_EQ(s.TxtDist.Text, "60.000");
    Dos_puntos_Goma(100, 100, 100, 150, 0);
    EXPECT_EQ(sup.Imagen(), uno);
    // A confirmed typed length keeps its text.
    Estado_Orden.Etapa_Tecleo = 2;
    Dos_puntos_Goma(100, 100, 130, 100, 0);
    EXPECT_EQ(s.TxtDist.Text, "50.000");
    Estado_Orden.Etapa_Tecleo = 0;
    // With the read-out off only the line moves.
    st.Ver_Datos_Pol = 1;
    const QImage antes = sup.Imagen().copy();
    Dos_puntos_Goma(100, 100, 120, 120, 0);
    EXPECT_EQ(sup.Imagen(), antes);
    EXPECT_EQ(s.lineTri1.X2, vlm::Pantalla_X(120));
}

}  // namespace
