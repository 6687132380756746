// Where side slopes from a platform's edge meet small terrain models: a
// plane, where the meeting point has a closed form, and an uneven model,
// where it lies on the slope line and on the triangle under it.
#include "app/profiles/talud_terreno.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "app/core/model/estado.h"
#include "app/terrain/mdt.h"
#include "app/terrain/tests/dibujo_prueba.h"
#include "vlm_test/support.h"

namespace {

using namespace vlm::terreno::prueba;

struct Talud : ::testing::Test {
    vlm::test::FreshProfile perfil;
    void SetUp() override { dibujo_vacio(); }
    void TearDown() override { vlm::Estado_Reinicia(); }

    // A grid model over [x0, x0 + n·paso] x [y0, y0 + n·paso], heights z(x, y).
    static void malla(double x0, double y0, double paso, int n, const std::function<double(double, double)>& z) {
        for (int j = 0; j <= n; ++j)
            for (int i = 0; i <= n; ++i) pon_punto(x0 + i * paso, y0 + j * paso, z(x0 + i * paso, y0 + j * paso));
        std::vector<std::array<std::int32_t, 3>> t{{0, 0, 0}};
        auto id = [&](int i, int j) { return static_cast<std::int32_t>(j * (n + 1) + i + 1); };
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                t.push_back({id(i, j), id(i + 1, j), id(i + 1, j + 1)});
                t.push_back({id(i, j), id(i + 1, j + 1), id(i, j + 1)});
            }
        pon_triangulos(t);
    }
};

TEST_F(Talud, EnUnPlanoLlegaAlPuntoCalculado) {
    // z = 50 + 0.04 x - 0.03 y
    const double a = 50, gx = 0.04, gy = -0.03;
    malla(-200, -200, 20, 20, [&](double x, double y) { return a + gx * x + gy * y; });
    struct Caso {
        const char* nombre;
        double Z, az, TD, TT;
        bool terraplen;
    } casos[] = {
        {"terraplén hacia abajo", 58, 37.3, 1, 1.5, true},
        {"terraplén cuesta arriba", 57, 112.9, 0.5, 2, true},
        {"desmonte", 44, 251.7, 1, 1.5, false},
        {"desmonte cuesta abajo", 46, 323.1, 0.5, 1.5, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const double X = 13.7, Y = -21.3;
        const double zg = a + gx * X + gy * Y;
        const double sx = std::sin(c.az * M_PI / 200), sy = std::cos(c.az * M_PI / 200);
        const double m = gx * sx + gy * sy;  // the ground's grade along the direction
        const double t = c.terraplen ? (c.Z - zg) / (m + 1 / c.TT) : (zg - c.Z) / (1 / c.TD - m);
        double XD = X + 5 * sx, YD = Y + 5 * sy, ZR = 0, TD = c.TD, TT = c.TT;
        std::int16_t lado = 7;
        Biseccion_Corte_Cercano(X, Y, c.Z, XD, YD, ZR, TD, TT, lado);
        EXPECT_EQ(lado, c.terraplen ? -1 : 0);
        EXPECT_NEAR(XD, X + t * sx, 1e-6);
        EXPECT_NEAR(YD, Y + t * sy, 1e-6);
        EXPECT_NEAR(ZR, c.terraplen ? c.Z - t / c.TT : c.Z + t / c.TD, 1e-6);
        EXPECT_NEAR(ZR, a + gx * XD + gy * YD, 1e-6);
    }
}

TEST_F(Talud, EnUnModeloIrregularCortaElTrianguloDeDebajo) {
    malla(0, 0, 10, 12, [](double x, double y) { return 20 + 3 * std::sin(x / 17) + 2 * std::cos(y / 11) + 0.01 * x * y; });
    for (double az : {17.0, 61.0, 88.0}) {
        for (double Z : {14.0, 30.0}) {
            SCOPED_TRACE(az);
            SCOPED_TRACE(Z);
            const double X = 23.3, Y = 18.9, TD = 1, TT = 1.5;
            double XD = X + std::sin(az * M_PI / 200), YD = Y + std::cos(az * M_PI / 200), ZR = 0, td = TD, tt = TT;
            std::int16_t lado = 0;
            Biseccion_Corte_Cercano(X, Y, Z, XD, YD, ZR, td, tt, lado);
            std::int16_t fuera = 0;
            EXPECT_NEAR(ZR, MDT_Cota_en_XY(XD, YD, fuera), 1e-6);
            EXPECT_EQ(fuera, 0);
            const double d = std::hypot(XD - X, YD - Y);
            EXPECT_NEAR(ZR, lado ? Z - d / TT : Z + d / TD, 1e-6);
            EXPECT_EQ(lado != 0, Z > 25);
        }
    }
}

TEST_F(Talud, ElTerraplenCercanoGanaAUnaLadera) {
    // Level ground at 90 up to x = 40, then a hillside rising to 300 at x = 100.
    malla(-20, -60, 20, 6, [](double x, double) { return x <= 40 ? 90 : 90 + (x - 40) * 3.5; });
    double XD = 10, YD = 0.37, ZR = 0, TD = 1, TT = 1.5;
    std::int16_t lado = 0;
    Biseccion_Corte_Cercano(0, 0.37, 100, XD, YD, ZR, TD, TT, lado);
    EXPECT_EQ(lado, -1);
    EXPECT_NEAR(XD, 15, 1e-6);
    EXPECT_NEAR(ZR, 90, 1e-6);
}

TEST_F(Talud, PerfilDeUnSegmento) {
    malla(0, 0, 10, 4, [](double x, double y) { return x + 2 * y; });
    double x1 = -5, y1 = 5, x2 = 25, y2 = 5;  // exactly east: the start is nudged north
    std::int32_t n = 0;
    VArray<double> d, z;
    Perfil_Rapido1(x1, y1, x2, y2, n, d, z);
    EXPECT_EQ(y1, 5.0001);
    ASSERT_GE(n, 3);
    for (std::int32_t k = 2; k <= n; ++k) EXPECT_GT(d[static_cast<std::size_t>(k)], d[static_cast<std::size_t>(k) - 1]);
    // Outside at its start, so its first sample is where it enters the model.
    EXPECT_NEAR(d[1], 5, 1e-3);
    EXPECT_NEAR(z[static_cast<std::size_t>(n)], 25 + 2 * 5.0001, 1e-3);
    EXPECT_NEAR(d[static_cast<std::size_t>(n)], 30, 1e-9);
    EXPECT_EQ(static_cast<std::int32_t>(d.UBound()), n);
}

}  // namespace
