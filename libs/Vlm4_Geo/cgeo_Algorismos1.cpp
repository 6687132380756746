/*
 * Answers plane geometry questions about points, segments, triangles and polylines, mostly in
 * double; the variants taking float generally widen their arguments, call the double version and
 * narrow the result. Two file-local helpers carry the main load: one intersects unbounded lines,
 * the other measures from a point to a bounded segment. Cutting a polyline builds on these: each
 * side is tested for contact, intersected, and the cuts are then sorted by distance and thinned of
 * repeats. Heights and slopes reuse the same intersection, distance and azimuth methods. No state
 * passes between calls, so their order is free.
 */
#include "libs/Vlm4_Geo/cgeo_Algorismos1.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "libs/Vlm4_Geo/burbuja.h"
#include "libs/Vlm4_Geo/cgeo_Geometria1.h"
#include "libs/Vlm4_Geo/predicados.h"
#include "libs/Vlm4_Geo/vb.h"

using namespace vlm::geo;
using vb::Chk;
using vb::Div;

namespace {
// Azimut pairs this value with 6.283185308, exactly twice it, so half and full turns convert to
// 200 and 400 grads without a mismatch.
constexpr double kPi = 3.141592654;
// Radians in one grad, pi / 200.
constexpr double kGradARad = 0.01570796327;

// The four cases of the intersection of two lines given by two points each.
bool interseccion_rectas(double X1, double Y1, double X2, double Y2, double x3, double y3,
                         double X4, double Y4, double& xi, double& yi) {
    // Neither line is vertical, so both are written y = m x + b. For (0,0)-(2,2) and (0,2)-(2,0):
    // m1 = 1, b1 = 0, m2 = -1, b2 = 2, giving xi = 2 / 2 = 1 and yi = 1.
    if (X1 != X2 && x3 != X4) {
        const double m1 = Div(Y2 - Y1, X2 - X1);
        const double b1 = Chk(Y1 - m1 * X1);
        const double m2 = Div(Y4 - y3, X4 - x3);
        const double b2 = Chk(y3 - m2 * x3);
        // Parallel lines would divide by zero below. The comparison is exact, and xi and yi keep
        // their former values.
        if (m1 == m2) return false;
        xi = Div(b2 - b1, m1 - m2);
        yi = Chk(b1 + m1 * xi);
        return true;
    }
    if (X1 != X2) {
        xi = x3;
        yi = Chk(Y1 + Div((Y2 - Y1) * (x3 - X1), X2 - X1));
        return true;
    }
    if (x3 != X4) {
        xi = X1;
        yi = Chk(y3 + Div((Y4 - y3) * (X1 - x3), X4 - x3));
        return true;
    }
    // Two vertical lines have no single intersection, even when they are the same line.
    return false;
}

// Nearest point of segment 1-2 to P, and the distance to it.
double distancia_a_segmento(double Px, double Py, double RX1, double RY1, double RX2,
                            double RY2) {
    const double dx = RX2 - RX1, dy = RY2 - RY1;
    double nx = RX1, ny = RY1;
    // A segment of no length would divide by zero, so its first end stands as the nearest point.
    if (!(dx == 0 && dy == 0)) {
        // t is the place of P's projection along the segment, 0 at end 1 and 1 at end 2. For P
        // (3,4) and (0,0)-(10,0), t = 30 / 100 = 0.3, the foot is (3,0) and the distance 4. Below
        // 0 the nearest point stays at end 1.
        const double t = Div(dx * (Px - RX1) + dy * (Py - RY1), dy * dy + dx * dx);
        if (t > 1) {
            nx = RX2;
            ny = RY2;
        } else if (t >= 0) {
            nx = RX1 + t * dx;
            ny = RY1 + t * dy;
        }
    }
    return Chk(std::sqrt((Px - nx) * (Px - nx) + (Py - ny) * (Py - ny)));
}
}  // namespace

bool cgeo_Algorismos1::se_cruzan_2lineass_s(float X1, float Y1, float X2, float Y2, float x3,
                                            float y3, float X4, float Y4) {
    return Se_cruzan_2lineas(X1, Y1, X2, Y2, x3, y3, X4, Y4);
}

// Crossing or touching closed segments, by the exact predicates. Collinear
// segments on one line count only when they share a point.
bool cgeo_Algorismos1::Se_cruzan_2lineas(double X1, double Y1, double X2, double Y2, double x3,
                                         double y3, double X4, double Y4) {
    return pred::segmentos_se_tocan(X1, Y1, X2, Y2, x3, y3, X4, Y4);
}

bool cgeo_Algorismos1::Intersec_XY_2lineas_s(float X1, float Y1, float X2, float Y2, float x3,
                                             float y3, float X4, float Y4, float& xi,
                                             float& yi) {
    // Starting from zero means the float outputs become 0 when there is no intersection, whereas
    // the double version leaves the caller's values alone.
    double dxi = 0, dyi = 0;
    const bool r = Intersec_XY_2lineas(X1, Y1, X2, Y2, x3, y3, X4, Y4, dxi, dyi);
    xi = vb::CSng(dxi);
    yi = vb::CSng(dyi);
    return r;
}

bool cgeo_Algorismos1::Intersec_XY_2lineas(double X1, double Y1, double X2, double Y2,
                                           double x3, double y3, double X4, double Y4,
                                           double& xi, double& yi) {
    return interseccion_rectas(X1, Y1, X2, Y2, x3, y3, X4, Y4, xi, yi);
}

bool cgeo_Algorismos1::Cruce_XY_2lineas_s(float X1, float Y1, float X2, float Y2, float x3,
                                          float y3, float X4, float Y4, float& xi, float& yi) {
    double dxi = 0, dyi = 0;
    const bool r = Cruce_XY_2lineas(X1, Y1, X2, Y2, x3, y3, X4, Y4, dxi, dyi);
    xi = vb::CSng(dxi);
    yi = vb::CSng(dyi);
    return r;
}

bool cgeo_Algorismos1::Cruce_XY_2lineas(double X1, double Y1, double X2, double Y2, double x3,
                                        double y3, double X4, double Y4, double& xi,
                                        double& yi) {
    // The contact test limits the answer to the segments themselves. Overlapping segments on one
    // line pass it but still give false: (0,0)-(2,0) and (1,0)-(3,0) have equal slopes and so no
    // single point.
    if (!Se_cruzan_2lineas(X1, Y1, X2, Y2, x3, y3, X4, Y4)) return false;
    return interseccion_rectas(X1, Y1, X2, Y2, x3, y3, X4, Y4, xi, yi);
}

void cgeo_Algorismos1::Linea_a_puntos_s(ISuperficiePSet& f, float X1, float Y1, float X2,
                                        float Y2) {
    Linea_a_puntos(f, X1, Y1, X2, Y2);
}

void cgeo_Algorismos1::Linea_a_puntos(ISuperficiePSet& f, double X1, double Y1, double X2,
                                      double Y2) {
    // The differences become 16-bit integers, so the line's extent is limited to that range and
    // the drawn slope is that of whole-unit offsets.
    const std::int16_t dx = vb::CInt(X2 - X1);
    const std::int16_t dy = vb::CInt(Y2 - Y1);
    // One more than the longer side, which keeps each step under one unit and n above zero. With
    // dx = 3 and dy = 0, n = 4 and sx = 0.75: x runs 0.5, 1.25, 2, 2.75 from X1, and the last call
    // draws 3.5.
    const std::int16_t n = vb::CInt(static_cast<double>(std::max(std::abs(dx), std::abs(dy))) + 1);
    const double sx = static_cast<double>(dx) / n, sy = static_cast<double>(dy) / n;
    double x = X1 + 0.5, y = Y1 + 0.5;
    for (int i = 1; i <= n; ++i) {
        f.PSet(0, x, y, 0);
        x += sx;
        y += sy;
    }
    // The loop stops one step short; this point sits at the full offset dx, dy.
    f.PSet(0, x, y, 0);
}

void cgeo_Algorismos1::Azimut_s(float dx, float dy, float& aZ) {
    double a = 0;
    Azimut(dx, dy, a);
    aZ = vb::CSng(a);
}

void cgeo_Algorismos1::Azimut(double dx, double dy, double& aZ) {
    if (dy != 0) {
        // dx over dy, not dy over dx, measures from north. For dx = 1, dy = -1 the arctangent is
        // -pi/4, adding pi gives 3pi/4, or 150 grads. For dx = -1, dy = 1 it is -pi/4 again, and
        // the full turn added below gives 350.
        double a = vb::Atn(Div(dx, dy));
        if (dy < 0) a += kPi;
        if (a < 0) a += 6.283185308;
        aZ = a * 200 / kPi;
    } else if (dx > 0) {
        aZ = 100;  // (pi / 2) converted: exactly a quarter turn
    } else if (dx < 0) {
        aZ = 300;
    } else {
        // About 63598, which a caller can tell from a real azimuth.
        aZ = 999 * 200 / kPi;  // coincident points: a value outside the turn
    }
}

float cgeo_Algorismos1::Distancia_Punto_Punto_l(std::int32_t X1, std::int32_t Y1,
                                                std::int32_t X2, std::int32_t Y2) {
    // Signed overflow is undefined in C++, so each subtraction is checked and reported as
    // Desbordamiento instead.
    auto resta = [](std::int32_t a, std::int32_t b) {
        std::int32_t r;
        if (__builtin_sub_overflow(a, b, &r)) vb::Falla(err::Desbordamiento);
        return r;
    };
    auto absl = [](std::int32_t a) {
        // The smallest 32-bit value has no positive counterpart, so it cannot be negated.
        if (a == std::numeric_limits<std::int32_t>::min()) vb::Falla(err::Desbordamiento);
        return a < 0 ? -a : a;
    };
    // Lines along an axis skip the squares and so accept far longer distances than oblique ones.
    if (X2 == X1) return static_cast<float>(absl(resta(Y2, Y1)));
    if (Y2 == Y1) return static_cast<float>(absl(resta(X2, X1)));
    const std::int32_t dy = resta(Y2, Y1), dx = resta(X2, X1);
    std::int32_t dy2, dx2, s;
    // The sum of squares must fit in 32 bits. Oblique distances therefore end near 46340, whose
    // square is 2147395600; the square of 46341 already overflows.
    if (__builtin_mul_overflow(dy, dy, &dy2) || __builtin_mul_overflow(dx, dx, &dx2) ||
        __builtin_add_overflow(dy2, dx2, &s)) {
        vb::Falla(err::Desbordamiento);
    }
    return static_cast<float>(std::sqrt(static_cast<double>(s)));
}

float cgeo_Algorismos1::Distancia_Punto_Linea_s(float Px, float Py, float X1, float Y1,
                                                float X2, float Y2) {
    return vb::CSng(Distancia_Punto_Linea(Px, Py, X1, Y1, X2, Y2));
}

double cgeo_Algorismos1::Distancia_Punto_Linea(double Px, double Py, double RX1, double RY1,
                                               double RX2, double RY2) {
    return distancia_a_segmento(Px, Py, RX1, RY1, RX2, RY2);
}

float cgeo_Algorismos1::Toca_Punto_Recta_s(float Px, float Py, float X1, float Y1, float X2,
                                           float Y2, float tolerancia) {
    return static_cast<float>(Toca_Punto_Recta(Px, Py, X1, Y1, X2, Y2, tolerancia));
}

// A segment whose ends coincide is measured as the point it is.
double cgeo_Algorismos1::Toca_Punto_Recta(double Px, double Py, double X1, double Y1,
                                          double X2, double Y2, double tolerancia) {
    // Answers -1 for touching and 0 for not touching. The comparison is strict, so with tolerance
    // 0 even a point on the segment gives 0, while Toca_Punto_Recta_SN accepts it.
    return distancia_a_segmento(Px, Py, X1, Y1, X2, Y2) < tolerancia ? -1.0 : 0.0;
}

double cgeo_Algorismos1::Toca_Punto_Recta_sSN(float Px, float Py, float X1, float Y1, float X2,
                                              float Y2, float tolerancia) {
    return Toca_Punto_Recta(Px, Py, X1, Y1, X2, Y2, tolerancia);
}

bool cgeo_Algorismos1::Toca_Punto_Recta_SN(double Px, double Py, double X1, double Y1,
                                           double X2, double Y2, double tolerancia) {
    return distancia_a_segmento(Px, Py, X1, Y1, X2, Y2) <= tolerancia;
}

float cgeo_Algorismos1::Longitud_Linea_s(float x0, float y0, float X1, float Y1, float X2,
                                         float Y2) {
    return vb::CSng(Longitud_Linea(x0, y0, X1, Y1, X2, Y2));
}

double cgeo_Algorismos1::Longitud_Linea(double x0, double y0, double X1, double Y1, double X2,
                                        double Y2) {
    // Measures to the unbounded line through 1 and 2, despite the name. For (0,0)-(4,3) and the
    // point (8,0) the result is 24 / 5 = 4.8, while the distance to the segment is 5, from its end
    // (4,3). Vertical and horizontal lines need one subtraction only.
    if (X1 == X2) return std::fabs(X1 - x0);
    if (Y1 != Y2) {
        const double dx = X2 - X1, dy = Y2 - Y1;
        return Div(std::fabs(dy * x0 - dx * y0 + Y1 * X2 - X1 * Y2), std::sqrt(dy * dy + dx * dx));
    }
    return std::fabs(Y1 - y0);
}

namespace {
// Places T on the line through P and q: 1 beyond P, 3 beyond q, 2 between them. With P at x = 0
// and q at x = 10 on a level line, T at -5 gives 1, at 15 gives 3 and at 4 gives 2. The
// comparisons are strict, so T on either end gives 2.
template <class T>
std::int16_t posicion_en_recta(T Px, T Py, T qx, T qy, T Tx, T Ty) {
    if ((qx < Px && Px < Tx) || (qy < Py && Py < Ty)) return 1;
    if ((Tx < Px && Px < qx) || (Ty < Py && Py < qy)) return 1;
    if ((Px < qx && qx < Tx) || (Py < qy && qy < Ty)) return 3;
    if ((Tx < qx && qx < Px) || (Ty < qy && qy < Py)) return 3;
    return 2;
}
}  // namespace

std::int16_t cgeo_Algorismos1::PntOnLine(double Px, double Py, double qx, double qy, double Tx,
                                         double Ty) {
    // There is no alignment test here: T must already be on the line, and the result is 1, 2 or 3.
    return posicion_en_recta(Px, Py, qx, qy, Tx, Ty);
}

std::int16_t cgeo_Algorismos1::PntOnLine_s(float Px, float Py, float qx, float qy, float Tx,
                                           float Ty) {
    const float m = std::max(std::fabs(qx - Px), std::fabs(qy - Py));
    const float c = (Tx - Px) * (qy - Py) - (qx - Px) * (Ty - Py);
    // c is twice the area of triangle P, q, T. For P (0,0), q (10,0), T (4,1), |c| = 10 reaches m
    // = 10 and the answer is 0; T (4,0.5) gives 5 and counts as on the line. Coincident P and q
    // make m zero, so the answer is 0.
    if (std::fabs(c) >= m) return 0;
    return posicion_en_recta(Px, Py, qx, qy, Tx, Ty);
}

bool cgeo_Algorismos1::Pto_en_Poligono_d(const VArray<double>&, const VArray<double>&,
                                         std::int32_t, double, double, std::int16_t*) {
    // The Loc output is not written, so the caller's variable keeps its value.
    MsgBox("obsoleto");
    return false;
}

bool cgeo_Algorismos1::Pto_en_Poligono(const VArray<float>&, const VArray<float>&,
                                       std::int32_t, float, float, std::int16_t&) {
    MsgBox("obsoleto");
    return false;
}

float cgeo_Algorismos1::Atan2(double Y, double X) {
    // Radians counterclockwise from the X axis, from -pi to pi. Y = 0 with negative X gives pi,
    // and the origin gives 0 without dividing.
    const double pi = 4 * std::atan(1.0);
    double r;
    if (X > 0) {
        r = std::atan(Y / X);
    } else if (X < 0) {
        if (Y > 0) r = std::atan(Y / X) + pi;
        else if (Y < 0) r = std::atan(Y / X) - pi;
        else r = pi;
    } else {
        r = Y > 0 ? pi / 2 : (Y < 0 ? -pi / 2 : 0.0);
    }
    return static_cast<float>(r);
}

float cgeo_Algorismos1::Atn2(double X, double& Y) {
    // Y is a reference, so a zero is replaced in the caller's own variable too; this keeps the
    // division below valid.
    if (Y == 0) Y = 1E-09;
    return vb::CSng((vb::Atn(Div(std::fabs(X), std::fabs(Y))) * vb::Sgn(X) - 3.141592 / 2) *
                    vb::Sgn(Y));
}

float cgeo_Algorismos1::Arccos(float sRadians) {
    // The argument is a cosine and the result is in radians. At 1 or -1, or slightly past them
    // through rounding, the root would be zero or undefined, so the end values are returned
    // directly.
    const float v = 1.0f - sRadians * sRadians;
    if (v <= 0) return sRadians > 0 ? 0.0f : 3.1415f;
    return static_cast<float>(std::atan(-sRadians / std::sqrt(static_cast<double>(v))) +
                              2 * std::atan(1.0));
}

float cgeo_Algorismos1::An360(float An) {
    if (An == 0) return 0;
    // Grads to degrees: 100 becomes 90. An400 is the inverse.
    return static_cast<float>(An / 1.11111111111111);
}

float cgeo_Algorismos1::An400(float An) {
    if (An == 0) return 0;
    return vb::CSng(An * 1.11111111111111);
}

float cgeo_Algorismos1::GetAngle3P(float X1, float Y1, float X2, float Y2, float x3, float y3) {
    auto d = [](double ax, double ay, double bx, double by) {
        return std::sqrt((bx - ax) * (bx - ax) + (by - ay) * (by - ay));
    };
    // Each length is named for the side it measures: A lies opposite point 1, so the half-angle
    // formula below yields the angle at point 1.
    const double A = d(X2, Y2, x3, y3), B = d(X1, Y1, X2, Y2), C = d(X1, Y1, x3, y3);
    double alfa = 0;
    if (A != 0 && B != 0 && C != 0) {
        const double s = (A + B + C) * 0.5;
        // Rounding can leave the half perimeter below a side when the points are nearly in line;
        // the root would then be of a negative number.
        if (s < C || s < A || s < B) return 0;
        // From here on a failing step is skipped and the angle keeps its value.
        try {
            const double base = Div(Div((s - B) * (s - C), s), s - A);
            // 63.66 is 200 / pi, so alfa is in grads until An360 turns it into degrees. For 1
            // (0,0), 2 (1,1), 3 (1,0) it is 50 grads, then 45 degrees.
            alfa = 2 * vb::Atn(vb::Pow(base, 0.5)) * 63.66197722844561;
        } catch (const ErrorGeo&) {
        }
        try {
            alfa = An360(vb::CSng(alfa));
        } catch (const ErrorGeo&) {
        }
    }
    // The position of point 2 seen from point 1 now selects the quadrant. When 1 and 2 differ
    // along one axis only, the computed angle is replaced by a fixed quarter turn and point 3 has
    // no influence.
    if (X1 == X2) {
        if (Y1 > Y2) alfa = 270;
        else if (Y1 < Y2) alfa = 90;
    } else if (Y1 == Y2) {
        alfa = X1 > X2 ? 180 : 0;
    } else if (X1 > X2 && Y1 < Y2) {
        alfa = 180 - alfa;
    } else if (X1 > X2 && Y1 > Y2) {
        alfa = alfa + 180;
    } else if (X1 < X2 && Y1 > Y2) {
        alfa = 360 - alfa;
    }
    return static_cast<float>(alfa);
}

// ---- Heights, alignments and cuts ------------------------------------------

double cgeo_Algorismos1::Triangulo_Cota_1p_interior(double Vx1, double Vy1, double Vz1,
                                                    double Vx2, double Vy2, double Vz2,
                                                    double Vx3, double Vy3, double Vz3,
                                                    double Px, double Py) {
    double xi = 0, yi = 0;
    // The line from vertex 1 through P is carried on to side 2-3, the height is interpolated
    // there, and then back along the line to P. With heights 0, 10, 20 at (0,0), (10,0), (0,10)
    // and P (2.5,2.5), the side is met at (5,5) with zI = 15, and P gets 7.5. Without an
    // intersection the result is 0.
    if (!Intersec_XY_2lineas(Vx1, Vy1, Px, Py, Vx2, Vy2, Vx3, Vy3, xi, yi)) return 0;
    const double zI = Cota_en_alineacion(Vx2, Vy2, Vz2, Vx3, Vy3, Vz3, xi, yi);
    return Cota_en_alineacion(Vx1, Vy1, Vz1, xi, yi, zI, Px, Py);
}

double cgeo_Algorismos1::Cota_en_alineacion(double X1, double Y1, double Z1, double X2,
                                            double Y2, double z2, double Px, double Py) {
    // Interpolates backwards from end 2. With heights 10 and 20 over a length of 100 and P 30 from
    // end 1, d2 = 70 and the result is 20 - 70 * 10 / 100 = 13. Distances carry no sign, so P must
    // be on end 1's side of end 2.
    const double L = Chk(std::sqrt((X2 - X1) * (X2 - X1) + (Y2 - Y1) * (Y2 - Y1)));
    const double d2 = Chk(std::sqrt((X2 - Px) * (X2 - Px) + (Y2 - Py) * (Y2 - Py)));
    if (L == 0) return z2;
    return Chk(z2 - Div(d2 * (z2 - Z1), L));
}

double cgeo_Algorismos1::Triangulo_pendiente(double Vx1, double Vy1, double Vz1, double Vx2,
                                             double Vy2, double Vz2, double Vx3, double Vy3,
                                             double Vz3) {
    try {
        if (Vz1 == Vz2 && Vz2 == Vz3) return 0;
        struct V {
            double x, y, z;
        };
        const V v1{Vx1, Vy1, Vz1}, v2{Vx2, Vy2, Vz2}, v3{Vx3, Vy3, Vz3};
        V L{}, M{}, H{};
        // Sorts the vertices into low L, middle M and high H. The three tests are not exclusive:
        // when two vertices share the lowest height, the later block replaces the earlier choice.
        if (Vz1 <= Vz2 && Vz1 <= Vz3) {
            L = v1;
            if (Vz2 < Vz3) { M = v2; H = v3; } else { M = v3; H = v2; }
        }
        if (Vz2 <= Vz1 && Vz2 <= Vz3) {
            L = v2;
            if (Vz1 < Vz3) { M = v1; H = v3; } else { M = v3; H = v1; }
        }
        if (Vz3 <= Vz2 && Vz3 <= Vz1) {
            L = v3;
            if (Vz2 < Vz1) { M = v2; H = v1; } else { M = v1; H = v2; }
        }
        // A level edge is already a contour line, so the slope is the rise from it over the
        // distance to the third vertex, in percent: a rise of 1 over 5 gives 20. Taking this case
        // first also keeps L.z and M.z different for the division in XY_de_Z_en_Recta.
        if (L.z == M.z) {
            const double d = Distancia_Punto_Linea(H.x, H.y, L.x, L.y, M.x, M.y);
            return d == 0 ? 0 : std::fabs(Div((H.z - L.z) * 100, d));
        }
        if (H.z == M.z) {
            const double d = Distancia_Punto_Linea(L.x, L.y, H.x, H.y, M.x, M.y);
            return d == 0 ? 0 : std::fabs(Div((M.z - L.z) * 100, d));
        }
        // With no level edge, a contour is built at half height: its points are the middle of L-H
        // and the point of line L-M at height cz. That second point falls past M when M is lower
        // than cz.
        const double cx = (L.x + H.x) / 2, cy = (L.y + H.y) / 2, cz = (H.z + L.z) / 2;
        double px = 0, py = 0;
        XY_de_Z_en_Recta(L.x, L.y, L.z, M.x, M.y, M.z, px, py, cz);
        const double d = Distancia_Punto_Linea(L.x, L.y, cx, cy, px, py);
        return d == 0 ? 0 : std::fabs(Div((cz - L.z) * 100, d));
    } catch (const ErrorGeo&) {
        return 0;
    }
}

void cgeo_Algorismos1::recta_Angulo_y_Dist(double R1x1, double R1y1, double R1x2, double R1y2,
                                           double& Angulo, double& Distancia) {
    // The same azimuth and distance as the plane geometry class gives.
    cgeo_Geometria1().GR_AngDist_de_1Recta(R1x1, R1y1, R1x2, R1y2, Angulo, Distancia);
}

void cgeo_Algorismos1::XY_de_Z_en_Recta(double RX1, double RY1, double rZ1, double RX2,
                                        double RY2, double rZ2, double& Px, double& Py,
                                        double PZ) {
    double a = 0, L = 0;
    recta_Angulo_y_Dist(RX1, RY1, RX2, RY2, a, L);
    // Distance from end 1 in proportion to the height: from 10 to 20 over a length of 50, height
    // 13 lies at 15. Heights outside the pair extend the line, with d negative before end 1. rZ1
    // and rZ2 must differ.
    const double d = Div(L * (PZ - rZ1), rZ2 - rZ1);
    Px = Chk(RX1 + std::sin(a * kGradARad) * d);
    Py = Chk(RY1 + std::cos(a * kGradARad) * d);
}

void cgeo_Algorismos1::XY_dando_ANG_DIST(double Xbase, double YBase, double Angulo,
                                         double Distancia, double& XR, double& YR) {
    // Sine goes with X and cosine with Y because the angle starts at north: 100 grads and distance
    // 5 move X by 5 and Y by practically nothing.
    XR = Chk(Xbase + std::sin(Angulo * kGradARad) * Distancia);
    YR = Chk(YBase + std::cos(Angulo * kGradARad) * Distancia);
}

void cgeo_Algorismos1::Cortes_R1_con_Pol(double XR1, double YR1, double XR2, double YR2,
                                         std::int32_t Nv, const VArray<double>& Vx,
                                         const VArray<double>& Vy, std::int32_t& Pc,
                                         VArray<double>& Xc, VArray<double>& Yc) {
    Pc = 0;
    VArray<double> cx, cy;
    // Element 0 stays unused, so cut number Pc is also its index.
    cx.ReDim(0);
    cy.ReDim(0);
    // Sides run from vertex i - 1 to i. No side joins the last vertex to the first; a closed
    // outline needs its first vertex repeated at the end.
    for (std::int32_t i = 2; i <= Nv; ++i) {
        double xi = 0, yi = 0;
        if (Cruce_XY_2lineas(XR1, YR1, XR2, YR2, vb::En(Vx, i - 1), vb::En(Vy, i - 1),
                             vb::En(Vx, i), vb::En(Vy, i), xi, yi)) {
            ++Pc;
            cx.push_back(xi);
            cy.push_back(yi);
        }
    }
    // Without cuts Xc and Yc keep their earlier contents, so callers must look at Pc first.
    if (Pc == 0) return;
    VArray<double> dist;
    dist.ReDim(Pc);
    for (std::int32_t j = 1; j <= Pc; ++j) {
        dist[j] = std::sqrt((cx[j] - XR1) * (cx[j] - XR1) + (cy[j] - YR1) * (cy[j] - YR1));
    }
    VArray<std::int32_t> ind;
    Ordena_Distancias_con_Indice(Pc, dist, ind);
    Xc.ReDim(Pc);
    Yc.ReDim(Pc);
    std::int32_t k = 0;
    for (std::int32_t j = 1; j <= Pc; ++j) {
        const double x = cx[ind[j]], y = cy[ind[j]];
        // A cut through a vertex is found on both sides that meet there. Sorting puts such repeats
        // next to each other, so comparing with the last kept point is enough; it is dropped when
        // both coordinates differ by less than 0.001.
        if (k == 0 || x <= Xc[k] - 0.001 || x >= Xc[k] + 0.001 || y <= Yc[k] - 0.001 ||
            y >= Yc[k] + 0.001) {
            ++k;
            Xc[k] = x;
            Yc[k] = y;
        }
    }
    Xc.ReDimPreserve(k);
    Yc.ReDimPreserve(k);
    Pc = k;
}

void cgeo_Algorismos1::Ordena_Distancias_con_Indice(std::int32_t n,
                                                    const VArray<double>& valores,
                                                    VArray<std::int32_t>& indice) {
    if (n <= 0) return;
    // Reads each position through vb::En before sorting, because the key function indexes the
    // array directly.
    for (std::int32_t i = 1; i <= n; ++i) (void)vb::En(valores, i);
    const auto p =
        detail::Orden_Burbuja(n, [&](std::int32_t i) { return valores[static_cast<std::size_t>(i)]; });
    indice.ReDim(n);
    // Moves from the vector's base 0 to base 1. Values 5, 2, 9 give 2, 1, 3; equal values 4, 4
    // give 2, 1, since ties are exchanged.
    for (std::int32_t i = 1; i <= n; ++i) indice[i] = p[static_cast<std::size_t>(i) - 1];
}
