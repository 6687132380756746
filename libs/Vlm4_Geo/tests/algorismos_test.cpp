/*
 * Checks the plane-geometry routines of cgeo_Algorismos1 against values that can be worked out by
 * hand. Results come back as return values, through reference arguments, as points sent to a PSet
 * sink or as an ErrorGeo, so the tests preload outputs with marker values, record the points and
 * turn errors into numbers. Where double and float forms differ on the same input, both answers
 * are pinned. Each test builds its own object, so their order does not matter.
 */
#include "libs/Vlm4_Geo/cgeo_Algorismos1.h"

#include <gtest/gtest.h>

#include <cmath>

#include "libs/Vlm4_Geo/errores.h"
#include "libs/Vlm4_Geo/tests/captura.h"

using geo_test::D;
using vlm::geo::ErrorGeo;

namespace {
// Drawing surface that keeps the points in call order and ignores the first and last PSet
// arguments.
struct Puntos : vlm::geo::ISuperficiePSet {
    std::vector<std::pair<double, double>> p;
    void PSet(std::int16_t, double x, double y, std::int32_t) override { p.emplace_back(x, y); }
};

// Runs f and returns the number of the ErrorGeo it throws, or 0 when it returns normally. Another
// exception type is not caught here and fails the test.
std::int32_t numero_error(auto&& f) {
    try {
        f();
    } catch (const ErrorGeo& e) {
        EXPECT_EQ(e.Source, "Vlm4_Geo");
        return e.Number;
    }
    return 0;
}
}  // namespace

TEST(Algorismos, CruceDeSegmentos) {
    cgeo_Algorismos1 g;
    // Shared end point: they touch.
    EXPECT_TRUE(g.Se_cruzan_2lineas(0, 0, 10, 0, 10, 0, 10, 5));
    // Collinear segments on one line cross only when they share a point.
    EXPECT_FALSE(g.Se_cruzan_2lineas(0, 0, 10, 0, 20, 0, 30, 0));
    EXPECT_FALSE(g.Se_cruzan_2lineas(0, 0, 0, 10, 0, 20, 0, 30));
    EXPECT_TRUE(g.Se_cruzan_2lineas(0, 0, 10, 0, 5, 0, 30, 0));
    // The second line, y = 1.5 + x/2, meets y = x only at (3, 3), which is beyond the first
    // segment's end at (1, 1).
    EXPECT_FALSE(g.se_cruzan_2lineass_s(0, 0, 1, 1, 2, 2.5f, 3, 3));

    // The markers 77 and 88 reveal whether a failed call writes its outputs. For an overlap, which
    // has no single crossing point, the double form leaves them alone and the float form sets them
    // to 0.
    double xi = 77, yi = 88;
    EXPECT_FALSE(g.Cruce_XY_2lineas(0, 0, 10, 0, 5, 0, 30, 0, xi, yi));
    EXPECT_EQ(xi, 77);
    EXPECT_EQ(yi, 88);
    float fx = 77, fy = 88;
    EXPECT_FALSE(g.Cruce_XY_2lineas_s(0, 0, 10, 0, 5, 0, 30, 0, fx, fy));
    EXPECT_EQ(fx, 0);
    EXPECT_EQ(fy, 0);
    EXPECT_TRUE(g.Cruce_XY_2lineas(0, 0, 10, 10, 0, 10, 10, 0, xi, yi));
    EXPECT_DOUBLE_EQ(xi, 5);
    EXPECT_DOUBLE_EQ(yi, 5);
    EXPECT_TRUE(g.Cruce_XY_2lineas(2, 0, 2, 10, 0, 1, 10, 3, xi, yi));  // vertical side
    EXPECT_DOUBLE_EQ(xi, 2);
    // On the second segment y = 1 + 0.2x, so x = 2 gives 1.4.
    EXPECT_DOUBLE_EQ(yi, 1.4);

    // Lines that meet far outside both segments.
    EXPECT_TRUE(g.Intersec_XY_2lineas(0, 0, 1, 1, 100, 0, 101, -1, xi, yi));
    // y = x and y = 100 - x meet at x = 50.
    EXPECT_DOUBLE_EQ(xi, 50);
    EXPECT_DOUBLE_EQ(yi, 50);
    // xi still holds 50 from the call before; a fresh marker shows that parallel lines leave it
    // untouched.
    xi = 5;
    EXPECT_FALSE(g.Intersec_XY_2lineas(0, 0, 1, 1, 0, 1, 1, 2, xi, yi));  // parallel
    EXPECT_EQ(xi, 5);
    EXPECT_FALSE(g.Intersec_XY_2lineas(0, 0, 0, 1, 3, 0, 3, 1, xi, yi));  // both vertical
}

TEST(Algorismos, AzimutesYAngulos) {
    cgeo_Algorismos1 g;
    struct Caso {
        double dx, dy, az;
    } casos[] = {{1, 0, 100}, {-1, 0, 300}, {0, 1, 0}, {0, -1, 200},
                 {1, 1, 50},  {-1, -1, 250}, {-1, 1, 350}, {0, 0, 999 * 200 / 3.141592654}};
    // Azimuths are in grads, clockwise from +y, so +x is 100. The zero vector expects 999 scaled
    // like radians, about 63598; at that size true pi instead of 3.141592654 would shift it by
    // about 8e-6, more than the tolerance.
    for (const auto& c : casos) {
        double a = -1;
        g.Azimut(c.dx, c.dy, a);
        EXPECT_NEAR(a, c.az, 1e-7) << c.dx << "," << c.dy;
    }
    double a = -1;
    g.Azimut(1, 0, a);
    EXPECT_EQ(a, 100);  // exactly, with the rounded pi
    float fa = 0;
    g.Azimut_s(0, -2, fa);
    EXPECT_FLOAT_EQ(fa, 200);

    double y = 0;
    // A zero y is replaced by 1E-09 in the caller's own variable. The ratio becomes 1e9, whose
    // arctangent is almost a quarter turn, so the result is nearly 0.
    EXPECT_NEAR(g.Atn2(1, y), (std::atan(1e9) - 3.141592 / 2), 1e-6);
    EXPECT_EQ(y, 1E-09);
    EXPECT_FLOAT_EQ(g.Atan2(0, -1), static_cast<float>(4 * std::atan(1.0)));
    EXPECT_FLOAT_EQ(g.Atan2(-1, 0), static_cast<float>(-2 * std::atan(1.0)));
    EXPECT_EQ(g.Arccos(1), 0);
    EXPECT_EQ(g.Arccos(1.5f), 0);
    // The expected value is 3.1415 itself; EXPECT_FLOAT_EQ is tight enough to tell it from pi.
    EXPECT_FLOAT_EQ(g.Arccos(-1), 3.1415f);
    EXPECT_NEAR(g.Arccos(0), 2 * std::atan(1.0), 1e-6);
    EXPECT_NEAR(g.An360(100), 90, 1e-4);
    EXPECT_NEAR(g.An400(90), 100, 1e-4);
    EXPECT_EQ(g.An360(0), 0);

    // P1 = P2 gives 0; with P3 = P1 the quadrant of P2 decides.
    EXPECT_EQ(g.GetAngle3P(1, 1, 1, 1, 5, 5), 0);
    EXPECT_EQ(g.GetAngle3P(0, 0, 5, 0, 0, 0), 0);
    EXPECT_EQ(g.GetAngle3P(0, 0, 0, 5, 0, 0), 90);
    EXPECT_EQ(g.GetAngle3P(0, 0, -5, 0, 0, 0), 180);
    EXPECT_EQ(g.GetAngle3P(0, 0, 0, -5, 0, 0), 270);
    // P3 on the horizontal through P1, on P2's side: the direction of P1->P2.
    EXPECT_NEAR(g.GetAngle3P(0, 0, 3, 3, 10, 0), 45, 1e-4);
    // The angle between the two arms would be 45; 135 is the direction of P1->P2, in degrees
    // counter-clockwise from +x.
    EXPECT_NEAR(g.GetAngle3P(0, 0, -3, 3, -10, 0), 135, 1e-4);
}

TEST(Algorismos, DistanciasYContacto) {
    cgeo_Algorismos1 g;
    EXPECT_DOUBLE_EQ(g.Distancia_Punto_Linea(3, 4, 0, 0, 0, 0), 5);   // ends coincide
    // The foot of the perpendicular falls before the start, so the distance is to the end point
    // (0, 0): a 3-4-5 triangle.
    EXPECT_DOUBLE_EQ(g.Distancia_Punto_Linea(-3, 4, 0, 0, 10, 0), 5); // beyond the start
    EXPECT_DOUBLE_EQ(g.Distancia_Punto_Linea(13, 4, 0, 0, 10, 0), 5); // beyond the end
    EXPECT_DOUBLE_EQ(g.Distancia_Punto_Linea(5, 4, 0, 0, 10, 0), 4);
    // Same point as the beyond-the-end case above, but without clamping to the segment only the
    // height of 4 remains.
    EXPECT_DOUBLE_EQ(g.Longitud_Linea(13, 4, 0, 0, 10, 0), 4);        // the infinite line
    EXPECT_DOUBLE_EQ(g.Longitud_Linea(3, 4, 0, 0, 0, 10), 3);
    EXPECT_NEAR(g.Longitud_Linea(0, 2, 0, 0, 2, 2), std::sqrt(2.0), 1e-12);
    EXPECT_FLOAT_EQ(g.Distancia_Punto_Linea_s(5, 4, 0, 0, 10, 0), 4);

    // At d exactly the tolerance: the number form says no, the Boolean one yes.
    EXPECT_EQ(g.Toca_Punto_Recta(5, 4, 0, 0, 10, 0, 4), 0);
    EXPECT_TRUE(g.Toca_Punto_Recta_SN(5, 4, 0, 0, 10, 0, 4));
    // The number form answers -1 for true, not 1.
    EXPECT_EQ(g.Toca_Punto_Recta(5, 3.9, 0, 0, 10, 0, 4), -1);
    EXPECT_EQ(g.Toca_Punto_Recta_sSN(5, 3.9f, 0, 0, 10, 0, 4), -1);
    EXPECT_EQ(g.Toca_Punto_Recta_s(5, 4.1f, 0, 0, 10, 0, 4), 0);
    // Coinciding ends: measured as the point.
    EXPECT_EQ(g.Toca_Punto_Recta(1, 0, 1, 0.5, 1, 0.5, 1), -1);
    EXPECT_FALSE(g.Toca_Punto_Recta_SN(3, 0, 1, 0.5, 1, 0.5, 1));

    EXPECT_EQ(g.Distancia_Punto_Punto_l(0, 0, 3, 4), 5);
    EXPECT_EQ(g.Distancia_Punto_Punto_l(2, 7, 2, -3), 10);
    // 50000 squared is 2.5e9, above the 32-bit maximum of 2147483647. In the next call the
    // difference in x alone, 2147483649, is already too large.
    EXPECT_EQ(numero_error([&] { g.Distancia_Punto_Punto_l(0, 0, 50000, 50000); }), 6);
    EXPECT_EQ(numero_error([&] { g.Distancia_Punto_Punto_l(-2147483647, 0, 2, 0); }), 6);
}

TEST(Algorismos, PuntoEnRecta) {
    cgeo_Algorismos1 g;
    struct Caso {
        // t is the tested point, d the answer expected from the double form and s from the float
        // form: 1 before the start, 2 within the segment, 3 past the end. For the point 3 units
        // off the line the double form still gives 2 and the float form 0.
        double t[2];
        int d, s;
    } casos[] = {
        {{0, 0}, 2, 2},   {{10, 0}, 2, 2},  {{5, 0}, 2, 2},
        {{-1, 0}, 1, 1},  {{11, 0}, 3, 3},  {{5, 3}, 2, 0},  // off the line
    };
    for (const auto& c : casos) {
        EXPECT_EQ(g.PntOnLine(0, 0, 10, 0, c.t[0], c.t[1]), c.d) << c.t[0] << "," << c.t[1];
        EXPECT_EQ(g.PntOnLine_s(0, 0, 10, 0, static_cast<float>(c.t[0]), static_cast<float>(c.t[1])), c.s);
    }
}

TEST(Algorismos, LineaAPuntosYObsoletos) {
    cgeo_Algorismos1 g;
    Puntos f;
    // A line of zero length still sends two points, both the same.
    g.Linea_a_puntos(f, 2, 3, 2, 3);
    ASSERT_EQ(f.p.size(), 2u);
    EXPECT_EQ(f.p[0], f.p[1]);
    f.p.clear();
    g.Linea_a_puntos(f, 0, 0, 4, 2);
    ASSERT_EQ(f.p.size(), 6u);  // n = 5 steps plus the final point
    // The last point lies half a unit past the end (4, 2) on both axes.
    EXPECT_DOUBLE_EQ(f.p.back().first, 4.5);
    EXPECT_DOUBLE_EQ(f.p.back().second, 2.5);
    EXPECT_EQ(numero_error([&] { g.Linea_a_puntos(f, 0, 0, 40000, 0); }), 6);

    geo_test::Captura cap;
    const auto xs = D({0, 1, 1, 0, 0}), ys = D({0, 0, 1, 1, 0});
    // The point is inside the square, yet the answer is False: this call only reports itself as
    // obsolete, through the one captured message.
    EXPECT_FALSE(g.Pto_en_Poligono_d(xs, ys, 5, 0.5, 0.5));
    // ASSERT rather than EXPECT, because the next line indexes the first message.
    ASSERT_EQ(cap.m.size(), 1u);
    EXPECT_EQ(cap.m[0].texto, "obsoleto");
}

TEST(Algorismos, AlturasEnTrianguloYAlineacion) {
    cgeo_Algorismos1 g;
    // The plane z = x + 2y: any inside point gets its height exactly.
    EXPECT_NEAR(g.Triangulo_Cota_1p_interior(0, 0, 0, 10, 0, 10, 0, 10, 20, 2, 3), 8, 1e-9);
    EXPECT_NEAR(g.Triangulo_Cota_1p_interior(0, 0, 0, 10, 0, 10, 0, 10, 20, 4, 4), 12, 1e-9);
    // At a vertex, that vertex's height.
    EXPECT_DOUBLE_EQ(g.Triangulo_Cota_1p_interior(1, 1, 7, 10, 0, 10, 0, 10, 20, 1, 1), 7);
    EXPECT_DOUBLE_EQ(g.Triangulo_Cota_1p_interior(0, 0, 7, 10, 0, 10, 0, 10, 20, 10, 0), 10);
    // The line from vertex 1 through P parallel to side 2-3: 0.
    EXPECT_EQ(g.Triangulo_Cota_1p_interior(0, 0, 7, 10, 0, 10, 0, 10, 20, 1, -1), 0);

    EXPECT_EQ(g.Cota_en_alineacion(1, 1, 5, 1, 1, 9, 3, 3), 9);  // ends coincide
    // A quarter of the way from height 10 to height 20: 10 + 0.25 * 10 = 12.5.
    EXPECT_DOUBLE_EQ(g.Cota_en_alineacion(0, 0, 10, 10, 0, 20, 2.5, 0), 12.5);

    EXPECT_EQ(g.Triangulo_pendiente(0, 0, 5, 10, 0, 5, 0, 10, 5), 0);
    // Slopes are percentages. Here z = x, so 100; the next two triangles both lie on z = x/2, so
    // 50.
    EXPECT_NEAR(g.Triangulo_pendiente(0, 0, 0, 10, 0, 10, 0, 10, 0), 100, 1e-9);  // two lowest
    EXPECT_NEAR(g.Triangulo_pendiente(0, 0, 0, 10, 0, 5, 10, 10, 5), 50, 1e-9);   // two highest
    EXPECT_NEAR(g.Triangulo_pendiente(0, 0, 0, 10, 0, 5, 4, 10, 2), 50, 1e-9);    // general
    EXPECT_EQ(g.Triangulo_pendiente(0, 0, 0, 0, 0, 5, 0, 0, 9), 0);  // degenerate: no error
}

TEST(Algorismos, RumboYDistancia) {
    cgeo_Algorismos1 g;
    struct Caso {
        double x2, y2, ang;
    } casos[] = {{0, 5, 0}, {5, 0, 100}, {0, -5, 200}, {-5, 0, 300}, {5, 5, 50}, {-5, 5, 350}};
    for (const auto& c : casos) {
        double a = -1, d = -1;
        g.recta_Angulo_y_Dist(0, 0, c.x2, c.y2, a, d);
        EXPECT_NEAR(a, c.ang, 1e-7);
        EXPECT_NEAR(d, std::hypot(c.x2, c.y2), 1e-12);
    }
    // Coinciding points have no direction; both outputs must still be overwritten with 0, which
    // the -1 markers would betray.
    double a = -1, d = -1;
    g.recta_Angulo_y_Dist(3, 3, 3, 3, a, d);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(d, 0);

    double x = 0, y = 0;
    // An angle of 100 grads points along +x, so 10 units from (100, 200) lead to (110, 200).
    g.XY_dando_ANG_DIST(100, 200, 100, 10, x, y);
    EXPECT_NEAR(x, 110, 1e-8);
    EXPECT_NEAR(y, 200, 1e-8);
    g.XY_de_Z_en_Recta(0, 0, 10, 10, 0, 20, x, y, 15);
    EXPECT_NEAR(x, 5, 1e-8);
    EXPECT_NEAR(y, 0, 1e-8);
    // Both ends are at height 10, so no position on the line has height 15 and the call raises
    // error 11.
    EXPECT_EQ(numero_error([&] { g.XY_de_Z_en_Recta(0, 0, 10, 10, 0, 10, x, y, 15); }), 11);
}

TEST(Algorismos, CortesConPolilinea) {
    cgeo_Algorismos1 g;
    const auto vx = D({0, 10, 10, 0, 0}), vy = D({0, 0, 10, 10, 0});
    std::int32_t pc = -1;
    VArray<double> xc, yc;
    // From the right: the crossing at x = 10 comes first.
    g.Cortes_R1_con_Pol(15, 5, -5, 5, 5, vx, vy, pc, xc, yc);
    ASSERT_EQ(pc, 2);
    // Crossings are stored from index 1 in order along the line; slot 0 stays 0.
    EXPECT_EQ(xc.UBound(), 2);
    EXPECT_DOUBLE_EQ(xc[1], 10);
    EXPECT_DOUBLE_EQ(xc[2], 0);
    EXPECT_EQ(xc[0], 0);
    // Through a vertex: reported once.
    g.Cortes_R1_con_Pol(-5, -5, 5, 5, 5, vx, vy, pc, xc, yc);
    // The vertex (0, 0) belongs to the first and last sides of the closed square, so a plain count
    // per side would give 2.
    ASSERT_EQ(pc, 1);
    EXPECT_DOUBLE_EQ(xc[1], 0);
    EXPECT_DOUBLE_EQ(yc[1], 0);
    // No side crossed, or a polyline of one vertex: the outputs stay as given.
    auto keep = D({42});
    g.Cortes_R1_con_Pol(20, 20, 30, 30, 5, vx, vy, pc, keep, yc);
    EXPECT_EQ(pc, 0);
    EXPECT_EQ(keep[1], 42);
    // This line would cross the square twice, but one vertex makes no side.
    g.Cortes_R1_con_Pol(-5, 5, 15, 5, 1, vx, vy, pc, keep, yc);
    EXPECT_EQ(pc, 0);
    // Nine vertices are claimed where the arrays hold five, which raises subscript error 9.
    EXPECT_EQ(numero_error([&] { g.Cortes_R1_con_Pol(-5, 5, 15, 5, 9, vx, vy, pc, xc, yc); }), 9);
}
