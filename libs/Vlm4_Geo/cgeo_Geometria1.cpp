/*
 * Relates points in the plane through azimuths in grads clockwise from north, distances and line
 * intersections. One method turns two points into azimuth and distance, and the angle between
 * three points and the parallel line are derived from it. The intersection method treats its lines
 * as unbounded and settles exact special cases before using the general formula; the segment test
 * calls it and then checks by distances whether the point lies within both segments. Results
 * travel through reference parameters, and no data is kept between calls.
 */
#include "libs/Vlm4_Geo/cgeo_Geometria1.h"

#include <cmath>

#include "libs/Vlm4_Geo/vb.h"

using namespace vlm::geo;
using vb::Chk;
using vb::Div;

namespace {
constexpr double kGradARad = 0.01570796327;
constexpr double kLejos = 9999999;
}  // namespace

double cgeo_Geometria1::GF_Angulo_de_1Recta(double R1x1, double R1y1, double R1x2,
                                            double R1y2) {
    double a = 0, d = 0;
    GR_AngDist_de_1Recta(R1x1, R1y1, R1x2, R1y2, a, d);
    return a;
}

void cgeo_Geometria1::GR_AngDist_de_1Recta(double R1x1, double R1y1, double R1x2, double R1y2,
                                           double& Angulo, double& Distancia) {
    const double dy = R1y2 - R1y1, dx = R1x2 - R1x1;
    Distancia = Chk(std::sqrt(dy * dy + dx * dx));
    // Coincident points have no direction; they get azimuth 0, the same as due north, so callers
    // tell them apart by the distance.
    if (Distancia == 0) {
        Angulo = 0;
    } else if (dy == 0) {
        Angulo = R1x2 < R1x1 ? 300 : 100;
    } else if (dx == 0) {
        Angulo = R1y2 < R1y1 ? 200 : 0;
    } else {
        // A is the slope angle from the east axis, counterclockwise, and the next line turns it
        // into an azimuth. For dx = 1, dy = 1, A = 50 and the azimuth is 50; for dx = -1, dy = 1,
        // A = -50 and it is 350.
        const double A = std::atan(Div(dy, dx)) * 400 / 6.283185308;
        Angulo = dx > 0 ? 100 - A : 300 - A;
        // Keeps north written as 0, not as a full turn.
        if (Angulo == 400) Angulo = 0;
    }
}

double cgeo_Geometria1::GF_Distancia(double X1, double Y1, double X2, double Y2) {
    return Chk(std::sqrt((Y1 - Y2) * (Y1 - Y2) + (X1 - X2) * (X1 - X2)));
}

double cgeo_Geometria1::GF_Distancia_S(float X1, float Y1, float X2, float Y2) {
    return GF_Distancia(X1, Y1, X2, Y2);
}

void cgeo_Geometria1::GR_XY_de_AngDist(double Xinic, double Yinic, double Angulo,
                                       double Distancia, double& X, double& Y) {
    X = Chk(Xinic + std::sin(Angulo * kGradARad) * Distancia);
    Y = Chk(Yinic + std::cos(Angulo * kGradARad) * Distancia);
}

void cgeo_Geometria1::GR_Intersec_2_Rectas_S(float R1x1, float R1y1, float R1x2, float R1y2,
                                             float R2x1, float R2y1, float R2x2, float R2y2,
                                             float& X, float& Y, bool& Paralelas) {
    // Seeded with the caller's values because X is not assigned when the lines are parallel.
    double dx = X, dy = Y;
    GR_Intersec_2_Rectas(R1x1, R1y1, R1x2, R1y2, R2x1, R2y1, R2x2, R2y2, dx, dy, Paralelas);
    X = vb::CSng(dx);
    Y = vb::CSng(dy);
}

void cgeo_Geometria1::GR_Intersec_2_Rectas(double R1x1, double R1y1, double R1x2, double R1y2,
                                           double R2x1, double R2y1, double R2x2, double R2y2,
                                           double& X, double& Y, bool& Paralelas) {
    Paralelas = false;
    auto entre = [](double v, double a, double b) {
        return (a <= v && v <= b) || (b <= v && v <= a);
    };
    const bool h1 = R1y1 == R1y2, v1 = R1x1 == R1x2, h2 = R2y1 == R2y2, v2 = R2x1 == R2x2;
    if (h1 && v2 && entre(R2x1, R1x1, R1x2)) { X = R2x2; Y = R1y1; return; }
    if (h2 && v1 && entre(R1x1, R2x1, R2x2)) { X = R1x1; Y = R2y2; return; }
    if (R1x1 == R2x1 && R1y1 == R2y1 && R1x2 == R2x2 && R1y2 == R2y2) { X = R1x1; Y = R1y1; return; }
    if (R1x1 == R2x2 && R1y1 == R2y2 && R1x2 == R2x1 && R1y2 == R2y1) { X = R1x1; Y = R1y1; return; }
    // A shared end is returned with its exact coordinates, free of the rounding the divisions
    // below would add.
    if (R1x1 == R2x1 && R1y1 == R2y1) { X = R1x1; Y = R1y1; return; }
    if (R1x2 == R2x2 && R1y2 == R2y2) { X = R1x2; Y = R1y2; return; }
    if (R1x1 == R2x2 && R1y1 == R2y2) { X = R1x1; Y = R1y1; return; }
    if (R1x2 == R2x1 && R1y2 == R2y1) { X = R1x2; Y = R1y2; return; }
    if (h1 && v2) { X = R2x1; Y = R1y1; return; }
    if (v1 && h2) { X = R1x1; Y = R2y2; return; }
    if (v1) {
        X = R1x1;
        Y = v2 ? R2y2 : Chk(Div((R1x1 - R2x2) * (R2y1 - R2y2), R2x1 - R2x2) + R2y2);
        return;
    }
    if (v2) {
        X = R2x1;
        Y = Chk(Div((R2x2 - R1x1) * (R1y2 - R1y1), R1x2 - R1x1) + R1y1);
        return;
    }
    double a, b;
    // a and b are x over y slopes. Vertical lines have already returned, so 0 marks a horizontal
    // line, whose Y is known at once. Two horizontals both give 0 and so count as parallel.
    if (h1) { Y = R1y2; a = 0; } else { a = Div(R1x2 - R1x1, R1y2 - R1y1); }
    if (h2) { Y = R2y2; b = 0; } else { b = Div(R2x1 - R2x2, R2y1 - R2y2); }
    if (a == b) {
        Paralelas = true;
        return;
    }
    if (a != 0 && b != 0) {
        // Equates x on both lines and solves for Y. For (0,0)-(2,2) and (0,2)-(2,0), a = 1 and b =
        // -1, so Y = 2 / 2 = 1 and X = (1 - 2) * -1 + 0 = 1.
        Y = Div(a * R1y1 - b * R2y2 + R2x2 - R1x1, a - b);
        X = Chk((Y - R2y1) * b + R2x1);
    } else if (a == 0) {
        X = Chk((Y - R2y1) * b + R2x1);
    } else {
        X = Chk((Y - R1y1) * a + R1x1);
    }
    if (std::fabs(X) > kLejos || std::fabs(Y) > kLejos) {
        X = R1x2;
        Y = R1y2;
    }
}

void cgeo_Geometria1::GR_Se_cortan_2_rectas(double R1x1, double R1y1, double R1x2,
                                            double R1y2, double R2x1, double R2y1,
                                            double R2x2, double R2y2, double& X, double& Y,
                                            bool& SECORTAN) {
    bool par = false;
    GR_Intersec_2_Rectas(R1x1, R1y1, R1x2, R1y2, R2x1, R2y1, R2x2, R2y2, X, Y, par);
    SECORTAN = false;
    if (par) return;
    auto dist = [](double ax, double ay, double bx, double by) {
        return vb::Pow((ax - bx) * (ax - bx) + (ay - by) * (ay - by), 0.5);
    };
    const double dA = dist(X, Y, R2x1, R2y1), dB = dist(X, Y, R2x2, R2y2);
    const double L2 = dist(R2x1, R2y1, R2x2, R2y2);
    // On segment 2 the distances to both ends add up to its length, with 0.01 allowed for
    // rounding. For length 10, 4 + 6 passes, while 12 + 2 is outside. X and Y still hold the
    // lines' intersection when SECORTAN is false.
    if (dA + dB - 0.01 > L2) return;
    const double dC = dist(X, Y, R1x1, R1y1), dD = dist(X, Y, R1x2, R1y2);
    const double L1 = dist(R1x1, R1y1, R1x2, R1y2);
    if (dC + dD - 0.01 < L1) {
        SECORTAN = true;
        return;
    }
    if (std::fabs(X) > kLejos || std::fabs(Y) > kLejos) {
        X = R1x2;
        Y = R1y2;
    }
}

bool cgeo_Geometria1::GF_Se_cortan_2_rectas(double R1x1, double R1y1, double R1x2,
                                            double R1y2, double R2x1, double R2y1,
                                            double R2x2, double R2y2, double& X, double& Y) {
    bool c = false;
    GR_Se_cortan_2_rectas(R1x1, R1y1, R1x2, R1y2, R2x1, R2y1, R2x2, R2y2, X, Y, c);
    return c;
}

double cgeo_Geometria1::GF_angulo_3_puntos(double P1x, double P1y, double P2x, double P2y,
                                           double P3x, double P3y) {
    double a1 = 0, a2 = 0, d = 0;
    // Both azimuths start at P2, the vertex of the angle.
    GR_AngDist_de_1Recta(P2x, P2y, P1x, P1y, a1, d);
    GR_AngDist_de_1Recta(P2x, P2y, P3x, P3y, a2, d);
    double r = std::fabs(a2 - a1);
    // Takes the smaller of the two angles: azimuths 350 and 50 differ by 300, which becomes 100.
    // The result stays between 0 and 200.
    if (r > 200) r = 400 - r;
    return r;
}

void cgeo_Geometria1::GR_Paralela(double X1, double Y1, double X2, double Y2, double& RX1,
                                  double& RY1, double& RX2, double& RY2, double distanc) {
    double a = 0, d = 0;
    GR_AngDist_de_1Recta(X1, Y1, X2, Y2, a, d);
    // Subtracting the direction a - 100 shifts the line to its right for a positive distanc and to
    // its left for a negative one. Going north, a = 0 and s = -1, so X grows by distanc.
    const double s = std::sin((a - 100) * kGradARad), c = std::cos((a - 100) * kGradARad);
    RX1 = Chk(X1 - s * distanc);
    RY1 = Chk(Y1 - c * distanc);
    RX2 = Chk(X2 - s * distanc);
    RY2 = Chk(Y2 - c * distanc);
}
