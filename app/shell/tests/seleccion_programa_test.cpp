// The selection in the installed program: a window dragged over the
// example, select all from the area's menu, the rotated window 9057, the
// properties panel following it, and copy and paste through the selection
// file, whose bytes an independent reader checks.
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidgetItemIterator>

#include <filesystem>
#include <fstream>
#include <functional>
#include <algorithm>
#include <cstdio>
#include <set>

#include "app/commands/motor/caja_ordenes_qt.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/raton_dibujo.h"
#include "app/commands/motor/teclas_orden.h"
#include "app/commands/paneles/panel_propiedades.h"
#include "app/core/entities/capas.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/arbol.h"
#include "app/core/model/arbol_panel.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/seleccion.h"
#include "app/core/model/borra.h"
#include "app/core/model/transformadas.h"
#include "app/project/gestion_dibujos.h"
#include "app/render/redibujo_planta.h"
#include "app/render/teselas_planta.h"
#include "app/services/proceso.h"
#include "app/shell/tests/programa_comun.h"
#include "app/shell/vista/vista_caja.h"
#include "app/shell/vista/vista_zoom.h"
#include "libs/Cmdfindr/C_Comandos_Rf.h"
#include "libs/Vlm4_Printer/f_Tril.h"
#include "libs/Vlm4_formularios/f_imput.h"
#include "vlm_test/modal.h"
#include "platform/clipboard/portapapeles.h"

namespace {

struct Seleccion_Programa : Programa_Fixture {
    explicit Seleccion_Programa(const char* ejemplo = "Parcela.vel") : Programa_Fixture(ejemplo) {}
    void raton(QEvent::Type t, QPoint p, Qt::MouseButton boton, Qt::MouseButtons botones) {
        QWidget* area = w->draw;
        QMouseEvent e(t, p, area->mapToGlobal(p), boton, botones, Qt::NoModifier);
        QApplication::sendEvent(area, &e);
        pinta();
    }
    void clic(QPoint p) {
        raton(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
        raton(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
        raton(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    }
    // A window over the middle half of the view, dragged rightwards: the
    // first point it selects (0 when it selects none).
    int selecciona_el_centro() {
        const QRect r = w->draw->rect();
        clic(r.center() - QPoint(r.width() / 4, r.height() / 4));
        clic(r.center() + QPoint(r.width() / 4, r.height() / 4));
        return Dibujo_Actual.Sel_Pun.n > 0 ? Dibujo_Actual.Sel_Pun.L[1] : 0;
    }
    // The displayed points on layers that are on inside the pixel rectangle
    // a-b, edges included, counted straight from the drawing.
    static std::set<int> puntos_en(QPoint a, QPoint b) {
        const double x1 = Pantalla_a_X(a.x()), x2 = Pantalla_a_X(b.x());
        const double y1 = Pantalla_a_Y(a.y()), y2 = Pantalla_a_Y(b.y());
        const auto& d = Dibujo_Actual;
        std::set<int> r;
        for (int i = 1; i <= d.Pt.nPtos; ++i) {
            const double x = d.Pt.X[i], y = d.Pt.Y[i];
            if (x >= std::min(x1, x2) && x <= std::max(x1, x2) && y >= std::min(y1, y2) && y <= std::max(y1, y2) &&
                es_cierto(d.Cp.Capas[d.Pt.CapaP[i]].activa))
                r.insert(i);
        }
        return r;
    }
    static std::set<int> lista(const t_Lista_Sel& s) {
        std::set<int> r;
        for (int k = 1; k <= s.n; ++k) r.insert(s.L[k]);
        return r;
    }
};

TEST_F(Seleccion_Programa, AWindowDraggedRightwardsSelectsWhatLiesInsideAndThePanelShowsIt) {
    ASSERT_GT(Dibujo_Actual.Pt.nPtos, 10);
    const QRect r = w->draw->rect();
    const QPoint a = r.center() - QPoint(r.width() / 4, r.height() / 4), b = r.center() + QPoint(r.width() / 4, r.height() / 4);
    const auto esperados = puntos_en(a, b);
    ASSERT_FALSE(esperados.empty());
    clic(a);
    clic(b);
    const auto& d = Dibujo_Actual;
    // Every point inside, and the vertex points of the polylines taken.
    std::set<int> s = lista(d.Sel_Pun);
    for (int i : esperados) EXPECT_TRUE(s.count(i)) << i;
    EXPECT_EQ(static_cast<int>(s.size()), d.Sel_Pun.n);  // no repeats
    EXPECT_EQ(w->uP1->ComEnt->itemText(0).toStdString(), "Puntos (" + std::to_string(d.Sel_Pun.n) + ")");
    EXPECT_GT(w->uP1->Width_Tw(), 1);
    // "@1" in the panel's "Vértice Z" raises every selected point by 1 m, and
    // undo (1831, Ctrl+Z) puts them back.
    const int p = d.Sel_Pun.L[1];
    const double z0 = d.Pt.z[p];
    guion.imputs.push_back({"@1"});
    vlm::test::doble_clic(w->uP1->Text1[14], Qt::LeftButton);
    pinta();
    EXPECT_DOUBLE_EQ(d.Pt.z[p], z0 + 1);
    EXPECT_EQ(guion.imputs_pedidos.back().second, "Vértice Z");
    orden("1831");
    EXPECT_DOUBLE_EQ(d.Pt.z[p], z0);
    // Esc through the engine empties it and the panel says so.
    vlm::ordenes::Menu_Raton_Elige("mn_Raton1_Cancelar");
    pinta();
    EXPECT_EQ(d.Sel_Pun.n, 0);
    EXPECT_EQ(w->uP1->ComEnt->currentText().toStdString(), "No hay selección");
}

// A key typed into a panel field opens the real input box with that key as
// its first character; what the user goes on typing follows it.
TEST_F(Seleccion_Programa, TypingIntoAPanelFieldKeepsTheFirstKey) {
    const int p = selecciona_el_centro();
    ASSERT_GT(p, 0);
    const auto& d = Dibujo_Actual;
    QLineEdit* campo = w->uP1->Text1[14];  // "Vértice Z"
    std::string visto;
    // The real window, not a scripted answer.
    vlm::Servicio_Dialogos* guionado = vlm::set_servicio_dialogos(nullptr);
    vlm::test::responde<f_Imput>(
        [&](f_Imput& f) {
            QTest::keyClicks(f.TxtInput, "23.5");
            visto = f.TxtInput->text().toStdString();
            f.cmdAceptar->click();
        },
        [&] { QTest::keyClicks(campo, "1"); });
    vlm::set_servicio_dialogos(guionado);
    pinta();
    EXPECT_EQ(visto, "123.5");
    EXPECT_DOUBLE_EQ(d.Pt.z[p], 123.5);
}

// A field of the properties panel takes what the user types into it, not
// the keys meant for the program: after a value was applied there (the
// field keeps the focus, and Enter applies it again), a typed command
// number goes where it goes from the drawing and asks no value; F12 opens
// the command finder from the field as from anywhere in the window.
TEST_F(Seleccion_Programa, UnCampoDelPanelNoTomaLasTeclasDelPrograma) {
    const int p = selecciona_el_centro();
    ASSERT_GT(p, 0);
    const auto& d = Dibujo_Actual;
    const double z0 = d.Pt.z[p];
    QLineEdit* campo = w->uP1->Text1[14];  // "Vértice Z"
    guion.imputs.push_back({"@1"});
    vlm::test::doble_clic(campo, Qt::LeftButton);
    pinta();
    ASSERT_DOUBLE_EQ(d.Pt.z[p], z0 + 1);
    const std::size_t pedidos = guion.imputs_pedidos.size();
    campo->setFocus();
    QTest::keyClicks(campo, "2157");
    pinta();
    EXPECT_EQ(guion.imputs_pedidos.size(), pedidos) << "a value was asked";
    EXPECT_DOUBLE_EQ(d.Pt.z[p], z0 + 1);
    EXPECT_NE(w->focusWidget(), campo) << "the field kept the keys";
    // A click in the field, and what is typed is its value again.
    guion.imputs.push_back({"7"});
    vlm::test::clic(campo, Qt::LeftButton);
    QTest::keyClicks(campo, "7");
    pinta();
    ASSERT_EQ(guion.imputs_pedidos.size(), pedidos + 1);
    EXPECT_DOUBLE_EQ(d.Pt.z[p], 7);

    bool buscador = false;
    vlm::test::Opciones_Respuesta pronto;
    pronto.espera_ms = 5000;
    vlm::test::responde<fmComandos>(
        [&](fmComandos& f) {
            buscador = true;
            f.reject();
        },
        [&] {
            campo->setFocus();
            QTest::keyClick(campo, Qt::Key_F12);
        },
        pronto);
    EXPECT_TRUE(buscador);
    // And from the panel itself, off its fields.
    buscador = false;
    vlm::test::responde<fmComandos>(
        [&](fmComandos& f) {
            buscador = true;
            f.reject();
        },
        [&] { QTest::keyClick(w->uP1, Qt::Key_F12); }, pronto);
    EXPECT_TRUE(buscador);
    EXPECT_DOUBLE_EQ(d.Pt.z[p], 7);
}

// The area's menu never shows "Pegar selección en su sitio": the paste into
// a new drawing is reached through "Copiar y pegar selección"; the paste
// into the drawing shows, enabled once something was copied.
TEST_F(Seleccion_Programa, ElMenuDelDibujoNoMuestraElPegadoEnUnDibujoNuevo) {
    Dibujo_Actual.Pol_Cursor = 1;
    vlm::servicio_seleccion().Sel_Pol_Añade(1);
    vlm::ordenes::Menu_Raton_Elige("mn_copia_sel");
    bool pegar = false;
    for (const auto& e : vlm::ordenes::Menu_Raton_Construye()) {
        if (e.nombre == "mn_pegar_sel_nueco") {
            EXPECT_FALSE(e.visible);
        }
        if (e.nombre == "mn_pegar_sel") pegar = e.visible && e.enabled;
    }
    EXPECT_TRUE(pegar);
}

// The area's menu with a selection reads, as shown, "Copiar", "Copiar y
// Pegar selección en un Dibujo nuevo" and, once copied, "Pegar con
// Cooodenadas Originales "; "Copiar" picked by a click copies once.
TEST_F(Seleccion_Programa, ElMenuDelDibujoNombraLaCopiaYElPegado) {
    Dibujo_Actual.Pol_Cursor = 1;
    vlm::servicio_seleccion().Sel_Pol_Añade(1);
    QWidget* area = w->draw;
    const QPoint centro = area->rect().center();
    auto menu = [&](const QString& elige) {
        QStringList entradas;
        QTimer t;
        t.setInterval(20);
        QObject::connect(&t, &QTimer::timeout, [&] {
            auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!m || !entradas.isEmpty()) return;
            QAction* clic = nullptr;
            for (auto* a : m->actions()) {
                if (a->isSeparator() || !a->isVisible()) continue;
                entradas << a->text() + (a->isEnabled() ? "" : " (off)");
                if (a->text() == elige && a->isEnabled()) clic = a;
            }
            if (!clic) {
                m->close();
                return;
            }
            vlm::test::elige_entrada(m, clic);
        });
        t.start();
        vlm::test::pulsa(area, Qt::RightButton, {}, centro);
        vlm::test::suelta(area, Qt::RightButton, {}, centro);
        t.stop();
        return entradas;
    };
    QStringList e = menu("Copiar");
    EXPECT_TRUE(e.contains("Copiar")) << e.join(" | ").toStdString();
    EXPECT_TRUE(e.contains(QString::fromUtf8("Copiar y Pegar selección en un Dibujo nuevo"))) << e.join(" | ").toStdString();
    for (const QString& x : e) EXPECT_FALSE(x.startsWith(QString::fromUtf8("Pegar selección"))) << x.toStdString();
    vlm::servicio_seleccion().Sel_Pol_Añade(1);
    e = menu("");
    EXPECT_TRUE(e.contains("Pegar con Cooodenadas Originales ")) << e.join(" | ").toStdString();
    EXPECT_FALSE(e.contains("Pegar con Cooodenadas Originales creando un dibujo nuevo")) << e.join(" | ").toStdString();
}

TEST_F(Seleccion_Programa, SelectAllFromTheAreaMenuThenTheRotatedWindowAddsNothingTwice) {
    vlm::ordenes::Menu_Raton_Elige("mn_selecionar_todo3");
    pinta();
    const auto& d = Dibujo_Actual;
    EXPECT_EQ(d.Sel_Pol.n, d.Cn.NoPoli);
    EXPECT_GT(d.Sel_Pun.n, 0);
    Sel_Anula();
    // 9057: three clicks, base line across the middle, width upwards.
    orden("9057");
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "VenEnt 3P");
    const QRect r = w->draw->rect();
    const QPoint p1 = r.center() + QPoint(-r.width() / 3, r.height() / 4);
    const QPoint p2 = r.center() + QPoint(r.width() / 3, r.height() / 4);
    const QPoint p3 = r.center() + QPoint(0, -r.height() / 4);
    clic(p1);
    clic(p2);
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "VenEnt 3PS");
    clic(p3);
    EXPECT_TRUE(vlm::ordenes::interaccion().Orden_Actual.empty());
    // The window is axis-parallel here: its points are those of the rectangle.
    const auto esperados = puntos_en(QPoint(p1.x(), p3.y()), p2);
    const auto s = lista(d.Sel_Pun);
    ASSERT_FALSE(esperados.empty());
    for (int i : esperados) EXPECT_TRUE(s.count(i)) << i;
    EXPECT_EQ(En_Proceso, 0);  // the busy state ended
}

// Select all and a window dragged rightwards on a model of the example:
// select all takes every point on a layer that is on and every triangle, and
// the marks of both painted in tiles on the workers (the example standing
// for a large survey by the tiles' threshold) are the picture the drawers'
// loops give, at full extent and zoomed in, where the marks overlap less and
// the triangles' sides are long.
TEST_F(Seleccion_Programa, LargeSelectionsMarkInTilesAsTheLoopsDrawThem) {
    auto& T = vlm::render::Teselas_Planta;
    const auto umbral = T.Umbral;
    guion.cajas.respuestas.clear();
    vlm::test::responde<f_Tril>([](f_Tril& f) { f.Aceptar(); }, [this] { orden("2611"); });
    guion.cajas.respuestas.push_back(vlm::platform::resp::No);
    auto& d = Dibujo_Actual;
    ASSERT_GT(d.Tr.NoTri, 100);
    d.Pun.DibujaPtos = 1;
    d.Tri.DibujarTrianulos = 1;
    d.Tri.DibujarCurvado = 0;
    std::set<int> encendidos;
    for (int i = 1; i <= d.Pt.nPtos; ++i)
        if (es_cierto(d.Cp.Capas[d.Pt.CapaP[i]].activa)) encendidos.insert(i);
    const QRect r = w->draw->rect();
    const QPoint a = r.center() - QPoint(r.width() / 4, r.height() / 4), b = r.center() + QPoint(r.width() / 4, r.height() / 4);
    const struct {
        const char* orden;
        std::function<void()> haz;
    } casos[] = {
        {"todo", [] { vlm::ordenes::Menu_Raton_Elige("mn_selecionar_todo3"); }},
        {"ventana", [&] { clic(a), clic(b); }},
    };
    QImage sin_marcas;
    auto selecciona = [&](std::int64_t umbral_marcas, const std::function<void()>& haz) {
        T.Umbral = std::int64_t{1} << 40;  // the same picture under the marks
        Sel_Anula();
        if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
        pinta();
        sin_marcas = imagen();
        T.Umbral = umbral_marcas;
        haz();
        vlm::render::Redibujo_Aplazado_Espera();
        pinta();
        T.Umbral = umbral;
        return imagen();
    };
    for (int acercado : {0, 2}) {
        for (int k = 0; k < acercado; ++k) Zoom_dibuja(1, false);
        pinta();
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(c.orden) + " " + std::to_string(acercado));
            const QImage bucle = selecciona(std::int64_t{1} << 40, c.haz);
            const auto tomados = lista(d.Sel_Pun);
            if (c.orden == std::string("todo")) {
                EXPECT_EQ(tomados, encendidos);
                EXPECT_EQ(d.Sel_Tri.n, d.Tr.NoTri);
            } else {
                for (int i : puntos_en(a, b)) EXPECT_TRUE(tomados.count(i)) << i;
            }
            const QImage teselas = selecciona(1, c.haz);
            EXPECT_EQ(lista(d.Sel_Pun), tomados);
            ASSERT_EQ(bucle.size(), teselas.size());
            int distintos = 0;
            for (int y = 0; y < bucle.height(); ++y)
                for (int x = 0; x < bucle.width(); ++x) distintos += bucle.pixel(x, y) != teselas.pixel(x, y);
            EXPECT_EQ(distintos, 0);
            EXPECT_NE(bucle, sin_marcas);
        }
    }
}

// An independent reader of the selection file, from its record layout.
const char* const Lector = R"PY(
import struct, sys
b = open(sys.argv[1], 'rb').read()
o = 0
def u(f):
    global o
    v = struct.unpack_from('<' + f, b, o); o += struct.calcsize('<' + f); return v[0]
def txt():
    global o
    n = u('h'); s = b[o:o + n]; o += n; return s.decode('cp1252')
def arr(el):
    d = u('h')
    if d == 0: return []
    n = u('i'); lb = u('i')
    return [el() for _ in range(n)]
txt(); txt()
u('i'); txt(); [u('d') for _ in range(5)]; txt(); [u('d') for _ in range(6)]
np_ = u('i'); arr(txt); X = arr(lambda: u('d')); arr(lambda: u('d')); arr(lambda: u('d')); arr(txt); arr(txt); arr(lambda: u('h'))
u('i'); arr(lambda: u('i')); arr(lambda: u('i')); arr(lambda: u('i')); u('i')
npol = u('i')
def con():
    nv = u('i'); ver = arr(lambda: u('i')); col = u('i'); capa = u('i'); return (nv, ver, col, capa)
pols = arr(con)
ok = all(1 <= v <= np_ for (nv, ver, c, k) in pols[1:npol + 1] for v in ver[1:nv + 1])
print(np_, npol, 'ok' if ok else 'mal', len(X) >= np_ + 1)
)PY";

TEST_F(Seleccion_Programa, CopyingPolylines5And9RenumbersThemAndThePasteAddsThem) {
    auto& d = Dibujo_Actual;
    // Polylines up to nine over the example's points, each of its own colour.
    ASSERT_GE(d.Pt.nPtos, 12);
    while (d.Cn.NoPoli < 9) {
        const int n = ++d.Cn.NoPoli;
        d.Cn.Cn.ReDimPreserve(n);
        auto& c = d.Cn.Cn[n];
        c.nVer = 3;
        c.Ver.ReDim(3);
        c.Ver[0] = 0;
        for (int v = 1; v <= 3; ++v) c.Ver[v] = n + v;
        c.col = 1000 + n;
        c.Capa = 1;
    }
    const int a = 5, b = 9;
    d.Pol_Cursor = a;
    vlm::servicio_seleccion().Sel_Pol_Añade(a);
    vlm::servicio_seleccion().Sel_Pol_Añade(b);
    pinta();
    ASSERT_EQ(d.Sel_Pol.n, 2);
    std::set<int> vertices;
    for (int p : {a, b})
        for (int v = 1; v <= d.Cn.Cn[p].nVer; ++v) vertices.insert(d.Cn.Cn[p].Ver[v]);
    vlm::ordenes::Menu_Raton_Elige("mn_copia_sel");
    const auto& c = Dibujo_Seleccion;
    ASSERT_EQ(c.Cn.NoPoli, 2);
    EXPECT_EQ(c.Cn.Cn[1].col, d.Cn.Cn[a].col);
    EXPECT_EQ(c.Cn.Cn[2].nVer, d.Cn.Cn[b].nVer);
    EXPECT_EQ(c.Pt.nPtos, static_cast<int>(vertices.size()));
    // The clipboard names this copy; the file's record reads back elsewhere.
    const std::string portapapeles = vlm::platform::portapapeles().texto();
    EXPECT_NE(portapapeles.find("Copia nº " + Sel_Id_Copia), std::string::npos) << portapapeles;
    const auto py = vlm::test::ejecuta({"python3", "-c", Lector, vlm::Ruta_Sel_vpp()},
                                       vlm::test::opciones().sin_errores().limite(30));
    ASSERT_FALSE(py.vencido);
    EXPECT_EQ(QString::fromStdString(py.salida).trimmed().toStdString(), std::to_string(vertices.size()) + " 2 ok True");
    // The paste appends them, renumbered after the drawing's own.
    const int polis = d.Cn.NoPoli, puntos = d.Pt.nPtos;
    vlm::ordenes::Menu_Raton_Elige("mn_pegar_sel");
    pinta();
    EXPECT_EQ(d.Cn.NoPoli, polis + 2);
    EXPECT_EQ(d.Pt.nPtos, puntos + static_cast<int>(vertices.size()));
    EXPECT_GT(d.Cn.Cn[polis + 1].Ver[1], puntos);
    EXPECT_EQ(d.Sel_Pun.n, static_cast<int>(vertices.size()));
    // Another run of the program has no copy of its own: the clipboard that
    // names this copy makes it paste the file.
    Sel_Copiada = false;
    Dibujo_Seleccion = {};
    const int polis2 = d.Cn.NoPoli;
    vlm::ordenes::Menu_Raton_Elige("mn_pegar_sel");
    pinta();
    EXPECT_EQ(d.Cn.NoPoli, polis2 + 2);
    // Another program's text on the clipboard: this run still offers its
    // own copy; a run without one has nothing to paste any more.
    vlm::platform::portapapeles().pon_texto("Velmora 2026 y algo más");
    auto activa = [](const char* n) {
        for (const auto& e : vlm::ordenes::Menu_Raton_Construye())
            if (e.nombre == n) return e.enabled;
        return false;
    };
    EXPECT_TRUE(activa("mn_pegar_sel"));
    Sel_Copiada = false;
    vlm::ordenes::interaccion().Sel_Copiada = false;
    Dibujo_Seleccion = {};
    EXPECT_FALSE(activa("mn_pegar_sel"));
    vlm::ordenes::Menu_Raton_Elige("mn_pegar_sel");
    EXPECT_EQ(d.Cn.NoPoli, polis2 + 2);
    // Nothing selected: the copy says so and keeps the file.
    Sel_Anula();
    guion.cajas.respuestas.push_front(vlm::platform::resp::OK);
    vlm::ordenes::Menu_Raton_Elige("mn_copia_sel");
    EXPECT_TRUE(mensaje_visto("No hay ninguna entidad seleccionada"));
}

TEST_F(Seleccion_Programa, CopyAndPasteIntoANewDrawingOfItsKind) {
    auto& d = Dibujo_Actual;
    d.Pol_Cursor = 1;
    vlm::servicio_seleccion().Sel_Pol_Añade(1);
    const int n = d.Sel_Pun.n;
    ASSERT_GT(n, 0);
    const int dibujos = Dibujos.N;
    vlm::ordenes::Menu_Raton_Elige("mn_copia_y_Pega_sel");
    pinta();
    EXPECT_EQ(Dibujos.N, dibujos + 1);
    EXPECT_EQ(Dibujos.a, Dibujos.N);  // the new drawing is the current one
    EXPECT_EQ(d.Pt.nPtos, n);
    EXPECT_EQ(d.Cn.NoPoli, 1);
}

// The drawings tree's header counts the drawings the tree shows, also after
// a paste into a new drawing and "<<"; ">" walks round the tree's drawings
// and its header's place never passes their count.
TEST_F(Seleccion_Programa, LaCabeceraDelArbolCuentaLosDibujosQueMuestra) {
    Dibujo_Actual.Pol_Cursor = 1;
    vlm::servicio_seleccion().Sel_Pol_Añade(1);
    vlm::ordenes::Menu_Raton_Elige("mn_copia_y_Pega_sel");
    pinta();
    auto& panel = *w->FraArbol;
    std::set<std::int32_t> dibujos;  // the store indices of the tree's drawing nodes
    for (QTreeWidgetItemIterator it(panel.TreeView1); *it; ++it) {
        const std::string k = panel.TreeView1->Clave(*it);
        if (!vlm::Nodo_Carpeta(k)) dibujos.insert(vlm::Indice_de_Clave(k));
    }
    ASSERT_GE(dibujos.size(), 2u);
    auto cabecera = [&] {
        int pos = -1, cuenta = -1;
        EXPECT_EQ(std::sscanf(panel.labD->text().toStdString().c_str(), "%d / %d", &pos, &cuenta), 2)
            << panel.labD->text().toStdString();
        return std::pair{pos, cuenta};
    };
    EXPECT_EQ(cabecera().second, static_cast<int>(dibujos.size())) << "after the paste";
    vlm::test::clic(panel.cmDbj[3], Qt::LeftButton);  // "<<"
    pinta();
    EXPECT_EQ(cabecera().second, static_cast<int>(dibujos.size())) << "after <<";
    std::set<std::int32_t> vistos;
    for (std::size_t k = 0; k < 2 * dibujos.size(); ++k) {
        vlm::test::clic(panel.cmDbj[1], Qt::LeftButton);  // ">"
        pinta();
        SCOPED_TRACE(k);
        EXPECT_EQ(dibujos.count(Dibujos.a), 1u) << Dibujos.a;
        const auto [pos, cuenta] = cabecera();
        EXPECT_EQ(cuenta, static_cast<int>(dibujos.size()));
        EXPECT_GE(pos, 1);
        EXPECT_LE(pos, cuenta);
        vistos.insert(Dibujos.a);
    }
    EXPECT_EQ(vistos, dibujos);  // every drawing of the tree, and only those
}

}  // namespace

// A command that works on a selection, started with nothing selected, waits
// for one: Esc after the first corner of the window drops that rectangle
// and keeps the command waiting; a second Esc ends it. Both from the command
// box, which has the keys while its strip shows, and from the window.
TEST_F(Seleccion_Programa, EscEnLaPrimeraEsquinaQuitaLaVentanaYLaOrdenSigue) {
    auto& st = vlm::ordenes::interaccion();
    const QRect r = w->draw->rect();
    for (bool desde_la_caja : {true, false}) {
        SCOPED_TRACE(desde_la_caja ? "caja" : "ventana");
        orden("3012");  // move the selection
        ASSERT_TRUE(st.Seleccion_Libre);
        clic(r.center() + QPoint(r.width() / 5, r.height() / 7));
        ASSERT_TRUE(st.Ventana_Pendiente);
        QWidget* destino = desde_la_caja ? static_cast<QWidget*>(w->picSts->txtSts) : w.get();
        if (desde_la_caja) { ASSERT_TRUE(w->picSts->isVisible()); }
        QTest::keyClick(destino, Qt::Key_Escape);
        pinta();
        EXPECT_FALSE(st.Ventana_Pendiente);
        EXPECT_FALSE(Dibujo_Actual.Ventana_Sel);
        EXPECT_TRUE(st.Seleccion_Libre);
        QTest::keyClick(destino, Qt::Key_Escape);
        pinta();
        EXPECT_FALSE(st.Seleccion_Libre);
    }
}

// A paste keeps one layer per name: what it brings on a layer the drawing
// already has goes to that layer, and only layers of new names are added.
TEST_F(Seleccion_Programa, ElPegadoNoRepiteCapasDeNombresQueYaHay) {
    auto& d = Dibujo_Actual;
    auto nombres = [&] {
        std::multiset<std::string> r;
        for (int i = 1; i <= d.Cp.nocap; ++i) r.insert(d.Cp.Capas[i].Nombre);
        return r;
    };
    auto capa_de_pol = [&](int p) { return d.Cn.Cn[p].Capa; };
    const auto capas = nombres();
    ASSERT_GE(capas.size(), 2u);
    d.Pol_Cursor = 1;
    vlm::servicio_seleccion().Sel_Pol_Añade(1);
    ASSERT_GT(d.Sel_Pun.n, 0);
    const int capa_pol = capa_de_pol(1), capa_pun = d.Pt.CapaP[d.Cn.Cn[1].Ver[1]];
    vlm::ordenes::Menu_Raton_Elige("mn_copia_sel");
    // Into the same drawing: no layer added, the copies on their layers.
    const int polis = d.Cn.NoPoli, puntos = d.Pt.nPtos;
    vlm::ordenes::Menu_Raton_Elige("mn_pegar_sel");
    pinta();
    ASSERT_EQ(d.Cn.NoPoli, polis + 1);
    EXPECT_EQ(nombres(), capas);
    EXPECT_EQ(capa_de_pol(polis + 1), capa_pol);
    EXPECT_EQ(d.Pt.CapaP[d.Cn.Cn[polis + 1].Ver[1]], capa_pun);
    EXPECT_GT(d.Cn.Cn[polis + 1].Ver[1], puntos);
    // Into a drawing with a layer of one of those names and another layer:
    // each name once, the polyline on the layer of its name.
    const std::string nombre_pol = d.Cp.Capas[capa_pol].Nombre;
    M_Añade_planta("Otra", false);
    ASSERT_EQ(d.Cn.NoPoli, 0);
    std::string n1 = nombre_pol, n2 = "Otra capa";
    std::int32_t color = 255, indice = 0, tiplin = 0;
    std::int16_t grosor = 1;
    bool actual = false;
    Capa_crea_nueva(n2, color, grosor, actual, tiplin, indice);
    Capa_Busca_o_Crea(n1, color, grosor, actual, tiplin, indice);
    const int en_destino = indice;
    vlm::ordenes::Menu_Raton_Elige("mn_pegar_sel");
    pinta();
    ASSERT_EQ(d.Cn.NoPoli, 1);
    const auto despues = nombres();
    for (const auto& n : despues) EXPECT_EQ(despues.count(n), 1u) << n;
    const auto& copia = Dibujo_Seleccion.Cp;
    for (int i = 1; i <= copia.nocap; ++i) EXPECT_EQ(despues.count(copia.Capas[i].Nombre), 1u) << copia.Capas[i].Nombre;
    EXPECT_EQ(despues.count("Otra capa"), 1u);
    EXPECT_EQ(capa_de_pol(1), en_destino);
    EXPECT_EQ(d.Cp.Capas[d.Pt.CapaP[d.Cn.Cn[1].Ver[1]]].Nombre, d.Cp.Capas[capa_pun].Nombre);
}

// The area's menu after a change of drawing offers no properties of the
// polyline that was under the pointer in the drawing left.
TEST_F(Seleccion_Programa, ElMenuDelAreaTrasCambiarDeDibujoNoOfreceLaPolilineaDelOtro) {
    auto& d = Dibujo_Actual;
    const int parcela = Dibujos.a;
    M_Añade_planta("Otra", false);
    for (int i = 0; i < 3; ++i) Ptos_crea_uno_NXYZC("", 1000 + 10 * i, 1000 + 5 * i, 0, "", 0);
    d.Cn.NoPoli = 1;
    d.Cn.Cn.ReDim(1);
    d.Cn.Cn[1].nVer = 3;
    d.Cn.Cn[1].Ver.ReDim(3);
    for (int v = 1; v <= 3; ++v) d.Cn.Cn[1].Ver[v] = v;
    d.Cn.Cn[1].Capa = 1;
    M_Dibujo("D", parcela);
    pinta();
    ASSERT_EQ(Dibujos.a, parcela);
    auto polilinea_ofrecida = [] {
        for (const auto& e : vlm::ordenes::Menu_Raton_Construye())
            if (e.nombre == "mn_Raton1_Pol") return e.visible;
        return false;
    };
    // With the snap on, the pointer over the example's boundary: its
    // properties are offered.
    const bool con_cercano = vlm::ordenes::interaccion().Snap_Punto;
    if (!con_cercano) orden("1862");
    ASSERT_TRUE(vlm::ordenes::interaccion().Snap_Punto);
    const auto& c = d.Cn.Cn[1];
    const double x = (d.Pt.X[c.Ver[1]] + d.Pt.X[c.Ver[2]]) / 2, y = (d.Pt.Y[c.Ver[1]] + d.Pt.Y[c.Ver[2]]) / 2;
    raton(QEvent::MouseMove, QPoint(vlm::Pantalla_X(x), vlm::Pantalla_Y(y)), Qt::NoButton, Qt::NoButton);
    ASSERT_EQ(vlm::ordenes::interaccion().Pol_Cercana, 1);
    EXPECT_TRUE(polilinea_ofrecida());
    // End: the last drawing, where nothing was under the pointer.
    QTest::keyClick(w.get(), Qt::Key_End);
    pinta();
    ASSERT_NE(Dibujos.a, parcela);
    ASSERT_EQ(d.Cn.NoPoli, 1);
    EXPECT_FALSE(polilinea_ofrecida());
    if (!con_cercano) orden("1862");  // the snap as it was
}

// A longitudinal and then a plan made from the tree's menu: the plan, stored
// last, stands in the tree under the plans, before the longitudinal. ">"
// walks the tree's order, and its header gives each drawing's place in that
// order: one more at each step, round to 1 after the last.
TEST_F(Seleccion_Programa, LaCabeceraDelArbolDaElPuestoQueRecorrenLasFlechas) {
    auto& panel = *w->FraArbol;
    desde_el_menu_del_arbol(*w, "mn_arb_c_Long");
    desde_el_menu_del_arbol(*w, "mn_arb_c_Planta");
    pinta();
    std::vector<std::int32_t> orden_arbol;  // store indices, in the tree's order
    for (QTreeWidgetItemIterator it(panel.TreeView1); *it; ++it) {
        const std::string k = panel.TreeView1->Clave(*it);
        if (!vlm::Nodo_Carpeta(k)) orden_arbol.push_back(vlm::Indice_de_Clave(k));
    }
    ASSERT_GE(orden_arbol.size(), 3u);
    ASSERT_FALSE(std::is_sorted(orden_arbol.begin(), orden_arbol.end())) << "the tree's order is the store's";
    const int cuenta = static_cast<int>(orden_arbol.size());
    vlm::test::clic(panel.cmDbj[3], Qt::LeftButton);  // "<<": the first drawing
    pinta();
    for (int paso = 0; paso <= cuenta; ++paso) {
        SCOPED_TRACE(paso);
        const int puesto = paso % cuenta + 1;
        EXPECT_EQ(Dibujos.a, orden_arbol[static_cast<std::size_t>(puesto - 1)]);
        int pos = -1, total = -1;
        ASSERT_EQ(std::sscanf(panel.labD->text().toStdString().c_str(), "%d / %d", &pos, &total), 2)
            << panel.labD->text().toStdString();
        EXPECT_EQ(pos, puesto);
        EXPECT_EQ(total, cuenta);
        vlm::test::clic(panel.cmDbj[1], Qt::LeftButton);  // ">"
        pinta();
    }
}

// A project with more drawings than the tree has rows for: whichever way the
// current drawing changes (the first and last arrows, ">" past the rows in
// sight, the End and Home keys), its row stands whole in the tree's view.
TEST_F(Seleccion_Programa, ElArbolMantieneALaVistaElDibujoActual) {
    auto& panel = *w->FraArbol;
    for (int k = 0; k < 30; ++k) desde_el_menu_del_arbol(*w, "mn_arb_c_Planta");
    pinta();
    auto* t = panel.TreeView1;
    auto a_la_vista = [&](const char* como) {
        SCOPED_TRACE(como);
        QTreeWidgetItem* n = t->Nodo("X" + std::to_string(Dibujos.a));
        ASSERT_NE(n, nullptr) << Dibujos.a;
        EXPECT_EQ(t->currentItem(), n);
        const QRect r = t->visualItemRect(n);
        EXPECT_TRUE(!r.isEmpty() && t->viewport()->rect().contains(r))
            << "row " << Dibujos.a << " at " << r.y() << "-" << r.bottom() << " of a view " << t->viewport()->height()
            << " px tall";
        // The header above names the same drawing: its place in the tree's order.
        int pos = -1, total = -1;
        ASSERT_EQ(std::sscanf(panel.labD->text().toStdString().c_str(), "%d / %d", &pos, &total), 2)
            << panel.labD->text().toStdString();
        EXPECT_EQ(pos, vlm::Arbol_Posicion(Dibujos.a).posicion);
        EXPECT_TRUE(panel.labClase->text().startsWith(QString::fromStdString(Dibujos.D[static_cast<std::size_t>(Dibujos.a)].Nombre)))
            << panel.labClase->text().toStdString();
    };
    // More rows than the view holds, or the test shows nothing.
    ASSERT_GT(t->visualItemRect(t->Nodo("X" + std::to_string(Dibujos.N))).bottom() -
                  t->visualItemRect(t->topLevelItem(0)).top(),
              2 * t->viewport()->height());
    a_la_vista("the plan made last");
    // Each way, in turn, and the view painted after every press.
    const auto boton = [&](int i) { return [&, i] { vlm::test::clic(panel.cmDbj[i], Qt::LeftButton); }; };
    const auto tecla = [&](Qt::Key k) { return [&, k] { QTest::keyClick(w.get(), k); }; };
    struct Paso {
        const char* como;
        std::function<void()> pulsa;
        int veces;
    };
    for (const Paso& p : {Paso{"<<", boton(3), 1}, Paso{">>", boton(2), 1}, Paso{"Home", tecla(Qt::Key_Home), 1},
                          Paso{">", boton(1), 25}, Paso{"End", tecla(Qt::Key_End), 1}}) {
        for (int k = 0; k < p.veces; ++k) {
            p.pulsa();
            pinta();
        }
        a_la_vista(p.como);
    }
}
