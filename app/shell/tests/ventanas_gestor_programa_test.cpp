// Windows under a real window manager (Xvfb with openbox): a window opens
// where it was closed, round after round, whether it was left with its own
// button or with Esc. The offscreen platform has no frames, so the test binary
// runs itself again on an X server of its own with openbox managing it.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QHash>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QLineEdit>
#include <QTableWidget>
#include <QKeyEvent>
#include <QFontInfo>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <utility>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/project/f_ASCII_ex.h"
#include "app/core/model_ui/arbol_qt.h"
#include "libs/Vlm4_Ascii/Frm_ascii.h"
#include "libs/Vlm4_Laz/f_Laz1.h"
#include "libs/Vlm4_Sis/colores.h"
#include "libs/Vlm4_Sis/f_color.h"
#include "libs/Vlm4_Visor1/c_visor1.h"
#include "libs/Vlm4_ejes/c_Ejes1.h"
#include "libs/Vlm4_ejes/f_Acuerdos.h"
#include "libs/Vlm4_ejes/f_Radio.h"
#include "libs/Vlm4_cmd/f_cmd.h"
#include "libs/Cmdfindr/C_Comandos_Rf.h"
#include "common/registro.h"
#include "libs/Vlm4_Dxf_e/f_Dxf_e.h"
#include "app/core/entities/rotular.h"
#include "app/services/anula.h"
#include "app/shell/tests/programa_comun.h"
#include "vlm_test/clic.h"
#include "platform/settings/settings.h"
#include "platform/window/marco_gestor.h"
#include "vlm_test/modal.h"
#include "vlm_test/programa.h"

namespace {

namespace fs = std::filesystem;

bool es_hijo() { return std::getenv("VLM_PRUEBA_GESTOR") != nullptr; }

using Ventanas_Gestor = Programa_Fixture;

// The X connection the program's windows use.
xcb_connection_t* conexion() {
    auto* x = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x ? x->connection() : nullptr;
}

xcb_atom_t atomo(const char* nombre) {
    xcb_connection_t* c = conexion();
    if (!c) return XCB_ATOM_NONE;
    auto* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(nombre)), nombre), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(r);
    return a;
}

// The window's frame on the screen as the X server has it (not as the
// program last heard it): its area's place on the root window widened by the
// frame extents the window manager wrote; none while it is not on the screen.
// In the program's pixels: the server's, at a scale of 1.5, are 1.5 of them,
// each of the place, the size and the four extents rounded as the toolkit
// rounds them.
QRect en_pantalla(const QWidget& w) {
    xcb_connection_t* c = conexion();
    static const xcb_atom_t extensiones = atomo("_NET_FRAME_EXTENTS");
    if (!c || extensiones == XCB_ATOM_NONE || !w.internalWinId()) return {};
    const auto id = static_cast<xcb_window_t>(w.internalWinId());
    auto* p = xcb_get_property_reply(c, xcb_get_property(c, 0, id, extensiones, XCB_ATOM_CARDINAL, 0, 4), nullptr);
    auto* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr);
    const xcb_window_t raiz = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    auto* t = xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, raiz, 0, 0), nullptr);
    auto* a = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr);
    QRect r;
    // Only a window on the screen: the manager may write the frame it will
    // give a window before it is shown.
    if (p && g && t && a && a->map_state == XCB_MAP_STATE_VIEWABLE && xcb_get_property_value_length(p) == 16) {
        const auto* e = static_cast<const uint32_t*>(xcb_get_property_value(p));  // left, right, top, bottom
        const qreal k = w.devicePixelRatioF() > 0 ? w.devicePixelRatioF() : 1;
        const auto l = [k](double v) { return qRound(v / k); };
        const QRect area(l(t->dst_x), l(t->dst_y), l(g->width), l(g->height));
        r = area.adjusted(-l(e[0]), -l(e[2]), l(e[1]), l(e[3]));
    }
    std::free(p);
    std::free(g);
    std::free(t);
    std::free(a);
    return r;
}

// Looks until `hecho` or the deadline, the program's events handled between
// looks. On a machine loaded to 20-28 openbox has framed a window only after
// some 20 s: the deadline is far beyond that, and an idle run never waits it.
constexpr int kPlazo_ms = 180000;
// A window the test answers stays watched as long.
const vlm::test::Opciones_Respuesta kCon_Plazo{kPlazo_ms + 60000};
bool hasta(const std::function<bool()>& hecho, int plazo_ms = kPlazo_ms) {
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(plazo_ms);
    while (!hecho()) {
        if (std::chrono::steady_clock::now() > fin) return false;
        QTest::qWait(10);
    }
    return true;
}

// The window manager has dealt with every request the program sent before
// this: it answers the program's request for the frame of a window of the
// test's own, never shown, after them (the manager handles its requests in
// order).
bool gestor_al_dia() {
    QWidget testigo;
    const bool al_dia = vlm::platform::Marco_Antes_De_Mostrar(testigo, kPlazo_ms).has_value();
    // What the manager did before it answered reaches the program's windows.
    QTest::qWait(20);
    return al_dia;
}

std::string rect(const QRect& r) {
    return std::to_string(r.width()) + " x " + std::to_string(r.height()) + " at " + std::to_string(r.x()) + "," +
           std::to_string(r.y());
}

// The frame's top-left on the screen once the window manager has framed it:
// the window is on the screen with the frame extents the manager wrote, and
// the program has read them (it may have asked for them before it showed it).
// A borderless window's own, once it is on the screen.
QPoint marco(QWidget& w) {
    const bool sin_borde = w.windowFlags().testFlag(Qt::FramelessWindowHint);
    const bool enmarcada = hasta([&] {
        return !en_pantalla(w).isNull() && (sin_borde || w.frameGeometry().topLeft() != w.geometry().topLeft());
    });
    EXPECT_TRUE(enmarcada) << "never framed";
    return w.frameGeometry().topLeft();
}

// Every place and size a window's frame takes on the screen while it is
// shown, from when the window manager framed it, looked at whenever the
// program hears of a change.
class Huellas : public QObject {
public:
    // Watched from its making to the end of the test.
    Huellas() {
        qApp->installEventFilter(this);
        actual = this;
    }
    ~Huellas() override { actual = nullptr; }
    static inline Huellas* actual = nullptr;
    std::vector<QRect> de(QWidget& w) {
        apunta(w);
        return vistas_.value(&w);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        const auto t = e->type();
        if (!o->isWidgetType() || !static_cast<QWidget*>(o)->isWindow()) return false;
        auto* w = static_cast<QWidget*>(o);
        if (t == QEvent::Show || t == QEvent::Hide) vistas_.remove(o);
        if (t == QEvent::Move || t == QEvent::Resize || t == QEvent::Show || t == QEvent::Paint) apunta(*w);
        return false;
    }

private:
    void apunta(QWidget& w) {
        if (!w.isVisible()) return;
        const QRect f = en_pantalla(w);
        if (f.isNull()) return;
        auto& v = vistas_[&w];
        if (v.empty() || v.back() != f) v.push_back(f);
    }
    QHash<QObject*, std::vector<QRect>> vistas_;
};

// The window manager idle for the window: its requests all answered and the
// frame unmoved over two such rounds.
void quieta(QWidget& w) {
    marco(w);
    QRect antes = en_pantalla(w);
    for (int quietas = 0, i = 0; quietas < 2 && i < 40; ++i) {
        EXPECT_TRUE(gestor_al_dia()) << "the window manager did not answer";
        const QRect f = en_pantalla(w);
        quietas = f == antes && f == w.frameGeometry() ? quietas + 1 : 0;
        antes = f;
    }
}

std::string recorrido_texto(const std::vector<QRect>& v) {
    std::string t;
    for (const QRect& r : v) t += (t.empty() ? "" : ", then ") + rect(r);
    return t;
}

// The frame settled, and it never moved after it was first framed.
void asentada(QWidget& w, const char* nombre = "") {
    quieta(w);
    if (!Huellas::actual) return ADD_FAILURE() << "no window watched";
    const auto v = Huellas::actual->de(w);
    EXPECT_EQ(v.size(), 1u) << nombre << " moved after it was shown: " << recorrido_texto(v);
}


// Five rounds of a window, each closed by its own button (what it does
// answered) or by Esc; the frame's place and size on the screen every
// round. `antes` readies the file dialogs of a round.
template <class Ventana>
std::vector<QRect> rondas(bool con_boton, const char* orden_, const std::function<void(Ventana&)>& boton,
                           const std::function<void()>& antes = [] {}, const std::function<void()>& abre = {}) {
    std::vector<QRect> vistos;
    for (int r = 0; r < 5; ++r) {
        antes();
        vlm::test::responde<Ventana>(
            [&](Ventana& f) {
                // A window that reads before it settles (the LiDAR preview) has read.
                if constexpr (requires { f.Primera_Vista; })
                    for (int i = 0; i < 3000 && !f.Primera_Vista; ++i) QTest::qWait(10);
                asentada(f, orden_);
                // Where the X server has it: what the program last heard
                // may lag under load (a borderless window's 1 x 1 before
                // its first configure).
                vistos.push_back(en_pantalla(f));
                if (con_boton) {
                    boton(f);
                } else {
                    // The window's own keys count when no control holds the focus.
                    f.setFocus();
                    QTest::keyClick(&f, Qt::Key_Escape);
                }
            },
            [&] {
                if (abre) abre();
                else Programa_Fixture::orden(orden_);
            },
            kCon_Plazo);
    }
    return vistos;
}

// The colour picker, through the program's routine for it, at the place it
// stores (its frame's, in twips: 15 a pixel) beside a main window of the
// user's size and a maximised one: it opens there, never moves once shown,
// and opens again where it was closed.
TEST_F(Ventanas_Gestor, ElColorAbreDondeSeCerro) {
    if (!es_hijo()) GTEST_SKIP() << "run under the window manager by Ventanas_Con_Gestor";
    Huellas huellas;
    const QRect libre = QGuiApplication::primaryScreen()->availableGeometry();
    quieta(*w);
    auto* guion_ = vlm::set_servicio_dialogos(nullptr);
    for (const bool maximizada : {false, true}) {
        if (maximizada) {
            w->showMaximized();
            quieta(*w);
        }
        for (const auto& [guardado, esperado] : {std::pair{"1000", QPoint(67, 67)}, std::pair{"4500", QPoint(300, 300)}}) {
            SCOPED_TRACE(std::string(guardado) + (maximizada ? ", main maximised" : ""));
            vlm::platform::settings_save("Velmora", "ColorPosicion", "Left", guardado);
            vlm::platform::settings_save("Velmora", "ColorPosicion", "Rur", guardado);
            for (int vez = 0; vez < 3; ++vez)
                vlm::test::responde<F_color>(
                    [&](F_color& f) {
                        asentada(f, "color");
                        const QRect g = f.frameGeometry();
                        EXPECT_EQ(g.topLeft(), esperado) << "round " << vez << ": " << rect(g);
                        EXPECT_TRUE(libre.contains(g)) << rect(g) << " in " << rect(libre);
                        f.setFocus();
                        QTest::keyClick(&f, Qt::Key_Escape);
                    },
                    [] { c_Colores().A_Color_Show(3); }, kCon_Plazo);
        }
    }
    vlm::set_servicio_dialogos(guion_);
}

// Windows that keep their frame's place under keys of their own (in twips:
// 15 a pixel), each through the program's routine for it, beside a main
// window of the user's size and a maximised one: each opens there, never
// moves once shown, and opens again where it was closed, by its "Cancelar"
// button or by Esc.
TEST_F(Ventanas_Gestor, LasVentanasConLugarAbrenDondeSeCerraron) {
    if (!es_hijo()) GTEST_SKIP() << "run under the window manager by Ventanas_Con_Gestor";
    using Prueba = std::function<void(QDialog&)>;
    struct Ventana {
        const char* nombre;
        const char* seccion;
        const char* izquierda;
        const char* arriba;
        std::function<void(const Prueba&)> abre;
    };
    const std::vector<Ventana> ventanas{
        {"f_Visor1", "Visor Vel", "Left", "Rur",
         [](const Prueba& p) {
             vlm::test::responde<f_Visor1>([&](f_Visor1& f) { p(f); },
                                           [] {
                                               std::int32_t n = -1;
                                               std::string a;
                                               bool visor = true;
                                               c_Visor1().Visor1(".", n, "Abrir", "Archivos", a, visor);
                                           },
                                           kCon_Plazo);
         }},
        {"f_Acuerdos", "Alineaciones", "Lef", "Rur",
         [](const Prueba& p) {
             vlm::test::responde<vlm::ejes::f_Acuerdos>([&](vlm::ejes::f_Acuerdos& f) { p(f); },
                                             [] {
                                                 std::int32_t t = 0, o = 0;
                                                 double r = 0, l = 0, pk = 0, h = 0, rc = 0, di = 0, dd = 0, hr = 0;
                                                 vlm::ejes::c_Acuerdos().a_Seleccion(t, o, r, l, pk, h, rc, di, dd, hr);
                                             },
                                             kCon_Plazo);
         }},
        {"f_Radio", "Alineaciones", "Lef1", "Daz1",
         [](const Prueba& p) {
             vlm::test::responde<vlm::ejes::f_Radio>([&](vlm::ejes::f_Radio& f) { p(f); },
                                          [] {
                                              std::int32_t t = 0, v = 0;
                                              double r = 0, l = 0, rc = 0;
                                              std::string cod;
                                              vlm::ejes::c_Acuerdos().a_Editar_Vertice(t, r, l, rc, cod, v);
                                          },
                                          kCon_Plazo);
         }},
    };
    Huellas huellas;
    const QRect libre = QGuiApplication::primaryScreen()->availableGeometry();
    quieta(*w);
    auto* guion_ = vlm::set_servicio_dialogos(nullptr);
    for (const bool maximizada : {false, true}) {
        if (maximizada) {
            w->showMaximized();
            quieta(*w);
        }
        for (const Ventana& v : ventanas)
            for (const auto& [guardado, esperado] :
                 {std::pair{"1000", QPoint(67, 67)}, std::pair{"1500", QPoint(100, 100)}}) {
                SCOPED_TRACE(std::string(v.nombre) + " at " + guardado + (maximizada ? ", main maximised" : ""));
                R_Grabar_un_dato_en_Win("Velmora", v.seccion, v.izquierda, guardado);
                R_Grabar_un_dato_en_Win("Velmora", v.seccion, v.arriba, guardado);
                for (int vez = 0; vez < 3; ++vez)
                    v.abre([&](QDialog& f) {
                        asentada(f, v.nombre);
                        const QRect g = f.frameGeometry();
                        EXPECT_EQ(g.topLeft(), esperado) << "round " << vez << ": " << rect(g);
                        EXPECT_TRUE(libre.contains(g.topLeft())) << rect(g) << " in " << rect(libre);
                        QPushButton* cancelar = nullptr;
                        for (QPushButton* b : f.findChildren<QPushButton*>())
                            if (b->text().remove('&').startsWith("Cancel")) cancelar = b;
                        if (vez == 1 && cancelar) {
                            vlm::test::clic(cancelar, Qt::LeftButton);
                        } else {
                            f.setFocus();
                            QTest::keyClick(&f, Qt::Key_Escape);
                        }
                    });
            }
    }
    vlm::set_servicio_dialogos(guion_);
}

// The point export (its own place key), the DXF export (the shared
// placement routines; its file is asked before it opens), the ASCII import
// (a new window each time, its place kept with its layout) and the shortcut
// list open where they were closed, round after round, and never move once
// shown.
TEST_F(Ventanas_Gestor, CadaVentanaAbreDondeSeCerro) {
    if (!es_hijo()) GTEST_SKIP() << "run under the window manager by Ventanas_Con_Gestor";
    Huellas huellas;
    {
        // The window manager may still be starting: a window of the test's
        // own is framed first, so every round is measured framed.
        QWidget prueba;
        prueba.resize(100, 100);
        prueba.show();
        for (int i = 0; i < 4 && prueba.frameGeometry().topLeft() == prueba.geometry().topLeft(); ++i) {
            prueba.hide();
            prueba.show();
            marco(prueba);
        }
        ASSERT_NE(prueba.frameGeometry().topLeft(), prueba.geometry().topLeft()) << "no window manager";
    }
    for (const bool con_boton : {true, false}) {
        SCOPED_TRACE(con_boton ? "closed by its button" : "closed by Esc");
        // The DXF export left by the user well inside the screen: at its
        // first place (the screen's top) a window that crept up would be
        // held there and not seen to creep.
        R_Grabar_un_dato_en_Win("Vlm4_Dxf_e", "Posicion DXF Exp", "Rur", 3000);
        R_Grabar_un_dato_en_Win("Vlm4_Dxf_e", "Posicion DXF Exp", "Left", 4500);
        const auto txt = (carpeta.path() / "puntos.txt").string(), dxf = (carpeta.path() / "dibujo.dxf").string();
        // The ASCII import asks its file before it opens.
        const auto leido = (carpeta.path() / "leido.txt").string();
        std::ofstream(leido, std::ios::binary) << "P1 500000 4200000 100\r\nP2 500010 4200010 101\r\n";
        const fs::path las = carpeta.path() / "LIDAR_Vuelo.las";
        if (!fs::exists(las)) fs::copy_file(fs::path(VLM_RECURSOS) / "Ejemplos" / "LIDAR_Vuelo.las", las);
        const std::vector<std::pair<const char*, std::vector<QRect>>> ventanas = {
            {"1414", rondas<f_ASCII_ex>(con_boton, "1414", [](f_ASCII_ex& f) { f.Orden(0); },
                                        [&] {
                                            if (con_boton) guion.ficheros.push_back(txt);
                                        })},
            {"1411", rondas<f_Dxf_e>(con_boton, "1411", [](f_Dxf_e& f) { f.cmdDatosaceptar->click(); },
                                     [&] { guion.ficheros.push_back(dxf); })},
            {"1312", rondas<Frm_ascii>(con_boton, "1312", [](Frm_ascii& f) { f.bt_salir->click(); },
                                       [&] { guion.ficheros.push_back(leido); })},
            {"1861", rondas<vlm::cmd::f_cmd>(con_boton, "1861", [](vlm::cmd::f_cmd& f) { f.Aceptar->click(); })},
            // Borderless: placed where its own area goes, no frame awaited.
            {"1422", rondas<f_Laz1>(
                         con_boton, "1422", [](f_Laz1& f) { f.bt_salir->click(); },
                         // "Cancelar" asks "¿Quieres salir?": yes.
                         [&] { guion.cajas.respuestas = {vlm::platform::resp::Yes}; },
                         [&] { en_el_dialogo_de_ficheros(las.string(), [] { Programa_Fixture::orden("1422"); }); })},
        };
        for (const auto& [orden_, vistos] : ventanas) {
            ASSERT_EQ(vistos.size(), 5u) << orden_;
            // Its frame where the user left it (15 twips a pixel).
            if (std::string_view(orden_) == "1411") {
                EXPECT_EQ(vistos[0].topLeft(), QPoint(300, 200)) << rect(vistos[0]);
            }
            // The ASCII import keeps the place it was closed at with its
            // layout (twips, 15 a pixel).
            if (std::string_view(orden_) == "1312") {
                EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Leer Ascii", "Rur", "-1"), std::to_string(vistos[0].y() * 15));
                EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Leer Ascii", "Left", "-1"), std::to_string(vistos[0].x() * 15));
            }
            for (std::size_t k = 1; k < vistos.size(); ++k)
                EXPECT_EQ(vistos[k], vistos[0]) << orden_ << " round " << k << ": " << rect(vistos[k]) << " after "
                                                << rect(vistos[0]);
        }
    }
}



// The whole rows of the layers list that show in the side panel.
int filas_de_capas(const F_vlm& v) {
    const QWidget* vista = v.ListView1->viewport();
    const QWidget* ventana = vista->window();
    QRect sitio = ventana->rect();
    for (const QWidget* p = vista; p && p != ventana; p = p->parentWidget())
        sitio &= QRect(p->mapTo(ventana, QPoint(0, 0)), p->size());
    int n = 0;
    for (int i = 0; i < v.ListView1->topLevelItemCount(); ++i) {
        const QRect f = v.ListView1->visualItemRect(v.ListView1->topLevelItem(i));
        // Whole in height: a row cut at the top or bottom is not read.
        if (!f.isEmpty() && sitio.contains(QRect(sitio.x(), vista->mapTo(ventana, f.topLeft()).y(), 1, f.height())))
            ++n;
    }
    return n;
}

using Tutorial_Gestor = Programa_Fixture;

// The tutorial's page says `texto` (its lines wrapped: a break reads as a blank).
bool la_guia_dice(const std::string& texto) {
    std::ifstream f(fs::path(VLM_RECURSOS) / ".." / "docs" / "guide" / "tutorial.md", std::ios::binary);
    std::string g((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::replace(g.begin(), g.end(), '\n', ' ');
    return g.find(texto) != std::string::npos;
}

// The tutorial on a first run (the main window maximised) on the screen the
// parent gave: the layers list shows the rows the guide says, and the LiDAR
// preview of the examples' flight opens borderless and whole inside the
// screen, "Filtrado" and its buttons in sight, nothing scrolled.
TEST_F(Tutorial_Gestor, LasCapasYLaVentanaLidarEnLaPantalla) {
    if (!es_hijo()) GTEST_SKIP() << "run under the window manager by Ventanas_Con_Gestor";
    Huellas huellas;
    // Closed, the program stores its place: the first run is set after.
    w->close();
    w.reset();
    instalado = {};
    R_Grabar_un_dato_en_Win("Velmora", "Inicio", "Velmora 2015", std::string_view("0"));
    reinicia();
    const QRect libre = QGuiApplication::primaryScreen()->availableGeometry();
    quieta(*w);
    pinta();
    std::cout << "screen " << rect(libre) << ", main window " << rect(w->frameGeometry()) << ", layers "
              << filas_de_capas(*w) << " rows of " << w->ListView1->topLevelItemCount() << std::endl;
    // The font the windows were laid out with, as the run that gave it can check.
    const QFont fuente = w->ListView1->font();
    std::cout << "font \"" << fuente.family().toStdString() << "\" " << QFontInfo(fuente).pixelSize() << " px"
              << std::endl;
    // The title bar takes its rows from the panel: one whole row of the
    // layers on either screen, the other under the list's scroll bar, as the
    // guide says.
    EXPECT_TRUE(la_guia_dice("at 1024 × 700 the side panel's \"Capas\" list shows one row at a time"));
    EXPECT_TRUE(la_guia_dice("on a screen of 1280 × 800 the list then shows one row at a time too"));
    ASSERT_EQ(w->ListView1->topLevelItemCount(), 2);
    EXPECT_EQ(filas_de_capas(*w), 1);
    EXPECT_TRUE(w->ListView1->verticalScrollBar()->isVisible());

    const fs::path las = carpeta.path() / "LIDAR_Vuelo.las";
    fs::copy_file(fs::path(VLM_RECURSOS) / "Ejemplos" / "LIDAR_Vuelo.las", las);
    bool visto = false;
    vlm::test::responde<f_Laz1>(
        [&](f_Laz1& f) {
            hasta([&] { return f.Primera_Vista; });
            ASSERT_TRUE(f.Primera_Vista);
            asentada(f, "1422");
            pinta();
            visto = true;
            // The frame as the X server has it, once the program has heard of it too.
            EXPECT_TRUE(hasta([&] { return f.frameGeometry() == en_pantalla(f); }))
                << rect(f.frameGeometry()) << ", on the screen " << rect(en_pantalla(f));
            const QRect g = en_pantalla(f);
            // Borderless over the main window, as the window manager reads
            // its properties: no decorations asked, a dialog transient for
            // the main window (which task bars leave out), and no frame drawn.
            const auto x = vlm::test::ejecuta({"/usr/bin/xprop", "-id", std::to_string(f.winId()), "_MOTIF_WM_HINTS",
                                               "WM_TRANSIENT_FOR", "_NET_WM_WINDOW_TYPE"});
            EXPECT_EQ(x.estado, 0) << x.salida;
            // flags, functions, decorations: the decorations asked for, none.
            EXPECT_NE(x.salida.find("_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x2, 0x1, 0x0"), std::string::npos) << x.salida;
            EXPECT_NE(x.salida.find("WM_TRANSIENT_FOR(WINDOW): window id # "), std::string::npos) << x.salida;
            EXPECT_NE(x.salida.find("_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_DIALOG"), std::string::npos)
                << x.salida;
            EXPECT_EQ(g, f.geometry()) << "framed: " << rect(g) << " around " << rect(f.geometry());
            const auto* area = f.findChild<QScrollArea*>(QStringLiteral("Contenido_Desplazable"));
            const bool barra = area && area->verticalScrollBar()->isVisible();
            std::cout << "LiDAR window " << rect(g) << " (client " << rect(f.geometry()) << ")"
                      << (area ? barra ? ", scrolls" : ", scroll area without bar" : ", no scroll area") << std::endl;
            EXPECT_TRUE(libre.contains(g)) << rect(g) << " in " << rect(libre);
            EXPECT_TRUE(la_guia_dice("neither border nor title bar (Esc closes it, and \"Cancelar\" once asked) and "
                                     "shows whole on the screens of 1024 × 700 and 1280 × 800"));
            QGroupBox* filtrado = nullptr;
            for (auto* b : f.findChildren<QGroupBox*>())
                if (b->title() == QStringLiteral("Filtrado")) filtrado = b;
            ASSERT_NE(filtrado, nullptr);
            const QWidget* vista = area ? area->viewport() : &f;
            const QRect en_vista(filtrado->mapTo(vista, QPoint(0, 0)), filtrado->size());
            std::cout << "\"Filtrado\" " << rect(en_vista) << " in " << rect(vista->rect()) << std::endl;
            // Whole, unscrolled, with the guide's fonts; with a larger one
            // (a run of the machine's fonts made larger) it may scroll, its
            // buttons still in sight below.
            const char* escala = std::getenv("VLM_PRUEBAS_ESCALA_FUENTE");
            if (!escala || std::string_view(escala) == "1") {
                EXPECT_TRUE(vista->rect().contains(en_vista)) << rect(en_vista) << " in " << rect(vista->rect());
                if (area) {
                    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
                }
                EXPECT_FALSE(barra) << "scrolls on a screen of " << rect(libre);
            }
            for (const QPushButton* b : {f.bt_importa, f.bt_salir}) {
                const QRect r(b->mapTo(&f, QPoint(0, 0)), b->size());
                EXPECT_TRUE(f.rect().contains(r)) << b->text().toStdString() << " " << rect(r);
                EXPECT_FALSE(area && area->isAncestorOf(b)) << b->text().toStdString() << " scrolls";
            }
            // With no title bar to click, the window manager gives it the
            // keyboard as it opens: Esc pressed on the X server closes it.
            EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
            const auto esc = vlm::test::ejecuta({"/usr/bin/xdotool", "key", "Escape"});
            EXPECT_EQ(esc.estado, 0) << esc.salida;
            for (int i = 0; i < 500 && f.isVisible(); ++i) QTest::qWait(10);
            EXPECT_FALSE(f.isVisible()) << "Esc left it open";
            if (f.isVisible()) QTest::keyClick(&f, Qt::Key_Escape);
        },
        [&] { en_el_dialogo_de_ficheros(las.string(), [] { orden("1422"); }); }, kCon_Plazo);
    EXPECT_TRUE(visto);
}

using Pantalla_Gestor = Programa_Fixture;

// The windows that open before the window manager frames them, on the
// screen the parent gave, beside a main window of the user's size and a
// maximised one (a first run): each opens whole inside the screen's free
// area, frame and all, never moves once shown, and one that keeps its place
// opens beside the maximised main window where it was closed beside the other.
TEST_F(Pantalla_Gestor, LasVentanasAbrenDentroDeLaPantalla) {
    if (!es_hijo()) GTEST_SKIP() << "run under the window manager by Ventanas_Con_Gestor";
    Huellas huellas;
    const QRect libre = QGuiApplication::primaryScreen()->availableGeometry();
    std::cout << "scale " << w->devicePixelRatioF() << " screen " << QGuiApplication::primaryScreen()->geometry().width()
              << " x " << QGuiApplication::primaryScreen()->geometry().height() << std::endl;
    quieta(*w);
    // The main window where its place (nothing stored: 100 twips from the
    // screen's corner, 15 a pixel) puts its frame, whatever the manager was
    // asked before it was shown.
    EXPECT_EQ(w->frameGeometry().topLeft(), QPoint(7, 7)) << rect(w->frameGeometry());
    bool maximizada = false;
    // Where each window was closed beside the main window of the user's size.
    std::map<std::string, QPoint> cerrada;
    auto mira = [&](const char* orden_, QWidget& f) {
        SCOPED_TRACE(orden_);
        asentada(f, orden_);
        const QRect g = f.frameGeometry();
        // A window that keeps its place opens where it was closed: the
        // maximised main window covers the screen, so the place is inside it.
        // The point export keeps its height only.
        if (!maximizada) cerrada[orden_] = g.topLeft();
        else if (std::string_view(orden_) == "1414") EXPECT_EQ(g.y(), cerrada[orden_].y()) << rect(g);
        else EXPECT_EQ(g.topLeft(), cerrada[orden_]) << rect(g);
        std::cout << orden_ << " " << rect(g) << " on " << rect(libre) << (maximizada ? ", main maximised" : "")
                  << std::endl;
        EXPECT_TRUE(libre.contains(g)) << rect(g) << " in " << rect(libre);
        // A window squeezed below what its layout needs pushes its last
        // controls past its own edge: every button shown stays inside it.
        for (QAbstractButton* b : f.findChildren<QAbstractButton*>()) {
            if (!b->isVisibleTo(&f) || b->window() != &f) continue;
            // One in a scrolled area is reached by scrolling it.
            bool desplazable = false;
            for (QWidget* p = b->parentWidget(); p && p != &f; p = p->parentWidget())
                desplazable = desplazable || qobject_cast<QAbstractScrollArea*>(p);
            if (desplazable) continue;
            const QRect r(b->mapTo(&f, QPoint(0, 0)), b->size());
            EXPECT_TRUE(f.rect().contains(r)) << "\"" << b->text().toStdString() << "\" " << rect(r) << " in " << rect(f.rect());
        }
        f.setFocus();
        QTest::keyClick(&f, Qt::Key_Escape);
    };
    const fs::path dxf = carpeta.path() / "dibujo.dxf", txt = carpeta.path() / "leido.txt",
                   las = carpeta.path() / "LIDAR_Vuelo.las";
    std::ofstream(txt, std::ios::binary) << "P1 500000 4200000 100\r\nP2 500010 4200010 101\r\n";
    fs::copy_file(fs::path(VLM_RECURSOS) / "Ejemplos" / "LIDAR_Vuelo.las", las);
    for (const bool primera : {false, true}) {
        if (primera) {
            // A first run: the main window maximised, without side borders.
            w->close();
            w.reset();
            instalado = {};
            R_Grabar_un_dato_en_Win("Velmora", "Inicio", "Velmora 2015", std::string_view("0"));
            reinicia();
            quieta(*w);
        }
        maximizada = w->isMaximized();
        vlm::test::responde<f_ASCII_ex>([&](f_ASCII_ex& f) { mira("1414", f); }, [] { orden("1414"); }, kCon_Plazo);
        guion.ficheros.push_back(dxf.string());
        vlm::test::responde<f_Dxf_e>([&](f_Dxf_e& f) { mira("1411", f); }, [] { orden("1411"); }, kCon_Plazo);
        guion.ficheros.push_back(txt.string());
        vlm::test::responde<Frm_ascii>(
            [&](Frm_ascii& f) {
                // Its picture's buttons inside the window, none under the
                // button row or another control; on a screen too short for
                // the window its contents scroll, and each is seen so once
                // scrolled to.
                auto* desplazable = f.findChild<QScrollArea*>(QStringLiteral("Contenido_Desplazable"));
                for (QPushButton* b : {f.cmdVer, f.cmdJPG}) {
                    SCOPED_TRACE(b->text().toStdString());
                    if (desplazable && desplazable->isAncestorOf(b)) {
                        desplazable->ensureWidgetVisible(b, 0, 0);
                        QApplication::processEvents();
                    }
                    const QRect r(b->mapTo(&f, QPoint(0, 0)), b->size());
                    EXPECT_TRUE(f.rect().contains(r)) << rect(r) << " in " << rect(f.rect());
                    for (const QPoint p : {r.center(), r.topLeft() + QPoint(2, 2), r.bottomRight() - QPoint(2, 2)})
                        if (f.rect().contains(p)) {
                            EXPECT_EQ(f.childAt(p), b)
                                << "at " << p.x() << "," << p.y() << " stands "
                                << (f.childAt(p) ? f.childAt(p)->metaObject()->className() : "nothing");
                        }
                }
                mira("1312", f);
            },
            [] { orden("1312"); }, kCon_Plazo);
        vlm::test::responde<vlm::cmd::f_cmd>([&](vlm::cmd::f_cmd& f) { mira("1861", f); }, [] { orden("1861"); }, kCon_Plazo);
        vlm::test::responde<f_Laz1>(
            [&](f_Laz1& f) {
                hasta([&] { return f.Primera_Vista; });
                mira("1422", f);
            },
            [&] { en_el_dialogo_de_ficheros(las.string(), [] { orden("1422"); }); }, kCon_Plazo);
    }
}

// The command finder (F12) as the user opens it: keys typed at once, as it
// appears, reach its search box through the window system, whatever the
// window did to fit the screen as it opened; it opens whole inside the
// screen's free area with each of its buttons, its box and its list where
// they are seen and clicked (childAt), on any screen and scale.
TEST_F(Pantalla_Gestor, ElBuscadorCabeConSusBotonesYTomaLoTecleadoEnSeguida) {
    if (!es_hijo()) GTEST_SKIP() << "run under the window manager by Ventanas_Con_Gestor";
    const QRect libre = QGuiApplication::primaryScreen()->availableGeometry();
    quieta(*w);
    bool visto = false;
    vlm::test::responde<fmComandos>(
        [&](fmComandos& f) {
            visto = true;
            // As the window system delivers them: to whatever holds the focus.
            for (const char c : std::string("9892")) QTest::keyClick(f.windowHandle(), c);
            EXPECT_EQ(f.txtBuscar->text(), "9892");
            quieta(f);
            const QRect g = f.frameGeometry();
            std::cout << "F12 " << rect(g) << " on " << rect(libre) << std::endl;
            EXPECT_TRUE(libre.contains(g)) << rect(g) << " in " << rect(libre);
            for (QWidget* c : std::initializer_list<QWidget*>{f.cmdSalir, f.cmdEjecutar, f.txtBuscar,
                                                              f.fgComandos->viewport()}) {
                SCOPED_TRACE(c->objectName().toStdString());
                ASSERT_TRUE(c->isVisibleTo(&f));
                const QRect r(c->mapTo(&f, QPoint(0, 0)), c->size());
                EXPECT_TRUE(f.rect().contains(r)) << rect(r) << " in " << rect(f.rect());
                for (const QPoint p : {r.center(), r.topLeft() + QPoint(2, 2), r.bottomRight() - QPoint(2, 2)}) {
                    QWidget* a = f.childAt(p);
                    EXPECT_TRUE(a == c || (a && c->isAncestorOf(a)))
                        << "at " << p.x() << "," << p.y() << " stands "
                        << (f.childAt(p) ? f.childAt(p)->metaObject()->className() : "nothing");
                }
            }
            f.reject();
        },
        [&] { QTest::keyClick(w.get(), Qt::Key_F12); }, kCon_Plazo);
    EXPECT_TRUE(visto);
}

// The command finder (F12) worked by the keyboard alone, every key as the
// window system delivers it, on any screen and scale: a number typed and
// Enter run its command (a dimension: its two points asked); in the list,
// clicked where it is seen, the arrows move the chosen row one at a time;
// Esc closes it choosing nothing.
TEST_F(Pantalla_Gestor, ElBuscadorSeManejaConElTeclado) {
    if (!es_hijo()) GTEST_SKIP() << "run under the window manager by Ventanas_Con_Gestor";
    quieta(*w);
    Rotulo.Altura = 0.5;  // a height already set: the dimension starts without its dialog
    ASSERT_FALSE(Estado_Orden.Dos_Puntos_En_Curso);
    bool visto = false;
    vlm::test::responde<fmComandos>(
        [&](fmComandos& f) {
            visto = true;
            for (const char c : std::string("2391")) QTest::keyClick(f.windowHandle(), c);
            QTest::keyClick(f.windowHandle(), Qt::Key_Return);
        },
        [&] { QTest::keyClick(w.get(), Qt::Key_F12); }, kCon_Plazo);
    ASSERT_TRUE(visto);
    pinta();
    EXPECT_TRUE(Estado_Orden.Dos_Puntos_En_Curso) << "Enter ran no command";
    QTest::keyClick(w.get(), Qt::Key_Escape);
    pinta();
    visto = false;
    bool abierta = true;
    vlm::test::responde<fmComandos>(
        [&](fmComandos& f) {
            visto = true;
            quieta(f);
            QTableWidget* t = f.fgComandos;
            ASSERT_GT(t->rowCount(), 3);
            // The second row seen, clicked at its place in the window.
            int fila = -1;
            for (int i = 0; i < t->rowCount() && fila < 0; ++i)
                if (const QRect r = t->visualItemRect(t->item(i, 0)); t->viewport()->rect().contains(r.center()))
                    fila = i + 1;
            ASSERT_GE(fila, 1);
            ASSERT_LT(fila + 1, t->rowCount());
            const QPoint en = t->viewport()->mapTo(&f, t->visualItemRect(t->item(fila, 1)).center());
            QWidget* bajo = f.childAt(en);
            ASSERT_TRUE(bajo == t->viewport() || (bajo && t->viewport()->isAncestorOf(bajo)));
            vlm::test::clic(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(t->item(fila, 1)).center());
            ASSERT_EQ(t->currentRow(), fila);
            QTest::keyClick(f.windowHandle(), Qt::Key_Down);
            EXPECT_EQ(t->currentRow(), fila + 1);
            QTest::keyClick(f.windowHandle(), Qt::Key_Up);
            QTest::keyClick(f.windowHandle(), Qt::Key_Up);
            EXPECT_EQ(t->currentRow(), fila - 1);
            QTest::keyClick(f.windowHandle(), Qt::Key_Escape);
            for (int i = 0; i < 100 && f.isVisible(); ++i) QTest::qWait(10);
            abierta = f.isVisible();
            EXPECT_EQ(f.Comando, 0);
            if (abierta) f.reject();
        },
        [&] { QTest::keyClick(w.get(), Qt::Key_F12); }, kCon_Plazo);
    EXPECT_TRUE(visto);
    EXPECT_FALSE(abierta) << "Esc left the finder open";
    EXPECT_FALSE(Estado_Orden.Dos_Puntos_En_Curso);
}

// A window whose contents scroll on a short screen (the point export at
// 1366 x 768 scaled by 1.5) gives the focus as it opens to the first
// control it gives it unscrolled, on any screen and scale: not to the
// scrolled area.
TEST_F(Pantalla_Gestor, LasVentanasDesplazadasDanElFocoASuPrimerControl) {
    if (!es_hijo()) GTEST_SKIP() << "run under the window manager by Ventanas_Con_Gestor";
    quieta(*w);
    auto mira = [&](const char* orden_, QWidget& f, const char* primero) {
        SCOPED_TRACE(orden_);
        quieta(f);
        const QWidget* foco = QApplication::focusWidget();
        const bool desplazada = f.findChild<QScrollArea*>(QStringLiteral("Contenido_Desplazable")) != nullptr;
        std::cout << orden_ << (desplazada ? " scrolled" : " whole") << ", focus on "
                  << (foco ? foco->objectName().toStdString() : "nothing") << std::endl;
        EXPECT_TRUE(foco && foco->window() == &f && foco->objectName() == primero)
            << (foco ? foco->metaObject()->className() + (" " + foco->objectName().toStdString()) : "nothing");
        f.setFocus();
        QTest::keyClick(&f, Qt::Key_Escape);
    };
    vlm::test::responde<f_ASCII_ex>([&](f_ASCII_ex& f) { mira("1414", f, "Option2_0"); }, [] { orden("1414"); },
                                    kCon_Plazo);
}

// Places stored where a window was closed on a desktop unscaled (or scaled
// less), near the far corner of a screen as many pixels wide and tall as
// this server: on a desktop scaled more that corner lies past the screen's
// edge, and each window opens whole inside the screen's free area all the
// same, the stored place never moving it off the screen.
TEST_F(Pantalla_Gestor, UnLugarGuardadoConOtraEscalaQuedaEnLaPantalla) {
    if (!es_hijo()) GTEST_SKIP() << "run under the window manager by Ventanas_Con_Gestor";
    Huellas huellas;
    const QRect libre = QGuiApplication::primaryScreen()->availableGeometry();
    quieta(*w);
    // The server's own pixels, 15 twips a pixel at a scale of 1.
    const QSize servidor = QGuiApplication::primaryScreen()->geometry().size() * w->devicePixelRatioF();
    const std::string izquierda = std::to_string(15 * (servidor.width() - 200)),
                      arriba = std::to_string(15 * (servidor.height() - 150));
    auto mira = [&](const char* nombre, QWidget& f) {
        SCOPED_TRACE(nombre);
        asentada(f, nombre);
        const QRect g = f.frameGeometry();
        std::cout << "stored " << izquierda << "," << arriba << ": " << nombre << " " << rect(g) << " on "
                  << rect(libre) << std::endl;
        EXPECT_TRUE(libre.contains(g)) << rect(g) << " in " << rect(libre);
        f.setFocus();
        QTest::keyClick(&f, Qt::Key_Escape);
    };
    auto* guion_ = vlm::set_servicio_dialogos(nullptr);
    vlm::platform::settings_save("Velmora", "ColorPosicion", "Left", izquierda);
    vlm::platform::settings_save("Velmora", "ColorPosicion", "Rur", arriba);
    vlm::test::responde<F_color>([&](F_color& f) { mira("color", f); }, [] { c_Colores().A_Color_Show(3); },
                                 kCon_Plazo);
    vlm::set_servicio_dialogos(guion_);
    R_Grabar_un_dato_en_Win("Vlm4_Dxf_e", "Posicion DXF Exp", "Left", izquierda);
    R_Grabar_un_dato_en_Win("Vlm4_Dxf_e", "Posicion DXF Exp", "Rur", arriba);
    guion.ficheros.push_back((carpeta.path() / "dibujo.dxf").string());
    vlm::test::responde<f_Dxf_e>([&](f_Dxf_e& f) { mira("1411", f); }, [] { orden("1411"); }, kCon_Plazo);
}

// On an X server with no window manager running, whose last one left on the
// root window what it offered (as one that ended without tidying up does):
// no window waits for an answer from it.
TEST(Gestor_Acabado, NingunaVentanaEsperaSuRespuesta) {
    if (!es_hijo()) GTEST_SKIP() << "run on a server of its own by Ventanas_Con_Gestor";
    xcb_connection_t* c = conexion();
    ASSERT_NE(c, nullptr);
    const xcb_window_t raiz = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t ofrece[] = {atomo("_NET_REQUEST_FRAME_EXTENTS"), atomo("_NET_FRAME_EXTENTS")};
    // The manager's own window, named on the root window, gone with it.
    const xcb_window_t suya = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, suya, raiz, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, raiz, atomo("_NET_SUPPORTED"), XCB_ATOM_ATOM, 32, 2, ofrece);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, raiz, atomo("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 32, 1,
                        &suya);
    xcb_destroy_window(c, suya);
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    for (const bool sin_marco : {false, true}) {
        QWidget v;
        if (sin_marco) v.setWindowFlag(Qt::FramelessWindowHint);
        v.winId();
        // Asked with no end to the wait: only a request never sent returns.
        const auto m = vlm::platform::Marco_Antes_De_Mostrar(v, 24 * 3600 * 1000);
        if (sin_marco) {
            EXPECT_EQ(m, QMargins());
        } else {
            EXPECT_FALSE(m.has_value());
        }
    }
}

// This binary run again, for the tests `filtro` names, on an X server of
// its own of `pantalla` pixels with openbox managing it (or none); skipped
// where either is not installed.
vlm::test::Ejecucion bajo_gestor(QSize pantalla, const std::string& filtro, bool con_gestor = true,
                                 const std::vector<std::string>& entorno_extra = {}) {
    for (const char* p : {"/usr/bin/Xvfb", "/usr/bin/openbox"})
        if (!fs::exists(p)) {
            ADD_FAILURE() << p << " missing: scripts/setup.sh installs it";
            return {};
        }
    auto entorno = [&](std::vector<std::string> extra) {
        QStringList l;
        for (const auto& v : vlm::test::entorno_del_hijo()) l << QString::fromStdString(v);
        for (const auto& v : extra) l << QString::fromStdString(v);
        return l;
    };
    struct Para {
        QProcess& p;
        ~Para() {
            p.terminate();
            if (!p.waitForFinished(3000)) p.kill(), p.waitForFinished(3000);
        }
    };
    // The server picks a free display and writes its number once it takes
    // connections: on a loaded machine the socket is there some time before.
    QProcess x, wm;
    x.setEnvironment(entorno({}));
    const QString tam = QStringLiteral("%1x%2x24").arg(pantalla.width()).arg(pantalla.height());
    x.start("/usr/bin/Xvfb", {"-displayfd", "1", "-screen", "0", tam, "-nolisten", "tcp"});
    if (!x.waitForStarted()) {
        ADD_FAILURE() << "Xvfb did not start";
        return {};
    }
    Para para_x{x};
    QByteArray numero;
    for (int i = 0; i < 600 && !numero.contains('\n') && x.state() == QProcess::Running; ++i)
        if (x.waitForReadyRead(100)) numero += x.readAllStandardOutput();
    if (!numero.contains('\n')) {
        ADD_FAILURE() << "Xvfb gave no display";
        return {};
    }
    const std::string display = ":" + numero.trimmed().toStdString();
    // openbox, started again should it end before it manages the screen.
    wm.setEnvironment(entorno({"DISPLAY=" + display}));
    Para para_wm{wm};
    for (int intento = 0; con_gestor && intento < 5; ++intento) {
        wm.start("/usr/bin/openbox", {});
        if (!wm.waitForStarted()) break;
        if (!wm.waitForFinished(1500)) break;
    }
    if (con_gestor && wm.state() != QProcess::Running) {
        ADD_FAILURE() << "openbox did not stay up";
        return {};
    }
    // A window the manager never framed says nothing of where the program
    // put it (the manager, not the window, was late): that run is made again.
    vlm::test::Ejecucion r;
    for (int intento = 0; intento < 3; ++intento) {
        auto o = vlm::test::opciones();
        for (const auto& v : entorno_extra) o.entorno(v);
        r = vlm::test::ejecuta({fs::read_symlink("/proc/self/exe").string(), "--gtest_filter=" + filtro},
                               o.entorno("DISPLAY=" + display)
                                   .entorno("QT_QPA_PLATFORM=xcb")
                                   .entorno("VLM_PRUEBA_GESTOR=1")
                                   // The X client libraries keep what they allocate to the end.
                                   .entorno("ASAN_OPTIONS=detect_leaks=0")
                                   .limite(con_gestor ? 1800 : 120));
        if (r.salida.find("never framed") == std::string::npos) break;
    }
    return r;
}

bool hay_gestor() {
    for (const char* p : {"/usr/bin/Xvfb", "/usr/bin/openbox"})
        if (!fs::exists(p)) return false;
    return true;
}

// The tests above, on a screen taller than any window they open.
TEST(Ventanas_Con_Gestor, LasVentanasAbrenDondeSeCerraron) {
    if (es_hijo()) GTEST_SKIP();
    if (!hay_gestor()) GTEST_SKIP() << "Xvfb or openbox missing: scripts/setup.sh installs them";
    const auto r = bajo_gestor(QSize(1280, 1024), "Ventanas_Gestor.*");
    EXPECT_EQ(r.estado, 0) << r.salida;
    EXPECT_NE(r.salida.find("[  PASSED  ]"), std::string::npos) << r.salida;
}

// The tutorial's LiDAR window and the side panel's layers on the two screens
// the guide names, each on a server of that size.
TEST(Ventanas_Con_Gestor, ElTutorialEnLasPantallasDeLaGuia) {
    if (es_hijo()) GTEST_SKIP();
    if (!hay_gestor()) GTEST_SKIP() << "Xvfb or openbox missing: scripts/setup.sh installs them";
    for (const QSize s : {QSize(1024, 700), QSize(1280, 800)}) {
        SCOPED_TRACE(std::to_string(s.width()) + " x " + std::to_string(s.height()));
        const auto r = bajo_gestor(s, "Tutorial_Gestor.*");
        // The sizes measured, in the log.
        std::istringstream lineas(r.salida);
        for (std::string l; std::getline(lineas, l);)
            if (l.rfind("screen ", 0) == 0 || l.rfind("LiDAR ", 0) == 0 || l.rfind("\"Filtrado\" ", 0) == 0)
                std::cout << l << std::endl;
        EXPECT_EQ(r.estado, 0) << r.salida;
        EXPECT_NE(r.salida.find("[  PASSED  ]"), std::string::npos) << r.salida;
        EXPECT_EQ(r.salida.find("[  SKIPPED ]"), std::string::npos) << r.salida;
    }
}

// The tutorial's LiDAR window and the windows that open unframed on the
// guide's smaller screen with the machine's own fonts, not the tests' pinned
// ones, and with the default font 1.2 times larger, as a desktop with a
// wider face gives it: their buttons in sight whatever the user's fonts.
TEST(Ventanas_Con_Gestor, CabenConLasFuentesDeLaMaquinaYMasAnchas) {
    if (es_hijo()) GTEST_SKIP();
    if (!hay_gestor()) GTEST_SKIP() << "Xvfb or openbox missing: scripts/setup.sh installs them";
    std::vector<int> pixeles;
    for (const char* escala : {"1", "1.2"}) {
        SCOPED_TRACE(std::string("the machine's fonts at ") + escala);
        const auto r = bajo_gestor(QSize(1024, 700), "Tutorial_Gestor.*:Pantalla_Gestor.*", true,
                                   {"VLM_PRUEBAS_FUENTES=maquina", std::string("VLM_PRUEBAS_ESCALA_FUENTE=") + escala});
        std::istringstream lineas(r.salida);
        for (std::string l; std::getline(lineas, l);) {
            if (l.rfind("LiDAR ", 0) == 0 || l.rfind("font ", 0) == 0 || (l.size() > 5 && l[0] == '1' && l[4] == ' '))
                std::cout << l << std::endl;
            if (const auto px = l.rfind("\" "); l.rfind("font \"", 0) == 0 && px != std::string::npos)
                pixeles.push_back(std::atoi(l.c_str() + px + 2));
        }
        EXPECT_EQ(r.estado, 0) << r.salida;
        EXPECT_NE(r.salida.find("[  PASSED  ]"), std::string::npos) << r.salida;
        EXPECT_EQ(r.salida.find("[  SKIPPED ]"), std::string::npos) << r.salida;
    }
    // The second run's windows were laid out with the larger font: 1.2 times the first's, to a pixel.
    ASSERT_EQ(pixeles.size(), 2u);
    EXPECT_NEAR(pixeles[1], 1.2 * pixeles[0], 1.0) << pixeles[0] << " px, then " << pixeles[1] << " px";
}

// The windows that open unframed on a high-DPI desktop's screens, the
// toolkit scaling every window by 1.5 (a wide screen and the common
// laptop's): whole inside the screen, unmoved once shown, and where they were
// closed, as at a scale of 1.
TEST(Ventanas_Con_Gestor, CabenEnPantallasEscaladasUnaVezYMedia) {
    if (es_hijo()) GTEST_SKIP();
    if (!hay_gestor()) GTEST_SKIP() << "Xvfb or openbox missing: scripts/setup.sh installs them";
    for (const QSize s : {QSize(1920, 1080), QSize(1366, 768)}) {
        SCOPED_TRACE(std::to_string(s.width()) + " x " + std::to_string(s.height()) + " x 1.5");
        const auto r = bajo_gestor(s, "Pantalla_Gestor.*", true, {"VLM_PRUEBAS_ESCALA_PANTALLA=1.5"});
        std::istringstream lineas(r.salida);
        for (std::string l; std::getline(lineas, l);)
            if (l.rfind("scale ", 0) == 0 || (l.size() > 5 && l[0] == '1' && l[4] == ' ')) std::cout << l << std::endl;
        EXPECT_EQ(r.estado, 0) << r.salida;
        EXPECT_NE(r.salida.find("[  PASSED  ]"), std::string::npos) << r.salida;
        EXPECT_EQ(r.salida.find("[  SKIPPED ]"), std::string::npos) << r.salida;
        // The run was scaled: its screen is the server's over 1.5.
        EXPECT_NE(r.salida.find("scale 1.5 screen " + std::to_string(qRound(s.width() / 1.5)) + " x " +
                                std::to_string(qRound(s.height() / 1.5))),
                  std::string::npos)
            << r.salida;
    }
}

// A manager that ended is not waited for.
TEST(Ventanas_Con_Gestor, UnGestorQueAcaboNoSeEspera) {
    if (es_hijo()) GTEST_SKIP();
    if (!hay_gestor()) GTEST_SKIP() << "Xvfb or openbox missing: scripts/setup.sh installs them";
    const auto r = bajo_gestor(QSize(1024, 768), "Gestor_Acabado.*", false);
    EXPECT_EQ(r.estado, 0) << r.salida;
    EXPECT_NE(r.salida.find("[  PASSED  ]"), std::string::npos) << r.salida;
    EXPECT_EQ(r.salida.find("[  SKIPPED ]"), std::string::npos) << r.salida;
}

// The windows that open unframed, on screens wider, narrower and shorter
// than the guide's.
TEST(Ventanas_Con_Gestor, LasVentanasCabenEnCadaPantalla) {
    if (es_hijo()) GTEST_SKIP();
    if (!hay_gestor()) GTEST_SKIP() << "Xvfb or openbox missing: scripts/setup.sh installs them";
    for (const QSize s : {QSize(1366, 768), QSize(1024, 768), QSize(1920, 1080), QSize(1024, 600)}) {
        SCOPED_TRACE(std::to_string(s.width()) + " x " + std::to_string(s.height()));
        const auto r = bajo_gestor(s, "Pantalla_Gestor.*");
        // The frames measured, in the log.
        std::istringstream lineas(r.salida);
        for (std::string l; std::getline(lineas, l);)
            if (l.size() > 5 && l[0] == '1' && l[4] == ' ') std::cout << l << std::endl;
        EXPECT_EQ(r.estado, 0) << r.salida;
        EXPECT_NE(r.salida.find("[  PASSED  ]"), std::string::npos) << r.salida;
        EXPECT_EQ(r.salida.find("[  SKIPPED ]"), std::string::npos) << r.salida;
    }
}

}  // namespace

namespace {

// The actions the window manager offers on a window's frame
// (_NET_WM_ALLOWED_ACTIONS), by their names.
std::set<std::string> acciones_del_marco(const QWidget& w) {
    std::set<std::string> r;
    xcb_connection_t* c = conexion();
    static const xcb_atom_t permitidas = atomo("_NET_WM_ALLOWED_ACTIONS");
    if (!c || permitidas == XCB_ATOM_NONE || !w.internalWinId()) return r;
    const auto id = static_cast<xcb_window_t>(w.internalWinId());
    auto* p = xcb_get_property_reply(c, xcb_get_property(c, 0, id, permitidas, XCB_ATOM_ATOM, 0, 64), nullptr);
    if (p) {
        const auto* a = static_cast<const xcb_atom_t*>(xcb_get_property_value(p));
        const int n = xcb_get_property_value_length(p) / static_cast<int>(sizeof(xcb_atom_t));
        for (int i = 0; i < n; ++i) {
            auto* nombre = xcb_get_atom_name_reply(c, xcb_get_atom_name(c, a[i]), nullptr);
            if (nombre)
                r.insert(std::string(xcb_get_atom_name_name(nombre),
                                     static_cast<std::size_t>(xcb_get_atom_name_name_length(nombre))));
            std::free(nombre);
        }
    }
    std::free(p);
    return r;
}

// The program's request to the window manager for a window's boxes
// (_MOTIF_WM_HINTS): its flags, the functions and the decorations it asks
// for; none when it asked nothing.
struct Pide_Marco {
    uint32_t flags = 0, funciones = 0, decoraciones = 0;
};
std::optional<Pide_Marco> pide_marco(const QWidget& w) {
    xcb_connection_t* c = conexion();
    static const xcb_atom_t motif = atomo("_MOTIF_WM_HINTS");
    if (!c || motif == XCB_ATOM_NONE || !w.internalWinId()) return {};
    const auto id = static_cast<xcb_window_t>(w.internalWinId());
    auto* p = xcb_get_property_reply(c, xcb_get_property(c, 0, id, motif, motif, 0, 5), nullptr);
    std::optional<Pide_Marco> r;
    if (p && xcb_get_property_value_length(p) >= 12) {
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(p));
        r = Pide_Marco{v[0], v[1], v[2]};
    }
    std::free(p);
    return r;
}

using Botones_Gestor = Programa_Fixture;

// The point export, a window of fixed border, on the screen: the window
// manager offers neither to maximise nor to resize it, and the program asks
// for neither a minimise nor a maximise box or function (openbox keeps its
// minimise button whatever a window asks: what it offers there is its own).
// The main window keeps all of them.
TEST_F(Botones_Gestor, LasVentanasFijasNoOfrecenMinimizarNiMaximizar) {
    if (!es_hijo()) GTEST_SKIP() << "run under the window manager by Ventanas_Con_Gestor";
    quieta(*w);
    constexpr uint32_t kFunciones = 1, kDecoraciones = 2, kFuncTodas = 1, kFuncMinimiza = 8, kFuncMaximiza = 16,
                       kDecoTodas = 1, kDecoMinimiza = 32, kDecoMaximiza = 64;
    auto texto = [](const std::set<std::string>& a) {
        std::string t;
        for (const auto& x : a) t += x + " ";
        return t;
    };
    const auto principal = acciones_del_marco(*w);
    EXPECT_TRUE(principal.count("_NET_WM_ACTION_MAXIMIZE_HORZ") && principal.count("_NET_WM_ACTION_MINIMIZE"))
        << texto(principal);
    int vistas = 0;
    vlm::test::responde<f_ASCII_ex>(
        [&](f_ASCII_ex& f) {
            ++vistas;
            quieta(f);
            EXPECT_TRUE(hasta([&] { return !acciones_del_marco(f).empty(); }));
            const auto a = acciones_del_marco(f);
            for (const char* n : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"})
                EXPECT_EQ(a.count(n), 0u) << n << " offered: " << texto(a);
            EXPECT_EQ(a.count("_NET_WM_ACTION_CLOSE"), 1u) << texto(a);
            const auto m = pide_marco(f);
            ASSERT_TRUE(m.has_value()) << "no request for the frame";
            EXPECT_TRUE(m->flags & kFunciones);
            EXPECT_EQ(m->funciones & (kFuncTodas | kFuncMinimiza | kFuncMaximiza), 0u) << m->funciones;
            EXPECT_TRUE(m->flags & kDecoraciones);
            EXPECT_EQ(m->decoraciones & (kDecoTodas | kDecoMinimiza | kDecoMaximiza), 0u) << m->decoraciones;
            f.setFocus();
            QTest::keyClick(&f, Qt::Key_Escape);
        },
        [] { orden("1414"); }, kCon_Plazo);
    EXPECT_EQ(vistas, 1);
}

}  // namespace

TEST(Ventanas_Con_Gestor, LasVentanasFijasNoOfrecenMinimizarNiMaximizar) {
    if (es_hijo()) GTEST_SKIP();
    if (!hay_gestor()) GTEST_SKIP() << "Xvfb or openbox missing: scripts/setup.sh installs them";
    const auto r = bajo_gestor(QSize(1280, 1024), "Botones_Gestor.*");
    EXPECT_EQ(r.estado, 0) << r.salida;
    EXPECT_NE(r.salida.find("[  PASSED  ]"), std::string::npos) << r.salida;
}
