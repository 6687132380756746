// The formwork take-off: the 10 m x 6 m slab worked by hand, and the end
// piece of one line by its rest and the lengths available.
#include <gtest/gtest.h>

#include "app/core/entities/encofrado.h"

namespace {

using vlm::encofrado::Calcula;

TEST(Encofrado, LosaDeDiezPorSeis) {
    const std::vector<double> X{0.5, 10.5, 10.5, 0.5, 0.5}, Y{0, 0, 6, 6, 0};
    const auto d = Calcula(X, Y, 0.5, true, true, true);
    EXPECT_EQ(d.cuenta[0][4], 5);
    EXPECT_EQ(d.cuenta[0][2], 5);
    EXPECT_EQ(d.cuenta[1][4], 5);
    EXPECT_EQ(d.cuenta[1][2], 5);
    EXPECT_EQ(d.regletas, 45);
    const std::string l = vlm::encofrado::Listado(3, 60, 32, d);
    EXPECT_EQ(l,
              " Polilinea nº=3\r\n"
              "   Superficie:60.000m2\r\n"
              "   Perimetro :32.00m\r\n\r\n"
              "   Sopandas de 4 =    5     20 m\r\n"
              "               3 =    0      0 m\r\n"
              "               2 =    5     10 m\r\n"
              "               1 =    0      0 m\r\n"
              "           Total =   30 m\r\n"
              "   Intermedias 4 =    5     20 m\r\n"
              "               3 =    0      0 m\r\n"
              "               2 =    5     10 m\r\n"
              "               1 =    0      0 m\r\n"
              "           Total =   30 m\r\n"
              "        Regletas =   45 m\r\n"
              "   Total :105.0 m\n");
    // The first line is of kind S at x = 1, its pieces named on.
    ASSERT_GE(d.puntos.size(), 3u);
    EXPECT_EQ(d.puntos[0].X, 1);
    EXPECT_EQ(d.puntos[1].nombre, "S41");
    EXPECT_EQ(d.puntos[2].nombre, "S21");
    EXPECT_EQ(d.puntos[2].capa, vlm::encofrado::S2);
}

// One line at x = 1, of length L.
TEST(Encofrado, LaPiezaFinalSegunElRestoYLasDisponibles) {
    struct Caso {
        double L;
        bool h3, h2, h1;
        int largo;        // end piece, 0 none
        double total;     // the line's length counted
    };
    const Caso casos[] = {
        {4.2, true, true, true, 0, 4.2},
        {4.5, true, true, true, 1, 5},
        {4.5, true, true, false, 2, 6},
        {4.5, false, false, false, 4, 8},
        {0.2, true, true, true, 0, 0.2},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.L);
        const std::vector<double> X{0.5, 1.5, 1.5, 0.5, 0.5}, Y{0, 0, k.L, k.L, 0};
        const auto d = Calcula(X, Y, 1.5, k.h3, k.h2, k.h1);  // x = 1 a line of kind S
        for (int l = 1; l <= 3; ++l) EXPECT_EQ(d.cuenta[0][static_cast<std::size_t>(l)], l == k.largo ? 1 : 0) << l;
        EXPECT_EQ(d.cuenta[0][4], (k.L >= 4 ? 1 : 0) + (k.largo == 4 ? 1 : 0));
        EXPECT_NEAR(d.longitud, k.total, 1e-12);
        EXPECT_EQ(d.regletas, 0);
    }
}

// Where the outline narrows the battens stay over the stretch both lines
// cover.
TEST(Encofrado, LasRegletasNoPasanDeLaLineaMasCorta) {
    // The line at x = 1 runs from 0.75 to 7.5, the one at x = 2 from 2.25.
    const std::vector<double> X{0.5, 2.5, 2.5, 0.5, 0.5}, Y{0, 3, 7.5, 7.5, 0};
    const auto d = Calcula(X, Y, 2.5, true, true, true);
    for (const auto& p : d.puntos)
        if (p.capa == vlm::encofrado::Regleta) { EXPECT_GE(p.Y, 2.25 - 1e-12); }
    EXPECT_EQ(d.regletas, 4);
}

}  // namespace
