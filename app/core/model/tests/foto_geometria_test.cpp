// The photo's placement as a transform, the standard world-file terms and
// the fits of the point commands.
#include <gtest/gtest.h>

#include <cmath>

#include "app/core/model/foto_geometria.h"

using namespace vlm::foto;

namespace {

t_Foto foto(double sx, double sy, double rot, double x1, double y1, int w = 400, int h = 300) {
    t_Foto f;
    f.EscalaX = sx, f.EscalaY = sy, f.Rotacion = rot, f.X1 = x1, f.Y1 = y1, f.Ancho = w, f.Alto = h;
    Bordes(f);
    return f;
}

void cerca(const t_Foto& a, const t_Foto& b, double tol = 1e-9) {
    EXPECT_NEAR(a.EscalaX, b.EscalaX, tol);
    EXPECT_NEAR(a.EscalaY, b.EscalaY, tol);
    EXPECT_NEAR(std::remainder(a.Rotacion - b.Rotacion, 400.0), 0, tol);
    EXPECT_NEAR(a.X1, b.X1, tol * 1e3);
    EXPECT_NEAR(a.Y1, b.Y1, tol * 1e3);
}

}  // namespace

TEST(Foto_Geometria, PlacementAndStandardTermsRoundTrip) {
    for (double rot : {0.0, 50.0, 100.0, 250.0, -30.0}) {
        const t_Foto f = foto(0.5, 0.25, rot, 450000.5, 4400000.25);
        t_Foto g;
        g.Ancho = 400, g.Alto = 300;
        De_Geotransformacion(A_Geotransformacion(f), g);
        cerca(g, f);
        // The daz-left corner of the first pixel is (X1, Y1); a positive turn
        // is clockwise: the daz-right corner goes down.
        double X, Y;
        Foto_Afin(f).Aplica(0, 0, X, Y);
        EXPECT_NEAR(X, f.X1, 1e-9);
        EXPECT_NEAR(Y, f.Y1, 1e-9);
        Foto_Afin(f).Aplica(400, 0, X, Y);
        if (rot == 100) { EXPECT_NEAR(Y, f.Y1 - 200, 1e-6); }
    }
    // Standard file of a north-up photo: the origin is half a pixel inside.
    const auto g = A_Geotransformacion(foto(2, 1, 0, 100, 200));
    EXPECT_EQ(g, (Geotransformacion{2, 0, 0, -1, 101, 199.5}));
}

TEST(Foto_Geometria, WorldFileTextForms) {
    const auto a = Mundo_Lee_Texto(" 0,25 \r\n0\r\n0\r\n-0.25\r\n10\r\n20\r\n");
    ASSERT_TRUE(a);
    EXPECT_EQ(*a, (Geotransformacion{0.25, 0, 0, -0.25, 10, 20}));
    EXPECT_TRUE(Mundo_Lee_Texto("1\n0\n0\n-1\n5\n6"));
    EXPECT_FALSE(Mundo_Lee_Texto("1\r\n0\r\n0\r\n-1\r\n5\r\n"));
    const Geotransformacion g{0.1, 1e-7, -3.0000000000000004, -0.1, 451234.56789012, 4412345.678901234};
    EXPECT_EQ(*Mundo_Lee_Texto(Mundo_Texto(g)), g);  // exact in both directions
    EXPECT_EQ(Nombres_Mundo("/a/orto.JPG")[0], "/a/orto.jgw");
    EXPECT_EQ(Nombres_Mundo("/a/orto.bmp")[1], "/a/orto.tfw");
    EXPECT_EQ(Nombres_Mundo("/a/orto.jpg")[2], "/a/orto.wld");
    EXPECT_EQ(Nombres_Mundo("/a/orto.png")[0], "/a/orto.pgw");
}

// Three references and where they belong, placed by any turn and two scales:
// the fit finds that placement exactly, near 100 grads too (where separate
// X and Y ratios divide by nothing).
TEST(Foto_Geometria, SixPointFitRecoversTurnAndScales) {
    struct Caso { double sx, sy, rot; };
    for (const Caso c : {Caso{0.5, 0.5, 0}, Caso{0.5, 0.5, 100}, Caso{0.3, 0.6, 37.5}, Caso{1, 2, 399}}) {
        const t_Foto ahora = foto(1, 1, 0, 1000, 2000);
        const t_Foto debe = foto(c.sx, c.sy, c.rot, 1200, 1900);
        const Afin Ma = Foto_Afin(ahora), Md = Foto_Afin(debe);
        std::vector<Par> pares;
        for (const auto& [u, v] : {std::pair<double, double>{10, 10}, {300, 40}, {120, 250}}) {
            Par p{};
            Ma.Aplica(u, v, p.x, p.y);
            Md.Aplica(u, v, p.X, p.Y);
            pares.push_back(p);
        }
        const auto T = Ajuste_Foto(pares);
        ASSERT_TRUE(T);
        t_Foto r = ahora;
        Pon_Afin(Compone(*T, Ma), r);
        cerca(r, debe, 1e-9);
    }
}

TEST(Foto_Geometria, FitsOfFewOrAlignedPoints) {
    // In a line: no affine fit, but the similarity fit still turns and scales.
    std::vector<Par> linea{{0, 0, 10, 10}, {1, 0, 10, 8}, {2, 0, 10, 6}};
    EXPECT_FALSE(Ajuste_Afin(linea));
    const auto s = Ajuste_Foto(linea);
    ASSERT_TRUE(s);
    double X, Y;
    s->Aplica(3, 0, X, Y);
    EXPECT_NEAR(X, 10, 1e-12);
    EXPECT_NEAR(Y, 4, 1e-12);
    EXPECT_FALSE(Ajuste_Foto({{5, 5, 1, 1}, {5, 5, 2, 2}, {5, 5, 3, 3}}));
    // Least squares over more pairs than needed: noise averages out.
    std::vector<Par> ruido{{0, 0, 0.01, 0}, {10, 0, 20, -0.01}, {0, 10, 0, 20.01}, {10, 10, 19.99, 20}};
    const auto a = Ajuste_Afin(ruido);
    ASSERT_TRUE(a);
    EXPECT_NEAR(a->a, 2, 2e-3);
    EXPECT_NEAR(a->e, 2, 2e-3);
}

TEST(Foto_Geometria, ThreePointTurnAndAxisScale) {
    // Pivot (0, 0), reference (0, 10), new position (10, 0): 100 grads.
    EXPECT_NEAR(Acimut(0, 0, 10, 0) - Acimut(0, 0, 0, 10), 100, 1e-12);
    t_Foto f = foto(1, 1, 0, 0, 0);
    t_Foto g = f;
    Pon_Afin(Compone(Giro(0, 0, 100), Foto_Afin(f)), g);
    EXPECT_NEAR(g.Rotacion, 100, 1e-9);
    // Scale in X about pivot X 100 by 2: X 100 stays on the same pixel.
    f = foto(0.5, 0.5, 0, 50, 0);
    double ux, uy;
    Eje_X(f, ux, uy);
    g = f;
    Pon_Afin(Compone(Escala_Eje(100, 0, ux, uy, 2), Foto_Afin(f)), g);
    EXPECT_NEAR(g.EscalaX, 1, 1e-12);
    EXPECT_NEAR(g.X1, 100 - (100 - 50) * 2, 1e-9);
    EXPECT_NEAR(g.EscalaY, 0.5, 1e-12);
}
