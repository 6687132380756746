// Every redraw of a large drawing's view as the user starts it (the end of
// "Crear el MDT", a zoom, a key pan, F2, a drag, a style switched in the side
// panel, "Redibujar"): whatever the view paints while the new picture is made
// is the picture it showed before (or that moved by a pan) or the finished one, never
// the cleared background or a picture half drawn. The view is grabbed at every
// moment the redraw lets events through, at every paint of the area and, for a
// redraw finished between events, after every round of them; the example
// project stands for a large one by lowering the tiles' threshold, and its
// gathering runs in slices of an eighth, so the moments come whatever the
// machine's speed.
#include "app/shell/tests/programa_comun.h"

#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <locale>
#include <string>
#include <vector>

#include "app/commands/motor/despacho.h"
#include "app/core/servicios/proceso.h"
#include "app/render/redibujo_planta.h"
#include "app/render/teselas_planta.h"
#include "app/shell/vista/vista_caja.h"
#include "app/shell/vista/vista_zoom.h"
#include "libs/Vlm4_Laz/f_Laz1.h"
#include "libs/Vlm4_Printer/f_Tril.h"
#include "vlm_test/modal.h"
#include "vlm_test/programa.h"

namespace {

using vlm::render::Redibujo_Aplazado_En_Curso;
using vlm::render::Teselas_Planta;

// At each paint of the area, what it paints from: the picture it shows
// while a redraw runs, else its own (no grab inside a paint).
class Graba_Pintadas : public QObject {
public:
    explicit Graba_Pintadas(std::function<void()> graba) : graba_(std::move(graba)) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) graba_();
        return false;
    }

private:
    std::function<void()> graba_;
};

struct Redibujo_Vista_Programa : Programa_Fixture {
    std::vector<QImage> fotos;
    bool grabando = false, dentro = false;
    std::function<void()> bombea;  // the program's own pump, called after each grab
    std::unique_ptr<Graba_Pintadas> pintadas;

    void SetUp() override {
        Programa_Fixture::SetUp();
        if (HasFatalFailure()) return;
        auto& D = Dibujo_Actual;
        ASSERT_GT(D.Pt.nPtos, 100);
        Teselas_Planta.Umbral = 1;
        Teselas_Planta.Hilos = 3;
        // The gathering in slices of an eighth of the points, the events let through after each.
        Teselas_Planta.Recogida_ms = 0;
        Teselas_Planta.Tajada = std::max(D.Pt.nPtos / 8, 1);
        D.Pun.DibujaPtos = 1;
        D.Pols.DibujaPol = 1;
        D.Tri.DibujarTrianulos = 1;
        D.Tri.Contorno = 0;
        D.Tri.DibujarCurvado = 0;
        D.Tri.EstiloTriangulos = 2;
        Dibuja_Vista();
        pinta();
        auto& p = vlm::servicio_proceso();
        bombea = p.Atiende_Mensajes;
        p.Atiende_Mensajes = [this] {
            graba();
            if (bombea) bombea();
        };
        pintadas = std::make_unique<Graba_Pintadas>([this] {
            if (!grabando || dentro) return;
            const QImage* q = vlm::render::Imagen_Provisional();
            fotos.push_back((q ? *q : area().Imagen().Imagen()).convertToFormat(QImage::Format_RGB32));
        });
        area().installEventFilter(pintadas.get());
    }
    void TearDown() override {
        if (pintadas) area().removeEventFilter(pintadas.get());
        pintadas.reset();
        if (bombea) vlm::servicio_proceso().Atiende_Mensajes = bombea;
        vlm::render::Redibujo_Aplazado_Abandona();
        Teselas_Planta = {};
        Programa_Fixture::TearDown();
    }
    vlm::Vista_Caja& area() { return *static_cast<vlm::Vista_Caja*>(w->draw); }
    QImage vista() { return area().grab().toImage().convertToFormat(QImage::Format_RGB32); }
    void graba() {
        if (!grabando || dentro) return;
        dentro = true;
        fotos.push_back(vista());
        dentro = false;
    }
    // A redraw finished between events: a grab after each round of them,
    // then the recording stops.
    void graba_hasta_el_final() {
        QElapsedTimer reloj;
        reloj.start();
        while (Redibujo_Aplazado_En_Curso()) {
            ASSERT_LT(reloj.elapsed(), 60000) << "the redraw never finished";
            QCoreApplication::sendPostedEvents();
            graba();
        }
        grabando = false;
    }
    void raton(QEvent::Type t, QPoint p, Qt::MouseButton b, Qt::MouseButtons bs) {
        QMouseEvent e(t, QPointF(p), QPointF(area().mapToGlobal(p)), b, bs, Qt::NoModifier);
        QApplication::sendEvent(&area(), &e);
    }
};

// Each redraw in turn, on the view the one before left.
TEST_F(Redibujo_Vista_Programa, TheViewShowsTheLastPictureUntilTheNewOneIsDone) {
    const int K = static_cast<int>(std::lround(area().width() / 8.0));
    struct Caso {
        const char* nombre;
        std::function<void()> accion;
        QPoint d;       // the kept picture's move, in pixels
        bool otra;      // the finished picture differs from the one before
    };
    const auto tecla = [this](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        return [this, k, m] { QTest::keyClick(w.get(), k, m); };
    };
    const Caso casos[] = {
        {"the end of Crear el MDT",
         [] { vlm::test::responde<f_Tril>([](f_Tril& f) { f.Aceptar(); }, [] { vlm::ordenes::Orden_Ejecuta("2611"); }); },
         {}, true},
        {"zoom in (keypad +)", tecla(Qt::Key_Plus, Qt::KeypadModifier), {}, true},
        {"zoom in again", tecla(Qt::Key_Plus, Qt::KeypadModifier), {}, true},
        {"keypad 6", tecla(Qt::Key_6, Qt::KeypadModifier), {-K, 0}, true},
        {"keypad 4", tecla(Qt::Key_4, Qt::KeypadModifier), {K, 0}, true},
        {"F2", tecla(Qt::Key_F2), {}, true},
        {"zoom in from the extents", tecla(Qt::Key_Plus, Qt::KeypadModifier), {}, true},
        {"drag",
         [this] {
             const QPoint a(300, 200), b(340, 170);
             raton(QEvent::MouseButtonPress, a, Qt::MiddleButton, Qt::MiddleButton);
             raton(QEvent::MouseMove, b, Qt::NoButton, Qt::MiddleButton);
             raton(QEvent::MouseButtonRelease, b, Qt::MiddleButton, Qt::NoButton);
         },
         {40, -30}, true},
        {"key pan right", [] { vlm::ordenes::Orden_Ejecuta("9353"); }, {-K, 0}, true},
        {"Redibujar", tecla(Qt::Key_5, Qt::KeypadModifier), {}, false},
        {"the wireframe switched on in the side panel", [] { vlm::ordenes::Orden_Ejecuta("9311"); }, {}, true},
        {"the points switched off in the side panel", [] { vlm::ordenes::Orden_Ejecuta("9101"); }, {}, true},
    };
    // The drawing drawn first on another picture (an exported one): that
    // redraw keeps nothing, and leaves the view's redraws theirs.
    {
        vlm::platform::Superficie_Imagen otra(320, 200);
        vlm::render::Dibuja_Entidades(otra);
    }
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ASSERT_FALSE(Redibujo_Aplazado_En_Curso());
        const QImage antes = imagen();
        const QColor fondo = vlm::platform::Color_Qt(area().Imagen().BackColor);
        // The picture before moved by the pan, the strip it leaves in the background.
        QImage movida(antes.size(), QImage::Format_RGB32);
        for (int y = 0; y < antes.height(); ++y)
            for (int x = 0; x < antes.width(); ++x) {
                const QPoint o = QPoint(x, y) - c.d;
                movida.setPixel(x, y, antes.rect().contains(o) ? antes.pixel(o) : fondo.rgb());
            }
        const QImage antes_vista = vista();
        fotos.clear();
        grabando = true;
        c.accion();
        ASSERT_NO_FATAL_FAILURE(graba_hasta_el_final());
        pinta();
        const QImage hecho = imagen();
        const QImage luego = vista();
        ASSERT_EQ(hecho.size(), antes.size());
        ASSERT_EQ(luego.size(), hecho.size());
        int distintos = 0;
        for (int y = 0; y < hecho.height(); ++y)
            for (int x = 0; x < hecho.width(); ++x) distintos += hecho.pixel(x, y) != antes.pixel(x, y);
        EXPECT_EQ(distintos > 0, c.otra);
        // The moments seen: at least one while the new picture was made.
        EXPECT_FALSE(fotos.empty());
        int malas = 0;
        std::string primera;
        // Only where no control or overlay of the area lies over its
        // picture, before or after.
        std::vector<std::uint8_t> libre(static_cast<std::size_t>(hecho.width() * hecho.height()));
        int vistos = 0;
        for (int y = 0; y < hecho.height(); ++y)
            for (int x = 0; x < hecho.width(); ++x)
                vistos += libre[static_cast<std::size_t>(y * hecho.width() + x)] =
                    luego.pixel(x, y) == hecho.pixel(x, y) && antes_vista.pixel(x, y) == antes.pixel(x, y);
        EXPECT_GT(vistos, hecho.width() * hecho.height() / 2);
        const auto fuera = [&](const QImage& f, const QImage& g) {
            int n = 0;
            for (int y = 0; y < g.height(); ++y) {
                const auto* a = reinterpret_cast<const QRgb*>(f.constScanLine(y));
                const auto* b = reinterpret_cast<const QRgb*>(g.constScanLine(y));
                const std::uint8_t* l = libre.data() + static_cast<std::size_t>(y * g.width());
                for (int x = 0; x < g.width(); ++x) n += l[x] && (a[x] & 0xffffff) != (b[x] & 0xffffff);
            }
            return n;
        };
        const QImage antes32 = antes.convertToFormat(QImage::Format_RGB32),
                     hecho32 = hecho.convertToFormat(QImage::Format_RGB32);
        for (std::size_t i = 0; i < fotos.size(); ++i) {
            const QImage& f = fotos[i];
            ASSERT_EQ(f.size(), luego.size());
            const int no_antes = fuera(f, antes32), no_movida = fuera(f, movida), no_hecho = fuera(f, hecho32);
            if (no_antes == 0 || no_movida == 0 || no_hecho == 0) continue;
            if (malas++ == 0)
                primera = "moment " + std::to_string(i) + ": " + std::to_string(no_antes) +
                          " pixels not of the picture before, " + std::to_string(no_movida) + " not of it moved, " +
                          std::to_string(no_hecho) + " not of the finished one";
        }
        EXPECT_EQ(malas, 0) << "of " << fotos.size() << " moments; the first, " << primera;
    }
    EXPECT_GT(Dibujo_Actual.Tr.NoTri, 100);
}

}  // namespace

namespace {

// The redraw finished between events ("Redibujar", a key pan) ends on the
// picture the full redraw at once gives, in every style: the kinds drawn
// after a tiled one (the wireframe's long sides, the arrows, the texts, the
// legend and the scale bar) stay over it.
TEST_F(Redibujo_Vista_Programa, ARedrawPutOffEndsOnTheFullRedrawsPictureInEveryStyle) {
    vlm::test::responde<f_Tril>([](f_Tril& f) { f.Aceptar(); }, [] { vlm::ordenes::Orden_Ejecuta("2611"); });
    ASSERT_GT(Dibujo_Actual.Tr.NoTri, 100);
    Zoom_dibuja(1, false);
    struct Caso {
        const char* nombre;
        std::function<void(t_Dibujo_Actual&)> pon;
    };
    const Caso casos[] = {
        {"wireframe alone", [](t_Dibujo_Actual& D) { D.Tri.ContornoCol = 1, D.Tri.EstiloTriangulos = 0; }},
        {"wireframe over the fills and points",
         [](t_Dibujo_Actual& D) { D.Tri.ContornoCol = 1, D.Tri.EstiloTriangulos = 2, D.Pun.DibujaPtos = 1; }},
        {"wireframe and slope arrows", [](t_Dibujo_Actual& D) { D.Tri.ContornoCol = 1, D.Tri.DibujaCentroT = 1; }},
        {"colour bands and the fast contours",
         [](t_Dibujo_Actual& D) { D.Tri.DibujarCurvado = 1, D.Tri.Contorno = 1, D.Tri.EstiloCurvas = 1; }},
        {"fills, wireframe, arrows, points, polylines and their texts",
         [](t_Dibujo_Actual& D) {
             D.Tri.EstiloTriangulos = 2, D.Tri.ContornoCol = 1, D.Tri.DibujaCentroT = 1;
             D.Pun.DibujaPtos = 1, D.Pols.DibujaPol = 1, D.Pun.posNum = 1;
         }},
    };
    const auto distintos = [](const QImage& a, const QImage& b) {
        if (a.size() != b.size()) return -1;
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
        return n;
    };
    for (const Caso& c : casos) {
        for (const char* orden : {"9355", "9353"}) {
            SCOPED_TRACE(std::string(c.nombre) + ", " + orden);
            auto& D = Dibujo_Actual;
            D.Pun.DibujaPtos = 0, D.Pols.DibujaPol = 0, D.Pun.posNum = 0;
            D.Tri.DibujarTrianulos = 1, D.Tri.ContornoCol = 0, D.Tri.EstiloTriangulos = 0, D.Tri.DibujaCentroT = 0;
            D.Tri.DibujarCurvado = 0, D.Tri.Contorno = 0, D.Tri.EstiloCurvas = 0;
            c.pon(D);
            vlm::ordenes::Orden_Ejecuta(orden);
            ASSERT_TRUE(Redibujo_Aplazado_En_Curso());
            ASSERT_TRUE(vlm::render::Redibujo_Aplazado_Espera());
            const QImage aplazado = imagen();
            Dibuja_Vista();
            ASSERT_FALSE(Redibujo_Aplazado_En_Curso());
            EXPECT_EQ(distintos(aplazado, imagen()), 0);
        }
    }
}

}  // namespace

namespace {

// A LiDAR cloud imported (1422) over the drawing the view shows: from the
// preview's import to the cloud drawn in its new plan drawing, every moment
// the view paints shows the picture before or the cloud's, never the new
// drawing's empty background.
TEST_F(Redibujo_Vista_Programa, ALidarImportShowsThePictureBeforeUntilTheCloudIsDrawn) {
    const auto pts = carpeta.path() / "nube.txt";
    {
        std::ofstream f(pts);
        f.imbue(std::locale::classic());
        f.setf(std::ios::fixed);
        f.precision(3);
        for (int k = 0; k < 20'000; ++k)
            f << 451000 + (k % 200) * 0.5 << ' ' << 4612000 + (k / 200) * 0.5 << ' ' << 600 + (k % 37) * 0.1 << ' '
              << (k % 3 ? 2 : 6) << " 51200 25600 12800\n";
    }
    const std::string las = (carpeta.path() / "nube.las").string();
    const auto r = vlm::test::ejecuta({"/usr/bin/python3", VLM_ESCRIBE_LAS, las, "2", "2", "0.001,0.001,0.001", "451000,4612000,0"},
                                      vlm::test::opciones().entrada(pts.string()));
    ASSERT_EQ(r.estado, 0) << r.salida;
    ASSERT_FALSE(Redibujo_Aplazado_En_Curso());
    // The cloud's redraw gathered in eighths too, the events let through after each.
    Teselas_Planta.Tajada = 20'000 / 8;
    const std::int32_t N0 = Dibujos.N;
    const QImage antes = imagen(), antes_vista = vista();
    const QColor fondo = vlm::platform::Color_Qt(area().Imagen().BackColor);
    fotos.clear();
    guion.ficheros.push_back(las);
    bool importado = false;
    // Answered once the preview's first pass has drawn the cloud, tried
    // again until then (a wait inside the answer would sit inside the pass).
    vlm::test::Opciones_Respuesta o;
    o.reintenta = true;
    o.reintento_ms = 100;
    vlm::test::responde<f_Laz1>(
        [&](f_Laz1& v) {
            if (importado || !v.Primera_Vista || v.Leyendo) return;
            // From the moment the preview closes.
            QObject::connect(&v, &QDialog::finished, &v, [this] { grabando = true; });
            importado = true;
            v.bt_importa->click();
        },
        [] { vlm::ordenes::Orden_Ejecuta("1422"); }, o);
    ASSERT_TRUE(importado);
    ASSERT_NO_FATAL_FAILURE(graba_hasta_el_final());
    pinta();
    ASSERT_EQ(Dibujos.N, N0 + 1);
    ASSERT_EQ(Dibujo_Actual.Pt.nPtos, 20'000);
    const QImage hecho = imagen().convertToFormat(QImage::Format_RGB32), luego = vista();
    const QImage antes32 = antes.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(hecho.size(), antes32.size());
    ASSERT_EQ(luego.size(), hecho.size());
    ASSERT_EQ(antes_vista.size(), hecho.size());
    const int W = hecho.width(), H = hecho.height();
    const QRgb negro = fondo.rgb() & 0xffffff;
    const auto px = [](const QImage& i, int x, int y) { return reinterpret_cast<const QRgb*>(i.constScanLine(y))[x] & 0xffffff; };
    // Only where no control or overlay of the area lies over its picture.
    std::vector<std::uint8_t> libre(static_cast<std::size_t>(W * H));
    int libres = 0, nuevos = 0, dibujados = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            libres += libre[static_cast<std::size_t>(y * W + x)] =
                px(luego, x, y) == px(hecho, x, y) && px(antes_vista, x, y) == px(antes32, x, y);
            nuevos += px(hecho, x, y) != px(antes32, x, y);
            dibujados += px(hecho, x, y) != negro;
        }
    EXPECT_GT(libres, W * H / 2);
    // The cloud is drawn: the picture is no longer the one before, nor empty.
    EXPECT_GT(nuevos, 0);
    EXPECT_GT(dibujados, 0);
    EXPECT_FALSE(fotos.empty());
    int malas = 0, vacias = 0;
    std::string primera;
    for (std::size_t i = 0; i < fotos.size(); ++i) {
        const QImage& f = fotos[i];
        ASSERT_EQ(f.size(), hecho.size());
        int no_antes = 0, no_hecho = 0, no_vacia = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                if (!libre[static_cast<std::size_t>(y * W + x)]) continue;
                const QRgb c = px(f, x, y);
                no_antes += c != px(antes32, x, y);
                no_hecho += c != px(hecho, x, y);
                no_vacia += c != negro;
            }
        if (no_antes == 0 || no_hecho == 0) continue;
        vacias += no_vacia == 0;
        if (malas++ == 0)
            primera = "moment " + std::to_string(i) + ": " + std::to_string(no_antes) + " pixels not of the picture before, " +
                      std::to_string(no_hecho) + " not of the cloud's";
    }
    EXPECT_EQ(malas, 0) << "of " << fotos.size() << " moments, " << vacias << " the empty background; the first, " << primera;
}

}  // namespace
