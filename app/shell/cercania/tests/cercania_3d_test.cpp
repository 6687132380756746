// The polyline and triangle picks while the 3D view is shown: they answer on
// the projection as it is drawn, the same as the plan searches answer on a
// drawing whose points were moved to their projection, and they leave the
// point arrays in plan coordinates, bit for bit, on every ending.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/motor_ventana.h"
#include "app/core/entities/puntos.h"
#include "app/core/entities/vista3d.h"
#include "app/core/model/estado.h"
#include "app/core/model/registros.h"
#include "app/core/model/tests/comun.h"
#include "app/core/servicios/vista.h"
#include "app/render/vista_3d.h"
#include "app/services/anula.h"
#include "app/render/vista_3d_control.h"
#include "app/shell/cercania/enfoque.h"
#include "app/shell/cercania/marca_polilinea.h"
#include "app/shell/cercania/pol_cercana.h"
#include "app/shell/cercania/pto_cercano.h"
#include "app/shell/cercania/tri_cercano.h"
#include "app/shell/vista/vista_zoom.h"
#include "platform/gdi/gdi.h"

namespace {

using namespace vlm::cercania;
using vlm::test_modelo::polilinea;
using vlm::test_modelo::pon_capas;
using vlm::test_modelo::pon_polis;
using vlm::test_modelo::pon_puntos;
using vlm::test_modelo::pon_triangulos;

struct Planta {
    std::vector<double> X, Y, z;
};

Planta planta() {
    const auto& P = Dibujo_Actual.Pt;
    return {P.X.vec(), P.Y.vec(), P.z.vec()};
}

bool iguales_bit_a_bit(const std::vector<double>& a, const std::vector<double>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

struct Cercania3D : vlm::test_modelo::ModeloDibujo {
    Planta antes;

    void SetUp() override {
        ModeloDibujo::SetUp();
        vlm::render::Vista_3D_Reinicia();
        vlm::render::En3D = {};
        Vista_3D = t_Vista_3D{};
        Pol_Cercana_Reinicia();
        Marca_Pol_Reinicia();
        Indices_Cercania_Invalida();
        Estado_Orden = t_Estado_Orden{};
        Estado_Vista = t_Estado_Vista{};
        vlm::ordenes::Interaccion_Reinicia();
        auto& d = Dibujo_Actual;
        pon_capas(d.Cp, 2);
        for (auto& c : d.Cp.Capas) c.activa = VTrue;
        d.Pols.DibujaPol = 1;
        d.Pun.DibujaPtos = 1;
        auto& z = d.Zm;
        z.EE = 0.25, z.Def_Vert = 1, z.Ox = -150, z.oY = -150, z.DrawY = 1200;  // T = 0.75 for polylines
        // A tilted square of four corners with a polyline round three sides,
        // a second one over its first side (gathered with it), a far
        // polyline, a circle and two triangles.
        const double xyz[][3] = {{0, 0, 0},    {100, 0, 50},  {100, 100, 0}, {0, 100, 80},
                                 {50, 50, 10}, {60, 50, 10}, {-80, 40, 30}, {-80, -40, 90}};
        pon_puntos(d.Pt, 8);
        for (int i = 1; i <= 8; ++i) d.Pt.X[i] = xyz[i - 1][0], d.Pt.Y[i] = xyz[i - 1][1], d.Pt.z[i] = xyz[i - 1][2];
        pon_polis(d.Cn, {polilinea({1, 2, 3, 4}), polilinea({7, 8}), polilinea({5, 6}, 2), polilinea({1, 2}, 0, 2)});
        pon_triangulos(d.Tr, {{1, 2, 3}, {1, 3, 4}});
        Indices_Cercania_Invalida();
    }
    void TearDown() override {
        vlm::servicio_vista().draw = nullptr;
        vlm::render::Vista_3D_Reinicia();
        Vista_3D = t_Vista_3D{};
        Indices_Cercania_Invalida();
        ModeloDibujo::TearDown();
    }
    // Into the 3D view as the quick re-entry does it (centre and box of the
    // drawing), then a known turn and exaggeration.
    void entra() {
        vlm::render::Dibuja_3D_activa(1);
        ASSERT_TRUE(Vista_3D.Activa);
        ASSERT_FALSE(Vista_3D.ON);
        Vista_3D.Ra = -0.9, Vista_3D.Rb = 0.2, Vista_3D.Rc = 0.4, Vista_3D.Desfase_Z = 1.0, Vista_3D.Exagera = 2;
        antes = planta();
    }
    // The projection of point i as the view shows it.
    static std::pair<double, double> proyeccion(std::int32_t i) {
        const auto& P = Dibujo_Actual.Pt;
        double x = 0, y = 0;
        vlm::En3D_Proyecta_Vista(P.X[i], P.Y[i], P.z[i], x, y);
        return {x, y};
    }
    // The drawing with its points moved to their projection (plan values
    // otherwise), for the plan searches.
    static t_Dibujo_Actual proyectado() {
        t_Dibujo_Actual c = Dibujo_Actual;
        for (std::int32_t i = 1; i <= c.Pt.nPtos; ++i) std::tie(c.Pt.X[i], c.Pt.Y[i]) = proyeccion(i);
        return c;
    }
    void sin_cambios(const char* donde) {
        const Planta ahora = planta();
        EXPECT_TRUE(iguales_bit_a_bit(ahora.X, antes.X)) << donde;
        EXPECT_TRUE(iguales_bit_a_bit(ahora.Y, antes.Y)) << donde;
        EXPECT_TRUE(iguales_bit_a_bit(ahora.z, antes.z)) << donde;
        EXPECT_FALSE(Vista_3D.ON) << donde;
        EXPECT_EQ(X_Planta.UBound(), -1) << donde;
    }
    static std::pair<std::int32_t, std::int32_t> busca(double X, double Y) {
        std::int32_t N = -7, K = -7;
        Polilinea_cercana(X, Y, N, K);
        return {N, K};
    }
    static std::int32_t triangulo(double X, double Y, bool contencion) {
        Tri_Cercano(X, Y, contencion ? -1 : 0, 0, 0);
        return vlm::ordenes::interaccion().Tri_Cercano;
    }
};

// Whether (X, Y) lies strictly inside the triangle of points a, b, e of c.
bool dentro(const t_Dibujo_Actual& c, std::int32_t a, std::int32_t b, std::int32_t e, double X, double Y) {
    const std::int32_t v[3] = {a, b, e};
    int pos = 0, neg = 0;
    for (int k = 0; k < 3; ++k) {
        const std::int32_t p = v[k], q = v[(k + 1) % 3];
        const double s = (c.Pt.X[q] - c.Pt.X[p]) * (Y - c.Pt.Y[p]) - (c.Pt.Y[q] - c.Pt.Y[p]) * (X - c.Pt.X[p]);
        pos += s > 0, neg += s < 0;
    }
    return pos == 3 || neg == 3;
}

// A spot of the drawn triangle a, b, e that the drawn triangle f, g, h does
// not cover (the turned surface folds over itself in the view).
std::pair<double, double> solo_en(const t_Dibujo_Actual& c, std::int32_t a, std::int32_t b, std::int32_t e,
                                  std::int32_t f, std::int32_t g, std::int32_t h) {
    for (double u = 0.05; u < 1; u += 0.05)
        for (double v = 0.05; u + v < 1; v += 0.05) {
            const double X = c.Pt.X[a] + u * (c.Pt.X[b] - c.Pt.X[a]) + v * (c.Pt.X[e] - c.Pt.X[a]);
            const double Y = c.Pt.Y[a] + u * (c.Pt.Y[b] - c.Pt.Y[a]) + v * (c.Pt.Y[e] - c.Pt.Y[a]);
            if (dentro(c, a, b, e, X, Y) && !dentro(c, f, g, h, X, Y)) return {X, Y};
        }
    ADD_FAILURE() << "no spot of one triangle alone";
    return {0, 0};
}

Consulta_Pol consulta(double X, double Y) {
    Consulta_Pol q;
    q.X = X, q.Y = Y, q.T = 3 * Dibujo_Actual.Zm.EE, q.En_3D = true;
    return q;
}

// Hovering the drawn polyline finds it, its plan place no longer does, and
// the side measured for the panel is the plan length; after leaving, the plan
// place finds it again.
TEST_F(Cercania3D, ThePolylineDrawnUnderTheCursorIsPicked) {
    entra();
    const auto [x2, y2] = proyeccion(2);
    const auto [x3, y3] = proyeccion(3);
    const double mx = (x2 + x3) / 2, my = (y2 + y3) / 2;
    const t_Dibujo_Actual c = proyectado();
    ASSERT_EQ(Polilinea_Primera_Barrido(c, consulta(100, 50)).N, 0) << "the plan place must be empty in the view";

    auto [N, K] = busca(mx, my);
    sin_cambios("hit");
    EXPECT_EQ(N, 1);
    EXPECT_EQ(K, 2);
    EXPECT_EQ(Pol_Cercana_Estado.Seg_Pto1, 2);
    EXPECT_EQ(Pol_Cercana_Estado.Seg_Pto2, 3);
    EXPECT_EQ(vlm::ordenes::interaccion().Pol_Resaltada, 1);
    EXPECT_DOUBLE_EQ(Marca_Pol.Lado_Longitud, 100);  // plan length, not the drawn one

    // The plan place finds nothing, and a miss in the view keeps the last
    // plan spot without polylines.
    Pol_Cercana_Estado.Pto_Sin_Polilinea[0] = 7, Pol_Cercana_Estado.Pto_Sin_Polilinea[1] = 8;
    std::tie(N, K) = busca(100, 50);
    sin_cambios("miss");
    EXPECT_EQ(N, 0);
    EXPECT_EQ(Pol_Cercana_Estado.Pto_Sin_Polilinea[0], 7);
    EXPECT_EQ(Pol_Cercana_Estado.Pto_Sin_Polilinea[1], 8);

    // A turn moves the drawn polyline: the old spot empties.
    Vista_3D.Rc += 0.5;
    ASSERT_EQ(Polilinea_Primera_Barrido(proyectado(), consulta(mx, my)).N, 0);
    EXPECT_EQ(busca(mx, my).first, 0);
    sin_cambios("turned");

    vlm::render::Dibuja_3D_desactiva(-1);
    Dibujo_Actual.Zm.EE = 0.25;
    std::tie(N, K) = busca(100, 50);
    EXPECT_EQ(N, 1);
    EXPECT_EQ(K, 2);
    EXPECT_EQ(Pol_Cercana_Estado.Pto_Sin_Polilinea[0], 7);  // a hit leaves the spot alone
    EXPECT_EQ(busca(100, 50.5).first, 1);
    sin_cambios("plan");
}

// Sites across the drawn scene: a coarse grid over its box and, beside
// every drawn segment, positions at and around the tolerance.
std::vector<std::pair<double, double>> sitios_de(const t_Dibujo_Actual& c) {
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
    for (std::int32_t i = 1; i <= c.Pt.nPtos; ++i) {
        x0 = std::min(x0, c.Pt.X[i]), x1 = std::max(x1, c.Pt.X[i]);
        y0 = std::min(y0, c.Pt.Y[i]), y1 = std::max(y1, c.Pt.Y[i]);
    }
    std::vector<std::pair<double, double>> r;
    for (double X = x0 - 2; X <= x1 + 2; X += 3.7)
        for (double Y = y0 - 2; Y <= y1 + 2; Y += 3.3) r.push_back({X, Y});
    for (std::int32_t n = 1; n <= c.Cn.NoPoli; ++n) {
        const auto& cn = c.Cn.Cn[n];
        for (std::int32_t k = 2; k <= cn.nVer; ++k) {
            const double ax = c.Pt.X[cn.Ver[k - 1]], ay = c.Pt.Y[cn.Ver[k - 1]];
            const double bx = c.Pt.X[cn.Ver[k]], by = c.Pt.Y[cn.Ver[k]];
            const double l = std::hypot(bx - ax, by - ay), nx = -(by - ay) / l, ny = (bx - ax) / l;
            for (double t = -0.05; t <= 1.05; t += 0.05)
                for (double o : {-1.0, -0.76, -0.74, -0.3, 0.0, 0.3, 0.74, 0.76, 1.0})
                    r.push_back({ax + t * (bx - ax) + o * nx, ay + t * (by - ay) + o * ny});
        }
    }
    return r;
}

// Over sites across the drawn scene, the 3D pick and the gathering give what
// the indexed plan searches give on the projected copy (circles skipped as
// in 3D).
TEST_F(Cercania3D, PolylinePicksAgreeWithThePlanSearchesOnTheProjection) {
    entra();
    const t_Dibujo_Actual c = proyectado();
    Indice_Polilineas ix;
    ix.Actualiza(c);
    auto& st = vlm::ordenes::interaccion();
    int hallados = 0, juntas = 0;
    for (const auto& [X, Y] : sitios_de(c)) {
        const Juntas j = Polilineas_Juntas(c, ix, consulta(X, Y));
        Consulta_Pol q = consulta(X, Y);
        q.Juntas_N = j.pols.size() > 1 ? static_cast<std::int32_t>(j.pols.size()) : 0;
        const Pol_Hallada h = Polilinea_Primera(c, ix, q);
        const auto [N, K] = busca(X, Y);
        ASSERT_EQ(N, h.N) << X << ", " << Y;
        if (h.N > 0) {
            ASSERT_EQ(K, h.k - 1) << X << ", " << Y;
            ++hallados;
        }
        ASSERT_EQ(st.Pols_Cerca_N, q.Juntas_N) << X << ", " << Y;
        if (q.Juntas_N > 1) ++juntas;
    }
    sin_cambios("grid");
    EXPECT_GT(hallados, 50);
    EXPECT_GT(juntas, 5);
    // The circle's drawn rim is never picked in 3D.
    const auto [cx, cy] = proyeccion(5);
    const auto [rx, ry] = proyeccion(6);
    EXPECT_EQ(busca(rx, ry).first, 0);
    EXPECT_GT(std::hypot(rx - cx, ry - cy), 1);
}

// The triangle under the cursor (containment) and the one whose drawn pick
// point is nearest (proximity), against the plan pick run on the drawing
// with its points moved to the projection.
TEST_F(Cercania3D, TrianglePicksAgreeWithThePlanPickOnTheProjection) {
    entra();
    const t_Dibujo_Actual c = proyectado();
    std::vector<std::pair<double, double>> sitios = sitios_de(c);
    // The corners, and spots of each drawn triangle alone.
    for (std::int32_t i = 1; i <= 4; ++i) sitios.push_back({c.Pt.X[i], c.Pt.Y[i]});
    sitios.push_back(solo_en(c, 1, 2, 3, 1, 3, 4));
    sitios.push_back(solo_en(c, 1, 3, 4, 1, 2, 3));
    std::vector<std::int32_t> en_3d[2];
    for (const auto& [X, Y] : sitios) {
        en_3d[0].push_back(triangulo(X, Y, true));
        en_3d[1].push_back(triangulo(X, Y, false));
    }
    sin_cambios("3D");
    EXPECT_EQ(en_3d[0][sitios.size() - 2], 0);
    EXPECT_EQ(en_3d[0][sitios.size() - 1], 1);
    // The plan centre of triangle 0, (66.7, 33.3), is not on it in the view.
    ASSERT_EQ(Tri_Contiene_Barrido(c, 200.0 / 3, 100.0 / 3), -1);
    EXPECT_EQ(triangulo(200.0 / 3, 100.0 / 3, true), -1);

    // The reference: the plan pick, its indexes and the terrain's grid, on
    // the points moved to the projection.
    vlm::render::Dibuja_3D_desactiva(-1);
    Dibujo_Actual.Zm.EE = 0.25;
    Dibujo_Actual.Pt = c.Pt;
    Indices_Cercania_Invalida();
    int dentro = 0, cerca = 0;
    for (std::size_t k = 0; k < sitios.size(); ++k) {
        const auto [X, Y] = sitios[k];
        ASSERT_EQ(triangulo(X, Y, true), en_3d[0][k]) << X << ", " << Y;
        ASSERT_EQ(triangulo(X, Y, false), en_3d[1][k]) << X << ", " << Y;
        dentro += en_3d[0][k] >= 0;
        cerca += en_3d[1][k] >= 0;
    }
    EXPECT_GT(dentro, 100);
    EXPECT_GT(cerca, 100);
}

// A pick that fails under the lend gives the projection back: a surface that
// throws while the previous triangle's outline is drawn.
TEST_F(Cercania3D, TheLendEndsWhenThePickFails) {
    struct Rota : vlm::platform::Superficie_Grabadora {
        void pinta_lineas(const std::vector<vlm::platform::PuntoD>&, bool, const vlm::platform::Estilo_Trazo&) override {
            throw std::runtime_error("sin superficie");
        }
    } rota;
    entra();
    const t_Dibujo_Actual c = proyectado();
    const auto [X, Y] = std::pair{(c.Pt.X[1] + c.Pt.X[2] + c.Pt.X[3]) / 3, (c.Pt.Y[1] + c.Pt.Y[2] + c.Pt.Y[3]) / 3};
    EXPECT_EQ(triangulo(X, Y, true), 0);
    vlm::servicio_vista().draw = &rota;
    EXPECT_THROW(Tri_Cercano(-500, -500, -1, -1, 0), std::runtime_error);  // outlines triangle 0 as it leaves
    vlm::servicio_vista().draw = nullptr;
    sin_cambios("failed pick");
    // A search stopped by a mouse move ends the lend too.
    Estado_Orden.Parar_Busqueda = 1;
    busca(X, Y);
    Tri_Cercano(X, Y, 0, 0, 0);
    sin_cambios("stopped");
}

// The outline of the triangle left behind is drawn where the view shows it,
// and a deletion in 3D removes the slot from the plan model, whose
// coordinates stay untouched.
TEST_F(Cercania3D, OutlinesFollowTheViewAndDeletionsKeepThePlan) {
    vlm::platform::Superficie_Grabadora s(1600, 1600);
    entra();
    vlm::servicio_vista().draw = &s;
    const t_Dibujo_Actual c = proyectado();
    const auto [X, Y] = solo_en(c, 1, 3, 4, 1, 2, 3);
    EXPECT_EQ(triangulo(X, Y, true), 1);
    s.Borra_Trazos();
    Tri_Cercano(-500, -500, -1, -1, 0);
    ASSERT_FALSE(s.trazos.empty());
    const auto& p = s.trazos.front().puntos;
    ASSERT_FALSE(p.empty());
    // Where the projected first corner is drawn, not its plan place.
    EXPECT_NEAR(p.front().x, vlm::Pantalla_X(c.Pt.X[1]), 1);
    EXPECT_NEAR(p.front().y, vlm::Pantalla_Y(c.Pt.Y[1]), 1);
    vlm::servicio_vista().draw = nullptr;
    Tri_Cercano(X, Y, -1, 0, -1);
    EXPECT_EQ(Dibujo_Actual.Tr.NoTri, 0);
    EXPECT_EQ(Dibujo_Actual.Tr.V3[0], 3);
    sin_cambios("deleted");
}

}  // namespace

namespace {

// Events answered while the projection is lent (a redraw pumps them): the
// point finder and the capture list are given plan values, and a point
// edited then lands in the plan.
TEST_F(Cercania3D, ToolWindowsAndCapturesSeeThePlanWhileTheProjectionIsLent) {
    entra();
    {
        vlm::render::Proyeccion_Prestada lend;
        ASSERT_TRUE(Vista_3D.ON);
        ASSERT_NE(Dibujo_Actual.Pt.X[2], 100);  // the arrays hold the projection
        Punto_Enfocado e = Punto_Lee(2);
        EXPECT_EQ(e.X, 100);
        EXPECT_EQ(e.Y, 0);
        EXPECT_EQ(e.Z, 50);
        Captura_Pol_Llena(1, 1, 1, 1);
        EXPECT_EQ(Capturas.Cap[1].Ver[2].X, 100);
        EXPECT_EQ(Capturas.Cap[1].Ver[3].Y, 100);
        EXPECT_EQ(Capturas.Cap[1].Ver[4].Z, 80);
        Captura_Punto_Llena(1, 0, 4, 1, -1, -1);
        EXPECT_EQ(Capturas.Cap[0].Ver[1].Y, 100);
        e.X = 105;
        std::int32_t p = 2, n = 0;
        EXPECT_TRUE(EnfocaPto_EnfocaPunto(p, e, n));
    }
    EXPECT_FALSE(Vista_3D.ON);
    EXPECT_EQ(Dibujo_Actual.Pt.X[2], 105);
    EXPECT_EQ(Dibujo_Actual.Pt.Y[2], 0);
    EXPECT_EQ(Dibujo_Actual.Pt.z[2], 50);
}

}  // namespace

// The point snap in the view finds the point drawn under the cursor on the
// projection's own tree: picks under one view build it once, a turn builds it
// again, and the plan's tree is never rebuilt for the view's picks.
TEST_F(Cercania3D, PointSnapKeepsOneTreePerViewAndLeavesThePlanTree) {
    Instala_Pto_Cercano();
    auto& pto = vlm::ordenes::fachada().Pto_Cercano;
    ASSERT_TRUE(pto);
    EXPECT_EQ(pto(50, 50), 5);  // builds the plan tree
    const auto planta_hechas = indices_cercania().Construcciones();
    entra();
    const auto [x5, y5] = proyeccion(5);
    const auto [x7, y7] = proyeccion(7);
    EXPECT_EQ(pto(x5, y5), 5);
    sin_cambios("first pick");
    std::int32_t proyeccion_hechas = 0;
    {
        vlm::render::Proyeccion_Prestada p;
        proyeccion_hechas = indices_cercania().Construcciones();
    }
    EXPECT_EQ(pto(x7, y7), 7);
    EXPECT_EQ(pto(x5, y5), 5);
    {
        vlm::render::Proyeccion_Prestada p;
        EXPECT_EQ(indices_cercania().Construcciones(), proyeccion_hechas) << "same view, same tree";
    }
    Vista_3D.Rc += 0.5;
    const auto [u5, v5] = proyeccion(5);
    EXPECT_EQ(pto(u5, v5), 5);
    {
        vlm::render::Proyeccion_Prestada p;
        EXPECT_EQ(indices_cercania().Construcciones(), proyeccion_hechas + 1) << "a turn builds it again";
    }
    sin_cambios("turned");
    vlm::render::Dibuja_3D_desactiva(-1);
    Dibujo_Actual.Zm.EE = 0.25;
    EXPECT_EQ(pto(50, 50), 5);
    EXPECT_EQ(indices_cercania().Construcciones(), planta_hechas) << "the plan tree stayed";
}

// A pick in the view reads the heights where they are: the heights array is
// neither copied nor replaced by one, and a full lend nested in the pick's
// (what a paint needs) still finds the plan's heights beside the projection.
TEST_F(Cercania3D, APickLeavesTheHeightsWhereTheyAre) {
    Instala_Pto_Cercano();
    auto& pto = vlm::ordenes::fachada().Pto_Cercano;
    entra();
    const double* z = Dibujo_Actual.Pt.z.data();
    const auto [x5, y5] = proyeccion(5);
    EXPECT_EQ(pto(x5, y5), 5);
    EXPECT_EQ(Dibujo_Actual.Pt.z.data(), z) << "the pick copied the heights";
    {
        vlm::render::Proyeccion_Prestada p(vlm::render::Prestamo::Posiciones);
        ASSERT_TRUE(Vista_3D.ON);
        EXPECT_EQ(Z_Planta.UBound(), -1);
        EXPECT_EQ(Dibujo_Actual.Pt.z.data(), z);
        {
            vlm::render::Proyeccion_Prestada completo;
            ASSERT_EQ(Z_Planta.UBound(), Dibujo_Actual.Pt.z.UBound());
            EXPECT_EQ(Z_Planta[5], Dibujo_Actual.Pt.z[5]);
            Z_Planta[5] += 3;  // an edit of a height while lent
        }
    }
    EXPECT_FALSE(Vista_3D.ON);
    EXPECT_EQ(Dibujo_Actual.Pt.z[5], antes.z[5] + 3);
    Dibujo_Actual.Pt.z[5] -= 3;
    sin_cambios("picked");
}

// Picks between paints reuse the last projection; a point moved in place is
// found at its new drawn place once the edit is announced, as edits do.
TEST_F(Cercania3D, APointMovedInPlaceIsPickedWhereItIsNowDrawn) {
    Instala_Pto_Cercano();
    auto& pto = vlm::ordenes::fachada().Pto_Cercano;
    entra();
    const auto [x6, y6] = proyeccion(6);
    EXPECT_EQ(pto(x6, y6), 6);
    Dibujo_Actual.Pt.z[6] += 40;
    antes = planta();
    Indices_Cercania_Invalida();
    const auto [u6, v6] = proyeccion(6);
    ASSERT_GT(std::hypot(u6 - x6, v6 - y6), 5.0);
    EXPECT_EQ(pto(u6, v6), 6);
    EXPECT_NE(pto(x6, y6), 6);
    sin_cambios("moved");
}
