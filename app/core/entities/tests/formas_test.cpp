#include "app/core/entities/formas.h"

#include <cmath>
#include <vector>

#include "app/core/entities/tests/fixture_dibujo.h"
#include "app/core/util/topografia.h"

using vlm::test_dibujo::Dibujo;

namespace {

class Formas : public Dibujo {
protected:
    static double X(int p) { return Dibujo_Actual.Pt.X[p]; }
    static double Y(int p) { return Dibujo_Actual.Pt.Y[p]; }
    static const udt_Conexion& ultima() { return Dibujo_Actual.Cn.Cn[Dibujo_Actual.Cn.NoPoli]; }
};

TEST_F(Formas, HexagonoEnElSentidoDelReloj) {
    puntos(0, 1);
    std::int16_t capa = 0;
    Crea_Poligono(0, 0, 0, 10, capa, 6);
    EXPECT_EQ(capa, 1);
    const auto v = vertices(1);
    ASSERT_EQ(v.size(), 7u);
    EXPECT_EQ(v.front(), v.back());
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(Acimut_2P(0, 0, X(v[i]), Y(v[i])), std::fmod(400.0 * i / 6, 400), 1e-6) << i;
        EXPECT_NEAR(std::hypot(X(v[i]), Y(v[i])), 10, 1e-9);
    }
    EXPECT_EQ(Dibujo_Actual.Pun.DibujaPtos, 1);
    EXPECT_EQ(Dibujo_Actual.Pols.DibujaPol, 1);
    Crea_Poligono(3, 3, 3, 3, capa, 6);  // vertex on the centre: nothing
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, 1);
}

TEST_F(Formas, RectangulosYPuntosReusados) {
    puntos(1, 2);
    punto_en(1, 0.004, 4.996);  // within 0.005 of the corner (0, 5)
    std::int16_t capa = 2;
    Crea_Rectangulo(0, 0, 10, 5, capa);
    auto v = vertices(1);
    ASSERT_EQ(v.size(), 5u);
    EXPECT_EQ(v[1], 1);  // reused
    const std::vector<std::pair<double, double>> esperado = {{0, 0}, {0, 5}, {10, 5}, {10, 0}, {0, 0}};
    for (std::size_t i = 0; i < 5; ++i) {
        if (i == 1) continue;
        EXPECT_EQ(X(v[i]), esperado[i].first);
        EXPECT_EQ(Y(v[i]), esperado[i].second);
    }
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 4);  // three new corners
    // Given the other way round, it runs from (10, 5); all corners reused.
    Crea_Rectangulo(10, 5, 0, 0, capa);
    v = vertices(2);
    EXPECT_EQ(X(v[0]), 10);
    EXPECT_EQ(Y(v[1]), 0);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 4);
    // On a layer that is off a point is not reused.
    Dibujo_Actual.Cp.Capas[1].activa = VFalse;
    Crea_Rectangulo(0, 0, 0, 5, capa);  // zero width is still made
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, 3);
    EXPECT_NE(vertices(3)[1], 1);
    Dibujo_Actual.Pols.DibujaPol = 0;
    Crea_Rectangulo(1, 1, 1, 1, capa);  // two equal corners: refused
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, 3);
    Crea_Rectangulo(1, 1, 2, 2, capa);
    EXPECT_EQ(Dibujo_Actual.Pols.DibujaPol, 1);
}

TEST_F(Formas, VentanaFijaDeUnDibujoPlano) {
    puntos(3);
    for (int i = 1; i <= 3; ++i) punto_en(i, i, i, 0);
    std::int16_t r = 0;
    Ventana_Fija = {};
    Crea_RectanguloV(0, 0, 2.5, 2.5, r);  // two points inside, same height
    EXPECT_EQ(r, -1);
    EXPECT_EQ(Ventana_Fija.On, -1);
    EXPECT_EQ(Ventana_Fija.Xmax, 2.5);
    r = 0;
    Crea_RectanguloV(10, 10, 20, 20, r);  // no point inside
    EXPECT_EQ(r, 0);
    EXPECT_EQ(Ventana_Fija.On, 0);
    Crea_RectanguloV(1, 1, 3, 3, r);  // points on the border do not count, point 2 does
    EXPECT_EQ(Ventana_Fija.On, -1);
}

TEST_F(Formas, RegistrosDeCirculoYArco) {
    puntos(1);
    punto_en(1, 0, 0);
    std::int16_t capa = 0;
    Crea_Circulo_3P(0.001, 0.001, 10, 0, 20, 0, capa, 5);  // aligned still records
    ASSERT_EQ(Dibujo_Actual.Cn.NoPoli, 1);
    EXPECT_EQ(ultima().Ver[0], 5);
    EXPECT_EQ(ultima().Ver[1], 1);
    EXPECT_EQ(capa, 1);
    Crea_Circulo_3P(5, 5, 5, 5, 7, 7, capa, 3);  // first and second equal: nothing at all
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, 1);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 3);
    Crea_circulo_CR(0, 0, 0, 10, capa, 2);
    EXPECT_EQ(ultima().nVer, 2);
    EXPECT_EQ(ultima().Ver[0], 2);
}

TEST_F(Formas, ArcoDeCienGradosYCirculoDe43Vertices) {
    puntos(0, 1);
    std::int16_t capa = 1;
    // Arc from (0, 10) clockwise to (10, 0) through 50 grads.
    const double m = 10 * std::sin(50 * kGradARad), n = 10 * std::cos(50 * kGradARad);
    Crea_Circulo_3P(0, 10, m, n, 10, 0, capa, 3);
    const std::int32_t antes = Dibujo_Actual.Pt.nPtos;
    ASSERT_TRUE(Pol_Arco_Circulo_3P(0, 10, m, n, 10, 0, 3));
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos - antes, 10);
    const auto& a = ultima();
    EXPECT_EQ(a.Ver[0], 0);
    EXPECT_EQ(a.nVer, 13);
    EXPECT_EQ(a.Ver[1], 1);
    EXPECT_EQ(a.Ver[13], 3);
    EXPECT_EQ(Dibujo_Actual.Pt.Codigo[antes + 1], "/");
    // M at 50 grads, on the fifth new point's place: next to it.
    int posM = 0;
    for (int i = 1; i <= a.nVer; ++i)
        if (a.Ver[i] == 2) posM = i;
    EXPECT_TRUE(posM == 6 || posM == 7) << posM;

    Crea_Circulo_3P(100, 0, 0, 100, -100, 0, capa, 5);
    ASSERT_TRUE(Pol_Arco_Circulo_3P(100, 0, 0, 100, -100, 0, 5));
    const auto& c = ultima();
    EXPECT_EQ(c.nVer, 43);
    EXPECT_EQ(c.Ver[1], c.Ver[43]);
    // Every vertex runs clockwise around the centre (no entry left 0).
    double prev = -1;
    for (int i = 1; i < 43; ++i) {
        ASSERT_GT(c.Ver[i], 0);
        double az = Acimut_2P(0, 0, X(c.Ver[i]), Y(c.Ver[i])) - Acimut_2P(0, 0, X(c.Ver[1]), Y(c.Ver[1]));
        if (az < 0) az += 400;
        EXPECT_GE(az, prev - 1e-9) << i;
        prev = az;
    }
}

TEST_F(Formas, TresPuntosAlineadosSeRechazan) {
    puntos(3, 1);
    for (int i = 1; i <= 3; ++i) punto_en(i, 10.0 * (i - 1), 10.0 * (i - 1));
    std::int16_t capa = 1;
    // Refused before anything is made: no point, no record.
    Crea_Circulo_3P(0, 0, 10, 10, 20, 20, capa, 5);
    Crea_Circulo_3P(0, 0, 15, 15, 30, 30, capa, 3);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 3);
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, 0);
    EXPECT_EQ(guion.cajas.llamadas.size(), 2u);
    // A record through them made otherwise is not turned into an arc.
    Crea_Circulo_3P_Numero(1, 2, 3, 1);
    EXPECT_FALSE(Pol_Arco_Circulo_3P(0, 0, 10, 10, 20, 20, 5));
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 3);
    EXPECT_EQ(ultima().nVer, 3);
    EXPECT_EQ(guion.cajas.llamadas.size(), 3u);
    // Zone-prefixed eastings keep a true circle.
    double xc = 0, yc = 0, r = 0;
    ASSERT_TRUE(vlm::Circulo_Por_3_Puntos(32500010, 4100000, 32500000, 4100010, 32499990, 4100000, xc, yc, r));
    EXPECT_NEAR(xc, 32500000, 1e-6);
    EXPECT_NEAR(r, 10, 1e-6);
}

TEST_F(Formas, CirculoPorDosPuntos) {
    const struct {
        double perimetro;
        int nuevos;
        int vertices;
    } casos[] = {{100, 50, 53}, {40, 40, 43}, {10, 40, 43}, {0.5, 40, 43}};
    for (const auto& k : casos) {
        puntos(0, 1);
        Dibujo_Actual.Cn = {};
        const double r = k.perimetro / kDosPi;
        std::int16_t capa = 1;
        Crea_circulo_CR(0, r, 0, -r, capa, 4);
        const std::int32_t antes = Dibujo_Actual.Pt.nPtos;
        Pol_Circulo_Arco_2P(0, r, 0, -r);
        EXPECT_EQ(Dibujo_Actual.Pt.nPtos - antes, k.nuevos) << k.perimetro;
        EXPECT_EQ(ultima().nVer, k.vertices) << k.perimetro;
        EXPECT_EQ(ultima().Ver[1], ultima().Ver[ultima().nVer]);
        EXPECT_EQ(ultima().Ver[0], 0);
        EXPECT_EQ(Dibujo_Actual.Pt.Codigo[antes + 1], "");
        EXPECT_TRUE(informes.empty());
    }
}

}  // namespace
