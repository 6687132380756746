#include "app/terrain/delaunay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <numeric>
#include <set>
#include <thread>

#include "app/terrain/tests/cgal_ref.h"
#include "app/terrain/tests/conjuntos.h"

namespace vlm::terreno {
namespace {

using namespace prueba;

TEST(Predicados, OrientacionYCirculoExactos) {
    EXPECT_EQ(orienta(0, 0, 10, 0, 5, 1), 1);
    EXPECT_EQ(orienta(0, 0, 10, 0, 5, -1), -1);
    EXPECT_EQ(orienta(0, 0, 10, 0, 20, 0), 0);
    // Near the extent limit, where doubles would round.
    const std::int64_t M = kExtensionMax;
    EXPECT_EQ(orienta(0, 0, M, M - 1, M - 1, M - 2), orienta(0, 0, M, M - 1, M - 1, M - 2));
    EXPECT_EQ(orienta(0, 0, M, M, M - 1, M - 1), 0);
    // Unit square: the fourth corner is on the circle; the centre inside.
    EXPECT_EQ(en_circulo(0, 0, 10, 0, 10, 10, 0, 10), 0);
    EXPECT_EQ(en_circulo(0, 0, 10, 0, 10, 10, 5, 5), 1);
    EXPECT_EQ(en_circulo(0, 0, 10, 0, 10, 10, 20, 20), -1);
    // A large cocircular case the filter cannot decide.
    EXPECT_EQ(en_circulo(0, 0, M, 0, M, M, 0, M), 0);
    EXPECT_EQ(en_circulo(0, 0, M, 0, M, M, 1, M), 1);
}

TEST(Radix, OrdenEstableDeDobles) {
    std::vector<double> v = {3.5, -2, 0, -0.0, 3.5, -1e300, 7e8};
    std::vector<std::uint64_t> k;
    for (double d : v) k.push_back(clave_double(d));
    auto o = orden_radix(k);
    std::vector<std::int32_t> esperado = {5, 1, 2, 3, 0, 4, 6};
    EXPECT_EQ(o, esperado);
    EXPECT_EQ(orden_radix(k, 64, 3), esperado);
    // Shared among threads, every pass keeps the same stable order.
    std::mt19937_64 g(3);
    std::vector<std::uint64_t> muchos(50000);
    for (auto& c : muchos) c = g() % 700 * 0x0123456789ull;
    const auto uno = orden_radix(muchos);
    for (int partes : {2, 5, 8}) EXPECT_EQ(orden_radix(muchos, 64, partes), uno) << partes;
    for (auto& c : muchos) c &= 0xFFFFFFFF;
    EXPECT_EQ(orden_radix(muchos, 32, 4), orden_radix(muchos, 32));
}

// Survey-sized lists of wide keys (spread over buckets of their top bits,
// then sorted within each) give the stable order: by key, equal keys by
// position; whatever the keys' spread, serially and on threads.
TEST(Radix, OrdenEstableDeMuchasClavesAnchas) {
    std::mt19937_64 g(8);
    std::uniform_real_distribution<double> x(500000, 501581);
    const std::size_t n = 400000;
    std::uniform_real_distribution<double> cerca(-1581, 1581), binade(1024, 2048);
    for (int caso = 0; caso < 10; ++caso) {
        std::vector<std::uint64_t> k(n);
        for (auto& c : k) {
            switch (caso) {
            case 0: c = clave_double(x(g)); break;                               // coordinates of a survey
            case 1: c = g(); break;                                              // every bit
            case 2: c = g() % 700 * 0x0123456789ull; break;                      // few values, many ties
            case 3: c = (g() % 16 == 0) ? g() : 12345; break;                    // nearly all in one bucket
            case 4: c = clave_double(std::round(x(g) * 100) / 100); break;       // centimetres: ties among near keys
            case 5: c = (g() % 1000 == 0) ? ~0ull : clave_double(x(g)); break;   // a few far keys crowd the rest
            case 6: c = g() >> 7; break;                                         // key and position fill one word
            case 7: c = g() >> 6; break;                                         // one bit more than fits
            case 8: c = clave_double(cerca(g)); break;                           // coordinates near 0: a bucket a binade
            default: c = clave_double(g() % 50 == 0 ? 0.0 : binade(g)); break;   // nearly all in one binade
            }
        }
        std::vector<std::int32_t> esperado(n);
        std::iota(esperado.begin(), esperado.end(), 0);
        std::stable_sort(esperado.begin(), esperado.end(), [&](std::int32_t a, std::int32_t b) { return k[a] < k[b]; });
        for (int partes : {1, 6}) EXPECT_EQ(orden_radix(k, 64, partes), esperado) << caso << " " << partes;
        // Written into the caller's buffer, whatever it held.
        std::vector<std::int32_t> o(n, 7);
        orden_radix(k, std::span<std::int32_t>(o), 64, 3);
        EXPECT_EQ(o, esperado) << caso;
        // A stop it is given: the same order while unset; asked for, the
        // sort gives up and says so.
        std::atomic<bool> parar{false};
        std::fill(o.begin(), o.end(), 7);
        EXPECT_TRUE(orden_radix(k, std::span<std::int32_t>(o), 64, 3, &parar)) << caso;
        EXPECT_EQ(o, esperado) << caso;
        parar = true;
        for (int partes : {1, 3}) EXPECT_FALSE(orden_radix(k, std::span<std::int32_t>(o), 64, partes, &parar)) << caso;
    }
    std::vector<std::int32_t> corto(n - 1);
    EXPECT_THROW(orden_radix(std::vector<std::uint64_t>(n), std::span<std::int32_t>(corto)), std::invalid_argument);
}

struct Caso {
    const char* nombre;
    Nube nube;
};

// Validity on every kind of generated set: no overlap, no gap, no lost point,
// every edge at most twice, empty circles.
TEST(Delaunay, ValidaEnConjuntosGenerados) {
    std::vector<Caso> casos = {
        {"uniforme", uniforme(20000, 1)},
        {"rejilla UTM", rejilla(120, 90)},
        {"rejilla con temblor 1e-7", rejilla(120, 90, 1e-7, 3)},
        {"duplicados 1%", con_duplicados(20000, 5)},
        {"lidar", lidar(20000, 9)},
        {"rejilla pequena", rejilla(3, 3)},
    };
    for (auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::vector<std::int32_t> xi, yi, tri;
        escala(c.nube, xi, yi);
        ASSERT_TRUE(triangula(xi.data(), yi.data(), std::int32_t(xi.size()), tri));
        auto v = valida(xi, yi, tri);
        EXPECT_TRUE(v.ok()) << v.fallo;
        EXPECT_GT(tri.size(), 0u);
    }
}

TEST(Delaunay, ColinealesYPocosPuntosNoDanTriangulos) {
    std::vector<std::int32_t> xi, yi, tri;
    escala(colineal(500), xi, yi);
    EXPECT_TRUE(triangula(xi.data(), yi.data(), std::int32_t(xi.size()), tri));
    EXPECT_TRUE(tri.empty());
    std::vector<std::int32_t> x2 = {0, 5}, y2 = {0, 5};
    EXPECT_TRUE(triangula(x2.data(), y2.data(), 2, tri));
    EXPECT_TRUE(tri.empty());
    // Collinear points first, then one off the line: a fan, nothing lost.
    std::vector<std::int32_t> x3 = {0, 10, 20, 30, 40, 15}, y3 = {0, 0, 0, 0, 0, 7};
    ASSERT_TRUE(triangula(x3.data(), y3.data(), 6, tri));
    EXPECT_EQ(tri.size(), 12u);
    EXPECT_TRUE(valida(x3, y3, tri).ok());
}

// The core on a fixed number of threads, for every size, while it lives.
class Reparto_Fijo {
public:
    explicit Reparto_Fijo(int hilos) { reparto() = {hilos, 0, 0}; }
    ~Reparto_Fijo() { reparto() = {}; }
};

TEST(Delaunay, RepetidosExactosSeSenalan) {
    std::vector<std::int32_t> x = {0, 100, 0, 100, 0, 50}, y = {0, 0, 100, 100, 0, 50};
    std::vector<std::int32_t> tri, rep;
    ASSERT_TRUE(triangula(x.data(), y.data(), 6, tri, {}, &rep));
    EXPECT_EQ(rep, (std::vector<std::int32_t>{-1, -1, -1, -1, 0, -1}));
    EXPECT_EQ(tri.size(), 12u);
    EXPECT_TRUE(valida(x, y, tri).ok());
    // Whatever order the points are inserted in, a copy names the first of
    // its point in the caller's order, serial or on threads.
    std::vector<std::int32_t> xi, yi;
    escala(con_duplicados(20000, 9), xi, yi);
    for (int hilos : {1, 4}) {
        Reparto_Fijo r(hilos);
        ASSERT_TRUE(triangula(xi.data(), yi.data(), std::int32_t(xi.size()), tri, {}, &rep));
        std::size_t copias = 0;
        for (std::size_t i = 0; i < rep.size(); ++i) {
            if (rep[i] < 0) continue;
            ++copias;
            ASSERT_LT(rep[i], std::int32_t(i));
            EXPECT_EQ(rep[std::size_t(rep[i])], -1);
            EXPECT_TRUE(xi[i] == xi[std::size_t(rep[i])] && yi[i] == yi[std::size_t(rep[i])]);
        }
        EXPECT_GE(copias, 150u);
    }
}

TEST(Delaunay, ExtensionExcesivaFalla) {
    std::vector<std::int32_t> x = {0, std::int32_t(kExtensionMax) + 1, 5}, y = {0, 0, 9};
    std::vector<std::int32_t> tri;
    EXPECT_THROW(triangula(x.data(), y.data(), 3, tri), std::range_error);
}

TEST(Delaunay, SeDetieneCuandoSePide) {
    std::vector<std::int32_t> xi, yi, tri;
    escala(uniforme(5000, 2), xi, yi);
    Avance a;
    a.paso = 1000;
    int llamadas = 0;
    a.informa = [&](std::int32_t) { return ++llamadas == 2; };
    EXPECT_FALSE(triangula(xi.data(), yi.data(), std::int32_t(xi.size()), tri, a));
    EXPECT_TRUE(tri.empty());
    EXPECT_EQ(llamadas, 2);
}

// The same triangles as CGAL's exact Delaunay on random sets.
TEST(Delaunay, IgualQueCgal) {
    for (unsigned semilla : {11u, 12u, 13u}) {
        for (bool agrupado : {false, true}) {
            Nube c = agrupado ? lidar(30000, semilla) : uniforme(30000, semilla);
            std::vector<std::int32_t> xi, yi, tri;
            escala(c, xi, yi);
            ASSERT_TRUE(triangula(xi.data(), yi.data(), std::int32_t(xi.size()), tri));
            EXPECT_EQ(canonicos(tri), canonicos(delaunay_cgal(xi, yi))) << semilla << " " << agrupado;
        }
    }
}


// The tie rule makes the triangulation of a set unique; CGAL's Delaunay
// triangulation settles ties by a symbolic perturbation of the same kind, so
// a grid full of cocircular points gives the same triangles.
TEST(Delaunay, EmpatesComoCgal) {
    for (auto nube : {rejilla(60, 45), rejilla(3, 3), rejilla(2, 7)}) {
        std::vector<std::int32_t> xi, yi, tri;
        escala(nube, xi, yi);
        ASSERT_TRUE(triangula(xi.data(), yi.data(), std::int32_t(xi.size()), tri));
        EXPECT_EQ(canonicos(tri), canonicos(delaunay_cgal(xi, yi))) << xi.size();
    }
    // The rule on its own: the square's diagonal runs from its second corner
    // to its fourth in (x, y) order whichever triangle is asked.
    EXPECT_EQ(en_circulo_perturbado(0, 0, 10, 0, 10, 10, 0, 10), 1);
    EXPECT_EQ(en_circulo_perturbado(0, 0, 10, 10, 0, 10, 10, 0), 1);
    EXPECT_EQ(en_circulo_perturbado(0, 10, 0, 0, 10, 0, 10, 10), -1);
    EXPECT_EQ(en_circulo_perturbado(0, 0, 10, 0, 10, 10, 5, 5), 1);
}

// A grid whose columns fall on the strips' cuts, and one turned so every
// strip's edge is ragged.
Nube rejilla_girada(int nx, int ny, double grados) {
    Nube c = rejilla(nx, ny);
    const double a = grados * M_PI / 180, ca = std::cos(a), sa = std::sin(a);
    for (std::size_t i = 0; i < c.x.size(); ++i) {
        const double x = c.x[i] - 500000, y = c.y[i] - 4500000;
        c.x[i] = 500000 + ca * x - sa * y;
        c.y[i] = 4500000 + sa * x + ca * y;
    }
    return c;
}

// On worker threads the core gives the serial core's triangles and repeats,
// ties, copies and collinear runs included.
TEST(Delaunay, EnHilosIgualQueEnSerie) {
    std::vector<Caso> casos = {
        {"uniforme", uniforme(40000, 21)},
        {"rejilla UTM", rejilla(210, 160)},
        {"rejilla girada", rejilla_girada(150, 150, 0.3)},
        {"rejilla con temblor 1e-7", rejilla(150, 120, 1e-7, 5)},
        {"duplicados 1%", con_duplicados(30000, 6)},
        {"lidar", lidar(40000, 3)},
        {"pocos puntos", uniforme(12, 4)},
        {"columna", rejilla(2, 400)},
    };
    for (auto& c : casos) {
        std::vector<std::int32_t> xi, yi, serie, rep_serie;
        escala(c.nube, xi, yi);
        const std::int32_t n = std::int32_t(xi.size());
        {
            Reparto_Fijo r(1);
            ASSERT_TRUE(triangula(xi.data(), yi.data(), n, serie, {}, &rep_serie));
        }
        const auto esperado = canonicos(serie);
        for (int hilos : {2, 3, 8}) {
            SCOPED_TRACE(std::string(c.nombre) + " hilos " + std::to_string(hilos));
            Reparto_Fijo r(hilos);
            std::vector<std::int32_t> tri, rep;
            ASSERT_TRUE(triangula(xi.data(), yi.data(), n, tri, {}, &rep));
            if (n > 100) {
                EXPECT_GT(reparto().franjas_ultima, 1);
            }
            EXPECT_EQ(tri.size(), serie.size());
            EXPECT_EQ(canonicos(tri), esperado);
            EXPECT_EQ(rep, rep_serie);
            auto v = valida(xi, yi, tri);
            EXPECT_TRUE(v.ok()) << v.fallo;
        }
    }
}

// Without a list of copies asked for, copies still leave the strips' seam
// closing (no quiet fall back to one thread), and the work given each
// finished piece sees every piece once, on the thread that made it, and
// its rewrite is what comes back.
TEST(Delaunay, PiezasEnHilosSinListaDeCopias) {
    Nube copias = rejilla(160, 140);
    for (std::size_t i = 0, n = copias.x.size(); i < n; i += 7) copias.add(copias.x[i], copias.y[i], copias.z[i]);
    std::vector<Caso> casos = {
        {"duplicados 1%", con_duplicados(30000, 6)},
        {"rejilla con copias", copias},
        {"lidar", lidar(40000, 3)},
    };
    for (auto& c : casos) {
        std::vector<std::int32_t> xi, yi, serie;
        escala(c.nube, xi, yi);
        const std::int32_t n = std::int32_t(xi.size());
        {
            Reparto_Fijo r(1);
            ASSERT_TRUE(triangula(xi.data(), yi.data(), n, serie));
        }
        for (int hilos : {1, 3, 8}) {
            SCOPED_TRACE(std::string(c.nombre) + " hilos " + std::to_string(hilos));
            Reparto_Fijo r(hilos);
            std::mutex m;
            std::vector<const std::int32_t*> vistas;
            std::set<std::thread::id> hilos_vistos;
            const Al_Acabar suma = [&](std::vector<std::int32_t>& p) {
                for (auto& v : p) v += n;
                std::lock_guard<std::mutex> l(m);
                vistas.push_back(p.data());
                hilos_vistos.insert(std::this_thread::get_id());
            };
            std::vector<std::vector<std::int32_t>> piezas;
            ASSERT_TRUE(triangula_en_piezas(xi.data(), yi.data(), n, piezas, {}, nullptr, suma));
            if (hilos > 1) {
                EXPECT_GT(reparto().franjas_ultima, 1);
                EXPECT_GT(hilos_vistos.size(), 1u);
            }
            EXPECT_EQ(vistas.size(), piezas.size());
            std::vector<std::int32_t> tri;
            for (const auto& p : piezas) {
                if (!p.empty()) { EXPECT_NE(std::find(vistas.begin(), vistas.end(), p.data()), vistas.end()); }
                for (std::int32_t v : p) {
                    ASSERT_GE(v, n);  // rewritten once, not left alone nor twice
                    ASSERT_LT(v, 2 * n);
                    tri.push_back(v - n);
                }
            }
            EXPECT_EQ(tri.size(), serie.size());
            EXPECT_EQ(canonicos(tri), canonicos(serie));
        }
    }
}

// The triangles in the stable order of their smallest corner, as a plain
// stable sort of the pieces put end to end gives it: on the core's strips
// of points in X order (every strip's corners its own, the seam's anywhere,
// ties between a strip and the seam) and on pieces that break that rule
// (ranges that meet, empty pieces, corners beyond the points), serially and
// on threads.
TEST(Delaunay, TriangulosPorSuMenorVerticeEnOrdenEstable) {
    const auto referencia = [](const std::vector<std::vector<std::int32_t>>& piezas) {
        std::vector<std::int32_t> k;
        for (const auto& p : piezas)
            for (std::size_t u = 0; u + 2 < p.size(); u += 3) k.push_back(std::min({p[u], p[u + 1], p[u + 2]}));
        std::vector<std::int32_t> o(k.size());
        std::iota(o.begin(), o.end(), 0);
        std::stable_sort(o.begin(), o.end(), [&](std::int32_t a, std::int32_t b) {
            return std::uint32_t(k[std::size_t(a)]) < std::uint32_t(k[std::size_t(b)]);
        });
        return o;
    };
    struct Piezas {
        const char* nombre;
        std::int32_t m;
        std::vector<std::vector<std::int32_t>> piezas;
    };
    std::vector<Piezas> casos;
    {
        // The core on a survey in X order, on threads: strips and a seam.
        Nube c = uniforme(60000, 12);
        std::vector<std::size_t> o(c.x.size());
        std::iota(o.begin(), o.end(), 0);
        std::stable_sort(o.begin(), o.end(), [&](std::size_t a, std::size_t b) { return c.x[a] < c.x[b]; });
        Nube en_x;
        for (std::size_t i : o) en_x.add(c.x[i], c.y[i]);
        std::vector<std::int32_t> xi, yi;
        escala(en_x, xi, yi);
        Reparto_Fijo r(5);
        Piezas p{"núcleo", std::int32_t(xi.size()), {}};
        ASSERT_TRUE(triangula_en_piezas(xi.data(), yi.data(), p.m, p.piezas));
        ASSERT_GT(reparto().franjas_ultima, 1);
        ASSERT_GT(p.piezas.size(), 2u);
        casos.push_back(std::move(p));
    }
    // Own ranges with ties inside a piece and with the last piece, an empty
    // piece among them.
    casos.push_back({"propios", 12,
                     {{0, 1, 2, 3, 0, 4, 1, 2, 3, 0, 5, 3},
                      {},
                      {6, 7, 8, 9, 10, 6, 11, 9, 8},
                      {0, 11, 5, 6, 9, 10, 3, 1, 4, 8, 9, 7, 0, 2, 6}}});
    // Ranges of two pieces that meet: one key in both.
    casos.push_back({"se cruzan", 10, {{0, 1, 2, 4, 5, 6}, {4, 8, 9, 3, 7, 8}, {4, 5, 9, 0, 1, 3}}});
    // A corner beyond the points, and a negative one.
    casos.push_back({"fuera", 5, {{0, 1, 2}, {7, 9, 8, 4, 1, 3}, {-2, 3, 4, 1, 2, 3}}});
    casos.push_back({"una", 6, {{5, 3, 4, 0, 1, 2, 1, 3, 2, 0, 4, 5}}});
    for (const auto& c : casos) {
        const auto esperado = referencia(c.piezas);
        for (int partes : {1, 2, 4, 7})
            EXPECT_EQ(orden_por_menor_vertice(c.piezas, c.m, partes), esperado) << c.nombre << " " << partes;
    }
}

// Progress reaches the caller's thread with the insertions of every strip,
// and an abort stops the workers and leaves no triangle.
TEST(Delaunay, EnHilosAvanzaYSeDetiene) {
    Reparto_Fijo r(4);
    std::vector<std::int32_t> xi, yi, tri;
    escala(uniforme(60000, 8), xi, yi);
    const auto llamador = std::this_thread::get_id();
    std::vector<std::int32_t> vistos;
    Avance a;
    a.paso = 5000;
    a.informa = [&](std::int32_t h) {
        EXPECT_EQ(std::this_thread::get_id(), llamador);
        vistos.push_back(h);
        return false;
    };
    ASSERT_TRUE(triangula(xi.data(), yi.data(), std::int32_t(xi.size()), tri, a));
    ASSERT_FALSE(vistos.empty());
    for (std::size_t i = 0; i < vistos.size(); ++i) EXPECT_EQ(vistos[i], std::int32_t(5000 * (i + 1)));
    EXPECT_EQ(vistos.back(), 60000);
    int llamadas = 0;
    a.informa = [&](std::int32_t) { return ++llamadas == 2; };
    EXPECT_FALSE(triangula(xi.data(), yi.data(), std::int32_t(xi.size()), tri, a));
    EXPECT_TRUE(tri.empty());
    EXPECT_EQ(llamadas, 2);
    // The seam, built on the caller's thread after the last report, lets
    // it answer too, and a stop there leaves no triangle either.
    a.informa = [](std::int32_t) { return false; };
    int entre = 0;
    a.entre = [&] {
        EXPECT_EQ(std::this_thread::get_id(), llamador);
        ++entre;
        return false;
    };
    ASSERT_TRUE(triangula(xi.data(), yi.data(), std::int32_t(xi.size()), tri, a));
    EXPECT_GT(entre, 0);
    a.entre = [] { return true; };
    EXPECT_FALSE(triangula(xi.data(), yi.data(), std::int32_t(xi.size()), tri, a));
    EXPECT_TRUE(tri.empty());
}

}  // namespace
}  // namespace vlm::terreno
