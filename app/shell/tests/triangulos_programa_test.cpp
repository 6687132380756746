// The model edited one triangle at a time from the view: each command from
// its number, through the engine and the clicks on the view, to the model.
#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/teclas_orden.h"
#include "app/core/entities/puntos.h"
#include "app/core/entities/precondiciones.h"
#include "app/core/model/almacen.h"
#include "app/core/model/borra.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/limpieza.h"
#include "app/render/escalas_vista.h"
#include "app/render/servicios_render.h"
#include "app/render/teselas_planta.h"
#include "app/render/tests/flecha_llana.h"
#include "app/render/triangulos.h"
#include "app/shell/tests/programa_comun.h"
#include "app/shell/vista/vista_zoom.h"
#include "app/shell/ventana/estado_iconos.h"
#include "app/terrain/edicion_triangulos.h"

namespace {

using Programa = Programa_Fixture;

// A new plan drawing: a 10 m square on a plane rising 0.2 in X and 0.8 in
// Y from 50 m, split by its diagonal 1-3 into two triangles.
void cuadrado() {
    M_Añade_planta("Cuadrado", false);
    const double c[4][3] = {{0, 0, 50}, {10, 0, 52}, {10, 10, 60}, {0, 10, 58}};
    for (const auto& p : c) Ptos_crea_uno_NXYZC("", p[0], p[1], p[2], "", 0);
    MDT_crear_triangulo(1, 2, 3, true);
    MDT_crear_triangulo(1, 3, 4, true);
    if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
    Programa_Fixture::pinta();
}

// The view's redraw by the one-painter loop, then on the threads and in
// tiles as for a large model.
std::array<QImage, 2> lazo_y_teselas() {
    auto& t = vlm::render::Teselas_Planta;
    std::array<QImage, 2> r;
    for (int pasada = 0; pasada < 2; ++pasada) {
        t.Umbral = pasada == 0 ? (std::int64_t{1} << 40) : 1;
        t.Hilos = 3;
        if (auto& d = vlm::servicio_vista().Dibuja_Entidades) d();
        Programa_Fixture::pinta();
        r[static_cast<std::size_t>(pasada)] = Programa_Fixture::imagen();
    }
    t = {};
    return r;
}

// The view without the slope arrows, then with them by the loop and by the
// tiles (`con`); the arrows are switched off again after.
struct Flechas_Vistas {
    QImage sin;
    std::array<QImage, 2> con;
};
Flechas_Vistas flechas_por_ambos() {
    Flechas_Vistas v;
    Dibujo_Actual.Tri.DibujaCentroT = 0;
    if (auto& d = vlm::servicio_vista().Dibuja_Entidades) d();
    Programa_Fixture::pinta();
    v.sin = Programa_Fixture::imagen();
    Dibujo_Actual.Tri.DibujaCentroT = 1;
    v.con = lazo_y_teselas();
    Dibujo_Actual.Tri.DibujaCentroT = 0;
    return v;
}

// The same redraw by tiles with the settings `a`, on three threads unless
// they name their own.
QImage teselas_con(vlm::render::t_Teselas_Planta a) {
    auto& t = vlm::render::Teselas_Planta;
    t = a;
    t.Umbral = 1, t.Hilos = a.Hilos > 0 ? a.Hilos : 3;
    if (auto& d = vlm::servicio_vista().Dibuja_Entidades) d();
    Programa_Fixture::pinta();
    QImage r = Programa_Fixture::imagen();
    t = {};
    return r;
}

// The same redraw by tiles the way it went before the far view's pass by
// pixels, for a picture to compare with.
QImage teselas_sin_pixeles() {
    vlm::render::t_Teselas_Planta a;
    a.Por_Pixeles = false;
    return teselas_con(a);
}

// The triangles `tri` made in their order, and the view set to draw their
// sides alone.
void sus_lados(const std::vector<std::array<std::int32_t, 3>>& tri) {
    for (const auto& t : tri) MDT_crear_triangulo(t[0], t[1], t[2], true);
    ASSERT_EQ(Dibujo_Actual.Tr.NoTri + 1, std::int32_t(tri.size()));
    Dibujo_Actual.Pun.DibujaPtos = 0;
    if (Dibujo_Actual.Tri.ContornoCol != 1 || Dibujo_Actual.Tri.DibujarTrianulos != 1) Programa_Fixture::orden("9311");
    ASSERT_EQ(Dibujo_Actual.Tri.DibujarTrianulos, 1);
    ASSERT_EQ(Dibujo_Actual.Tri.ContornoCol, 1);
}

// A new plan drawing `nombre`: a lattice of lado x lado points, (i, j) at
// punto(i, j), and its cells' two triangles each made in an order shuffled
// by `azar` (a pixel's last triangle anywhere in the list).
void malla_barajada(const char* nombre, int lado, std::mt19937& azar,
                    const std::function<std::array<double, 3>(int, int)>& punto) {
    M_Añade_planta(nombre, false);
    for (int j = 0; j < lado; ++j)
        for (int i = 0; i < lado; ++i) {
            const auto p = punto(i, j);
            Ptos_crea_uno_NXYZC("", p[0], p[1], p[2], "", 0);
        }
    std::vector<std::array<std::int32_t, 3>> celdas;
    for (int j = 0; j + 1 < lado; ++j)
        for (int i = 0; i + 1 < lado; ++i) {
            const std::int32_t a = j * lado + i + 1, b = a + 1, c = a + lado + 1, d = a + lado;
            celdas.push_back({a, b, c});
            celdas.push_back({a, c, d});
        }
    std::shuffle(celdas.begin(), celdas.end(), azar);
    for (const auto& t : celdas) MDT_crear_triangulo(t[0], t[1], t[2], true);
    ASSERT_EQ(Dibujo_Actual.Tr.NoTri + 1, std::int32_t(celdas.size()));
}

// A jittered lattice on a curved surface (slopes every way), shuffled.
void malla_curva(const char* nombre, int lado, std::mt19937& azar) {
    std::uniform_real_distribution<double> temblor(-0.2, 0.2);
    malla_barajada(nombre, lado, azar, [&](int i, int j) {
        const double x = i + temblor(azar), y = j + temblor(azar);
        return std::array<double, 3>{x, y, 50 + 0.3 * i + 0.02 * j * j + 2 * std::sin(i / 4.0) * std::cos(j / 5.0)};
    });
}

// The view on a lattice of `lado` seen `pixeles` wide, its middle moved up
// by `desvio` of the window's width.
void vista_de_malla(int lado, double pixeles, double desvio) {
    const int ancho = Programa_Fixture::imagen().width();
    const double w = (lado - 1) * ancho / pixeles, x = (lado - 1) / 2.0, y = (lado - 1) / 2.0 + desvio * w;
    Zoom_Ventana(x - w / 2, y - w / 2, x + w / 2, y + w / 2);
}

std::array<std::int32_t, 3> triangulo(std::int32_t t) {
    const auto& T = Dibujo_Actual.Tr;
    const auto k = std::size_t(t);
    return {T.V1[k], T.V2[k], T.V3[k]};
}

// The arrows of every triangle painted over `sin` by plain steps written
// from their description: the triangles by number, one whose corners'
// pixels lie all left of -50, above -50, or all beyond the view's width or
// height widened by 50 passed over, the arrow of each by the plain steps,
// its shaft and filled head in the colour of the triangle's height (green
// for the colour maps of Contorno 1 and 2) with the view's pen.
QImage flechas_llanas(const QImage& sin) {
    auto* vista = vlm::servicio_vista().draw;
    namespace gdi = vlm::platform;
    gdi::Superficie_Imagen s(sin.width(), sin.height());
    s.Imagen() = sin.copy();
    s.DrawWidth = vista->DrawWidth, s.DrawStyle = vista->DrawStyle, s.DrawMode = vista->DrawMode;
    const double W = vista->ScaleWidth() + 50, H = vista->ScaleHeight() + 50;
    const auto& T = Dibujo_Actual.Tr;
    const auto& P = Dibujo_Actual.Pt;
    const std::int32_t contorno = Dibujo_Actual.Tri.Contorno;
    const auto& color_por_cota = vlm::render::servicios_render().Color_Triangulo_por_Cota;
    for (std::int32_t t = 0; t <= T.NoTri; ++t) {
        const auto k = std::size_t(t);
        const std::size_t v[3] = {std::size_t(T.V1[k]), std::size_t(T.V2[k]), std::size_t(T.V3[k])};
        int x[3], y[3];
        for (int i = 0; i < 3; ++i) x[i] = vlm::Pantalla_X(P.X[v[i]]), y[i] = vlm::Pantalla_Y(P.Y[v[i]]);
        const auto todas = [](const int (&c)[3], auto f) { return f(c[0]) && f(c[1]) && f(c[2]); };
        if (todas(x, [](int c) { return c < -50; }) || todas(x, [&](int c) { return c > W; }) ||
            todas(y, [](int c) { return c < -50; }) || todas(y, [&](int c) { return c > H; }))
            continue;
        double p[3][3];
        for (int i = 0; i < 3; ++i) p[i][0] = P.X[v[i]], p[i][1] = P.Y[v[i]], p[i][2] = P.z[v[i]];
        double hueco = 0;
        const auto f = vlm::test_render::flecha_llana(p, Dibujo_Actual.Zm.EE, hueco);
        if (!f.hay) continue;
        const std::int32_t color = contorno == 1 || contorno == 2 ? 65280 : color_por_cota(t);
        s.Line(vlm::Pantalla_X(f.AX), vlm::Pantalla_Y(f.AY), vlm::Pantalla_X(f.BX), vlm::Pantalla_Y(f.BY), color);
        if (!f.cabeza) continue;
        gdi::POINTAPI c[3];
        for (int i = 0; i < 3; ++i) c[i] = {vlm::Pantalla_X(f.P[i][0]), vlm::Pantalla_Y(f.P[i][1])};
        const gdi::HRGN r = gdi::CreatePolygonRgn(c, 3, gdi::WINDING);
        const gdi::HBRUSH b = gdi::CreateSolidBrush(color);
        s.FillRgn(r, b);
        gdi::DeleteObject(b);
        gdi::DeleteObject(r);
    }
    return s.Imagen().copy();
}

// A jittered lattice on a curved surface (arrows every way), its triangles
// shuffled, as the only thing drawn; its side.
int celosia_de_flechas() {
    constexpr int lado = 60;
    std::mt19937 azar(3);
    malla_curva("Flechas lejanas", lado, azar);
    Dibujo_Actual.Pun.DibujaPtos = 0;  // the arrows alone
    return lado;
}

}  // namespace

TEST_F(Programa, TresClicsEnTresPuntosCreanUnTrianguloYLaOrdenSigue) {
    cuadrado();
    orden("2612");
    ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "CrearTrian");
    clic(*w, 0, 0);
    clic(*w, 3, 6);  // away from any point: ignored
    clic(*w, 10, 0);
    EXPECT_EQ(Dibujo_Actual.Tr.NoTri, 1);
    clic(*w, 0, 10);
    ASSERT_EQ(Dibujo_Actual.Tr.NoTri, 2);
    EXPECT_EQ(triangulo(2), (std::array<std::int32_t, 3>{1, 2, 4}));
    // Ready for the next triangle, from its first point.
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "CrearTrian");
    EXPECT_EQ(vlm::ordenes::interaccion().Dos_Puntos.Nv, 0);
    // One point three times: refused, and the command starts again.
    for (int i = 0; i < 3; ++i) clic(*w, 10, 10);
    EXPECT_TRUE(mensaje_visto("No puede haber puntos repetidos"));
    EXPECT_EQ(Dibujo_Actual.Tr.NoTri, 2);
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "CrearTrian");
    EXPECT_EQ(vlm::ordenes::interaccion().Dos_Puntos.Nv, 0);
}

TEST_F(Programa, UnClicDentroDeUnTrianguloLoBorraYLaOrdenSigue) {
    cuadrado();
    orden("2622");
    ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "BorraTriUno");
    // The pointer over the left triangle marks it without deleting it.
    {
        const QPoint p(vlm::Pantalla_X(2), vlm::Pantalla_Y(8));
        QCursor::setPos(w->draw->mapToGlobal(p));
        QMouseEvent e(QEvent::MouseMove, p, w->draw->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w->draw, &e);
        pinta();
    }
    EXPECT_EQ(vlm::ordenes::interaccion().Tri_Cercano, 1);
    EXPECT_EQ(Dibujo_Actual.Tr.NoTri, 1);
    clic(*w, 8, 2);
    ASSERT_EQ(Dibujo_Actual.Tr.NoTri, 0);
    EXPECT_EQ(triangulo(0), (std::array<std::int32_t, 3>{1, 3, 4}));
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "BorraTriUno");
}

TEST_F(Programa, UnClicEnLaDiagonalLaPermutaYOtroLaDevuelve) {
    cuadrado();
    orden("2652");
    ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Tri_Permutar");
    clic(*w, 5, 5);
    EXPECT_EQ(triangulo(0), (std::array<std::int32_t, 3>{3, 2, 4}));
    EXPECT_EQ(triangulo(1), (std::array<std::int32_t, 3>{1, 2, 4}));
    clic(*w, 5, 5);  // on the new diagonal 2-4
    EXPECT_EQ(triangulo(0), (std::array<std::int32_t, 3>{2, 3, 1}));
    EXPECT_EQ(triangulo(1), (std::array<std::int32_t, 3>{4, 3, 1}));
    clic(*w, 5, 0);  // a border side: nothing
    EXPECT_EQ(triangulo(0), (std::array<std::int32_t, 3>{2, 3, 1}));
    EXPECT_EQ(Dibujo_Actual.Tr.NoTri, 1);
}

// The contours of the model go with a swap that changes it, and stay when
// the click changes nothing.
TEST_F(Programa, LaPermutaBorraLasCurvasDelModeloAnterior) {
    cuadrado();
    orden("2711");
    ASSERT_GT(Dibujo_Actual.Cv.NoCurvas, 0);
    orden("2652");
    clic(*w, 5, 0);  // a border side
    EXPECT_GT(Dibujo_Actual.Cv.NoCurvas, 0);
    clic(*w, 5, 5);
    EXPECT_EQ(triangulo(0), (std::array<std::int32_t, 3>{3, 2, 4}));
    EXPECT_EQ(Dibujo_Actual.Cv.NoCurvas, 0);
}

TEST_F(Programa, LaCotaMediaDelColorSeTomaDelModeloEnElClic) {
    cuadrado();
    orden("2722");
    ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Cota_media");
    clic(*w, 5, 5);
    // The click lands on a whole pixel: within two pixels' rise of the plane.
    EXPECT_NEAR(Dibujos.D[std::size_t(Dibujos.a)].Cb.ZEje, 55.0, 2 * Dibujo_Actual.Zm.EE);
    EXPECT_EQ(Dibujo_Actual.Tri.DibujarCurvado, 1);
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Cota_media");
}

TEST_F(Programa, LasFlechasDePendienteSeEncendenYApagan) {
    cuadrado();
    const QImage sin_flechas = imagen();
    orden("4315");
    EXPECT_EQ(Dibujo_Actual.Tri.DibujaCentroT, 1);
    EXPECT_NE(imagen(), sin_flechas);  // drawn over the picture at once
    // A redraw keeps them while the switch is on.
    if (auto& d = vlm::servicio_vista().Dibuja_Entidades) d();
    pinta();
    const QImage con_flechas = imagen();
    EXPECT_NE(con_flechas, sin_flechas);
    orden("4315");
    EXPECT_EQ(Dibujo_Actual.Tri.DibujaCentroT, 0);
    EXPECT_EQ(imagen(), sin_flechas);
    // Without a model the switch stays off and nothing is drawn.
    M_Añade_planta("Vacía", false);
    pinta();
    orden("4315");
    EXPECT_EQ(Dibujo_Actual.Tri.DibujaCentroT, 0);
}

// On a model large enough to be painted on the threads and in tiles (a
// lattice of 320 x 320 points on a tilted plane, 203 522 triangles), what a
// command draws over the view shows as soon as it ends: what reached the
// screen, with no key or pointer motion after the command, is what the view
// presents when it is painted again, and not the picture before. The slope
// arrows, then the marks of "Seleccionar todo" over them.
TEST_F(Programa, LoQueDibujaUnaOrdenEnUnModeloGrandeSeVeAlAcabar) {
    constexpr int lado = 320;
    M_Añade_planta("Malla grande", false);
    for (int j = 0; j < lado; ++j)
        for (int i = 0; i < lado; ++i) Ptos_crea_uno_NXYZC("", i, j, 50 + 0.3 * i + 0.1 * j, "", 0);
    for (int j = 0; j + 1 < lado; ++j)
        for (int i = 0; i + 1 < lado; ++i) {
            const std::int32_t a = j * lado + i + 1, b = a + 1, c = a + lado + 1, d = a + lado;
            MDT_crear_triangulo(a, b, c, true);
            MDT_crear_triangulo(a, c, d, true);
        }
    ASSERT_GE(std::int64_t{Dibujo_Actual.Tr.NoTri} + 1, vlm::render::Teselas_Planta.Umbral) << "not the tiled path";
    Dibujo_Actual.Pun.DibujaPtos = 0;
    if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
    pinta();
    QWidget* area = w->draw;
    const auto pantalla = [&] {
        const QRect r(area->mapTo(w.get(), QPoint(0, 0)), area->size());
        return w->screen()->grabWindow(w->winId()).toImage().copy(r).convertToFormat(QImage::Format_RGB32);
    };
    const std::pair<const char*, std::function<void()>> ordenes[] = {
        {"mapa de pendientes", [] { orden("4315"); }},
        {"Seleccionar todo",
         [] {
             ASSERT_TRUE(vlm::ordenes::Menu_Raton_Elige("mn_selecionar_todo3"));
             pinta();
         }},
    };
    for (const auto& [nombre, haz] : ordenes) {
        SCOPED_TRACE(nombre);
        const QImage antes = pantalla();
        haz();
        const QImage vista = pantalla();
        area->repaint();
        pinta();
        const QImage pintada = pantalla();
        ASSERT_NE(pintada, antes) << "nothing drawn";
        long distintos = 0;
        for (int y = 0; y < vista.height(); ++y)
            for (int x = 0; x < vista.width(); ++x) distintos += vista.pixel(x, y) != pintada.pixel(x, y);
        EXPECT_EQ(distintos, 0) << "pixels of the picture before left on the screen";
    }
    EXPECT_EQ(Dibujo_Actual.Tri.DibujaCentroT, 1);
    EXPECT_EQ(Dibujo_Actual.Sel_Tri.n, Dibujo_Actual.Tr.NoTri);
}

// The view's redraw of the arrows on the threads and in tiles (as for a
// large model) gives the one-painter loop's picture.
TEST_F(Programa, LasFlechasDePendienteEnTeselasComoElLazo) {
    cuadrado();
    const QImage sin_flechas = imagen();
    orden("4315");
    const auto r = lazo_y_teselas();
    EXPECT_NE(r[0], sin_flechas);
    EXPECT_EQ(r[1], r[0]);
}

// A model seen from afar, many triangles to a pixel, has only the arrows
// that show gathered on the threads: the picture is the loop's, and the
// same whether the corners' pixels are turned once for the view or by the
// arrows themselves. A jittered lattice on a curved surface (arrows every
// way), its triangles shuffled (a pixel's last arrow anywhere in the list),
// at several sizes on the view, one cut by the picture's edge.
TEST_F(Programa, LasFlechasDePendienteVistasDeLejosComoElLazo) {
    const int lado = celosia_de_flechas();
    const int ancho = imagen().width();
    ASSERT_GT(ancho, 100);
    struct Caso {
        const char* que;
        double pixeles;  // the lattice's width on the view
        double desvio;   // the view's middle moved up by this share of the window's width
    };
    const Caso casos[] = {
        {"un cuarto de pixel cada celda", lado / 4.0, 0}, {"media celda", lado / 2.0, 0},
        {"un pixel cada celda", 1.0 * lado, 0},                 {"dos pixeles cada celda", 2.0 * lado, 0},
        {"cortada por el borde", lado / 2.0, 0.5},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        vista_de_malla(lado, c.pixeles, c.desvio);
        const auto [sin_flechas, r] = flechas_por_ambos();
        Dibujo_Actual.Tri.DibujaCentroT = 1;
        const QImage por_la_vista = teselas_sin_pixeles();
        Dibujo_Actual.Tri.DibujaCentroT = 0;
        EXPECT_NE(r[0], sin_flechas);
        EXPECT_EQ(r[1], r[0]);
        EXPECT_EQ(por_la_vista, r[0]);
    }
}

// The redraw of the arrows, by the loop and on the threads in tiles, is the
// picture of the plain steps: a jittered lattice on a curved surface (slopes
// every way), its triangles shuffled, close in (heads of several pixels),
// at a few pixels a cell, from afar (many triangles to a pixel) and cut by
// the picture's edge, coloured by height and in the colour maps' green.
TEST_F(Programa, LasFlechasDePendienteComoLosPasosLlanos) {
    // Far from the origin, whose mark is drawn over the arrows.
    constexpr int lado = 60;
    constexpr double x0 = 500000, y0 = 4400000;
    std::mt19937 azar(13);
    std::uniform_real_distribution<double> temblor(-0.2, 0.2);
    malla_barajada("Flechas llanas", lado, azar, [&](int i, int j) {
        return std::array<double, 3>{x0 + i + temblor(azar), y0 + j + temblor(azar),
                                     50 + 0.3 * i + 0.02 * j * j + 2 * std::sin(i / 4.0) * std::cos(j / 5.0)};
    });
    Dibujo_Actual.Pun.DibujaPtos = 0;  // the arrows alone
    vlm::render::Escalas_Vista.Escala_Grafica_Visible = false;  // drawn over them at the foot
    const int ancho = imagen().width();
    struct Caso {
        const char* que;
        double pixeles, desvio;
        std::int32_t contorno;
    };
    const Caso casos[] = {
        {"cuarenta pixeles cada celda", 40.0 * lado, 0, 0},  {"diez pixeles cada celda", 10.0 * lado, 0.2, 0},
        {"dos pixeles cada celda", 2.0 * lado, 0, 0},        {"un pixel cada celda", 1.0 * lado, 0, 1},
        {"un cuarto de pixel cada celda", lado / 4.0, 0, 0}, {"cortada por el borde", lado / 2.0, 0.5, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Dibujo_Actual.Tri.Contorno = c.contorno;
        const double w = (lado - 1) * ancho / c.pixeles, x = x0 + (lado - 1) / 2.0,
                     y = y0 + (lado - 1) / 2.0 + c.desvio * w;
        Zoom_Ventana(x - w / 2, y - w / 2, x + w / 2, y + w / 2);
        const auto [sin_flechas, r] = flechas_por_ambos();
        const QImage llana = flechas_llanas(sin_flechas);
        EXPECT_NE(llana, sin_flechas);
        EXPECT_EQ(r[0], llana);
        EXPECT_EQ(r[1], llana);
    }
}

// A model of more triangles than the threads take in one run by place:
// the runs come in their own order, each band by band, and every triangle
// is still gathered once, so the picture is the loop's from afar, close in
// and cut by the picture's edge. First the order is made in short calls,
// which end within a run (its bands counted and filed over several calls).
TEST_F(Programa, LasFlechasDePendienteDeVariasTandasComoElLazo) {
    constexpr int lado = 140;
    std::mt19937 azar(11);
    malla_curva("Flechas en tandas", lado, azar);
    Dibujo_Actual.Pun.DibujaPtos = 0;
    ASSERT_GT(Dibujo_Actual.Tr.NoTri, 32768);
    {
        SCOPED_TRACE("orden en llamadas cortas");
        vista_de_malla(lado, lado / 4.0, 0);
        Dibujo_Actual.Tri.DibujaCentroT = 1;
        vlm::render::t_Teselas_Planta cortas;
        cortas.Tajada = 4999;
        const QImage por_llamadas_cortas = teselas_con(cortas);
        const auto r = lazo_y_teselas();
        Dibujo_Actual.Tri.DibujaCentroT = 0;
        EXPECT_EQ(por_llamadas_cortas, r[0]);
        EXPECT_EQ(r[1], r[0]);
    }
    struct Caso {
        const char* que;
        double pixeles, desvio;
    };
    const Caso casos[] = {
        {"un cuarto de pixel cada celda", lado / 4.0, 0},
        {"un pixel cada celda", 1.0 * lado, 0},
        {"cortada por el borde", lado / 2.0, 0.5},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        vista_de_malla(lado, c.pixeles, c.desvio);
        const auto [sin_flechas, r] = flechas_por_ambos();
        EXPECT_NE(r[0], sin_flechas);
        EXPECT_EQ(r[1], r[0]);
    }
}

// The threads take the triangles in an order by place made once for the
// model; the picture never rests on it. Corners edited in place after a
// redraw (the same arrays and count, so the order stays as it was made)
// still give the loop's picture: the list turned end to end (every pixel's
// last arrow another one), then the corners of the triangles swapped in
// pairs across the lattice.
TEST_F(Programa, LasFlechasDePendienteTrasEditarLasEsquinasEnSuSitioComoElLazo) {
    const int lado = celosia_de_flechas();
    const int ancho = imagen().width();
    ASSERT_GT(ancho, 100);
    auto& T = Dibujo_Actual.Tr;
    const auto n = static_cast<std::size_t>(T.NoTri) + 1;
    const auto cambia = [&](std::size_t a, std::size_t b) {
        std::swap(T.V1[a], T.V1[b]), std::swap(T.V2[a], T.V2[b]), std::swap(T.V3[a], T.V3[b]);
    };
    const std::function<void()> ediciones[] = {
        [&] {
            for (std::size_t k = 0; k < n / 2; ++k) cambia(k, n - 1 - k);
        },
        [&] {
            for (std::size_t k = 0; k + 1 < n; k += 2) cambia(k, (k * 7919 + n / 3) % n);
        },
    };
    for (const double pixeles : {lado / 4.0, lado / 1.0}) {
        SCOPED_TRACE(pixeles);
        const double w = (lado - 1) * ancho / pixeles, x = (lado - 1) / 2.0;
        Zoom_Ventana(x - w / 2, x - w / 2, x + w / 2, x + w / 2);
        Dibujo_Actual.Tri.DibujaCentroT = 1;
        const auto antes = lazo_y_teselas();  // the order made for these corners
        EXPECT_EQ(antes[1], antes[0]);
        for (const auto& edita : ediciones) {
            const auto* v1 = T.V1.data();
            edita();
            ASSERT_EQ(T.V1.data(), v1);
            const auto r = lazo_y_teselas();
            EXPECT_NE(r[0], antes[0]);
            EXPECT_EQ(r[1], r[0]);
        }
    }
    Dibujo_Actual.Tri.DibujaCentroT = 0;
}

// A nearly straight triangle has its centroid, where its arrow sits, where
// its medians cross, which may lie well off its corners' mean: an arrow the
// loop paints across a pixel's edge there is painted by the threads too,
// though a disc about the corners' mean would fit in one pixel. Three units
// a pixel, pixel edges on whole multiples of three.
TEST_F(Programa, LaFlechaDeUnTrianguloCasiRectoComoElLazo) {
    using Esquina = std::array<double, 3>;
    const std::array<Esquina, 3> casos[] = {
        {{{116.64111570989598, 129.81351012246591, 50.11116395238119},
          {115.89079845149162, 130.70439051493392, 50.497558037645753},
          {116.53831381935049, 129.93557074091734, 50.655833355917203}}},
        {{{124.96845744819962, 121.25387365621457, 50.136895976861567},
          {126.32794281169011, 121.82578300863915, 50.662427792064619},
          {123.46795345169211, 120.62264047636643, 50.508266485044324}}},
        {{{104.42933019052742, 115.80894038568121, 50.993963436486261},
          {102.69547586223942, 114.7904743838085, 50.954940628675267},
          {104.22789356461564, 115.69061651517148, 50.462089803476559}}},
        {{{119.828458384502, 109.39078118543898, 50.38385438930738},
          {119.29020511085963, 109.52222251108975, 50.194631659769911},
          {118.68652925163825, 109.66964001709481, 50.917933747164959}}},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(++n);
        M_Añade_planta("Casi recto " + std::to_string(n), false);
        for (const Esquina& e : c) Ptos_crea_uno_NXYZC("", e[0], e[1], e[2], "", 0);
        MDT_crear_triangulo(1, 2, 3, true);
        ASSERT_EQ(Dibujo_Actual.Tr.NoTri, 0);
        Dibujo_Actual.Pun.DibujaPtos = 0;  // the arrow alone
        auto& z = Dibujo_Actual.Zm;
        Zoom_Ventana(0, 0, 100, 100);
        Zoom_Ventana(0, 0, 3 * z.DrawX, 3 * z.DrawY / z.Def_Vert);
        ASSERT_EQ(z.EE, 3);
        ASSERT_EQ(z.Ox, 0);
        ASSERT_EQ(z.oY, 0);
        const auto [sin_flecha, r] = flechas_por_ambos();
        EXPECT_NE(r[0], sin_flecha);
        EXPECT_EQ(r[1], r[0]);
    }
}

// The colour bands take the model's height range afresh on every redraw,
// also on a large model (read off the points where they tell it): a vertex
// raised above every point widens it, a loose point higher still does not,
// and the vertex put back narrows it again.
TEST_F(Programa, LasBandasDeColorTomanLaCotaEditadaEnElRedibujo) {
    cuadrado();
    auto& D = Dibujo_Actual;
    D.Tri.DibujarCurvado = 1, D.Tri.Contorno = 1;
    auto& t = vlm::render::Teselas_Planta;
    const auto redibuja = [&] {
        t.Umbral = 1, t.Hilos = 3;
        if (auto& d = vlm::servicio_vista().Dibuja_Entidades) d();
        pinta();
        t = {};
        return imagen();
    };
    const QImage antes = redibuja();
    EXPECT_EQ(D.Zm.MaxZ, 60);
    EXPECT_EQ(D.Zm.MinZ, 50);
    D.Pt.z[3] = 75;
    const QImage alzado = redibuja();
    EXPECT_EQ(D.Zm.MaxZ, 75);
    EXPECT_NE(alzado, antes);
    Ptos_crea_uno_NXYZC("", 20, 20, 90, "", 0);  // on no triangle
    redibuja();
    EXPECT_EQ(D.Zm.MaxZ, 75);
    D.Pt.z[3] = 60;
    redibuja();
    EXPECT_EQ(D.Zm.MaxZ, 60);
    EXPECT_EQ(D.Zm.MinZ, 50);
}

// A model seen from afar, many triangles to a pixel, in colour bands, in
// the rendered style and filled by height: the tiles give the loop's
// picture, and the same with the bands taking one triangle at a time and
// the corners' pixels in the usual pages. A jittered lattice on a curved
// surface, shuffled, at several sizes on the view, one cut by the picture's
// edge.
TEST_F(Programa, LosEstilosDeColorVistosDeLejosComoElLazo) {
    constexpr int lado = 60;
    std::mt19937 azar(7);
    malla_curva("Colores lejanos", lado, azar);
    if (HasFatalFailure()) return;
    auto& D = Dibujo_Actual;
    D.Pun.DibujaPtos = 0;  // the terrain alone
    ASSERT_GT(imagen().width(), 100);
    struct Estilo {
        const char* que;
        void (*pon)();
    };
    const Estilo estilos[] = {
        {"bandas", [] { Dibujo_Actual.Tri.DibujarCurvado = 1, Dibujo_Actual.Tri.Contorno = 1; }},
        {"renderizado", [] { orden("9055"); }},
        {"rellenos", [] { Dibujo_Actual.Tri.DibujarTrianulos = 1, Dibujo_Actual.Tri.EstiloTriangulos = 4; }},
    };
    struct Vista {
        const char* que;
        double pixeles;  // the lattice's width on the view
        double desvio;   // the view's middle moved up by this share of the window's width
    };
    const Vista vistas[] = {
        {"un cuarto de pixel cada celda", lado / 4.0, 0}, {"media celda", lado / 2.0, 0},
        {"un pixel cada celda", lado, 0},                 {"tres pixeles cada celda", 3.0 * lado, 0},
        {"cortada por el borde", lado / 2.0, 0.5},
    };
    for (const Estilo& e : estilos) {
        D.Tri.DibujarTrianulos = 0, D.Tri.DibujarCurvado = 0, D.Tri.Contorno = 0;
        vlm::render::Triangulos_Vista.MDT_Sombreado = false;
        if (auto& d = vlm::servicio_vista().Dibuja_Entidades) d();
        pinta();
        const QImage vacia = imagen();
        e.pon();
        for (const Vista& v : vistas) {
            SCOPED_TRACE(testing::Message() << e.que << ", " << v.que);
            vista_de_malla(lado, v.pixeles, v.desvio);
            const auto r = lazo_y_teselas();
            vlm::render::t_Teselas_Planta antes;
            antes.Criba = antes.Paginas_Grandes = false;
            const QImage de_uno_en_uno = teselas_con(antes);
            EXPECT_NE(r[0], vacia);
            EXPECT_EQ(r[1], r[0]);
            EXPECT_EQ(de_uno_en_uno, r[0]);
        }
    }
    vlm::render::Triangulos_Vista.MDT_Sombreado = false;
}

// The triangles filled by height take the model's range afresh on every
// redraw, on a large model as by the loop: the same range, the same mark for
// the repair, the same picture, whether the points can tell it (a loose
// point above the model, a zero) or only the walk over every vertex can (a
// height not a number, a corner that is no point).
TEST_F(Programa, LosRellenosTomanLaCotaDelModeloComoElLazo) {
    struct Caso {
        const char* que;
        void (*pon)();
    };
    const Caso casos[] = {
        {"el modelo", [] {}},
        {"un punto suelto mas alto", [] { Ptos_crea_uno_NXYZC("", 20, 20, 90, "", 0); }},
        {"el minimo en cero", [] { Dibujo_Actual.Pt.z[1] = 0; }},
        {"una cota que no es numero",
         [] {
             Ptos_crea_uno_NXYZC("", 20, 20, 55, "", 0);
             Dibujo_Actual.Pt.z[Dibujo_Actual.Pt.nPtos] = std::nan("");
         }},
        {"un vertice que no es punto",
         [] {
             Ptos_crea_uno_NXYZC("", 5, 15, 90, "", 0);
             MDT_crear_triangulo(4, 3, 5, true);
             Dibujo_Actual.Tr.V2[2] = 999;
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        struct Visto {
            double mx, mn;
            bool marca;
            QImage img;
        } vistos[2];
        for (int pasada = 0; pasada < 2; ++pasada) {
            cuadrado();
            c.pon();
            auto& D = Dibujo_Actual;
            D.Pun.DibujaPtos = 0;
            D.Tri.DibujarTrianulos = 1, D.Tri.EstiloTriangulos = 4;
            auto& t = vlm::render::Teselas_Planta;
            t.Umbral = pasada == 0 ? (std::int64_t{1} << 40) : 1;
            t.Hilos = 3;
            if (auto& d = vlm::servicio_vista().Dibuja_Entidades) d();
            pinta();
            t = {};
            vistos[pasada] = {D.Zm.MaxZ, D.Zm.MinZ, vlm::Marca_Puesta(vlm::Marca_MDT), imagen()};
        }
        const auto igual = [](double a, double b) { return std::isnan(a) ? std::isnan(b) : a == b && std::signbit(a) == std::signbit(b); };
        EXPECT_TRUE(igual(vistos[1].mx, vistos[0].mx)) << vistos[1].mx << " " << vistos[0].mx;
        EXPECT_TRUE(igual(vistos[1].mn, vistos[0].mn)) << vistos[1].mn << " " << vistos[0].mn;
        EXPECT_EQ(vistos[1].marca, vistos[0].marca);
        EXPECT_EQ(vistos[1].img, vistos[0].img);
    }
}

// The view's redraw of the wireframe on the threads and in tiles (as for a
// large model) gives the one-painter loop's picture: a lattice's triangles
// in a shuffled order, so that some draw every side as one closed outline
// and others leave a shared side to an earlier one.
TEST_F(Programa, LaMallaDeAlambreEnTeselasComoElLazo) {
    constexpr int lado = 12;
    std::mt19937 azar(5);
    malla_barajada("Malla", lado, azar,
                   [](int i, int j) { return std::array<double, 3>{3.0 * i, 2.0 * j, 50 + 0.3 * i + 0.1 * j * j}; });
    if (HasFatalFailure()) return;
    Dibujo_Actual.Pun.DibujaPtos = 0;  // the sides alone
    orden("9311");  // the side panel's wireframe
    ASSERT_EQ(Dibujo_Actual.Tri.DibujarTrianulos, 1);
    ASSERT_EQ(Dibujo_Actual.Tri.ContornoCol, 1);
    if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
    const auto r = lazo_y_teselas();
    const QRgb fondo = r[0].pixel(0, 0), verde = vlm::platform::Color_Qt(vlm::Color_Triangulos_Mostrado(Dibujo_Actual.Tri)).rgb();
    int lineas = 0;
    for (int y = 0; y < r[0].height(); ++y)
        for (int x = 0; x < r[0].width(); ++x) lineas += r[0].pixel(x, y) != fondo && r[0].pixel(x, y) == verde;
    EXPECT_GT(lineas, r[0].width() * 2);  // the sides are on the picture
    EXPECT_EQ(r[1], r[0]);
}

// A model seen from afar, its triangles a few pixels each or less, has its
// sides drawn straight to the pixels they cover: the picture is the loop's
// and the general way's of the tiles. A lattice's triangles in a shuffled
// order (a shared side drawn by either of its triangles), at several sizes
// on the view: wholly inside, half beyond the picture's edge, with one large
// triangle among them, and near enough for the general way to take over.
TEST_F(Programa, LaMallaDeAlambreVistaDeLejosComoElLazo) {
    constexpr int lado = 40;
    std::mt19937 azar(11);
    malla_barajada("Malla lejana", lado, azar,
                   [](int i, int j) { return std::array<double, 3>{double(i), double(j), 50 + 0.3 * i + 0.1 * j}; });
    Dibujo_Actual.Pun.DibujaPtos = 0;  // the sides alone
    orden("9311");
    ASSERT_EQ(Dibujo_Actual.Tri.ContornoCol, 1);
    const int ancho = imagen().width();
    ASSERT_GT(ancho, 100);
    struct Caso {
        const char* que;
        double pixeles;  // the lattice's width on the view
        double desvio;   // the view's middle moved up by this share of the window's width
        bool grande;     // one large triangle among the small ones
    };
    const Caso casos[] = {
        {"un pixel cada celda", lado, 0, false},     {"media celda", lado / 2.0, 0, false},
        {"dos pixeles cada celda", 2.0 * lado, 0, false}, {"cuatro pixeles cada celda", 4.0 * lado, 0, false},
        {"cortada por el borde", 2.0 * lado, 0.5, false}, {"de cerca", 12.0 * lado, 0, false},
        {"con un triangulo grande", 2.0 * lado, 0, true},
    };
    const auto verde = vlm::Color_Triangulos_Mostrado(Dibujo_Actual.Tri);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        if (c.grande) {
            const std::int32_t n = Dibujo_Actual.Pt.nPtos;
            Ptos_crea_uno_NXYZC("", -5, -5, 40, "", 0);
            Ptos_crea_uno_NXYZC("", 45, -3, 41, "", 0);
            Ptos_crea_uno_NXYZC("", 20, 44, 42, "", 0);
            MDT_crear_triangulo(n + 1, n + 2, n + 3, true);
        }
        vista_de_malla(lado, c.pixeles, c.desvio);
        const auto r = lazo_y_teselas();
        const QImage general = teselas_sin_pixeles();
        const QRgb fondo = r[0].pixel(0, 0), linea = vlm::platform::Color_Qt(verde).rgb();
        int lineas = 0;
        for (int j = 0; j < r[0].height(); ++j)
            for (int i = 0; i < r[0].width(); ++i) lineas += r[0].pixel(i, j) != fondo && r[0].pixel(i, j) == linea;
        EXPECT_GT(lineas, int(c.pixeles));  // the sides are on the picture
        EXPECT_EQ(general, r[0]);
        EXPECT_EQ(r[1], r[0]);
    }
}

// A survey's model seen from afar: small triangles, and long ones that are
// too large for the pixels, first in the model's order or shuffled among the
// small ones: at its edge (a fan to a far point, sharing the lattice's bottom
// sides), wholly in view or cut by the picture's edge, or across its middle
// as beside a break line (a strip of the lattice made of three fans, on a
// slanted lattice whose sides are drawn otherwise by a long one's outline),
// at two and four pixels a cell. Only those go the general way; the picture
// is the loop's and the general way's, the one taking every small triangle
// again after them, and the one on eight threads (the sides set aside sorted
// in more ranges than their corners' numbers span).
TEST_F(Programa, LaMallaDeAlambreConTriangulosGrandesEnSuBordeComoElLazo) {
    constexpr int lado = 40;
    struct Caso {
        const char* que;
        bool grandes_primero;  // the long ones first in the order, else shuffled among the cells
        double desvio;         // the view's middle moved up by this share of the window's width
        bool rotura;           // the long ones across the middle, else a fan at the edge
        double celda;          // pixels a cell on the view
    };
    const Caso casos[] = {
        {"los grandes primero", true, 0, false, 2},
        {"los grandes entre los pequenos", false, 0, false, 2},
        {"cortada por el borde", false, 0.5, false, 2},
        {"una rotura por el medio, los grandes primero", true, 0, true, 2},
        {"una rotura por el medio", false, 0, true, 2},
        {"una rotura por el medio a cuatro pixeles", false, 0, true, 4},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        std::mt19937 azar(17);
        M_Añade_planta(c.que, false);
        for (int j = 0; j < lado; ++j)
            for (int i = 0; i < lado; ++i) {
                const double x = c.rotura ? i + 0.29 * j : i, y = c.rotura ? j + 0.17 * i : j;
                Ptos_crea_uno_NXYZC("", x, y, 50 + 0.3 * i + 0.1 * j, "", 0);
            }
        Ptos_crea_uno_NXYZC("", 13.3, -35.7, 40, "", 0);
        const std::int32_t lejos = lado * lado + 1;
        const auto p = [](int i, int j) { return j * lado + i + 1; };
        constexpr int fila = lado / 2, medio = lado / 2;  // the strip between rows fila and fila + 1
        std::vector<std::array<std::int32_t, 3>> grandes, celdas;
        if (c.rotura) {
            for (int i = 0; i < medio; ++i) grandes.push_back({p(i, fila), p(i + 1, fila), p(0, fila + 1)});
            for (int k = 0; k + 1 < lado; ++k) grandes.push_back({p(k + 1, fila + 1), p(k, fila + 1), p(medio, fila)});
            for (int i = medio; i + 1 < lado; ++i) grandes.push_back({p(i, fila), p(i + 1, fila), p(lado - 1, fila + 1)});
        } else {
            for (int i = 0; i + 1 < lado; ++i) grandes.push_back({i + 2, i + 1, lejos});
        }
        for (int j = 0; j + 1 < lado; ++j)
            for (int i = 0; i + 1 < lado; ++i) {
                if (c.rotura && j == fila) continue;
                const std::int32_t a = p(i, j), b = a + 1, d = a + lado + 1, e = a + lado;
                celdas.push_back({a, b, d});
                celdas.push_back({a, d, e});
            }
        std::vector<std::array<std::int32_t, 3>> orden_tri;
        if (c.grandes_primero) {
            std::shuffle(celdas.begin(), celdas.end(), azar);
            orden_tri = grandes;
            orden_tri.insert(orden_tri.end(), celdas.begin(), celdas.end());
        } else {
            orden_tri = celdas;
            orden_tri.insert(orden_tri.end(), grandes.begin(), grandes.end());
            std::shuffle(orden_tri.begin(), orden_tri.end(), azar);
        }
        sus_lados(orden_tri);
        if (HasFatalFailure()) return;
        vista_de_malla(lado, c.celda * lado, c.desvio);
        const auto r = lazo_y_teselas();
        const QImage general = teselas_sin_pixeles();
        const QRgb fondo = r[0].pixel(0, 0),
                   linea = vlm::platform::Color_Qt(vlm::Color_Triangulos_Mostrado(Dibujo_Actual.Tri)).rgb();
        int lineas = 0;
        for (int j = 0; j < r[0].height(); ++j)
            for (int i = 0; i < r[0].width(); ++i) lineas += r[0].pixel(i, j) != fondo && r[0].pixel(i, j) == linea;
        EXPECT_GT(lineas, 4 * lado);  // the sides are on the picture
        EXPECT_EQ(general, r[0]);
        EXPECT_EQ(r[1], r[0]);
        vlm::render::t_Teselas_Planta todos;  // every triangle taken again after the first pass
        todos.Repaso_Cercano = false;
        EXPECT_EQ(teselas_con(todos), r[0]);
        vlm::render::t_Teselas_Planta ocho;
        ocho.Hilos = 8;
        EXPECT_EQ(teselas_con(ocho), r[0]);
    }
}

// A survey seen from afar has points closer than a pixel: triangles whose
// corners share a pixel, drawn by closed outlines that leave a corner's pixel
// out, and after them a small triangle with their sides, which would cover
// that pixel were it to draw them. Models of a few such triangles, each
// point placed within its pixel: the picture is the loop's, also when every
// small triangle is taken again.
TEST_F(Programa, LaMallaDeAlambreDePuntosEnUnMismoPixelComoElLazo) {
    struct Caso {
        std::vector<std::array<int, 2>> pixeles;  // point k + 1's pixel on the view
        std::vector<std::array<std::int32_t, 3>> triangulos;
    };
    const Caso casos[] = {
        {{{200, 152}, {204, 150}, {200, 152}, {204, 151}, {204, 154}},
         {{5, 2, 1}, {3, 4, 5}, {2, 4, 5}, {3, 2, 1}, {5, 1, 4}, {4, 5, 2}}},
        {{{202, 154}, {200, 152}, {202, 154}, {202, 154}}, {{3, 2, 1}, {1, 2, 3}, {3, 1, 2}, {4, 1, 3}, {1, 3, 2}}},
        {{{204, 150}, {201, 152}, {201, 153}, {204, 150}, {202, 153}}, {{4, 2, 1}, {3, 1, 5}, {1, 3, 5}}},
    };
    for (std::size_t c = 0; c < std::size(casos); ++c) {
        SCOPED_TRACE(c);
        M_Añade_planta("Puntos juntos", false);
        Zoom_Ventana(0, 0, 100, 100);
        const auto z = Dibujo_Actual.Zm;
        for (std::size_t k = 0; k < casos[c].pixeles.size(); ++k) {
            // Within the pixel (the view's rows count down from DrawY).
            const auto [px, py] = casos[c].pixeles[k];
            const double fx = 0.2 + 0.06 * double(k), fy = 0.3 + 0.05 * double(k);
            const double x = z.Ox + (px + fx) * z.EE, y = z.oY + (std::nearbyint(z.DrawY) - py + fy) * z.EE / z.Def_Vert;
            Ptos_crea_uno_NXYZC("", x, y, 50 + double(k), "", 0);
        }
        for (const auto& t : casos[c].triangulos) MDT_crear_triangulo(t[0], t[1], t[2], true);
        ASSERT_EQ(Dibujo_Actual.Tr.NoTri + 1, std::int32_t(casos[c].triangulos.size()));
        Dibujo_Actual.Pun.DibujaPtos = 0;  // the sides alone
        if (Dibujo_Actual.Tri.ContornoCol != 1 || Dibujo_Actual.Tri.DibujarTrianulos != 1) orden("9311");
        Zoom_Ventana(0, 0, 100, 100);
        for (std::size_t k = 0; k < casos[c].pixeles.size(); ++k) {
            const auto& P = Dibujo_Actual.Pt;
            ASSERT_EQ(vlm::Pantalla_X(P.X[k + 1]), casos[c].pixeles[k][0]);
            ASSERT_EQ(vlm::Pantalla_Y(P.Y[k + 1]), casos[c].pixeles[k][1]);
        }
        const auto r = lazo_y_teselas();
        const QRgb linea = vlm::platform::Color_Qt(vlm::Color_Triangulos_Mostrado(Dibujo_Actual.Tri)).rgb();
        int lineas = 0;
        for (int j = 148; j < 157; ++j)
            for (int i = 198; i < 207; ++i) lineas += r[0].pixel(i, j) == linea;
        EXPECT_GT(lineas, 0);  // the sides are on the picture
        EXPECT_EQ(r[1], r[0]);
        vlm::render::t_Teselas_Planta todos;
        todos.Repaso_Cercano = false;
        EXPECT_EQ(teselas_con(todos), r[0]);
    }
}

// A survey's points numbered in the order they were measured (scattered
// over the ground), its model with a fan of long triangles at its edge, its
// triangles shuffled or by their corners' least X (as a model built here):
// the wireframe seen from afar is the loop's and the general way's, and
// stays so after a diagonal swapped by a click (the same counts, two
// triangles' corners changed in place) and after another redraw.
TEST_F(Programa, LaMallaDeAlambreDeUnLevantamientoDesordenadoSigueALaPermutaDeUnaDiagonal) {
    constexpr int lado = 40;
    for (const bool por_x : {false, true}) {
        SCOPED_TRACE(por_x ? "por X" : "barajados");
        std::mt19937 azar(29);
        M_Añade_planta("Levantamiento", false);
        std::vector<std::array<int, 2>> sitios;
        for (int j = 0; j < lado; ++j)
            for (int i = 0; i < lado; ++i) sitios.push_back({i, j});
        std::shuffle(sitios.begin(), sitios.end(), azar);
        std::vector<std::int32_t> numero(lado * lado);  // by place j * lado + i
        for (std::size_t k = 0; k < sitios.size(); ++k) {
            const auto [i, j] = sitios[k];
            Ptos_crea_uno_NXYZC("", i, j, 50 + 0.3 * i + 0.1 * j, "", 0);
            numero[std::size_t(j * lado + i)] = std::int32_t(k + 1);
        }
        Ptos_crea_uno_NXYZC("", 13.3, -35.7, 40, "", 0);
        const std::int32_t lejos = lado * lado + 1;
        const auto n = [&](int i, int j) { return numero[std::size_t(j * lado + i)]; };
        std::vector<std::array<std::int32_t, 3>> tri;
        for (int i = 0; i + 1 < lado; ++i) tri.push_back({n(i + 1, 0), n(i, 0), lejos});
        for (int j = 0; j + 1 < lado; ++j)
            for (int i = 0; i + 1 < lado; ++i) {
                tri.push_back({n(i, j), n(i + 1, j), n(i + 1, j + 1)});
                tri.push_back({n(i, j), n(i + 1, j + 1), n(i, j + 1)});
            }
        if (por_x) {
            const auto& P = Dibujo_Actual.Pt;
            const auto menor = [&](const std::array<std::int32_t, 3>& t) {
                return std::min({P.X[std::size_t(t[0])], P.X[std::size_t(t[1])], P.X[std::size_t(t[2])]});
            };
            std::stable_sort(tri.begin(), tri.end(), [&](const auto& a, const auto& b) { return menor(a) < menor(b); });
        } else {
            std::shuffle(tri.begin(), tri.end(), azar);
        }
        sus_lados(tri);
        if (HasFatalFailure()) return;
        vista_de_malla(lado, 3.0 * (lado - 1), 0);  // 3 pixels a cell: a swapped diagonal shows
        const auto antes = lazo_y_teselas();
        EXPECT_EQ(antes[1], antes[0]);
        EXPECT_EQ(teselas_sin_pixeles(), antes[0]);
        // The diagonal of the cell at (20, 20): a click at its middle.
        orden("2652");
        ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Tri_Permutar");
        const std::int32_t nt = Dibujo_Actual.Tr.NoTri;
        Zoom_Ventana(18, 18, 23, 23);  // near enough that the click is no corner's
        clic(*w, 20.5, 20.5);
        vista_de_malla(lado, 3.0 * (lado - 1), 0);
        ASSERT_EQ(Dibujo_Actual.Tr.NoTri, nt);
        const auto tiene = [&](std::int32_t a, std::int32_t b) {
            const auto& T = Dibujo_Actual.Tr;
            for (std::int32_t t = 0; t <= T.NoTri; ++t) {
                const std::array<std::int32_t, 3> v{T.V1[std::size_t(t)], T.V2[std::size_t(t)], T.V3[std::size_t(t)]};
                for (int e = 0; e < 3; ++e)
                    if ((v[e] == a && v[(e + 1) % 3] == b) || (v[e] == b && v[(e + 1) % 3] == a)) return true;
            }
            return false;
        };
        ASSERT_TRUE(tiene(n(21, 20), n(20, 21)));
        ASSERT_FALSE(tiene(n(20, 20), n(21, 21)));
        for (int vez = 0; vez < 2; ++vez) {
            SCOPED_TRACE(vez);
            const auto despues = lazo_y_teselas();
            EXPECT_NE(despues[0], antes[0]);  // the swap is on the picture
            EXPECT_EQ(despues[1], despues[0]);
            EXPECT_EQ(teselas_sin_pixeles(), despues[0]);
        }
        vlm::ordenes::interaccion().Orden_Actual.clear();  // the swap's command ends with its drawing
    }
}

// What the view keeps beside a model from redraw to redraw, the wireframe's
// corner numbering (12 B a triangle, 4 B a point) and the arrows' order by
// place (4 B a triangle), goes with the model: after "Nuevo", another
// project opened, or the model deleted, nothing of it is held; the next
// model's wireframe and arrows are the loop's again and keep their own.
TEST_F(Programa, LoQueLaVistaGuardaDeUnModeloSeVaConElModelo) {
    struct Caso {
        const char* que;
        std::function<void(Programa&)> quita;
    };
    const Caso casos[] = {
        {"Nuevo", [](Programa& p) {
             p.guion.cajas.respuestas.clear();
             p.guion.cajas.respuestas.push_back(vlm::platform::resp::No);  // not saved
             orden("1101");
             EXPECT_LT(Dibujo_Actual.Tr.NoTri, 1);
         }},
        {"otro proyecto abierto", [](Programa& p) {
             p.guion.cajas.respuestas.clear();
             p.guion.cajas.respuestas.push_back(vlm::platform::resp::No);
             p.guion.ficheros.push_back(p.obra);
             orden("1201");
             EXPECT_TRUE(p.guion.ficheros.empty());
         }},
        {"el modelo eliminado", [](Programa& p) {
             p.guion.cajas.respuestas.clear();
             p.guion.cajas.respuestas.push_back(vlm::platform::resp::Yes);
             orden("2621");
             EXPECT_LT(Dibujo_Actual.Tr.NoTri, 1);
         }},
    };
    // A model drawn as its wireframe and its arrows from afar, on the
    // threads: both pictures the loop's, and what is kept beside it.
    const auto dibuja = [](const char* nombre, int lado, unsigned semilla) {
        std::mt19937 azar(semilla);
        malla_curva(nombre, lado, azar);
        Dibujo_Actual.Pun.DibujaPtos = 0;
        if (Dibujo_Actual.Tri.ContornoCol != 1 || Dibujo_Actual.Tri.DibujarTrianulos != 1) orden("9311");
        ASSERT_EQ(Dibujo_Actual.Tri.ContornoCol, 1);
        Dibujo_Actual.Tri.DibujaCentroT = 1;
        vista_de_malla(lado, 1.5 * lado, 0);
        const auto r = lazo_y_teselas();
        EXPECT_EQ(r[1], r[0]);
        const std::size_t nt = std::size_t(Dibujo_Actual.Tr.NoTri) + 1, np = std::size_t(Dibujo_Actual.Pt.nPtos);
        EXPECT_EQ(nt, std::size_t(2 * (lado - 1) * (lado - 1)));
        EXPECT_EQ(vlm::render::Guardado_Modelo_Bytes(), 12 * nt + 4 * (np + 1) + 4 * nt);
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        dibuja("Primero", 40, 3);
        if (HasFatalFailure()) return;
        c.quita(*this);
        EXPECT_EQ(vlm::render::Guardado_Modelo_Bytes(), 0u);
        dibuja("Segundo", 30, 5);
        if (HasFatalFailure()) return;
    }
}

// The example's survey, points and no model: the triangle made on three of
// its points shows on the view's redraw, by its edges in the model's colour.
TEST_F(Programa, ElTrianguloCreadoSeVeEnLaVista) {
    const auto& d = Dibujo_Actual;
    ASSERT_FALSE(MDT_Existe());
    // Three points of the boundary's first corners, apart on the view.
    const auto& c = d.Cn.Cn[1];
    ASSERT_GE(c.nVer, 3);
    std::array<std::int32_t, 3> v{c.Ver[1], c.Ver[2], c.Ver[3]};
    orden("2612");
    for (std::int32_t p : v) clic(*w, d.Pt.X[p], d.Pt.Y[p]);
    ASSERT_TRUE(MDT_Existe());
    ASSERT_EQ(d.Tr.NoTri, 0);
    ASSERT_EQ(triangulo(0), v);
    const QImage img = imagen();
    ASSERT_FALSE(img.isNull());
    const QRgb verde = vlm::platform::Color_Qt(vlm::Color_Triangulos_Mostrado(d.Tri)).rgb();
    // Near the middle of each side, a pixel of the edge.
    for (auto [a, b] : {std::pair{v[0], v[1]}, std::pair{v[1], v[2]}, std::pair{v[2], v[0]}}) {
        SCOPED_TRACE(testing::Message() << a << "-" << b);
        const int px = vlm::Pantalla_X((d.Pt.X[a] + d.Pt.X[b]) / 2), py = vlm::Pantalla_Y((d.Pt.Y[a] + d.Pt.Y[b]) / 2);
        bool visto = false;
        for (int dy = -2; dy <= 2 && !visto; ++dy)
            for (int dx = -2; dx <= 2 && !visto; ++dx)
                visto = img.rect().contains(px + dx, py + dy) &&
                        (img.pixel(px + dx, py + dy) & 0xFFFFFF) == (verde & 0xFFFFFF);
        EXPECT_TRUE(visto);
    }
}

// The shading of the model by its slope from its command number: on and
// off again to the same picture, the bar's icon following the switch, for
// the filled triangles and the colour bands alike (one switch shades the
// model however it is shown); a cleared model leaves the switch alone.
TEST_F(Programa, ElSombreadoPorPendienteSeEnciendeYApaga) {
    auto& s = vlm::render::Triangulos_Vista.MDT_Sombreado;
    const struct {
        const char* estilo;
        void (*pon)();
    } estilos[] = {
        {"rellenos por cota", [] { Dibujo_Actual.Tri.DibujarTrianulos = 1, Dibujo_Actual.Tri.EstiloTriangulos = 2; }},
        {"bandas", [] { Dibujo_Actual.Tri.DibujarCurvado = 1, Dibujo_Actual.Tri.Contorno = 1; }},
    };
    cuadrado();
    for (const auto& e : estilos) {
        SCOPED_TRACE(e.estilo);
        s = false;
        Dibujo_Actual.Tri.DibujarTrianulos = 0, Dibujo_Actual.Tri.DibujarCurvado = 0;
        e.pon();
        if (auto& d = vlm::servicio_vista().Dibuja_Entidades) d();
        pinta();
        const QImage llano = imagen();
        orden("4319");
        EXPECT_TRUE(s);
        EXPECT_TRUE(Estado_Iconos_Dibujo().Orden_4319);
        pinta();
        EXPECT_NE(imagen(), llano);
        orden("4319");
        EXPECT_FALSE(s);
        pinta();
        EXPECT_EQ(imagen(), llano);
    }
    Borra_MDT();
    orden("4319");
    EXPECT_FALSE(s);
}
