/*
 * Computes plane surveying geometry with free functions that keep no state: inputs come by value
 * and results leave through references or the return value. Azimuth and distance feed the routines
 * that offset, project and interpolate. Crossings follow two paths: one intersects the infinite
 * lines and then filters the point by distances to the ends, the other tests with signs which side
 * each end lies on before computing the point. The polyline routines walk the vertices from 1 to
 * n, one taking the first path and the other the second. Special cases are tested ahead of the
 * divisions they would upset, so the order of the branches matters.
 */
#include "app/core/util/topografia.h"

#include <cmath>
#include <vector>

#include "app/core/util/ordena.h"
#include "common/errores.h"

namespace {

// Must run before the loops that read Xp[i] and Yp[i] up to n. An n of 0 passes, since it asks for
// no segment.
void comprueba_indices(std::int32_t n, const VArray<double>& Xp, const VArray<double>& Yp) {
    if (n < 0 || n > Xp.UBound() || n > Yp.UBound()) throw vlm::VbError(9, "Subscript out of range");
}

bool finito(double v) { return std::isfinite(v); }

}  // namespace

// The axis cases are settled first, which keeps dx = 0 out of the division. The arc tangent
// measures from east counter-clockwise, so it is taken from 100 on the east side and from 300 on
// the west. For dx = 1, dy = 1, m is 50 and the azimuth 50; for dx = -1, dy = 1, m is -50 and the
// azimuth 350.
void Acimut_y_Distancia(double X1, double Y1, double X2, double Y2, double& az, double& D) {
    double dx = X2 - X1, dy = Y2 - Y1;
    D = std::sqrt(dx * dx + dy * dy);
    double a;
    if (D == 0) a = 0;
    else if (dy == 0) a = X2 >= X1 ? 100 : 300;
    else if (dx == 0) a = Y2 >= Y1 ? 0 : 200;
    else {
        double m = std::atan(dy / dx) * 400 / kDosPi;
        a = dx > 0 ? 100 - m : 300 - m;
    }
    if (a == 400) a = 0;
    az = a;
}

void Distancia_Acimut_2P(double X1, double Y1, double X2, double Y2, double& az, double& D) {
    Acimut_y_Distancia(X1, Y1, X2, Y2, az, D);
}

double Acimut_2P(double X1, double Y1, double X2, double Y2) {
    double az, D;
    Acimut_y_Distancia(X1, Y1, X2, Y2, az, D);
    return az;
}

double Distancia_2P(double X1, double Y1, double X2, double Y2) {
    return std::pow((X1 - X2) * (X1 - X2) + (Y1 - Y2) * (Y1 - Y2), 0.5);
}

void Polar_a_XY(double X0, double Y0, double az, double D, double& X, double& Y) {
    double x = X0 + std::sin(az * kGradARad) * D;
    double y = Y0 + std::cos(az * kGradARad) * D;
    X = x;
    Y = y;
}

// The length L is discarded, so D is not limited by it: a D longer than the segment lands past P2
// and a negative one behind P1.
void Punto_en_Direccion(double X1, double Y1, double X2, double Y2, double D, double& X, double& Y) {
    double az, L;
    Acimut_y_Distancia(X1, Y1, X2, Y2, az, L);
    Polar_a_XY(X1, Y1, az, D, X, Y);
}

void Segmento_Desplazado(double X1, double Y1, double X2, double Y2, double& X1d, double& Y1d, double& X2d,
                         double& Y2d, double D) {
    double az, L;
    Acimut_y_Distancia(X1, Y1, X2, Y2, az, L);
    // az - 100 points to the left of the direction of travel, and subtracting its components moves
    // to the right. Going from (0, 0) to (0, 10) with D = 2, az is 0, s is -2 and both X values
    // grow by 2. Coincident points have azimuth 0, so they shift east.
    double a = (az - 100) * kGradARad;
    double s = std::sin(a) * D, c = std::cos(a) * D;
    X1d = X1 - s;
    Y1d = Y1 - c;
    X2d = X2 - s;
    Y2d = Y2 - c;
}

double Distancia_Punto_Segmento(double PX, double PY, double X1, double Y1, double X2, double Y2) {
    double dx = X2 - X1, dy = Y2 - Y1;
    if (dx == 0 && dy == 0) return Distancia_2P(PX, PY, X1, Y1);
    // t is the position of the foot as a fraction of the segment; the zero-length test above
    // protects this division. For P = (3, 4) and the segment (0, 0)-(10, 0), t = 0.3, the foot is
    // (3, 0) and the distance 4. Outside 0..1 the nearest point is an end.
    double t = ((PX - X1) * dx + (PY - Y1) * dy) / (dx * dx + dy * dy);
    if (t < 0) return Distancia_2P(PX, PY, X1, Y1);
    if (t > 1) return Distancia_2P(PX, PY, X2, Y2);
    return Distancia_2P(PX, PY, X1 + t * dx, Y1 + t * dy);
}

bool Punto_Cerca_Segmento(double PX, double PY, double X1, double Y1, double X2, double Y2, double tol) noexcept {
    double d = Distancia_Punto_Segmento(PX, PY, X1, Y1, X2, Y2);
    return d <= tol;  // a NaN distance (failed arithmetic) leaves false
}

void Proyecta_Punto_en_Segmento(double PX, double PY, double X1, double Y1, double Z1, double X2, double Y2,
                                double Z2, double& X, double& Y, double& Z, std::int32_t& posicion) {
    double az, L;
    Acimut_y_Distancia(X1, Y1, X2, Y2, az, L);
    double AX, AY, BX, BY;
    // The perpendicular is given by two points on either side of P. The 10000 is no search limit,
    // because the crossing below treats both pairs as infinite lines.
    Polar_a_XY(PX, PY, az - 100, 10000, AX, AY);
    Polar_a_XY(PX, PY, az + 100, 10000, BX, BY);
    bool paralelas = false;
    double fx = X, fy = Y;
    Interseccion_Segmentos(X1, Y1, X2, Y2, AX, AY, BX, BY, fx, fy, paralelas);
    X = fx;
    Y = fy;
    Z = Cota_Interpola_Segmento(X1, Y1, Z1, X2, Y2, Z2, fx, fy);
    double a1, d1, a2, d2;
    Acimut_y_Distancia(X1, Y1, fx, fy, a1, d1);
    Acimut_y_Distancia(X2, Y2, fx, fy, a2, d2);
    // A foot that lies e beyond an end makes d1 + d2 exceed L by 2e, hence 0.002 for a margin of
    // 0.001. With L = 10 and e = 0.0005 the sum is 10.001, and 9.999 < 10 gives 0.
    if (d1 + d2 - 0.002 < L) posicion = 0;
    else posicion = d1 < d2 ? 1 : 2;
}

// Height is measured back from P2: with Z1 = 0, Z2 = 10, a length of 10 and P at 4 from P2, the
// result is 10 - 4 * 10 / 10 = 6. The end tests come first, so a point practically on an end gets
// its exact height without rounding.
double Cota_Interpola_Segmento(double X1, double Y1, double Z1, double X2, double Y2, double Z2, double PX,
                               double PY) {
    if (PX - 0.001 < X1 && X1 < PX + 0.001 && PY - 0.001 < Y1 && Y1 < PY + 0.001) return Z1;
    if (PX - 0.001 < X2 && X2 < PX + 0.001 && PY - 0.001 < Y2 && Y2 < PY + 0.001) return Z2;
    double L = Distancia_2P(X1, Y1, X2, Y2);
    // Coincident ends have no slope to interpolate; this also avoids dividing by zero.
    if (L == 0) return Z2;
    double d = Distancia_2P(PX, PY, X2, Y2);
    return Z2 - d * (Z2 - Z1) / L;
}

// Extends the line from vertex 1 through P until it meets the line of the opposite side at Q,
// interpolates the height of Q along that side, and then that of P between vertex 1 and Q. With
// (0, 0, 0), (10, 0, 10), (0, 10, 10) and P = (2, 2), Q is (5, 5) at height 10 and P gets 4.
double Cota_en_Triangulo(double X1, double Y1, double Z1, double X2, double Y2, double Z2, double X3, double Y3,
                         double Z3, double PX, double PY) noexcept {
    // Besides giving exact vertex heights, this keeps P off vertex 1, where the line through both
    // would have no direction.
    if (PX == X1 && PY == Y1) return Z1;
    if (PX == X2 && PY == Y2) return Z2;
    if (PX == X3 && PY == Y3) return Z3;
    double QX = 0, QY = 0;
    if (!Interseccion_Rectas(X1, Y1, PX, PY, X2, Y2, X3, Y3, QX, QY)) return 0;
    double ZQ = Cota_Interpola_Segmento(X2, Y2, Z2, X3, Y3, Z3, QX, QY);
    double r = Cota_Interpola_Segmento(X1, Y1, Z1, QX, QY, ZQ, PX, PY);
    return finito(r) ? r : 0;
}

void Punto_de_Cota_en_Segmento(double X1, double Y1, double Z1, double X2, double Y2, double Z2, double& X,
                               double& Y, double Z) {
    double az, D;
    Acimut_y_Distancia(X1, Y1, X2, Y2, az, D);
    // Floating-point division would yield an infinity or a NaN here rather than an error, so the
    // error is raised explicitly and X, Y stay unwritten.
    if (Z2 - Z1 == 0) throw vlm::VbError(11, "Division by zero");
    // g is a signed distance from P1 and may run past either end. With heights 100 and 110, D = 50
    // and Z = 104, g is 20; with Z = 98 it is -10.
    double g = D * (Z - Z1) / (Z2 - Z1);
    double x = X1 + std::sin(az * kGradARad) * g;
    double y = Y1 + std::cos(az * kGradARad) * g;
    X = x;
    Y = y;
}

double Pendiente_Triangulo(double X1, double Y1, double Z1, double X2, double Y2, double Z2, double X3, double Y3,
                           double Z3) noexcept {
    // The function is noexcept, so an exception leaving it would end the program; the handler
    // turns it into 0.
    try {
        if (Z1 == Z2 && Z2 == Z3) return 0;
        const double Xs[3] = {X1, X2, X3}, Ys[3] = {Y1, Y2, Y3}, Zs[3] = {Z1, Z2, Z3};
        int lo = -1, mi = -1, hi = -1;
        // Sorts the vertices into lowest, middle and highest. On a tie for lowest the last such
        // vertex becomes lo and the other one mi, which the equality tests below rely on.
        for (int i = 0; i < 3; ++i) {
            int j = (i == 0) ? 1 : 0;
            int k = (i == 2) ? 1 : 2;
            if (Zs[i] <= Zs[j] && Zs[i] <= Zs[k]) {
                lo = i;
                if (Zs[j] < Zs[k]) {
                    mi = j;
                    hi = k;
                } else {
                    mi = k;
                    hi = j;
                }
            }
        }
        if (lo < 0) return 0;  // a NaN height: no vertex is lowest
        double r = 0;
        if (Zs[lo] == Zs[mi]) {
            double d = Distancia_Punto_Segmento(Xs[hi], Ys[hi], Xs[lo], Ys[lo], Xs[mi], Ys[mi]);
            r = d == 0 ? 0 : std::fabs((Zs[hi] - Zs[lo]) * 100 / d);
        } else if (Zs[hi] == Zs[mi]) {
            double d = Distancia_Punto_Segmento(Xs[lo], Ys[lo], Xs[hi], Ys[hi], Xs[mi], Ys[mi]);
            r = d == 0 ? 0 : std::fabs((Zs[mi] - Zs[lo]) * 100 / d);
        } else {
            // With three different heights, C is the middle of the lowest-highest side and Q the
            // point of the lowest-middle line at the same height zc, so C-Q is level. For (0, 0,
            // 0), (10, 0, 10), (0, 10, 20), C is (0, 5), Q is (10, 0), d is about 4.472 and the
            // slope about 223.6 %. The divisor inside the call is not zero, as equal lowest and
            // middle heights took the first branch.
            double CX = (Xs[lo] + Xs[hi]) / 2, CY = (Ys[lo] + Ys[hi]) / 2, zc = (Zs[hi] + Zs[lo]) / 2;
            double QX = 0, QY = 0;
            Punto_de_Cota_en_Segmento(Xs[lo], Ys[lo], Zs[lo], Xs[mi], Ys[mi], Zs[mi], QX, QY, zc);
            double d = Distancia_Punto_Segmento(Xs[lo], Ys[lo], CX, CY, QX, QY);
            r = d == 0 ? 0 : std::fabs((zc - Zs[lo]) * 100 / d);
        }
        return finito(r) ? r : 0;
    } catch (...) {
        return 0;
    }
}

void Interseccion_Segmentos(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4, double Y4,
                            double& X, double& Y, bool& paralelas) {
    paralelas = false;
    // A horizontal line against a vertical one needs no arithmetic, so the coordinates come out
    // exact.
    if (Y1 == Y2 && X3 == X4) {
        X = X3;
        Y = Y1;
        return;
    }
    if (X1 == X2 && Y3 == Y4) {
        X = X1;
        Y = Y3;
        return;
    }
    auto igual = [](double ax, double ay, double bx, double by) { return ax == bx && ay == by; };
    // A shared end is returned as it is, before any slope is compared. Identical segments
    // therefore give P1 with paralelas false.
    if ((igual(X1, Y1, X3, Y3) && igual(X2, Y2, X4, Y4)) || (igual(X1, Y1, X4, Y4) && igual(X2, Y2, X3, Y3)) ||
        igual(X1, Y1, X3, Y3)) {
        X = X1;
        Y = Y1;
        return;
    }
    if (igual(X2, Y2, X4, Y4)) {
        X = X2;
        Y = Y2;
        return;
    }
    if (igual(X1, Y1, X4, Y4)) {
        X = X1;
        Y = Y1;
        return;
    }
    if (igual(X2, Y2, X3, Y3)) {
        X = X2;
        Y = Y2;
        return;
    }
    if (X1 == X2) {
        X = X1;
        Y = (X3 == X4) ? Y4 : Y4 + (Y3 - Y4) * (X1 - X4) / (X3 - X4);
        return;
    }
    if (X3 == X4) {
        X = X3;
        Y = Y1 + (Y2 - Y1) * (X3 - X1) / (X2 - X1);
        return;
    }
    // From here on neither line is vertical, and k1, k2 are inverse slopes (dx / dy). A value of 0
    // thus marks a horizontal line, whose y has already been stored and only needs x from the
    // other line.
    double k1, k2, x = X, y = Y;
    if (Y1 == Y2) {
        k1 = 0;
        y = Y2;
    } else {
        k1 = (X2 - X1) / (Y2 - Y1);
    }
    if (Y3 == Y4) {
        k2 = 0;
        y = Y4;
    } else {
        k2 = (X3 - X4) / (Y3 - Y4);
    }
    // Must precede the general formula, which divides by k1 - k2. Two horizontal lines also end
    // here, both with 0.
    if (k1 == k2) {
        paralelas = true;
        Y = y;  // a horizontal pair has already set Y, as the system did
        return;
    }
    if (k1 != 0 && k2 != 0) {
        // For (0, 0)-(10, 10) and (0, 10)-(10, 0), k1 = 1 and k2 = -1, so y = 10 / 2 = 5 and x =
        // -1 * (5 - 10) + 0 = 5.
        y = (k1 * Y1 - k2 * Y4 + X4 - X1) / (k1 - k2);
        x = k2 * (y - Y3) + X3;
    } else if (k1 == 0) {
        x = k2 * (y - Y3) + X3;
    } else {
        x = k1 * (y - Y1) + X1;
    }
    // Beyond this the lines are taken as not meeting (near-parallel).
    if (std::fabs(x) > 9999999 || std::fabs(y) > 9999999) {
        // P2 is the answer then and paralelas stays false, so the flag does not tell the caller
        // about this case.
        x = X2;
        y = Y2;
    }
    X = x;
    Y = y;
}

namespace {

// Segmentos_se_Cortan, leaving the slopes it divides for (both segments
// not vertical) in m1 and m2: the crossing takes them rather than divide
// again, the same quotients.
bool se_cortan(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4, double Y4, double& m1,
               double& m2) {
    // Quick rejection when the bounding boxes are apart. The comparisons are strict, so boxes that
    // merely touch go on to the full test.
    if ((X1 < X3 && X1 < X4 && X2 < X3 && X2 < X4) || (X1 > X3 && X1 > X4 && X2 > X3 && X2 > X4)) return false;
    if ((Y1 < Y3 && Y1 < Y4 && Y2 < Y3 && Y2 < Y4) || (Y1 > Y3 && Y1 > Y4 && Y2 > Y3 && Y2 > Y4)) return false;
    if (X2 != X1 && X4 != X3) {
        m1 = (Y2 - Y1) / (X2 - X1), m2 = (Y4 - Y3) / (X4 - X3);
        if (m1 == m2) return false;
    }
    auto entre = [](double v, double a, double b) { return (v >= a && v <= b) || (v >= b && v <= a); };
    auto lados = [&](double ax, double ay, double bx, double by, double px, double py, double qx, double qy) {
        // For a slanted a-b, c3 and c4 tell by their sign on which side p and q lie; only the same
        // strict side fails, so a zero counts as touching. With a-b (0, 0)-(10, 10), p (0, 10) and
        // q (10, 0) they are 100 and -100. A horizontal or vertical a-b only needs its fixed
        // coordinate to lie between those of p and q.
        if (ax != bx && ay != by) {
            double c3 = (bx - ax) * (py - ay) - (by - ay) * (px - ax);
            double c4 = (bx - ax) * (qy - ay) - (by - ay) * (qx - ax);
            return !((c3 > 0 && c4 > 0) || (c3 < 0 && c4 < 0));
        }
        if (ay == by) return entre(ay, py, qy);
        return entre(ax, px, qx);
    };
    // Both directions are needed: one segment can straddle the line of the other without reaching
    // the segment itself.
    return lados(X1, Y1, X2, Y2, X3, Y3, X4, Y4) && lados(X3, Y3, X4, Y4, X1, Y1, X2, Y2);
}

}  // namespace

bool Segmentos_se_Cortan(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4, double Y4) {
    double m1 = 0, m2 = 0;
    return se_cortan(X1, Y1, X2, Y2, X3, Y3, X4, Y4, m1, m2);
}

bool Cruce_Segmentos(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4, double Y4,
                     double& X, double& Y) {
    double m1 = 0, m2 = 0;
    if (!se_cortan(X1, Y1, X2, Y2, X3, Y3, X4, Y4, m1, m2)) return false;
    auto cerca = [](double ax, double ay, double bx, double by) {
        return std::fabs(ax - bx) < 0.01 && std::fabs(ay - by) < 0.01;
    };
    // Snapping returns the end of the first segment, not the nearby one of the second. It runs
    // before the test for two verticals, so verticals joined at an end still give a point.
    if (cerca(X1, Y1, X3, Y3) || cerca(X1, Y1, X4, Y4)) {
        X = X1;
        Y = Y1;
        return true;
    }
    if (cerca(X2, Y2, X4, Y4) || cerca(X2, Y2, X3, Y3)) {
        X = X2;
        Y = Y2;
        return true;
    }
    if (X1 == X2) {
        if (X3 == X4) return false;
        X = X1;
        Y = Y3 + (X1 - X3) * (Y4 - Y3) / (X4 - X3);
        return true;
    }
    if (X3 != X4) {
        // Neither is vertical: the slopes are those se_cortan found unequal.
        double b1 = Y1 - X1 * m1;
        // The divisor cannot be zero: se_cortan has already answered false for equal slopes.
        double x = ((Y3 - X3 * m2) - b1) / (m1 - m2);
        X = x;
        Y = b1 + m1 * x;
        return true;
    }
    X = X3;
    Y = Y1 + (X3 - X1) * (Y2 - Y1) / (X2 - X1);
    return true;
}

void Interseccion_Segmentos_Dentro(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
                                   double Y4, double& X, double& Y, bool& encontrado, bool& segundo) {
    encontrado = false;
    bool paralelas = false;
    Interseccion_Segmentos(X1, Y1, X2, Y2, X3, Y3, X4, Y4, X, Y, paralelas);
    if (paralelas) return;
    double d3 = Distancia_2P(X, Y, X3, Y3), d4 = Distancia_2P(X, Y, X4, Y4), L2 = Distancia_2P(X3, Y3, X4, Y4);
    // On the line, a point e beyond an end adds 2e to the sum of distances. On a segment of 10, a
    // point 0.004 past the end sums 10.008 and passes, one 0.006 past sums 10.012 and fails. X and
    // Y keep the crossing of the lines even when it is rejected, so read encontrado first.
    if (d3 + d4 - 0.01 > L2) return;
    double d1 = Distancia_2P(X, Y, X1, Y1), d2 = Distancia_2P(X, Y, X2, Y2), L1 = Distancia_2P(X1, Y1, X2, Y2);
    if (d1 + d2 - 0.01 < L1) {
        encontrado = true;
        return;
    }
    if (std::fabs(X) > 9999999 || std::fabs(Y) > 9999999) {
        X = X2;
        Y = Y2;
    }
    auto dentro = [&](double ax, double ay) { return std::fabs(X - ax) < 0.0001 && std::fabs(Y - ay) < 0.0001; };
    if ((dentro(X3, Y3) && dentro(X4, Y4)) || (dentro(X1, Y1) && dentro(X2, Y2))) segundo = true;
}

bool Se_Cortan_Segmentos(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4, double Y4,
                         double& X, double& Y) {
    bool encontrado = false, segundo = false;
    Interseccion_Segmentos_Dentro(X1, Y1, X2, Y2, X3, Y3, X4, Y4, X, Y, encontrado, segundo);
    return encontrado;
}

void Cortes_Segmento_Pol(double X1, double Y1, double X2, double Y2, std::int32_t n, const VArray<double>& Xp,
                         const VArray<double>& Yp, std::int32_t& cuenta, VArray<double>& Xc, VArray<double>& Yc) {
    cuenta = 0;
    if (n >= 2) comprueba_indices(n, Xp, Yp);
    // Slot 0 is a dummy, so crossings count from 1 like the VArray indices in idx.
    std::vector<double> cx(1), cy(1);
    for (std::int32_t i = 2; i <= n; ++i) {
        double x = 0, y = 0;
        if (Cruce_Segmentos(X1, Y1, X2, Y2, Xp[i - 1], Yp[i - 1], Xp[i], Yp[i], x, y)) {
            cx.push_back(x);
            cy.push_back(y);
        }
    }
    std::int32_t m = static_cast<std::int32_t>(cx.size()) - 1;
    if (m == 0) return;
    VArray<double> dist;
    dist.ReDim(m);
    for (std::int32_t k = 1; k <= m; ++k) dist[k] = Distancia_2P(X1, Y1, cx[k], cy[k]);
    VArray<std::int32_t> idx;
    Ordena_Doubles_con_Indice(m, dist, idx, nullptr, "");
    Xc.ReDim(m);
    Yc.ReDim(m);
    std::int32_t c = 0;
    for (std::int32_t k = 1; k <= m; ++k) {
        std::int32_t j = idx[k];
        // A polyline vertex lying on the segment is found by both sides that meet there: (4, 3),
        // (5, 0), (6, 3) against (0, 0)-(10, 0) gives (5, 0) twice and keeps one. Sorting first
        // brings such repeats together, as only the last kept point is compared.
        if (c > 0 && std::fabs(cx[j] - Xc[c]) < 0.001 && std::fabs(cy[j] - Yc[c]) < 0.001) continue;
        ++c;
        Xc[c] = cx[j];
        Yc[c] = cy[j];
    }
    cuenta = c;
    Xc.ReDimPreserve(c);
    Yc.ReDimPreserve(c);
}

void Primer_Corte_Segmento_Pol(double X1, double Y1, double X2, double Y2, std::int32_t n, const VArray<double>& Xp,
                               const VArray<double>& Yp, bool& encontrado, double& X, double& Y, double& hueco) {
    encontrado = false;
    comprueba_indices(n, Xp, Yp);
    // The search follows the order of the polyline and stops at the first hit, which need not be
    // the one nearest to P1.
    for (std::int32_t i = 2; i <= n; ++i) {
        bool f = false, segundo = false;
        double x = 0, y = 0;
        Interseccion_Segmentos_Dentro(X1, Y1, X2, Y2, Xp[i - 1], Yp[i - 1], Xp[i], Yp[i], x, y, f, segundo);
        if (f) {
            encontrado = true;
            X = x;
            Y = y;
            hueco = 0;
            return;
        }
    }
    bool paralelas = false;
    // The second point, 10000 above the vertex, only gives the vertical its direction. For the
    // segment (0, 0)-(10, 10) and a last vertex (20, 5), the lines meet at (20, 20) and hueco is
    // 15.
    Interseccion_Segmentos(X1, Y1, X2, Y2, Xp[n], Yp[n], Xp[n], Yp[n] + 10000, X, Y, paralelas);
    hueco = std::fabs(Yp[n] - Y);
}
