// A polyline built on the offscreen drawing area as a user builds it: clicks
// (one on an existing point), typed entries in the construction toolbar's
// command line, undo of the last vertex and Esc; the rubber band moves
// without a redraw and leaves the picture as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <cmath>
#include <memory>
#include <vector>

#include "app/commands/motor/despacho.h"
#include "app/commands/construccion/dos_puntos.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/commands/motor/raton_dibujo.h"
#include "app/commands/construccion/polilinea_construccion.h"
#include "app/commands/construccion/puntos_construccion.h"
#include "app/commands/motor/teclas_orden.h"
#include "app/commands/motor/tests/motor_comun.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/transformadas.h"
#include "app/core/servicios/vista.h"
#include "app/shell/vista/ayudas_puntero.h"
#include "app/shell/edicion/f_polcrea.h"
#include "app/shell/vista/gomas.h"
#include "app/shell/cercania/pto_cercano.h"
#include "app/shell/vista/raton_motor.h"
#include "app/shell/vista/vista_caja.h"
#include "app/shell/vista/vista_zoom.h"
#include "app/shell/vista/zoom_ventana.h"

namespace {

using namespace vlm;
using namespace vlm::ordenes;

struct Construccion_Vista : ::testing::Test {
    test::Motor_Mundo mundo;
    std::unique_ptr<Vista_Caja> caja;
    int redibujos = 0;
    void SetUp() override {
        Estado_Vista_Reinicia();
        Superposiciones_Reinicia();
        Gomas_Reinicia();
        caja = std::make_unique<Vista_Caja>();
        caja->resize(800, 600);
        caja->Instala();
        Raton_Motor_Conecta(*caja);
        cercania::Instala_Pto_Cercano();
        servicio_vista().Dibuja_Entidades = [this] { ++redibujos; };
        caja->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(caja.get()));
        QApplication::processEvents();
        test::Motor_Mundo::pon_puntos(3);  // (1010, 2010), (1020, 2020), (1030, 2030)
        auto& d = Dibujo_Actual;
        d.Pun.DibujaPtos = 1;
        d.Cp.nocap = 1;
        d.Cp.Capas.ReDim(1);
        d.Cp.Capas[1].activa = VTrue;
        d.Capa_Actual = 1;
        auto& z = d.Zm;
        z.Ox = 1000, z.oY = 2000, z.EE = 0.1, z.DrawX = 800, z.DrawY = 600, z.Def_Vert = 1;
        z.LonX = 80, z.LonY = 60, z.Zoom = 1;
    }
    void TearDown() override {
        if (auto* b = Barra_Polilinea_Actual()) delete b;
        caja.reset();
        Gomas_Reinicia();
        Estado_Vista_Reinicia();
    }
    void clic(QPoint p) {
        QTest::mouseMove(caja.get(), p);
        QTest::mouseClick(caja.get(), Qt::LeftButton, {}, p);
    }
    static void teclea(f_polcrea* b, const char* texto) {
        QTest::keyClicks(b->Linea, texto);
        QTest::keyClick(b->Linea, Qt::Key_Return);
    }
};

TEST_F(Construccion_Vista, ClicksTypedEntriesUndoAndEsc) {
    const auto& d = Dibujo_Actual;
    Orden_Ejecuta("2211");
    ASSERT_TRUE(interaccion().Crear_Puntos);
    f_polcrea* barra = Barra_Polilinea_Actual();
    ASSERT_NE(barra, nullptr);
    EXPECT_TRUE(barra->isVisible());
    // Three clicks on empty places make points 4, 5, 6; the fourth lands on
    // point 2 and takes it.
    const QPoint a(100, 100), b(300, 120), c(320, 400);
    const QPoint en_2(vlm::Pantalla_X(1020), vlm::Pantalla_Y(2020));
    std::vector<std::pair<double, double>> esperado;
    for (const QPoint p : {a, b, c}) {
        esperado.emplace_back(Pantalla_a_X(static_cast<float>(p.x())), Pantalla_a_Y(static_cast<float>(p.y())));
        clic(p);
    }
    // The rubber band follows the pointer without a redraw.
    const int antes = redibujos;
    for (int i = 0; i < 5; ++i) QTest::mouseMove(caja.get(), QPoint(400 + 7 * i, 300 - 5 * i));
    EXPECT_EQ(redibujos, antes);
    clic(en_2);
    ASSERT_EQ(d.Pt.nPtos, 6);
    ASSERT_EQ(d.Cn.NoPoli, 1);
    EXPECT_EQ(d.Cn.Cn[1].nVer, 4);
    // Typed: an absolute point, one relative to it, a polar one (grads).
    teclea(barra, "10,0");
    teclea(barra, "@5,5");
    teclea(barra, "10<100");
    ASSERT_EQ(d.Pt.nPtos, 9);
    const double k = 2 * 3.141592654 / 400;
    EXPECT_DOUBLE_EQ(d.Pt.X[9], 15 + 10 * std::sin(k * 100));
    EXPECT_DOUBLE_EQ(d.Pt.Y[9], 5 + 10 * std::cos(k * 100));
    EXPECT_TRUE(barra->Linea->text().isEmpty());
    // Undo of the last vertex from the toolbar, then Esc.
    QTest::mouseClick(barra->Boton("Deshacer"), Qt::LeftButton);
    std::int16_t esc = 27, mayus = 0;
    Form_KeyDown(esc, mayus);
    EXPECT_FALSE(interaccion().Crear_Puntos);
    EXPECT_EQ(construccion().Pol_Actual, 0);
    EXPECT_FALSE(barra->isVisible());
    // The polyline: the three clicks, point 2, (10, 0), (15, 5).
    ASSERT_EQ(d.Pt.nPtos, 8);
    const auto& r = d.Cn.Cn[1];
    ASSERT_EQ(r.nVer, 6);
    const std::vector<std::int32_t> ver{r.Ver[1], r.Ver[2], r.Ver[3], r.Ver[4], r.Ver[5], r.Ver[6]};
    EXPECT_EQ(ver, (std::vector<std::int32_t>{4, 5, 6, 2, 7, 8}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(d.Pt.X[4 + i], esperado[i].first) << i;
        EXPECT_DOUBLE_EQ(d.Pt.Y[4 + i], esperado[i].second) << i;
    }
    EXPECT_DOUBLE_EQ(d.Pt.X[2], 1020);
    EXPECT_DOUBLE_EQ(d.Pt.Y[2], 2020);
    EXPECT_DOUBLE_EQ(d.Pt.X[7], 10);
    EXPECT_DOUBLE_EQ(d.Pt.Y[7], 0);
    EXPECT_DOUBLE_EQ(d.Pt.X[8], 15);
    EXPECT_DOUBLE_EQ(d.Pt.Y[8], 5);
    for (int i = 4; i <= 8; ++i) EXPECT_EQ(d.Pt.Inform[i], "") << i;
}

TEST_F(Construccion_Vista, ARelativeFirstEntryIsRefusedInTheToolbar) {
    Orden_Ejecuta("2211");
    f_polcrea* barra = Barra_Polilinea_Actual();
    ASSERT_NE(barra, nullptr);
    teclea(barra, "@5,5");
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 3);
    // The text stays for the user to mend.
    EXPECT_EQ(barra->Linea->text().toStdString(), "@5,5");
    ASSERT_FALSE(mundo.dlg.cajas.llamadas.empty());
    EXPECT_EQ(mundo.dlg.cajas.llamadas.back().prompt, "La primera orden no puede ser realtiva");
}

}  // namespace

namespace {

// Every three-point figure and the angle mark drawn twice leave the picture.
TEST(Gomas_Tres_Puntos, EveryFigureDrawnTwiceLeavesThePicture) {
    vlm::test::Motor_Mundo mundo;
    vlm::platform::Superficie_Imagen sup{300, 200};
    QImage& img = sup.Imagen();
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x) img.setPixel(x, y, qRgb((x * 5) & 255, (y * 3) & 255, (x + y) & 255));
    const QImage original = img.copy();
    vlm::servicio_vista().draw = &sup;
    auto& z = Dibujo_Actual.Zm;
    z.Ox = 0, z.oY = 0, z.EE = 1, z.DrawY = 200, z.Def_Vert = 1;
    auto& p = vlm::ordenes::interaccion().Dos_Puntos;
    for (const char* tipo : {"Circ3P", "Arco3P", "EjeAnhc3P", "Rectang3P", "RectGi3P", "VenEnt3P"}) {
        sup.Imagen() = original.copy();
        vlm::Gomas_Reinicia();
        Gomas.Pto2_X = 60, Gomas.Pto2_Y = 60;  // first click A
        p.ON = VTrue;
        p.X1 = 150, p.Y1 = 80;                 // second click B
        Gomas_Redibujado();
        Estado_Orden.Rectangulo = tipo;
        Dos_puntos_Mueve(200, 150);
        const QImage en_a = sup.Imagen().copy();
        EXPECT_NE(en_a, original) << tipo;
        Dos_puntos_Mueve(230, 40);
        EXPECT_NE(sup.Imagen(), en_a) << tipo;
        Dos_puntos_Mueve(200, 150);
        EXPECT_EQ(sup.Imagen(), en_a) << tipo;
    }
    // The angle mark: 50 grads for a segment to the north-east, on the
    // bisector at the segment's length; drawn twice it is gone.
    sup.Imagen() = original.copy();
    std::string texto;
    double xl = 0, yl = 0;
    std::int16_t libre = 0;
    sup.DrawMode = vlm::platform::vbXorPen;
    sup.ForeColor = vlm::platform::RGB(128, 128, 128);  // the pen Dos_puntos_Goma gives it
    Angulo_Cota_Arco(100, 50, 140, 90, texto, xl, yl, libre);
    EXPECT_EQ(texto, "50.0000");
    const double D = std::hypot(40.0, 40.0);
    EXPECT_NEAR(std::hypot(xl - 100, yl - 50), D, 1e-9);
    EXPECT_NE(sup.Imagen(), original);
    Angulo_Cota_Arco(100, 50, 140, 90, texto, xl, yl, libre);
    EXPECT_EQ(sup.Imagen(), original);
    // South-west and north-west are both 150 from the east.
    Angulo_Cota_Arco(100, 50, 60, 10, texto, xl, yl, libre);
    EXPECT_EQ(texto, "150.0000");
    Angulo_Cota_Arco(100, 50, 60, 90, texto, xl, yl, libre);
    EXPECT_EQ(texto, "150.0000");
    vlm::servicio_vista().draw = nullptr;
    vlm::Gomas_Reinicia();
}

}  // namespace

namespace {

using namespace vlm;
using namespace vlm::ordenes;

// The command preview of a two-point input runs at each new pixel of the
// pointer and never twice at one; the segment rubber lines show one line
// when both ends are the same point and the closing edge of a triangle.
TEST_F(Construccion_Vista, PreviewsFollowThePointerAndTheSegmentLines) {
    std::vector<double> previas;
    Registra_Paso(Ruta::Previa_Orden, "Previa_Prueba", [&](Clic& c) { previas.push_back(c.X0); });
    auto& st = interaccion();
    st.Orden_Actual = "Previa_Prueba";
    Estado_Orden.Dos_Puntos_En_Curso = true;
    auto& p = st.Dos_Puntos;
    p.ON = VTrue;
    p.X1 = 1010, p.Y1 = 2010;
    const int antes = redibujos;
    QTest::mouseMove(caja.get(), QPoint(400, 300));
    QTest::mouseMove(caja.get(), QPoint(420, 310));
    ASSERT_EQ(previas.size(), 2u);
    EXPECT_DOUBLE_EQ(previas[1], Pantalla_a_X(420.0f));
    EXPECT_EQ(redibujos, antes);
    // A refresh of the same pixel (Button -1 of the ortho switch) previews nothing new.
    std::int16_t b = -1, s = 0;
    float x = 0, y = 0;
    draw_MouseMove(b, s, x, y);
    EXPECT_EQ(previas.size(), 2u);
    // Segment rubber lines from points 1 and 3 to the pointer.
    std::int32_t p1 = 1, p3 = 3;
    const auto& sp = Superposiciones;
    Pinta_dos_rectas(p1, p1, 1050, 2050);
    EXPECT_TRUE(sp.lineTri1.Visible);
    EXPECT_FALSE(sp.lineTri0.Visible);
    extremos().Goma_Doble = 1;
    Pinta_dos_rectas(p1, p3, 1050, 2050);
    EXPECT_TRUE(sp.lineTri0.Visible);
    EXPECT_TRUE(sp.lineTri2.Visible);
    EXPECT_EQ(sp.lineTri2.X1, vlm::Pantalla_X(1030));
    EXPECT_EQ(sp.lineTri2.X2, vlm::Pantalla_X(1010));
    EXPECT_EQ(sp.lineTri0.X2, vlm::Pantalla_X(1050));
    // The cancel ends the triangle's two-point state.
    Orden_Anula(0);
    EXPECT_EQ(extremos().Goma_Doble, 0);
}

}  // namespace
