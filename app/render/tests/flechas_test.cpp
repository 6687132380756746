// Slope arrows of the terrain model.
#include "app/render/flechas.h"

#include <array>
#include <bit>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "app/core/entities/escala_pantalla.h"
#include "app/core/model/limpieza.h"
#include "app/core/servicios/proceso.h"
#include "app/core/util/topografia.h"
#include "app/render/triangulos.h"
#include "app/render/tests/comun.h"
#include "app/render/tests/flecha_llana.h"

namespace gdi = vlm::platform;

namespace {

class Flechas : public vlm::test_render::Render {
protected:
    // One triangle of the three points (x, y, z).
    void triangulo(std::array<std::array<double, 3>, 3> p) {
        auto& P = Dibujo_Actual.Pt;
        vlm::test_modelo::pon_puntos(P, 3);
        for (int k = 0; k < 3; ++k) {
            P.X[k + 1] = p[k][0];
            P.Y[k + 1] = p[k][1];
            P.z[k + 1] = p[k][2];
        }
        vlm::test_modelo::pon_triangulos(Dibujo_Actual.Tr, {{1, 2, 3}});
        Dibujo_Actual.Zm.EE = 0.1;
    }
};

}  // namespace

// The quick pixels of a view are the quotient's, on views of whole and of
// fractional heights, upright and stretched, for points at random and on
// the pixels' edges, inside the view, about it and far beyond it.
TEST_F(Flechas, TheQuickPixelsAreTheQuotients) {
    struct Vista {
        double ee, ox, oy, def, drawy;
    } vistas[] = {{0.1, 0, 0, 1, 600},      {0.37, -512.25, 1e5, 1, 1080},   {2.5, 3e5, 4.1e6, 2.5, 719},
                  {1e-3, 7.5, -3.25, 1, 0}, {0.25, 100, 60, 1, 600.5},       {0.4, -140, 50, 0.75, -20}};
    std::mt19937 azar(11);
    std::uniform_real_distribution<double> u(-1.5, 1.5);
    auto& Zm = Dibujo_Actual.Zm;
    for (const Vista& v : vistas) {
        Zm.EE = v.ee, Zm.Ox = v.ox, Zm.oY = v.oy, Zm.Def_Vert = v.def, Zm.DrawY = v.drawy;
        const vlm::Escala_Pantalla lenta;
        const vlm::Escala_Pantalla_Rapida rapida;
        SCOPED_TRACE(testing::Message() << "vista " << v.ee << " " << v.ox << " " << v.oy << " " << v.drawy);
        for (int n = 0; n < 4000; ++n) {
            // Pixels from far out to beyond the clamp; one in four on an edge.
            const double px = u(azar) * std::pow(10.0, n % 6), py = u(azar) * std::pow(10.0, n % 6);
            double X = v.ox + (n % 4 ? px : std::round(px)) * v.ee;
            double Y = v.oy + (n % 4 ? py : std::round(py)) * v.ee / v.def;
            if (n % 8 == 1) X = std::nextafter(X, -HUGE_VAL), Y = std::nextafter(Y, HUGE_VAL);
            EXPECT_EQ(rapida.x(X), lenta.x(X)) << std::hexfloat << X;
            EXPECT_EQ(rapida.y(Y), lenta.y(Y)) << std::hexfloat << Y;
        }
    }
}

// A point's place in its pixel answers, wherever it is sure, what turning
// both ends of a span about it answers: one pixel, unclamped, or not. On
// views of whole and of fractional heights, upright and stretched, far from
// the origin; points at random and spans at random, spans whose end falls
// on a pixel's edge or a few units in the last place either side of it,
// nothing, beyond the clamp, and no number.
TEST_F(Flechas, APointsPlaceInItsPixelAnswersAsTheEndsTurned) {
    struct Vista {
        double ee, ox, oy, def, drawy;
    } vistas[] = {{0.1, 0, 0, 1, 600},      {0.37, -512.25, 1e5, 1, 1080},  {2.5, 3e5, 4.1e6, 2.5, 719},
                  {1e-3, 7.5, -3.25, 1, 0}, {0.25, 100, 60, 1, 600.5},      {0.4, -140, 50, 0.75, -20},
                  {1.4642, 512345.0, 4.4e6, 1, 1080}};
    std::mt19937 azar(13);
    std::uniform_real_distribution<double> u(-1, 1), v(0, 1);
    auto& Zm = Dibujo_Actual.Zm;
    const auto dentro = [](std::int32_t a, std::int32_t b) { return a == b && a > -32000 && a < 32000; };
    for (const Vista& vista : vistas) {
        Zm.EE = vista.ee, Zm.Ox = vista.ox, Zm.oY = vista.oy, Zm.Def_Vert = vista.def, Zm.DrawY = vista.drawy;
        const vlm::Escala_Pantalla_Rapida esc;
        const double ey = vista.ee / vista.def;  // a row's height
        SCOPED_TRACE(testing::Message() << "vista " << vista.ee << " " << vista.ox << " " << vista.oy << " "
                                        << vista.drawy);
        int seguras = 0, casos = 0;
        for (int n = 0; n < 20000; ++n) {
            // The point: its pixel from near the origin to beyond the clamp.
            const double escala = std::pow(10.0, n % 5) * (n % 11 == 0 ? 4 : 1);
            const double px = u(azar) * escala, py = u(azar) * escala;
            const double X = vista.ox + px * vista.ee, Y = vista.oy + py * ey;
            // The span: at random from a hair to several pixels, or reaching
            // a pixel's edge on either side, or a few units in the last
            // place beside it.
            double ax = v(azar) * std::pow(10.0, n % 4 - 2) * vista.ee, ay = v(azar) * std::pow(10.0, n % 4 - 2) * ey;
            if (n % 3 != 0) {
                const double bx = vista.ox + (std::floor(px) + (n % 2)) * vista.ee;
                const double by = vista.oy + (std::floor(py) + (n % 2)) * ey;
                ax = std::fabs(X - bx), ay = std::fabs(Y - by);
                for (int k = 0; k < n % 7; ++k)
                    ax = std::nextafter(ax, n % 5 < 2 ? 0.0 : HUGE_VAL), ay = std::nextafter(ay, n % 5 < 2 ? 0.0 : HUGE_VAL);
            }
            if (n % 97 == 0) ax = 0, ay = 0;
            if (n % 101 == 0) ax = 1e9, ay = std::nan("");
            const auto columna = vlm::Sitio_en_Pixel::columna(esc, X);
            const auto fila = vlm::Sitio_en_Pixel::fila(esc, Y);
            const int cx = columna.en(ax), cy = fila.en(ay);
            casos += 2;
            if (cx != -1) {
                ++seguras;
                EXPECT_EQ(cx == 1, dentro(esc.x(X - ax), esc.x(X + ax))) << std::hexfloat << X << " " << ax;
            }
            if (cy != -1) {
                ++seguras;
                EXPECT_EQ(cy == 1, dentro(esc.y(Y - ay), esc.y(Y + ay))) << std::hexfloat << Y << " " << ay;
            }
        }
        // Where the view holds its pixels it answers almost always (the
        // unsure ones are the edges' few ulps and those past the clamp);
        // a fractional height leaves every row to the turns.
        if (vista.drawy == std::floor(vista.drawy)) {
            EXPECT_GT(seguras, casos / 2);
        }
    }
    // Nothing told: never sure.
    EXPECT_EQ(vlm::Sitio_en_Pixel::sin_vista().en(0.5), -1);
}

// The whole part taken by truncation is floor's wherever it is asked (|v|
// under 1e9): whole values and those a unit in the last place either side,
// halves, both zeros, the smallest numbers, the ends of the range, and
// values at random over it.
TEST(Piso_Entero, FloorOfEveryValueInItsRange) {
    std::vector<double> v = {0.0, -0.0, 0.5, -0.5, 1.5, -1.5, 2.5, -2.5, 1e-300, -1e-300, 4.9e-324, -4.9e-324,
                             29999.5, -29999.5, 999999999.5, -999999999.5, std::nextafter(1e9, 0.0),
                             std::nextafter(-1e9, 0.0)};
    for (const double w : {0.0, 1.0, 2.0, 3.0, 1e3, 29999.0, 30000.0, 32000.0, 65536.0, 123456789.0, 999999999.0})
        for (const double s : {1.0, -1.0})
            for (const double x : {s * w, std::nextafter(s * w, -HUGE_VAL), std::nextafter(s * w, HUGE_VAL)})
                v.push_back(x);
    std::mt19937 azar(7);
    std::uniform_real_distribution<double> u(-1e9, 1e9), p(-3, 3);
    for (int n = 0; n < 20000; ++n) v.push_back(n % 2 ? u(azar) : p(azar));
    for (const double x : v)
        EXPECT_EQ(vlm::Piso_Entero(x), static_cast<std::int32_t>(std::floor(x))) << std::hexfloat << x;
}

TEST_F(Flechas, EveryArrowBitForBitAsThePlainSteps) {
    // Corners (x, y, z): planes, level and nearly level ones, vertical and
    // horizontal sides, slivers, collinear and repeated corners, corners
    // near one another (the crossing's nearness), far from the origin.
    std::vector<std::array<std::array<double, 3>, 3>> casos = {
        {{{0, 0, 100}, {30, 0, 70}, {0, 30, 100}}},
        {{{0, 0, 5}, {30, 0, 5}, {0, 30, 8}}},
        {{{0, 0, 5}, {30, 0, 5}, {0, 30, 5}}},
        {{{0, 0, 5}, {30, 0, 5.00001}, {0, 30, 5}}},
        {{{0, 0, 1}, {0.02, 0, 2}, {0, 30, 3}}},
        {{{0, 0, 1}, {0, 10, 2}, {0, 30, 3}}},
        {{{0, 0, 1}, {10, 10, 2}, {30, 30, 3}}},
        {{{0, 0, 1}, {0, 0, 2}, {5, 7, 3}}},
        {{{0, 0, 1}, {100, 0.5, 2}, {200, 0, 3}}},
        {{{5, 0, 1}, {5, 9, 4}, {8, 3, 2}}},
        {{{0, 4, 1}, {9, 4, 4}, {3, 0, 2}}},
        {{{0, 0, 0}, {0.04, 0, 0.1}, {0, 0.04, 0.3}}},
        {{{0, 0, 0}, {0.03, 0, 0.1}, {0, 0.05, 0.3}}},
        {{{0, 0, 0}, {0.0299999999, 0, 0.1}, {0, 0.05, 0.3}}},
        {{{7, 0, 0}, {7, 0.03, 0.1}, {6.96, 0.015, 0.3}}},
        {{{500123.25, 4400456.5, 612.3}, {500124.25, 4400456.5, 612.9}, {500123.25, 4400457.5, 611.1}}},
        {{{500123.25, 4400456.5, 612.3}, {500124.25, 4400457.5, 612.9}, {500123.25, 4400457.5, 611.1}}},
    };
    std::mt19937 azar(7);
    std::uniform_real_distribution<double> u(-50, 50), z(0, 20);
    for (int n = 0; n < 400; ++n)
        casos.push_back({{{u(azar), u(azar), z(azar)}, {u(azar), u(azar), z(azar)}, {u(azar), u(azar), z(azar)}}});
    const auto bits = [](const vlm::render::Flecha& f) {
        std::vector<std::uint64_t> b{f.hay, f.cabeza};
        for (const double v : {f.AX, f.AY, f.BX, f.BY, f.P[0][0], f.P[0][1], f.P[1][0], f.P[1][1], f.P[2][0], f.P[2][1]})
            b.push_back(std::bit_cast<std::uint64_t>(v));
        return b;
    };
    int con_flecha = 0, con_cabeza = 0;
    for (const double EE : {0.01, 0.1, 1000.0})
        for (const auto& c : casos) {
            triangulo(c);
            Dibujo_Actual.Zm.EE = EE;
            const double p[3][3] = {{c[0][0], c[0][1], c[0][2]}, {c[1][0], c[1][1], c[1][2]}, {c[2][0], c[2][1], c[2][2]}};
            double hueco = 1, hueco_llano = 1;
            const auto f = vlm::render::Flecha_Calcula(0, hueco);
            EXPECT_EQ(bits(f), bits(vlm::test_render::flecha_llana(p, EE, hueco_llano))) << c[0][0] << " " << c[0][1] << " EE " << EE;
            EXPECT_EQ(hueco, hueco_llano);
            // The same with its centre found beforehand, as the threads pass it.
            vlm::render::Centro_Flecha g;
            g.hay = vlm::render::Flecha_Centro(c[0][0], c[0][1], c[1][0], c[1][1], c[2][0], c[2][1], g.x, g.y);
            double hueco_dado = 1;
            EXPECT_EQ(bits(vlm::render::Flecha_Calcula(0, hueco_dado, nullptr, nullptr, &g)), bits(f))
                << c[0][0] << " " << c[0][1] << " EE " << EE;
            EXPECT_EQ(hueco_dado, hueco);
            con_flecha += f.hay, con_cabeza += f.cabeza;
        }
    // The table reaches both kinds of arrow.
    EXPECT_GT(con_flecha, 0);
    EXPECT_GT(con_cabeza, 0);
}

TEST_F(Flechas, TheArrowPointsDownhillInsideTheTriangle) {
    // A plane falling towards the east: z = 100 - x.
    triangulo({{{0, 0, 100}, {30, 0, 70}, {0, 30, 100}}});
    double hueco = 1;
    const auto f = vlm::render::Flecha_Calcula(0, hueco);
    ASSERT_TRUE(f.hay);
    ASSERT_TRUE(f.cabeza);
    EXPECT_EQ(hueco, 1);
    // The shaft runs west-east through the centroid (10, 10), within what the
    // millimetre heights of the plane leave.
    EXPECT_NEAR(f.AY, f.BY, 1e-3);
    EXPECT_NEAR((f.AX + f.BX) / 2, 10, 1e-3);
    EXPECT_NEAR(f.AY, 10, 1e-3);
    // The tip lies east of the shaft's lower end.
    const double este = std::max(f.AX, f.BX);
    EXPECT_GT(f.P[0][0], este);
    EXPECT_NEAR(f.P[0][1], 10, 1e-3);
    // And everything inside the triangle x, y >= 0, x + y <= 30.
    for (double x : {f.AX, f.BX}) EXPECT_LT(x + 10, 30);
    // Painted on the drawing area: one line and one filled head.
    gdi::Superficie_Grabadora papel(800, 600);
    hdcSalida = &papel;
    Pdf_Salida.ON = true;
    int lineas = 0, solidos = 0;
    auto& sr = vlm::render::servicios_render();
    sr.Captura_Dxf = true;
    sr.Dxf_Guarda_Linea = [&](double, double, double, double, std::int32_t c) { lineas += c == 1; };
    sr.Dxf_Guarda_Solido = [&](double, double, double, double, double, double, std::int32_t) { ++solidos; };
    Dibujo_Actual.Tri.Contorno = 1;
    MDT_Flechas_Pendiente(0, hueco, 0);
    EXPECT_EQ(area.Cuenta("lineas"), 1);
    EXPECT_EQ(area.Cuenta("region"), 1);
    EXPECT_EQ(area.trazos[0].estilo.pluma.color, 65280);
    EXPECT_EQ(papel.Cuenta("lineas"), 1);
    EXPECT_EQ(papel.Cuenta("region"), 1);
    EXPECT_EQ(lineas, 1);
    EXPECT_EQ(solidos, 1);
    // Mode 2 erases in the background colour.
    area.Borra_Trazos();
    area.BackColor = gdi::RGB(1, 2, 3);
    MDT_Flechas_Pendiente(0, hueco, 2);
    EXPECT_EQ(area.trazos[0].estilo.pluma.color, gdi::RGB(1, 2, 3));
}

TEST_F(Flechas, NothingForDegenerateLevelOrBadTriangles) {
    double hueco = 1;
    triangulo({{{0, 0, 1}, {0.02, 0, 2}, {0, 30, 3}}});
    EXPECT_FALSE(vlm::render::Flecha_Calcula(0, hueco).hay);
    triangulo({{{0, 0, 5}, {30, 0, 5}, {0, 30, 5}}});
    EXPECT_FALSE(vlm::render::Flecha_Calcula(0, hueco).hay);
    // Nearly level: the shaft ends differ by less than 0.0003.
    triangulo({{{0, 0, 5}, {30, 0, 5.00001}, {0, 30, 5}}});
    hueco = 1;
    EXPECT_FALSE(vlm::render::Flecha_Calcula(0, hueco).hay);
    EXPECT_EQ(hueco, 0);
    // Two equal heights at P1 and P2: the arrow runs across the level edge P1P2.
    triangulo({{{0, 0, 5}, {30, 0, 5}, {0, 30, 8}}});
    auto f = vlm::render::Flecha_Calcula(0, hueco);
    ASSERT_TRUE(f.hay);
    EXPECT_NEAR(f.AX, f.BX, 1e-2);
    EXPECT_LT(f.P[0][1], std::min(f.AY, f.BY));  // downhill: south
    // Zoomed far out the head is under a pixel: the shaft alone.
    Dibujo_Actual.Zm.EE = 1000;
    f = vlm::render::Flecha_Calcula(0, hueco);
    EXPECT_TRUE(f.hay);
    EXPECT_FALSE(f.cabeza);
    // A vertex that is not a point: nothing, and the model is marked.
    Dibujo_Actual.Tr.V2[0] = 77;
    Dibuja_Flechas_Pendiente(area, 0);
    EXPECT_TRUE(area.trazos.empty());
    EXPECT_TRUE(vlm::Marca_Puesta(vlm::Marca_MDT));
}

TEST_F(Flechas, TheDriverCullsListsAndStopsOnAbort) {
    // Two arrow-bearing triangles, one 100 units left of the area.
    auto& P = Dibujo_Actual.Pt;
    vlm::test_modelo::pon_puntos(P, 6);
    const double v[6][3] = {{0, 0, 100}, {30, 0, 70}, {0, 30, 100}, {-130, 0, 100}, {-100, 0, 70}, {-130, 30, 100}};
    for (int k = 0; k < 6; ++k) P.X[k + 1] = v[k][0], P.Y[k + 1] = v[k][1], P.z[k + 1] = v[k][2];
    vlm::test_modelo::pon_triangulos(Dibujo_Actual.Tr, {{1, 2, 3}, {4, 5, 6}});
    Dibujo_Actual.Zm.EE = 0.5;
    Dibujo_Actual.Zm.Ox = -10;
    Dibujo_Actual.Tri.Contorno = 1;
    Dibuja_Flechas_Pendiente(area, 0);
    EXPECT_EQ(area.Cuenta("lineas"), 1);  // the one inside
    // During the PDF output every triangle is painted.
    gdi::Superficie_Grabadora papel(800, 600);
    hdcSalida = &papel;
    Pdf_Salida.ON = true;
    area.Borra_Trazos();
    Dibuja_Flechas_Pendiente(area, 0);
    EXPECT_EQ(area.Cuenta("lineas"), 2);
    Pdf_Salida.ON = false;
    hdcSalida = nullptr;
    // The list modes: an empty list paints nothing; mode 2 erases.
    auto& S = vlm::render::Triangulos_Vista;
    area.Borra_Trazos();
    Dibuja_Flechas_Pendiente(area, 1);
    EXPECT_TRUE(area.trazos.empty());
    S.Tri_Lista.ReDim(1);
    S.Tri_Lista[1] = 0;
    S.Tri_Lista_N = 1;
    Dibuja_Flechas_Pendiente(area, 2);
    ASSERT_EQ(area.Cuenta("lineas"), 1);
    EXPECT_EQ(area.trazos[0].estilo.pluma.color, area.BackColor);
    // An abort stops at the first painted triangle on the stride.
    vlm::servicio_proceso().Aborto_Pedido = [] { return true; };
    Dibujo_Actual.Zm.Ox = -200;
    area.Borra_Trazos();
    Dibuja_Flechas_Pendiente(area, 0);
    EXPECT_EQ(area.Cuenta("lineas"), 1);
    vlm::servicio_proceso().Aborto_Pedido = nullptr;
    vlm::render::Triangulos_Vista_Reinicia();
}

// The stop for a shaft that can only stay inside one pixel never drops an
// arrow the whole steps paint: where it answers none, the steps give none or
// a shaft from a pixel to itself without a head. Small sloping triangles
// (where it must answer), one-pixel gentle ones, flat and nearly flat ones,
// slivers and nearly straight ones, repeated corners and heights that are
// no number, at several scales, far from the origin and with a pixel's edge
// through the corners' mean or a hair off it, or across the shaft just
// short of its end (where a bound too small shows), and exaggerated rows.
TEST_F(Flechas, TheOnePixelStopNeverDropsAnArrowThatPaints) {
    using Triangulo = std::array<std::array<double, 3>, 3>;
    struct Caso {
        const char* que;
        Triangulo t;  // in pixels about the origin
    };
    const double nan = std::nan("");
    std::vector<Caso> casos = {
        {"empinado pequeño", {{{0, 0, 0}, {0.3, 0, 5}, {0, 0.3, 2}}}},
        {"suave de un pixel", {{{0, 0, 0}, {0.5, 0.1, 0.01}, {0.2, 0.5, 0.02}}}},
        {"llano", {{{0, 0, 3}, {0.4, 0, 3}, {0, 0.4, 3}}}},
        {"casi llano", {{{0, 0, 3}, {0.4, 0, 3.000001}, {0, 0.4, 3}}}},
        {"dos iguales", {{{0, 0, 3}, {0.4, 0, 3}, {0, 0.4, 4}}}},
        {"mas ancho que un pixel", {{{0, 0, 0}, {1.8, 0.2, 3}, {0.3, 1.7, 1}}}},
        {"casi recto", {{{0, 0, 0}, {1.2, 0.4, 1}, {0.6, 0.2000001, 3}}}},
        {"recto", {{{0, 0, 0}, {1.2, 0.4, 1}, {0.6, 0.2, 3}}}},
        {"esquinas repetidas", {{{0, 0, 0}, {0, 0, 1}, {0.4, 0.3, 3}}}},
        {"cota que no es numero", {{{0, 0, nan}, {0.4, 0, 1}, {0, 0.4, 3}}}},
    };
    std::mt19937 azar(5);
    std::uniform_real_distribution<double> u(-0.5, 0.5), z(0, 3);
    for (int n = 0; n < 300; ++n) {
        const double s = n % 3 == 0 ? 2.0 : 0.6;
        casos.push_back({"al azar", {{{s * u(azar), s * u(azar), z(azar)}, {s * u(azar), s * u(azar), z(azar)},
                                      {s * u(azar), s * u(azar), z(azar)}}}});
    }
    // Nearly straight: the arrow's centre, where the medians cross, far off
    // the corners' mean, and its room up to the bound.
    std::uniform_real_distribution<double> v(0, 1);
    for (int n = 0; n < 300; ++n) {
        const double ang = 6.283 * v(azar), L = 0.05 + 1.5 * v(azar), k = 0.05 + 0.9 * v(azar);
        const double lejos = (v(azar) - 0.5) * 1e-3 * std::pow(10, -8 * v(azar));
        const double c = std::cos(ang), s = std::sin(ang);
        Triangulo t = {{{0, 0, z(azar)}, {L * c, L * s, z(azar)}, {k * L * c - lejos * s, k * L * s + lejos * c, z(azar)}}};
        std::shuffle(t.begin(), t.end(), azar);
        casos.push_back({"casi recto al azar", t});
    }
    auto& Zm = Dibujo_Actual.Zm;
    int paradas = 0, pequeñas = 0;
    // The stopped arrow against the whole steps' on the current view.
    const auto compara = [&](const Caso& c) {
        const vlm::Escala_Pantalla_Rapida esc;
        double h1 = 1, h2 = 1;
        bool m1 = false, m2 = false;
        const auto llana = vlm::render::Flecha_Calcula(0, h1, &m1);
        const auto parada = vlm::render::Flecha_Calcula(0, h2, &m2, &esc);
        EXPECT_EQ(m1, m2);
        if (parada.hay) {
            for (const auto m : {&vlm::render::Flecha::AX, &vlm::render::Flecha::AY, &vlm::render::Flecha::BX,
                                 &vlm::render::Flecha::BY})
                EXPECT_EQ(std::bit_cast<std::uint64_t>(parada.*m), std::bit_cast<std::uint64_t>(llana.*m));
            EXPECT_EQ(parada.cabeza, llana.cabeza);
            return;
        }
        if (!llana.hay) return;
        ++paradas;
        pequeñas += std::string(c.que) == "empinado pequeño";
        EXPECT_FALSE(llana.cabeza);
        EXPECT_EQ(esc.x(llana.AX), esc.x(llana.BX)) << "Ox " << Zm.Ox;
        EXPECT_EQ(esc.y(llana.AY), esc.y(llana.BY)) << "oY " << Zm.oY;
    };
    for (const double EE : {0.01, 0.5, 3.0})
        for (const double base : {0.0, 512345.0})
            for (const double desvio : {0.0, 1e-12, -1e-12, 1e-7, -1e-7, 0.37})
                for (const double dv : {1.0, 2.5})
                    for (const Caso& c : casos) {
                        SCOPED_TRACE(::testing::Message() << c.que << " EE " << EE << " base " << base << " desvio "
                                                          << desvio << " filas " << dv);
                        // The corners' mean on a pixel's corner, moved by `desvio` of a pixel.
                        Triangulo t = c.t;
                        double mx = 0, my = 0;
                        for (const auto& q : t) mx += q[0] / 3, my += q[1] / 3;
                        const double ox = std::floor(base / EE) * EE, oy = ox;
                        for (auto& q : t) {
                            q[0] = ox + (q[0] - mx + desvio) * EE;
                            q[1] = oy + (q[1] - my + desvio) * EE / dv;
                        }
                        triangulo(t);
                        Zm.EE = EE, Zm.Ox = 0, Zm.oY = 0, Zm.Def_Vert = dv, Zm.DrawY = 700;
                        compara(c);
                        // Then a pixel's edge across the shaft near one end,
                        // between columns and between rows.
                        double h = 1;
                        const auto f = vlm::render::Flecha_Calcula(0, h);
                        if (!f.hay) continue;
                        const double gx = (f.AX + f.BX) / 2, gy = (f.AY + f.BY) / 2;
                        for (const double borde : {0.9, 0.999}) {
                            Zm.Ox = gx + borde * std::fabs(f.AX - gx), Zm.oY = 0;
                            compara(c);
                            Zm.Ox = 0, Zm.oY = gy + borde * std::fabs(f.AY - gy);
                            compara(c);
                        }
                    }
    // It answers for small sloping triangles.
    EXPECT_GT(pequeñas, 0);
    EXPECT_GT(paradas, 100);
}
