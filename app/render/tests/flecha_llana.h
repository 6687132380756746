/*
 * Takes the centroid of a triangle, finds the direction of the level line through it, lays a shaft
 * square to that line and puts a head on the shaft's lower end. Each stage may return early, and
 * the flags hay and cabeza tell how far the arrow got. The tests compare the result bit for bit
 * with Flecha_Calcula, so even a harmless-looking reordering of the arithmetic can break them.
 */
#pragma once
// The slope arrow of one triangle written plainly from its description,
// step by step with the library's own azimuth, polar, height and crossing
// functions, for the tests to hold the renderers' arrows against.
#include <algorithm>
#include <cmath>

#include "app/core/util/topografia.h"
#include "app/render/flechas.h"

namespace vlm::test_render {

// The arrow of the triangle (p, z) at EE pixels a unit, written plainly with
// the library's own polar, height and crossing functions at every step.
inline vlm::render::Flecha flecha_llana(const double (&p)[3][3], double EE, double& hueco) {
    vlm::render::Flecha f;
    struct Q {
        double x, y;
    };
    const Q P1{p[0][0], p[0][1]}, P2{p[1][0], p[1][1]}, P3{p[2][0], p[2][1]};
    const double Z1 = p[0][2], Z2 = p[1][2], Z3 = p[2][2];
    const auto dist = [](Q a, Q b) { return std::hypot(b.x - a.x, b.y - a.y); };
    const auto polar = [](Q a, double az, double d) {
        Q r;
        Polar_a_XY(a.x, a.y, az, d, r.x, r.y);
        return r;
    };
    const auto cota = [&](Q q) { return Cota_en_Triangulo(P1.x, P1.y, Z1, P2.x, P2.y, Z2, P3.x, P3.y, Z3, q.x, q.y); };
    const auto cruce = [](Q a, Q b, Q c, Q d, Q& x) {
        return Cruce_Segmentos(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y, x.x, x.y);
    };
    const double d12 = dist(P1, P2), d32 = dist(P3, P2), d13 = dist(P1, P3);
    if (d12 < 0.03 || d32 < 0.03 || d13 < 0.03) return f;
    const Q M12{(P1.x + P2.x) / 2, (P1.y + P2.y) / 2}, M32{(P3.x + P2.x) / 2, (P3.y + P2.y) / 2};
    Q G;
    if (!Interseccion_Rectas(P3.x, P3.y, M12.x, M12.y, P1.x, P1.y, M32.x, M32.y, G.x, G.y)) return f;
    const double e1 = dist(M12, G), e3 = dist(M32, G);
    if (e1 > d12 && e1 > d32 && e1 > d13) return f;
    if (e3 > d12 && e3 > d32 && e3 > d13) return f;
    const double m = std::min(e1, e3);
    const double zG = cota(G);
    const double q12 = (Z1 - Z2) == 0 ? 0.001 : (Z1 - Z2), q13 = (Z1 - Z3) == 0 ? 0.001 : (Z1 - Z3);
    const double s12 = (Z1 - zG) / q12, s13 = (Z1 - zG) / q13;
    // Both points start from P2, so only the direction between them counts: it is that of the
    // level line at zG. For corners (0,0,100), (30,0,70), (0,30,100) and zG 90, s12 is 1/3 and the
    // 0.001 makes s13 10000, giving (20,0) and (30,-300000), nearly due south.
    const Q A0{P2.x + (P1.x - P2.x) * s12, P2.y + (P1.y - P2.y) * s12};
    const Q B0{P2.x + (P1.x - P3.x) * s13, P2.y + (P1.y - P3.y) * s13};
    double az = 0, L0 = 0;
    Distancia_Acimut_2P(A0.x, A0.y, B0.x, B0.y, az, L0);
    if (L0 == 0) return f;
    const Q A1 = polar(G, az + 100, 10 * e3), B1 = polar(G, az - 100, 10 * e3);
    // A side that is not crossed keeps its default. In the same triangle P1P2 is missed, so c1
    // stays 7.07 while c2 and c3 become 10, and d ends as 7.07.
    double c1 = m, c2 = e3, c3 = 0;
    Q x;
    if (cruce(A1, B1, P1, P2, x)) c1 = dist(G, x);
    if (cruce(A1, B1, P1, P3, x)) c2 = dist(G, x);
    if (cruce(A1, B1, P3, P2, x)) c3 = dist(G, x);
    double d = c1;
    if (d == 0) d = c2;
    if (d == 0) d = c3;
    if (d == 0) {
        hueco = 0;
        return f;
    }
    if (c2 > 0 && c2 < d) d = c2;
    if (c3 > 0 && c3 < d) d = c3;
    const Q A = polar(G, az + 100, d / 1.5), B = polar(G, az - 100, d / 1.5);
    const double zA = cota(A), zB = cota(B);
    if (zB > zA - 0.0003 && zB < zA + 0.0003) {
        hueco = 0;
        return f;
    }
    // Set before the head is tried, so a head under one pixel still leaves the shaft.
    f.hay = true;
    f.AX = A.x, f.AY = A.y, f.BX = B.x, f.BY = B.y;
    const Q Tp = zA > zB ? B : A;
    const double k = zA > zB ? -100 : 100;
    double L = 20 * EE;
    if (2 * L > d) L = d / 2;
    if (EE <= 0 || L / EE < 1) return f;
    // Back L/2 from the lower end, then forward L, so the tip stands L/2 beyond the shaft.
    const Q base = polar(Tp, az + k, -L / 2);
    const Q cab[3] = {polar(base, az + k, L), polar(base, az, L / 4), polar(base, az - 200, L / 4)};
    f.cabeza = true;
    for (int i = 0; i < 3; ++i) f.P[i][0] = cab[i].x, f.P[i][1] = cab[i].y;
    return f;
}

}  // namespace vlm::test_render
