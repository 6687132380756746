/*
 * Turns heights into colours of the current palette and solves the circle and arc through three
 * points. The colour functions reduce a height to a fractional class and leave the rounding and
 * the range check to Paleta_Color, so Paleta_Actual must have been filled beforehand.
 * Punto_en_Arco_3P builds on Circulo_3P_Centro and hands back its centre and radius as well.
 */
#include "app/render/geometria_vista.h"

#include <algorithm>
#include <cmath>

#include "app/core/model/estado.h"
#include "app/core/util/topografia.h"

namespace vlm::render {

t_Paleta Paleta_Actual;

namespace {
constexpr std::int32_t Verde_Oscuro = 50 << 8;  // RGB(0, 50, 0)
constexpr std::int32_t Blanco = 0xFFFFFF;

// Reference elevation of the current drawing. 0 means there is none, also when no drawing is
// current.
double reference() {
    const auto a = Dibujos.a;
    if (a < 0 || a > Dibujos.D.UBound()) return 0;
    return Dibujos.D[static_cast<std::size_t>(a)].Cb.ZEje;
}
}  // namespace

std::int32_t Paleta_Color(double k) {
    // Halves to the even neighbour, as the class tables expect (2.5 -> 2).
    const double r = std::nearbyint(k);
    // Class N + 1 is still valid: with N = 16, class 17 has a colour and 18 is white. Infinite and
    // undefined values are rejected here, before the conversion to an index.
    if (!std::isfinite(r) || r < 0 || r > Paleta_Actual.N + 1) return Blanco;
    const auto i = static_cast<std::size_t>(r);
    if (i >= Paleta_Actual.Colores.size()) return Verde_Oscuro;  // the lookup itself fails
    return Paleta_Actual.Colores[i];
}

std::int32_t Color_Triangulo_desde_Minimo(std::int32_t t) {
    const auto& Z = Dibujo_Actual.Zm;
    const double N = Paleta_Actual.N;
    // A division that fails leaves 0, which then reads as 1.
    double paso = N == 0 ? 0 : std::fabs((Z.MaxZ - Z.MinZ) / N);
    if (paso == 0) paso = 1;
    const auto& T = Dibujo_Actual.Tr;
    const auto& P = Dibujo_Actual.Pt;
    double m = 0;
    // The three vertex lists are checked together, then each vertex against the heights; a
    // triangle failing either test keeps m = 0.
    const bool dentro = t >= 0 && t <= std::min({T.V1.UBound(), T.V2.UBound(), T.V3.UBound()});
    if (dentro) {
        const auto k = static_cast<std::size_t>(t);
        const std::int32_t v[3] = {T.V1[k], T.V2[k], T.V3[k]};
        if (std::all_of(v, v + 3, [&](std::int32_t p) { return p >= 0 && p <= P.z.UBound(); })) {
            const double a = P.z[static_cast<std::size_t>(v[0])], b = P.z[static_cast<std::size_t>(v[1])],
                         c = P.z[static_cast<std::size_t>(v[2])];
            // Midway between the highest and lowest vertex, not their average. Heights 110, 112
            // and 120 give 115; with a lowest height of 100 and steps of 5 that is class 3.
            m = (std::max({a, b, c}) + std::min({a, b, c})) / 2;
        }
    }
    return Paleta_Color(std::fabs(m - Z.MinZ) / paso);
}

std::int32_t Color_Rojo_por_Cota(double Zv) {
    const auto& Z = Dibujo_Actual.Zm;
    const double N = Paleta_Actual.N;
    const double Zref = reference();
    if (Zref != 0) {
        // The side farther from the reference fills half the classes, so both sides share one step
        // and stay within 0..N. For heights 60..120, reference 100 and N = 16 the step is 40 / 8 =
        // 5: 120 falls in class 12 and 60 in class 0.
        double e = N == 0 ? 0 : std::max(std::fabs(Z.MaxZ - Zref), std::fabs(Z.MinZ - Zref)) / (N / 2);
        if (e == 0) e = 1;
        return Paleta_Color(N / 2 + (Zv - Zref) / e);
    }
    double paso = N == 0 ? 0 : std::fabs(Z.MaxZ - Z.MinZ) / N;
    if (paso == 0) paso = 1;
    return Paleta_Color(std::fabs(Zv - Z.MinZ) / paso);
}

// The centre is where the perpendicular bisectors of P1-P2 and P2-P3 meet. A level chord has an
// upright bisector without a slope, so those cases take X straight from the chord's midpoint: (0,
// 0), (2, 0), (2, 2) give centre (1, 1).
void Circulo_3P_Centro(double& Xc, double& Yc, double X1, double Y1, double X2, double Y2, double X3, double Y3,
                       double& R) {
    constexpr double tol = 0.0001;
    auto degenerado = [&] { Xc = 0, Yc = 0, R = 100000; };
    if (std::fabs(Y1 - Y2) < tol && std::fabs(Y2 - Y3) < tol && std::fabs(Y1 - Y3) < tol) return degenerado();
    if (std::fabs(X1 - X2) < tol && std::fabs(X2 - X3) < tol && std::fabs(X1 - X3) < tol) return degenerado();
    const double mX12 = (X1 + X2) / 2, mY12 = (Y1 + Y2) / 2, mX23 = (X2 + X3) / 2, mY23 = (Y2 + Y3) / 2;
    if (std::fabs(Y2 - Y1) < tol) {
        const double m2 = -(X3 - X2) / (Y3 - Y2);
        Xc = mX12;
        Yc = (Xc - mX23) * m2 + mY23;
    } else if (std::fabs(Y3 - Y2) < tol) {
        const double m1 = -(X2 - X1) / (Y2 - Y1);
        Xc = mX23;
        Yc = (Xc - mX12) * m1 + mY12;
    } else {
        const double m1 = -(X2 - X1) / (Y2 - Y1), m2 = -(X3 - X2) / (Y3 - Y2);
        // Equal slopes mean parallel bisectors, that is, aligned points, and would divide by zero
        // below.
        if (m1 == m2) return degenerado();
        Xc = (m1 * mX12 - m2 * mX23 + mY23 - mY12) / (m1 - m2);
        Yc = (Xc - mX12) * m1 + mY12;
    }
    R = std::hypot(Xc - X1, Yc - Y1);
}

bool Punto_en_Arco_3P(double X, double Y, double& Xc, double& Yc, double X1, double Y1, double X2, double Y2,
                      double X3, double Y3, std::int32_t& Tramo, double& R, double Tol) {
    Circulo_3P_Centro(Xc, Yc, X1, Y1, X2, Y2, X3, Y3, R);
    // Distance to the circle first; the centre and radius are already set for the caller even when
    // this returns false.
    if (std::fabs(R - std::hypot(X - Xc, Y - Yc)) > Tol) return false;
    double xi = 0, yi = 0;
    bool hay = false, segundo = false;
    // On the right circle, the point belongs to a half when the line from the centre to it crosses
    // that half's chord. For (1, 0), (0, 1), (-1, 0), the point at 45 degrees crosses the first
    // chord at (0.5, 0.5): Tramo 0.
    Interseccion_Segmentos_Dentro(Xc, Yc, X, Y, X1, Y1, X2, Y2, xi, yi, hay, segundo);
    if (hay) {
        Tramo = 0;
        return true;
    }
    segundo = false;
    Interseccion_Segmentos_Dentro(Xc, Yc, X, Y, X3, Y3, X2, Y2, xi, yi, hay, segundo);
    if (hay) {
        Tramo = 1;
        return true;
    }
    return false;
}

}  // namespace vlm::render
