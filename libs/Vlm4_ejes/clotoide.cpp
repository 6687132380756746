/*
 * Computes a clothoid transition at a vertex and, on the entry side, the arc after it. The work is
 * done in a local frame with the tangent point as pivot and x along the straight; points and key
 * places are then turned to the real azimuth. The arc is laid out afterwards, directly in real
 * coordinates, because it needs the turned centre and spiral end. espiral supplies the shared
 * geometry to both the layout and the tangent-length function.
 */
#include "libs/Vlm4_ejes/clotoide.h"

#include <cmath>

#include "common/errores.h"
#include "common/texto.h"
#include "libs/Vlm4_ejes/m_ejes.h"

namespace vlm::ejes {

namespace {

// Radians per grad, pi/200.
constexpr double kGrad = 0.01570796327;

// Plain floating-point division by zero would give infinity or NaN and carry it into the
// coordinates; this stops the calculation instead.
double cociente(double a, double b) {
    if (b == 0) throw vlm::VbError(11, "División por cero");
    return a / b;
}

// Since rho * s is constant along a clothoid, k is twice the squared parameter and s * s / k is
// the angle turned. With s = 50 and rho = 200, k = 20000, the second term is 0.078 and x is about
// 49.922. A zero s or rho makes k zero and throws.
double x_serie(double s, double rho) {
    const double k = 2 * rho * s;
    return s - cociente(std::pow(s, 5), 10 * std::pow(k, 2)) + cociente(std::pow(s, 9), 216 * std::pow(k, 4)) -
           cociente(std::pow(s, 13), 9360 * std::pow(k, 6));
}

// The offset from the tangent, always computed for a positive side; callers apply the sign. For s
// = 50 and rho = 200 it is about 2.081.
double y_serie(double s, double rho) {
    const double k = 2 * rho * s;
    return cociente(std::pow(s, 3), 3 * k) - cociente(std::pow(s, 7), 42 * std::pow(k, 3)) +
           cociente(std::pow(s, 11), 1320 * std::pow(k, 5)) - cociente(std::pow(s, 15), 75600 * std::pow(k, 7));
}

// Slots are 1-based, so the arrays need nP + 1 elements. Only the size of nB is tested, so the
// four arrays must be kept equally long.
void añade(Puntos_Clotoide& p, const std::string& nombre, double x, double y, const std::string& codigo) {
    ++p.nP;
    const auto n = static_cast<std::size_t>(p.nP) + 1;
    if (p.nB.size() < n) {
        p.nB.resize(n);
        p.Cd.resize(n);
        p.X0.resize(n);
        p.Y0.resize(n);
    }
    const auto k = static_cast<std::size_t>(p.nP);
    p.nB[k] = nombre;
    p.X0[k] = x;
    p.Y0[k] = y;
    p.Cd[k] = codigo;
}

// Turns (x, y) about the tangent point from the local frame to the straight's azimuth.
void gira(double xTE, double yTE, double giro, double& x, double& y) {
    double a = 0, r = 0;
    Acimut_y_Distancia(xTE, yTE, x, y, a, r);
    Polar_a_XY(xTE, yTE, a + giro, r, x, y);
}

double acimut(double x1, double y1, double x2, double y2) {
    double a = 0, d = 0;
    Acimut_y_Distancia(x1, y1, x2, y2, a, d);
    return a;
}

// The tangent length and the centre's local place of a spiral L on radius R.
struct Espiral {
    double tau, xL, yL, Xm, Ym, T;
};

// beta is half the vertex angle in grads, tau is in radians. With R = 200, L = 50 and beta = 50
// the tangent is 1, so T = Ym + Xm = 200.52 + 24.99, about 225.51. A zero length or angle throws.
Espiral espiral(double R, double L, double beta) {
    Espiral e{};
    e.tau = cociente(L, 2 * R);
    e.xL = x_serie(L, R);
    e.yL = y_serie(L, R);
    e.Xm = e.xL - R * std::sin(e.tau);
    e.Ym = e.yL + R * std::cos(e.tau);
    e.T = std::fabs(cociente(e.Ym, std::tan(beta * kGrad))) + e.Xm;
    return e;
}

}  // namespace

double Clotoide_X(double s, double rho) { return x_serie(s, rho); }
double Clotoide_Y(double s, double rho) { return y_serie(s, rho); }

void A_Clotoide0(double xE, double yE, double xV, double yV, double Radio, double Parametro, double Bis,
                 std::int32_t Pto, Puntos_Clotoide& p, std::int32_t& iC, t_Clotoide& P, double intervalo,
                 std::int32_t Ve) {
    const double d = intervalo;
    const double sg = Radio < 0 ? -1 : 1;
    const std::int32_t nP0 = p.nP;
    // Folds a reflex angle to the inner one: 260 becomes 140.
    if (Bis > 200) Bis = 400 - Bis;
    P.Ang_Vert = Bis;
    const double beta = Bis / 2;
    const double R = std::fabs(Radio), A = Parametro;
    P.Radio = sg * R;
    P.Paramet = A;
    // A parameter of 100 on a radius of 200 gives a spiral of 50.
    const double L = cociente(A * A, R);
    P.Longitud = L;
    const Espiral e = espiral(R, L, beta);
    P.Tau = e.tau / kGrad;
    P.incRad = e.Ym - R;
    P.Tc = cociente(e.yL, std::sin(e.tau));
    P.TL = e.xL - P.Tc * std::cos(e.tau);
    P.Lon_Tang = e.T;
    double aEV = 0, dist = 0;
    Acimut_y_Distancia(xE, yE, xV, yV, aEV, dist);
    double xTE = 0, yTE = 0;
    // The negative distance steps back from the vertex towards E.
    Polar_a_XY(xV, yV, aEV, -e.T, xTE, yTE);
    P.Az_Entr = aEV;
    double xC = xTE + e.Xm, yC = yTE + sg * e.Ym;
    double xB = xTE + e.Xm, yB = yTE;
    double xI = xTE + e.Xm, yI = yTE + sg * e.Ym - sg * R;
    double xS = xTE + e.xL, yS = yTE + sg * e.yL;
    const bool entrada = Pto == 0;
    const std::string largo = "Long=" + S_FM(L, 3);
    if (entrada) {
        añade(p, std::to_string(Ve) + "-T.E.", xTE, yTE, "");
        // A negative step never reaches L; a zero one fails in the series.
        if (d >= 0)
            for (double u = d; u <= L; u += d) {
                // The spiral's end is added below with its own name, so a step landing exactly on
                // L must not list it twice.
                if (u == L) break;
                añade(p, "", xTE + x_serie(u, cociente(A * A, u)), yTE + sg * y_serie(u, cociente(A * A, u)), "/");
            }
        añade(p, "TS", xS, yS, largo);
    } else {
        añade(p, "TE", xS, yS, "");
        // A zero step would never end this loop, so it lists no intermediate points. Because u
        // stays at or above d, the plain divisions are never by zero.
        if (d > 0)
            for (double u = L - d; u >= d; u -= d)
                añade(p, "", xTE + x_serie(u, A * A / u), yTE + sg * y_serie(u, A * A / u), "/");
        añade(p, std::to_string(Ve) + "-T.S.", xTE, yTE, largo);
    }
    double xSV = xTE + P.TL, ySV = yTE;
    std::int32_t centro = 0;
    if (entrada) {
        // The centre is stored as a point for now so that it is turned with the others.
        añade(p, "C", xC, yC, "R=" + vlm::texto_de(R));
        centro = p.nP;
    }
    // The local x axis points along azimuth 100, so a straight at azimuth 130 needs a turn of 30.
    const double giro = aEV - 100;
    // Starts after the points that were already there, which must not be turned again.
    for (std::int32_t k = nP0 + 1; k <= p.nP; ++k) {
        const auto q = static_cast<std::size_t>(k);
        gira(xTE, yTE, giro, p.X0[q], p.Y0[q]);
    }
    iC = p.nP - 1;
    for (auto [x, y] : {std::pair{&xSV, &ySV}, {&xI, &yI}, {&xC, &yC}, {&xB, &yB}, {&xS, &yS}}) gira(xTE, yTE, giro, *x, *y);
    P.xC_Vert = xSV, P.yC_Vert = ySV;
    P.xR_Incr = xI, P.yR_Incr = yI;
    P.xR_Cen = xC, P.yR_Cen = yC;
    P.xR_Base = xB, P.yR_Base = yB;
    P.xC_TS = xS, P.yC_TS = yS;
    P.xC_TE = xTE, P.yC_TE = yTE;
    P.x_Vertic = xV, P.y_Vertic = yV;
    P.Az_EntrP = acimut(xB, yB, xC, yC);
    P.Az_SaliP = acimut(xS, yS, xC, yC);
    P.Az_Sali = acimut(xSV, ySV, xS, yS);
    if (!entrada) return;
    // The arc: the centre's slot is taken by its first point.
    xC = p.X0[static_cast<std::size_t>(centro)];
    yC = p.Y0[static_cast<std::size_t>(centro)];
    --p.nP;
    double delta = 0, bis = 0;
    // D is the sweep in grads. A sweep of 30 on a radius of 200 gives an arc of about 94.25.
    Angulo_Bisectriz(xS, yS, xC, yC, xV, yV, delta, bis);
    if (delta > 200) delta = 400 - delta;
    const double D = 2 * delta;
    const double w = std::tan(cociente(d, R)) / kGrad;
    P.Lon_Arco = D * 3.141592654 * R / 200;
    const double aCS = acimut(xC, yC, xS, yS);
    // Equals R / cos(D / 2), the distance from the centre to where the end tangents of an arc of
    // sweep D meet.
    const double q = std::sqrt(std::pow(R * std::fabs(std::tan(D / 2 * kGrad)), 2) + R * R);
    // A step of zero or less would never get past D.
    if (w > 0)
        for (double a = w; a <= D; a += w) {
            if (a == D) break;
            double x = 0, y = 0;
            Polar_a_XY(xC, yC, Radio >= 0 ? aCS - a : aCS + a, R, x, y);
            añade(p, "", x, y, "/");
        }
    Polar_a_XY(xC, yC, acimut(xC, yC, xV, yV), q, P.xR_Vert, P.yR_Vert);
}

// Bis is folded in a local copy, but R is changed in the caller.
void a_Clotoide_Dat(double& R, double& Longit, double Bis, double& Tgv) {
    if (Bis > 200) Bis = 400 - Bis;
    R = std::fabs(R);
    Tgv = espiral(R, Longit, Bis / 2).T;
}

}  // namespace vlm::ejes
