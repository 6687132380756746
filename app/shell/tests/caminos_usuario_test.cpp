// The paths a user takes through the installed program, each from its
// command number through the dispatcher to the drawing or the file.
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpontaneKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <filesystem>
#include <set>
#include <functional>
#include <string>
#include <vector>

#include "libs/Vlm4_Ico1/IcoN.h"
#include "app/commands/menus/paneles_menu.h"
#include "app/project/gestion_dibujos.h"
#include "libs/Vlm4_Ico1/Ico1.h"
#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/shell/tests/programa_comun.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/caja_ordenes_qt.h"
#include "app/commands/motor/pregunta_numero.h"
#include "app/commands/motor/motor_ventana.h"
#include "app/commands/motor/teclas_orden.h"
#include "app/shell/vista/ayudas_puntero.h"
#include "app/shell/vista/reja.h"
#include "app/shell/vista/vista_caja.h"
#include "app/shell/ventana/panel_entidades_qt.h"
#include "libs/Vlm4_Printer/f_Tril.h"
#include "vlm_test/modal.h"

namespace {

using Programa = Programa_Fixture;

int pixeles_distintos(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height();
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++n;
    return n;
}

}  // namespace

TEST_F(Programa, ElEjemploAbiertoSeDibujaYSeCierraSinPreguntar) {
    EXPECT_GT(Dibujo_Actual.Pt.nPtos, 0);
    EXPECT_NE(w->windowTitle().toStdString().find("Parcela.vel"), std::string::npos);
    const QImage img = imagen();
    ASSERT_FALSE(img.isNull());
    // The program's redraw painted the points over the background.
    QImage fondo(img.size(), img.format());
    fondo.fill(img.pixel(0, 0));
    EXPECT_GT(pixeles_distintos(img, fondo), 50);
    EXPECT_TRUE(w->close());
    EXPECT_FALSE(mensaje_visto("¿Quieres guardar los cambios?"));
    w.reset();
}

TEST_F(Programa, ElMDTYSusCurvasSeCalculanDesdeElMenu) {
    ASSERT_TRUE(vlm::ordenes::Hay_Rama("2611"));
    ASSERT_TRUE(vlm::ordenes::Hay_Rama("2711"));
    // The triangulation's parameter window is accepted as it comes.
    vlm::test::responde<f_Tril>([](f_Tril& f) { f.Aceptar(); }, [] { orden("2611"); });
    ASSERT_GT(Dibujo_Actual.Tr.NoTri, 0);
    const QImage sin_curvas = imagen();
    orden("2711");
    EXPECT_GT(Dibujo_Actual.Cv.NoCurvas, 0);
    EXPECT_EQ(Dibujo_Actual.Tri.DibujarCurvado, 1);
    EXPECT_EQ(Dibujo_Actual.Tri.EstiloCurvas, 2);
    // The parameter window was asked and the lines are on the view.
    bool curvado = false;
    for (const auto& p : guion.prop_pedidas) curvado = curvado || p.titulo == "Curvado:";
    EXPECT_TRUE(curvado);
    EXPECT_GT(pixeles_distintos(sin_curvas, imagen()), 0);
}

TEST_F(Programa, LaRejaLaDibujaElRedibujoDelPrograma) {
    const QImage sin_reja = imagen();
    Intervalo_Reja_Dibujado = 0;
    orden("1864");
    ASSERT_TRUE(Reja_Activa);
    EXPECT_GT(Intervalo_Reja_Dibujado, 0);
    EXPECT_GT(pixeles_distintos(sin_reja, imagen()), 100);
    orden("1864");
    EXPECT_FALSE(Reja_Activa);
    EXPECT_EQ(pixeles_distintos(sin_reja, imagen()), 0);
}

TEST_F(Programa, SeEntraYSeSaleDeLaVista3D) {
    auto dibujado = [] {
        const QImage img = imagen();
        QImage fondo(img.size(), img.format());
        fondo.fill(img.pixel(img.width() / 2, 2));
        return pixeles_distintos(img, fondo);
    };
    const int en_planta = dibujado();
    orden("8801");
    EXPECT_TRUE(Vista_3D.Activa);
    EXPECT_FALSE(mensaje_visto("Error"));
    // The drawing is in the projected view, not fitted away from it: its
    // plan texts take no part in the 3D extents.
    const auto& z = Dibujo_Actual.Zm;
    EXPECT_LT(z.LonX, 1000);
    EXPECT_GT(dibujado(), en_planta / 4);
    orden("8801");
    EXPECT_FALSE(Vista_3D.Activa);
    EXPECT_NEAR(dibujado(), en_planta, en_planta / 10);
}

// The toolbar's 3D switch opens the view as "Abrir 3D" and, in it, reads
// "Cerrar 3D" and leaves it.
TEST_F(Programa, ElBoton3DDeLaBarraAbreYCierraLaVista) {
    auto* t = w->findChild<IcoN*>("Ico285");
    ASSERT_NE(t, nullptr);
    auto clic = [t] {
        // Its caption makes it wider than the strip that holds it, past the
        // window's side: the user clicks the part of it the window shows.
        const QPoint c(12, t->height() / 2);
        vlm::test::pulsa(t, Qt::LeftButton, {}, c);
        vlm::test::suelta(t, Qt::LeftButton, {}, c);
        pinta();
    };
    for (int vez = 0; vez < 2; ++vez) {
        EXPECT_EQ(t->Texto().toStdString(), "Abrir 3D");
        EXPECT_EQ(t->Infomacion.toStdString(), "8803");
        clic();
        ASSERT_TRUE(Vista_3D.Activa);
        EXPECT_EQ(t->Texto().toStdString(), "Cerrar 3D");
        EXPECT_EQ(t->Infomacion.toStdString(), "8861");
        EXPECT_EQ(t->Tipo, 16);
        clic();
        EXPECT_FALSE(Vista_3D.Activa);
    }
    EXPECT_FALSE(mensaje_visto("Error"));
}

// In the 3D view the vertical bar holds the view's own commands: an
// exaggeration icon sets it, its switch closes the view.
TEST_F(Programa, LaBarraVerticalDeLaVista3DTieneSusOrdenes) {
    auto icono = [this](const char* numero) -> IcoN* {
        auto* barra = w->findChild<QWidget*>("CooBarV1");
        if (!barra) return nullptr;
        for (IcoN* i : barra->findChildren<IcoN*>())
            if (i->Infomacion == numero && i->isVisibleTo(w.get())) return i;
        return nullptr;
    };
    auto clic = [](IcoN* t) {
        const QPoint c = t->rect().center();
        vlm::test::pulsa(t, Qt::LeftButton, {}, c);
        vlm::test::suelta(t, Qt::LeftButton, {}, c);
        pinta();
    };
    EXPECT_EQ(icono("8853"), nullptr);
    orden("8801");
    ASSERT_TRUE(Vista_3D.Activa);
    IcoN* x3 = icono("8853");
    ASSERT_NE(x3, nullptr);
    EXPECT_NE(icono("8871"), nullptr);
    EXPECT_NE(icono("8866"), nullptr);
    clic(x3);
    EXPECT_EQ(Vista_3D.Exagera, 3);
    IcoN* sale = icono("8801");
    ASSERT_NE(sale, nullptr);
    clic(sale);
    EXPECT_FALSE(Vista_3D.Activa);
    EXPECT_EQ(icono("8853"), nullptr);
    EXPECT_FALSE(mensaje_visto("Error"));
}

// The example projects are a sub-menu of the file menu; its entry opens
// the example in place of the drawing.
TEST_F(Programa, UnEjemploSeAbreDesdeElSubmenuDeArchivo) {
    auto& p = *w->Paneles;
    p.Menu011_MenuP(1, 500);
    ASSERT_TRUE(p.fr_menu->isVisible());
    Ico1* abre = entrada_visible(p.IcoM, "8110");
    ASSERT_NE(abre, nullptr);
    vlm::test::clic(abre, Qt::LeftButton, {}, QPoint(3, 3));
    ASSERT_TRUE(p.fr_Sub->isVisible());
    Ico1* bloques = entrada_visible(p.IcoB, "8116");
    ASSERT_NE(bloques, nullptr);
    EXPECT_TRUE(bloques->isEnabled());
    vlm::test::clic(bloques, Qt::LeftButton, {}, QPoint(3, 3));
    pinta();
    EXPECT_FALSE(p.fr_Sub->isVisible());
    EXPECT_NE(w->windowTitle().toStdString().find("Bloques.vel"), std::string::npos);
    EXPECT_FALSE(mensaje_visto("no existe"));
}

namespace {

// Where the user reaches `c`: its centre, or with `entero` every corner too
// (a control half under a neighbour is not whole in view).
bool alcanzable(QWidget* c, bool entero) {
    if (!vlm::test::bajo_el_puntero(c, QPoint())) return false;
    if (!entero) return true;
    const QRect r = c->rect().adjusted(1, 1, -1, -1);
    for (const QPoint p : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
        if (!vlm::test::bajo_el_puntero(c, p)) return false;
    return true;
}

// A control of a scrolled part brought into view as the user brings it:
// the part's scroll bar clicked on its arrows (where the window shows them)
// until the control is where the user clicks it (whole, with `entero`).
void desplaza_hasta(QWidget* c, bool entero = false) {
    QScrollArea* area = nullptr;
    for (QWidget* p = c->parentWidget(); p && !area; p = p->parentWidget()) area = qobject_cast<QScrollArea*>(p);
    if (!area) return;
    QScrollBar* barra = area->verticalScrollBar();
    for (int i = 0; i < 100 && !alcanzable(c, entero); ++i) {
        if (!barra->isVisible()) return;
        const int arriba = c->mapTo(area->viewport(), QPoint(0, 0)).y();
        const bool baja = arriba > 0;
        if (baja ? barra->value() == barra->maximum() : barra->value() == barra->minimum()) return;
        // The arrows, a square as wide as the bar at each end.
        const int lado = barra->width();
        if (!vlm::test::clic(barra, Qt::LeftButton, {}, QPoint(lado / 2, baja ? barra->height() - lado / 2 : lado / 2)))
            return;
        Programa::pinta();
    }
}

}  // namespace

// The side panel's blocks row counts the drawing's block insertions and
// offers the mark of their points only while there are some.
TEST_F(Programa, LaMarcaDeLosBloquesDelPanelSoloEstaConBloques) {
    auto marca = [this] { return w->findChild<IcoN*>("Ico274"); };
    ASSERT_NE(marca(), nullptr);
    EXPECT_FALSE(marca()->isVisibleTo(w.get()));
    orden("8116");
    pinta();
    ASSERT_NE(w->windowTitle().toStdString().find("Bloques.vel"), std::string::npos);
    IcoN* t = marca();
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(t->isVisibleTo(w.get()));
    EXPECT_EQ(t->Infomacion.toStdString(), "9258");
    // The row counts the example's three insertions.
    auto* cuenta = w->findChild<QLabel*>("labN7");
    ASSERT_NE(cuenta, nullptr);
    EXPECT_EQ(cuenta->text().trimmed().toStdString(), "3");
    // Below the fold of the entity part at the window's default size: the
    // part scrolled to it.
    desplaza_hasta(t);
    ASSERT_TRUE(vlm::test::clic(t, Qt::LeftButton));
    pinta();
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Ultima, "9258");
    EXPECT_FALSE(mensaje_visto("Error"));
}

// The side panel's entity part at every height the window takes, from the
// smallest screen up: each control it shows is where the user clicks it,
// once its part is scrolled to it as the user scrolls it; none stands past
// the panel's bottom under the status strip.
TEST_F(Programa, CadaControlDelPanelDeEntidadesSeAlcanzaACadaAltura) {
    orden("8116");
    pinta();
    ASSERT_NE(w->windowTitle().toStdString().find("Bloques.vel"), std::string::npos);
    const QRect pantalla = w->screen()->geometry();
    for (const int alto : {600, 700, 768, 900, 1080}) {
        SCOPED_TRACE("window height " + std::to_string(alto));
        w->resize(1024, alto);
        pinta();
        ASSERT_EQ(w->height(), alto);
        QWidget* parte = w->Lateral->FraEnti;
        int vistos = 0;
        for (QWidget* c : parte->findChildren<QWidget*>()) {
            if (!c->isVisibleTo(w.get())) continue;
            if (!qobject_cast<IcoN*>(c) && !qobject_cast<QSlider*>(c) && !qobject_cast<QComboBox*>(c)) continue;
            desplaza_hasta(c, true);
            ++vistos;
            std::string motivo;
            EXPECT_NE(vlm::test::bajo_el_puntero(c, QPoint(), &motivo), nullptr)
                << c->objectName().toStdString() << " \"" << c->toolTip().toStdString() << "\": " << motivo;
            EXPECT_TRUE(alcanzable(c, true)) << c->objectName().toStdString() << " is cut by what stands beside it";
            // On a screen that holds the window, in view on it too.
            if (alto <= pantalla.height()) {
                EXPECT_TRUE(a_la_vista(c));
            }
        }
        // The points, polylines, texts, triangles, contours, photo, grid and
        // blocks rows at least, with the blocks mark.
        EXPECT_GE(vistos, 9);
        EXPECT_TRUE(w->findChild<IcoN*>("Ico274")->isVisibleTo(w.get()));
    }
}

// The wheel over the entity part scrolls it: a slider or list of the part
// the pointer happens to rest on, not chosen by a click, leaves the notch to
// the part and keeps its value (the points' size, the photo's widening, the
// label height, the colour map), whichever the window's height.
TEST_F(Programa, LaRuedaSobreElPanelDeEntidadesNoCambiaSusValores) {
    QWidget* parte = w->Lateral->FraEnti;
    auto valores = [&] {
        std::vector<std::string> v;
        for (QSlider* s : parte->findChildren<QSlider*>())
            v.push_back(s->objectName().toStdString() + "=" + std::to_string(s->value()));
        for (QComboBox* c : parte->findChildren<QComboBox*>())
            v.push_back(c->objectName().toStdString() + "=" + c->currentText().toStdString());
        v.push_back("Tamaño=" + std::to_string(Dibujo_Actual.Pun.Tamaño));
        return v;
    };
    int probados = 0;
    // The example open (points shown, their options too), then one with blocks.
    for (const char* abre : {"", "8116"})
    for (const int alto : {600, 768}) {
        if (*abre && alto == 600) orden(abre);
        SCOPED_TRACE(w->windowTitle().toStdString() + ", window height " + std::to_string(alto));
        w->resize(1024, alto);
        pinta();
        const auto antes = valores();
        std::vector<QWidget*> controles;
        for (QSlider* s : parte->findChildren<QSlider*>()) controles.push_back(s);
        for (QComboBox* c : parte->findChildren<QComboBox*>()) controles.push_back(c);
        for (QWidget* c : controles) {
            if (!c->isVisibleTo(w.get())) continue;
            desplaza_hasta(c, true);
            ASSERT_TRUE(a_la_vista(c));
            // Both ways, as the window system hands a notch: to the widget
            // under the pointer, climbing from there.
            for (const int giro : {-120, 120}) {
                const QPoint sitio = c->rect().center();
                QWidget* debajo = vlm::test::bajo_el_puntero(c, sitio);
                ASSERT_NE(debajo, nullptr);
                const QPoint global = c->mapToGlobal(sitio);
                QWheelEvent rueda(QPointF(debajo->mapFromGlobal(global)), QPointF(global), QPoint(), QPoint(0, giro),
                                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QSpontaneKeyEvent::setSpontaneous(&rueda);
                QApplication::sendEvent(debajo, &rueda);
                pinta();
                EXPECT_EQ(valores(), antes) << c->objectName().toStdString() << " took the wheel";
            }
            ++probados;
        }
    }
    // The points' size at each height of both.
    EXPECT_GE(probados, 4);
}

// The points' slider as the user moves it without dragging its handle: a
// click on its track, then the keys once it has the focus. Each step sizes
// the points to what the slider shows, and the drawing is drawn anew.
TEST_F(Programa, ElDeslizadorDelPanelAplicaElTamanoQueMuestra) {
    QSlider* s = w->Lateral->Slider1;
    ASSERT_TRUE(a_la_vista(s));
    const auto& P = Dibujo_Actual.Pun;
    ASSERT_EQ(s->value(), P.Tamaño);
    const QImage antes = imagen();
    struct Paso {
        const char* que;
        std::function<void()> haz;
    };
    const std::vector<Paso> pasos{
        {"a click on the track right of the handle",
         [&] { ASSERT_TRUE(vlm::test::clic(s, Qt::LeftButton, {}, QPoint(s->width() - 3, s->height() / 2))); }},
        {"the key Right", [&] { QTest::keyClick(s, Qt::Key_Right); }},
        {"the key Left", [&] { QTest::keyClick(s, Qt::Key_Left); }},
        {"the key End", [&] { QTest::keyClick(s, Qt::Key_End); }},
        {"the key Home", [&] { QTest::keyClick(s, Qt::Key_Home); }},
    };
    int previo = s->value();
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.que);
        p.haz();
        pinta();
        EXPECT_NE(s->value(), previo) << "the slider did not move";
        EXPECT_EQ(P.Tamaño, s->value()) << "the panel shows a size the points do not have";
        previo = s->value();
    }
    EXPECT_EQ(s->value(), s->minimum());
    EXPECT_NE(imagen(), antes) << "the points were not drawn at their new size";
}

TEST_F(Programa, LaVistaSeImprimeEnPdf) {
    const std::string pdf = (carpeta.path() / "vista.pdf").string();
    guion.ficheros.push_back(pdf);
    orden("1611");
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
}

TEST_F(Programa, AlCambiarDeIdiomaLasBarrasDeIconosLoSiguen) {
    auto textos = [this] {
        std::multiset<std::string> t;
        for (auto* i : w->findChildren<IcoN*>())
            if (i->isVisibleTo(w.get()) && !i->Infomacion.isEmpty()) t.insert(i->Infomacion.toStdString());
        return t;
    };
    const auto español = textos();
    ASSERT_FALSE(español.empty());
    orden("1854");  // English
    EXPECT_NE(textos(), español);
    orden("1851");
    EXPECT_EQ(textos(), español);
}

// The horizontal bar's group view as the user sees it: each shown button's
// place, size, kind and caption, left to right.
static std::string barra_horizontal(F_vlm& w) {
    std::vector<IcoN*> v;
    for (IcoN* b : w.CooBarH1->findChildren<IcoN*>())
        if (b->isVisibleTo(&w)) v.push_back(b);
    std::sort(v.begin(), v.end(), [](IcoN* a, IcoN* b) {
        return std::pair(a->x(), a->y()) < std::pair(b->x(), b->y());
    });
    std::string t;
    for (IcoN* b : v)
        t += std::to_string(b->x()) + "," + std::to_string(b->y()) + " " + std::to_string(b->width()) + "x" +
             std::to_string(b->height()) + " " + std::to_string(b->Tipo) + " '" + b->Texto().toStdString() + "'\n";
    return t;
}

// The right edge of the bar's shown buttons.
static int derecha_barra(F_vlm& w) {
    int d = 0;
    for (IcoN* b : w.CooBarH1->findChildren<IcoN*>())
        if (b->isVisibleTo(&w)) d = std::max(d, b->x() + b->width());
    return d;
}

// The group's buttons are laid out against the room the window has once it
// stands: the start shows them as a language switch and back does, within
// the drawing area and the side panel; a narrower window drops captions to
// fit and a window back at its size shows them again.
TEST_F(Programa, LaBarraDelGrupoSeVeIgualAlArrancarQueTrasCambiarDeIdioma) {
    const std::string inicio = barra_horizontal(*w);
    ASSERT_FALSE(inicio.empty());
    orden("1852");
    orden("1851");
    EXPECT_EQ(barra_horizontal(*w), inicio);
    EXPECT_LE(derecha_barra(*w), w->draw->width() + w->fraLateral->width());
    const QSize tamaño = w->size();
    w->resize(450, tamaño.height());
    pinta();
    ASSERT_EQ(w->width(), 450);
    EXPECT_NE(barra_horizontal(*w), inicio);
    EXPECT_LE(derecha_barra(*w), w->draw->width() + w->fraLateral->width());
    w->resize(tamaño);
    pinta();
    EXPECT_EQ(barra_horizontal(*w), inicio);
}

TEST_F(Programa, ElBotonDerechoMuestraElMenuDelArea) {
    QStringList entradas;
    QWidget* area = w->draw;
    const QPoint centro = area->rect().center();
    // The menu is a popup, not a modal window: read and closed from a timer.
    QTimer t;
    t.setInterval(20);
    QObject::connect(&t, &QTimer::timeout, [&] {
        if (auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (auto* a : m->actions())
                if (!a->isSeparator()) entradas << a->text();
            m->close();
        }
    });
    t.start();
    vlm::test::pulsa(area, Qt::RightButton, {}, centro);
    vlm::test::suelta(area, Qt::RightButton, {}, centro);
    t.stop();
    EXPECT_TRUE(entradas.contains("Seleccionar todo")) << entradas.join(" | ").toStdString();
    EXPECT_TRUE(entradas.contains("Zoom Desplaza")) << entradas.join(" | ").toStdString();
}

TEST_F(Programa, ElRectanguloDeVentanaSigueAlPunteroYSeQuitaConElSegundoClic) {
    auto* area = static_cast<vlm::Vista_Caja*>(w->draw);
    const QPoint a = area->rect().center(), b = a + QPoint(60, 40), c = a - QPoint(60, 40);
    auto raton = [&](QEvent::Type t, QPoint p, Qt::MouseButton boton, Qt::MouseButtons botones) {
        QMouseEvent e(t, p, area->mapToGlobal(p), boton, botones, Qt::NoModifier);
        QApplication::sendEvent(area, &e);
        pinta();
    };
    raton(QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
    raton(QEvent::MouseButtonRelease, a, Qt::LeftButton, Qt::NoButton);
    raton(QEvent::MouseMove, b, Qt::NoButton, Qt::NoButton);
    const auto& s = Superposiciones.shaPol;
    ASSERT_TRUE(s.Visible);
    EXPECT_NEAR(s.Width, 60, 1);
    EXPECT_NEAR(s.Height, 40, 1);
    EXPECT_EQ(s.BorderStyle, 1);  // drawn rightwards: solid on dark blue
    EXPECT_EQ(s.FillColor, vlm::platform::RGB(0, 0, 64));
    raton(QEvent::MouseMove, c, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(s.BorderStyle, 3);  // leftwards: dotted on dark green
    EXPECT_EQ(s.FillColor, vlm::platform::RGB(0, 64, 0));
    raton(QEvent::MouseButtonPress, c, Qt::LeftButton, Qt::LeftButton);
    raton(QEvent::MouseButtonRelease, c, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(s.Visible);
}

TEST_F(Programa, ElTecladoNumericoAcercaYAlejaLaVista) {
    const double EE = Dibujo_Actual.Zm.EE;
    ASSERT_GT(EE, 0);
    std::int16_t k = 107, s = 0;  // keypad +
    Form_KeyDown(k, s);
    const double acercada = Dibujo_Actual.Zm.EE;
    k = 109, s = 0;  // keypad -
    Form_KeyDown(k, s);
    EXPECT_NE(acercada, EE);
    EXPECT_NEAR(Dibujo_Actual.Zm.EE, EE, EE * 1e-9);
}

TEST_F(Programa, UnaOrdenInteractivaMuestraSuPistaJuntoAlPuntero) {
    auto* area = w->draw;
    orden("2226");  // delete a polyline and its points: asks for the polyline
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "BorraPolilinea_Y_puntos");
    const QPoint p = area->rect().center();
    QMouseEvent e(QEvent::MouseMove, p, area->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(area, &e);
    pinta();
    EXPECT_TRUE(w->labInforma->isVisibleTo(w.get()));
    EXPECT_FALSE(w->labInforma->text().isEmpty());
    EXPECT_NEAR(w->labInforma->y(), p.y() - 40, 1);
    std::int16_t esc = 27, s = 0;
    Form_KeyDown(esc, s);
}

TEST_F(Programa, ElIntervaloDeLaRejaSePideEnLaCajaDeOrdenes) {
    auto* caja = w->picSts;
    auto pide = [&] {
        orden("1865");  // the grid's interval
        ASSERT_TRUE(vlm::ordenes::Numero_Pendiente());
        EXPECT_TRUE(a_la_vista(caja->txtSts));
        EXPECT_TRUE(a_la_vista(caja->LabSts));
        EXPECT_NE(caja->LabSts->text().toStdString().find("Intervalo de la Reja"), std::string::npos);
    };
    const double antes = Intervalo_Reja;
    // Esc cancels: the interval stays.
    pide();
    QTest::keyClick(caja->txtSts, Qt::Key_Escape);
    EXPECT_FALSE(vlm::ordenes::Numero_Pendiente());
    EXPECT_EQ(Intervalo_Reja, antes);
    // A number typed and Enter: the grid takes it.
    pide();
    caja->txtSts->selectAll();
    QTest::keyClicks(caja->txtSts, "2.5");
    QTest::keyClick(caja->txtSts, Qt::Key_Return);
    EXPECT_FALSE(vlm::ordenes::Numero_Pendiente());
    EXPECT_DOUBLE_EQ(Intervalo_Reja, 2.5);
}

// After the grid's number question, a command that asks for a point puts the
// read-out of the typed point right after the box again, in view.
TEST_F(Programa, LaLecturaDelPuntoTecleadoSigueTrasLaCajaTrasPedirUnNumero) {
    auto* caja = w->picSts;
    orden("1865");  // the grid's interval
    ASSERT_TRUE(vlm::ordenes::Numero_Pendiente());
    QTest::keyClick(caja->txtSts, Qt::Key_Escape);
    for (const char* o : {"2396", "2211"}) {  // a continuous dimension, a polyline: both ask for a point
        SCOPED_TRACE(o);
        orden(o);
        pinta();
        ASSERT_TRUE(caja->isVisible());
        caja->txtSts->clear();
        QTest::keyClicks(caja->txtSts, "@10,10");
        pinta();
        EXPECT_NE(caja->LabelR->text().toStdString().find("10.000"), std::string::npos);
        EXPECT_EQ(caja->LabelR->x(), caja->txtSts->x() + caja->txtSts->width());
        EXPECT_TRUE(a_la_vista(caja->LabSts));
        EXPECT_TRUE(a_la_vista(caja->txtSts));
        EXPECT_TRUE(a_la_vista(caja->LabelR));
        QTest::keyClick(caja->txtSts, Qt::Key_Escape);
        pinta();
    }
}

TEST_F(Programa, ArrastrarConElBotonCentralDesplazaLaVista) {
    auto* area = static_cast<vlm::Vista_Caja*>(w->draw);
    const QPoint a = area->rect().center(), b = a + QPoint(50, 30);
    auto raton = [&](QEvent::Type t, QPoint p, Qt::MouseButton boton, Qt::MouseButtons botones) {
        QMouseEvent e(t, p, area->mapToGlobal(p), boton, botones, Qt::NoModifier);
        QApplication::sendEvent(area, &e);
        pinta();
    };
    const double Ox = Dibujo_Actual.Zm.Ox, oY = Dibujo_Actual.Zm.oY;
    raton(QEvent::MouseButtonPress, a, Qt::MiddleButton, Qt::MiddleButton);
    raton(QEvent::MouseMove, b, Qt::NoButton, Qt::MiddleButton);
    // The picture follows the pointer while the button is down.
    EXPECT_EQ(area->Desplazamiento(), QPoint(50, 30));
    EXPECT_EQ(Dibujo_Actual.Zm.Ox, Ox);
    raton(QEvent::MouseButtonRelease, b, Qt::MiddleButton, Qt::NoButton);
    EXPECT_EQ(area->Desplazamiento(), QPoint(0, 0));
    EXPECT_FALSE(area->Pan_En_Curso());
    EXPECT_TRUE(Dibujo_Actual.Zm.Ox != Ox || Dibujo_Actual.Zm.oY != oY);
}

TEST_F(Programa, ElPunteroDelAreaSeGuardaYSeRepone) {
    auto& f = vlm::ordenes::fachada();
    auto* area = w->draw;
    // The codes the engine keeps: 1 the hand, 2 zoom, 0 the default cross.
    for (const std::int32_t c : {1, 2, 0}) {
        f.Puntero_Area(c);
        EXPECT_EQ(f.Puntero_Actual(), c);
    }
    f.Puntero_Ayuda();
    EXPECT_EQ(area->cursor().shape(), Qt::WhatsThisCursor);
    f.Puntero_Mano_Repon(1);
    EXPECT_EQ(area->cursor().shape(), Qt::OpenHandCursor);
}

TEST_F(Programa, UnProyectoNuevoEmpiezaConUnDibujoVacioDeUnaCapa) {
    ASSERT_GT(Dibujo_Actual.Pt.nPtos, 0);
    // The save question the fixture answers No: the example is given up.
    orden("1101");
    const auto& d = Dibujo_Actual;
    EXPECT_EQ(d.Pt.nPtos, 0);
    EXPECT_EQ(d.Cn.NoPoli, 0);
    EXPECT_LT(d.Tr.NoTri, 1);  // no terrain model
    EXPECT_EQ(d.TeX.NoTex, 0);
    ASSERT_EQ(d.Cp.nocap, 1);
    EXPECT_EQ(d.Cp.Capas[1].Nombre, "Puntos");
    EXPECT_TRUE(d.Cp.Capas[1].activa);
    EXPECT_EQ(d.Cp.Capas[1].Color, 0x00FFFF);
    EXPECT_EQ(d.Capa_Actual, 1);
    // One plan drawing in the store, and the window names it.
    ASSERT_EQ(Dibujos.N, 1);
    EXPECT_EQ(Dibujos.D[1].CLASE, "PLANTA");
    EXPECT_EQ(Dibujos.D[1].Nombre, "Dibujo_1");
    EXPECT_NE(w->windowTitle().toStdString().find("Dibujo_1"), std::string::npos);
}

// A new project nobody has touched holds nothing to save: the open that
// comes next asks nothing, and the file opens.
TEST_F(Programa, UnProyectoNuevoSinTocarSeCambiaPorUnFicheroSinPreguntar) {
    orden("1101");
    guion.cajas.llamadas.clear();
    guion.ficheros.push_back(obra);
    orden("1201");
    EXPECT_FALSE(mensaje_visto("¿Quieres guardar los cambios?"));
    EXPECT_TRUE(guion.ficheros.empty());
    EXPECT_GT(Dibujo_Actual.Pt.nPtos, 0);
}

// The check of a control in view fails where the user cannot see or reach
// it: under a sibling, on a window moved off the screen, past the screen's
// edge on a window larger than it, scrolled out of its scroll area.
TEST(A_La_Vista, FallaDondeElUsuarioNoAlcanzaElControl) {
    QWidget ventana;
    ventana.resize(300, 200);
    auto* boton = new QPushButton("Aceptar", &ventana);
    boton->setGeometry(10, 10, 80, 24);
    ventana.move(0, 0);
    ventana.show();
    Programa_Fixture::pinta();
    ASSERT_TRUE(a_la_vista(boton));
    // Covered by a frame drawn over it.
    auto* marco = new QFrame(&ventana);
    marco->setGeometry(0, 0, 120, 60);
    marco->show();
    marco->raise();
    Programa_Fixture::pinta();
    EXPECT_FALSE(a_la_vista(boton));
    marco->lower();
    Programa_Fixture::pinta();
    EXPECT_TRUE(a_la_vista(boton));
    // The window moved off the screen.
    const QRect pantalla = ventana.screen()->geometry();
    ventana.move(pantalla.right() + 50, pantalla.bottom() + 50);
    Programa_Fixture::pinta();
    EXPECT_FALSE(a_la_vista(boton));
    // A window taller than the screen: the button at its foot lies past the screen's edge.
    ventana.move(pantalla.topLeft());
    ventana.resize(300, pantalla.height() + 200);
    boton->move(10, pantalla.height() + 100);
    Programa_Fixture::pinta();
    EXPECT_FALSE(a_la_vista(boton));
    boton->move(10, 10);
    Programa_Fixture::pinta();
    EXPECT_TRUE(a_la_vista(boton));
    // A scroll area's child scrolled out of view; in view again once scrolled to.
    ventana.resize(300, 200);
    auto* area = new QScrollArea(&ventana);
    area->setGeometry(100, 10, 180, 100);
    auto* hoja = new QWidget;
    hoja->resize(160, 1000);
    auto* abajo = new QPushButton("Cerrar", hoja);
    abajo->setGeometry(10, 900, 80, 24);
    area->setWidget(hoja);
    area->show();
    Programa_Fixture::pinta();
    EXPECT_FALSE(a_la_vista(abajo));
    area->ensureWidgetVisible(abajo);
    Programa_Fixture::pinta();
    EXPECT_TRUE(a_la_vista(abajo));
}
