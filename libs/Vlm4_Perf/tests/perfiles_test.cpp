// Profiles over the terrain model and without it: quick profiles against the
// crossings an exact kernel finds, polyline profiles with their codes and
// listing, the height range, cross-sections, approximate profiles, line cuts
// and profiles by points.
#include <gtest/gtest.h>

#include <CGAL/Exact_predicates_exact_constructions_kernel.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "libs/Vlm4_Perf/c_perfil1.h"
#include "libs/Vlm4_Perf/entorno.h"
#include "libs/Vlm4_Perf/tests/tin_prueba.h"
#include "platform/gdi/gdi.h"
#include "vlm_test/support.h"

namespace {

using namespace vlm::perf::prueba;
using EK = CGAL::Exact_predicates_exact_constructions_kernel;

double paraboloide(double x, double y) { return 50 + 0.002 * ((x - 40) * (x - 40) + (y - 60) * (y - 60)); }

struct Muestra {
    double d, h;
};

// The crossings of P1-P2 with every side of the model, found with an exact
// kernel: distance from P1 and the height along the side, in distance order.
std::vector<Muestra> cruces_exactos(const c_Perfil1& p, double x1, double y1, double x2, double y2) {
    std::vector<Muestra> r;
    const EK::Segment_2 s(EK::Point_2(x1, y1), EK::Point_2(x2, y2));
    for (const auto& [a, b] : Lados(p)) {
        const EK::Segment_2 l(EK::Point_2(p.X[a], p.Y[a]), EK::Point_2(p.X[b], p.Y[b]));
        const auto i = CGAL::intersection(s, l);
        if (!i) continue;
        const EK::Point_2* q = boost::get<EK::Point_2>(&*i);
        if (!q) continue;
        const double qx = CGAL::to_double(q->x()), qy = CGAL::to_double(q->y());
        const double t = std::hypot(qx - p.X[a], qy - p.Y[a]) / std::hypot(p.X[b] - p.X[a], p.Y[b] - p.Y[a]);
        r.push_back({std::hypot(qx - x1, qy - y1), p.z[a] + t * (p.z[b] - p.z[a])});
    }
    std::sort(r.begin(), r.end(), [](const Muestra& u, const Muestra& v) { return u.d < v.d; });
    return r;
}

TEST(Perfiles, RapidoSobreSuperficiesGeneradasCoincideConLosCrucesExactos) {
    const Altura superficies[] = {[](double x, double y) { return 200 + 0.05 * x + 0.1 * y; }, paraboloide};
    std::mt19937 g(11);
    std::uniform_real_distribution<double> u(3, 97);
    for (const auto& f : superficies) {
        c_Perfil1 p;
        Carga_TIN(p, 600, 100, f);
        p.Rectas_Mdt();
        for (int caso = 0; caso < 20; ++caso) {
            double x1 = u(g), y1 = u(g), x2 = u(g), y2 = u(g);
            const auto esperado = cruces_exactos(p, x1, y1, x2, y2);
            std::string listado;
            std::int32_t ct = 0;
            VArray<double> d, h;
            T_Perfiles P;
            p.Perfil_rapido0(x1, y1, x2, y2, nullptr, listado, ct, d, h, P, false);
            // Start, one sample per side crossed, end.
            ASSERT_EQ(ct, static_cast<std::int32_t>(esperado.size()) + 2) << caso;
            bool v = false;
            EXPECT_NEAR(h[1], p.Cota_en_Punto_MDT(x1, y1, v, true), 1e-9);
            EXPECT_NEAR(d[ct], std::hypot(x2 - x1, y2 - y1), 1e-9);
            for (std::size_t k = 0; k < esperado.size(); ++k) {
                EXPECT_NEAR(d[k + 2], esperado[k].d, 1e-6) << caso << " crossing " << k;
                EXPECT_NEAR(h[k + 2], esperado[k].h, 1e-6) << caso << " crossing " << k;
            }
            // The listing: one line per sample.
            EXPECT_EQ(std::count(listado.begin(), listado.end(), '\n'), ct);
            // Over the triangles' sides the same ground comes out, each interior
            // side met from both its triangles.
            std::int32_t ct2 = 0;
            VArray<double> d2, h2;
            std::string l2;
            p.Perfil_rapido1_Sin_R(x1, y1, x2, y2, nullptr, l2, ct2, d2, h2, P, true);
            ASSERT_GE(ct2, ct);
            for (std::int32_t k = 2; k < ct2; ++k) {
                const auto it = std::min_element(esperado.begin(), esperado.end(), [&](const Muestra& a, const Muestra& b) {
                    return std::abs(a.d - d2[k]) < std::abs(b.d - d2[k]);
                });
                EXPECT_NEAR(it->h, h2[k], 1e-6);
            }
        }
    }
}

TEST(Perfiles, RapidoNoMueveLosPuntosDelLlamanteYMideDesdeElInicio) {
    c_Perfil1 p;
    Carga_TIN(p, 50, 100, paraboloide);
    double x1 = 20, y1 = -10, x2 = 20, y2 = 50;  // north-south, starting off the model
    std::string listado;
    std::int32_t ct = 0;
    VArray<double> d, h;
    T_Perfiles P;
    vlm::platform::Superficie_Grabadora lienzo(200, 100);
    p.Perfil_rapido1_Sin_R(x1, y1, x2, y2, &lienzo, listado, ct, d, h, P, false);
    EXPECT_EQ(x1, 20);
    EXPECT_EQ(y1, -10);
    ASSERT_GT(ct, 2);
    EXPECT_NEAR(d[1], 10, 1e-3);  // the first crossing is the model's border
    EXPECT_EQ(lienzo.BackColor, 64);
    // A line crossing nothing: no sample, an empty listing.
    double a = 200, b = 200, c = 300, e = 300;
    p.Perfil_rapido1_Sin_R(a, b, c, e, &lienzo, listado, ct, d, h, P, false);
    EXPECT_EQ(ct, 0);
    EXPECT_EQ(d.UBound(), 0);
    EXPECT_TRUE(listado.empty());
}

// The quad A-Y-B-X with its diagonal X-Y as a ridge between survey points A and B.
struct Cumbrera {
    c_Perfil1 p;
    Cumbrera() {
        p.nPtos = 4;
        p.X.assign({0, 0, 10, 5, 5});
        p.Y.assign({0, 0, 0, 5, -5});
        p.z.assign({0, 100, 100, 110, 110});
        VArray<std::int32_t> a, b, c;
        a.assign({1, 4});
        b.assign({4, 2});
        c.assign({3, 3});
        p.Meter_Pol(0, {}, 1, a, b, c);
    }
};

TEST(Perfiles, PolilineaEntreDosPuntosCruzaLaCumbrera) {
    Cumbrera m;
    const auto pol = Añade_Polilinea(m.p, {1, 2});
    std::string listado;
    std::int32_t n = 0;
    VArray<double> d, h;
    VArray<std::string> cd;
    T_Perfiles P;
    m.p.Perfil_POL2(pol, nullptr, listado, n, d, h, cd, P);
    ASSERT_EQ(n, 3);
    EXPECT_NEAR(d[2], 5, 1e-9);
    EXPECT_NEAR(h[2], 110, 1e-9);
    EXPECT_EQ(cd[1], "V1  100.000 ");
    EXPECT_EQ(cd[2], "");
    EXPECT_EQ(cd[3], "V2  100.000 ");
    EXPECT_EQ(listado,
              "   1\t     0.000\t   100.000\t\tV1  100.000 \r\n"
              "   2\t     5.000\t   110.000\t\t\r\n"
              "   3\t    10.000\t   100.000\t\tV2  100.000 \r\n");
}

TEST(Perfiles, PolilineaConVerticeFueraRepetidoYVueltaAtras) {
    Cumbrera m;
    const auto fuera = Añade_Punto(m.p, 20, 0, 7);
    // A, B, B, off-model point: the repeated vertex adds nothing, the off
    // vertex no sample, and its length still counts.
    const auto pol = Añade_Polilinea(m.p, {1, 2, 2, fuera, 2});
    std::string listado;
    std::int32_t n = 0;
    VArray<double> d, h;
    VArray<std::string> cd;
    T_Perfiles P;
    m.p.Perfil_POL2(pol, nullptr, listado, n, d, h, cd, P);
    ASSERT_EQ(n, 4);
    EXPECT_NEAR(d[4], 30, 1e-9);
    EXPECT_EQ(h[4], 100);
    // A, B, A is profiled from A to B only.
    const auto ida = Añade_Polilinea(m.p, {1, 2, 1});
    m.p.Perfil_POL2(ida, nullptr, listado, n, d, h, cd, P);
    EXPECT_EQ(n, 3);
}

// A polyline P, Q, P is the ground from P to Q once, in each of the
// polyline's profiles. P (1, 0) and Q (9, 0) lie on the quad's slopes, 102
// high (the plane 100 + 2 x up to the ridge at x 5): over the model P, the
// ridge 4 m on (110), Q; from the vertices' heights P and Q, 8 m apart; the
// height range 102 to 110 with the mean of 102, 110, 102 (not the way
// back's 102, 110, 102, 110, 102).
TEST(Perfiles, IdaYVueltaSePerfilaSoloDeIdaEnCadaPerfil) {
    Cumbrera m;
    m.p.Rectas_Mdt();
    const auto p = Añade_Punto(m.p, 1, 0, 102), q = Añade_Punto(m.p, 9, 0, 102);
    struct Fila {
        std::vector<std::int32_t> v;
        std::int32_t muestras_modelo, muestras_vertices;
        double largo, media;
    } filas[] = {
        {{p, q}, 3, 2, 8, 314.0 / 3},
        {{p, q, p}, 3, 2, 8, 314.0 / 3},
        {{q, p, q}, 3, 2, 8, 314.0 / 3},
    };
    for (const auto& f : filas) {
        const auto pol = Añade_Polilinea(m.p, f.v);
        const std::string caso = "vertices " + std::to_string(f.v.size());
        std::string listado;
        std::int32_t n = 0;
        VArray<double> d, h;
        VArray<std::string> cd;
        T_Perfiles P;
        m.p.Perfil_POL2(pol, nullptr, listado, n, d, h, cd, P);
        ASSERT_EQ(n, f.muestras_modelo) << caso;
        EXPECT_NEAR(d[n], f.largo, 1e-9) << caso;
        EXPECT_NEAR(h[2], 110, 1e-9) << caso;
        EXPECT_NEAR(d[2], 4, 1e-9) << caso;
        m.p.Perfil_POL_SIN_MDT(pol, nullptr, listado, n, d, h, cd, P);
        ASSERT_EQ(n, f.muestras_vertices) << caso;
        EXPECT_NEAR(d[n], f.largo, 1e-9) << caso;
        EXPECT_EQ(h[n], 102) << caso;
        std::int32_t q = pol;
        double zmax = 0, zmin = 0, zmed = 0;
        m.p.Perfil_Pol_cotas(q, zmax, zmin, zmed);
        EXPECT_NEAR(zmax, 110, 1e-9) << caso;
        EXPECT_NEAR(zmin, 102, 1e-9) << caso;
        EXPECT_NEAR(zmed, f.media, 1e-9) << caso;
    }
}

TEST(Perfiles, EscCortaElRecorridoYDevuelveLoHecho) {
    vlm::test::FreshProfile perfil;
    c_Perfil1 p;
    Carga_TIN(p, 200, 100, paraboloide);
    std::vector<std::int32_t> v;
    for (int i = 0; i < 10; ++i) v.push_back(Añade_Punto(p, 10 + 8 * i, 10 + 7 * (i % 2), 0));
    const auto pol = Añade_Polilinea(p, v);
    int llamadas = 0;
    // The third pump call is the tick of the second segment: Esc was pressed.
    auto previo = vlm::perf::Pon_Atiende_Eventos([&] {
        if (++llamadas == 3) vlm::perf::Pon_Aborto("Si");
    });
    std::string listado;
    std::int32_t n = 0;
    VArray<double> d, h;
    VArray<std::string> cd;
    T_Perfiles P;
    p.Perfil_POL2(pol, nullptr, listado, n, d, h, cd, P);
    vlm::perf::Pon_Atiende_Eventos(previo);
    ASSERT_GT(n, 2);
    EXPECT_NEAR(d[n], std::hypot(8, 7), 1e-9);  // only the first segment
    EXPECT_EQ(std::count(listado.begin(), listado.end(), '\n'), n);
    EXPECT_FALSE(vlm::perf::Aborto_Pedido());
}

TEST(Perfiles, PolilineaSinModelo) {
    c_Perfil1 p;
    const auto a = Añade_Punto(p, 0, 0, 100), b = Añade_Punto(p, 3, 4, 105);
    std::string listado;
    std::int32_t n = 0;
    VArray<double> d, h;
    VArray<std::string> cd;
    T_Perfiles P;
    p.Perfil_POL_SIN_MDT(Añade_Polilinea(p, {a, b}), nullptr, listado, n, d, h, cd, P);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(listado, "   1\t     0.000\t   100.000\t\t\r\n   2\t     5.000\t   105.000\t\t\r\n");
    // A repeated vertex is compacted: no (0, 0) sample in the middle.
    p.Perfil_POL_SIN_MDT(Añade_Polilinea(p, {a, a, b, b}), nullptr, listado, n, d, h, cd, P);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(h[2], 105);
    // A closed outline: the last sample at the full length with the first height.
    const auto c = Añade_Punto(p, 3, 0, 90);
    p.Perfil_POL_SIN_MDT(Añade_Polilinea(p, {a, c, b, a}), nullptr, listado, n, d, h, cd, P);
    ASSERT_EQ(n, 4);
    EXPECT_NEAR(d[4], 12, 1e-12);
    EXPECT_EQ(h[4], 100);
}

TEST(Perfiles, RangoDeCotasBajoUnaPolilinea) {
    c_Perfil1 p;
    p.nPtos = 3;
    p.X.assign({0, 0, 10, 0});
    p.Y.assign({0, 0, 0, 10});
    p.z.assign({0, 102.0, 104.5, 103.1});
    VArray<std::int32_t> a, b, c;
    a.assign({1});
    b.assign({2});
    c.assign({3});
    p.Meter_Pol(0, {}, 0, a, b, c);
    p.Rectas_Mdt();
    std::int32_t pol = Añade_Polilinea(p, {1, 2, 3});
    double zmax = 0, zmin = 0, zmed = 0;
    p.Perfil_Pol_cotas(pol, zmax, zmin, zmed);
    EXPECT_DOUBLE_EQ(zmax, 104.5);
    EXPECT_DOUBLE_EQ(zmin, 102.0);
    EXPECT_NEAR(zmed, 103.2, 1e-12);
    // An intermediate vertex off the model gives no sample (no height 0). The
    // way out from vertex 1 crosses side 2-3 at (5, 5), height 103.8.
    const auto fuera = Añade_Punto(p, 50, 50, 0);
    pol = Añade_Polilinea(p, {1, fuera, 3});
    zmed = 0;
    p.Perfil_Pol_cotas(pol, zmax, zmin, zmed);
    EXPECT_DOUBLE_EQ(zmax, 103.8);
    EXPECT_DOUBLE_EQ(zmin, 102.0);
}

// A ridge B-C at 120 between A and D at 100: triangles A B C and B D C. A
// polyline leaving A crosses B-C at (10, 0), height 120, worked by hand; the
// height range and the profile over the model see that crossing whether the
// polyline starts on a model vertex or not.
TEST(Perfiles, ElRangoDeCotasVeLosCrucesDesdeUnVerticeDelModelo) {
    c_Perfil1 p;
    p.nPtos = 4;
    p.X.assign({0, 0, 10, 10, 20});
    p.Y.assign({0, 0, -3, 3, 0});
    p.z.assign({0, 100, 120, 120, 100});
    VArray<std::int32_t> a, b, c;
    a.assign({1, 2});
    b.assign({2, 4});
    c.assign({3, 3});
    p.Meter_Pol(0, {}, 1, a, b, c);
    p.Rectas_Mdt();
    const auto dentro = Añade_Punto(p, 15, 0, 0);   // inside B D C: 110 there
    const auto antes = Añade_Punto(p, 2, 0, 0);     // inside A B C: 104 there
    struct Fila {
        std::vector<std::int32_t> v;
        std::vector<Muestra> perfil;
    } filas[] = {
        {{1, 4}, {{0, 100}, {10, 120}, {20, 100}}},
        {{1, dentro}, {{0, 100}, {10, 120}, {15, 110}}},
        {{antes, 4}, {{0, 104}, {8, 120}, {18, 100}}},
        {{4, 1}, {{0, 100}, {10, 120}, {20, 100}}},
        {{2, 3}, {{0, 120}, {6, 120}}},
        {{1, 4, 2}, {{0, 100}, {10, 120}, {20, 100}, {20 + std::hypot(10, 3), 120}}},
    };
    for (const auto& f : filas) {
        const auto pol = Añade_Polilinea(p, f.v);
        const std::string caso = "polyline " + std::to_string(f.v.front()) + "-" + std::to_string(f.v.back()) +
                                 " of " + std::to_string(f.v.size());
        std::string listado;
        std::int32_t n = 0;
        VArray<double> d, h;
        VArray<std::string> cd;
        T_Perfiles P;
        p.Perfil_POL2(pol, nullptr, listado, n, d, h, cd, P);
        ASSERT_EQ(n, static_cast<std::int32_t>(f.perfil.size())) << caso;
        double mayor = -1e300, menor = 1e300, suma = 0;
        for (std::int32_t k = 1; k <= n; ++k) {
            const auto& e = f.perfil[static_cast<std::size_t>(k - 1)];
            EXPECT_NEAR(d[k], e.d, 1e-9) << caso << " sample " << k;
            EXPECT_NEAR(h[k], e.h, 1e-9) << caso << " sample " << k;
            mayor = std::max(mayor, e.h);
            menor = std::min(menor, e.h);
            suma += e.h;
        }
        std::int32_t q = pol;
        double zmax = 0, zmin = 0, zmed = 0;
        p.Perfil_Pol_cotas(q, zmax, zmin, zmed);
        EXPECT_NEAR(zmax, mayor, 1e-9) << caso;
        EXPECT_NEAR(zmin, menor, 1e-9) << caso;
        EXPECT_NEAR(zmed, suma / n, 1e-9) << caso;
    }
}

// A plane rising 0.15625 per metre eastwards: the section from x -8 to 8
// spans heights 101.4 to 103.9.
struct Seccion {
    c_Perfil1 p;
    T_Perfiles P;
    Seccion() {
        Carga_TIN(p, 30, 20, [](double x, double) { return 102.65 + 0.15625 * (x - 10); });
        p.Rectas_Mdt();
        P.S.X1 = 2;
        P.S.Y1 = 10.3;
        P.S.X2 = 18;
        P.S.Y2 = 10.3;
        P.Izq = 8;
    }
};

TEST(Perfiles, SeccionEnUnPuntoDelEje) {
    Seccion s;
    s.p.Perfil_Eje(s.P, nullptr, true);
    ASSERT_GE(s.P.Ptos, 3);
    EXPECT_NEAR(s.P.Pk[1], -8, 1e-9);
    EXPECT_NEAR(s.P.Pk[s.P.Ptos], 8, 1e-9);
    EXPECT_NEAR(s.P.S.Ze, 102.65, 1e-9);
    EXPECT_TRUE(std::find(s.P.Pk.begin() + 1, s.P.Pk.end(), 0.0) != s.P.Pk.end());
    EXPECT_NEAR(s.P.YMin, 101.4, 1e-9);
    EXPECT_NEAR(s.P.YMax, 103.9, 1e-9);
    EXPECT_EQ(s.P.Pc, 100);
    EXPECT_EQ(s.P.S.X1, 2);  // the section's end stays where it was
    // With extra segments the range widens to their whole heights.
    Seccion t;
    t.P.Lin = 2;
    t.P.X1.assign({0, 1, 3});
    t.P.X2.assign({0, 2, 4});
    t.P.Y1.assign({0, 99.6, 104});
    t.P.Y2.assign({0, 101, 105.2});
    t.p.Perfil_Eje0(t.P, nullptr, true);
    EXPECT_EQ(t.P.YMin, 100);
    EXPECT_EQ(t.P.YMax, 105);
    EXPECT_EQ(t.P.Pc, 99);
    EXPECT_EQ(t.P.X1[1], -7);
    // No terrain sample at all: the axis is not looked for, the range comes
    // from the segments.
    Seccion u;
    u.P.S.X1 = -30;
    u.P.S.X2 = -20;
    u.P.Lin = 1;
    u.P.X1.assign({0, 1});
    u.P.X2.assign({0, 2});
    u.P.Y1.assign({0, 101.2});
    u.P.Y2.assign({0, 101.3});
    u.p.Perfil_Eje0(u.P, nullptr, true);
    EXPECT_EQ(u.P.Ptos, 0);
    EXPECT_EQ(u.P.YMin, 101);
    EXPECT_EQ(u.P.YMax, 101);
    EXPECT_EQ(u.P.Pc, 100);
}

TEST(Perfiles, PerfilAproximadoDePolilineas) {
    c_Perfil1 p;
    p.nocap = 2;
    p.Capas.ReDim(2);
    p.Capas[1].activa = VTrue;
    const auto a = Añade_Punto(p, 5, 0, 10), b = Añade_Punto(p, 5, 10, 20);
    const auto c = Añade_Punto(p, 7, 0, 0), d = Añade_Punto(p, 7, 10, 0);
    const auto e = Añade_Punto(p, 3, 0, 5), f = Añade_Punto(p, 3, 10, 5);
    Añade_Polilinea(p, {a, b});
    Añade_Polilinea(p, {c, d});
    Añade_Polilinea(p, {e, f}, 2);  // layer off
    double x1 = 0, y1 = 5, x2 = 10, y2 = 5;
    std::string listado;
    std::int32_t ct = 0;
    VArray<double> dx, cz;
    p.Perfil_Aproximado1(x1, y1, x2, y2, nullptr, listado, ct, dx, cz, false);
    ASSERT_EQ(ct, 1);
    EXPECT_EQ(dx[1], 5);
    EXPECT_EQ(cz[1], 15);
    p.Perfil_Aproximado1(x1, y1, x2, y2, nullptr, listado, ct, dx, cz, true);
    ASSERT_EQ(ct, 2);
    EXPECT_EQ(cz[2], 0);
}

TEST(Perfiles, TaludesCortesYPerpendicular) {
    c_Perfil1 p;
    Carga_TIN(p, 20, 100, [](double, double) { return 100.0; });
    p.Rectas_Mdt();
    struct Caso {
        double Ze;
        bool terraplen;
        double distancia;
    };
    for (const Caso& c : {Caso{103, true, 4.5}, Caso{97, false, 6}}) {
        double xf = 90, yf = 50, zf = 0, desmonte = 2, terraplen = 1.5;
        bool terr = !c.terraplen;
        p.Talud(50, 50, c.Ze, xf, yf, zf, desmonte, terraplen, terr);
        EXPECT_EQ(terr, c.terraplen) << c.Ze;
        EXPECT_NEAR(xf, 50 + c.distancia, 1e-6) << c.Ze;
        EXPECT_NEAR(yf, 50, 1e-6);
        EXPECT_NEAR(zf, 100, 1e-6);
    }
    double xe = 20, ye = 50, ze = 99, xf = 80, yf = 50, zf = 101;
    std::int32_t cortes = 0;
    VArray<double> xc, yc;
    p.Cortes_recta_terreno1(xe, ye, ze, xf, yf, zf, cortes, xc, yc, nullptr);
    ASSERT_GE(cortes, 1);
    EXPECT_NEAR(xc[1], 30, 1e-6);
    EXPECT_NEAR(yc[1], 100, 1e-6);
    EXPECT_EQ(xe, 20);
    ze = 98, zf = 99;
    xc.assign({0, 7});
    p.Cortes_recta_terreno(xe, ye, ze, xf, yf, zf, cortes, xc, yc);
    EXPECT_EQ(cortes, 0);
    EXPECT_EQ(xc[1], 7);
    struct Pie {
        double px, py;
        std::int32_t fuera;
        double zz;
    };
    for (const Pie& c : {Pie{5, 3, 0, 15}, Pie{0, 4, 0, 10}, Pie{11, 3, 2, 19}, Pie{-1, 3, 1, 9}}) {
        double px = c.px, py = c.py, r1x = 0, r1y = 0, r1z = 10, r2x = 10, r2y = 0, r2z = 20, xx = 0, yy = 0, zz = 0;
        std::int32_t fuera = -1;
        p.Perpen_1P_a_1R(px, py, r1x, r1y, r1z, r2x, r2y, r2z, xx, yy, zz, fuera);
        EXPECT_EQ(fuera, c.fuera) << c.px;
        // The geometry library's azimuths carry its rounded pi.
        EXPECT_NEAR(xx, c.px, 1e-4);
        EXPECT_NEAR(yy, 0, 1e-4);
        EXPECT_NEAR(zz, c.zz, 1e-4);
    }
}

TEST(Perfiles, PerfilPorPuntosCercanos) {
    c_Perfil1 p;
    VArray<double> X1, Y1, Z1;
    X1.assign({0, 1, 2, 3, 4, 4});
    Y1.assign({0, 0.3, 0.5, 0.6, -0.2, -0.2});
    Z1.assign({0, 10, 11, 12, 13, 13});
    std::int32_t npT = 5, ct = 0;
    double x1 = 0, y1 = 0, x2 = 10, y2 = 0, distancia = 0;
    std::string listado;
    VArray<double> dx, cz;
    p.Perfil_Por_Puntos(x1, y1, x2, y2, nullptr, listado, ct, dx, cz, distancia, npT, X1, Y1, Z1);
    EXPECT_EQ(distancia, 0.5);
    EXPECT_EQ(ct, 3);  // the point at exactly 0.5 is taken, the repeated one dropped
    EXPECT_EQ(y1, 0);  // the caller's start does not move
    EXPECT_EQ(cz[3], 13);
}

}  // namespace
