// The information tip in the installed program: the pointer resting on a
// point of the example shows its tip after the wait, a move to an empty spot
// hides it, and F5 then F7 over two polylines hands the one shown to the
// command waiting for a polyline, at the pointer's place.
#include <QApplication>
#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <fstream>

#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/motor_ventana.h"
#include "app/commands/motor/teclas_orden.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/transformadas.h"
#include "app/shell/cercania/informacion.h"
#include "app/shell/cercania/indices_reposo_qt.h"
#include "app/shell/cercania/informacion_qt.h"
#include "app/shell/cercania/pol_cercana.h"
#include "app/shell/cercania/pto_cercano.h"
#include "app/shell/cercania/tri_cercano.h"
#include "libs/Vlm4_Ico1/IcoN.h"
#include "app/shell/tests/programa_comun.h"
#include "app/shell/vista/marcas_vista.h"
#include "app/shell/ventana/panel_entidades_qt.h"
#include "common/texto.h"

namespace {

struct Informacion_Programa : Programa_Fixture {
    explicit Informacion_Programa(const char* ejemplo = "Parcela.vel") : Programa_Fixture(ejemplo) {}
    void mueve(QPoint p) {
        QWidget* area = w->draw;
        // The pointer is where the move says: the model's search gives up
        // when the pointer has left the place asked for.
        QCursor::setPos(area->mapToGlobal(p));
        QMouseEvent e(QEvent::MouseMove, p, area->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(area, &e);
        pinta();
    }
    static void redibuja() {
        vlm::servicio_vista().Dibuja_Entidades();
        pinta();
    }
    // A shown point well inside the area, away from the others.
    QPoint punto_suelto(std::int32_t& p) const {
        const auto& d = Dibujo_Actual;
        const QRect r = w->draw->rect().adjusted(40, 40, -260, -120);
        for (std::int32_t i = 1; i <= d.Pt.nPtos; ++i) {
            const QPoint q(vlm::Pantalla_X(d.Pt.X[i]), vlm::Pantalla_Y(d.Pt.Y[i]));
            if (!r.contains(q)) continue;
            bool solo = true;
            for (std::int32_t j = 1; j <= d.Pt.nPtos && solo; ++j)
                solo = j == i || std::hypot(d.Pt.X[j] - d.Pt.X[i], d.Pt.Y[j] - d.Pt.Y[i]) > 20 * d.Zm.EE;
            if (solo) {
                p = i;
                return q;
            }
        }
        p = 0;
        return {};
    }
};

TEST_F(Informacion_Programa, ThePointerRestingOnAPointShowsItsTipAndAnEmptySpotHidesIt) {
    std::int32_t p = 0;
    const QPoint q = punto_suelto(p);
    ASSERT_GT(p, 0);
    auto& st = vlm::ordenes::interaccion();
    st.Snap_Punto = true;
    mueve(q + QPoint(1, 0));
    QFrame* fra = vlm::informacion::Marco_Informacion();
    ASSERT_NE(fra, nullptr);
    const auto& t = vlm::informacion::tip();
    ASSERT_TRUE(t.Prop_Encontrada);
    EXPECT_EQ(t.LabI[0].Text.rfind("Punto", 0), 0u) << t.LabI[0].Text;
    EXPECT_EQ(t.LabI[1].Text.rfind("Nº " + std::to_string(p), 0), 0u) << t.LabI[1].Text;
    EXPECT_FALSE(fra->isVisible()) << "shown only after the pointer rests";
    QTest::qWait(500);
    EXPECT_TRUE(fra->isVisible());
    EXPECT_EQ(fra->findChild<QLabel*>("LabI0")->text().toStdString(), t.LabI[0].Text);
    // Beside the pointer, inside the area.
    EXPECT_GT(fra->x(), q.x());
    EXPECT_LE(fra->geometry().right(), w->draw->width());
    // The status bar reads the point's coordinates.
    EXPECT_NE(t.Coordenadas.find(S_FM0(Dibujo_Actual.Pt.X[p], 3)), std::string::npos);
    // Far from everything: hidden.
    mueve(QPoint(2, 2));
    EXPECT_FALSE(fra->isVisible());
}

TEST_F(Informacion_Programa, F5ThenF7HandTheTipsPolylineToTheWaitingCommandAtThePointer) {
    auto& d = Dibujo_Actual;
    // A polyline laid over the first one with two or more vertices, on the same points.
    std::int32_t base = 0;
    for (std::int32_t i = 1; i <= d.Cn.NoPoli && !base; ++i)
        if (d.Cn.Cn[i].nVer >= 2 && d.Cn.Cn[i].Ver[0] == 0) base = i;
    ASSERT_GT(base, 0);
    const std::int32_t a = d.Cn.Cn[base].Ver[1], b = d.Cn.Cn[base].Ver[2];
    udt_Conexion copia;
    copia.nVer = 2;
    copia.Ver.ReDim(2);
    copia.Ver[1] = a, copia.Ver[2] = b;
    copia.Capa = d.Cn.Cn[base].Capa;
    d.Cn.NoPoli += 1;
    d.Cn.Cn.ReDimPreserve(d.Cn.NoPoli);
    d.Cn.Cn[d.Cn.NoPoli] = copia;
    const std::int32_t nueva = d.Cn.NoPoli;
    // The midpoint of the shared segment, in view.
    const double mx = (d.Pt.X[a] + d.Pt.X[b]) / 2, my = (d.Pt.Y[a] + d.Pt.Y[b]) / 2;
    d.Zm.Ox = mx - d.Zm.EE * w->draw->width() / 2.0;
    d.Zm.oY = my - d.Zm.EE * w->draw->height() / 2.0;
    redibuja();
    const QPoint medio(vlm::Pantalla_X(mx), vlm::Pantalla_Y(my));
    ASSERT_TRUE(w->draw->rect().contains(medio));

    orden("2226");  // delete a polyline and its points: waits for a polyline
    ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "BorraPolilinea_Y_puntos");
    auto& st = vlm::ordenes::interaccion();
    st.Snap_Punto = false;
    mueve(medio);
    mueve(medio + QPoint(0, 1));
    ASSERT_GE(st.Pols_Cerca_N, 2) << "two polylines under the pointer";
    const auto& t = vlm::informacion::tip();
    EXPECT_EQ(t.LabI[4].Text, "Hay 1 Pol debajo <F5> Permuta <F7> Acepta");
    // F7 before any F5 does nothing.
    QTest::keyClick(w.get(), Qt::Key_F7);
    pinta();
    EXPECT_EQ(d.Cn.NoPoli, nueva);
    QTest::keyClick(w.get(), Qt::Key_F5);
    pinta();
    const std::int32_t elegida = st.Pol_Permuta;
    ASSERT_GT(elegida, 0);
    EXPECT_EQ(t.LabI[1].Text.rfind("Nº " + std::to_string(elegida), 0), 0u) << t.LabI[1].Text;
    QTest::keyClick(w.get(), Qt::Key_F7);
    pinta();
    // The command took a polyline at the pointer, not at the view's corner.
    EXPECT_LT(d.Cn.NoPoli, nueva);
    // F7 hands the choice once: the polyline it named is gone and the other
    // is numbered anew. With the pointer still resting, the command run
    // again and F7 pressed with no F5 since take no polyline.
    const std::int32_t quedan = d.Cn.NoPoli;
    ASSERT_GT(quedan, 0);
    orden("2226");
    ASSERT_EQ(st.Orden_Actual, "BorraPolilinea_Y_puntos");
    QTest::keyClick(w.get(), Qt::Key_F7);
    pinta();
    EXPECT_EQ(d.Cn.NoPoli, quedan);
    vlm::ordenes::Menu_Raton_Elige("mn_Raton1_Cancelar");
    pinta();
}

// The tip of a point shown under a resting pointer goes when undo or redo
// (Ctrl+Z, Ctrl+Y, the keys the menu gives them) or Supr on the selection
// takes the point away under it: it never goes on telling a point the
// drawing no longer holds. A point added by the point command at an empty
// spot, undone; then deleted by "eliminar puntos", undone, and that deletion
// redone; brought back and deleted with the whole drawing selected.
TEST_F(Informacion_Programa, ElTipDeUnPuntoSeVaCuandoDeshacerORehacerLoQuitan) {
    auto& d = Dibujo_Actual;
    auto& st = vlm::ordenes::interaccion();
    QFrame* fra = vlm::informacion::Marco_Informacion();
    ASSERT_NE(fra, nullptr);
    const auto& t = vlm::informacion::tip();
    // An empty spot of the view: the resting pointer shows no tip there.
    st.Snap_Punto = true;
    QPoint sitio;
    const QRect r = w->draw->rect().adjusted(60, 60, -300, -160);
    for (int y = r.top(); y < r.bottom() && sitio.isNull(); y += 23)
        for (int x = r.left(); x < r.right() && sitio.isNull(); x += 29) {
            mueve(QPoint(x, y));
            mueve(QPoint(x + 1, y));
            if (!t.Prop_Encontrada) sitio = QPoint(x, y);
        }
    ASSERT_FALSE(sitio.isNull());
    const double X = Pantalla_a_X(static_cast<float>(sitio.x())), Y = Pantalla_a_Y(static_cast<float>(sitio.y()));
    const std::int32_t n = d.Pt.nPtos;
    // The tip read as it shows, after the pointer rested on the spot.
    const auto tip_del_punto = [&](std::int32_t p) {
        mueve(sitio + QPoint(1, 0));
        QTest::qWait(500);
        ASSERT_TRUE(fra->isVisible());
        EXPECT_EQ(fra->findChild<QLabel*>("LabI1")->text().toStdString().rfind("Nº " + std::to_string(p), 0), 0u)
            << fra->findChild<QLabel*>("LabI1")->text().toStdString();
    };
    // The key pressed with the pointer resting: the drawing changes, the tip
    // is gone and stays gone while the pointer does not move.
    const auto tecla = [&](int k, std::int32_t puntos) {
        QTest::keyClick(w.get(), static_cast<Qt::Key>(k), Qt::ControlModifier);
        pinta();
        ASSERT_EQ(d.Pt.nPtos, puntos);
        EXPECT_FALSE(fra->isVisible()) << fra->findChild<QLabel*>("LabI1")->text().toStdString();
        QTest::qWait(500);
        EXPECT_FALSE(fra->isVisible()) << fra->findChild<QLabel*>("LabI1")->text().toStdString();
    };
    orden("2111");
    st.Snap_Punto = false;
    clic(*w, X, Y);
    vlm::ordenes::Menu_Raton_Elige("mn_Raton1_Cancelar");
    pinta();
    ASSERT_EQ(d.Pt.nPtos, n + 1);
    st.Snap_Punto = true;
    tip_del_punto(n + 1);
    if (HasFatalFailure()) return;
    tecla(Qt::Key_Z, n);
    if (HasFatalFailure()) return;
    // Back with redo, then deleted by the command and brought back by undo.
    tecla(Qt::Key_Y, n + 1);
    if (HasFatalFailure()) return;
    orden("2121");
    clic(*w, X, Y);
    vlm::ordenes::Menu_Raton_Elige("mn_Raton1_Cancelar");
    pinta();
    ASSERT_EQ(d.Pt.nPtos, n);
    tecla(Qt::Key_Z, n + 1);
    if (HasFatalFailure()) return;
    tip_del_punto(n + 1);
    if (HasFatalFailure()) return;
    tecla(Qt::Key_Y, n);
    if (HasFatalFailure()) return;
    // Back once more, the whole drawing selected and Supr pressed with the
    // pointer resting on the point: every point goes, and its tip with it.
    tecla(Qt::Key_Z, n + 1);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(vlm::ordenes::Menu_Raton_Elige("mn_selecionar_todo3"));
    pinta();
    tip_del_punto(n + 1);
    if (HasFatalFailure()) return;
    QTest::keyClick(w.get(), Qt::Key_Delete);
    pinta();
    ASSERT_EQ(d.Pt.nPtos, 0);
    EXPECT_FALSE(fra->isVisible()) << fra->findChild<QLabel*>("LabI1")->text().toStdString();
    QTest::qWait(500);
    EXPECT_FALSE(fra->isVisible()) << fra->findChild<QLabel*>("LabI1")->text().toStdString();
}

// The entity panel's point switch through the dispatcher, as its icon and
// the menu give it: the switch flips, the view is drawn again.
TEST_F(Informacion_Programa, ThePanelsPointSwitchFlipsAndRedraws) {
    auto& d = Dibujo_Actual;
    const std::int32_t antes = d.Pun.DibujaPtos;
    const QImage vista = imagen();
    orden("9101");
    EXPECT_NE(d.Pun.DibujaPtos, antes);
    EXPECT_NE(imagen(), vista);
    orden("9101");
    EXPECT_EQ(d.Pun.DibujaPtos, antes);
}

// The pointer inside a triangle of the model drawn as lines: its tip and its
// outline over the drawing.
struct Informacion_Mdt : Informacion_Programa {
    Informacion_Mdt() : Informacion_Programa("Plataforma 01.vel") {}
};

TEST_F(Informacion_Mdt, ATriangleUnderThePointerIsInformedAndOutlined) {
    auto& d = Dibujo_Actual;
    ASSERT_GE(d.Tr.NoTri, 1);
    d.Pols.DibujaPol = 0;
    d.Pun.posNum = 0;
    d.Tri.DibujarTrianulos = 1;
    d.Tri.ContornoCol = 1;
    d.Tri.DibujarCurvado = 0;
    // One triangle about 200 pixels wide in the middle of the view.
    const std::int32_t t = d.Tr.NoTri / 2;
    const int a = d.Tr.V1[t], b = d.Tr.V2[t], c = d.Tr.V3[t];
    const double x = (d.Pt.X[a] + d.Pt.X[b] + d.Pt.X[c]) / 3, y = (d.Pt.Y[a] + d.Pt.Y[b] + d.Pt.Y[c]) / 3;
    const double ancho = std::max({std::fabs(d.Pt.X[a] - d.Pt.X[b]), std::fabs(d.Pt.X[b] - d.Pt.X[c]),
                                   std::fabs(d.Pt.Y[a] - d.Pt.Y[b]), std::fabs(d.Pt.Y[b] - d.Pt.Y[c])});
    d.Zm.EE = ancho / 200;
    d.Zm.Ox = x - d.Zm.EE * w->draw->width() / 2.0;
    d.Zm.oY = y - d.Zm.EE * w->draw->height() / 2.0;
    vlm::servicio_vista().Dibuja_Entidades();
    pinta();
    vlm::ordenes::interaccion().Snap_Punto = true;
    mueve(QPoint(vlm::Pantalla_X(x), vlm::Pantalla_Y(y)));
    const auto& tp = vlm::informacion::tip();
    ASSERT_TRUE(tp.Prop_Encontrada);
    EXPECT_EQ(tp.LabI[0].Text, "Triángulo 3D");
    EXPECT_GE(tp.Tri_Tocado, 0);
    EXPECT_TRUE(vlm::informacion::Contornos_Triangulos()->isVisible());
    // What the user sees: the outline's ink on the view round the triangle
    // under the pointer, and nowhere else (the view grabbed with and without it).
    {
        QWidget* contorno = vlm::informacion::Contornos_Triangulos();
        const QImage con = w->draw->grab().toImage();
        contorno->hide();
        const QImage sin = w->draw->grab().toImage();
        contorno->show();
        ASSERT_EQ(con.size(), sin.size());
        QRect caja;
        for (int v : {a, b, c}) caja |= QRect(vlm::Pantalla_X(d.Pt.X[v]), vlm::Pantalla_Y(d.Pt.Y[v]), 1, 1);
        caja.adjust(-3, -3, 3, 3);
        int dentro = 0, fuera = 0;
        for (int py = 0; py < con.height(); ++py)
            for (int px = 0; px < con.width(); ++px)
                if (con.pixel(px, py) != sin.pixel(px, py)) ++(caja.contains(px, py) ? dentro : fuera);
        EXPECT_GT(dentro, 200) << "no outline drawn round the triangle";
        EXPECT_EQ(fuera, 0) << "outline ink away from the triangle under the pointer";
    }
    // Drawn as a surface: no outline.
    d.Tri.ContornoCol = 0;
    mueve(QPoint(vlm::Pantalla_X(x) + 1, vlm::Pantalla_Y(y)));
    EXPECT_EQ(tp.LabI[0].Text, "MDT");
    EXPECT_FALSE(vlm::informacion::Contornos_Triangulos()->isVisible());
}

// A point moved by the move command: the redraw that ends the move leaves
// the check of the pick indexes to the idle turn after it, so the first pick
// finds each index at the drawing and answers as the plain scans.
TEST_F(Informacion_Mdt, AMovedPointIsPickedAtItsNewPlaceByIndexesCheckedWhileIdle) {
    namespace c = vlm::cercania;
    auto& d = Dibujo_Actual;
    std::int32_t p = 0;
    const QPoint q = punto_suelto(p);
    ASSERT_GT(p, 0);
    ASSERT_GE(d.Tr.NoTri, 1);
    // The hover, a triangle pick and a polyline pick build the three indexes.
    vlm::ordenes::interaccion().Snap_Punto = true;
    mueve(q);
    c::Tri_Cercano(d.Pt.X[p], d.Pt.Y[p], 0, 0, 0);
    {
        double x = d.Pt.X[p], y = d.Pt.Y[p];
        std::int32_t n = 0, k = 0;
        vlm::ordenes::fachada().Polilinea_cercana(x, y, n, k);
    }
    auto& puntos = c::indices_cercania();
    auto& tri = c::indice_triangulos();
    auto& pol = c::indice_polilineas();
    ASSERT_GT(puntos.Construcciones(), 0);
    ASSERT_GT(tri.Construcciones(), 0);
    ASSERT_GT(pol.Construcciones(), 0);
    const auto construidos = puntos.Construcciones();
    // Ten pixels aside: every other point is at least ten more away.
    const double x0 = d.Pt.X[p], y0 = d.Pt.Y[p], x1 = x0 + 10 * d.Zm.EE;
    orden("3024");
    clic(*w, x0, y0);
    clic(*w, x1, y0);
    ASSERT_NEAR(d.Pt.X[p], x1, d.Zm.EE);
    ASSERT_NE(d.Pt.X[p], x0);
    EXPECT_FALSE(puntos.Por_Comprobar());
    EXPECT_FALSE(tri.Por_Comprobar());
    EXPECT_FALSE(pol.Por_Comprobar());
    EXPECT_EQ(puntos.Construcciones(), construidos) << "one point moved: followed in place";
    const auto hechas = puntos.Actualizaciones();
    for (const double x : {x0, x1}) {
        const auto cq = c::Consulta_En(x, y0, d.Zm.EE, d.Zm.Def_Vert);
        EXPECT_EQ(c::Primer_Punto(d, puntos, cq).f, c::Primer_Punto_Barrido(d, cq).f) << x;
        EXPECT_EQ(c::Tri_Proximo(d, tri, x, y0, 100 * d.Zm.EE), c::Tri_Proximo_Barrido(d, x, y0, 100 * d.Zm.EE));
    }
    // The user's first pick there shows the moved point, with no check of its own.
    mueve(QPoint(vlm::Pantalla_X(x1), vlm::Pantalla_Y(y0)));
    EXPECT_EQ(c::Cercania.LabXYZ_2.rfind("Nº=" + std::to_string(p) + " ", 0), 0u) << c::Cercania.LabXYZ_2;
    EXPECT_EQ(puntos.Actualizaciones(), hechas);

    // After a polyline pick, the check a part a turn, the points' first: a
    // triangle pick after it finishes the triangle index's check itself;
    // the point moved back
    // between parts (the redraw's calls) starts them again, and the turns
    // after it bring every index to the drawing, answering as the scans.
    const auto pol_como_el_barrido = [&](double x) {
        c::Consulta_Pol cq;
        cq.X = x, cq.Y = y0, cq.T = 3 * d.Zm.EE;
        EXPECT_EQ(c::Polilinea_Primera(d, pol, cq).N, c::Polilinea_Primera_Barrido(d, cq).N) << x;
    };
    {
        double x = x1, y = y0;
        std::int32_t n = 0, k = 0;
        vlm::ordenes::fachada().Polilinea_cercana(x, y, n, k);  // the next idle check takes its index too
    }
    d.Pt.X[p] = x0;
    c::Indices_Cercania_Invalida();
    c::Indices_Cercania_En_Reposo();
    QCoreApplication::processEvents();
    EXPECT_FALSE(puntos.Por_Comprobar());
    ASSERT_TRUE(tri.Por_Comprobar()) << "a turn of its own";
    c::Tri_Cercano(x0, y0, 0, 0, 0);
    EXPECT_FALSE(tri.Por_Comprobar());
    EXPECT_EQ(c::Tri_Proximo(d, tri, x0, y0, 100 * d.Zm.EE), c::Tri_Proximo_Barrido(d, x0, y0, 100 * d.Zm.EE));
    EXPECT_TRUE(pol.Por_Comprobar());
    d.Pt.X[p] = x1;
    c::Indices_Cercania_Invalida();
    c::Indices_Cercania_En_Reposo();
    for (int k = 0; k < 10 && (puntos.Por_Comprobar() || tri.Por_Comprobar() || pol.Por_Comprobar()); ++k)
        QCoreApplication::processEvents();
    EXPECT_FALSE(puntos.Por_Comprobar());
    EXPECT_FALSE(tri.Por_Comprobar());
    EXPECT_FALSE(pol.Por_Comprobar());
    for (const double x : {x0, x1}) {
        const auto cq = c::Consulta_En(x, y0, d.Zm.EE, d.Zm.Def_Vert);
        EXPECT_EQ(c::Primer_Punto(d, puntos, cq).f, c::Primer_Punto_Barrido(d, cq).f) << x;
        EXPECT_EQ(c::Tri_Proximo(d, tri, x, y0, 100 * d.Zm.EE), c::Tri_Proximo_Barrido(d, x, y0, 100 * d.Zm.EE));
        pol_como_el_barrido(x);
    }
    EXPECT_EQ(puntos.Construcciones(), construidos);
}

// The pointer on a contour line: its tip and its highlight, which the next
// move takes away.
TEST_F(Informacion_Mdt, AContourUnderThePointerIsInformedAndHighlightedOnce) {
    auto& d = Dibujo_Actual;
    d.Pols.DibujaPol = 0;
    d.Pun.posNum = 0;
    d.Tri.DibujarCurvado = 1;
    if (d.Tri.EstiloCurvas < 1) d.Tri.EstiloCurvas = 1;
    vlm::servicio_vista().Dibuja_Entidades();
    pinta();
    if (d.Cv.NoCurvas < 1) GTEST_SKIP() << "no contour lines";
    vlm::ordenes::interaccion().Snap_Punto = true;
    const QRect r = w->draw->rect().adjusted(30, 30, -30, -30);
    for (std::int32_t n = 1; n <= d.Cv.NoCurvas; ++n) {
        const auto& c = d.Cv.Cv[n];
        if (c.nVer < 3) continue;
        const double x = (c.Ver[1].X + c.Ver[2].X) / 2, y = (c.Ver[1].Y + c.Ver[2].Y) / 2;
        const QPoint p(vlm::Pantalla_X(x), vlm::Pantalla_Y(y));
        if (!r.contains(p)) continue;
        mueve(p);
        const auto& tp = vlm::informacion::tip();
        if (tp.Curva_Señalada < 1) continue;
        EXPECT_EQ(tp.LabI[0].Text.rfind("Curva ", 0), 0u) << tp.LabI[0].Text;
        EXPECT_EQ(Curva_Resaltada, tp.Curva_Señalada);
        const QImage con = imagen();
        mueve(QPoint(2, 2));  // away: the highlight goes
        EXPECT_EQ(Curva_Resaltada, 0);
        EXPECT_NE(imagen(), con);
        return;
    }
    GTEST_SKIP() << "no contour segment in view under the pointer";
}

// The polylines row of the entity panel: its count and vertex total, and
// its icon, clicked, switching the polylines off and on again.
TEST_F(Informacion_Programa, ThePolylinesRowCountsAndItsIconSwitchesThem) {
    auto& d = Dibujo_Actual;
    ASSERT_GT(d.Cn.NoPoli, 0);
    auto* panel = w->Lateral;
    ASSERT_NE(panel, nullptr);
    long long vertices = 0;
    for (int i = 1; i <= d.Cn.NoPoli; ++i) vertices += d.Cn.Cn[i].nVer;
    vlm::servicio_vista().Dibuja_Entidades();
    pinta();
    EXPECT_EQ(panel->LabPol->text().toStdString(), std::to_string(vertices) + "v");  // under 1000 here
    EXPECT_EQ(panel->labN[3]->text().toStdString(), std::to_string(d.Cn.NoPoli));
    IcoN* icono = panel->Ico2.at(1);
    const std::int32_t antes = d.Pols.DibujaPol;
    EXPECT_EQ(icono->fijado(), antes == 1 ? 1 : 0);
    vlm::test::clic(icono, Qt::LeftButton, {}, icono->rect().center());
    pinta();
    EXPECT_NE(d.Pols.DibujaPol, antes);
    EXPECT_EQ(icono->fijado(), d.Pols.DibujaPol == 1 ? 1 : 0);
    vlm::test::clic(icono, Qt::LeftButton, {}, icono->rect().center());
    pinta();
    EXPECT_EQ(d.Pols.DibujaPol, antes);
}

// A grade line read from a road-design file: the pointer resting on each of
// its segments tells the slope in percent and as the ratio the side slopes
// are written in, the table's fractions and a plain ratio alike.
TEST_F(Informacion_Programa, TheSegmentOfAGradeLineTellsItsSlopeAsARatio) {
    const std::string ras = (carpeta.path() / "perfil.ras").string();
    std::ofstream(ras, std::ios::binary) << "V 0 100 0 0 0 0 0\r\nV 40 120 0 0 0 0 0\r\nV 80 120 0 0 0 0 0\r\n"
                                            "V 120 80 0 0 0 0 0\r\nV 170 90 0 0 0 0 0\r\n";
    vlm::Servicio_Guionado::Respuesta_Prop r;
    r.textos = {{1, "No"}, {2, "No"}, {3, "Si"}};
    guion.propiedades.push_back(r);
    guion.ficheros.push_back(ras);
    orden("1426");
    ASSERT_EQ(Dibujos.D[static_cast<std::size_t>(Dibujos.a)].CLASE, "LONGITUDINAL");
    // No command waits: the tip looks for what lies under the pointer.
    vlm::ordenes::interaccion().Snap_Punto = true;
    const auto& t = vlm::informacion::tip();
    const struct {
        double x0, y0, x1, y1;
        const char* linea;
    } casos[] = {
        {0, 100, 40, 120, "Pendiente   50.000%   Talud  2/1"},
        {40, 120, 80, 120, "Pendiente   0.000%   Talud   -"},
        {80, 120, 120, 80, "Pendiente   -100.000%   Talud  1/1"},
        {120, 80, 170, 90, "Pendiente   20.000%   Talud  5/1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linea);
        const double mx = (c.x0 + c.x1) / 2, my = (c.y0 + c.y1) / 2;
        const QPoint medio(vlm::Pantalla_X(mx), vlm::Pantalla_Y(my));
        ASSERT_TRUE(w->draw->rect().contains(medio));
        mueve(medio);
        mueve(medio + QPoint(1, 0));
        ASSERT_TRUE(t.Prop_Encontrada);
        EXPECT_EQ(t.LabI[3].Text, c.linea);
    }
}

}  // namespace
