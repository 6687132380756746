// The terrain model's height range, as the colour bands take it: the same
// on a large model (on the threads, read off the points where it can) as
// the plain walk over every vertex of every triangle; and the range the
// filled triangles take, read off the points where they tell it.
#include "app/render/colores_cota.h"

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/render/teselas_planta.h"
#include "app/render/tests/comun.h"

using namespace vlm::render;

namespace {

class RangoAlturas : public vlm::test_render::Render {
protected:
    void TearDown() override {
        Teselas_Planta = {};
        Render::TearDown();
    }
    // A lattice of lado x lado points with two triangles a cell, heights
    // rising in X and curving in Y, and `extra` points on no triangle.
    static void malla(int lado, int extra) {
        auto& P = Dibujo_Actual.Pt;
        auto& T = Dibujo_Actual.Tr;
        const int np = lado * lado + extra;
        P.nPtos = np;
        P.X.ReDim(np), P.Y.ReDim(np), P.z.ReDim(np);
        for (int j = 0; j < lado; ++j)
            for (int i = 0; i < lado; ++i) {
                const auto k = static_cast<std::size_t>(j * lado + i + 1);
                P.X[k] = i, P.Y[k] = j, P.z[k] = 100 + 0.5 * i + 0.01 * (j - 7) * (j - 7);
            }
        for (int e = 1; e <= extra; ++e) {
            const auto k = static_cast<std::size_t>(lado * lado + e);
            P.X[k] = -e, P.Y[k] = -e, P.z[k] = 100;
        }
        const int nt = 2 * (lado - 1) * (lado - 1);
        T.V1.ReDim(nt - 1), T.V2.ReDim(nt - 1), T.V3.ReDim(nt - 1);
        std::size_t t = 0;
        for (int j = 0; j + 1 < lado; ++j)
            for (int i = 0; i + 1 < lado; ++i) {
                const std::int32_t a = j * lado + i + 1, b = a + 1, c = a + lado + 1, d = a + lado;
                T.V1[t] = a, T.V2[t] = b, T.V3[t] = c, ++t;
                T.V1[t] = a, T.V2[t] = c, T.V3[t] = d, ++t;
            }
        T.NoTri = nt - 1;
    }
    // The plain walk: every real vertex of every triangle, in order.
    static bool llano(double& zmax, double& zmin) {
        const auto& T = Dibujo_Actual.Tr;
        const auto& P = Dibujo_Actual.Pt;
        bool hay = false;
        double mx = 0, mn = 0;
        for (std::int32_t t = 0; t <= T.NoTri; ++t) {
            const auto k = static_cast<std::size_t>(t);
            for (const std::int32_t v : {T.V1[k], T.V2[k], T.V3[k]}) {
                if (v < 1 || v > P.nPtos) continue;
                const double z = P.z[static_cast<std::size_t>(v)];
                if (!hay) mx = mn = z, hay = true;
                mx = std::max(mx, z), mn = std::min(mn, z);
            }
        }
        if (hay) zmax = mx, zmin = mn;
        return hay;
    }
};

// The same bits, a NaN equal to a NaN.
bool iguales(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
}

// Extremes at every kind of place: on vertices, on loose points, tied, not
// a number, zeros of either sign, on corners that are no points.
struct Caso {
    const char* que;
    int lado, extra;
    std::function<void()> cambia;
};
std::vector<Caso> casos_de_rango() {
    static const double nan = std::numeric_limits<double>::quiet_NaN();
    static const auto z = [](std::int32_t k) -> double& { return Dibujo_Actual.Pt.z[static_cast<std::size_t>(k)]; };
    static auto& T = Dibujo_Actual.Tr;
    // Point 1 is a corner of the first triangle; 12 * 12 of the last.
    return {
        {"every point on the model", 12, 0, [] {}},
        {"the highest point on no triangle", 12, 1, [] { z(145) = 900; }},
        {"the lowest point on no triangle", 12, 1, [] { z(145) = -900; }},
        {"both on no triangle", 12, 2, [] { z(145) = 900, z(146) = -900; }},
        {"the highest height on a vertex and two loose points", 12, 2,
         [] { z(144) = 900, z(145) = 900, z(146) = 900; }},
        {"the highest height on a vertex and many loose points", 12, 8,
         [] {
             z(144) = 900;
             for (std::int32_t k = 145; k <= 152; ++k) z(k) = 900;
         }},
        {"the lowest height on three vertices", 12, 0, [] { z(1) = z(70) = z(144) = 50; }},
        {"the lowest height on many vertices", 12, 0,
         [] {
             for (std::int32_t k = 1; k <= 10; ++k) z(k) = 50;
         }},
        {"the extremes only at the model's far end", 120, 0, [] { z(120 * 120) = 900, z(120 * 120 - 1) = -900; }},
        {"a height not a number on a vertex", 12, 0, [] { z(40) = nan; }},
        {"a height not a number on the first vertex", 12, 0, [] { z(1) = nan; }},
        {"a height not a number on no triangle", 12, 1, [] { z(145) = nan; }},
        {"the lowest a zero of either sign", 12, 0, [] { z(5) = -0.0, z(60) = 0.0; }},
        {"the highest a zero of either sign", 12, 0,
         [] {
             for (std::int32_t k = 1; k <= 144; ++k) z(k) = -z(k);
             z(5) = 0.0, z(60) = -0.0;
         }},
        {"vertices that are no points", 12, 1,
         [] {
             z(145) = 900;
             T.V1[3] = 0, T.V2[7] = 145 + 20, T.V3[9] = -4;
         }},
        {"the highest point only on a triangle past the count", 12, 1,
         [] {
             z(145) = 900;
             T.V2[static_cast<std::size_t>(T.NoTri)] = 145;
             T.NoTri -= 1;
         }},
    };
}

}  // namespace

TEST_F(RangoAlturas, ALargeModelAsThePlainWalk) {
    const auto casos = casos_de_rango();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        malla(c.lado, c.extra);
        c.cambia();
        double emx = -1, emn = -2;
        const bool esperado = llano(emx, emn);
        ASSERT_TRUE(esperado);
        for (const std::int64_t umbral : {std::int64_t{1} << 40, std::int64_t{1}}) {
            SCOPED_TRACE(umbral == 1 ? "large" : "small");
            Teselas_Planta.Umbral = umbral, Teselas_Planta.Hilos = 3;
            double mx = -1, mn = -2;
            EXPECT_TRUE(Rango_Alturas_MDT(mx, mn));
            EXPECT_TRUE(iguales(mx, emx)) << mx << " " << emx;
            EXPECT_TRUE(iguales(mn, emn)) << mn << " " << emn;
        }
    }
}

// The range the filled triangles take (seeded from the first real triangle,
// a triangle with a corner that is no point passed over whole and marked
// for the repair): when the points tell it, it is the walk's, bit for bit;
// they do not tell it where the walk has a corner that is no point, or a
// height not a number.
TEST_F(RangoAlturas, ThePointsTellTheFillsTheWalksRange) {
    for (const Caso& c : casos_de_rango()) {
        SCOPED_TRACE(c.que);
        malla(c.lado, c.extra);
        c.cambia();
        Teselas_Planta.Hilos = 3;
        const std::size_t n = vlm::Extremos_MDT_Cuantos();
        const vlm::Extremos_MDT e = vlm::Extremos_MDT_Tramo(0, n);
        double mx = -1, mn = -2;
        if (!Rango_Alturas_Puntos(n, mx, mn)) continue;
        EXPECT_TRUE(e.hay);
        EXPECT_FALSE(e.invalidos);
        EXPECT_FALSE(e.semilla_nan);
        EXPECT_TRUE(iguales(mx, e.mx)) << mx << " " << e.mx;
        EXPECT_TRUE(iguales(mn, e.mn)) << mn << " " << e.mn;
    }
    // A plain model is told by the points; one with a corner that is no point is not.
    malla(12, 1);
    double mx = -1, mn = -2;
    EXPECT_TRUE(Rango_Alturas_Puntos(vlm::Extremos_MDT_Cuantos(), mx, mn));
    Dibujo_Actual.Tr.V2[7] = 145 + 20;
    EXPECT_FALSE(Rango_Alturas_Puntos(vlm::Extremos_MDT_Cuantos(), mx, mn));
}

// No triangle with a real vertex: false, and the range left as it was.
TEST_F(RangoAlturas, NoRealVertexLeavesTheRange) {
    malla(12, 0);
    auto& T = Dibujo_Actual.Tr;
    for (std::int32_t t = 0; t <= T.NoTri; ++t) {
        const auto k = static_cast<std::size_t>(t);
        T.V1[k] = 0, T.V2[k] = -1, T.V3[k] = 1000;
    }
    for (const std::int64_t umbral : {std::int64_t{1} << 40, std::int64_t{1}}) {
        Teselas_Planta.Umbral = umbral, Teselas_Planta.Hilos = 3;
        double mx = 7, mn = 3;
        EXPECT_FALSE(Rango_Alturas_MDT(mx, mn));
        EXPECT_EQ(mx, 7);
        EXPECT_EQ(mn, 3);
    }
}
