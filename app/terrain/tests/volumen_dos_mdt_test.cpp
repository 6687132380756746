// The two-model volume's computation on analytic surfaces whose volume
// between them is known in closed form: the grid, the prisms, the ground
// left uncovered and the texts of the result.
#include <gtest/gtest.h>

#include <cmath>

#include "app/terrain/volumen_dos_mdt.h"

namespace vlm::terreno {
namespace {

// A surface over a box: true inside it.
Cota_Modelo superficie(double x0, double y0, double x1, double y1, double (*f)(double, double)) {
    return [=](double x, double y, double& z) {
        if (x < x0 - 1e-9 || x > x1 + 1e-9 || y < y0 - 1e-9 || y > y1 + 1e-9) return false;
        z = f(x, y);
        return true;
    };
}

Totales_Volumen calcula(const Cota_Modelo& final_, const Cota_Modelo& inicial, double x0, double y0, double x1,
                        double y1, double paso, Muestras_Volumen* salida = nullptr) {
    Muestras_Volumen m;
    EXPECT_TRUE(Muestrea_Rejilla(Rejilla_Sobre(x0, y0, x1, y1, paso), final_, m));
    EXPECT_TRUE(Cotas_Iniciales(m, inicial));
    Totales_Volumen t;
    EXPECT_TRUE(Prismas_Volumen(m, t));
    if (salida) *salida = std::move(m);
    return t;
}

TEST(Volumen_Dos_MDT, DosPlanosDanElPrismaExacto) {
    // Over 100 x 100 m: a plane 1 m above a tilted one is 10000 m3 of fill;
    // the other way round, of cut; two equal planes, nothing. Planes are
    // exact at any interval.
    struct Caso {
        double (*fin)(double, double);
        double (*ini)(double, double);
        double terraplen, desmonte, sup_t, sup_d;
    };
    const Caso casos[] = {
        {[](double x, double y) { return 101 + 0.01 * x - 0.02 * y; },
         [](double x, double y) { return 100 + 0.01 * x - 0.02 * y; }, 10000, 0, 10000, 0},
        {[](double x, double) { return 99 + 0.03 * x; }, [](double x, double) { return 100 + 0.03 * x; }, 0, 10000, 0,
         10000},
        {[](double, double) { return 100.0; }, [](double, double) { return 100.0; }, 0, 0, 0, 0},
    };
    for (const auto& c : casos)
        for (const double paso : {2.0, 5.0, 12.5}) {
            const auto t = calcula(superficie(0, 0, 100, 100, c.fin), superficie(0, 0, 100, 100, c.ini), 0, 0, 100, 100,
                                   paso);
            EXPECT_NEAR(t.vol_terraplen, c.terraplen, 1e-6) << paso;
            EXPECT_NEAR(t.vol_desmonte, c.desmonte, 1e-6) << paso;
            EXPECT_NEAR(t.sup_terraplen, c.sup_t, 1e-6) << paso;
            EXPECT_NEAR(t.sup_desmonte, c.sup_d, 1e-6) << paso;
            EXPECT_EQ(t.sin_terreno, 0);
        }
}

TEST(Volumen_Dos_MDT, UnParaboloideSobreUnPlanoConvergeAlVolumenExacto) {
    // Initial ground z = (x^2 + y^2) / 100 over [-50, 50]^2 above the plane
    // z = 0: the cut is the integral, 2 * 100 * 100^3 / 12 / 100 = 166666.67 m3.
    const double exacto = 2.0 * 100 * std::pow(100.0, 3) / 12 / 100;
    auto plano = superficie(-50, -50, 50, 50, [](double, double) { return 0.0; });
    auto parab = superficie(-50, -50, 50, 50, [](double x, double y) { return (x * x + y * y) / 100; });
    double previo = HUGE_VAL;
    for (const double paso : {10.0, 5.0, 2.0, 1.0, 0.5}) {
        const auto t = calcula(plano, parab, -50, -50, 50, 50, paso);
        const double err = std::fabs(t.vol_desmonte - exacto) / exacto;
        EXPECT_LT(err, previo) << paso;  // shrinks with the interval
        previo = err;
        EXPECT_EQ(t.vol_terraplen, 0);
        EXPECT_NEAR(t.sup_desmonte, 10000, 1e-6);
    }
    EXPECT_LT(previo, 1e-4);
    // The other way round: fill of the same size.
    const auto t = calcula(parab, plano, -50, -50, 50, 50, 0.5);
    EXPECT_NEAR(t.vol_terraplen, exacto, exacto * 1e-4);
    EXPECT_EQ(t.vol_desmonte, 0);
}

TEST(Volumen_Dos_MDT, ElTerrenoSinModeloInicialNoCuentaComoCeroYSeInforma) {
    // The final ground 1 m above the initial, which covers only x <= 40 of
    // the 100 x 100 m: 40 x 100 m2 measured (4000 m3); the 60 x 100 m2 beyond
    // reported uncovered instead of a silent zero difference.
    auto fin = superficie(0, 0, 100, 100, [](double, double) { return 11.0; });
    auto ini = superficie(0, 0, 40, 100, [](double, double) { return 10.0; });
    Muestras_Volumen m;
    const auto t = calcula(fin, ini, 0, 0, 100, 100, 5, &m);
    EXPECT_NEAR(t.vol_terraplen, 4000, 1e-6);
    EXPECT_NEAR(t.sup_terraplen, 4000, 1e-6);
    EXPECT_NEAR(t.sup_sin_terreno, 6000, 1e-6);
    EXPECT_EQ(t.sin_terreno, 2 * 12 * 20);
    EXPECT_EQ(t.vol_desmonte, 0);
    EXPECT_EQ(t.sup_terraplen + t.sup_desmonte + t.sup_sin_terreno, 10000);
    // A sample off the initial ground: no difference, its code leaves the
    // initial height blank; one on it shows final and initial heights.
    ASSERT_EQ(m.size(), 21u * 21u);
    EXPECT_EQ(m.D(20), 0);
    EXPECT_EQ(Codigo_Muestra(m, 20), "11.000 - ");
    EXPECT_EQ(Codigo_Muestra(m, 0), "11.000 - 10.000");
    EXPECT_NE(Resumen_Volumen("T", t).find("Sin terreno inicial  =  6000.00" + std::string(6, ' ') +
                                              " m2 no medidos (480 triángulos)"),
              std::string::npos);
}

TEST(Volumen_Dos_MDT, LaRejillaSoloTriangulaLasCeldasConTresOCuatroNodos) {
    // A final model that is the lower-left triangle of a 2 x 2 m square: the
    // nodes on or under the diagonal x + y <= 2; cell (0,0) keeps all four
    // corners but cell (1,0) and (0,1) three, cell (1,1) only one.
    auto fin = [](double x, double y, double& z) {
        z = 0;
        return x >= 0 && y >= 0 && x + y <= 2 + 1e-9;
    };
    Muestras_Volumen m;
    ASSERT_TRUE(Muestrea_Rejilla(Rejilla_Sobre(0, 0, 2, 2, 1), fin, m));
    EXPECT_EQ(m.size(), 6u);
    ASSERT_EQ(m.tri.size(), 4u);
    for (const auto& t : m.tri) {  // counter-clockwise
        const double c = (m.X[t[1]] - m.X[t[0]]) * (m.Y[t[2]] - m.Y[t[0]]) -
                         (m.Y[t[1]] - m.Y[t[0]]) * (m.X[t[2]] - m.X[t[0]]);
        EXPECT_GT(c, 0);
    }
    // Refused grids: no positive interval, or one too fine to count.
    for (const double paso : {0.0, -1.0, std::nan(""), 1e-12}) {
        const auto r = Rejilla_Sobre(0, 0, 1000, 1000, paso);
        EXPECT_TRUE(r.nx < 0 || r.nodos() > kMaxNodosVolumen) << paso;
    }
}

TEST(Volumen_Dos_MDT, ElListadoYElResumenTienenSusLineas) {
    // One 2 x 2 m cell: a fill of 1 m over one triangle, a cut of 0.5 m mean
    // depth over the other.
    Muestras_Volumen m;
    m.X = {0, 2, 2, 0};
    m.Y = {0, 0, 2, 2};
    m.Zf = {1, 1, 0, 0};
    m.Zi = {0, 0, 0, 1.5};
    m.cubierta = {1, 1, 1, 1};
    m.tri = {{0, 1, 2}, {0, 2, 3}};
    Totales_Volumen t;
    std::string l;
    ASSERT_TRUE(Prismas_Volumen(m, t, &l));
    EXPECT_NEAR(t.vol_terraplen, 2.0 / 3 * 2, 1e-12);
    EXPECT_NEAR(t.vol_desmonte, 2 * 0.5 / 3, 1e-12);
    // Numbers are followed by blanks up to their column: the whole part and
    // the blanks take 5 characters in the listing, 10 in the totals.
    const auto b = [](int n) { return std::string(std::size_t(n), ' '); };
    EXPECT_EQ(l, "Número  \tSuperf.\tDistanc.\tTerrapl.\tDesmonte\tTotal D\tTotal T\r\n"
                 "0\t-0.667" + b(3) + "\t2.00" + b(4) + "\t\t1.333" + b(4) + "\t\t1.333" + b(4) + "\r\n" +
                 "1\t0.167" + b(4) + "\t2.00" + b(4) + "\t0.333" + b(4) + "\t\t0.333" + b(4) + "\r\n");
    EXPECT_EQ(Listado_Cierre(t), "\r\n\r\n\tVolumen en Desmonte  = 0.333" + b(4) +
                                     "\r\n\tVolumen en Terraplen = 1.333" + b(4) + "\r\n");
    EXPECT_EQ(Resumen_Volumen("Volumen entre B y A (cada 2.00 metros)", t),
              "\r\nVolumen entre B y A (cada 2.00 metros)\r\n"
              "Terraplen  =  1.333" + b(9) + " m3  2.00" + b(9) + " m2\r\n" +
              "Desmonte   =  0.333" + b(9) + " m3  2.00" + b(9) + " m2\r\n\r\n");
}

}  // namespace
}  // namespace vlm::terreno
