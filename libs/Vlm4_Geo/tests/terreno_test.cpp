/*
 * Checks the terrain helpers of cgeo_Terreno1, where a terrain is a pair of parallel arrays:
 * distances to origin and heights. The first test covers height lookup and the lowest and highest
 * height, the second the check that distances do not go backwards, the third sorting with removal
 * of repeats. Error cases appear in two forms: a thrown ErrorGeo, or a message caught by Captura.
 */
#include "libs/Vlm4_Geo/cgeo_Terreno1.h"

#include <gtest/gtest.h>

#include "libs/Vlm4_Geo/errores.h"
#include "libs/Vlm4_Geo/tests/captura.h"

using geo_test::D;
using geo_test::De1;
using V = std::vector<double>;

TEST(Terreno, CotaPorInterpolacion) {
    cgeo_Terreno1 t;
    const auto x = D({0, 10, 20}), y = D({100, 110, 90});
    // Distances outside the samples extend the nearest segment: -10 follows the first slope of +1
    // down to 90, and 30 follows the last slope of -2 down to 70.
    struct Caso {
        double d, z;
    } casos[] = {{5, 105}, {10, 110}, {20, 90}, {-10, 90}, {30, 70}, {0, 100}, {15, 100}};
    for (const auto& c : casos) EXPECT_DOUBLE_EQ(t.TF_Y_del_Terreno_dando_su_X(x, y, c.d), c.z) << c.d;
    // A single sample has no segment to interpolate on, so the result is 0 and not its height 7.
    EXPECT_EQ(t.TF_Y_del_Terreno_dando_su_X(D({3}), D({7}), 3), 0);
    // A vertical step: the earlier sample at the shared distance.
    const auto xs = D({0, 5, 5, 10}), ys = D({1, 2, 4, 4});
    EXPECT_EQ(t.TF_Y_del_Terreno_dando_su_X(xs, ys, 5), 2);
    EXPECT_EQ(t.TF_Y_del_Terreno_dando_su_X(xs, ys, 7.5), 4);
    // Both points lie at 3, so no slope can be worked out; the height of the first one, 8, comes
    // back even for 100.
    EXPECT_EQ(t.TF_ProyeccVertical_de_X_en_1R(3, 8, 3, 9, 100), 8);

    VArray<double> cotas;
    // The requested distances need not be sorted; the heights come back in the order of the
    // request.
    t.TR_Cotas_en_unTerreno_dando_DistOr(x, y, D({20, 5, -10}), cotas);
    EXPECT_EQ(De1(cotas), V({90, 105, 90}));
    VArray<double> sin;
    sin.ReDim(0);
    EXPECT_THROW(t.TR_Cotas_en_unTerreno_dando_DistOr(x, y, sin, cotas), vlm::geo::ErrorGeo);

    EXPECT_EQ(t.TF_Yminima_del_Terreno(y), 90);
    EXPECT_EQ(t.TF_Ymaxima_del_Terreno(y), 110);
    // With one sample the maximum is 0, not 7.
    EXPECT_EQ(t.TF_Ymaxima_del_Terreno(D({7})), 0);
}

TEST(Terreno, OrdenDeDistancias) {
    geo_test::Captura cap;
    cgeo_Terreno1 t;
    // Two equal distances, a vertical step, still count as ordered and raise no message.
    EXPECT_TRUE(t.TF_DistaOrigen_estan_ordenadas(D({0, 5, 5, 8})));
    EXPECT_TRUE(t.TF_DistaOrigen_estan_ordenadas(D({3})));
    EXPECT_TRUE(cap.m.empty());
    // From 5 to 4 the partial distance is -1, which gives false and exactly one message.
    EXPECT_FALSE(t.TF_DistaOrigen_estan_ordenadas(D({0, 5, 4})));
    ASSERT_EQ(cap.m.size(), 1u);
    EXPECT_EQ(cap.m[0].texto,
              "ERROR: Las Distancia a origen no estan ordenadas.\r\n      Hay distacias "
              "parciales negativas.\r\n                  ¡¡Corigelas!!");
}

TEST(Terreno, OrdenaYQuitaRepetidos) {
    cgeo_Terreno1 t;
    std::int32_t p = 4;
    // The pair (10, 1) occurs twice and one copy goes, so p drops from 4 to 3 and the heights
    // travel with their distances.
    auto d = D({10, 0, 10, 5}), z = D({1, 2, 1, 3});
    t.Ordena_terreno_y_quita_repetidos(p, d, z);
    EXPECT_EQ(p, 3);
    EXPECT_EQ(De1(d), V({0, 5, 10}));
    EXPECT_EQ(De1(z), V({2, 3, 1}));

    p = 3;
    // Equal distances with different heights are not repeats: both stay, and here they come out in
    // swapped order, 3 before 2.
    d = D({0, 5, 5});
    z = D({1, 2, 3});
    t.Ordena_terreno_y_quita_repetidos(p, d, z);
    EXPECT_EQ(p, 3);
    EXPECT_EQ(De1(z), V({1, 3, 2}));

    // The count p rules, not the array size: with p at 1 the unsorted pair 4, 1 is left alone.
    p = 1;
    d = D({4, 1});
    t.Ordena_terreno_y_quita_repetidos(p, d, z);
    EXPECT_EQ(De1(d), V({4, 1}));
    p = 0;
    EXPECT_THROW(t.Ordena_terreno_y_quita_repetidos(p, d, z), vlm::geo::ErrorGeo);
}
