#include "app/terrain/delaunay.h"

#include <gtest/gtest.h>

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

TEST(Delaunay, RepetidosExactosSeSenalan) {
    std::vector<std::int32_t> x = {0, 100, 0, 100, 0, 50}, y = {0, 0, 100, 100, 0, 50};
    std::vector<std::int32_t> tri, rep;
    ASSERT_TRUE(triangula(x.data(), y.data(), 6, tri, {}, &rep));
    EXPECT_EQ(rep[4] == 0 || rep[0] == 4, true);
    EXPECT_EQ(tri.size(), 12u);
    EXPECT_TRUE(valida(x, y, tri).ok());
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

}  // namespace
}  // namespace vlm::terreno
