#pragma once
// The program as the user gets it: the real main window with its view,
// renderers, command engine and services installed by Instala_Programa,
// offscreen, loaded on a copy of an example project in a temporary folder,
// with every dialog scripted. Paths are driven by command number through the
// dispatcher the menus call.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QFileDialog>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/commands/menus/paneles_menu.h"
#include "app/commands/motor/despacho.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/almacen.h"
#include "app/core/model/estado.h"
#include "app/core/model_ui/arbol_qt.h"
#include "app/core/model_ui/paneles_qt.h"
#include "app/core/servicios/proceso.h"
#include "app/core/servicios/vista.h"
#include "app/project/proyecto.h"
#include "app/shell/programa.h"
#include "app/shell/ventana/f_vlm.h"
#include "app/terrain/mdt.h"
#include "common/registro.h"
#include "libs/Vlm4_Tabla/Tabla0.h"
#include "libs/Vlm4_Ico1/Ico1.h"
#include "libs/Vlm4_Perf/entorno.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "platform/gdi/gdi_qt.h"
#include "vlm_test/clic.h"
#include "vlm_test/modal.h"
#include "vlm_test/programa.h"
#include "vlm_test/support.h"
#include "vlm_test/teclea.h"

struct Programa_Fixture : ::testing::Test {
    // `vigilancia`: the seconds a whole test may take before it is taken as hung.
    explicit Programa_Fixture(const char* ejemplo = "Parcela.vel", int vigilancia = 60)
        : vigilante("programa", vigilancia), ejemplo_(ejemplo) {}
    vlm::test::Vigilante vigilante;
    vlm::test::FreshProfile perfil;
    vlm::test::TempDir carpeta;
    vlm::Servicio_Guionado guion;
    std::unique_ptr<vlm::Servicio_Guionado::Instala> inst;
    std::unique_ptr<F_vlm> w;
    vlm::Programa_Instalado instalado;
    std::string obra;

    void SetUp() override {
        inst = std::make_unique<vlm::Servicio_Guionado::Instala>(guion);
        // An unexpected save question answers No and never waits for a file dialog.
        guion.cajas.respuestas.push_back(vlm::platform::resp::No);
        vlm::set_carpeta_programa(VLM_RECURSOS);
        vlm::Estado_Reinicia();
        vlm::Proyecto_Reinicia();
        // The window closed once before at its design's size: every test sees
        // the same view, whatever the screen (a first run opens maximised).
        R_Grabar_un_dato_en_Win("Velmora", "Inicio", "Velmora 2015", std::string_view("1"));
        obra = (carpeta.path() / ejemplo_).string();
        std::filesystem::create_directories(std::filesystem::path(obra).parent_path());  // examples in sub-folders
        std::filesystem::copy_file(std::filesystem::path(VLM_RECURSOS) / "Ejemplos" / ejemplo_, obra);
        w = std::make_unique<F_vlm>();
        instalado = vlm::Instala_Programa(*w);
        ASSERT_TRUE(w->Form_Load("\"" + obra + "\""));
        pinta();
    }
    void TearDown() override {
        if (w) w->close();
        w.reset();
        instalado = {};
        // Nothing of this test's run stays in the process for the next one.
        vlm::Estado_Reinicia();
        vlm::set_carpeta_programa("");
        inst.reset();
    }
    // The program closed, as the user closes it, and started again on the
    // same work as main() starts it.
    void reinicia() {
        arranca("\"" + obra + "\"");
        if (!HasFatalFailure()) pinta();
    }
    // The program closed and started again as main() starts it on the
    // command line `linea`.
    void arranca(const std::string& linea) {
        if (w) w->close();
        w.reset();
        instalado = {};
        vlm::Estado_Reinicia();
        vlm::Proyecto_Reinicia();
        w = std::make_unique<F_vlm>();
        instalado = vlm::Instala_Programa(*w);
        ASSERT_TRUE(w->Form_Load(linea));
    }
    // Lets the window lay out and paint what is pending.
    static void pinta() {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }
    static void orden(const char* n) {
        vlm::ordenes::Orden_Ejecuta(n);
        pinta();
    }
    // The view's picture as the redraw left it.
    static QImage imagen() {
        auto* d = vlm::servicio_vista().draw;
        auto* img = dynamic_cast<vlm::platform::Superficie_Imagen*>(d);
        return img ? img->Imagen().copy() : QImage();
    }
    // A click on drawing n in the drawings tree, its folder opened first.
    void elige(std::int32_t n) {
        auto* t = w->FraArbol->TreeView1;
        auto* nodo = t->Nodo("X" + std::to_string(n));
        ASSERT_NE(nodo, nullptr) << n;
        for (auto* p = nodo->parent(); p; p = p->parent()) p->setExpanded(true);
        t->scrollToItem(nodo);
        vlm::test::clic(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(nodo).center());
        pinta();
        ASSERT_EQ(Dibujos.a, n);
    }
    bool mensaje_visto(const std::string& texto) const {
        for (const auto& l : guion.cajas.llamadas)
            if (l.prompt.find(texto) != std::string::npos) return true;
        return false;
    }

private:
    std::string ejemplo_;
};

// The running program has no dialog service: `accion` runs without the
// scripted one, and the program's file dialog it opens is led to `ruta`'s
// folder, as a user goes there through the dialog's folders, and gets the
// file's name typed into its name box: Qt's dialog reads a typed name that
// holds a '"' as a list of quoted names, so a folder's path holding one
// cannot be typed. A path whose folder is not there is typed whole. `mira`
// sees the dialog first. The script is back before the dialog is accepted,
// so what follows the choice is answered by it.
inline void en_el_dialogo_de_ficheros(const std::string& ruta, const std::function<void()>& accion,
                                      const std::function<void(QFileDialog&)>& mira = {});

// Several files of one folder chosen together: the dialog led to the folder
// and their names typed into its name box as the dialog reads a list, each
// between quotes.
inline void en_el_dialogo_de_ficheros(const std::filesystem::path& carpeta, const std::vector<std::string>& nombres,
                                      const std::function<void()>& accion) {
    std::string lista;
    for (const auto& n : nombres) lista += (lista.empty() ? "\"" : " \"") + n + "\"";
    en_el_dialogo_de_ficheros(lista, accion, [&](QFileDialog& f) {
        f.setDirectory(QString::fromStdString(carpeta.string()));
    });
}

inline void en_el_dialogo_de_ficheros(const std::string& ruta, const std::function<void()>& accion,
                                      const std::function<void(QFileDialog&)>& mira) {
    auto* servicio = vlm::set_servicio_dialogos(nullptr);
    vlm::test::Opciones_Respuesta otra_vez;
    otra_vez.reintenta = true;  // the dialog may still be loading its folder
    vlm::test::responde<QFileDialog>(
        [&](QFileDialog& f) {
            if (mira) mira(f);
            auto* nombre = f.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(nombre, nullptr) << "not Qt's own file dialog";
            // Led to the file's folder, the name typed alone: the dialog reads
            // a typed '"' as the start of a list of names.
            const std::filesystem::path p(ruta);
            std::error_code e;
            QString escrito = QString::fromStdString(ruta);
            if (p.is_absolute() && p.has_filename() && std::filesystem::is_directory(p.parent_path(), e)) {
                f.setDirectory(QString::fromStdString(p.parent_path().string()));
                escrito = QString::fromStdString(p.filename().string());
            }
            // Typed as a user types, into the box holding the focus: only
            // then does the dialog let go of the file its list had chosen
            // (the project's own, in a save).
            // Activated through the window system, as a shown dialog is,
            // so the window it hands back to afterwards is the one it had.
            f.activateWindow();
            for (int i = 0; i < 100 && !f.isActiveWindow(); ++i) QTest::qWait(10);
            nombre->setFocus(Qt::OtherFocusReason);
            if (!nombre->hasFocus()) {
                ADD_FAILURE() << "the name box cannot take the focus";
                vlm::set_servicio_dialogos(servicio);
                static_cast<QDialog&>(f).reject();
                return;
            }
            nombre->selectAll();
            vlm::test::teclea(nombre, escrito);
            EXPECT_EQ(nombre->text().toStdString(), escrito.toStdString());
            vlm::set_servicio_dialogos(servicio);
            static_cast<QDialog&>(f).accept();
        },
        accion, otra_vez);
    vlm::set_servicio_dialogos(servicio);
}

// The current drawing's polylines replaced by those of the vertex lists, on
// layer 1 switched on, and drawn: the redraw hands the pickers the new
// drawing.
inline void pon_polilineas(std::initializer_list<std::vector<int>> listas) {
    auto& d = Dibujo_Actual;
    d.Cn.NoPoli = 0;
    d.Cn.Cn.ReDim(0);
    for (const auto& l : listas) {
        ++d.Cn.NoPoli;
        d.Cn.Cn.ReDimPreserve(d.Cn.NoPoli);
        auto& r = d.Cn.Cn[static_cast<std::size_t>(d.Cn.NoPoli)];
        r.Capa = 1;
        r.col = 7;
        r.nVer = static_cast<int>(l.size());
        r.Ver.ReDim(r.nVer);
        for (int i = 1; i <= r.nVer; ++i) r.Ver[static_cast<std::size_t>(i)] = l[static_cast<std::size_t>(i - 1)];
    }
    d.Pols.DibujaPol = 1;
    d.Cp.Capas[1].activa = VTrue;
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
    Programa_Fixture::pinta();
}

// The vertices of polyline pol of the current drawing.
inline std::vector<int> vertices_de(int pol) {
    const auto& p = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(pol)];
    std::vector<int> r;
    for (int k = 1; k <= p.nVer; ++k) r.push_back(p.Ver[static_cast<std::size_t>(k)]);
    return r;
}

// A DXF file of `carpeta` as LibreCAD draws it: printed to PDF there and the
// page made the PNG `png` (a path without its ending) at `ppp` dots per inch,
// or, with `lado`, with its longer side `lado` pixels; how much ink it holds
// and the box around it. A picture that is not there, or that Qt does not
// load (one past its allocation limit, 128 MB), fails the calling test.
struct Dibujo_LibreCad {
    std::filesystem::path pdf;
    QImage imagen;
    long tinta = 0;
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
};
inline Dibujo_LibreCad dibuja_en_librecad(const vlm::test::TempDir& carpeta, const std::string& dxf,
                                          const std::string& png, int ppp, int lado = 0) {
    Dibujo_LibreCad r;
    vlm::test::ejecuta({"librecad", "dxf2pdf", "-a", dxf},
                       vlm::test::opciones().carpeta(carpeta.str()).entorno("QT_QPA_PLATFORM=offscreen"));
    r.pdf = carpeta.path() / (std::filesystem::path(dxf).stem().string() + ".pdf");
    vlm::test::ejecuta({"pdftoppm", lado > 0 ? "-scale-to" : "-r", std::to_string(lado > 0 ? lado : ppp), "-png",
                        "-singlefile", r.pdf.string(), png});
    const QString fichero = QString::fromStdString(png + ".png");
    QImageReader lector(fichero);
    const QSize tamaño_png = lector.size();
    r.imagen = lector.read();
    if (r.imagen.isNull())
        ADD_FAILURE() << "LibreCAD's drawing of " << dxf << " is not there or not loaded (" << png << ".png, "
                      << tamaño_png.width() << " x " << tamaño_png.height() << "): " << lector.errorString().toStdString();
    const QImage& img = r.imagen;
    r.x0 = img.width(), r.y0 = img.height();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 200) {
                ++r.tinta;
                r.x0 = std::min(r.x0, x), r.x1 = std::max(r.x1, x), r.y0 = std::min(r.y0, y), r.y1 = std::max(r.y1, y);
            }
    return r;
}

// A control as the user finds it: shown where the pointer reaches it on its
// window (not hidden, covered by another widget or past the window's edge),
// its centre on the screen.
inline ::testing::AssertionResult a_la_vista(QWidget* control) {
    std::string motivo;
    if (!vlm::test::bajo_el_puntero(control, QPoint(), &motivo))
        return ::testing::AssertionFailure() << (control ? control->objectName().toStdString() : "(none)") << ": "
                                             << motivo;
    const QPoint centro = control->mapToGlobal(control->rect().center());
    if (control->screen() && !control->screen()->geometry().contains(centro))
        return ::testing::AssertionFailure() << control->objectName().toStdString() << " lies off the screen, at "
                                             << centro.x() << "," << centro.y();
    return ::testing::AssertionSuccess();
}

// A window as the user finds it open: shown under its title, with `control`
// of it in view (a_la_vista).
inline ::testing::AssertionResult ventana_a_la_vista(QWidget* ventana, const std::string& titulo, QWidget* control) {
    if (!ventana || !ventana->isVisible()) return ::testing::AssertionFailure() << "the window is not shown";
    if (ventana->windowTitle().toStdString() != titulo)
        return ::testing::AssertionFailure() << "the window's title is \"" << ventana->windowTitle().toStdString()
                                             << "\", not \"" << titulo << "\"";
    if (!control || control->window() != ventana->window())
        return ::testing::AssertionFailure() << "the control is not on the window";
    return a_la_vista(control);
}

// The cell editor of a table open over cell (fila, col), as the user types
// into it: shown on that cell's rectangle and not covered.
inline ::testing::AssertionResult casilla_sobre(Tabla0& t, std::int32_t fila, std::int32_t col) {
    const QRect celda = t.Tablero->visualRect(t.Tablero->model()->index(fila - 1, col - 1));
    if (!t.Casilla->isVisible()) return ::testing::AssertionFailure() << "no cell editor is open";
    if (t.Casilla->geometry() != celda)
        return ::testing::AssertionFailure() << "the cell editor stands at " << t.Casilla->x() << "," << t.Casilla->y()
                                             << " " << t.Casilla->width() << " x " << t.Casilla->height()
                                             << ", cell " << fila << "," << col << " at " << celda.x() << ","
                                             << celda.y() << " " << celda.width() << " x " << celda.height();
    return a_la_vista(t.Casilla);
}

// Typed into a grid cell as a user types: the cell picked, its editor opened
// by the first key, the text put in place of what it held and Enter.
inline void teclea_celda(Tabla0& t, std::int32_t fila, std::int32_t col, const std::string& texto) {
    t.Selecciona(fila, col);
    QTest::keyClick(t.Tablero, texto.empty() ? ' ' : texto[0]);
    ASSERT_TRUE(casilla_sobre(t, fila, col));
    t.Casilla->selectAll();
    vlm::test::teclea(t.Casilla, QString::fromStdString(texto));
    QTest::keyClick(t.Casilla, Qt::Key_Return);
}

// A click of the left button on the view at a world position: the move,
// press and release events sent to the drawing area, each followed by a
// repaint, the system's pointer left where it is.
inline void clic_en_vista(F_vlm& w, double x, double y) {
    QWidget* area = w.draw;
    const QPoint p(vlm::Pantalla_X(x), vlm::Pantalla_Y(y));
    for (auto [t, b, bs] : {std::tuple{QEvent::MouseMove, Qt::NoButton, Qt::MouseButtons(Qt::NoButton)},
                            std::tuple{QEvent::MouseButtonPress, Qt::LeftButton, Qt::MouseButtons(Qt::LeftButton)},
                            std::tuple{QEvent::MouseButtonRelease, Qt::LeftButton, Qt::MouseButtons(Qt::NoButton)}}) {
        QMouseEvent e(t, p, area->mapToGlobal(p), b, bs, Qt::NoModifier);
        QApplication::sendEvent(area, &e);
        Programa_Fixture::pinta();
    }
}

// The same with the pointer moved there first, as for a user's click.
inline void clic(F_vlm& w, double x, double y) {
    const QPoint p(vlm::Pantalla_X(x), vlm::Pantalla_Y(y));
    QCursor::setPos(w.draw->mapToGlobal(p));
    clic_en_vista(w, x, y);
}

// An entry of the drawings tree's menu (its object name) picked as the user
// picks it: a right click on the row of `dibujo` (the current drawing's by
// default), then a click on the entry where the menu shows it, through the
// submenu that holds it.
inline void desde_el_menu_del_arbol(F_vlm& w, const char* entrada, std::int32_t dibujo = 0) {
    auto& panel = *w.FraArbol;
    auto* t = panel.TreeView1;
    if (dibujo == 0) dibujo = Dibujos.a;
    auto* nodo = t->Nodo("X" + std::to_string(dibujo));
    ASSERT_NE(nodo, nullptr) << dibujo;
    for (auto* p = nodo->parent(); p; p = p->parent()) p->setExpanded(true);
    t->scrollToItem(nodo);
    Programa_Fixture::pinta();
    vlm::test::clic(t->viewport(), Qt::RightButton, {}, t->visualItemRect(nodo).center());
    Programa_Fixture::pinta();
    QAction* a = panel.Item(entrada);
    ASSERT_NE(a, nullptr) << entrada;
    QMenu* m = panel.mn_Arbol;
    ASSERT_TRUE(m->isVisible()) << "the tree's menu did not open";
    for (QAction* s : m->actions())
        if (s->menu() && s->menu()->actions().contains(a)) {
            vlm::test::elige_entrada(m, s);
            for (int i = 0; i < 200 && !s->menu()->isVisible(); ++i) QTest::qWait(10);
            m = s->menu();
            ASSERT_TRUE(m->isVisible()) << "the submenu " << s->text().toStdString() << " did not open";
            break;
        }
    ASSERT_TRUE(a->isEnabled()) << entrada;
    vlm::test::elige_entrada(m, a);
    Programa_Fixture::pinta();
    EXPECT_FALSE(panel.mn_Arbol->isVisible()) << "the menu stayed open after " << entrada;
}

// The visible entry of a menu panel's buttons (the drop-down's IcoM, the
// sub-menu's IcoB) that runs command `numero`; null when none shows it.
inline Ico1* entrada_visible(const std::vector<Ico1*>& v, const char* numero) {
    for (Ico1* b : v)
        if (b && b->isVisible() && b->Infomacion == numero) return b;
    return nullptr;
}

// A click on a listing's row of the Perfiles -> listados sub-menu (its
// command number n).
inline void desde_los_listados(F_vlm& w, const char* n) {
    auto& p = *w.Paneles;
    p.Sub_menu(5510, 3000, 0);
    Programa_Fixture::pinta();
    Ico1* boton = nullptr;
    for (Ico1* b : p.IcoB)
        if (b && b->isVisible() && b->Infomacion == n) boton = b;
    ASSERT_NE(boton, nullptr) << n;
    ASSERT_TRUE(boton->isEnabled()) << n;
    vlm::test::clic(boton, Qt::LeftButton);
    Programa_Fixture::pinta();
}

// The user's Esc while a longitudinal is walked: the walk resets the stop
// request as it starts, and the key comes at its first step after.
struct Esc_En_El_Longitudinal {
    std::function<void()> previa;
    bool pulsada = false;
    explicit Esc_En_El_Longitudinal(QWidget& ventana) {
        vlm::perf::Pon_Aborto("Si");
        previa = vlm::perf::Pon_Atiende_Eventos(nullptr);
        vlm::perf::Pon_Atiende_Eventos([this, &ventana] {
            if (!pulsada && !vlm::perf::Aborto_Pedido()) {
                pulsada = true;
                QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(&ventana, &e);
            }
            if (previa) previa();
        });
    }
    ~Esc_En_El_Longitudinal() {
        vlm::perf::Pon_Atiende_Eventos(previa);
        vlm::perf::Pon_Aborto("No");
    }
    Esc_En_El_Longitudinal(const Esc_En_El_Longitudinal&) = delete;
    Esc_En_El_Longitudinal& operator=(const Esc_En_El_Longitudinal&) = delete;
};

// The user's Esc at the first message pump of the n-th triangulation of a
// terrain model (its core) while this lives; with `y_curvas`, of the n-th
// long computation counting the contours' too (each asks before it stops).
// `al_pulsar` runs just before the key. Counts what it saw.
struct Esc_En_La_Triangulacion {
    std::function<void()> previa, al_pulsar;
    int triangulaciones = 0;
    bool triangulando = false, pulsada = false;
    Esc_En_La_Triangulacion(QWidget& ventana, int n, bool y_curvas = false, std::function<void()> antes = {})
        : al_pulsar(std::move(antes)) {
        auto& bomba = vlm::servicio_proceso().Atiende_Mensajes;
        previa = bomba;
        bomba = [this, &ventana, n, y_curvas] {
            const bool ahora = Estado_Triangulacion == 1 || (y_curvas && Estado_Triangulacion == 3);
            if (ahora && !triangulando) ++triangulaciones;
            triangulando = ahora;
            if (!pulsada && triangulando && triangulaciones == n) {
                pulsada = true;
                if (al_pulsar) al_pulsar();
                QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(&ventana, &e);
            }
            if (previa) previa();
        };
    }
    ~Esc_En_La_Triangulacion() { vlm::servicio_proceso().Atiende_Mensajes = previa; }
    Esc_En_La_Triangulacion(const Esc_En_La_Triangulacion&) = delete;
    Esc_En_La_Triangulacion& operator=(const Esc_En_La_Triangulacion&) = delete;
};

// A place of the current drawing and how far it lies from what it keeps
// clear of.
struct Punto_Apartado {
    double x = 0, y = 0, distancia = -1;
};

// The contour vertex of the current drawing farthest from every vertex of
// polyline `pol`: a click there picks the contour, not the polyline.
inline Punto_Apartado curva_lejos_de_la_polilinea(std::int32_t pol) {
    const auto& d = Dibujo_Actual;
    const auto& P = d.Pt;
    const auto& l = d.Cn.Cn[static_cast<std::size_t>(pol)];
    Punto_Apartado r;
    for (std::int32_t n = 1; n <= d.Cv.NoCurvas; ++n) {
        const auto& c = d.Cv.Cv[static_cast<std::size_t>(n)];
        for (std::int32_t k = 1; k <= c.nVer; ++k) {
            const auto& v = c.Ver[static_cast<std::size_t>(k)];
            double cerca = 1e300;
            for (std::int32_t j = 1; j <= l.nVer; ++j) {
                const auto p = static_cast<std::size_t>(l.Ver[static_cast<std::size_t>(j)]);
                cerca = std::min(cerca, std::hypot(P.X[p] - v.X, P.Y[p] - v.Y));
            }
            if (cerca > r.distancia) r = {v.X, v.Y, cerca};
        }
    }
    return r;
}

// The point of polyline `pol`, at tenths of its sides, farthest from every
// contour vertex of the current drawing: a click there picks the line
// itself, whatever the view's scale.
inline Punto_Apartado polilinea_lejos_de_las_curvas(std::int32_t pol) {
    const auto& d = Dibujo_Actual;
    const auto& P = d.Pt;
    const auto& l = d.Cn.Cn[static_cast<std::size_t>(pol)];
    Punto_Apartado r;
    for (std::int32_t j = 1; j < l.nVer; ++j) {
        const auto a = static_cast<std::size_t>(l.Ver[static_cast<std::size_t>(j)]);
        const auto b = static_cast<std::size_t>(l.Ver[static_cast<std::size_t>(j + 1)]);
        for (double t = 0.1; t < 0.95; t += 0.1) {
            const double px = P.X[a] + t * (P.X[b] - P.X[a]), py = P.Y[a] + t * (P.Y[b] - P.Y[a]);
            double cerca = 1e300;
            for (std::int32_t n = 1; n <= d.Cv.NoCurvas; ++n) {
                const auto& c = d.Cv.Cv[static_cast<std::size_t>(n)];
                for (std::int32_t k = 1; k <= c.nVer; ++k) {
                    const auto& v = c.Ver[static_cast<std::size_t>(k)];
                    cerca = std::min(cerca, std::hypot(px - v.X, py - v.Y));
                }
            }
            if (cerca > r.distancia) r = {px, py, cerca};
        }
    }
    return r;
}
