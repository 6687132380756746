// The two-model volume's computation on analytic surfaces whose volume
// between them is known in closed form: the grid, the prisms, the ground
// left uncovered and the texts of the result.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/terrain/volumen_dos_mdt.h"

namespace vlm::terreno {
namespace {

// A surface over a box: true inside it.
Cota_Modelo superficie(double x0, double y0, double x1, double y1, std::function<double(double, double)> f) {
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

// A model of triangles: the height of the first triangle holding the point.
Cota_Modelo modelo(const std::vector<Triangulo_Modelo>& tris) {
    return [tris](double x, double y, double& z) {
        for (const auto& t : tris) {
            const double det = (t.x[1] - t.x[0]) * (t.y[2] - t.y[0]) - (t.y[1] - t.y[0]) * (t.x[2] - t.x[0]);
            const double l1 = ((t.x[1] - x) * (t.y[2] - y) - (t.y[1] - y) * (t.x[2] - x)) / det;
            const double l2 = ((t.x[2] - x) * (t.y[0] - y) - (t.y[2] - y) * (t.x[0] - x)) / det;
            const double l3 = 1 - l1 - l2, e = -1e-12;
            if (l1 < e || l2 < e || l3 < e) continue;
            z = l1 * t.z[0] + l2 * t.z[1] + l3 * t.z[2];
            return true;
        }
        return false;
    };
}

// The volume over a model of triangles with its outline cells counted.
Totales_Volumen calcula_con_borde(const std::vector<Triangulo_Modelo>& fin, const Cota_Modelo& inicial,
                                  const Rejilla_Volumen& r) {
    Muestras_Volumen m;
    const Recorre_Triangulos todos = [&fin](const std::function<void(const Triangulo_Modelo&)>& f) {
        for (const auto& t : fin) f(t);
    };
    EXPECT_TRUE(Muestrea_Rejilla(r, modelo(fin), m, {}, todos));
    EXPECT_TRUE(Cotas_Iniciales(m, inicial));
    Totales_Volumen t;
    EXPECT_TRUE(Prismas_Volumen(m, t));
    return t;
}

// A planar ground z = c + gx x + gy y.
struct Plano {
    double c, gx, gy;
    double operator()(double x, double y) const { return c + gx * x + gy * y; }
};

// Final minus initial integrated over the final model's triangles: exact
// when the initial ground is a plane, the difference being linear on each.
double integral_exacta(const std::vector<Triangulo_Modelo>& fin, const Plano& ini) {
    double v = 0;
    for (const auto& t : fin) {
        const double a = std::fabs((t.x[1] - t.x[0]) * (t.y[2] - t.y[0]) - (t.y[1] - t.y[0]) * (t.x[2] - t.x[0])) / 2;
        double d = 0;
        for (int k = 0; k < 3; ++k) d += t.z[k] - ini(t.x[k], t.y[k]);
        v += a * d / 3;
    }
    return v;
}

Triangulo_Modelo triangulo(const double (&a)[3], const double (&b)[3], const double (&c)[3]) {
    return {{a[0], b[0], c[0]}, {a[1], b[1], c[1]}, {a[2], b[2], c[2]}};
}

TEST(Volumen_Dos_MDT, LasCeldasDelContornoDelModeloFinalCuentanPorSuParteSobreEl) {
    // A planar final model whose outline runs across the cells, above or
    // below a tilted plane: the difference is linear, so counting the cells
    // along the outline for their part on the model gives the exact volume
    // at any interval (whole cells only lose a strip along the outline).
    const Plano ini{100, 0.03, -0.02};
    struct Caso {
        const char* nombre;
        std::vector<Triangulo_Modelo> fin;
    };
    const Caso casos[] = {
        {"cuadrado girado en terraplén",
         {triangulo({50, 3.3, 104}, {96.7, 50, 103}, {50, 96.7, 102}),
          triangulo({50, 3.3, 104}, {50, 96.7, 102}, {3.3, 50, 103})}},
        {"triángulo en desmonte",
         {triangulo({10.2, 7.9, 95}, {91.3, 22.4, 99}, {37.7, 88.1, 97})}},
    };
    for (const auto& c : casos) {
        const double exacto = integral_exacta(c.fin, ini);
        for (const double paso : {1.0, 2.5, 7.0}) {
            const auto t = calcula_con_borde(c.fin, superficie(0, 0, 100, 100, ini), Rejilla_Sobre(0, 0, 100, 100, paso));
            const double medido = exacto > 0 ? t.vol_terraplen : -t.vol_desmonte;
            EXPECT_NEAR(medido, exacto, std::fabs(exacto) * 1e-9) << c.nombre << " " << paso;
            EXPECT_EQ(exacto > 0 ? t.vol_desmonte : t.vol_terraplen, 0) << c.nombre;
            EXPECT_EQ(t.sin_terreno, 0) << c.nombre;
        }
    }
}

TEST(Volumen_Dos_MDT, UnaPlataformaConTaludesSobreUnPlanoInclinadoQuedaEnLaCotaDeLaRejilla) {
    // A 40 x 30 m pad with 1/1 side slopes down to (fill) or up to (cut) a
    // tilted plane: the pad, four planar slope faces whose corners are the
    // pad's corners and the points where two slope planes meet the ground.
    // The exact volume is the integral of the linear difference over these
    // triangles. On the grid the difference is linear on every triangle but
    // those a fold crosses (the pad's edges and the four ridges); there the
    // error is at most G h times the triangle's area, G the steepest
    // difference (1 + the ground's slope) and h = s sqrt 2 the triangle's
    // size, and such triangles lie within h of the fold: bound
    // G h sum over the folds of (2 h L + pi h^2).
    const Plano ini{50, 0.06, -0.04};
    const double x0 = 10, y0 = 20, x1 = 50, y1 = 50;
    for (const double lado : {+1.0, -1.0}) {  // fill, cut
        // The pad 3 m above (below) the ground at its centre.
        const double zp = ini((x0 + x1) / 2, (y0 + y1) / 2) + 3 * lado;
        const double px[4] = {x0, x1, x1, x0}, py[4] = {y0, y0, y1, y1};
        // Outward normals of the sides from corner k to k + 1: S, E, N, W.
        const double nx[4] = {0, 1, 0, -1}, ny[4] = {-1, 0, 1, 0};
        // Corner k where the slopes of sides k - 1 and k meet the ground: the
        // slope surface is zp - lado * d, d the outward distance n.(p - corner),
        // along the ridge p = corner + d (n_{k-1} + n_k).
        double cx[4], cy[4], cz[4];
        for (int k = 0; k < 4; ++k) {
            const int a = (k + 3) % 4;
            const double ux = nx[a] + nx[k], uy = ny[a] + ny[k];
            // zp - lado d = ini(corner + d u)
            const double d = (zp - ini(px[k], py[k])) / (lado + ini.gx * ux + ini.gy * uy);
            cx[k] = px[k] + d * ux, cy[k] = py[k] + d * uy, cz[k] = zp - lado * d;
        }
        std::vector<Triangulo_Modelo> fin{triangulo({px[0], py[0], zp}, {px[1], py[1], zp}, {px[2], py[2], zp}),
                                          triangulo({px[0], py[0], zp}, {px[2], py[2], zp}, {px[3], py[3], zp})};
        double pliegues = 0;  // lengths of the folds
        for (int k = 0; k < 4; ++k) {
            const int b = (k + 1) % 4;
            fin.push_back(triangulo({px[k], py[k], zp}, {cx[k], cy[k], cz[k]}, {cx[b], cy[b], cz[b]}));
            fin.push_back(triangulo({px[k], py[k], zp}, {cx[b], cy[b], cz[b]}, {px[b], py[b], zp}));
            pliegues += std::hypot(px[b] - px[k], py[b] - py[k]) + std::hypot(cx[k] - px[k], cy[k] - py[k]);
        }
        const double exacto = integral_exacta(fin, ini);
        double bx0 = cx[0], by0 = cy[0], bx1 = cx[0], by1 = cy[0];
        for (int k = 1; k < 4; ++k)
            bx0 = std::min(bx0, cx[k]), bx1 = std::max(bx1, cx[k]), by0 = std::min(by0, cy[k]), by1 = std::max(by1, cy[k]);
        const double G = 1 + std::hypot(ini.gx, ini.gy);
        for (const double paso : {0.25, 0.5}) {
            const auto t = calcula_con_borde(fin, superficie(0, 0, 100, 100, ini), Rejilla_Sobre(bx0, by0, bx1, by1, paso));
            const double h = paso * std::sqrt(2.0);
            const double cota = G * h * (2 * h * pliegues + 8 * M_PI * h * h);
            const double medido = lado > 0 ? t.vol_terraplen : -t.vol_desmonte;
            EXPECT_NEAR(medido, exacto, cota) << lado << " " << paso;
            EXPECT_EQ(lado > 0 ? t.vol_desmonte : t.vol_terraplen, 0) << lado;
        }
    }
}

// The measurement between the triangles themselves, on squares split by
// crossing diagonals so every final triangle lies over two initial ones:
// surfaces that coincide give nothing (not the whole area as cut and as
// fill); a plane crossing the other at x = 5 gives its two wedges; a final
// model reaching past the initial one counts the part off it as uncovered.
TEST(Volumen_Dos_MDT, EntreTriangulosElVolumenEsElDeLasSuperficies) {
    using F = double (*)(double, double);
    const auto cuadrado = [](double x0, double x1, bool diagonal_ac, F z) {
        const double a[3] = {x0, 0, z(x0, 0)}, b[3] = {x1, 0, z(x1, 0)}, c[3] = {x1, 10, z(x1, 10)},
                     d[3] = {x0, 10, z(x0, 10)};
        return diagonal_ac ? std::vector<Triangulo_Modelo>{triangulo(a, b, c), triangulo(a, c, d)}
                           : std::vector<Triangulo_Modelo>{triangulo(a, b, d), triangulo(b, c, d)};
    };
    struct Caso {
        const char* nombre;
        std::vector<Triangulo_Modelo> fin, ini;
        Totales_Volumen esperado;
    };
    const F llano = [](double, double) { return 0.0; };
    const F inclinado = [](double x, double) { return x - 5; };
    const F alto = [](double, double) { return 1.0; };
    const Caso casos[] = {
        {"coinciden", cuadrado(0, 10, true, inclinado), cuadrado(0, 10, false, inclinado), {}},
        // Cut 10 * integral of (5 - x) over 0..5 = 125 west, the same fill east.
        {"se cruzan", cuadrado(0, 10, true, inclinado), cuadrado(0, 10, false, llano), {125, 125, 50, 50, 0, 0}},
        // 1 m of fill over the initial half; both final triangles reach past it.
        {"fuera del inicial", cuadrado(0, 10, true, alto), cuadrado(0, 5, false, llano), {50, 0, 50, 0, 50, 2}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const Recorre_Triangulos ini = [&c](const std::function<void(const Triangulo_Modelo&)>& f) {
            for (const auto& t : c.ini) f(t);
        };
        const Totales_Volumen t = Volumen_Entre_Triangulos(c.fin, ini);
        EXPECT_NEAR(t.vol_terraplen, c.esperado.vol_terraplen, 1e-9);
        EXPECT_NEAR(t.vol_desmonte, c.esperado.vol_desmonte, 1e-9);
        EXPECT_NEAR(t.sup_terraplen, c.esperado.sup_terraplen, 1e-9);
        EXPECT_NEAR(t.sup_desmonte, c.esperado.sup_desmonte, 1e-9);
        EXPECT_NEAR(t.sup_sin_terreno, c.esperado.sup_sin_terreno, 1e-9);
        EXPECT_EQ(t.sin_terreno, c.esperado.sin_terreno);
    }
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
