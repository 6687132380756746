// The main window where the user left it: closed and started again, the
// program opens it at the same place and of the same size, start after start.
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QRect>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QUrlQuery>
#include <QWheelEvent>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <tuple>

#include "app/commands/barras/barras_iconos_qt.h"
#include "libs/Vlm4_Ico1/IcoN.h"
#include "app/commands/motor/teclas_orden.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/core/entities/rotular.h"
#include "app/shell/edicion/f_polcrea.h"
#include "app/core/servicios/ventana.h"
#include "app/core/model/capas.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "app/core/model/transformadas.h"
#include "app/project/ordenes_fichero.h"
#include "app/services/anula.h"
#include "app/core/util/error_informe.h"
#include "app/services/proceso.h"
#include "app/shell/cercania/ayudas_dibujo.h"
#include "app/shell/cercania/pto_cercano.h"
#include "app/shell/tests/programa_comun.h"
#include "app/shell/ventana/ayuda_flotante.h"
#include "app/shell/vista/ayudas_puntero.h"
#include "app/render/escalas_vista.h"
#include "platform/gdi/gdi_qt.h"
#include "platform/settings/settings.h"
#include "common/carpetas.h"
#include "common/registro.h"
#include "libs/Cmdfindr/C_Comandos_Rf.h"
#include "libs/Vlm4_menuO1/Menu01.h"
#include "libs/Vlm4_Printer/enlaces.h"
#include "libs/Vlm4_Printer/icon_boton.h"

namespace {

struct Ventana_Principal : Programa_Fixture {
    static std::string texto(const QRect& r) {
        return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
               std::to_string(r.height());
    }
    static std::string guardado(const char* clave) {
        return R_Lee_un_dato_en_Win("Velmora", "Inicio1", clave, std::string_view(""));
    }
    IcoN* ico(int i) const { return w->findChild<IcoN*>(QStringLiteral("Ico2%1").arg(i)); }
    // The status bar's panel of a drawing aid, by its caption.
    QLabel* panel(const char* rotulo) const {
        for (QLabel* l : w->statusBar()->findChildren<QLabel*>())
            if (l->text().startsWith(QString::fromUtf8(rotulo))) return l;
        return nullptr;
    }
    static void clic(QWidget* c) {
        vlm::test::clic(c, Qt::LeftButton, {}, c->rect().center());
        pinta();
    }
    // A notch of the wheel (`delta` 120 away from the user) where the user's
    // pointer is, at `sitio` of `c`: the pointer moved there (unless `quieto`:
    // the place came under a pointer at rest) and the event handed to the
    // widget the window shows there and, while each ignores it, on to its
    // parents up to the window, as Qt hands on a user's wheel (an event a test
    // sends reaches its receiver only).
    static void rueda(QWidget* c, QPoint sitio, int delta, bool quieto = false) {
        std::string motivo;
        QWidget* bajo = vlm::test::bajo_el_puntero(c, sitio, &motivo);
        ASSERT_NE(bajo, nullptr) << motivo;
        const QPoint g = c->mapToGlobal(sitio);
        if (!quieto) QCursor::setPos(g);
        pinta();
        for (QWidget* v = bajo; v; v = v->parentWidget()) {
            QWheelEvent e(QPointF(v->mapFromGlobal(g)), QPointF(g), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
            if (QApplication::sendEvent(v, &e) && e.isAccepted()) break;
            if (v->isWindow()) break;
        }
        pinta();
    }
    // At 1280 x 800, the horizontal bar filled with the "Ver" group by its tab.
    void con_la_barra_ver() {
        w->resize(1280, 800);
        pinta();
        ASSERT_TRUE(w->Paneles && w->Barras && w->Barras->IcoH);
        w->Paneles->Menu011_Clic(2, 0);
        w->Paneles->QuitaMenu();
        pinta();
    }
    // The horizontal bar's icon of command `numero`; null when the bar has none.
    IcoN* de_la_barra(const char* numero) const {
        for (int k = 1; k <= w->Barras->IcoH->Ultimo(); ++k)
            if (w->Barras->IcoH->Infomacion(k) == numero) return w->Barras->IcoH->boton(k);
        return nullptr;
    }
};

TEST_F(Ventana_Principal, CadaArranqueLaAbreDondeYComoQuedo) {
    w->showNormal();
    w->resize(900, 640);
    w->move(60, 40);
    pinta();
    const std::string marco = texto(w->frameGeometry()), cliente = texto(w->geometry());
    for (int arranque = 1; arranque <= 2; ++arranque) {
        reinicia();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(texto(w->frameGeometry()), marco) << "start " << arranque;
        EXPECT_EQ(texto(w->geometry()), cliente) << "start " << arranque;
    }
    // What the last close stores is what the first one did.
    const std::string ancho = guardado("Width"), alto = guardado("Height");
    reinicia();
    w->close();
    EXPECT_EQ(guardado("Width"), ancho);
    EXPECT_EQ(guardado("Height"), alto);
}

// The status strip's switches of the grid, the snap, ortho and forcing: each
// icon shows its command's picture, a click on it runs the command, and it
// is pressed while its aid is on, whether the icon, the command (as menus
// and keys send it) or the status bar's panel changed it.
TEST_F(Ventana_Principal, LosIconosDeLasAyudasSiguenASuInterruptor) {
    w->resize(1280, 800);
    pinta();
    auto& st = vlm::ordenes::interaccion();
    auto habilitado = [](const char* k) {
        const auto* p = vlm::cercania::Panel(k);
        return p && p->Enabled;
    };
    struct Caso {
        int icono;
        const char* orden;
        const char* panel;  // the status bar's panel that toggles it too; none for the snap switch
        std::function<bool()> activo;
    };
    const Caso casos[] = {
        {56, "1864", "Reja", [&] { return habilitado("Reja"); }},
        {57, "1866", nullptr, [] { return vlm::cercania::Cercania.Cercano_Activo; }},
        {58, "1863", "Orto", [&] { return st.Modo_Orto; }},
        {59, "1869", "Forzar", [&] { return st.Modo_Forzar; }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.icono);
        IcoN* b = ico(c.icono);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->parentWidget()->objectName().toStdString(), "fraSt0");
        EXPECT_EQ(b->parentWidget()->parentWidget(), w->coolStatus);
        ASSERT_TRUE(b->isVisibleTo(w.get()));
        EXPECT_GE(b->width(), 16);
        EXPECT_TRUE(w->coolStatus->rect().contains(QRect(b->mapTo(w->coolStatus, QPoint(0, 0)), b->size())));
        const QString gif = QString::fromUtf8(VLM_RECURSOS) + "/Gif/" + c.orden + ".gif";
        EXPECT_EQ(b->Imagen().toImage().convertToFormat(QImage::Format_ARGB32),
                  QImage(gif).convertToFormat(QImage::Format_ARGB32));
        // What the user sees at the icon's centre is the icon.
        EXPECT_EQ(w->coolStatus->childAt(b->mapTo(w->coolStatus, b->rect().center())), b);
        // The start-up switches the snap on; the others start off.
        EXPECT_EQ(c.activo(), c.icono == 57);
        EXPECT_EQ(b->fijado(), c.activo() ? 1 : 0);
        const bool al_empezar = c.activo();
        clic(b);
        EXPECT_NE(c.activo(), al_empezar) << "the icon's click did not run " << c.orden;
        EXPECT_EQ(b->fijado(), c.activo() ? 1 : 0);
        orden(c.orden);
        EXPECT_EQ(c.activo(), al_empezar);
        EXPECT_EQ(b->fijado(), c.activo() ? 1 : 0);
        if (c.panel) {
            QLabel* p = panel(c.panel);
            ASSERT_NE(p, nullptr) << c.panel;
            clic(p);
            EXPECT_NE(c.activo(), al_empezar);
            EXPECT_EQ(b->fijado(), c.activo() ? 1 : 0);
            clic(p);
            EXPECT_EQ(c.activo(), al_empezar);
            EXPECT_EQ(b->fijado(), c.activo() ? 1 : 0);
        }
    }
    // A polyline pick switches ortho off: its icon is released with it.
    clic(ico(58));
    ASSERT_TRUE(st.Modo_Orto);
    ASSERT_EQ(ico(58)->fijado(), 1);
    vlm::cercania::Orto_Apaga();
    EXPECT_FALSE(st.Modo_Orto);
    EXPECT_EQ(ico(58)->fijado(), 0);
}

// The dynamic input's icon in the status strip, beside the drawing aids':
// its command's picture; a click shows the distance and angle boxes that
// follow the pointer and presses it, the command (as menus and keys send
// it) or a second click hides them and releases it; the state the window
// closes with is the setting "Ver datos" the next start reads.
TEST_F(Ventana_Principal, ElIconoDeLaEntradaDinamicaMuestraLasCajasYLoGuarda) {
    auto cajas = [this] {
        // A polyline's first vertex and the pointer moved on: the rubber
        // line places the boxes; Esc ends the command.
        orden("2211");
        const QPoint p = w->draw->rect().center();
        for (auto t : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const auto b = t == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent e(t, p, w->draw->mapToGlobal(p), b, t == QEvent::MouseButtonPress ? b : Qt::NoButton,
                          Qt::NoModifier);
            QApplication::sendEvent(w->draw, &e);
            pinta();
        }
        QTest::mouseMove(w->draw, p + QPoint(70, 50));
        pinta();
        const auto& s = Superposiciones;
        EXPECT_EQ(s.TxtDist.Visible, s.txtAng.Visible);
        EXPECT_EQ(s.TxtDist.Visible, vlm::ordenes::interaccion().Ver_Datos_Pol == 0);
        auto* d = w->draw->findChild<QWidget*>(QStringLiteral("TxtDist"));
        auto* a = w->draw->findChild<QWidget*>(QStringLiteral("txtAng"));
        EXPECT_TRUE(d && a);
        const bool se_ven = d && a && d->isVisibleTo(w.get()) && a->isVisibleTo(w.get());
        QTest::keyClick(w->draw, Qt::Key_Escape);
        pinta();
        // The vertex left is this check's, not the user's: the close below
        // asks nothing of it.
        vlm::Proyecto_Marca_Guardado();
        return se_ven;
    };
    auto ver_datos = [] { return R_Lee_un_dato_en_Win("Velmora", "Polilinea", "Ver datos", std::string_view("")); };
    w->resize(1280, 800);
    pinta();
    IcoN* b = ico(66);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->parentWidget(), w->fraSt0);
    EXPECT_EQ(b->Infomacion.toStdString(), "1891");
    ASSERT_TRUE(b->isVisibleTo(w.get()));
    EXPECT_EQ(w->coolStatus->childAt(b->mapTo(w->coolStatus, b->rect().center())), b);
    EXPECT_GT(b->x(), ico(59)->x());  // after the aids' switches
    const QString gif = QString::fromUtf8(VLM_RECURSOS) + "/Gif/1891.gif";
    EXPECT_EQ(b->Imagen().toImage().convertToFormat(QImage::Format_ARGB32),
              QImage(gif).convertToFormat(QImage::Format_ARGB32));
    // Without the setting the input starts off.
    EXPECT_EQ(ver_datos(), "");
    EXPECT_EQ(b->fijado(), 0);
    EXPECT_FALSE(cajas());
    const QImage suelto = b->grab().toImage();
    clic(b);
    EXPECT_EQ(b->fijado(), 1);
    EXPECT_TRUE(cajas());
    EXPECT_NE(b->grab().toImage(), suelto) << "the pressed icon looks released";
    orden("1891");
    EXPECT_EQ(b->fijado(), 0);
    EXPECT_FALSE(cajas());
    EXPECT_EQ(b->grab().toImage(), suelto);
    clic(b);
    ASSERT_EQ(b->fijado(), 1);
    w->close();
    EXPECT_EQ(ver_datos(), "0");
    reinicia();
    ASSERT_FALSE(HasFatalFailure());
    pinta();
    ASSERT_NE(ico(66), nullptr);
    EXPECT_EQ(ico(66)->fijado(), 1) << "the start did not read the setting";
    clic(ico(66));
    EXPECT_EQ(ico(66)->fijado(), 0);
    EXPECT_FALSE(cajas());
    w->close();
    EXPECT_EQ(ver_datos(), "1");
}

// The dynamic input switched on by its icon while a polyline is drawn: the
// distance box stands 50 pixels off the middle of the rubber line, square to
// it, and the angle box on the circle through the pointer about the first
// point, at every move of the pointer; no box shows before the rubber line
// places it, nor once the command is cancelled or the input switched off.
TEST_F(Ventana_Principal, LasCajasDeLaEntradaDinamicaSiguenAlPunteroEnUnaPolilinea) {
    w->resize(1280, 800);
    pinta();
    QWidget* area = w->draw;
    auto* d = area->findChild<QWidget*>(QStringLiteral("TxtDist"));
    auto* a = area->findChild<QWidget*>(QStringLiteral("txtAng"));
    ASSERT_TRUE(d && a);
    auto se_ven = [&] { return d->isVisibleTo(w.get()) || a->isVisibleTo(w.get()); };
    clic(ico(66));
    ASSERT_EQ(ico(66)->fijado(), 1);
    QTest::mouseMove(area, area->rect().center() + QPoint(30, 20));
    pinta();
    EXPECT_FALSE(se_ven()) << "a box shows with no rubber line to place it";
    orden("2211");
    const QPoint p1 = area->rect().center();
    for (auto [t, b, bs] : {std::tuple{QEvent::MouseMove, Qt::NoButton, Qt::MouseButtons(Qt::NoButton)},
                            std::tuple{QEvent::MouseButtonPress, Qt::LeftButton, Qt::MouseButtons(Qt::LeftButton)},
                            std::tuple{QEvent::MouseButtonRelease, Qt::LeftButton, Qt::MouseButtons(Qt::NoButton)}}) {
        QMouseEvent e(t, p1, area->mapToGlobal(p1), b, bs, Qt::NoModifier);
        QApplication::sendEvent(area, &e);
        pinta();
    }
    ASSERT_TRUE(Estado_Orden.Dos_Puntos_En_Curso) << "the first vertex was not taken";
    // North, north-west and south-east of the first point, in pixels; none
    // puts the angle's label within 15 pixels of the pointer's height, where
    // it steps aside.
    for (const QPoint paso : {QPoint(0, -200), QPoint(-150, -150), QPoint(200, 100)}) {
        const QPoint p2 = p1 + paso;
        QTest::mouseMove(area, p2);
        pinta();
        SCOPED_TRACE(texto(QRect(p2, QSize(0, 0))));
        ASSERT_TRUE(d->isVisibleTo(w.get()) && a->isVisibleTo(w.get())) << "the boxes do not show";
        const QPointF m = QPointF(p1 + p2) / 2, cd = QRectF(d->geometry()).center();
        const QPointF u = QPointF(paso) / std::hypot(paso.x(), paso.y());
        const QPointF v = cd - m;
        EXPECT_NEAR(std::hypot(v.x(), v.y()), 50, 2) << "the distance box is not beside the line's middle";
        EXPECT_NEAR(v.x() * u.x() + v.y() * u.y(), 0, 2) << "the distance box is not square to the line";
        const QPointF ca = QRectF(a->geometry()).center() - QPointF(p1);
        EXPECT_NEAR(std::hypot(ca.x(), ca.y()), std::hypot(paso.x(), paso.y()), 2)
            << "the angle box is off the pointer's circle";
    }
    orden("1891");
    pinta();
    EXPECT_EQ(ico(66)->fijado(), 0);
    EXPECT_FALSE(se_ven()) << "switched off, a box still shows";
    orden("1891");
    QTest::mouseMove(area, p1 + QPoint(120, -40));
    pinta();
    EXPECT_TRUE(d->isVisibleTo(w.get()) && a->isVisibleTo(w.get())) << "switched on again, the boxes do not follow";
    QTest::keyClick(area, Qt::Key_Escape);
    pinta();
    ASSERT_FALSE(Estado_Orden.Dos_Puntos_En_Curso);
    EXPECT_FALSE(se_ven()) << "a box stays after the command";
}

// The polyline toolbar's "Ver datos" is the same switch: clicked while a
// polyline is drawn, the status strip's icon is pressed and released with
// it, the boxes follow the pointer, and the polyline goes on.
TEST_F(Ventana_Principal, VerDatosDeLaBarraDePolilineaEsElInterruptorDeLaEntradaDinamica) {
    w->resize(1280, 800);
    pinta();
    QWidget* area = w->draw;
    auto* d = area->findChild<QWidget*>(QStringLiteral("TxtDist"));
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(ico(66)->fijado(), 0);
    orden("2211");
    vlm::f_polcrea* barra = vlm::Barra_Polilinea_Actual();
    ASSERT_TRUE(barra && barra->isVisible());
    QToolButton* ver = barra->Boton("VerAngDist");
    ASSERT_NE(ver, nullptr);
    const QPoint p1 = area->rect().center();
    for (auto t : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const auto b = t == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(t, p1, area->mapToGlobal(p1), b, t == QEvent::MouseButtonPress ? b : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(area, &e);
        pinta();
    }
    ASSERT_TRUE(Estado_Orden.Dos_Puntos_En_Curso);
    vlm::test::clic(ver, Qt::LeftButton);
    pinta();
    EXPECT_EQ(ico(66)->fijado(), 1) << "the strip's icon does not show the switch";
    QTest::mouseMove(area, p1 + QPoint(90, -60));
    pinta();
    EXPECT_TRUE(d->isVisibleTo(w.get())) << "the boxes do not follow the pointer";
    EXPECT_TRUE(Estado_Orden.Dos_Puntos_En_Curso) << "the switch ended the polyline";
    vlm::test::clic(ver, Qt::LeftButton);
    pinta();
    EXPECT_EQ(ico(66)->fijado(), 0);
    EXPECT_FALSE(d->isVisibleTo(w.get()));
    EXPECT_TRUE(Estado_Orden.Dos_Puntos_En_Curso);
    QTest::keyClick(area, Qt::Key_Escape);
    pinta();
}

// The dynamic input's icon on the horizontal bar (the "Ver" group) shows
// what the status strip's does: pressed while the boxes that follow the
// pointer show, whichever of the bar's icon, the strip's or the command
// switched them, and at the next start, which fills the bar again.
TEST_F(Ventana_Principal, ElIconoDeLaEntradaDinamicaEnLaBarraSigueASuInterruptor) {
    ASSERT_NO_FATAL_FAILURE(con_la_barra_ver());
    ASSERT_EQ(w->Barras->Grupos.Grupo_Iconos, 2);
    auto barra = [this] { return de_la_barra("1891"); };
    IcoN* b = barra();
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(a_la_vista(b));
    const auto& s = vlm::ordenes::interaccion();
    // Without the setting the input starts off: both icons released.
    ASSERT_EQ(s.Ver_Datos_Pol, 1);
    EXPECT_EQ(b->fijado(), 0);
    EXPECT_EQ(ico(66)->fijado(), 0);
    struct Paso {
        const char* como;
        std::function<void()> haz;
    };
    const Paso pasos[] = {
        {"the bar's icon", [&] { clic(barra()); }},
        {"the strip's icon", [&] { clic(ico(66)); }},
        {"the command", [&] { orden("1891"); }},
        {"the strip's icon", [&] { clic(ico(66)); }},
        {"the bar's icon", [&] { clic(barra()); }},
        {"the command", [&] { orden("1891"); }},
    };
    for (const Paso& p : pasos) {
        const std::int16_t antes = s.Ver_Datos_Pol;
        p.haz();
        SCOPED_TRACE(p.como);
        ASSERT_NE(s.Ver_Datos_Pol, antes) << "the switch did not change";
        const int pulsado = s.Ver_Datos_Pol == 0 ? 1 : 0;
        EXPECT_EQ(ico(66)->fijado(), pulsado);
        ASSERT_NE(barra(), nullptr);
        EXPECT_EQ(barra()->fijado(), pulsado) << "the bar's icon says the boxes are " << (pulsado ? "hidden" : "shown");
    }
    // Closed with the boxes shown, the next start opens on the same group
    // with both icons pressed.
    orden("1891");
    ASSERT_EQ(s.Ver_Datos_Pol, 0);
    reinicia();
    ASSERT_FALSE(HasFatalFailure());
    pinta();
    ASSERT_EQ(w->Barras->Grupos.Grupo_Iconos, 2);
    ASSERT_EQ(s.Ver_Datos_Pol, 0);
    EXPECT_EQ(ico(66)->fijado(), 1);
    ASSERT_NE(barra(), nullptr);
    EXPECT_EQ(barra()->fijado(), 1) << "at the start";
}

// A dimension command places its two points without the dynamic input, and
// switches it off: both its icons, the status strip's and the bar's, are
// released at once, as the user sees them drawn, not at their next refresh.
TEST_F(Ventana_Principal, UnaCotaApagaLaEntradaDinamicaYSusIconosLoMuestranEnSeguida) {
    ASSERT_NO_FATAL_FAILURE(con_la_barra_ver());
    auto barra = [this] { return de_la_barra("1891"); };
    ASSERT_NE(barra(), nullptr);
    auto* caja = w->draw->findChild<QWidget*>(QStringLiteral("TxtDist"));
    ASSERT_NE(caja, nullptr);
    const auto& s = vlm::ordenes::interaccion();
    ASSERT_EQ(s.Ver_Datos_Pol, 1);
    // The released looks, as the icons draw themselves when the user releases them.
    const QImage suelto = ico(66)->grab().toImage(), suelto_barra = barra()->grab().toImage();
    Rotulo.Altura = 0.5;  // a height already set: the dimensions start without their dialog
    // Linear (aligned, horizontal, vertical, chained) and angular dimensions.
    for (const char* cota : {"2391", "2392", "2393", "2395", "2396", "2514"}) {
        SCOPED_TRACE(cota);
        clic(ico(66));
        ASSERT_EQ(s.Ver_Datos_Pol, 0);
        ASSERT_EQ(ico(66)->fijado(), 1);
        ASSERT_NE(ico(66)->grab().toImage(), suelto) << "the pressed icon looks released";
        orden(cota);
        // The angular one picks its polyline first.
        if (std::string_view(cota) != "2514") {
            ASSERT_TRUE(Estado_Orden.Dos_Puntos_En_Curso) << "the dimension did not start";
        }
        EXPECT_EQ(s.Ver_Datos_Pol, 1);
        EXPECT_EQ(ico(66)->fijado(), 0) << "the strip's icon stays pressed";
        EXPECT_EQ(ico(66)->grab().toImage(), suelto) << "the strip's icon is not drawn released";
        ASSERT_NE(barra(), nullptr);
        EXPECT_EQ(barra()->fijado(), 0) << "the bar's icon stays pressed";
        EXPECT_EQ(barra()->grab().toImage(), suelto_barra) << "the bar's icon is not drawn released";
        QTest::mouseMove(w->draw, w->draw->rect().center() + QPoint(40, 30));
        pinta();
        EXPECT_FALSE(caja->isVisibleTo(w.get())) << "the boxes show during a dimension";
        QTest::keyClick(w->draw, Qt::Key_Escape);
        pinta();
    }
}

// The same from where the user starts a dimension, the command finder (F12,
// its number typed, Enter) and the dimensions' sub-menu (a click on its
// entry): both icons released at once; pressing 1891 again switches it on,
// both icons pressed.
TEST_F(Ventana_Principal, UnaCotaDelBuscadorODelMenuApagaLaEntradaDinamicaYElIconoLaEnciende) {
    ASSERT_NO_FATAL_FAILURE(con_la_barra_ver());
    auto barra = [this] { return de_la_barra("1891"); };
    const auto& s = vlm::ordenes::interaccion();
    Rotulo.Altura = 0.5;  // a height already set: the dimension starts without its dialog
    const std::vector<std::pair<const char*, std::function<void()>>> entradas{
        {"the command finder",
         [this] {
             bool visto = false;
             vlm::test::responde<fmComandos>(
                 [&](fmComandos& f) {
                     visto = true;
                     f.txtBuscar->clear();
                     QTest::keyClicks(f.txtBuscar, "2391");
                     QTest::keyClick(f.txtBuscar, Qt::Key_Return);
                 },
                 [&] { QTest::keyClick(w.get(), Qt::Key_F12); });
             EXPECT_TRUE(visto);
         }},
        {"the dimensions' sub-menu",
         [this] {
             w->Paneles->Sub_menu(2390, 3000, 0);
             pinta();
             Ico1* b = entrada_visible(w->Paneles->IcoB, "2391");
             ASSERT_NE(b, nullptr);
             clic(b);
         }},
    };
    for (const auto& [donde, empieza] : entradas) {
        SCOPED_TRACE(donde);
        clic(ico(66));
        ASSERT_EQ(s.Ver_Datos_Pol, 0);
        ASSERT_NE(barra(), nullptr);
        ASSERT_EQ(barra()->fijado(), 1);
        empieza();
        pinta();
        ASSERT_TRUE(Estado_Orden.Dos_Puntos_En_Curso) << "the dimension did not start";
        EXPECT_EQ(s.Ver_Datos_Pol, 1);
        EXPECT_EQ(ico(66)->fijado(), 0) << "the strip's icon stays pressed";
        ASSERT_NE(barra(), nullptr);
        EXPECT_EQ(barra()->fijado(), 0) << "the bar's icon stays pressed";
        QTest::keyClick(w->draw, Qt::Key_Escape);
        pinta();
        // Switched on again by the user: both icons pressed with it.
        clic(ico(66));
        EXPECT_EQ(s.Ver_Datos_Pol, 0);
        EXPECT_EQ(ico(66)->fijado(), 1);
        ASSERT_NE(barra(), nullptr);
        EXPECT_EQ(barra()->fijado(), 1);
        clic(ico(66));
        ASSERT_EQ(s.Ver_Datos_Pol, 1);
    }
}

struct Ventana_Zanjas : Programa_Fixture {
    Ventana_Zanjas() : Programa_Fixture("Zanjas_01.vel") {}
};

// The window's own refreshes write nothing to the drawing, a plan's or a
// profile's: other widths and back, languages, the exaggeration list shown
// and hidden, the dynamic input switched on and off and the layer list made
// again leave the project unchanged, and a save writes the bytes the save
// before them did (the view kept with the drawing follows the window's
// size, so the last size is the first).
TEST_F(Ventana_Zanjas, SusRepintadosNoEscribenEnElDibujo) {
    auto bytes = [this] {
        std::ifstream f(obra, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    std::int32_t perfil = 0;
    for (std::int32_t n = 1; n <= Dibujos.N && !perfil; ++n)
        if (Dibujos.D[static_cast<std::size_t>(n)].CLASE != "PLANTA") perfil = n;
    ASSERT_GT(perfil, 0);
    for (const std::int32_t n : {Dibujos.a, perfil}) {
        SCOPED_TRACE(Dibujos.D[static_cast<std::size_t>(n)].CLASE);
        elige(n);
        pinta();
        const QSize tam = w->size();
        orden("1202");
        const std::string antes = bytes();
        ASSERT_FALSE(antes.empty());
        ASSERT_FALSE(vlm::Proyecto_Con_Cambios());
        for (const bool lista : {true, false, true}) {
            vlm::servicio_vista().EV_Visible(lista);
            for (const char* lengua : {"1855", "1851"}) {
                orden(lengua);
                for (const int ancho : {700, 1024, 1920}) {
                    w->resize(ancho, 700);
                    pinta();
                }
            }
        }
        orden("1891");
        orden("1891");
        bool hay = false;
        CAPAS_ACTUALIZA(hay);
        w->resize(tam);
        pinta();
        EXPECT_FALSE(vlm::Proyecto_Con_Cambios());
        orden("1202");
        EXPECT_TRUE(bytes() == antes) << "the save after the refreshes wrote other bytes";
    }
}

// The side panel's switch stands at the icon bar's right end, 800 twips in
// from the window's edge, at every width; a click hides the panel, which
// gives its room to the drawing, and the next shows it again.
TEST_F(Ventana_Principal, ElIconoDelPanelLateralLoEscondeYLoMuestra) {
    IcoN* b = ico(70);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->parentWidget(), w->CooBarH1);
    EXPECT_EQ(b->Infomacion.toStdString(), "1821");
    const QString gif = QString::fromUtf8(VLM_RECURSOS) + "/Gif/1821.gif";
    EXPECT_EQ(b->Imagen().toImage().convertToFormat(QImage::Format_ARGB32),
              QImage(gif).convertToFormat(QImage::Format_ARGB32));
    const double t = w->logicalDpiX() > 0 ? 1440.0 / w->logicalDpiX() : 15.0;  // twips per pixel
    for (const int ancho : {700, 1024, 1280, 1920}) {
        SCOPED_TRACE(ancho);
        w->resize(ancho, 700);
        pinta();
        ASSERT_TRUE(b->isVisibleTo(w.get()));
        const QPoint p = b->mapTo(w->fondo, QPoint(0, 0));
        EXPECT_NEAR(p.x() + b->width(), w->fondo->width() - 800 / t, 1.5);
        EXPECT_TRUE(w->CooBarH1->rect().contains(b->geometry()));
        EXPECT_EQ(w->fondo->childAt(b->mapTo(w->fondo, b->rect().center())), b);
    }
    ASSERT_TRUE(w->fraLateral->isVisible());
    const int dibujo = w->draw->width();
    clic(b);
    EXPECT_FALSE(w->fraLateral->isVisible());
    EXPECT_GT(w->draw->width(), dibujo);
    clic(b);
    EXPECT_TRUE(w->fraLateral->isVisible());
    EXPECT_EQ(w->draw->width(), dibujo);
}

// The layers panel's swatch shows the drawing's background colour, at the
// start and after the background command; a click on it asks the current
// layer's line width.
TEST_F(Ventana_Principal, LaMuestraDeLasCapasTieneElColorDelFondo) {
    w->resize(1280, 800);
    pinta();
    IcoN* b = ico(36);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isVisibleTo(w.get()));
    EXPECT_EQ(b->parentWidget()->objectName().toStdString(), "FraCapas");
    EXPECT_EQ(w->fondo->childAt(b->mapTo(w->fondo, b->rect().center())), b);
    auto centro = [b] { return b->grab().toImage().pixelColor(b->rect().center()); };
    auto fondo = [this] { return w->draw->palette().color(QPalette::Window); };
    EXPECT_EQ(centro(), fondo());
    const QColor antes = fondo();
    guion.colores.push_back({true, false, std::string("1")});  // CAD colour 1, red
    orden("9892");
    ASSERT_NE(fondo(), antes);
    EXPECT_EQ(fondo(), QColor(255, 0, 0));
    EXPECT_EQ(centro(), QColor(255, 0, 0));
    auto& d = Dibujo_Actual;
    ASSERT_GE(d.Capa_Actual, 1);
    guion.imputs.push_back({"6", vlm::Cierre::Aceptar});
    clic(b);
    ASSERT_EQ(guion.imputs_pedidos.size(), 1u);
    EXPECT_EQ(d.Cp.Capas[static_cast<std::size_t>(d.Capa_Actual)].grosor, 6);
}

// The help of every fixed icon in sight opens inside the window once shown,
// whatever strip the icon stands in (the icon bar's switch and the strip at
// the window's right end included), at every width.
TEST_F(Ventana_Principal, LaAyudaDeCadaIconoFijoQuedaDentroDeLaVentana) {
    ASSERT_NE(w->Ayuda, nullptr);
    ASSERT_NE(w->Barras, nullptr);
    QWidget* fondo = w->Fratool->parentWidget();
    ASSERT_NE(fondo, nullptr);
    int vistas = 0;
    std::set<int> vistos;
    for (const QSize tamaño : {QSize(700, 560), QSize(1024, 700), QSize(1280, 800), QSize(1920, 1080)}) {
        w->resize(tamaño);
        pinta();
        for (const auto& [indice, b] : w->Barras->Ico2) {
            if (!b->isVisibleTo(w.get()) || b->Infomacion.isEmpty()) continue;
            // An icon scrolled out of the entity part cannot be hovered.
            if (!fondo->rect().contains(b->mapTo(fondo, b->rect().center()))) continue;
            SCOPED_TRACE(std::to_string(tamaño.width()) + " icon " + std::to_string(indice));
            w->Barras->Icono_Ultimo.clear();
            QTest::mouseMove(b, b->rect().center());
            pinta();
            w->Ayuda->Timer2_Timer();  // the rest of a second on the icon
            pinta();
            if (w->Fratool->isVisible()) {
                ++vistas;
                vistos.insert(indice);
                const QRect caja = w->Fratool->geometry();
                EXPECT_TRUE(fondo->rect().contains(caja))
                    << "help box " << texto(caja) << " in a client area of " << texto(fondo->rect());
            }
            QTest::mouseMove(b, QPoint(-5, -5));
            w->Ayuda->Icono_Fuera();
            pinta();
        }
    }
    EXPECT_GE(vistas, 40);
    for (int i : {7, 52, 60, 70, 56, 36}) EXPECT_TRUE(vistos.count(i)) << "no help seen for icon " << i;
}

// The grid's icon draws the grid over the view and takes it away again.
TEST_F(Ventana_Principal, ElIconoDeLaRejaLaDibujaYLaQuita) {
    w->resize(1280, 800);
    pinta();
    ASSERT_NE(ico(56), nullptr);
    const QImage sin_reja = imagen();
    clic(ico(56));
    const QImage con_reja = imagen();
    EXPECT_NE(con_reja, sin_reja) << "the grid was not drawn";
    clic(ico(56));
    EXPECT_EQ(imagen(), sin_reja);
}

// Right after the menu tabs a strip holds the undo, redo and pin icons, in
// sight beside the tabs and never under the strip at the window's right end,
// at every width and in every language; the icon editor hides
// it with FraBot while open; the pin's click switches the icon bar's view.
TEST_F(Ventana_Principal, LaTiraTrasLasPestañasTieneDeshacerRehacerYChincheta) {
    QFrame* tira = w->Frame21;
    ASSERT_NE(tira, nullptr);
    auto& v = vlm::servicio_ventana();
    v.Iconos_Deshacer(true, true);
    const double t = w->logicalDpiX() > 0 ? 1440.0 / w->logicalDpiX() : 15.0;  // twips per pixel
    auto en_fondo = [&](QWidget* c) { return QRect(c->mapTo(w->fondo, QPoint(0, 0)), c->size()); };
    for (const char* lengua : {"1851", "1855", "1856", "1851"}) {
        orden(lengua);
        for (const QSize tamaño : {QSize(1024, 700), QSize(1280, 800), QSize(1920, 1080)}) {
            SCOPED_TRACE(std::string(lengua) + " " + std::to_string(tamaño.width()));
            w->resize(tamaño);
            pinta();
            ASSERT_TRUE(tira->isVisibleTo(w.get()));
            const QRect r = en_fondo(tira);
            EXPECT_TRUE(w->fondo->rect().contains(r));
            EXPECT_FALSE(r.intersects(en_fondo(w->FraBot)));
            // 200 twips back from the tabs' row, which ends 360 past the last tab.
            int ultima = -1;
            for (int i = 1; i <= Menu01::NTabs; ++i) {
                QLabel* l = w->Menu011->etiqueta(i);
                ASSERT_NE(l, nullptr);
                if (l->isVisibleTo(w->Menu011) && !l->text().isEmpty()) ultima = std::max(ultima, en_fondo(l).right() + 1);
            }
            ASSERT_GT(ultima, 0);
            // No tab, the last ("?") included, stands under the strip.
            for (int i = 1; i <= Menu01::NTabs; ++i) {
                QLabel* l = w->Menu011->etiqueta(i);
                if (l->isVisibleTo(w->Menu011) && !l->text().isEmpty()) {
                    EXPECT_FALSE(en_fondo(l).intersects(r)) << "tab " << l->text().toStdString() << " under the strip";
                }
            }
            // Where the tabs leave no room before FraBot, the strip stands
            // against FraBot rather than under it.
            if (ultima + (360 - 200) / t + r.width() <= en_fondo(w->FraBot).left())
                EXPECT_NEAR(r.left() - ultima, (360 - 200) / t, 2.0);
            else
                EXPECT_EQ(r.right() + 1, en_fondo(w->FraBot).left());
            int x = -1;
            for (int i : {49, 50, 63}) {
                IcoN* b = ico(i);
                ASSERT_NE(b, nullptr) << i;
                EXPECT_EQ(b->parentWidget(), tira) << i;
                ASSERT_TRUE(b->isVisibleTo(w.get())) << i;
                EXPECT_GE(b->width(), 16) << i;
                EXPECT_GT(b->x(), x) << "icons in the order undo, redo, pin";
                x = b->x();
                EXPECT_TRUE(tira->rect().contains(b->geometry())) << i;
                EXPECT_EQ(w->fondo->childAt(b->mapTo(w->fondo, b->rect().center())), b) << i;
                EXPECT_FALSE(b->Imagen().isNull()) << i;
            }
        }
    }
    // The icon editor locks the window while it is open; its way out is
    // what lies at the place of "Cerrar Editor de Iconos", clicked there,
    // for the horizontal and the vertical bar alike.
    for (const char* o : {"1871", "1872", "1871"}) {
        SCOPED_TRACE(o);
        orden(o);
        ASSERT_TRUE(w->Barras->fra_Ico->isVisibleTo(w.get()));
        EXPECT_FALSE(tira->isVisibleTo(w.get()));
        EXPECT_FALSE(w->FraBot->isVisibleTo(w.get()));
        QPushButton* cerrar = w->Barras->cmdCerrar;
        ASSERT_EQ(cerrar->text(), QString::fromUtf8("Cerrar Editor de Iconos"));
        const QPoint sitio = cerrar->mapTo(w.get(), cerrar->rect().center());
        QWidget* visto = w->childAt(sitio);
        ASSERT_EQ(visto, cerrar) << (visto ? visto->objectName().toStdString() : std::string("nothing"));
        clic(visto);
        EXPECT_FALSE(w->Barras->fra_Ico->isVisibleTo(w.get()));
        EXPECT_TRUE(tira->isVisibleTo(w.get()));
        EXPECT_TRUE(w->FraBot->isVisibleTo(w.get()));
    }
    const std::int16_t fija = w->Barras->Fija_H1;
    clic(ico(63));
    EXPECT_NE(w->Barras->Fija_H1, fija);
    EXPECT_EQ(ico(63)->fijado(), w->Barras->Fija_H1);  // pressed while the user bar shows
    clic(ico(63));
    EXPECT_EQ(w->Barras->Fija_H1, fija);
    EXPECT_EQ(ico(63)->fijado(), fija);
}

// The strip at the window's right end holds its icons (language, CAD
// release, 3D view) side by side and whole inside the window at every width
// and in every language, none over another, each the one a pointer finds at
// its centre; with the profiles' exaggeration list shown too.
TEST_F(Ventana_Principal, LaTiraDeLaDerechaTieneSusIconosDentroDeLaVentana) {
    auto en_fondo = [&](QWidget* c) { return QRect(c->mapTo(w->fondo, QPoint(0, 0)), c->size()); };
    for (const bool lista : {false, true}) {
        vlm::servicio_vista().EV_Visible(lista);  // as a profile drawing shows it
        for (const char* lengua : {"1851", "1855", "1856", "1851"}) {
            orden(lengua);
            for (const int ancho : {700, 1024, 1280, 1366, 1920, 2560}) {
                SCOPED_TRACE(std::string(lengua) + " " + std::to_string(ancho) + (lista ? " with the list" : ""));
                w->resize(ancho, 700);
                pinta();
                ASSERT_TRUE(w->FraBot->isVisibleTo(w.get()));
                const QRect tira = en_fondo(w->FraBot);
                EXPECT_TRUE(w->fondo->rect().contains(tira)) << texto(tira) << " in " << texto(w->fondo->rect());
                std::vector<QWidget*> vistos;
                for (QWidget* c : w->FraBot->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                    if (c->isVisibleTo(w.get())) vistos.push_back(c);
                ASSERT_EQ(vistos.size(), lista ? 4u : 3u);
                for (QWidget* c : vistos) {
                    const std::string n = c->objectName().toStdString();
                    EXPECT_TRUE(w->FraBot->rect().contains(c->geometry())) << n << " " << texto(c->geometry());
                    EXPECT_TRUE(w->fondo->rect().contains(en_fondo(c))) << n;
                    QWidget* arriba = w->fondo->childAt(c->mapTo(w->fondo, c->rect().center()));
                    EXPECT_TRUE(arriba == c || c->isAncestorOf(arriba)) << n << " is under another control";
                    for (QWidget* o : vistos) {
                        if (o != c) {
                            EXPECT_FALSE(c->geometry().intersects(o->geometry()))
                                << n << " over " << o->objectName().toStdString();
                        }
                    }
                }
                for (int i : {60, 52, 85}) EXPECT_TRUE(ico(i) && ico(i)->isVisibleTo(w.get()) && ico(i)->parentWidget() == w->FraBot) << i;
            }
        }
    }
    vlm::servicio_vista().EV_Visible(false);
}

// While a long process locks the window (a model, an import: Menu_Desactiva),
// the strip after the tabs and the CAD and view switches are out of sight;
// unlocked, back.
TEST_F(Ventana_Principal, MientrasUnProcesoBloqueaLaVentanaSusTirasNoSeVen) {
    pinta();
    // Where the pointer finds each strip on the window, not covered: the tests' screen (800 x 600) is
    // narrower than the window, so the strips at its right edge are judged on the window, not the screen.
    // Its centre and its four corners: a strip half under the menu bar or cut by the window's edge still
    // shows its centre.
    auto en_su_sitio = [](QWidget* tira) -> ::testing::AssertionResult {
        const QRect r = tira->rect().adjusted(1, 1, -1, -1);
        for (const QPoint sitio : {r.center(), r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
            std::string motivo;
            if (!vlm::test::bajo_el_puntero(tira, sitio, &motivo))
                return ::testing::AssertionFailure() << tira->objectName().toStdString() << " at " << sitio.x()
                                                     << "," << sitio.y() << ": " << motivo;
        }
        return ::testing::AssertionSuccess();
    };
    ASSERT_TRUE(en_su_sitio(w->Frame21));
    ASSERT_TRUE(en_su_sitio(w->FraBot));
    ::Menu_Desactiva(false);
    EXPECT_FALSE(w->Frame21->isVisibleTo(w.get()));
    EXPECT_FALSE(w->FraBot->isVisibleTo(w.get()));
    ::Menu_Desactiva(true);
    EXPECT_TRUE(en_su_sitio(w->Frame21));
    EXPECT_TRUE(en_su_sitio(w->FraBot));
}

// The help check box: a click stores its value at once, the next start
// shows it as left, and the pointer resting on it closes an open menu.
TEST_F(Ventana_Principal, LaCasillaDeAyudaGuardaSuValorYElSiguienteArranqueLoLee) {
    auto valor = [] { return R_Lee_un_dato_en_Win("Velmora", "Ayuda", "Activar 2", std::string_view("sin valor")); };
    auto* chk = w->findChild<QCheckBox*>("chkHel");
    ASSERT_NE(chk, nullptr);
    ASSERT_TRUE(chk->isVisible());
    EXPECT_FALSE(chk->isChecked());                    // nothing stored: 0
    EXPECT_TRUE(w->coolStatus->geometry().contains(chk->mapTo(w.get(), chk->rect().center())));
    for (const char* esperado : {"1", "0", "1"}) {
        vlm::test::clic(chk, Qt::LeftButton, {}, chk->rect().center());
        pinta();
        EXPECT_EQ(valor(), esperado);
    }
    reinicia();
    ASSERT_FALSE(HasFatalFailure());
    chk = w->findChild<QCheckBox*>("chkHel");
    ASSERT_NE(chk, nullptr);
    EXPECT_TRUE(chk->isChecked());
    // A stored 0 starts unticked, and loading it writes nothing.
    R_Grabar_un_dato_en_Win("Velmora", "Ayuda", "Activar 2", std::string_view("0"));
    reinicia();
    ASSERT_FALSE(HasFatalFailure());
    chk = w->findChild<QCheckBox*>("chkHel");
    EXPECT_FALSE(chk->isChecked());
    EXPECT_EQ(valor(), "0");
    // A drop-down open from the menu bar closes when the pointer reaches the box.
    auto& p = *w->Paneles;
    p.Menu011_MenuP(1, 500);
    pinta();
    ASSERT_TRUE(p.fr_menu->isVisible());
    QMouseEvent m(QEvent::MouseMove, QPointF(chk->rect().center()), chk->mapToGlobal(QPointF(chk->rect().center())),
                  Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(chk, &m);
    pinta();
    EXPECT_FALSE(p.fr_menu->isVisible());
    EXPECT_TRUE(p.Menu_Quitado);
}

// The box of what the view drew above the scale bar's strip (the strip's
// own labels aside), in the picture's pixels.
QRect dibujado_sobre_la_escala() {
    const QImage img = Programa_Fixture::imagen();
    auto* area = dynamic_cast<vlm::platform::Superficie_Imagen*>(vlm::servicio_vista().draw);
    if (img.isNull() || !area) return {};
    const QRgb fondo = vlm::platform::Color_Qt(area->BackColor).rgb() & 0xffffff;
    const int alto = static_cast<int>(vlm::render::Alto_Libre_de_Escala(img.height()));
    QRect r;
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xffffff) != fondo) r |= QRect(x, y, 1, 1);
    return r;
}

// The first picture of the work opened at start is fitted to the area the
// user sees once the window has its size: on a first run (nothing stored,
// the window maximised) and after a close with the window maximised, the
// work spans the free area's height or width, not the part of it that the
// window's design size had.
TEST_F(Ventana_Principal, LaPrimeraVistaLlenaElAreaQueSeVeAlAbrirMaximizada) {
    for (const bool primera : {true, false}) {
        SCOPED_TRACE(primera ? "first run" : "after a maximised close");
        if (primera) {
            w->close();
            w.reset();
            instalado = {};
            R_Grabar_un_dato_en_Win("Velmora", "Inicio", "Velmora 2015", std::string_view("0"));
        } else {
            w->showMaximized();
            pinta();
        }
        reinicia();
        ASSERT_FALSE(HasFatalFailure());
        for (int i = 0; i < 20; ++i) pinta();
        ASSERT_TRUE(w->isMaximized());
        const QRect area(QPoint(0, 0), w->draw->size());
        const int libre = static_cast<int>(vlm::render::Alto_Libre_de_Escala(area.height()));
        const QRect r = dibujado_sobre_la_escala();
        ASSERT_FALSE(r.isEmpty());
        EXPECT_TRUE(area.contains(r)) << texto(r) << " in " << texto(area);
        // Fitted: the work spans most of the free area one way or the other
        // (the fit keeps a margin of a few per cent each side)...
        const bool por_alto = r.height() >= 0.85 * libre, por_ancho = r.width() >= 0.85 * area.width();
        EXPECT_TRUE(por_alto || por_ancho) << texto(r) << " in " << texto(area) << ", " << libre << " free";
        // ...and is what a fit of the area as it now stands draws.
        vlm::servicio_vista().Zoom_Extensiones();
        pinta();
        EXPECT_EQ(texto(dibujado_sobre_la_escala()), texto(r));
    }
}

// On a first run (maximised) on a road's terrain: once the user has zoomed
// with the wheel or the keypad, leaving the maximised state and coming back
// to it does not fit the view again: it keeps the user's scale.
TEST_F(Ventana_Principal, TrasAcercarLaVistaMaximizarDeNuevoNoLaReencuadra) {
    const std::filesystem::path carretera = std::filesystem::path(obra).parent_path() / "Carretera 00 - Terreno.vel";
    std::filesystem::copy_file(std::filesystem::path(VLM_RECURSOS) / "Ejemplos" / "Carretera" / "Carretera 00 - Terreno.vel",
                               carretera);
    obra = carretera.string();
    for (const bool rueda : {false, true}) {
        SCOPED_TRACE(rueda ? "wheel" : "keypad");
        w->close();
        w.reset();
        instalado = {};
        R_Grabar_un_dato_en_Win("Velmora", "Inicio", "Velmora 2015", std::string_view("0"));
        reinicia();
        ASSERT_FALSE(HasFatalFailure());
        for (int i = 0; i < 20; ++i) pinta();
        ASSERT_TRUE(w->isMaximized());
        const double ajustada = Dibujo_Actual.Zm.EE;
        ASSERT_GT(ajustada, 0);
        if (rueda) {
            // The wheel over the drawing area, where the user turns it.
            Ventana_Principal::rueda(w->draw, w->draw->rect().center(), 120);
        } else {
            std::int16_t k = 107, sh = 0;  // keypad +
            Form_KeyDown(k, sh);
        }
        pinta();
        const double acercada = Dibujo_Actual.Zm.EE;
        ASSERT_NE(acercada, ajustada);
        w->showNormal();
        for (int i = 0; i < 10; ++i) pinta();
        ASSERT_FALSE(w->isMaximized());
        w->showMaximized();
        for (int i = 0; i < 10; ++i) pinta();
        ASSERT_TRUE(w->isMaximized());
        EXPECT_DOUBLE_EQ(Dibujo_Actual.Zm.EE, acercada);
    }
}

// A start with "w2" (or nothing) and a copy of unsaved work left by a run
// that ended badly: the start asks about the copy, and whatever the answer
// the links window does not come up after it.
TEST_F(Ventana_Principal, ConUnaCopiaPorRecuperarElArranqueNoAbreLaVentanaDeEnlaces) {
    namespace fs = std::filesystem;
    const fs::path copia = fs::path(vlm::Carpeta_Datos_Usuario()) / "Bak.vel";
    for (const int respuesta : {vlm::platform::resp::Yes, vlm::platform::resp::No}) {
        for (const char* linea : {"w2", ""}) {
            SCOPED_TRACE(std::string("command line \"") + linea + "\", answer " + std::to_string(respuesta));
            w->close();
            w.reset();
            instalado = {};
            vlm::Estado_Reinicia();
            vlm::Proyecto_Reinicia();
            fs::copy_file(obra, copia, fs::copy_options::overwrite_existing);
            guion.cajas.llamadas.clear();
            guion.cajas.respuestas = {respuesta};
            int enlaces = 0;
            // Any links window that comes up is counted and closed.
            QTimer vigia;
            QObject::connect(&vigia, &QTimer::timeout, [&] {
                if (auto* f = qobject_cast<f_Novedades*>(QApplication::activeModalWidget())) {
                    ++enlaces;
                    f->reject();
                }
            });
            vigia.start(10);
            w = std::make_unique<F_vlm>();
            instalado = vlm::Instala_Programa(*w);
            ASSERT_TRUE(w->Form_Load(linea));
            for (int i = 0; i < 10; ++i) pinta();
            QTest::qWait(50);
            pinta();
            vigia.stop();
            EXPECT_TRUE(mensaje_visto("¿Quieres recuperar el último archivo no guardado?"));
            EXPECT_EQ(enlaces, 0);
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
            std::error_code ec;
            fs::remove(copia, ec);
        }
    }
}

// A damaged height of the horizontal icon bar ("Horizontal1" of "Velmora
// Barra Iconos": negative, far beyond the bar's own 1400 twips, not a
// number) starts the window laid out as with none stored, its drawing area
// and side panel in place, and the close writes back the bar's real height.
TEST_F(Ventana_Principal, UnaAlturaDeLaBarraDañadaNoDeshaceLaVentana) {
    const auto geometrias = [&] {
        return texto(w->CooBarH1->geometry()) + " | " + texto(w->fradraw->geometry()) + " | " +
               texto(w->draw->geometry()) + " | " + texto(w->fraLateral->geometry());
    };
    const std::string sin_valor = geometrias();
    ASSERT_GT(w->draw->width(), 0);
    ASSERT_GT(w->draw->height(), 0);
    ASSERT_TRUE(w->fraLateral->isVisible());
    for (const char* dañado : {"-5000", "-1", "1401", "99999", "1e999", "abc"}) {
        SCOPED_TRACE(dañado);
        w->close();
        w.reset();
        instalado = {};
        R_Grabar_un_dato_en_Win("Velmora", "Barra Iconos", "Horizontal1", std::string_view(dañado));
        reinicia();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(geometrias(), sin_valor);
        EXPECT_TRUE(w->fraLateral->isVisible());
        // Also after the window is resized.
        w->resize(w->width() + 40, w->height() + 30);
        pinta();
        EXPECT_GT(w->draw->width(), 0);
        EXPECT_GT(w->draw->height(), 0);
        EXPECT_GT(w->fraLateral->width(), 0);
        EXPECT_EQ(w->fradraw->y(), w->CooBarH1->y() + w->CooBarH1->height());
        w->resize(w->width() - 40, w->height() - 30);
        pinta();
        w->close();
        EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Barra Iconos", "Horizontal1", std::string_view("")), "1400");
    }
}

// A settings store the program cannot write (here the file's place taken by
// a folder, which refuses every write even to the system's administrator,
// as a read-only folder does to a user): the start says so once, and the
// program runs on.
TEST_F(Ventana_Principal, UnAlmacenDePreferenciasQueNoSeEscribeSeDiceUnaVez) {
    const std::string aviso = "No se puede escribir el fichero de configuración";
    EXPECT_FALSE(mensaje_visto(aviso));
    w->close();
    w.reset();
    instalado = {};
    const std::filesystem::path ini = vlm::platform::settings_file("Velmora");
    std::filesystem::remove(ini);
    std::filesystem::create_directories(ini);
    guion.cajas.llamadas.clear();
    reinicia();
    ASSERT_FALSE(HasFatalFailure());
    auto vistos = [&] {
        int n = 0;
        for (const auto& l : guion.cajas.llamadas) n += l.prompt.find(aviso) != std::string::npos;
        return n;
    };
    EXPECT_EQ(vistos(), 1);
    // More writes of the same run are not told again.
    auto* chk = w->findChild<QCheckBox*>("chkHel");
    ASSERT_NE(chk, nullptr);
    vlm::test::clic(chk, Qt::LeftButton, {}, chk->rect().center());
    pinta();
    EXPECT_EQ(vistos(), 1);
    EXPECT_TRUE(w->isVisible());
    w->close();
    EXPECT_EQ(vistos(), 1);
    std::filesystem::remove(ini);
}

// The settings folder itself taken by a file: no setting can be written
// (nor read); the start says so once and runs on its defaults. Back in
// place, the next start says nothing.
TEST_F(Ventana_Principal, UnaCarpetaDePreferenciasOcupadaPorUnFicheroSeDiceUnaVez) {
    namespace fs = std::filesystem;
    const std::string aviso = "No se puede escribir el fichero de configuración";
    const fs::path carpeta_ini = vlm::platform::settings_file("Velmora").parent_path();
    const fs::path aparte = carpeta_ini.string() + ".aparte";
    w->close();
    w.reset();
    instalado = {};
    fs::rename(carpeta_ini, aparte);
    std::ofstream(carpeta_ini) << "no es una carpeta\n";
    guion.cajas.llamadas.clear();
    reinicia();
    ASSERT_FALSE(HasFatalFailure());
    int vistos = 0;
    for (const auto& l : guion.cajas.llamadas) vistos += l.prompt.find(aviso) != std::string::npos;
    EXPECT_EQ(vistos, 1);
    EXPECT_TRUE(ventana_a_la_vista(w.get(), "Velmora 2026: " + obra, w->draw));
    w->close();
    w.reset();
    instalado = {};
    fs::remove(carpeta_ini);
    fs::rename(aparte, carpeta_ini);
    guion.cajas.llamadas.clear();
    reinicia();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(mensaje_visto(aviso));
}

// With nothing named on the command line (or its "w2") and no copy of
// unsaved work to recover, the start ends with the links window over the
// shown main window; Esc there leaves the new project as it was. The
// fixture's start on a work file shows none (nothing modal is up).
TEST_F(Ventana_Principal, UnArranqueSinObraTerminaEnLaVentanaDeEnlaces) {
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    for (const char* linea : {"", "w2"}) {
        SCOPED_TRACE(std::string("command line \"") + linea + "\"");
        ASSERT_NO_FATAL_FAILURE(arranca(linea));
        bool vista = false;
        vlm::test::responde<f_Novedades>(
            [&](f_Novedades& f) {
                vista = true;
                EXPECT_TRUE(ventana_a_la_vista(w.get(), "Velmora 2026 : Dibujo_1", w->draw));
                EXPECT_TRUE(ventana_a_la_vista(&f, "Velmora 2026 - Recursos y Tutoriales", f.IcoAceptar));
                QTest::keyClick(&f, Qt::Key_Escape);
            },
            [] { pinta(); });
        EXPECT_TRUE(vista);
        pinta();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(w->windowTitle().toStdString(), "Velmora 2026 : Dibujo_1");
    }
}

// The open command's file dialog offers the work files under their
// caption as it is written, the pattern once: "Velmora (*.vel)".
TEST_F(Ventana_Principal, ElDialogoDeAbrirNombraSuFiltroUnaVez) {
    QStringList filtros;
    guion.cajas.respuestas = {vlm::platform::resp::No};
    en_el_dialogo_de_ficheros(obra, [] { orden("1201"); }, [&](QFileDialog& d) { filtros = d.nameFilters(); });
    ASSERT_FALSE(filtros.isEmpty());
    EXPECT_EQ(filtros.front().toStdString(), "Velmora (*.vel)");
    for (const QString& f : filtros) EXPECT_EQ(f.count(QStringLiteral("(*.")), 1) << f.toStdString();
}

}  // namespace

// The error report's version line starts with the main window's version
// label: the program's name and edition, then its version number.
TEST_F(Ventana_Principal, ElInformeDeErrorLlevaLaLineaDeVersionDeLaVentana) {
    auto* etiqueta = w->findChild<QLabel*>("LabVersion");
    ASSERT_NE(etiqueta, nullptr);
    EXPECT_EQ(etiqueta->text().toStdString(), "Velmora 2026");
    R_Grabar_un_dato_en_Win("Velmora", "Proceso", "Direccion Informe", std::string_view("http://127.0.0.1:9/"));
    const std::string d = vlm::Direccion_Informe("Curvas - Error nº 9", "Velmora", "", false, "2027-01-03 04:00:00");
    const QUrlQuery q(QUrl(QString::fromStdString(d)).query());
    EXPECT_EQ(q.queryItemValue("VERSION", QUrl::FullyDecoded).toStdString(), "Velmora 2026" + vlm::Version_Programa());
}

namespace {

// The wheel turned over the drawing, off its centre, where the user's
// pointer is: a notch away from the user zooms in (by about 1.3 from the
// fitted view, whose scale leaves room for the scale bar), the next towards
// the user zooms out by 1.3 exactly, and the place of the drawing under the
// pointer stays under it (within a pixel) both ways.
TEST_F(Ventana_Principal, LaRuedaSobreElDibujoAcercaYAlejaEnTornoAlPuntero) {
    const auto& z = Dibujo_Actual.Zm;
    ASSERT_GT(z.EE, 0);
    const QRect r = w->draw->rect();
    const QPoint sitio(r.left() + r.width() / 3, r.top() + r.height() / 3);
    const double x = Pantalla_a_X(static_cast<float>(sitio.x())), y = Pantalla_a_Y(static_cast<float>(sitio.y()));
    const double ajustada = z.EE;
    rueda(w->draw, sitio, 120);
    const double acercada = z.EE;
    EXPECT_GT(acercada, ajustada / 1.3 * 0.9) << "a notch zooms in about 1.3";
    EXPECT_LT(acercada, ajustada / 1.3 * 1.1) << "a notch zooms in about 1.3";
    auto bajo_el_puntero = [&] {
        EXPECT_NEAR(Pantalla_a_X(static_cast<float>(sitio.x())), x, z.EE) << "the place under the pointer moved";
        EXPECT_NEAR(Pantalla_a_Y(static_cast<float>(sitio.y())), y, z.EE) << "the place under the pointer moved";
    };
    bajo_el_puntero();
    rueda(w->draw, sitio, -120);
    EXPECT_NEAR(z.EE, acercada * 1.3, 1e-9 * acercada) << "a notch back zooms out by 1.3";
    bajo_el_puntero();
}

}  // namespace

namespace {

// The pointer moved over the icon bar (where the wheel steps the groups),
// then the drawing under the resting pointer, as when the window is
// maximised or a panel closes: the wheel turned there zooms the view and
// leaves the icon group as it was; over the icon bar it still steps groups.
TEST_F(Ventana_Principal, LaRuedaSobreElDibujoAcercaAunqueElPunteroPasaraPorLaBarra) {
    auto* barra = w->CooBarH1;
    ASSERT_NE(barra, nullptr);
    ASSERT_NE(w->Barras, nullptr);
    const QPoint en_barra = barra->rect().center();
    ASSERT_NE(vlm::test::bajo_el_puntero(barra, en_barra), nullptr);
    QCursor::setPos(barra->mapToGlobal(en_barra));
    pinta();
    const auto grupo = w->Barras->Grupos.Grupo_Iconos;
    const double EE = Dibujo_Actual.Zm.EE;
    rueda(w->draw, w->draw->rect().center(), 120, true);
    EXPECT_LT(Dibujo_Actual.Zm.EE, EE) << "the wheel over the drawing did not zoom";
    EXPECT_EQ(w->Barras->Grupos.Grupo_Iconos, grupo) << "the wheel over the drawing stepped the icon groups";
    const double acercada = Dibujo_Actual.Zm.EE;
    // Back over the drawing, then onto the bar, where the next notch goes.
    QCursor::setPos(w->draw->mapToGlobal(w->draw->rect().center()));
    pinta();
    rueda(barra, en_barra, 120);
    EXPECT_EQ(Dibujo_Actual.Zm.EE, acercada) << "the wheel over the icon bar zoomed";
    EXPECT_NE(w->Barras->Grupos.Grupo_Iconos, grupo) << "the wheel over the icon bar did not step the groups";
}

}  // namespace

namespace {

// The wheel turned over the drawings tree or over the side panel, both ways
// and more notches than either has to scroll: they scroll (or stay at their
// end), and the drawing's view and the icon group stay as they were.
TEST_F(Ventana_Principal, LaRuedaSobreElArbolOElPanelLateralNoMueveElDibujo) {
    ASSERT_NE(w->FraArbol, nullptr);
    ASSERT_NE(w->Barras, nullptr);
    struct Caso {
        const char* nombre;
        QWidget* sitio;
    };
    for (const Caso c : {Caso{"the drawings tree", w->FraArbol->TreeView1}, Caso{"the side panel", w->fraLateral}}) {
        SCOPED_TRACE(c.nombre);
        ASSERT_NE(c.sitio, nullptr);
        ASSERT_TRUE(c.sitio->isVisible());
        const u_Zoom1 vista = Dibujo_Actual.Zm;
        const auto grupo = w->Barras->Grupos.Grupo_Iconos;
        for (const int delta : {120, 120, 120, -120, -120, -120, -120}) rueda(c.sitio, c.sitio->rect().center(), delta);
        EXPECT_EQ(Dibujo_Actual.Zm.EE, vista.EE) << "the wheel over " << c.nombre << " zoomed the drawing";
        EXPECT_EQ(Dibujo_Actual.Zm.Ox, vista.Ox);
        EXPECT_EQ(Dibujo_Actual.Zm.oY, vista.oY);
        EXPECT_EQ(w->Barras->Grupos.Grupo_Iconos, grupo) << "the wheel over " << c.nombre << " stepped the groups";
    }
    // The drawing itself still zooms.
    const double EE = Dibujo_Actual.Zm.EE;
    rueda(w->draw, w->draw->rect().center(), 120);
    EXPECT_LT(Dibujo_Actual.Zm.EE, EE);
}

}  // namespace

namespace {

// The pointer passed over the bars and rests on the menu's drop-down where
// it covers the drawing: the wheel steps the drop-down's group as over the
// bars, and the drawing hidden under the drop-down keeps its view.
TEST_F(Ventana_Principal, LaRuedaSobreElDesplegableDelMenuNoMueveElDibujoDeDebajo) {
    auto* barra = w->CooBarH1;
    ASSERT_NE(barra, nullptr);
    ASSERT_NE(w->Paneles, nullptr);
    const QPoint en_barra = barra->rect().center(), g_barra = barra->mapToGlobal(en_barra);
    QCursor::setPos(g_barra);
    pinta();
    QMouseEvent mueve(QEvent::MouseMove, QPointF(en_barra), QPointF(g_barra), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(barra, &mueve);
    auto& p = *w->Paneles;
    p.Menu011_MenuP(1, 500);
    pinta();
    ASSERT_TRUE(p.fr_menu->isVisible());
    // Low in the drop-down, over the drawing area.
    const QPoint sitio(p.fr_menu->rect().center().x(), p.fr_menu->rect().bottom() - 5);
    ASSERT_TRUE(w->draw->rect().contains(w->draw->mapFromGlobal(p.fr_menu->mapToGlobal(sitio))))
        << "the drop-down does not reach over the drawing";
    const u_Zoom1 vista = Dibujo_Actual.Zm;
    const std::string grupo = p.Menu_Actual;
    rueda(p.fr_menu, sitio, 120, true);
    EXPECT_EQ(Dibujo_Actual.Zm.EE, vista.EE) << "the drawing under the drop-down zoomed";
    EXPECT_EQ(Dibujo_Actual.Zm.Ox, vista.Ox);
    EXPECT_EQ(Dibujo_Actual.Zm.oY, vista.oY);
    EXPECT_NE(p.Menu_Actual, grupo) << "the wheel did not step the groups";
}

}  // namespace
