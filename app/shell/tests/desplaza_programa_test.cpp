// A pan of a large drawing in the program: the view shows the kept picture
// moved at once, the tiles are painted on the workers while events run, and
// the finished picture is the one a full redraw gives. The example project
// stands for a large one by lowering the tiles' threshold.
#include "app/shell/tests/programa_comun.h"

#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "app/commands/motor/despacho.h"
#include "app/core/entities/puntos.h"
#include "app/core/servicios/proceso.h"
#include "app/core/servicios/ventana.h"
#include "app/render/estado_planta.h"
#include "app/render/redibujo_planta.h"
#include "app/render/teselas_planta.h"
#include "app/shell/vista/vista_caja.h"
#include "app/shell/vista/vista_zoom.h"
#include "libs/Vlm4_Printer/f_Tril.h"
#include "vlm_test/modal.h"

namespace {

using vlm::render::Imagen_Provisional;
using vlm::render::Redibujo_Aplazado_En_Curso;
using vlm::render::Redibujo_Aplazado_Espera;
using vlm::render::Teselas_Planta;

struct Desplaza_Programa : Programa_Fixture {
    void SetUp() override {
        Programa_Fixture::SetUp();
        if (HasFatalFailure()) return;
        Teselas_Planta.Umbral = 1;
        Teselas_Planta.Hilos = 3;
        // The project's terrain model, built by its command.
        guion.cajas.respuestas.clear();
        vlm::test::responde<f_Tril>([](f_Tril& f) { f.Aceptar(); }, [] { orden("2611"); });
        guion.cajas.respuestas.push_back(vlm::platform::resp::No);
        auto& D = Dibujo_Actual;
        ASSERT_GT(D.Pt.nPtos, 100);
        ASSERT_GT(D.Tr.NoTri, 100);
        D.Pun.DibujaPtos = 1;
        D.Pols.DibujaPol = 1;
        D.Tri.DibujarTrianulos = 1;
        D.Tri.Contorno = 0;
        D.Tri.DibujarCurvado = 0;
        D.Tri.EstiloTriangulos = 2;
        // Zoomed in, so a pan brings new triangles and points in.
        Zoom_dibuja(1, false);
        Zoom_dibuja(1, false);
        pinta();
        ASSERT_FALSE(Redibujo_Aplazado_En_Curso());
    }
    void TearDown() override {
        vlm::render::Redibujo_Aplazado_Abandona();
        Teselas_Planta = {};
        Programa_Fixture::TearDown();
    }
    vlm::Vista_Caja& area() { return *static_cast<vlm::Vista_Caja*>(w->draw); }
    void raton(QEvent::Type t, QPoint p, Qt::MouseButton b, Qt::MouseButtons bs) {
        QMouseEvent e(t, QPointF(p), QPointF(area().mapToGlobal(p)), b, bs, Qt::NoModifier);
        QApplication::sendEvent(&area(), &e);
    }
    // A drag with the middle button by d, released without letting events run.
    void arrastra(QPoint d) {
        const QPoint a(300, 200);
        raton(QEvent::MouseButtonPress, a, Qt::MiddleButton, Qt::MiddleButton);
        raton(QEvent::MouseMove, a + d, Qt::NoButton, Qt::MiddleButton);
        raton(QEvent::MouseButtonRelease, a + d, Qt::MiddleButton, Qt::NoButton);
    }
    // The full redraw of the view as it stands, for comparison.
    static QImage completo() {
        Dibuja_Vista();
        EXPECT_FALSE(Redibujo_Aplazado_En_Curso());
        return imagen();
    }
    static int distintos(const QImage& a, const QImage& b) {
        if (a.size() != b.size()) return -1;
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
        return n;
    }
};

// Every pan: the kept picture moved at once (the strip it leaves in the
// background), the redraw finished between events, the full redraw's picture.
TEST_F(Desplaza_Programa, PanShowsTheMovedPictureAtOnceAndEndsAsAFullRedraw) {
    struct Caso {
        const char* nombre;
        QPoint d;          // the picture's move in pixels
        const char* orden;  // a key pan's command, or none for a drag
    };
    const int s = static_cast<int>(std::nearbyint(area().width() / 8.0));
    const Caso casos[] = {
        {"drag", {40, -30}, nullptr},
        {"drag back", {-57, 21}, nullptr},
        {"key right", {-s, 0}, "9353"},
        {"key up-left", {s, s}, "9357"},
        {"key down", {0, -s}, "9352"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QImage antes = imagen();
        const QColor fondo = vlm::platform::Color_Qt(area().Imagen().BackColor);
        if (c.orden) vlm::ordenes::Orden_Ejecuta(c.orden);
        else arrastra(c.d);
        ASSERT_TRUE(Redibujo_Aplazado_En_Curso());
        const QImage* q = Imagen_Provisional();
        ASSERT_NE(q, nullptr);
        ASSERT_EQ(q->size(), antes.size());
        int malos = 0;
        for (int y = 0; y < q->height(); ++y)
            for (int x = 0; x < q->width(); ++x) {
                const QPoint o = QPoint(x, y) - c.d;
                const QRgb debe =
                    antes.rect().contains(o) ? antes.pixel(o) : fondo.rgb();
                malos += q->pixel(x, y) != debe;
            }
        EXPECT_EQ(malos, 0);
        // What the area paints meanwhile is that picture (where no overlay
        // of the area lies over its picture).
        const QImage mostrada = area().grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage provisional = *q;
        ASSERT_TRUE(Redibujo_Aplazado_Espera());
        const QImage hecho = imagen();
        const QImage luego = area().grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(mostrada.size(), provisional.size());
        int otros = 0, vistos = 0;
        for (int y = 0; y < hecho.height(); ++y)
            for (int x = 0; x < hecho.width(); ++x) {
                if (luego.pixel(x, y) != hecho.pixel(x, y)) continue;
                ++vistos;
                otros += mostrada.pixel(x, y) != provisional.pixel(x, y);
            }
        EXPECT_GT(vistos, hecho.width() * hecho.height() / 2);
        EXPECT_EQ(otros, 0);
        EXPECT_EQ(distintos(hecho, completo()), 0);
        EXPECT_NE(distintos(hecho, antes), 0);
    }
}

// A second pan, or a zoom, while the first one's tiles are painted: the
// first one's tiles never land; the picture is the last view's.
TEST_F(Desplaza_Programa, ALaterPanOrZoomAbandonsTheStaleTiles) {
    struct Caso {
        const char* nombre;
        bool zoom;     // the second change is a step zoom, not a key pan
        int rondas;    // rounds of events between the two (the first one's tiles under way)
    };
    const Caso casos[] = {
        {"two pans at once", false, 0},
        {"pan then zoom", true, 0},
        {"two pans, tiles under way", false, 1},
        {"pan, tiles under way, then zoom", true, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        arrastra({35, 25});
        // The events already waiting (the first pass starts its tiles); a
        // small drawing may be finished by then.
        for (int i = 0; i < c.rondas; ++i) QCoreApplication::sendPostedEvents();
        const bool en_curso = Redibujo_Aplazado_En_Curso();
        if (c.rondas == 0) { ASSERT_TRUE(en_curso); }
        const QImage* q = Imagen_Provisional();
        const QImage mostrada = q ? *q : imagen();
        const QPoint d(-40, 10);
        if (c.zoom) Zoom_dibuja(1, false);
        else arrastra(d);
        EXPECT_EQ(Redibujo_Aplazado_En_Curso(), !c.zoom);
        // The second pan moves what the view showed, not the half-drawn picture.
        if (!c.zoom && en_curso) {
            const QImage* ahora = Imagen_Provisional();
            ASSERT_NE(ahora, nullptr);
            int malos = 0;
            for (int y = 0; y < ahora->height(); ++y)
                for (int x = 0; x < ahora->width(); ++x)
                    if (const QPoint o = QPoint(x, y) - d; mostrada.rect().contains(o))
                        malos += ahora->pixel(x, y) != mostrada.pixel(o);
            EXPECT_EQ(malos, 0);
        }
        ASSERT_TRUE(Redibujo_Aplazado_Espera());
        const QImage hecho = imagen();
        EXPECT_EQ(distintos(hecho, completo()), 0);
    }
}

// The drawing edited while the tiles are painted (its arrays regrown
// elsewhere, the old storage freed, points moved): the workers read none of
// it, so nothing is read after it is freed, and the next redraw shows the edit.
TEST_F(Desplaza_Programa, TheDrawingMayChangeWhileTheTilesArePainted) {
    arrastra({25, -35});
    auto& D = Dibujo_Actual;
    int rondas = 0;
    QElapsedTimer reloj;
    reloj.start();
    while (Redibujo_Aplazado_En_Curso()) {
        ASSERT_LT(reloj.elapsed(), 60000) << "the tiles never finished";
        auto x = D.Pt.X, y = D.Pt.Y;
        for (std::int32_t i = 1; i <= D.Pt.nPtos; ++i) x[i] += 0.5, y[i] -= 0.25;
        D.Pt.X = std::move(x), D.Pt.Y = std::move(y);
        auto v1 = D.Tr.V1, v2 = D.Tr.V2, v3 = D.Tr.V3;
        D.Tr.V1 = std::move(v2), D.Tr.V2 = std::move(v3), D.Tr.V3 = std::move(v1);
        ++rondas;
        QApplication::processEvents();
    }
    EXPECT_GT(rondas, 1);
    arrastra({-25, 35});
    ASSERT_TRUE(Redibujo_Aplazado_Espera());
    const QImage hecho = imagen();
    EXPECT_EQ(distintos(hecho, completo()), 0);
}

// The progress of the points' tiles shows while they land and is hidden at
// the end; Esc during the tiles stops them: the redraw ends, the view stays
// usable and the next redraw draws everything again.
TEST_F(Desplaza_Programa, ProgressShowsAndEscStopsThePanRedraw) {
    auto& p = vlm::servicio_proceso();
    {
        ASSERT_TRUE(p.Progreso);
        auto instalado = p.Progreso;
        std::vector<bool> visible;
        p.Progreso = [&](int a, int b, int v, bool ver) {
            visible.push_back(ver);
            instalado(a, b, v, ver);
        };
        arrastra({-20, 45});
        ASSERT_TRUE(Redibujo_Aplazado_Espera());
        p.Progreso = instalado;
        ASSERT_FALSE(visible.empty());
        EXPECT_TRUE(visible.front());
        EXPECT_FALSE(visible.back());
    }
    arrastra({20, -45});
    ASSERT_TRUE(Redibujo_Aplazado_En_Curso());
    auto antes = p.Aborto_Pedido;
    int preguntas = 0;
    p.Aborto_Pedido = [&] { return ++preguntas > 0; };
    ASSERT_TRUE(Redibujo_Aplazado_Espera());
    p.Aborto_Pedido = antes;
    EXPECT_GT(preguntas, 0);
    EXPECT_FALSE(Redibujo_Aplazado_En_Curso());
    EXPECT_TRUE(vlm::render::Estado_Planta.Dibujo_Abortar);
    // The next pan draws the whole picture again.
    arrastra({-20, 45});
    ASSERT_TRUE(Redibujo_Aplazado_Espera());
    const QImage hecho = imagen();
    EXPECT_EQ(distintos(hecho, completo()), 0);
}

// What the tiles need is gathered in slices, one per round of events here:
// events posted after the pan are taken before the points' tiles start, and
// the picture is still the full redraw's.
TEST_F(Desplaza_Programa, EventsRunBetweenTheSlicesOfTheGathering) {
    auto& p = vlm::servicio_proceso();
    const auto instalado = p.Progreso;
    struct Repone {
        std::function<void(int, int, int, bool)>& hook;
        std::function<void(int, int, int, bool)> antes;
        ~Repone() { hook = antes; }
    } repone{p.Progreso, instalado};
    int marcas = 0, antes_de_teselas = -1;
    p.Progreso = [&](int a, int b, int v, bool ver) {
        if (ver && antes_de_teselas < 0) antes_de_teselas = marcas;
        instalado(a, b, v, ver);
    };
    // Slices of an eighth of the points, one for each round of events.
    Teselas_Planta.Recogida_ms = 0;
    Teselas_Planta.Tajada = std::max(Dibujo_Actual.Pt.nPtos / 8, 1);
    arrastra({30, -20});
    ASSERT_TRUE(Redibujo_Aplazado_En_Curso());
    QElapsedTimer reloj;
    reloj.start();
    while (Redibujo_Aplazado_En_Curso()) {
        ASSERT_LT(reloj.elapsed(), 60000) << "the redraw never finished";
        QMetaObject::invokeMethod(qApp, [&] { ++marcas; }, Qt::QueuedConnection);
        QCoreApplication::sendPostedEvents();
    }
    // The points' pixels and their cells, eight slices each, each followed by an event.
    EXPECT_GE(antes_de_teselas, 16);
    const QImage hecho = imagen();
    EXPECT_EQ(distintos(hecho, completo()), 0);
}

// The drawing shrinks between two slices of the gathering (its arrays made
// again smaller, the old storage freed), while the points or the triangles
// are gathered: each slice reads only what the arrays hold then (the
// address sanitizer would report a read past them), and the next redraw
// shows the edit.
TEST_F(Desplaza_Programa, TheDrawingMayShrinkBetweenSlicesOfTheGathering) {
    struct Caso {
        const char* nombre;
        bool puntos;       // the points shrink, else the triangles
        bool triangulos;   // counted from the start of the triangles' pass, else from the pan
        int ronda;         // the round of events whose start edits
    };
    const Caso casos[] = {
        {"points, before the first slice", true, false, 2},
        {"points, among the cells' slices", true, false, 14},
        {"points, among the colours' slices", true, false, 30},
        {"triangles, before their first slice", false, true, 1},
        {"triangles, among the height range's slices", false, true, 6},
        {"triangles, among the filing's slices", false, true, 24},
        {"points, among the filing's slices", true, true, 24},
    };
    auto& v = vlm::servicio_ventana();
    const auto etiqueta = v.Etiqueta;
    bool en_triangulos = false;
    v.Etiqueta = [&](int i, const std::string& t) {
        if (t == "Dibujando Triángulos...") en_triangulos = true;
        if (etiqueta) etiqueta(i, t);
    };
    struct Repone {
        std::function<void(int, const std::string&)>& hook;
        std::function<void(int, const std::string&)> antes;
        ~Repone() { hook = antes; }
    } repone{v.Etiqueta, etiqueta};
    // Slices of an eighth of the points, one for each round of events: the
    // points' pixels take the first 9 rounds after the pan's, their cells the
    // next 9, their colours (by rows) the next 40 or so; the triangles' pass
    // gathers their height range in about 16 rounds, then files them in as many.
    // Arrays of exactly 0..n, the old storage freed.
    auto corta = [](auto& a, std::int32_t n) {
        std::decay_t<decltype(a)> b;
        b.ReDim(n);
        for (std::int32_t i = 0; i <= n; ++i) b[static_cast<std::size_t>(i)] = a[static_cast<std::size_t>(i)];
        a = std::move(b);
    };
    // A loose point above the model: the points no longer tell the model's
    // height range, so the triangles' pass walks its vertices in slices.
    {
        auto& P = Dibujo_Actual.Pt;
        double alto = P.z[1];
        for (std::int32_t i = 1; i <= P.nPtos; ++i) alto = std::max(alto, P.z[static_cast<std::size_t>(i)]);
        Ptos_crea_uno_NXYZC("", P.X[1], P.Y[1], alto + 10, "", 0);
    }
    const auto copia = Dibujo_Actual;
    Teselas_Planta.Recogida_ms = 0;
    Teselas_Planta.Tajada = std::max(Dibujo_Actual.Pt.nPtos / 8, 1);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Dibujo_Actual = copia;
        Dibuja_Vista();
        en_triangulos = false;
        arrastra({20, 25});
        ASSERT_TRUE(Redibujo_Aplazado_En_Curso());
        auto& D = Dibujo_Actual;
        int ronda = 0;
        bool editado = false;
        QElapsedTimer reloj;
        reloj.start();
        while (Redibujo_Aplazado_En_Curso()) {
            ASSERT_LT(reloj.elapsed(), 60000) << "the redraw never finished";
            if ((!c.triangulos || en_triangulos) && ++ronda == c.ronda) {
                editado = true;
                if (c.puntos) {
                    const std::int32_t n = D.Pt.nPtos / 2;
                    corta(D.Pt.X, n), corta(D.Pt.Y, n), corta(D.Pt.z, n);
                    corta(D.Pt.CapaP, n), corta(D.Pt.Codigo, n), corta(D.Pt.Nmb, n);
                    D.Pt.nPtos = n;
                } else {
                    const std::int32_t n = D.Tr.NoTri / 2;
                    corta(D.Tr.V1, n), corta(D.Tr.V2, n), corta(D.Tr.V3, n);
                    D.Tr.NoTri = n;
                }
            }
            QCoreApplication::sendPostedEvents();
        }
        EXPECT_TRUE(editado) << "the redraw ended before the edit";
        arrastra({-20, -25});
        ASSERT_TRUE(Redibujo_Aplazado_Espera());
        const QImage hecho = imagen();
        EXPECT_EQ(distintos(hecho, completo()), 0);
    }
    Dibujo_Actual = copia;
}

// "Redibujar" (keypad 5) of a large drawing: what the area paints while the
// new picture is made is the last one, whole, at every moment events run
// (never the cleared background or part of a picture), and the end is the
// full redraw's picture.
TEST_F(Desplaza_Programa, RedrawKeepsTheLastPictureOnTheViewUntilTheNewOneIsDone) {
    const QImage antes = imagen();
    const auto mostrada = [this] { return area().grab().toImage().convertToFormat(QImage::Format_RGB32); };
    std::vector<QImage> vistas;
    QTimer t;
    t.setInterval(0);
    QObject::connect(&t, &QTimer::timeout, [&] {
        if (vistas.size() < 64) vistas.push_back(mostrada());
    });
    t.start();
    vlm::ordenes::Orden_Ejecuta("9355");
    while (Redibujo_Aplazado_En_Curso() && vistas.size() < 64) QApplication::processEvents(QEventLoop::AllEvents, 5);
    t.stop();
    ASSERT_TRUE(Redibujo_Aplazado_Espera());
    const QImage hecho = imagen();
    const QImage luego = mostrada();
    ASSERT_EQ(distintos(hecho, antes), 0);  // the same view, the same picture
    ASSERT_FALSE(vistas.empty());
    for (std::size_t i = 0; i < vistas.size(); ++i) {
        const QImage& v = vistas[i];
        ASSERT_EQ(v.size(), luego.size());
        int otros = 0, vistos = 0;
        for (int y = 0; y < hecho.height(); ++y)
            for (int x = 0; x < hecho.width(); ++x) {
                if (luego.pixel(x, y) != hecho.pixel(x, y)) continue;  // an overlay of the area
                ++vistos;
                otros += v.pixel(x, y) != antes.pixel(x, y);
            }
        EXPECT_GT(vistos, hecho.width() * hecho.height() / 2);
        EXPECT_EQ(otros, 0) << "moment " << i << " of " << vistas.size();
    }
    EXPECT_EQ(distintos(hecho, completo()), 0);
}

// A small drawing keeps the plain path: the pan redraws at once.
TEST_F(Desplaza_Programa, SmallDrawingRedrawsAtOnce) {
    Teselas_Planta.Umbral = std::int64_t{1} << 40;
    arrastra({30, 30});
    EXPECT_FALSE(Redibujo_Aplazado_En_Curso());
    EXPECT_EQ(Imagen_Provisional(), nullptr);
    Teselas_Planta.Umbral = 1;
    const QImage hecho = imagen();
    EXPECT_EQ(distintos(hecho, completo()), 0);
}

}  // namespace
