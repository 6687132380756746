// The typical section fitted to terrain lines whose catch points are known
// in closed form, the cleared terrain line, and the areas between lines.
#include "app/roads/secciones/ajuste_seccion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace vlm::secciones;

Linea linea(std::initializer_list<std::pair<double, double>> v) {
    Linea l;
    for (auto [x, y] : v) l.pon(x, y);
    return l;
}

// A platform 10 m wide at the grade with 2 m slope stubs.
const Linea kPlataforma = linea({{-7, 0}, {-5, 0}, {5, 0}, {7, 0}});

// Plane y = a + s x sampled every 5 m over [-40, 40].
Linea plano(double a, double s) {
    Linea l;
    for (double x = -40; x <= 40; x += 5) l.pon(x, a + s * x);
    return l;
}

TEST(AjusteSeccion, CortaUnPlanoInclinadoEnSusPuntosDeCorte) {
    const Taludes t{2, 0.5, 1.5, 1.0 / 3};
    struct Caso {
        double a, s, z;
    };
    for (const Caso c : {Caso{100, 0.1, 100}, Caso{100, -0.1, 100}, Caso{98, 0.05, 100}, Caso{103, -0.2, 100},
                         Caso{99.2, 0.02, 100}, Caso{100, 0, 97}}) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.s << " " << c.z);
        const Seccion_Ajustada r = Ajusta_Seccion(plano(c.a, c.s), kPlataforma, c.z, t);
        // The side is in cut when the plane lies above the edge there; the
        // slope line y = z + k (x - xE) meets the plane at x = (a - z + k xE) / (k - s).
        auto espera = [&](const Lado& l, double xE, bool izquierda) {
            const bool des = c.a + c.s * xE > c.z;
            double k = des ? (izquierda ? -t.Desmonte_Iz : t.Desmonte_Dc) : (izquierda ? t.Terraplen_Iz : -t.Terraplen_Dc);
            const double x = (c.a - c.z + k * xE) / (k - c.s);
            EXPECT_TRUE(l.ajustado);
            EXPECT_FALSE(l.fuera);
            EXPECT_EQ(l.desmonte, des);
            EXPECT_NEAR(l.X, x, 1e-6);
            EXPECT_NEAR(l.Y, c.a + c.s * x, 1e-6);
        };
        espera(r.izq, -5, true);
        espera(r.dch, 5, false);
        EXPECT_EQ(r.seccion.X.front(), r.izq.X);
        EXPECT_EQ(r.seccion.Y.back(), r.dch.Y);
        EXPECT_EQ(r.seccion.Y[1], c.z);
        EXPECT_EQ(r.Otro(), std::string("Seccion") + (r.izq.desmonte ? "D" : "T") + (r.dch.desmonte ? "D" : "T"));
    }
}

TEST(AjusteSeccion, CasosDeBorde) {
    const Taludes t;  // 1/2 in cut, 2/1 in fill
    // Level terrain below and above the grade.
    auto r = Ajusta_Seccion(linea({{-20, 98}, {20, 98}}), kPlataforma, 100, t);
    EXPECT_NEAR(r.izq.X, -9, 1e-12);
    EXPECT_NEAR(r.izq.Y, 98, 1e-12);
    EXPECT_EQ(r.Otro(), "SeccionTT");
    r = Ajusta_Seccion(linea({{-20, 103}, {20, 103}}), kPlataforma, 100, t);
    EXPECT_NEAR(r.izq.X, -6.5, 1e-12);
    EXPECT_EQ(r.Otro(), "SeccionDD");
    // A terrain line shorter than the section is carried level to the stub end.
    r = Ajusta_Seccion(linea({{-3, 99}, {20, 99}}), kPlataforma, 100, t);
    EXPECT_TRUE(r.alargado);
    EXPECT_EQ(r.terreno.X.front(), -7);
    EXPECT_EQ(r.terreno.Y.front(), 99);
    EXPECT_NEAR(r.izq.X, -7, 1e-12);
    // A fill slope crossing the terrain twice ends at the crossing farthest out.
    r = Ajusta_Seccion(linea({{-30, 90}, {-20, 97}, {-12, 90}, {-8, 99}, {20, 99}}), kPlataforma, 100, t);
    EXPECT_NEAR(r.izq.X, -23 / 1.375, 1e-9);  // on (-20, 97)-(-12, 90), not on (-12, 90)-(-8, 99)
    EXPECT_FALSE(r.izq.desmonte);
    // An edge under a hillside that drops into a deep hollow far out: the
    // side is in cut, met near the edge, not in fill at the hollow.
    r = Ajusta_Seccion(linea({{-40, 60}, {-30, 60}, {-20, 102}, {20, 102}}), kPlataforma, 100, t);
    EXPECT_TRUE(r.izq.desmonte);
    EXPECT_NEAR(r.izq.X, -6, 1e-12);
    // Terrain falling away faster than the fill slope: met on the vertical
    // through its first point; the clearing limit takes that point's height.
    r = Ajusta_Seccion(plano(100, 0.6), kPlataforma, 100, t);
    EXPECT_TRUE(r.izq.fuera);
    EXPECT_FALSE(r.izq.desmonte);
    EXPECT_NEAR(r.izq.X, -40, 1e-9);
    EXPECT_NEAR(r.izq.Y, 100 - 0.5 * 35, 1e-9);
    EXPECT_NEAR(r.izq.Y_desbroce, 100 - 0.6 * 40, 1e-9);
    // No typical section of 4 vertices: nothing fitted.
    r = Ajusta_Seccion(plano(100, 0), linea({{-5, 0}, {0, 0}, {5, 0}}), 100, t);
    EXPECT_FALSE(r.izq.ajustado);
    EXPECT_FALSE(r.dch.ajustado);
}

TEST(AjusteSeccion, DesbroceBajaElTerrenoEntreLosTaludes) {
    const Linea T = linea({{-20, 100}, {-10, 100}, {0, 100}, {10, 100}, {20, 100}});
    Lado iz, dc;
    iz.ajustado = dc.ajustado = true;
    iz.X = -15, iz.Y = iz.Y_desbroce = 100;
    dc.X = 15, dc.Y = dc.Y_desbroce = 100;
    auto l = Linea_Desbroce(T, 0.3, iz, dc, 2, 2);
    const std::vector<Punto_Desbroce> espera{{-20, 100, ""},     {-15, 100, ""},     {-14.85, 99.7, "Dsbr"},
                                             {-10, 99.7, "Dsbr"}, {0, 99.7, "Dsbr"},  {10, 99.7, "Dsbr"},
                                             {14.85, 99.7, "Dsbr"}, {15, 100, "Ds"},  {20, 100, ""}};
    ASSERT_EQ(l.size(), espera.size());
    for (std::size_t k = 0; k < l.size(); ++k) {
        EXPECT_NEAR(l[k].X, espera[k].X, 1e-12) << k;
        EXPECT_NEAR(l[k].Y, espera[k].Y, 1e-12) << k;
        EXPECT_EQ(l[k].Codigo, espera[k].Codigo) << k;
    }
    // A left end beyond the terrain: the line drops vertically at its first point.
    iz.fuera = true;
    iz.X = -20;
    l = Linea_Desbroce(T, 0.3, iz, dc, 2, 2);
    ASSERT_GE(l.size(), 3u);
    EXPECT_EQ(l[0].X, -20);
    EXPECT_EQ(l[1].X, -20);
    EXPECT_NEAR(l[1].Y, 99.7, 1e-12);
    EXPECT_EQ(l[2].X, -10);
    // A corner that would pass the first inside point goes under the slope end.
    iz = Lado{true, true, false, -10.05, 100, 100};
    l = Linea_Desbroce(T, 0.3, iz, dc, 2, 2);
    EXPECT_EQ(l[2].X, -10.05);
    EXPECT_EQ(l[2].Codigo, "Dsbr");
    // No depth, or a side that met nothing: the terrain line unchanged.
    for (const auto& v : {Linea_Desbroce(T, 0, iz, dc, 2, 2), Linea_Desbroce(T, 0.3, Lado{}, dc, 2, 2)}) {
        ASSERT_EQ(v.size(), T.n());
        for (std::size_t k = 0; k < v.size(); ++k) EXPECT_EQ(v[k].Y, T.Y[k]);
    }
}

TEST(AjusteSeccion, AreasEntreLineas) {
    // A trapezoidal fill on level ground: (10 + 14) / 2 × 2 = 24.
    const Linea suelo = linea({{-20, 98}, {20, 98}});
    const Linea terraplen = linea({{-7, 98}, {-5, 100}, {5, 100}, {7, 98}});
    auto a = Areas_Entre(suelo, terraplen);
    EXPECT_NEAR(a.Terraplen, 24, 1e-12);
    EXPECT_EQ(a.Desmonte, 0);
    // Lines crossing: a ground rising through a level platform over [-5, 5]
    // gives two triangles of 12.5 × 0.2.
    a = Areas_Entre(linea({{-10, -1}, {10, 1}}), linea({{-5, 0}, {5, 0}}));
    EXPECT_NEAR(a.Desmonte, 1.25, 1e-12);
    EXPECT_NEAR(a.Terraplen, 1.25, 1e-12);
    // The strip between a line and the same lowered by 0.3 over 30 m.
    EXPECT_NEAR(Area_Franja(linea({{-15, 100}, {15, 100}}), linea({{-15, 99.7}, {0, 99.7}, {15, 99.7}})), 9, 1e-12);
    // Repeated vertices dropped.
    EXPECT_EQ(Sin_Repetidos(linea({{0, 1}, {0, 1}, {1, 1}, {0, 1}})).n(), 3u);
}

}  // namespace
