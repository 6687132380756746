// The polyline editing commands in the installed program: each from its
// command number (what its menu entry, icon or key runs) through the
// dispatcher and, for the interactive ones, clicks on the drawing area, to
// the drawing.
#include <QMouseEvent>

#include <cmath>

#include "app/commands/menus/tabla_ordenes.h"
#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/menus/paneles_menu.h"
#include "app/commands/motor/teclas_orden.h"
#include "app/core/entities/puntos.h"
#include "app/commands/polilineas/ordenes_polilineas.h"
#include "libs/Vlm4_Geo/predicados.h"
#include "app/core/model/transformadas.h"
#include "app/project/ordenes_fichero.h"
#include "app/render/rectangulos_previa.h"
#include "app/shell/tests/programa_comun.h"
#include "app/shell/vista/vista_caja.h"
#include "app/shell/vista/vista_zoom.h"
#include "app/services/anula.h"

namespace {

struct Polilineas_Programa : Programa_Fixture {
    // A left click at world (X, Y) on the drawing area.
    void clic(double X, double Y) { clic_en_vista(*w, X, Y); }
    // World position of a pixel offset from the view's centre.
    void mundo(int dx, int dy, double& X, double& Y) const {
        const QPoint c = w->draw->rect().center();
        X = Pantalla_a_X(static_cast<float>(c.x() + dx));
        Y = Pantalla_a_Y(static_cast<float>(c.y() + dy));
    }
    // A polyline of the current layer through points made at pixel offsets from the view's
    // centre, its record's type code `tipo` (2-5 for arcs and circles): its number.
    int polilinea(std::initializer_list<std::pair<int, int>> px, int tipo = 0) const {
        auto& d = Dibujo_Actual;
        const std::int32_t n0 = d.Pt.nPtos;
        for (auto [x, y] : px) {
            double X = 0, Y = 0;
            mundo(x, y, X, Y);
            Ptos_crea_uno_NXYZC("", X, Y, 0, "", 1);
        }
        VArray<std::int32_t> l;
        l.ReDim(static_cast<std::int32_t>(px.size()));
        for (std::int32_t k = 1; k <= static_cast<std::int32_t>(px.size()); ++k) l[k] = n0 + k;
        Pol_crea_Indices(static_cast<std::int32_t>(px.size()), l);
        d.Cn.Cn[static_cast<std::size_t>(d.Cn.NoPoli)].Ver[0] = tipo;
        return d.Cn.NoPoli;
    }
    static std::vector<int> vertices(int pol) { return vertices_de(pol); }
    void sin_iman() { vlm::ordenes::interaccion().Snap_Punto = false; }
};

TEST_F(Polilineas_Programa, LasEntradasDelMenuEstanVivas) {
    for (const char* n : {"2215", "2244", "2225", "2233", "2234", "2316", "2216", "2315", "2281", "5401", "3164", "2171", "7308", "3441", "3163", "3165", "3166", "3167", "2311", "2312", "2313", "2314", "2223"}) {
        EXPECT_TRUE(vlm::ordenes::Hay_Rama(n)) << n;
        EXPECT_TRUE(w->Paneles->Habilitada(n)) << n;
    }
}

TEST_F(Polilineas_Programa, PolilineaPorNumerosYSuEditorDeVertices) {
    auto& d = Dibujo_Actual;
    ASSERT_GE(d.Pt.nPtos, 4);
    const auto antes = d.Cn.NoPoli;
    guion.imputs.push_back({"1 - 4 1", vlm::Cierre::Aceptar});
    orden("2215");
    ASSERT_EQ(d.Cn.NoPoli, antes + 1);
    const int p = d.Cn.NoPoli;
    EXPECT_EQ(vertices(p), (std::vector<int>{1, 2, 3, 4, 1}));

    // The editor: pick that polyline on the drawing, edit its list.
    orden("2244");
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Polilinea_Edita");
    // Only this polyline stays, so the click finds it.
    std::swap(d.Cn.Cn[1], d.Cn.Cn[static_cast<std::size_t>(p)]);
    d.Cn.NoPoli = 1;
    d.Cn.Cn.ReDimPreserve(1);
    const double X = (d.Pt.X[1] + d.Pt.X[2]) / 2, Y = (d.Pt.Y[1] + d.Pt.Y[2]) / 2;
    guion.imputs.push_back({"1 - 3", vlm::Cierre::Aceptar});
    clic(X, Y);
    EXPECT_EQ(vertices(1), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "");
    ASSERT_FALSE(guion.imputs_pedidos.empty());
    EXPECT_EQ(guion.imputs_pedidos.back().first, "1 - 4 1 ");
}

// A typed list whose word is no number names it and makes or changes no
// polyline: "2x" is not point 2, "3-4" not point 3, "abc" not an empty list.
TEST_F(Polilineas_Programa, UnaListaConUnaPalabraQueNoEsNumeroNoCambiaNada) {
    auto& d = Dibujo_Actual;
    ASSERT_GE(d.Pt.nPtos, 4);
    d.Cn = {};
    for (const char* t : {"1 2x 3", "1 3-4", "1 2 3e"}) {
        SCOPED_TRACE(t);
        guion.cajas.llamadas.clear();
        guion.imputs.push_back({t, vlm::Cierre::Aceptar});
        orden("2215");
        EXPECT_EQ(d.Cn.NoPoli, 0);
        EXPECT_FALSE(guion.cajas.llamadas.empty());
    }
    EXPECT_TRUE(mensaje_visto("No es un número de punto: (3e)"));

    guion.imputs.push_back({"1 - 4 1", vlm::Cierre::Aceptar});
    orden("2215");
    ASSERT_EQ(d.Cn.NoPoli, 1);
    const auto polis = d.Cn;
    for (const auto& [t, palabra] : {std::pair{"1 - 3x", "3x"}, std::pair{"abc", "abc"}, std::pair{"2 4-1", "4-1"}}) {
        SCOPED_TRACE(t);
        guion.cajas.llamadas.clear();
        orden("2244");
        guion.imputs.push_back({t, vlm::Cierre::Aceptar});
        clic((d.Pt.X[1] + d.Pt.X[2]) / 2, (d.Pt.Y[1] + d.Pt.Y[2]) / 2);
        EXPECT_EQ(d.Cn, polis);
        EXPECT_TRUE(mensaje_visto(std::string("No es un número de punto: (") + palabra + ")"));
    }
}

TEST_F(Polilineas_Programa, PropiedadesDeLaPolilineaSenalada) {
    auto& d = Dibujo_Actual;
    d.Cn = {};
    guion.imputs.push_back({"1 - 4 1", vlm::Cierre::Aceptar});
    orden("2215");
    ASSERT_EQ(d.Cn.NoPoli, 1);
    orden("2281");
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Poli_Propiedades");
    vlm::Servicio_Guionado::Respuesta_Prop r;
    r.elegidos = {{2, 7}};  // "Isla del MDT"
    guion.propiedades.push_back(r);
    clic((d.Pt.X[1] + d.Pt.X[2]) / 2, (d.Pt.Y[1] + d.Pt.Y[2]) / 2);
    EXPECT_EQ(d.Cn.Cn[1].Ver[0], -100);
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Poli_Propiedades");  // stays for the next pick
}

TEST_F(Polilineas_Programa, VaciarElInteriorDeUnaPolilineaCerrada) {
    auto& d = Dibujo_Actual;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, Xa = 0, Ya = 0, Xb = 0, Yb = 0;
    mundo(-50, -50, X1, Y1);
    mundo(50, 50, X2, Y2);
    mundo(-100, 0, Xa, Ya);
    mundo(100, 0, Xb, Yb);
    d.Cn = {};
    d.Capa_Actual = 1;
    orden("2216");
    sin_iman();
    clic(X1, Y1);
    clic(X2, Y2);
    ASSERT_EQ(d.Cn.NoPoli, 1);
    orden("2315");
    sin_iman();
    clic(Xa, Ya);
    clic(Xb, Yb);
    std::int16_t esc = 27, s = 0;
    Form_KeyDown(esc, s);
    ASSERT_EQ(d.Cn.NoPoli, 2);
    orden("5401");
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Eliminar_int_Pol");
    const auto& r = d.Cn.Cn[1];
    clic(d.Pt.X[static_cast<std::size_t>(r.Ver[1])], (d.Pt.Y[static_cast<std::size_t>(r.Ver[1])] + d.Pt.Y[static_cast<std::size_t>(r.Ver[2])]) / 2);
    EXPECT_EQ(d.Cn.NoPoli, 3);  // the line is cut into its two outside stretches
    EXPECT_EQ(d.Cn.Cn[1].nVer, 7);  // the rectangle passes through both crossings
}

// A bow-tie picked by "Eliminar interior" with a line 5 mm above its
// middle: the line keeps what lies outside, its two ends beyond the bow-tie
// and the 1 cm sliver between the two crossings beside the middle (2 h + 2 e
// by hand), near the origin of the view and 700 km east.
TEST_F(Polilineas_Programa, RecortarDejaLaAstillaJuntoAlCruceDeUnLazo) {
    auto& d = Dibujo_Actual;
    for (const double lejos : {0.0, 1.0}) {
        SCOPED_TRACE(lejos ? "far" : "near");
        d.Cn = {};
        d.Capa_Actual = 1;
        double Xc = 0, Yc = 0, Xh = 0, Yh = 0;
        mundo(0, 0, Xc, Yc);
        mundo(40, 0, Xh, Yh);
        const double h = Xh - Xc, e = 0.005;
        const double X0 = Xc + 700000 * lejos, Y0 = Yc + 4400000 * lejos;
        const std::int32_t n0 = d.Pt.nPtos;
        for (const auto& [x, y] : std::vector<std::pair<double, double>>{{-h, -h}, {h, h}, {h, -h}, {-h, h}, {-2 * h, e}, {2 * h, e}})
            Ptos_crea_uno_NXYZC("", X0 + x, Y0 + y, 0, "", 1);
        auto pol = [&](std::initializer_list<int> v) {
            VArray<std::int32_t> l;
            l.ReDim(static_cast<std::int32_t>(v.size()));
            int k = 0;
            for (int i : v) l[++k] = n0 + i;
            Pol_crea_Indices(static_cast<std::int32_t>(v.size()), l);
        };
        pol({1, 2, 3, 4, 1});
        pol({5, 6});
        if (lejos) {  // the view goes there
            Zoom_Ventana(X0 - 3 * h, Y0 - 3 * h, X0 + 3 * h, Y0 + 3 * h);
            pinta();
        }
        orden("5401");
        ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Eliminar_int_Pol");
        clic(X0 + h, Y0 - h / 2);  // the bow-tie's east side, away from the line
        double kept = 0;
        for (int i = 1; i <= d.Cn.NoPoli; ++i) {
            const auto& r = d.Cn.Cn[static_cast<std::size_t>(i)];
            if (i == 1) continue;  // the bow-tie
            for (int k = 2; k <= r.nVer; ++k) {
                const auto a = static_cast<std::size_t>(r.Ver[k - 1]), b = static_cast<std::size_t>(r.Ver[k]);
                kept += std::hypot(d.Pt.X[b] - d.Pt.X[a], d.Pt.Y[b] - d.Pt.Y[a]);
            }
        }
        EXPECT_EQ(d.Cn.NoPoli, 4);  // three stretches outside
        EXPECT_NEAR(kept, 2 * h + 2 * e, 1e-6);
    }
}

// The same bow-tie cut by a line 12 mm below its middle that has a vertex of
// its own there, in the sliver between the two crossings: the sliver stays
// (2 h + 2 e by hand), near the origin of the view and 700 km east.
TEST_F(Polilineas_Programa, RecortarDejaLaAstillaDeUnaLineaConUnVerticeJuntoAlCruce) {
    auto& d = Dibujo_Actual;
    for (const double lejos : {0.0, 1.0}) {
        SCOPED_TRACE(lejos ? "far" : "near");
        d.Cn = {};
        d.Capa_Actual = 1;
        double Xc = 0, Yc = 0, Xh = 0, Yh = 0;
        mundo(0, 0, Xc, Yc);
        mundo(40, 0, Xh, Yh);
        const double h = Xh - Xc, e = 0.012;
        const double X0 = Xc + 700000 * lejos, Y0 = Yc + 4400000 * lejos;
        const std::int32_t n0 = d.Pt.nPtos;
        for (const auto& [x, y] :
             std::vector<std::pair<double, double>>{{-h, -h}, {h, h}, {h, -h}, {-h, h}, {-2 * h, -e}, {0, -e}, {2 * h, -e}})
            Ptos_crea_uno_NXYZC("", X0 + x, Y0 + y, 0, "", 1);
        auto pol = [&](std::initializer_list<int> v) {
            VArray<std::int32_t> l;
            l.ReDim(static_cast<std::int32_t>(v.size()));
            int k = 0;
            for (int i : v) l[++k] = n0 + i;
            Pol_crea_Indices(static_cast<std::int32_t>(v.size()), l);
        };
        pol({1, 2, 3, 4, 1});
        pol({5, 6, 7});
        if (lejos) {
            Zoom_Ventana(X0 - 3 * h, Y0 - 3 * h, X0 + 3 * h, Y0 + 3 * h);
            pinta();
        }
        orden("5401");
        ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Eliminar_int_Pol");
        clic(X0 + h, Y0 + h / 2);  // the bow-tie's east side, away from the line
        double kept = 0;
        for (int i = 2; i <= d.Cn.NoPoli; ++i) {
            const auto& r = d.Cn.Cn[static_cast<std::size_t>(i)];
            for (int k = 2; k <= r.nVer; ++k) {
                const auto a = static_cast<std::size_t>(r.Ver[k - 1]), b = static_cast<std::size_t>(r.Ver[k]);
                kept += std::hypot(d.Pt.X[b] - d.Pt.X[a], d.Pt.Y[b] - d.Pt.Y[a]);
            }
        }
        EXPECT_EQ(d.Cn.NoPoli, 4);  // three stretches outside
        EXPECT_NEAR(kept, 2 * h + 2 * e, 1e-6);
    }
}

// A circle record (centre and a rim point, radius 20) picked by "Eliminar
// interior" with a straight line that crosses it and has a vertex 2.2 mm
// outside the rim just past the second crossing: the line keeps all it has
// outside, its length less the chord between the two crossings (worked by
// hand from the line's distance to the centre), near the origin of the view
// and 700 km east. The vertex went as on the rim and the 23.75 m beyond it with it.
TEST_F(Polilineas_Programa, RecortarConUnCirculoDejaLoQueSigueAUnVerticeJuntoAlBorde) {
    auto& d = Dibujo_Actual;
    for (const double lejos : {0.0, 1.0}) {
        SCOPED_TRACE(lejos ? "far" : "near");
        d.Cn = {};
        d.Capa_Actual = 1;
        double Xc = 0, Yc = 0;
        mundo(0, 0, Xc, Yc);
        const double X0 = Xc + 700000 * lejos, Y0 = Yc + 4400000 * lejos, R = 20;
        const double ax = -32.1045, ay = 15.1758, bx = 3.8737, by = 19.6235, cx = 27.4422, cy = 22.5372;
        const std::int32_t n0 = d.Pt.nPtos;
        for (const auto& [x, y] : std::vector<std::pair<double, double>>{{0, 0}, {R, 0}, {ax, ay}, {bx, by}, {cx, cy}})
            Ptos_crea_uno_NXYZC("", X0 + x, Y0 + y, 0, "", 1);
        auto pol = [&](std::initializer_list<int> v) {
            VArray<std::int32_t> l;
            l.ReDim(static_cast<std::int32_t>(v.size()));
            int k = 0;
            for (int i : v) l[++k] = n0 + i;
            Pol_crea_Indices(static_cast<std::int32_t>(v.size()), l);
        };
        pol({1, 2});
        d.Cn.Cn[1].Ver[0] = 2;  // the circle about point 1 through point 2
        pol({3, 4, 5});
        Zoom_Ventana(X0 - 40, Y0 - 40, X0 + 40, Y0 + 40);
        pinta();
        orden("5401");
        ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Eliminar_int_Pol");
        clic(X0 - R, Y0);  // the rim's west side, away from the line
        double kept = 0;
        for (int i = 2; i <= d.Cn.NoPoli; ++i) {
            const auto& r = d.Cn.Cn[static_cast<std::size_t>(i)];
            for (int k = 2; k <= r.nVer; ++k) {
                const auto a = static_cast<std::size_t>(r.Ver[k - 1]), b = static_cast<std::size_t>(r.Ver[k]);
                kept += std::hypot(d.Pt.X[b] - d.Pt.X[a], d.Pt.Y[b] - d.Pt.Y[a]);
            }
        }
        // Both crossings lie on the first segment, the vertex past them outside.
        const double dist = std::fabs(ax * by - ay * bx) / std::hypot(bx - ax, by - ay);
        const double largo = std::hypot(bx - ax, by - ay) + std::hypot(cx - bx, cy - by);
        EXPECT_EQ(d.Cn.Cn[1].Ver[0], 2);  // the circle stays the record it is
        EXPECT_EQ(d.Cn.NoPoli, 3);  // the two stretches outside
        EXPECT_NEAR(kept, largo - 2 * std::sqrt(R * R - dist * dist), 0.01);  // 47.51 m
    }
}

TEST_F(Polilineas_Programa, VaciarUnaParcelaConservaLoQueDeSuVecinaQuedaFuera) {
    // Parcel A and its neighbour B to the east, half as wide, sharing A's
    // east side and its two corners (the same points).
    auto& d = Dibujo_Actual;
    d.Cn = {};
    d.Capa_Actual = 1;
    const std::int32_t n0 = d.Pt.nPtos;
    const int c[6][2] = {{-120, 60}, {0, 60}, {0, -60}, {-120, -60}, {60, 60}, {60, -60}};  // pixels from the centre
    for (const auto& p : c) {
        double X = 0, Y = 0;
        mundo(p[0], p[1], X, Y);
        Ptos_crea_uno_NXYZC("", X, Y, 10, "", 1);
    }
    auto pol = [&](std::initializer_list<int> v) {
        VArray<std::int32_t> l;
        l.ReDim(static_cast<std::int32_t>(v.size()));
        int k = 0;
        for (int i : v) l[++k] = n0 + i;
        Pol_crea_Indices(static_cast<std::int32_t>(v.size()), l);
    };
    pol({1, 2, 3, 4, 1});
    pol({2, 5, 6, 3, 2});
    ASSERT_EQ(d.Cn.NoPoli, 2);
    auto lado = [&](int a, int b) { return std::hypot(d.Pt.X[n0 + a] - d.Pt.X[n0 + b], d.Pt.Y[n0 + a] - d.Pt.Y[n0 + b]); };
    const double fuera = lado(2, 5) + lado(5, 6) + lado(6, 3);
    const double X2 = d.Pt.X[n0 + 2], Y2 = d.Pt.Y[n0 + 2], X3 = d.Pt.X[n0 + 3], Y3 = d.Pt.Y[n0 + 3];
    orden("5401");
    ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Eliminar_int_Pol");
    double X = 0, Y = 0;
    mundo(-120, 0, X, Y);
    clic(X, Y);  // A's west side, away from B
    ASSERT_EQ(d.Cn.NoPoli, 2);
    // B keeps its three sides outside A, from corner to corner (the points
    // inside A went, so the corners have other numbers now).
    const auto v = vertices(2);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(d.Pt.X[v.front()], X2);
    EXPECT_EQ(d.Pt.Y[v.front()], Y2);
    EXPECT_EQ(d.Pt.X[v.back()], X3);
    EXPECT_EQ(d.Pt.Y[v.back()], Y3);
    double l = 0;
    for (std::size_t k = 1; k < v.size(); ++k)
        l += std::hypot(d.Pt.X[v[k]] - d.Pt.X[v[k - 1]], d.Pt.Y[v[k]] - d.Pt.Y[v[k - 1]]);
    EXPECT_NEAR(l, fuera, 1e-9);
    EXPECT_EQ(vertices(1).size(), 5u);  // A as it was
}

TEST_F(Polilineas_Programa, RecortarEnUnaPolilineaDeCorte) {
    auto& d = Dibujo_Actual;
    double Xa = 0, Ya = 0, Xb = 0, Yb = 0, Xc = 0, Yc = 0, Xd = 0, Yd = 0;
    mundo(-100, 0, Xa, Ya);
    mundo(100, 0, Xb, Yb);
    mundo(0, -60, Xc, Yc);
    mundo(0, 60, Xd, Yd);
    d.Cn = {};
    orden("2315");
    sin_iman();
    clic(Xa, Ya);
    clic(Xb, Yb);
    clic(Xc, Yc);
    clic(Xd, Yd);
    std::int16_t esc = 27, s = 0;
    Form_KeyDown(esc, s);
    ASSERT_EQ(d.Cn.NoPoli, 2);
    orden("3164");
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Pol_Recortar");
    clic(Xc, (Yc + Yd) / 2 + (Yd - Yc) / 4);  // the cutting polyline
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Pol_Recortar1");
    clic(Xa + (Xb - Xa) / 4, Ya);  // the left half of the line goes
    const auto& r = d.Cn.Cn[1];
    ASSERT_EQ(r.nVer, 2);
    const auto& corte = d.Cn.Cn[2];
    EXPECT_NEAR(d.Pt.X[static_cast<std::size_t>(r.Ver[1])], d.Pt.X[static_cast<std::size_t>(corte.Ver[1])], 1e-6);
    EXPECT_NEAR(d.Pt.X[static_cast<std::size_t>(r.Ver[2])], Xb, 2 * d.Zm.EE);
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Pol_Recortar1");  // stays for the next pick
}

// Through the commands and clicks on the view: a trim picked 2 pixels off
// the line ends the line where the oblique cutting line crosses it, on the
// line; a circle record clipped by a rectangle is cut along its curve (what
// is left is the circle less the arc inside, R (2 pi - 2 asin(h / R)) long,
// to its 10-grad chords' 0.2 %), no record left with a type code its vertex
// count does not fit.
TEST_F(Polilineas_Programa, RecortarJuntoALaLineaYRecortarUnCirculo) {
    auto& d = Dibujo_Actual;
    d.Cn = {};
    d.Capa_Actual = 1;
    const int linea = polilinea({{-100, 0}, {100, 0}});
    const int corte = polilinea({{-20, -60}, {20, 60}});
    pinta();
    auto xy = [&](int pol, int k) {
        const auto q = static_cast<std::size_t>(d.Cn.Cn[static_cast<std::size_t>(pol)].Ver[static_cast<std::size_t>(k)]);
        return std::pair{d.Pt.X[q], d.Pt.Y[q]};
    };
    const auto [Xa, Ya] = xy(linea, 1);
    const auto [Xc1, Yc1] = xy(corte, 1);
    const auto [Xc2, Yc2] = xy(corte, 2);
    // Where the cutting line crosses Y = Ya, by hand.
    const double Xcruce = Xc1 + (Ya - Yc1) * (Xc2 - Xc1) / (Yc2 - Yc1);
    orden("3164");
    sin_iman();
    clic(Xc1 + 0.75 * (Xc2 - Xc1), Yc1 + 0.75 * (Yc2 - Yc1));  // away from the line
    ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Pol_Recortar1");
    double X = 0, Y = 0;
    mundo(50, -2, X, Y);  // 2 pixels above the line, right of the cut
    clic(X, Y);
    const auto& r = d.Cn.Cn[static_cast<std::size_t>(linea)];
    ASSERT_EQ(r.nVer, 2);
    EXPECT_NEAR(xy(linea, 1).first, Xa, 1e-9);
    EXPECT_NEAR(xy(linea, 2).first, Xcruce, 1e-6);
    EXPECT_NEAR(xy(linea, 2).second, Ya, 1e-6);
    Orden_Anula(0);

    d.Cn = {};
    const int circulo = polilinea({{0, 0}, {40, 0}}, 2);
    const int rect = polilinea({{20, -10}, {80, -10}, {80, 10}, {20, 10}, {20, -10}});
    {
        auto& c = d.Cn.Cn[static_cast<std::size_t>(rect)];
        c.Ver[5] = c.Ver[1];
    }
    pinta();
    const double R = std::hypot(xy(circulo, 2).first - xy(circulo, 1).first, xy(circulo, 2).second - xy(circulo, 1).second);
    const double h = std::fabs(xy(rect, 4).second - xy(rect, 1).second) / 2;
    orden("5401");
    ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Eliminar_int_Pol");
    clic(xy(rect, 1).first + (xy(rect, 2).first - xy(rect, 1).first) / 2, xy(rect, 1).second);
    double largo = 0;
    int piezas = 0;
    for (int i = 1; i <= d.Cn.NoPoli; ++i) {
        const auto& c = d.Cn.Cn[static_cast<std::size_t>(i)];
        const int t = c.Ver[0];
        EXPECT_FALSE(t >= 2 && t <= 5) << "a record of type " << t << " with " << c.nVer << " vertices";
        if (c.nVer == 6 || c.nVer == 7) continue;  // the rectangle, through its two new crossings
        ++piezas;
        for (int k = 2; k <= c.nVer; ++k)
            largo += std::hypot(xy(i, k).first - xy(i, k - 1).first, xy(i, k).second - xy(i, k - 1).second);
    }
    EXPECT_GE(piezas, 1);
    const double pi = std::acos(-1.0);
    EXPECT_NEAR(largo, R * (2 * pi - 2 * std::asin(h / R)), 0.002 * R * 2 * pi);
}

// An arc picked about 2 pixels outside its curve, just right of a vertical
// cutting line: the arc is trimmed at the line, its new end on the line and
// on the circle (to what its 10-grad chords take off, R (1 - cos 5 grads)),
// the rest of it as drawn: every vertex on the circle's upper half, left of
// the line, its far end kept.
TEST_F(Polilineas_Programa, UnArcoPicadoJuntoASuCurvaSeRecortaEnLaLinea) {
    auto& d = Dibujo_Actual;
    d.Cn = {};
    d.Capa_Actual = 1;
    // The upper half of a circle of 40 pixels about the view's centre.
    const int arco = polilinea({{-40, 0}, {0, -40}, {40, 0}}, 3);
    const int corte = polilinea({{20, -60}, {20, 10}});
    pinta();
    double Xo = 0, Yo = 0, Xr = 0, Yr = 0, Xl = 0, Yl = 0;
    mundo(0, 0, Xo, Yo);
    mundo(40, 0, Xr, Yr);
    mundo(-40, 0, Xl, Yl);
    const double R = std::hypot(Xr - Xo, Yr - Yo);
    const auto q = static_cast<std::size_t>(d.Cn.Cn[static_cast<std::size_t>(corte)].Ver[1]);
    const double Xcorte = d.Pt.X[q];
    // Where the line crosses the circle, by hand.
    const double Ycruce = Yo + std::sqrt(R * R - (Xcorte - Xo) * (Xcorte - Xo));
    orden("3164");
    sin_iman();
    double X = 0, Y = 0;
    mundo(20, -50, X, Y);
    clic(X, Y);
    ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Pol_Recortar1");
    // 41.8 pixels from the centre, at 56.7 degrees: on the stretch of the
    // arc the line crosses, between the crossing and the arc's right end.
    mundo(23, -35, X, Y);
    clic(X, Y);
    const auto& r = d.Cn.Cn[static_cast<std::size_t>(arco)];
    ASSERT_GE(r.nVer, 3);
    EXPECT_EQ(r.Ver[0], 0);
    auto xy = [&](int k) {
        const auto v = static_cast<std::size_t>(r.Ver[static_cast<std::size_t>(k)]);
        return std::pair{d.Pt.X[v], d.Pt.Y[v]};
    };
    const double cuerda = R * (1 - std::cos(std::acos(-1.0) / 40));
    // One end kept at the arc's left end, the other at the crossing.
    const auto a = xy(1), b = xy(r.nVer);
    const auto [ix, iy] = std::hypot(a.first - Xl, a.second - Yl) < 1e-9 ? b : a;
    EXPECT_NEAR(std::min(std::hypot(a.first - Xl, a.second - Yl), std::hypot(b.first - Xl, b.second - Yl)), 0, 1e-9);
    EXPECT_NEAR(ix, Xcorte, 1e-6);
    // On the chord across the crossing: inside the circle by no more than
    // the chord's sagitta, measured along the radius.
    EXPECT_LE(iy, Ycruce + 1e-6);
    EXPECT_NEAR(std::hypot(ix - Xo, iy - Yo), R, cuerda);
    for (int k = 1; k <= r.nVer; ++k) {
        const auto [x, y] = xy(k);
        EXPECT_LE(x, Xcorte + 1e-6) << k;
        EXPECT_GE(y, Yo - 1e-6) << k;
        EXPECT_NEAR(std::hypot(x - Xo, y - Yo), R, cuerda + 1e-6) << k;
    }
    Orden_Anula(0);
}

// "Alargar" to a circle by centre and point, through the command and two
// clicks: the circle picked on its curve, the line near its end. The end
// goes to where the line first meets the circle drawn (20 pixels short of
// the centre, within its 10-grad chords' sag), not to the circle's radius
// across the line's way through the centre.
TEST_F(Polilineas_Programa, AlargarHastaUnCirculoLlegaASuCurva) {
    auto& d = Dibujo_Actual;
    d.Cn = {};
    d.Capa_Actual = 1;
    const int linea = polilinea({{-60, 0}, {0, 0}});
    const int circulo = polilinea({{60, 0}, {60, -20}}, 2);
    pinta();
    double Xc = 0, Yc = 0, Xr = 0, Yr = 0;
    mundo(60, 0, Xc, Yc);
    mundo(60, -20, Xr, Yr);
    const double R = std::hypot(Xr - Xc, Yr - Yc);
    orden("3163");
    sin_iman();
    double X = 0, Y = 0;
    mundo(46, -14, X, Y);  // on the curve, up and left of the centre
    clic(X, Y);
    ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Pol_alargar1");
    mundo(-8, 0, X, Y);
    clic(X, Y);
    const auto& r = d.Cn.Cn[static_cast<std::size_t>(linea)];
    const auto q = static_cast<std::size_t>(r.Ver[2]);
    EXPECT_NEAR(d.Pt.X[q], Xc - R, R * (1 - std::cos(std::acos(-1.0) / 40)) * 1.01);
    EXPECT_NEAR(d.Pt.Y[q], Yc, 1e-6);
    EXPECT_EQ(d.Cn.Cn[static_cast<std::size_t>(circulo)].Ver[0], 2);
    Orden_Anula(0);
}

// "Alargar" (3163) and "Recortar" (3164) to an arc or circle boundary, each
// record type, R 1, 20 and 1000 m, near the origin and 700 km east: the
// boundary picked on its curve, the line by clicks. The line y = Yo + 0.15 R
// meets the circle at Xo - R sqrt(1 - 0.15²) (the closed form); the new end
// is there to a micrometre, not on a chord of the drawn curve short of it.
TEST_F(Polilineas_Programa, AlargarYRecortarHastaUnArcoOUnCirculoLleganASuCurva) {
    auto& d = Dibujo_Actual;
    const double pi = std::acos(-1.0);
    for (const char* orden_ : {"3163", "3164"})
        for (const int tipo : {2, 3, 4, 5})
            for (const double R : {1.0, 20.0, 1000.0})
                for (const auto& lugar : {std::pair{0.0, 0.0}, std::pair{700000.0, 4400000.0}}) {
                    const double Xo = lugar.first, Yo = lugar.second;
                    SCOPED_TRACE(std::string(orden_) + " type " + std::to_string(tipo) + " R " + std::to_string(R) +
                                 " at " + std::to_string(Xo));
                    d.Cn = {};
                    d.Capa_Actual = 1;
                    auto polilinea = [&](std::initializer_list<std::pair<double, double>> xy, int t) {
                        const std::int32_t n0 = d.Pt.nPtos;
                        for (auto [x, y] : xy) Ptos_crea_uno_NXYZC("", x, y, 0, "", 1);
                        VArray<std::int32_t> l;
                        l.ReDim(static_cast<std::int32_t>(xy.size()));
                        for (std::int32_t k = 1; k <= static_cast<std::int32_t>(xy.size()); ++k) l[k] = n0 + k;
                        Pol_crea_Indices(static_cast<std::int32_t>(xy.size()), l);
                        d.Cn.Cn[static_cast<std::size_t>(d.Cn.NoPoli)].Ver[0] = t;
                        return d.Cn.NoPoli;
                    };
                    auto en_circulo = [&](double grados) {
                        return std::pair{Xo + R * std::cos(grados * pi / 180), Yo + R * std::sin(grados * pi / 180)};
                    };
                    int borde = 0;
                    if (tipo == 2) borde = polilinea({{Xo, Yo}, en_circulo(30)}, 2);
                    else if (tipo == 3) borde = polilinea({en_circulo(100), en_circulo(180), en_circulo(260)}, 3);
                    else if (tipo == 4) borde = polilinea({en_circulo(30), en_circulo(210)}, 4);
                    else borde = polilinea({en_circulo(30), en_circulo(150), en_circulo(270)}, 5);
                    const double h = 0.15 * R, Xcruce = Xo - std::sqrt(R * R - h * h);
                    const bool alarga = std::string(orden_) == "3163";
                    const int linea = polilinea({{Xo - 2.5 * R, Yo + h}, {Xo - (alarga ? 1.5 : 0.5) * R, Yo + h}}, 0);
                    Zoom_Ventana(Xo - 3 * R, Yo - 3 * R, Xo + 3 * R, Yo + 3 * R);
                    pinta();
                    const auto registro = d.Cn.Cn[static_cast<std::size_t>(borde)];
                    orden(orden_);
                    sin_iman();
                    const auto [Xb, Yb] = en_circulo(215);  // on the curve, away from the line
                    clic(Xb, Yb);
                    ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, alarga ? "Pol_alargar1" : "Pol_Recortar1");
                    clic(Xo - (alarga ? 1.6 : 2.0) * R, Yo + h);
                    const auto& r = d.Cn.Cn[static_cast<std::size_t>(linea)];
                    ASSERT_EQ(r.nVer, 2);
                    const auto q = static_cast<std::size_t>(r.Ver[alarga ? 2 : 1]);
                    EXPECT_NEAR(d.Pt.X[q] - Xo, Xcruce - Xo, 1e-6);
                    EXPECT_NEAR(d.Pt.Y[q] - Yo, h, 1e-6);
                    EXPECT_TRUE(d.Cn.Cn[static_cast<std::size_t>(borde)] == registro);
                    Orden_Anula(0);
                }
}

// Extending and trimming to a three-point arc meet the arc as it is drawn,
// not the rest of its circle: the arc of the left half (100 to 260 degrees),
// the line y = Yo + 0.15 R coming from the right, passes the undrawn right
// half first and ends on the drawn arc at Xo - R sqrt(1 - 0.15²); a line
// x = Xo + 0.5 R meets only the undrawn half and is left as it was.
TEST_F(Polilineas_Programa, AlargarYRecortarHastaUnArcoSoloSobreElArcoDibujado) {
    auto& d = Dibujo_Actual;
    const double pi = std::acos(-1.0);
    for (const char* orden_ : {"3163", "3164"})
        for (const double R : {1.0, 1000.0})
            for (const bool alcanza : {true, false}) {
                const double Xo = 700000, Yo = 4400000;
                SCOPED_TRACE(std::string(orden_) + " R " + std::to_string(R) + (alcanza ? " across" : " beside"));
                d.Cn = {};
                d.Capa_Actual = 1;
                auto polilinea = [&](std::initializer_list<std::pair<double, double>> xy, int t) {
                    const std::int32_t n0 = d.Pt.nPtos;
                    for (auto [x, y] : xy) Ptos_crea_uno_NXYZC("", x, y, 0, "", 1);
                    VArray<std::int32_t> l;
                    l.ReDim(static_cast<std::int32_t>(xy.size()));
                    for (std::int32_t k = 1; k <= static_cast<std::int32_t>(xy.size()); ++k) l[k] = n0 + k;
                    Pol_crea_Indices(static_cast<std::int32_t>(xy.size()), l);
                    d.Cn.Cn[static_cast<std::size_t>(d.Cn.NoPoli)].Ver[0] = t;
                    return d.Cn.NoPoli;
                };
                auto en_circulo = [&](double grados) {
                    return std::pair{Xo + R * std::cos(grados * pi / 180), Yo + R * std::sin(grados * pi / 180)};
                };
                polilinea({en_circulo(100), en_circulo(180), en_circulo(260)}, 3);
                const bool alarga = std::string(orden_) == "3163";
                const double h = 0.15 * R;
                // Extended: its end short of the circle; trimmed: running on
                // past it, picked beyond the crossing.
                const int linea = alcanza ? polilinea({{Xo + 2.5 * R, Yo + h}, {Xo + (alarga ? 1.5 : -2.0) * R, Yo + h}}, 0)
                                          : polilinea({{Xo + 0.5 * R, Yo - 2.5 * R}, {Xo + 0.5 * R, Yo + (alarga ? -1.5 : 2.0) * R}}, 0);
                Zoom_Ventana(Xo - 3 * R, Yo - 3 * R, Xo + 3 * R, Yo + 3 * R);
                pinta();
                const auto pt = d.Pt;
                const auto cn = d.Cn;
                orden(orden_);
                sin_iman();
                const auto [Xb, Yb] = en_circulo(215);
                clic(Xb, Yb);
                ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, alarga ? "Pol_alargar1" : "Pol_Recortar1");
                if (alcanza) clic(Xo + (alarga ? 1.6 : -1.8) * R, Yo + h);
                else clic(Xo + 0.5 * R, Yo + (alarga ? -1.6 : 1.8) * R);
                const auto& r = d.Cn.Cn[static_cast<std::size_t>(linea)];
                if (alcanza) {
                    ASSERT_EQ(r.nVer, 2);
                    const auto q = static_cast<std::size_t>(r.Ver[2]);
                    EXPECT_NEAR(d.Pt.X[q] - Xo, -std::sqrt(R * R - h * h), 1e-6);
                    EXPECT_NEAR(d.Pt.Y[q] - Yo, h, 1e-6);
                } else {
                    EXPECT_TRUE(d.Cn.Cn[static_cast<std::size_t>(linea)] == cn.Cn[static_cast<std::size_t>(linea)]);
                    EXPECT_TRUE(d.Pt.X == pt.X && d.Pt.Y == pt.Y);
                }
                Orden_Anula(0);
            }
}

// The single-segment commands picked on an arc or a circle record: it has
// no straight segment, so each says so and changes nothing, neither the
// curve's defining points (its centre would move or its radius become a
// line) nor the line; the command waits for another pick where it has one.
TEST_F(Polilineas_Programa, UnArcoOUnCirculoNoEsUnSegmentoQueAlargarOIntersecar) {
    auto& d = Dibujo_Actual;
    struct Caso {
        const char* orden;
        bool linea_antes;   // the line picked first, the curve second
        const char* espera;  // the step left waiting (the intersection ends at its second pick)
    };
    const Caso casos[] = {
        {"3163", true, "Pol_alargar1"},   {"3165", false, "Rayo_alargar"}, {"3165", true, "Rayo_alargar1"},
        {"3166", false, "Intercc_2_Segem"}, {"3166", true, ""}, {"3167", false, ""},
    };
    for (const int tipo : {2, 3})
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(c.orden) + (c.linea_antes ? " second" : " first") + " type " + std::to_string(tipo));
            d.Cn = {};
            d.Capa_Actual = 1;
            polilinea({{-60, 0}, {0, 0}});
            if (tipo == 2) polilinea({{60, 0}, {60, -20}}, 2);
            else polilinea({{60, -20}, {46, -14}, {40, 0}}, 3);
            pinta();
            const auto pt = d.Pt;
            const auto cn = d.Cn;
            guion.cajas.llamadas.clear();
            orden(c.orden);
            sin_iman();
            double X = 0, Y = 0;
            if (c.linea_antes) {
                mundo(-30, 0, X, Y);
                clic(X, Y);
            }
            mundo(46, -14, X, Y);  // on the curve
            clic(X, Y);
            EXPECT_TRUE(mensaje_visto("Un arco o un círculo no tiene segmentos rectos"));
            EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, c.espera);
            Orden_Anula(0);
            EXPECT_TRUE(d.Pt == pt);
            EXPECT_TRUE(d.Cn == cn);
        }
}

// The other commands that pick a straight segment, picked on an arc or a
// circle record: the intersection of two lines (either pick), the parcels
// (both kinds), the profile points, the sections by chainage and the
// parallel to a segment, the deletion of a segment and the point put into a
// segment or at an end each say the curve has none and change nothing; the
// parallel to the whole polyline and the join (either pick) take the curve,
// and say nothing.
TEST_F(Polilineas_Programa, LasOrdenesDeUnSegmentoNoTomanUnArcoOUnCirculo) {
    auto& d = Dibujo_Actual;
    struct Caso {
        const char* orden;
        bool linea_antes;  // a line's segment picked first
        bool rechaza;
    };
    const Caso casos[] = {
        {"3162", false, true}, {"3162", true, true}, {"5413", false, true}, {"5414", false, true},
        {"4209", false, true}, {"4208", false, true}, {"3181", false, true}, {"3021", false, false},
        {"2222", false, true}, {"2235", false, true}, {"2236", false, true}, {"2237", false, false},
        {"2237", true, false}, {"5412", false, true},
    };
    for (const int tipo : {2, 3})
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(c.orden) + (c.linea_antes ? " second" : " first") + " type " + std::to_string(tipo));
            d.Cn = {};
            d.Capa_Actual = 1;
            auto polilinea = [&](std::initializer_list<std::pair<int, int>> px, int t = 0) {
                const std::int32_t n0 = d.Pt.nPtos;
                for (auto [x, y] : px) {
                    double X = 0, Y = 0;
                    mundo(x, y, X, Y);
                    Ptos_crea_uno_NXYZC("", X, Y, 0, "", 1);
                }
                VArray<std::int32_t> l;
                l.ReDim(static_cast<std::int32_t>(px.size()));
                for (std::int32_t k = 1; k <= static_cast<std::int32_t>(px.size()); ++k) l[k] = n0 + k;
                Pol_crea_Indices(static_cast<std::int32_t>(px.size()), l);
                d.Cn.Cn[static_cast<std::size_t>(d.Cn.NoPoli)].Ver[0] = t;
                return d.Cn.NoPoli;
            };
            polilinea({{-60, 0}, {0, 0}});
            if (tipo == 2) polilinea({{60, 0}, {60, -20}}, 2);
            else polilinea({{60, -20}, {46, -14}, {40, 0}}, 3);
            pinta();
            const auto pt = d.Pt;
            const auto cn = d.Cn;
            guion.cajas.llamadas.clear();
            orden(c.orden);
            sin_iman();
            double X = 0, Y = 0;
            if (c.linea_antes) {
                mundo(-30, 0, X, Y);
                clic(X, Y);
            }
            mundo(46, -14, X, Y);  // on the curve
            clic(X, Y);
            EXPECT_EQ(mensaje_visto("Un arco o un círculo no tiene segmentos rectos"), c.rechaza);
            Orden_Anula(0);
            if (!c.rechaza) continue;
            EXPECT_TRUE(d.Pt == pt);
            EXPECT_TRUE(d.Cn == cn);
        }
}

TEST_F(Polilineas_Programa, RegionDesdeLineasConUnClic) {
    auto& d = Dibujo_Actual;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, Xc = 0, Yc = 0;
    mundo(-50, -50, X1, Y1);
    mundo(50, 50, X2, Y2);
    mundo(-10, 5, Xc, Yc);
    d.Cn = {};
    orden("2216");
    sin_iman();
    clic(X1, Y1);
    clic(X2, Y2);
    ASSERT_EQ(d.Cn.NoPoli, 1);
    orden("3441");
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Contorno");
    sin_iman();
    clic(Xc, Yc);
    ASSERT_EQ(d.Cn.NoPoli, 2);
    EXPECT_EQ(d.Cn.Cn[2].Ver[0], -54);
    EXPECT_EQ(d.Cn.Cn[2].nVer, 5);
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Contorno");
}

// A square whose outline runs into its bottom midpoint, round a triangle
// inside and out again (a hole pinched to the ring at one point): the
// region clicked beside the triangle is the square less the triangle, by
// the command and a click on the view, and the redraw fills the square but
// not the triangle.
TEST_F(Polilineas_Programa, LaRegionJuntoAUnHuecoQueTocaElContornoLoDejaFuera) {
    auto& d = Dibujo_Actual;
    d.Cn = {};
    const std::initializer_list<std::pair<int, int>> anillo = {{-80, 80}, {0, 80}, {-40, 40}, {40, 40}, {0, 80},
                                                               {80, 80}, {80, -80}, {-80, -80}, {-80, 80}};
    polilinea(anillo);
    // The face by hand: the square less the triangle, in world units.
    double ax = 0, ay = 0, bx = 0, by = 0, tx = 0, ty = 0, ux = 0, uy = 0, vx = 0, vy = 0;
    mundo(-80, 80, ax, ay);
    mundo(80, -80, bx, by);
    mundo(0, 80, tx, ty);
    mundo(-40, 40, ux, uy);
    mundo(40, 40, vx, vy);
    const double cara = std::fabs((bx - ax) * (by - ay)) - std::fabs((vx - ux) * (ty - uy)) / 2;
    orden("3441");
    sin_iman();
    double X = 0, Y = 0;
    mundo(-60, 60, X, Y);
    clic(X, Y);
    ASSERT_EQ(d.Cn.NoPoli, 2);
    const auto& r = d.Cn.Cn[2];
    EXPECT_EQ(r.Ver[0], -54);
    EXPECT_EQ(r.Ver[1], r.Ver[r.nVer]);
    double a = 0;
    for (int k = 1; k < r.nVer; ++k) {
        const auto p = static_cast<std::size_t>(r.Ver[k]), q = static_cast<std::size_t>(r.Ver[k + 1]);
        a += (d.Pt.X[p] - X) * (d.Pt.Y[q] - Y) - (d.Pt.X[q] - X) * (d.Pt.Y[p] - Y);
    }
    EXPECT_NEAR(std::fabs(a) / 2, cara, 1e-6 * cara);
    std::int16_t esc = 27, s = 0;
    Form_KeyDown(esc, s);
    pinta();
    const QImage img = imagen();
    ASSERT_FALSE(img.isNull());
    const QPoint c = w->draw->rect().center();
    const QColor fondo = img.pixelColor(c + QPoint(140, 0));
    EXPECT_NE(img.pixelColor(c + QPoint(-40, -20)), fondo);  // inside the region: filled
    EXPECT_EQ(img.pixelColor(c + QPoint(0, 60)), fondo);     // inside the triangle: not
}

// Regions clicked on outlines pinched to themselves, by the command and a
// click on the view: one ring round a square and into its bottom midpoint,
// round one triangle or two and out again, drawn either way round, or the
// square and the triangle as two polylines; clicked beside the triangles or
// inside one. The area is the square less the triangles beside them, the
// triangle inside one (pixel areas by hand), and the region holds the click.
TEST_F(Polilineas_Programa, RegionesEnContornosPellizcadosSegunElClic) {
    auto& d = Dibujo_Actual;
    using Px = std::vector<std::pair<int, int>>;
    const Px uno = {{-80, 80}, {0, 80}, {-40, 40}, {40, 40}, {0, 80}, {80, 80}, {80, -80}, {-80, -80}, {-80, 80}};
    const Px dos = {{-80, 80}, {0, 80},    {-60, 20},   {-10, 20},  {0, 80},   {10, 20},
                    {60, 20},  {0, 80},    {80, 80},    {80, -80},  {-80, -80}, {-80, 80}};
    const Px cuadrado = {{-80, 80}, {80, 80}, {80, -80}, {-80, -80}, {-80, 80}};
    const Px triangulo = {{0, 80}, {-40, 40}, {40, 40}, {0, 80}};
    struct Caso {
        const char* nombre;
        std::vector<Px> lineas;
        std::pair<int, int> clic;
        double area;  // in square pixels
    };
    std::vector<Caso> casos;
    for (const bool al_reves : {false, true}) {
        auto giro = [&](Px v) {
            if (al_reves) std::reverse(v.begin(), v.end());
            return v;
        };
        casos.push_back({"one triangle, beside", {giro(uno)}, {-60, 60}, 160.0 * 160 - 80 * 40 / 2});
        casos.push_back({"one triangle, inside", {giro(uno)}, {0, 60}, 80 * 40 / 2});
        casos.push_back({"two polylines, beside", {giro(cuadrado), giro(triangulo)}, {-60, 60}, 160.0 * 160 - 80 * 40 / 2});
        casos.push_back({"two polylines, inside", {giro(cuadrado), giro(triangulo)}, {0, 60}, 80 * 40 / 2});
        casos.push_back({"two triangles, beside", {giro(dos)}, {-60, 60}, 160.0 * 160 - 2 * (50 * 60 / 2)});
        casos.push_back({"two triangles, between", {giro(dos)}, {0, 40}, 160.0 * 160 - 2 * (50 * 60 / 2)});
        casos.push_back({"two triangles, inside the first", {giro(dos)}, {-15, 40}, 50 * 60 / 2});
        casos.push_back({"two triangles, inside the second", {giro(dos)}, {15, 40}, 50 * 60 / 2});
    }
    double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
    mundo(0, 0, X0, Y0);
    mundo(100, 100, X1, Y1);
    const double px2 = std::fabs((X1 - X0) / 100 * (Y1 - Y0) / 100);
    for (std::size_t i = 0; i < casos.size(); ++i) {
        const Caso& k = casos[i];
        SCOPED_TRACE(std::string(k.nombre) + (i >= casos.size() / 2 ? ", drawn the other way" : ""));
        d.Cn = {};
        for (const Px& l : k.lineas) {
            const std::int32_t n0 = d.Pt.nPtos;
            for (auto [x, y] : l) {
                double X = 0, Y = 0;
                mundo(x, y, X, Y);
                Ptos_crea_uno_NXYZC("", X, Y, 0, "", 1);
            }
            VArray<std::int32_t> v;
            v.ReDim(static_cast<std::int32_t>(l.size()));
            for (std::int32_t q = 1; q <= static_cast<std::int32_t>(l.size()); ++q) v[q] = n0 + q;
            Pol_crea_Indices(static_cast<std::int32_t>(l.size()), v);
        }
        const int antes = d.Cn.NoPoli;
        orden("3441");
        sin_iman();
        double X = 0, Y = 0;
        mundo(k.clic.first, k.clic.second, X, Y);
        clic(X, Y);
        ASSERT_EQ(d.Cn.NoPoli, antes + 1);
        const auto& r = d.Cn.Cn[static_cast<std::size_t>(d.Cn.NoPoli)];
        EXPECT_EQ(r.Ver[1], r.Ver[r.nVer]);
        double a = 0;
        std::vector<double> fx, fy;
        for (int q = 1; q < r.nVer; ++q) {
            const auto p = static_cast<std::size_t>(r.Ver[q]), s = static_cast<std::size_t>(r.Ver[q + 1]);
            a += (d.Pt.X[p] - X) * (d.Pt.Y[s] - Y) - (d.Pt.X[s] - X) * (d.Pt.Y[p] - Y);
            fx.push_back(d.Pt.X[p]), fy.push_back(d.Pt.Y[p]);
        }
        EXPECT_NEAR(std::fabs(a) / 2, k.area * px2, 1e-6 * k.area * px2);
        EXPECT_EQ(vlm::geo::pred::punto_en_poligono(fx.data(), fy.data(), fx.size(), X, Y), vlm::geo::pred::Posicion::Dentro);
        std::int16_t esc = 27, sh = 0;
        Form_KeyDown(esc, sh);
    }
}

TEST_F(Polilineas_Programa, AlargarHastaUnBordeEIntersecarSegmentos) {
    auto& d = Dibujo_Actual;
    double Xa = 0, Ya = 0, Xb = 0, Yb = 0, Xc = 0, Yc = 0, Xd = 0, Yd = 0;
    mundo(-100, 0, Xa, Ya);
    mundo(-20, 0, Xb, Yb);
    mundo(60, -60, Xc, Yc);
    mundo(60, 60, Xd, Yd);
    d.Cn = {};
    orden("2315");
    sin_iman();
    clic(Xa, Ya);
    clic(Xb, Yb);
    clic(Xc, Yc);
    clic(Xd, Yd);
    std::int16_t esc = 27, s = 0;
    Form_KeyDown(esc, s);
    ASSERT_EQ(d.Cn.NoPoli, 2);
    const auto fin = static_cast<std::size_t>(d.Cn.Cn[1].Ver[2]);
    const double Xborde = d.Pt.X[static_cast<std::size_t>(d.Cn.Cn[2].Ver[1])];

    orden("3166");  // the new point where the two lines meet
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Intercc_2_Segem");
    const auto n = d.Pt.nPtos;
    clic((Xa + Xb) / 2, Ya);
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Intercc_2_Segem1");
    clic(Xc, (Yc + Yd) / 2 + (Yd - Yc) / 4);
    ASSERT_EQ(d.Pt.nPtos, n + 1);
    EXPECT_EQ(d.Pt.Codigo[static_cast<std::size_t>(d.Pt.nPtos)], "Inters");
    EXPECT_NEAR(d.Pt.X[static_cast<std::size_t>(d.Pt.nPtos)], Xborde, 1e-6);
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "");

    orden("3163");  // the first line's end onto the second
    clic(Xc, (Yc + Yd) / 2 + (Yd - Yc) / 4);
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Pol_alargar1");
    clic(Xb - (Xb - Xa) / 8, Ya);
    EXPECT_NEAR(d.Pt.X[fin], Xborde, 1e-6);
}

TEST_F(Polilineas_Programa, CirculosYArcosPorPuntos) {
    auto& d = Dibujo_Actual;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, X3 = 0, Y3 = 0;
    mundo(-60, 0, X1, Y1);
    mundo(0, -60, X2, Y2);
    mundo(60, 0, X3, Y3);
    d.Cn = {};
    orden("2313");  // circle through three points: 43 vertices, closed
    sin_iman();
    clic(X1, Y1);
    clic(X2, Y2);
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Circulo 3Ps");
    clic(X3, Y3);
    ASSERT_EQ(d.Cn.NoPoli, 1);
    EXPECT_EQ(d.Cn.Cn[1].nVer, 43);
    EXPECT_EQ(d.Cn.Cn[1].Ver[1], d.Cn.Cn[1].Ver[43]);
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "");

    guion.cajas.respuestas.clear();
    guion.cajas.respuestas.push_back(vlm::platform::resp::Yes);
    orden("2311");  // centre and radius, converted on yes
    sin_iman();
    clic(X2, Y1);
    clic(X3, Y3);
    ASSERT_EQ(d.Cn.NoPoli, 2);
    const auto& c = d.Cn.Cn[2];
    EXPECT_EQ(c.Ver[0], 0);
    EXPECT_GT(c.nVer, 10);
    EXPECT_EQ(c.Ver[1], c.Ver[static_cast<std::size_t>(c.nVer)]);
    const double r = std::hypot(X3 - X2, Y3 - Y1);
    for (int k = 1; k <= c.nVer; ++k)
        EXPECT_NEAR(std::hypot(d.Pt.X[static_cast<std::size_t>(c.Ver[static_cast<std::size_t>(k)])] - X2,
                               d.Pt.Y[static_cast<std::size_t>(c.Ver[static_cast<std::size_t>(k)])] - Y1), r, 4 * d.Zm.EE);
}

// Three clicks aligned on the screen make no circle, along a row or a
// diagonal at the drawing's coordinates, or a pixel off the line: the
// message, and nothing of it stays (no point, no record, nothing to undo,
// nothing to save).
TEST_F(Polilineas_Programa, ElCirculoPorTresPuntosAlineadosNoDejaNada) {
    auto& d = Dibujo_Actual;
    const u_Puntos puntos = d.Pt;
    const u_Conexiones polis = d.Cn;
    const int casos[][6] = {{-60, 0, 0, 0, 60, 0},       {-60, -60, 0, 0, 60, 60}, {-80, 60, 0, 0, 80, -60},
                            {-70, -30, 1, 0, 70, 30},   {-90, -90, 3, 3, 150, 149}};
    for (const auto& k : casos) {
        double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, X3 = 0, Y3 = 0;
        mundo(k[0], k[1], X1, Y1);
        mundo(k[2], k[3], X2, Y2);
        mundo(k[4], k[5], X3, Y3);
        for (const char* n : {"2313", "2314"}) {
            SCOPED_TRACE(std::string(n) + " " + std::to_string(k[0]) + "," + std::to_string(k[1]) + " " +
                         std::to_string(k[2]) + "," + std::to_string(k[3]));
            guion.cajas.llamadas.clear();
            orden(n);
            sin_iman();
            clic(X1, Y1);
            clic(X2, Y2);
            clic(X3, Y3);
            EXPECT_TRUE(mensaje_visto("Los tres puntos están alineados"));
            EXPECT_EQ(d.Pt, puntos);
            EXPECT_EQ(d.Cn, polis);
            EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "");
        }
    }
    EXPECT_FALSE(vlm::Proyecto_Con_Cambios());
    orden("1831");
    EXPECT_EQ(d.Pt, puntos);
    EXPECT_EQ(d.Cn, polis);
}

TEST_F(Polilineas_Programa, FiltrarVertices) {
    auto& d = Dibujo_Actual;
    d.Cn = {};
    guion.imputs.push_back({"1 2 3 4", vlm::Cierre::Aceptar});
    orden("2215");
    for (int i = 1; i <= 4; ++i) d.Pt.X[static_cast<std::size_t>(i)] = d.Pt.X[1] + i, d.Pt.Y[static_cast<std::size_t>(i)] = d.Pt.Y[1];
    const auto n = d.Pt.nPtos;
    orden("2171");
    EXPECT_EQ(d.Pt.nPtos, n - 1);
    EXPECT_TRUE(mensaje_visto("Se han eliminado 1 puntos."));
}

TEST_F(Polilineas_Programa, QuitarUnVerticeDeSusPolilineas) {
    auto& d = Dibujo_Actual;
    d.Cn = {};
    guion.imputs.push_back({"1 2 3", vlm::Cierre::Aceptar});
    orden("2215");
    ASSERT_EQ(d.Cn.NoPoli, 1);
    const auto n = d.Pt.nPtos;
    orden("2223");
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Pol_Elimina_vert");
    clic(d.Pt.X[2], d.Pt.Y[2]);
    EXPECT_EQ(vertices(1), (std::vector<int>{1, 3}));
    EXPECT_EQ(d.Pt.nPtos, n);  // the point itself stays
}

TEST_F(Polilineas_Programa, ElRectanguloGiradoDeLaPrevia) {
    auto& d = Dibujo_Actual;
    d.Cn = {};
    auto& e = Rectangulo_Previa.Esquina;
    e[1] = {100, 100}, e[2] = {110, 110}, e[3] = {105, 115}, e[4] = {95, 105};
    Crea_RectanguloGirado();
    ASSERT_EQ(d.Cn.NoPoli, 1);
    const auto v = vertices(1);
    ASSERT_EQ(v.size(), 5u);
    EXPECT_EQ(v.front(), v.back());
    EXPECT_EQ(d.Pt.X[static_cast<std::size_t>(v[2])], 105);
}

TEST_F(Polilineas_Programa, ColoresYBorrarTodas) {
    auto& d = Dibujo_Actual;
    guion.imputs.push_back({"1 2 3", vlm::Cierre::Aceptar});
    orden("2215");
    ASSERT_GT(d.Cn.NoPoli, 0);
    orden("2234");  // individual colours, silently
    const auto& c = d.Cn.Cn[static_cast<std::size_t>(d.Cn.NoPoli)];
    EXPECT_EQ(c.col, d.Cp.Capas[static_cast<std::size_t>(c.Capa)].Color);
    orden("2233");
    EXPECT_TRUE(mensaje_visto("polilíneas a color Por Capa"));
    EXPECT_EQ(d.Cn.Cn[static_cast<std::size_t>(d.Cn.NoPoli)].col, 0);
    guion.cajas.respuestas.clear();
    guion.cajas.respuestas.push_back(vlm::platform::resp::No);
    orden("2225");
    EXPECT_GT(d.Cn.NoPoli, 0);
    guion.cajas.respuestas.push_back(vlm::platform::resp::Yes);
    orden("2225");
    EXPECT_EQ(d.Cn.NoPoli, 0);
}

TEST_F(Polilineas_Programa, RectanguloYPoligonoConDosClics) {
    auto& d = Dibujo_Actual;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    mundo(-40, -30, X1, Y1);
    mundo(50, 35, X2, Y2);
    orden("2216");
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Rectangulo");
    sin_iman();
    const auto n0 = d.Cn.NoPoli;
    clic(X1, Y1);
    clic(X2, Y2);
    ASSERT_EQ(d.Cn.NoPoli, n0 + 1);
    auto v = vertices(d.Cn.NoPoli);
    ASSERT_EQ(v.size(), 5u);
    EXPECT_EQ(v.front(), v.back());
    EXPECT_NEAR(d.Pt.X[static_cast<std::size_t>(v[0])], X1, 2 * d.Zm.EE);
    EXPECT_NEAR(d.Pt.Y[static_cast<std::size_t>(v[1])], Y2, 2 * d.Zm.EE);
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "");

    guion.imputs.push_back({"6", vlm::Cierre::Aceptar});
    orden("2316");
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Poligono");
    sin_iman();
    clic(X1, Y1);
    clic(X2, Y2);
    ASSERT_EQ(d.Cn.NoPoli, n0 + 2);
    v = vertices(d.Cn.NoPoli);
    EXPECT_EQ(v.size(), 7u);
    // Fewer than 3 sides ends the command before it starts.
    guion.imputs.push_back({"2.9", vlm::Cierre::Aceptar});
    orden("2316");
    EXPECT_NE(vlm::ordenes::interaccion().Orden_Actual, "Poligono");
}

TEST_F(Polilineas_Programa, LineasDeDosPuntosHastaCancelar) {
    auto& d = Dibujo_Actual;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, X3 = 0, Y3 = 0;
    mundo(-60, 0, X1, Y1);
    mundo(0, 20, X2, Y2);
    mundo(60, -20, X3, Y3);
    orden("2315");
    sin_iman();
    const auto n0 = d.Cn.NoPoli;
    clic(X1, Y1);
    clic(X2, Y2);
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Linea 2P");
    clic(X2, Y2);
    clic(X3, Y3);
    ASSERT_EQ(d.Cn.NoPoli, n0 + 2);
    EXPECT_EQ(vertices(n0 + 1).size(), 2u);
    EXPECT_EQ(vertices(n0 + 2).size(), 2u);
    std::int16_t esc = 27, s = 0;
    Form_KeyDown(esc, s);
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "");
}

}  // namespace
