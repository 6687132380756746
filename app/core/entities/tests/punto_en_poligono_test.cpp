/*
 * Tests whether points lie inside closed outlines, on a grid of whole centimetres where a point on
 * the border counts as inside. Pto_en_Poligono is checked with hand-made cases, and the class
 * Poligono_Rejilla against a plain winding test on pseudo-random outlines. Ptos_int_Pol, which
 * moves the points inside a polyline to the current layer, must agree with Pto_en_Poligono point
 * by point. A separate test covers the search for a layer by name.
 */
#include <cmath>

#include "app/core/entities/polilineas.h"
#include "app/core/entities/punto_en_poligono.h"

#include "app/core/entities/tests/fixture_dibujo.h"
#include "libs/Vlm4_Geo/predicados.h"

using vlm::test_dibujo::Dibujo;

namespace {

// Fills the array from index 1, the first vertex index that Pto_en_Poligono reads.
VArray<double> arr(std::initializer_list<double> v) {
    VArray<double> a;
    a.ReDim(static_cast<std::int32_t>(v.size()));
    int k = 0;
    for (double x : v) a[++k] = x;
    return a;
}

struct Caso {
    double x, y;
    bool dentro;
};

class PoligonoTest : public Dibujo {};

TEST_F(PoligonoTest, CuadradoYBordeEnLaRejilla) {
    // The fifth vertex repeats the first and closes the square. Coordinates round to the nearest
    // centimetre: 10.004 becomes 10.00 and lies on the border, so inside, while 10.006 becomes
    // 10.01 and is outside.
    const auto X = arr({0, 10, 10, 0, 0}), Y = arr({0, 0, 10, 10, 0});
    for (const Caso c : {Caso{5, 5, true}, Caso{15, 5, false}, Caso{10.004, 5, true}, Caso{10.006, 5, false},
                         Caso{-0.004, 5, true}, Caso{-0.006, 5, false}, Caso{10, 10, true}, Caso{5, 10.004, true},
                         Caso{5, 10.015, false}}) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        bool fallo = false;
        EXPECT_EQ(Pto_en_Poligono(X, Y, 5, c.x, c.y, fallo), c.dentro);
        EXPECT_FALSE(fallo);
    }
}

// Zone-prefixed eastings (32.5 M m) overflow a 32-bit centimetre grid;
// the local origin and 64-bit grid keep them exact.
TEST_F(PoligonoTest, CoordenadasGrandes) {
    // In centimetres this easting is 3,250,000,000, above the 32-bit limit of 2,147,483,647.
    const double x0 = 32500000.0, y0 = 4500000.0;
    const auto X = arr({x0, x0 + 10, x0 + 10, x0, x0}), Y = arr({y0, y0, y0 + 10, y0 + 10, y0});
    bool fallo = false;
    EXPECT_TRUE(Pto_en_Poligono(X, Y, 5, x0 + 5, y0 + 5, fallo));
    EXPECT_FALSE(Pto_en_Poligono(X, Y, 5, x0 + 10.006, y0 + 5, fallo));
    EXPECT_TRUE(Pto_en_Poligono(X, Y, 5, x0 + 10.004, y0 + 5, fallo));
    EXPECT_FALSE(fallo);
    EXPECT_TRUE(informes.empty());
}

TEST_F(PoligonoTest, EstrellaDeCincoPuntas) {
    // Corners of a regular pentagon taken every second one: the centre is
    // wound twice.
    VArray<double> X, Y;
    X.ReDim(6);
    Y.ReDim(6);
    const int orden[5] = {0, 2, 4, 1, 3};
    for (int k = 0; k < 5; ++k) {
        const double a = orden[k] * 2 * 3.14159265358979 / 5;
        X[k + 1] = 100 * std::sin(a);
        Y[k + 1] = 100 * std::cos(a);
    }
    X[6] = X[1];
    Y[6] = Y[1];
    bool fallo = false;
    // An even-odd rule would call the doubly wound centre outside; counting any non-zero winding
    // makes it inside. The second probe lies below the lowest tips, which are at about -80.9.
    EXPECT_TRUE(Pto_en_Poligono(X, Y, 6, 0, 0, fallo));
    EXPECT_FALSE(Pto_en_Poligono(X, Y, 6, 0, -99, fallo));
}

TEST_F(PoligonoTest, SinRegion) {
    // A single vertex encloses nothing, so the answer is false and fallo tells the caller that
    // there was no region to test.
    const auto X = arr({1}), Y = arr({1});
    bool fallo = false;
    EXPECT_FALSE(Pto_en_Poligono(X, Y, 1, 1, 1, fallo));
    EXPECT_TRUE(fallo);
    // Last vertex not repeating the first: tested as if it were missing.
    const auto X2 = arr({0, 10, 10, 0}), Y2 = arr({0, 0, 10, 10});
    fallo = false;
    EXPECT_FALSE(Pto_en_Poligono(X2, Y2, 4, 2, 8, fallo));  // outside triangle 0,0 10,0 10,10
    EXPECT_TRUE(Pto_en_Poligono(X2, Y2, 4, 8, 2, fallo));
    EXPECT_FALSE(fallo);
}

TEST_F(PoligonoTest, ErrorSeInforma) {
    const auto X = arr({0, 10, 10, 0, 0}), Y = arr({0, 0, 10, 10, 0});
    bool fallo = false;
    // NaN has no place on the integer grid, so the call reports an overflow and answers false.
    // Asking for 9 vertices from arrays of 5 below adds a second report in the same way.
    EXPECT_FALSE(Pto_en_Poligono(X, Y, 5, std::nan(""), 5, fallo));
    ASSERT_EQ(informes.size(), 1u);
    EXPECT_EQ(informes[0], "Pto en Poligono en  - Error nº 6: Overflow");
    EXPECT_FALSE(Pto_en_Poligono(X, Y, 9, 5, 5, fallo));  // arrays shorter than nV
    EXPECT_EQ(informes.size(), 2u);
}

// The banded probe answers as the plain winding test over every side, for
// self-crossing outlines and probes on and near the sides.
TEST_F(PoligonoTest, BandasComoPruebaCompleta) {
    // A fixed seed and a generator in unsigned arithmetic, which wraps by definition, give the
    // same cases on each run. The low eight bits are shifted out before the remainder is taken.
    std::uint32_t semilla = 12345;
    auto azar = [&](int m) {
        semilla = semilla * 1664525u + 1013904223u;
        return static_cast<int>((semilla >> 8) % static_cast<std::uint32_t>(m));
    };
    for (int caso = 0; caso < 20; ++caso) {
        // The first ten outlines have 3 to 10 vertices, the other ten 3 to 402, to cover both few
        // and many sides.
        const int n = 3 + azar(caso < 10 ? 8 : 400);
        std::vector<double> xs, ys;
        for (int i = 0; i < n; ++i) {
            xs.push_back(azar(2000) / 100.0);
            // Every third outline takes its heights from just five values, 0 to 4, which produces
            // many horizontal sides and vertices at equal height.
            ys.push_back(caso % 3 == 0 ? azar(5) / 100.0 * 100 : azar(2000) / 100.0);
        }
        const vlm::Poligono_Rejilla p(xs.data(), ys.data(), xs.size());
        std::vector<std::int64_t> gx, gy;
        for (int i = 0; i < n; ++i) {
            // The reference uses the first vertex as origin for vertices and probes alike; a
            // different origin could round a coordinate to another centimetre and make the results
            // differ.
            gx.push_back(vlm::Rejilla_cm(xs[i], xs[0]));
            gy.push_back(vlm::Rejilla_cm(ys[i], ys[0]));
        }
        for (int k = 0; k < 400; ++k) {
            // Half the probes on corners or side midpoints.
            double x = azar(2200) / 100.0 - 1, y = azar(2200) / 100.0 - 1;
            // Odd probes alternate: k % 4 equal to 1 takes a corner, 3 takes the middle of a side.
            // The index j wraps round so that the closing side is covered too.
            if (k % 2) {
                const int i = azar(n), j = (i + 1) % n;
                x = k % 4 == 1 ? xs[i] : (xs[i] + xs[j]) / 2;
                y = k % 4 == 1 ? ys[i] : (ys[i] + ys[j]) / 2;
            }
            // Only Fuera counts as outside, so a probe on the border is expected to be contained.
            const bool esperado = vlm::geo::pred::punto_en_poligono(gx.data(), gy.data(), gx.size(),
                                                                    vlm::Rejilla_cm(x, xs[0]),
                                                                    vlm::Rejilla_cm(y, ys[0])) !=
                                  vlm::geo::pred::Posicion::Fuera;
            ASSERT_EQ(p.Contiene(x, y), esperado) << caso << " " << k << " " << x << "," << y;
        }
    }
}

TEST_F(PoligonoTest, CapaIndice) {
    puntos(1, 8);
    Dibujo_Actual.Cp.Capas[0].Nombre = "Perfiles";
    Dibujo_Actual.Cp.Capas[4].Nombre = "Perfiles";
    Dibujo_Actual.Cp.Capas[7].Nombre = "Perfiles";
    // The search starts at layer 1 and returns the first match, 4 and not 7. Case and trailing
    // spaces count, and 0 means not found, so a name held only by layer 0 is not found either.
    EXPECT_EQ(Capa_Indice("Perfiles"), 4);
    EXPECT_EQ(Capa_Indice("perfiles"), 0);
    EXPECT_EQ(Capa_Indice("Perfiles "), 0);
    Dibujo_Actual.Cp.Capas[0].Nombre = "#prop#";
    EXPECT_EQ(Capa_Indice("#prop#"), 0);
}

// Moving points inside a polyline and the plain test agree on every point,
// edges included, because both use the one grid test.
TEST_F(PoligonoTest, PtosIntPolCoincideConPtoEnPoligono) {
    puntos(12, 2);
    const double px[12] = {0, 10, 10, 0, 5, 15, 10.004, 10.006, -0.004, -0.006, 5, 5};
    const double py[12] = {0, 0, 10, 10, 5, 5, 5, 5, 5, 5, 10.004, -0.006};
    for (int k = 0; k < 12; ++k) punto_en(k + 1, px[k], py[k]);
    polilinea({1, 2, 3, 4, 1});
    // All points start on layer 2, so each one found on layer 1 afterwards was moved by the call.
    for (int k = 1; k <= 12; ++k) Dibujo_Actual.Pt.CapaP[k] = 2;
    Dibujo_Actual.Capa_Actual = 0;
    // Points are hidden beforehand to show that the call turns their display on again.
    Dibujo_Actual.Pun.DibujaPtos = 0;
    Ptos_int_Pol(1);
    ASSERT_TRUE(informes.empty()) << informes[0];
    const auto X = arr({0, 10, 10, 0, 0}), Y = arr({0, 0, 10, 10, 0});
    int dentro = 0;
    for (int k = 1; k <= 12; ++k) {
        bool fallo = false;
        const bool d = Pto_en_Poligono(X, Y, 5, px[k - 1], py[k - 1], fallo);
        // Adds 1 for each point inside, and the total is then compared with the number in the
        // message.
        dentro += d;
        // Layer 0 is never the target: the current layer went to 1.
        EXPECT_EQ(Dibujo_Actual.Pt.CapaP[k], d ? 1 : 2) << k;
    }
    EXPECT_EQ(Dibujo_Actual.Capa_Actual, 1);
    EXPECT_EQ(Dibujo_Actual.Pun.DibujaPtos, 1);
    ASSERT_EQ(guion.cajas.llamadas.size(), 1u);
    EXPECT_EQ(guion.cajas.llamadas[0].prompt, "Se han pasado" + std::to_string(dentro) + " puntos a la capa C1");
    EXPECT_EQ(guion.cajas.llamadas[0].title, "Puntos interior polilínea:");
    EXPECT_EQ(dentro, 8);  // 4 corners, 5,5 and the three 4 mm points
}

TEST_F(PoligonoTest, PtosIntPolDejaFueraLosDeFuera) {
    puntos(6, 2);
    const double px[6] = {0, 10, 10, 0, 5, 15};
    const double py[6] = {0, 0, 10, 10, 5, 5};
    for (int k = 0; k < 6; ++k) punto_en(k + 1, px[k], py[k]);
    polilinea({1, 2, 3, 4, 1});
    for (int k = 1; k <= 6; ++k) Dibujo_Actual.Pt.CapaP[k] = 1;
    // A current layer other than 0 is used as it is. Five points move: the four corners, which lie
    // on the border, and (5,5).
    Dibujo_Actual.Capa_Actual = 2;
    Ptos_int_Pol(1);
    EXPECT_EQ(Dibujo_Actual.Pt.CapaP[5], 2);
    EXPECT_EQ(Dibujo_Actual.Pt.CapaP[6], 1);
    EXPECT_EQ(guion.cajas.llamadas.at(0).prompt, "Se han pasado5 puntos a la capa C2");
    EXPECT_EQ(redibujos, 1);
}

}  // namespace
