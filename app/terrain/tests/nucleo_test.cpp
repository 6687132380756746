// The fast core's entry points, active points, queries, profile samples and
// the abort question.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <random>

#include "app/core/model/estado.h"
#include "app/terrain/interno.h"
#include "app/terrain/mdt.h"
#include "app/terrain/tests/cgal_ref.h"
#include "app/terrain/tests/dibujo_prueba.h"
#include "common/registro.h"
#include "platform/dialogs/dialogos_guion.h"
#include "vlm_test/support.h"

namespace vlm::terreno {
namespace {

using namespace prueba;
using vlm::platform::DialogosGuionados;

VArray<VBool> todos_usables() {
    VArray<VBool> u;
    u.ReDim(Dibujo_Actual.Pt.nPtos);
    for (std::int32_t i = 1; i <= Dibujo_Actual.Pt.nPtos; ++i) u[i] = VTrue;
    return u;
}

class Terreno : public ::testing::Test {
protected:
    vlm::test::FreshProfile perfil;
    void SetUp() override { dibujo_vacio(); }
};

TEST_F(Terreno, TresPuntosDanUnTrianguloHorarioConElUltimoEnXAlFinal) {
    pon_punto(0, 0);
    pon_punto(10, 0);
    pon_punto(4, 8);
    Triangulate_1(todos_usables(), 0, 100, -1);
    const auto& Tr = Dibujo_Actual.Tr;
    ASSERT_EQ(Tr.NoTri, 1);
    EXPECT_EQ(Tr.V1[0], 0);
    EXPECT_EQ(Tr.V2[0], 0);
    EXPECT_EQ(Tr.V3[0], 0);
    // Clockwise, with point 2 (largest X) last.
    EXPECT_EQ(Tr.V1[1], 1);
    EXPECT_EQ(Tr.V2[1], 3);
    EXPECT_EQ(Tr.V3[1], 2);
}

TEST_F(Terreno, ColinealesLadoMaximoYCotaCero) {
    for (int i = 0; i < 10; ++i) pon_punto(i, 2 * i);
    Triangulate_1(todos_usables(), 0, 100, -1);
    EXPECT_EQ(Dibujo_Actual.Tr.NoTri, 0);

    dibujo_vacio();
    pon_nube(uniforme(200, 4, 100));
    Triangulate_1(todos_usables(), 0, 0.001, -1);
    const auto& Tr = Dibujo_Actual.Tr;
    EXPECT_GT(Tr.NoTri, 300);
    for (std::int32_t i = 0; i <= Tr.NoTri; ++i) EXPECT_EQ(Tr.V1[i] | Tr.V2[i] | Tr.V3[i], 0);

    // A point at height 0 is left out only with a zero-height count.
    dibujo_vacio();
    pon_punto(0, 0);
    pon_punto(10, 0);
    pon_punto(4, 8);
    pon_punto(4, 3, 0);
    Triangulate_1(todos_usables(), 0, 100, -1);
    EXPECT_EQ(Dibujo_Actual.Tr.NoTri, 3);
    Triangulate_1(todos_usables(), 1, 100, -1);
    EXPECT_EQ(Dibujo_Actual.Tr.NoTri, 1);
}

// On random sets: CGAL's Delaunay triangles after the same side test, each
// clockwise with its latest vertex in X last.
TEST_F(Terreno, IgualQueCgalTrasElFiltroDeLados) {
    Nube c = lidar(4000, 21);
    pon_nube(c);
    const double lado = 6;
    Triangulate_1(todos_usables(), 0, lado, -1);
    const auto& P = Dibujo_Actual.Pt;
    const auto& Tr = Dibujo_Actual.Tr;
    std::vector<std::int32_t> xi, yi;
    escala(c, xi, yi);
    auto ref = delaunay_cgal(xi, yi);
    auto largo = [&](std::int32_t a, std::int32_t b) { return std::hypot(P.X[a] - P.X[b], P.Y[a] - P.Y[b]); };
    std::vector<std::int32_t> esperado, obtenido;
    for (std::size_t t = 0; t < ref.size(); t += 3) {
        const std::int32_t a = ref[t] + 1, b = ref[t + 1] + 1, cc = ref[t + 2] + 1;
        if (largo(a, b) <= lado && largo(b, cc) <= lado && largo(cc, a) <= lado) esperado.insert(esperado.end(), {a, b, cc});
    }
    for (std::int32_t k = 1; k <= Tr.NoTri; ++k) {
        const std::int32_t a = Tr.V1[k], b = Tr.V2[k], cc = Tr.V3[k];
        if (a == 0) continue;
        obtenido.insert(obtenido.end(), {a, b, cc});
        EXPECT_TRUE(P.X[cc] > P.X[a] || (P.X[cc] == P.X[a] && cc > a));
        EXPECT_TRUE(P.X[cc] > P.X[b] || (P.X[cc] == P.X[b] && cc > b));
        EXPECT_LT(orienta(escala_01mm(P.X[a]), escala_01mm(P.Y[a]), escala_01mm(P.X[b]), escala_01mm(P.Y[b]),
                          escala_01mm(P.X[cc]), escala_01mm(P.Y[cc])),
                  0);
    }
    EXPECT_EQ(canonicos(obtenido), canonicos(esperado));
}

TEST_F(Terreno, Triangulate0EnMatricesPropias) {
    VArray<double> X, Y;
    X.assign({0, 0, 10, 4, 20});
    Y.assign({0, 0, 0, 8, 40});
    VArray<VBool> u;
    u.assign({0, VTrue, VTrue, VTrue, VFalse});
    VArray<std::int32_t> A, B, C;
    std::int32_t n = 99;
    Triangulate0(4, X, Y, n, A, B, C, u, 10000, -1);
    ASSERT_EQ(n, 0);
    EXPECT_EQ(A[0], 1);
    EXPECT_EQ(B[0], 3);
    EXPECT_EQ(C[0], 2);
    Triangulate0(4, X, Y, n, A, B, C, u, 1, -1);
    EXPECT_EQ(n, -1);
    // Fewer than three usable points: the outputs are not touched.
    u[3] = VFalse;
    n = 77;
    Triangulate0(4, X, Y, n, A, B, C, u, 1, -1);
    EXPECT_EQ(n, 77);
}

TEST(Circunferencia, DentroSobreYFuera) {
    double xc, yc, r;
    EXPECT_EQ(Punto_en_Circunferencia(5, 5, 0, 0, 10, 0, 10, 10, xc, yc, r), VTrue);
    EXPECT_DOUBLE_EQ(xc, 5);
    EXPECT_DOUBLE_EQ(yc, 5);
    EXPECT_NEAR(r, std::sqrt(50.0), 1e-12);
    EXPECT_EQ(Punto_en_Circunferencia(0, 10, 0, 0, 10, 0, 10, 10, xc, yc, r), VTrue);  // on it
    EXPECT_EQ(Punto_en_Circunferencia(0, 11, 0, 0, 10, 10, 10, 0, xc, yc, r), VFalse);  // either turn
    // Three points on a horizontal line: no circle at all.
    EXPECT_EQ(Punto_en_Circunferencia(5, 0, 0, 0, 10, 0, 20, 0, xc, yc, r), VFalse);
}

TEST(Tiempo, TextoDeUnaDuracion) {
    std::int32_t s = 0;
    EXPECT_EQ(Tiempo_Texto(0.5 + 95.0 / 86400, 0.5, s), "0:01:35");
    EXPECT_EQ(s, 95);
    EXPECT_EQ(Tiempo_Texto(0.5 + 3725.0 / 86400, 0.5, s), "1:02:05");
}

// ---- Active points ----

TEST_F(Terreno, RepetidosYOrdenEnX) {
    pon_punto(0.5, 0);           // 1
    pon_punto(-0.5, 0);          // 2
    pon_punto(1.0, 0);           // 3: at exactly the distance of 1 (removed)
    pon_punto(5, 5, 1, 2);       // 4: layer off
    pon_punto(10, 0);            // 5 chain A
    pon_punto(10.375, 0);        // 6 chain B (near A)
    pon_punto(10.75, 0);         // 7 chain C (near B, not A)
    pon_punto(3, 3, 1, 9);       // 8: layer above nocap counts as layer 1
    const std::vector<VBool> esperado = {VFalse, VTrue, VTrue, VFalse, VFalse, VTrue, VFalse, VTrue, VTrue};
    const std::vector<std::int32_t> copias = {0, 0, 0, 1, 0, 0, 5, 0, 0};
    // Serial, and on threads (the points' own list, the usable points from
    // each point's copy).
    for (const Reparto r : {Reparto{}, Reparto{3, 0, 0}}) {
        // Every step first, the split put back before anything is checked.
        reparto() = r;
        VArray<std::int32_t> orden;
        Ordena_Index_en_X(orden);
        VArray<VBool> u, u_copias;
        std::int32_t n = 0, n_copias = 0;
        Puntos_sin_Repetir_Activados(u, 0.5, n);
        std::vector<std::int32_t> copia_de;
        puntos_sin_repetir(u_copias, 0.5, n_copias, &copia_de);
        reparto() = {};
        ASSERT_EQ(orden.UBound(), 7);
        EXPECT_EQ(orden[1], 2);
        EXPECT_EQ(orden[2], 1);
        EXPECT_EQ(n, 5);
        EXPECT_EQ(u.vec(), esperado);
        EXPECT_EQ(n_copias, 5);
        EXPECT_EQ(u_copias.vec(), esperado);
        EXPECT_EQ(copia_de, copias);
    }
}

// A survey with many repeats: clusters of near copies, exact copies, chains
// whose every point is near the one before only, points at exactly the
// distance and points on a layer that is off. Walking the active points in
// X order (equal X by index), a point goes when a point kept before it lies
// within the distance, replaced by the first such; the same points stay on
// one thread and on several, with groups cut by where the threads' shares
// of the X order meet.
TEST_F(Terreno, LosRepetidosDeUnLevantamientoSonLosDelRecorridoEnX) {
    constexpr double d = 0.05;
    std::mt19937_64 g(11);
    std::uniform_real_distribution<double> u(0, 1);
    for (int i = 0; i < 5000; ++i) {
        const double x = 400000 + 60 * u(g), y = 4400000 + 60 * u(g);
        const std::int16_t capa = i % 23 == 4 ? 2 : (i % 31 == 7 ? 9 : 1);
        pon_punto(x, y, 1, capa);
        switch (i % 7) {
            case 0:
            case 1:
            case 2:
                for (int k = 0, c = 1 + int(g() % 3); k < c; ++k)
                    pon_punto(x + d * (1.2 * u(g) - 0.6), y + d * (1.2 * u(g) - 0.6), 1, k == 1 ? 2 : 1);
                break;
            case 3:
                pon_punto(x, y);
                pon_punto(x + d, y);  // exactly at the distance
                break;
            case 4:
                for (int k = 1; k < 6; ++k) pon_punto(x + 0.9 * d * k, y + 0.001 * (k % 2));
                break;
            default:
                break;
        }
    }
    const auto& P = Dibujo_Actual.Pt;
    const std::int32_t np = P.nPtos;
    std::vector<std::int32_t> orden;
    for (std::int32_t i = 1; i <= np; ++i)
        if (P.CapaP[i] != 2) orden.push_back(i);
    std::stable_sort(orden.begin(), orden.end(), [&](std::int32_t a, std::int32_t b) { return P.X[a] < P.X[b]; });
    std::vector<VBool> esperado(std::size_t(np) + 1, VFalse);
    std::vector<std::int32_t> copia_esperada(std::size_t(np) + 1, 0), posicion_de(std::size_t(np) + 1, 0);
    std::vector<std::int32_t> guardados;  // positions in the X order of the kept points
    std::int32_t quedan = 0;
    for (std::int32_t l = 0; l < std::int32_t(orden.size()); ++l) {
        const std::int32_t i = orden[std::size_t(l)];
        posicion_de[std::size_t(i)] = l;
        std::int32_t primero = -1;
        for (auto k = guardados.rbegin(); k != guardados.rend(); ++k) {
            const std::int32_t j = orden[std::size_t(*k)];
            if (P.X[j] + d < P.X[i]) break;
            const double dx = P.X[j] - P.X[i], dy = P.Y[j] - P.Y[i];
            if (std::sqrt(dx * dx + dy * dy) <= d) primero = *k;
        }
        if (primero >= 0) {
            copia_esperada[std::size_t(i)] = orden[std::size_t(primero)];
        } else {
            guardados.push_back(l);
            esperado[std::size_t(i)] = VTrue;
            ++quedan;
        }
    }
    ASSERT_LT(quedan, std::int32_t(orden.size()) * 3 / 4);
    for (const int hilos : {1, 2, 4, 7}) {
        reparto() = {hilos, 0, 0};
        VArray<VBool> usables, usables_copias;
        std::int32_t n = 0, n_copias = 0;
        Puntos_sin_Repetir_Activados(usables, d, n);
        std::vector<std::int32_t> copia_de;
        puntos_sin_repetir(usables_copias, d, n_copias, &copia_de);
        reparto() = {};
        EXPECT_EQ(n, quedan) << hilos;
        EXPECT_TRUE(usables.vec() == esperado) << hilos;
        EXPECT_EQ(n_copias, quedan) << hilos;
        EXPECT_TRUE(usables_copias.vec() == esperado) << hilos;
        EXPECT_TRUE(copia_de == copia_esperada) << hilos;
        // Where the shares of the X order meet (evenly cut), a point goes
        // for one kept in the share before.
        const std::int32_t m = std::int32_t(orden.size());
        for (int p = 1; p < hilos; ++p) {
            const std::int32_t corte = std::int32_t(std::int64_t(m) * p / hilos);
            bool cruza = false;
            for (std::int32_t l = corte; l < m && l < corte + 50 && !cruza; ++l) {
                const std::int32_t c = copia_esperada[std::size_t(orden[std::size_t(l)])];
                cruza = c != 0 && posicion_de[std::size_t(c)] < corte;
            }
            EXPECT_TRUE(cruza) << hilos << " " << p;
        }
    }
}

// The window scan over the X order, point by point: a kept point removes
// every later one within the distance (the first such kept point is the
// one that takes its place).
std::vector<std::int32_t> filtro_de_referencia(const std::vector<double>& x, const std::vector<double>& y,
                                               std::vector<char>& quitado, double d) {
    const std::int32_t n = std::int32_t(x.size()) - 1;
    std::vector<std::int32_t> quien(std::size_t(n) + 1, 0);
    for (std::int32_t l = 1; l <= n; ++l) {
        if (quitado[l]) continue;
        for (std::int32_t j = l + 1; j <= n; ++j) {
            if (x[l] + d < x[j]) break;
            if (quitado[j]) continue;
            const double dx = x[l] - x[j], dy = y[l] - y[j];
            if (std::sqrt(dx * dx + dy * dy) <= d) {
                quitado[j] = 1;
                quien[j] = l;
            }
        }
    }
    return quien;
}

// Grids (whole columns of equal X), turned grids, jittered near-copies,
// exact copies, distances equal to the spacing, chains, points near two
// kept ones, unusable positions
// and non-finite coordinates: the same positions go, replaced by the same
// kept ones, in one sweep and with the list shared among threads (a chain
// whose every decision turns on the one before runs across every range;
// clusters of copies sit on the ranges' ends).
TEST(FiltroRepetidos, ElFiltroQuitaLoMismoQueElBarridoEnX) {
    struct Caso {
        const char* nombre;
        Nube nube;
        double d;
    };
    auto con_copias = [](Nube c, double temblor, unsigned semilla) {
        std::mt19937_64 g(semilla);
        std::uniform_real_distribution<double> u(-temblor, temblor);
        const std::size_t n = c.x.size();
        for (std::size_t k = 0; k < n / 20; ++k) {
            const std::size_t i = g() % n;
            c.add(c.x[i] + (k % 2 ? u(g) : 0), c.y[i] + (k % 2 ? u(g) : 0));
        }
        return c;
    };
    auto girada = [](Nube c, double grados) {
        const double a = grados * M_PI / 180, ca = std::cos(a), sa = std::sin(a);
        for (std::size_t i = 0; i < c.x.size(); ++i) {
            const double x = c.x[i] - 500000, y = c.y[i] - 4500000;
            c.x[i] = 500000 + ca * x - sa * y;
            c.y[i] = 4500000 + sa * x + ca * y;
        }
        return c;
    };
    Nube cadena;
    for (int i = 0; i < 50; ++i) cadena.add(100 + 0.375 * i, 7 + 0.1 * (i % 3));
    // Each point within the distance of the one before only: which of them
    // go depends on the chain's start.
    Nube cadena_larga;
    for (int i = 0; i < 6000; ++i) cadena_larga.add(200 + 0.0009 * i, 7 + 0.0001 * (i % 2));
    Nube montones;
    for (int i = 0; i < 4000; ++i) montones.add(300 + 0.01 * (i / 25), 5 + 0.0002 * (i % 25));
    // A point after two kept ones in X, within the distance of both: the
    // first of them in the list takes it.
    Nube entre_dos;
    for (int i = 0; i < 2000; ++i) {
        const double x0 = 400 + 0.01 * i;
        entre_dos.add(x0, 3);
        entre_dos.add(x0 + 0.0002, 3.0012);
        entre_dos.add(x0 + 0.0003, 3.0006);
    }
    Nube raros = con_copias(rejilla(20, 20), 0.0008, 5);
    raros.add(NAN, 3);
    raros.add(500001, INFINITY);
    raros.add(raros.x[3], raros.y[3]);
    std::vector<Caso> casos = {
        {"rejilla 1 mm", con_copias(rejilla(80, 80), 0.0009, 1), 0.001},
        {"rejilla a la distancia", con_copias(rejilla(40, 40), 0.3, 2), 1.0},
        {"rejilla 0.7", con_copias(rejilla(40, 40, 0.2, 3), 0.5, 3), 0.7},
        {"rejilla girada", con_copias(girada(rejilla(60, 60), 0.3), 0.0009, 4), 0.001},
        {"uniforme", con_copias(uniforme(5000, 6, 100), 0.05, 6), 0.05},
        {"copias exactas, distancia 0", con_copias(rejilla(30, 30), 0, 7), 0},
        {"cadena", cadena, 0.5},
        {"cadena larga", cadena_larga, 0.001},
        {"montones", montones, 0.003},
        {"entre dos", entre_dos, 0.001},
        {"no finitos", raros, 0.001},
        {"distancia negativa", con_copias(rejilla(10, 10), 0, 8), -1},
    };
    for (const auto& c : casos) {
        // In X order, equal X by position, as Ordena_Index_en_X gives them.
        std::vector<std::int32_t> o(c.nube.x.size());
        for (std::size_t i = 0; i < o.size(); ++i) o[i] = std::int32_t(i);
        std::stable_sort(o.begin(), o.end(), [&](std::int32_t a, std::int32_t b) {
            const double xa = c.nube.x[a], xb = c.nube.x[b];
            if (std::isnan(xa) || std::isnan(xb)) return !std::isnan(xa) && std::isnan(xb);
            return xa < xb;
        });
        std::vector<double> x{0}, y{0};
        std::vector<char> quitado{0};
        for (std::size_t k = 0; k < o.size(); ++k) {
            x.push_back(c.nube.x[o[k]]);
            y.push_back(c.nube.y[o[k]]);
            quitado.push_back(k % 97 == 5);  // a few positions not usable
        }
        std::vector<char> q_ref = quitado;
        const auto quien_ref = filtro_de_referencia(x, y, q_ref, c.d);
        for (auto [hilos, paso] : {std::pair{1, 1}, {3, 1}, {8, 1}, {1, 7}, {8, 7}}) {
            reparto() = {hilos, 0, 0};
            std::vector<char> q = quitado;
            std::vector<std::int32_t> quien, vistos;
            filtra_repetidos(x, y, q, c.d, quien, [&](std::int32_t l) { vistos.push_back(l); }, paso);
            reparto() = {};
            EXPECT_EQ(q, q_ref) << c.nombre << " " << hilos;
            EXPECT_EQ(quien, quien_ref) << c.nombre << " " << hilos;
            // Progress sees every multiple of its step once, in order.
            if (c.d >= 0) { ASSERT_EQ(vistos.size(), (x.size() - 1) / std::size_t(paso)) << c.nombre << " " << hilos; }
            for (std::size_t k = 0; k < vistos.size(); ++k)
                ASSERT_EQ(vistos[k], std::int32_t(k + 1) * paso) << c.nombre;
            std::int32_t quitados = 0;
            for (std::size_t k = 1; k < q.size(); ++k) quitados += q[k] && !quitado[k];
            if (c.d >= 0) { EXPECT_GT(quitados, 0) << c.nombre; }
        }
    }
}

TEST_F(Terreno, SinPuntosActivos) {
    pon_punto(1, 1, 1, 2);
    VArray<VBool> u;
    std::int32_t n = 9;
    Puntos_sin_Repetir_Activados(u, 0.001, n);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(u.UBound(), 1);
    EXPECT_EQ(u[1], VFalse);
}

// ---- Queries ----

TEST_F(Terreno, TocadoYCota) {
    const auto a = pon_punto(0, 0, 10), b = pon_punto(10, 0, 20), c = pon_punto(10, 10, 30), d = pon_punto(0, 10, 40);
    pon_punto(20, 0, 5);  // on the line of side a-b, beyond it
    pon_triangulos({{0, 0, 0}, {a, b, c}, {a, c, d}});
    const double x0 = Dibujo_Actual.Pt.X[0];
    // The placeholder slot is skipped; the shared side goes to the lower slot.
    EXPECT_EQ(MDT_tocado(5, 5, 0, 0), 1);
    EXPECT_EQ(MDT_tocado(2, 8, 0, 0), 2);
    EXPECT_EQ(MDT_tocado(0, 0, 0, 0), 1);
    EXPECT_EQ(MDT_tocado(5, 5, 0, 2), 2);
    // On the line of a side but beyond its end: outside (closed triangle).
    EXPECT_EQ(MDT_tocado(15, 0, 0, 0), -1);
    EXPECT_EQ(MDT_tocado(-1, 5, 0, 0), -1);
    std::int16_t fuera = 0;
    EXPECT_DOUBLE_EQ(MDT_Cota_en_XY(10, 10, fuera), 30);
    EXPECT_NEAR(MDT_Cota_en_XY(7, 3, fuera), 10 + 0.7 * 10 + 0.3 * 10, 1e-9);
    EXPECT_EQ(fuera, 0);
    EXPECT_EQ(MDT_Cota_en_XY(50, 50, fuera), 0);
    EXPECT_EQ(fuera, -1);
    EXPECT_EQ(Dibujo_Actual.Pt.X[0], x0);  // the place looked up is no point
    // The pointer moved: the read-out gives up.
    vlm::servicio_proceso().Movimiento_Pendiente = [] { return true; };
    EXPECT_EQ(MDT_tocado(5, 5, 0, 0), -1);
    vlm::servicio_proceso().Movimiento_Pendiente = [] { return false; };
    // A triangle naming one point twice is repaired away, then found again.
    pon_triangulos({{a, a, b}, {a, b, c}, {a, c, d}});
    EXPECT_EQ(MDT_tocado(7, 3, 0, 0), 0);
    EXPECT_EQ(Dibujo_Actual.Tr.NoTri, 1);
    Dibujo_Actual.Tr.NoTri = -1;
    EXPECT_EQ(MDT_tocado(7, 3, 0, 0), -1);
}

// The closed triangle: its sides and corners are inside, the lines of its
// sides beyond the corners are not (whoever asks).
TEST_F(Terreno, PuntoEnTrianguloCerrado) {
    const auto a = pon_punto(0, 0), b = pon_punto(10, 0), c = pon_punto(0, 10);
    struct Caso {
        double x, y;
        std::int16_t esperado;
    };
    for (const auto& k : {Caso{2, 2, -1}, Caso{5, 0, -1}, Caso{0, 0, -1}, Caso{5, 5, -1}, Caso{0, 7, -1},
                          Caso{15, 0, 0}, Caso{-3, 0, 0}, Caso{0, 12, 0}, Caso{-1, 11, 0}, Caso{6, 6, 0},
                          Caso{-0.001, 3, 0}}) {
        const auto p = pon_punto(k.x, k.y);
        EXPECT_EQ(Pto_en_Triangulo_Idx(p, a, b, c), k.esperado) << k.x << "," << k.y;
        EXPECT_EQ(Pto_en_Triangulo_Idx(p, a, c, b), k.esperado) << k.x << "," << k.y;
    }
}

// After repairing a slot that names one point twice, the search goes on
// over the packed model and returns the slot that holds the point (not
// slot 0, which does not).
TEST_F(Terreno, TrasLaReparacionSigueBuscando) {
    const auto a = pon_punto(0, 0, 10), b = pon_punto(10, 0, 20), c = pon_punto(10, 10, 30), d = pon_punto(0, 10, 40);
    pon_triangulos({{a, a, b}, {a, c, d}, {a, b, c}});
    EXPECT_EQ(MDT_tocado(7, 3, 0, 0), 1);
    EXPECT_EQ(Dibujo_Actual.Tr.NoTri, 1);
    std::int16_t fuera = 0;
    pon_triangulos({{b, b, c}, {a, c, d}, {a, b, c}});
    EXPECT_NEAR(MDT_Cota_en_XY(7, 3, fuera), 10 + 0.7 * 10 + 0.3 * 10, 1e-9);
    EXPECT_EQ(fuera, 0);
}

TEST_F(Terreno, CotaIgualQueInterpolacionLinealEnModeloAleatorio) {
    pon_nube(uniforme(3000, 8, 200));
    Triangulate_1(todos_usables(), 0, 1000, -1);
    const auto& P = Dibujo_Actual.Pt;
    const auto& Tr = Dibujo_Actual.Tr;
    std::mt19937 g(3);
    std::uniform_real_distribution<double> u(500000, 500200), v(4500000, 4500200);
    int dentro = 0;
    for (int k = 0; k < 2000; ++k) {
        const double x = u(g), y = v(g);
        std::int16_t fuera = 0;
        const double z = MDT_Cota_en_XY(x, y, fuera);
        const std::int32_t i = MDT_tocado(x, y, 0, 0);
        if (i < 0) continue;
        ++dentro;
        // The plane through the three corners.
        const std::int32_t a = Tr.V1[i], b = Tr.V2[i], c = Tr.V3[i];
        const double ux = P.X[b] - P.X[a], uy = P.Y[b] - P.Y[a], uz = P.z[b] - P.z[a];
        const double vx = P.X[c] - P.X[a], vy = P.Y[c] - P.Y[a], vz = P.z[c] - P.z[a];
        const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
        const double plano = P.z[a] - (nx * (x - P.X[a]) + ny * (y - P.Y[a])) / nz;
        EXPECT_NEAR(z, plano, 1e-6);
        // And the slot found is the lowest containing the point (slot 0 the
        // reference scan's probe).
        Dibujo_Actual.Pt.X[0] = x, Dibujo_Actual.Pt.Y[0] = y;
        for (std::int32_t j = 0; j < i; ++j)
            if (Tr.V1[j] > 0) {
                EXPECT_NE(Pto_en_Triangulo_Idx(0, Tr.V1[j], Tr.V2[j], Tr.V3[j]), -1);
            }
    }
    EXPECT_GT(dentro, 1500);
}

// The index gives what the scan of every slot gives: the lowest slot whose
// closed triangle holds the point, or none; at random points, at every
// vertex and on the sides (thin hull triangles and a few long slivers too).
TEST_F(Terreno, TocadoComoElRecorridoDeTodosLosTriangulos) {
    pon_nube(uniforme(2000, 12, 300));
    for (int i = 0; i < 40; ++i) pon_punto(500000 + 7.5 * i, 4500000 - 0.02 * (i % 2));  // a near-flat edge
    Triangulate_1(todos_usables(), 0, 1e6, -1);
    MDT_Compacta_Triangulos();
    const auto& P = Dibujo_Actual.Pt;
    const auto& Tr = Dibujo_Actual.Tr;
    std::vector<std::pair<double, double>> q;
    std::mt19937 g(21);
    std::uniform_real_distribution<double> u(499990, 500310), v(4499990, 4500310);
    for (int k = 0; k < 1500; ++k) q.push_back({u(g), v(g)});
    for (std::int32_t i = 1; i <= P.nPtos; i += 3) q.push_back({P.X[i], P.Y[i]});
    for (std::int32_t t = 0; t <= Tr.NoTri; t += 5) {
        q.push_back({(P.X[Tr.V1[t]] + P.X[Tr.V2[t]]) / 2, (P.Y[Tr.V1[t]] + P.Y[Tr.V2[t]]) / 2});
        q.push_back({P.X[Tr.V3[t]] + 0.5 * (P.X[Tr.V2[t]] - P.X[Tr.V3[t]]),
                     P.Y[Tr.V3[t]] + 0.5 * (P.Y[Tr.V2[t]] - P.Y[Tr.V3[t]])});
    }
    for (auto [x, y] : q) {
        const std::int32_t i = MDT_tocado(x, y, 0, 0);
        // The reference: every slot scanned, point 0 its probe.
        Dibujo_Actual.Pt.X[0] = x, Dibujo_Actual.Pt.Y[0] = y;
        std::int32_t esperado = -1;
        for (std::int32_t t = 0; t <= Tr.NoTri && esperado < 0; ++t)
            if (Pto_en_Triangulo_Idx(0, Tr.V1[t], Tr.V2[t], Tr.V3[t]) == -1) esperado = t;
        ASSERT_EQ(i, esperado) << std::setprecision(17) << x << " " << y;
    }
}

TEST_F(Terreno, OrientacionYOrdenDeValores) {
    const auto a = pon_punto(0, 0), b = pon_punto(10, 0), c = pon_punto(20, 0), d = pon_punto(5, 5);
    EXPECT_EQ(Orientacion_Idx(a, b, c), 0);
    EXPECT_EQ(Orientacion_Idx(a, b, d), -Orientacion_Idx(d, b, a));
    EXPECT_NE(Orientacion_Idx(a, b, d), 0);
    EXPECT_EQ(Orientacion_Idx(a, b, 99), 0);
    VArray<double> v;
    v.assign({0, 3.5, -2, 0});
    VArray<std::int32_t> o;
    Ordena_Valores_con_Indice(3, v, o);
    EXPECT_EQ(o.vec(), (std::vector<std::int32_t>{0, 2, 3, 1}));
    // Numeric order also outside the range the text keys order: 9e8, -2e8,
    // 1e-7 apart and large UTM values.
    v.assign({0, 9e8, 5, -2e8, -1.5e8, 4500000.0000002, 4500000.0000001, 7e8, 6.99e8});
    Ordena_Valores_con_Indice(8, v, o);
    EXPECT_EQ(o.vec(), (std::vector<std::int32_t>{0, 3, 4, 2, 6, 5, 8, 7, 1}));
}

TEST(Precision, FactorDeEscala) {
    struct C {
        double x1, y1, x2, y2, f;
    } casos[] = {{5, 5, 5, 5, 1000},          {0, 0, 3000, 3000, 1000},   {0, 0, 3000.5, 0, 100},
                 {0, 0, 5000, 5000, 100},     {0, 0, 50000, 40000, 10},   {0, 0, 3.5e6, 0, 0.1}};
    for (const auto& c : casos) EXPECT_DOUBLE_EQ(Precisa(c.x1, c.y1, c.x2, c.y2), c.f) << c.x2;
}

TEST(Perfil, OrdenaSinRepetir) {
    auto corre = [](std::vector<double> d, std::vector<double> z, bool sin) {
        VArray<double> D, Z;
        d.insert(d.begin(), 0);
        z.insert(z.begin(), 0);
        D.assign(d);
        Z.assign(z);
        std::int32_t n = std::int32_t(d.size()) - 1;
        Perfil_Ordena_sin_Repetir(n, D, Z, sin);
        return std::make_pair(D.vec(), Z.vec());
    };
    EXPECT_EQ(corre({5}, {1}, false).first, (std::vector<double>{0, 5}));
    EXPECT_EQ(corre({3, 3}, {10.0005, 10.0}, false).second.size(), 2u);
    EXPECT_EQ(corre({3, 3}, {10.0, 10.002}, false).second.size(), 3u);
    EXPECT_EQ(corre({1, 1.0005}, {7, 7}, false).first, (std::vector<double>{0, 1}));
    EXPECT_EQ(corre({1, 1.002}, {7, 7}, false).first.size(), 3u);
    // Compared with the last kept sample: every second of a 0.0006 run stays.
    EXPECT_EQ(corre({0, 0.0006, 0.0012, 0.0018, 0.0024}, {1, 1, 1, 1, 1}, false).first,
              (std::vector<double>{0, 0, 0.0012, 0.0024}));
    EXPECT_EQ(corre({4, 2, 9}, {1, 2, 3}, true).first, (std::vector<double>{0, 2, 4, 9}));
}

// ---- Abort ----

TEST_F(Terreno, PreguntaDeAbortar) {
    DialogosGuionados guion;
    DialogosGuionados::Instala inst(guion);
    pon_triangulos({{1, 2, 3}, {1, 3, 4}});
    Estado_Triangulacion = 1;
    guion.respuestas = {vlm::platform::resp::No};
    Triangulacion_Abortar();
    EXPECT_EQ(Dibujo_Actual.Tr.NoTri, 1);
    EXPECT_EQ(Estado_Triangulacion, 1);
    guion.respuestas = {vlm::platform::resp::Yes};
    Triangulacion_Abortar();
    EXPECT_EQ(Dibujo_Actual.Tr.NoTri, -1);
    EXPECT_EQ(Estado_Triangulacion, 2);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Control", "Abortar", std::string_view("")), "Si");
    EXPECT_EQ(guion.llamadas.back().title, "Abortar triangulacion");
    Estado_Triangulacion = 3;
    guion.respuestas = {vlm::platform::resp::Cancel};
    Triangulacion_Abortar();
    EXPECT_EQ(guion.llamadas.back().title, "Velmora:");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Control", "Abortar", std::string_view("")), "No");
}

}  // namespace
}  // namespace vlm::terreno
