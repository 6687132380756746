#include "app/core/entities/alargar.h"

#include <cmath>

#include "app/core/entities/tests/fixture_dibujo.h"
#include "platform/gdi/gdi.h"

using vlm::test_dibujo::Dibujo;

namespace {

class Alargar_ : public Dibujo {};

TEST_F(Alargar_, AlBordeMasCercanoEnCualquierSentido) {
    puntos(6);
    punto_en(1, 0, 0), punto_en(2, 4, 0);     // the segment, near end 2
    punto_en(3, 10, -5), punto_en(4, 10, 5);  // boundary beyond the end
    punto_en(5, 3, -5), punto_en(6, 3, 5);    // and one inside the segment (nearer)
    polilinea({1, 2});
    const int B = polilinea({3, 4});
    Alargar(B, 1, 2, 1);
    EXPECT_EQ(Dibujo_Actual.Pt.X[2], 10);
    const int C = polilinea({5, 6});
    Alargar(C, 1, 2, 1);  // shrinks back to 3
    EXPECT_EQ(Dibujo_Actual.Pt.X[2], 3);
    Alargar(C, 1, 2, 1);  // a crossing at the near point itself counts as none
    EXPECT_EQ(Dibujo_Actual.Pt.X[2], 3);
}

TEST_F(Alargar_, RayoProlongarEIntersecciones) {
    puntos(6);
    punto_en(1, 0, 0), punto_en(2, 0, 10);   // the ray: x = 0
    punto_en(3, 5, 2), punto_en(4, 3, 1);    // near 4, far 3
    punto_en(5, 5, 0), punto_en(6, 5, 10);   // parallel to the ray
    Rayo_Estado = {1, 2, true};
    Rayo(0, 0, 4, 3);
    EXPECT_NEAR(Dibujo_Actual.Pt.X[4], 0, 1e-12);
    EXPECT_NEAR(Dibujo_Actual.Pt.Y[4], -0.5, 1e-12);
    Rayo(0, 0, 6, 5);  // parallel: nothing
    EXPECT_EQ(Dibujo_Actual.Pt.X[6], 5);
    Intersec_CreaP(0, 0, 6, 5);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 6);
    Intersec_CreaP(0, 0, 3, 4);
    ASSERT_EQ(Dibujo_Actual.Pt.nPtos, 7);
    EXPECT_EQ(Dibujo_Actual.Pt.Codigo[7], "Inters");
    EXPECT_EQ(Dibujo_Actual.Pt.z[7], 0);

    // The default answer, the segment's length, doubles it.
    punto_en(5, 0, 0), punto_en(6, 3, 4);
    Prolongar_Segmento(0, 0, 6, 5);
    EXPECT_NEAR(Dibujo_Actual.Pt.X[6], 6, 1e-9);
    EXPECT_NEAR(Dibujo_Actual.Pt.Y[6], 8, 1e-9);
    EXPECT_EQ(guion.imputs_pedidos.back().first, "5.000");
    guion.imputs.push_back({"", vlm::Cierre::Cancelar});
    Prolongar_Segmento(0, 0, 6, 5);
    EXPECT_NEAR(Dibujo_Actual.Pt.X[6], 6, 1e-9);
}

// A picked segment of no length (its two points at one spot) has no
// direction: prolonging, extending, the ray and the intersection leave the
// drawing as it was and ask nothing.
TEST_F(Alargar_, UnSegmentoSinLongitudNoTieneDireccion) {
    puntos(6);
    punto_en(1, 0, 0), punto_en(2, 0, 10);  // the ray and the boundary: x = 0
    punto_en(3, 5, 2), punto_en(4, 5, 2);   // the picked segment, at one spot
    const int B = polilinea({1, 2});
    polilinea({3, 4});
    const auto antes = Dibujo_Actual.Pt;
    const std::size_t preguntas = guion.imputs_pedidos.size();
    Rayo_Estado = {1, 2, true};
    guion.imputs.push_back({"5", vlm::Cierre::Aceptar});  // were it asked, 5 m more
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        if (k == 0) Prolongar_Segmento(0, 0, 4, 3);
        if (k == 1) Alargar(B, 2, 4, 3);
        if (k == 2) Rayo(0, 0, 4, 3);
        if (k == 3) Intersec_CreaP(0, 0, 4, 3);
        EXPECT_EQ(Dibujo_Actual.Pt.nPtos, antes.nPtos);
        EXPECT_EQ(Dibujo_Actual.Pt.X[4], 5);
        EXPECT_EQ(Dibujo_Actual.Pt.Y[4], 2);
        EXPECT_EQ(guion.imputs_pedidos.size(), preguntas);
    }
}

TEST_F(Alargar_, LineasCasiParalelasYCoordenadasGrandes) {
    double x = 0, y = 0;
    // Zone-prefixed eastings: the crossing is where it is, with no cap.
    ASSERT_TRUE(vlm::Cruce_Rectas(32500000, 4100000, 32500010, 4100000, 32500005, 4099990, 32500005, 4100010, x, y));
    EXPECT_NEAR(x, 32500005, 1e-6);
    EXPECT_NEAR(y, 4100000, 1e-6);
    // Lines a millionth of a grad apart still meet, far away but at the right place.
    const double a = 1e-6 * 0.01570796327;
    ASSERT_TRUE(vlm::Cruce_Rectas(0, 0, 1, 0, 0, 1, 1, 1 - std::tan(a), x, y));
    EXPECT_NEAR(y, 0, 1e-6);
    EXPECT_FALSE(vlm::Cruce_Rectas(0, 0, 1, 0, 0, 1, 2, 1, x, y));  // parallel
}

TEST_F(Alargar_, ElRayoSeRecortaEnLaVistaAntesDePasarAPantalla) {
    puntos(2);
    punto_en(1, 0, 0), punto_en(2, 0.1, 0.1);  // the view lies on the ray beyond point 2
    auto& z = Dibujo_Actual.Zm;
    z.EE = 0.001;  // zoomed in: 3 x extent is millions of pixels away
    z.Ox = 0.3, z.oY = 0.8;
    z.LonX = z.LonY = 100000;
    vlm::platform::Superficie_Grabadora caja(400, 300);
    Rayo_Estado = {1, 2, true};
    Dibuja_Rayo_Activo(caja);
    int lineas = 0;
    for (const auto& t : caja.trazos) {
        if (t.orden != "lineas") continue;
        ++lineas;
        ASSERT_EQ(t.puntos.size(), 2u);
        // Along the 45-degree diagonal on screen: dx = -dy (y grows down).
        const double dx = t.puntos[1].x - t.puntos[0].x, dy = t.puntos[1].y - t.puntos[0].y;
        EXPECT_NEAR(dx, -dy, 2);
        for (const auto& p : t.puntos) {
            EXPECT_GE(p.x, -2);
            EXPECT_LE(p.x, 402);
        }
    }
    EXPECT_GE(lineas, 1);
    Rayo_Estado.Activo = false;
    caja.Borra_Trazos();
    Dibuja_Rayo_Activo(caja);
    EXPECT_TRUE(caja.trazos.empty());
}

}  // namespace

// A line extended to a circle or an arc ends on the curve drawn, where its
// line first meets it (15, 0) for the circle of radius 5 about (20, 0),
// within the sag of the curve's 10-grad chords: a circle by centre and point
// (its radius across the line's way), by a diameter (on the line's way) and
// the arc of its left half through three points (its chord crossing the
// way at 17.9). The record stays as drawn.
TEST_F(Alargar_, HastaUnCirculoOUnArcoPorSuCurva) {
    const double s = 5 / std::sqrt(2.0);
    struct Caso {
        const char* nombre;
        int tipo;
        std::vector<std::pair<double, double>> definicion;
    };
    for (const Caso& c : {Caso{"centre and point", 2, {{20, 0}, {20, 5}}}, Caso{"diameter", 4, {{20, -5}, {20, 5}}},
                          Caso{"arc", 3, {{20, 5}, {20 - s, s}, {20, -5}}}}) {
        SCOPED_TRACE(c.nombre);
        const int n = 2 + static_cast<int>(c.definicion.size());
        puntos(n);
        punto_en(1, 0, 0), punto_en(2, 4, 0);
        std::vector<int> def;
        for (int k = 0; k < static_cast<int>(c.definicion.size()); ++k)
            punto_en(3 + k, c.definicion[k].first, c.definicion[k].second), def.push_back(3 + k);
        polilinea({1, 2});
        const int B = def.size() == 2 ? polilinea({def[0], def[1]}) : polilinea({def[0], def[1], def[2]});
        Dibujo_Actual.Cn.Cn[B].Ver[0] = c.tipo;
        Alargar(B, 1, 2, 1);
        EXPECT_NEAR(Dibujo_Actual.Pt.X[2], 15, 5 * (1 - std::cos(std::acos(-1.0) / 40)) * 1.01);
        EXPECT_NEAR(Dibujo_Actual.Pt.Y[2], 0, 1e-9);
        EXPECT_EQ(Dibujo_Actual.Pt.nPtos, n);
        EXPECT_EQ(Dibujo_Actual.Cn.Cn[B].Ver[0], c.tipo);
        EXPECT_EQ(Dibujo_Actual.Cn.Cn[B].nVer, static_cast<int>(c.definicion.size()));
    }
}
