#include "libs/Vlm4_Geo/cgeo_api1.h"

#include <gtest/gtest.h>

#include "libs/Vlm4_Geo/tests/captura.h"

using geo_test::D;

TEST(Api, PuntoEnPoligono) {
    geo_test::Captura cap;
    cgeo_api1 a;
    const auto x = D({0, 1, 1, 0, 0}), y = D({0, 0, 1, 1, 0});
    struct Caso {
        double px, py;
        bool dentro;
    } casos[] = {{0.5, 0.5, true}, {1.5, 0.5, false}, {0.5, -0.2, false},
                 {1.0, 0.5, true},  // the boundary counts as inside
                 {1.004, 0.5, true},  // rounds onto the boundary on the centimetre grid
                 {1.006, 0.5, false}};
    for (const auto& c : casos) EXPECT_EQ(a.Pto_in_Poligono(x, y, 5, c.px, c.py), c.dentro) << c.px;

    // A self-intersecting polygon: the winding rule fills the overlap too.
    const auto sx = D({0, 59, -95, 95, -59, 0}), sy = D({100, -81, 31, 31, -81, 100});
    EXPECT_TRUE(a.Pto_in_Poligono(sx, sy, 6, 0, 0));
    EXPECT_TRUE(a.Pto_in_Poligono(sx, sy, 6, 0, 90));
    EXPECT_FALSE(a.Pto_in_Poligono(sx, sy, 6, 90, 90));
    EXPECT_TRUE(cap.m.empty());
}

TEST(Api, CoordenadasGrandesSinError) {
    // Projected coordinates with a zone prefix: beyond 32 bits once in centimetres.
    geo_test::Captura cap;
    cgeo_api1 a;
    const double X0 = 45'123'456.78, Y0 = 4'567'890'123.45;
    const auto x = D({X0, X0 + 10, X0 + 10, X0, X0}), y = D({Y0, Y0, Y0 + 10, Y0 + 10, Y0});
    for (int k = 0; k < 100; ++k) {
        EXPECT_TRUE(a.Pto_in_Poligono(x, y, 5, X0 + 5, Y0 + 5));
        EXPECT_FALSE(a.Pto_in_Poligono(x, y, 5, X0 + 15, Y0 + 5));
    }
    EXPECT_TRUE(cap.m.empty());
}

TEST(Api, SinRegionYErrores) {
    geo_test::Captura cap;
    cgeo_api1 a;
    const auto x = D({0, 1, 0}), y = D({0, 0, 0});
    std::int16_t loc = 0;
    EXPECT_FALSE(a.Pto_in_Poligono(x, y, 3, 0.5, 0, &loc));
    EXPECT_EQ(loc, -1);
    EXPECT_TRUE(cap.m.empty());

    // Vertices beyond the arrays: one critical box, and False.
    const auto q = D({0, 1, 1, 0, 0});
    EXPECT_FALSE(a.Pto_in_Poligono(q, q, 9, 0.5, 0.5));
    ASSERT_EQ(cap.m.size(), 1u);
    EXPECT_EQ(cap.m[0].texto, "Pto en Poligono - Error nº 9:Subíndice fuera del intervalo");
    EXPECT_EQ(cap.m[0].estilo, vlm::geo::estilo::Critico);
    EXPECT_EQ(cap.m[0].titulo, "Vlm4_Geo");
}
