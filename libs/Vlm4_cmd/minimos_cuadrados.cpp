/*
 * Turns each side into increments and weight terms, solves two equations for A and B, then walks
 * the sides again to spread the correction and accumulate the station coordinates. The second pass
 * reuses the terms stored by the first.
 */
#include "libs/Vlm4_cmd/minimos_cuadrados.h"

#include <cmath>

#include "common/errores.h"

namespace vlm::cmd {

namespace {
// Short of pi by about 1e-11, so a 180 degree azimuth leaves a tiny nonzero sine.
constexpr double kPi = 3.14159265358;  // the value the adjustment has always used

void finito(double v) {
    if (!std::isfinite(v)) throw VbError(6, "Overflow");
}
}  // namespace

Poligonal Calcula_Minimos_Cuadrados(const std::vector<Lado>& lados, bool grados, double X0, double Y0, bool cerrada,
                                    std::optional<Fin> fin) {
    Poligonal r;
    const auto n = static_cast<std::int32_t>(lados.size());
    // Tested before the end station, so a short open traverse returns empty instead of throwing
    // Sin_Fin.
    if (n < 3) return r;
    if (!cerrada && !fin) throw Sin_Fin("Abierta");
    const double k = grados ? kPi / 180 : kPi / 200;
    r.X0 = X0;
    r.Y0 = Y0;
    r.Nombre_Inicio = lados[0].Est;
    double a = 0, b = 0, c = 0;
    r.lados.resize(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) {
        const Lado& l = lados[static_cast<std::size_t>(i)];
        Lado_Ajustado& t = r.lados[static_cast<std::size_t>(i)];
        const double D = l.Distancia;
        if (D == 0) {
            r.Lado_Cero = i + 1;
            r.lados.resize(static_cast<std::size_t>(i));
            return r;
        }
        if (D < 0) throw VbError(5, "Invalid procedure call or argument");
        // Azimuths run clockwise from +Y: 90 degrees gives Ax = D and Ay = 0.
        t.Ay = D * std::cos(l.Azimut * k);
        t.Ax = D * std::sin(l.Azimut * k);
        t.p = t.Ay * t.Ay / D;
        t.q = t.Ax * t.Ax / D;
        t.s = (t.Ax / std::sqrt(D)) * (t.Ay / std::sqrt(D));
        // One test covers all three terms, since an infinity or NaN in one makes the sum
        // non-finite.
        finito(t.p + t.q + t.s);
        r.SumaDX += t.Ax;
        r.SumaDY += t.Ay;
        a += t.p;
        c += t.q;
        b += t.s;
    }
    if (fin) {
        // Open: the misclosure is what the sides miss the end station by.
        r.SumaDX -= fin->X - X0;
        r.SumaDY -= fin->Y - Y0;
    }
    // a + c is the total length, because p + q = D for each side, so the limit below scales with
    // the traverse. The negated comparison also catches a NaN.
    const double delta = a * c - b * b;
    // All sides on one line leave the normal equations singular (to the
    // rounding that the truncated pi leaves in the sines and cosines).
    if (!(std::fabs(delta) > 1e-12 * (a + c) * (a + c))) throw VbError(11, "Division by zero");
    r.A = (b * r.SumaDX - c * r.SumaDY) / delta;
    r.B = (b * r.SumaDY - a * r.SumaDX) / delta;
    finito(r.A);
    finito(r.B);
    double X = X0, Y = Y0;
    for (std::int32_t i = 0; i < n; ++i) {
        Lado_Ajustado& t = r.lados[static_cast<std::size_t>(i)];
        // Both corrections are the increment times (Ay A + Ax B) / D, which is why the azimuth
        // stays put.
        const double vY = t.p * r.A + t.s * r.B;
        const double vX = t.q * r.B + t.s * r.A;
        t.AY = t.Ay + vY;
        t.AX = t.Ax + vX;
        t.Dc = std::sqrt(t.AY * t.AY + t.AX * t.AX);
        r.SumaAX += t.AX;
        r.SumaAY += t.AY;
        X += t.AX;
        Y += t.AY;
        finito(X);
        finito(Y);
        t.X = X;
        t.Y = Y;
        t.V = lados[static_cast<std::size_t>(i)].Pv;
    }
    return r;
}

std::vector<std::pair<std::string, std::string>> Nombres_Lados(std::int32_t n, bool letras, bool cerrada) {
    std::vector<std::pair<std::string, std::string>> r;
    if (n <= 2) return r;
    // Letters after "Z" go on as "AA", "AB" ..., as spreadsheet columns.
    auto nombre = [&](std::int32_t i) {
        if (!letras) return std::to_string(i);
        std::string t;
        // There is no zero digit, hence v - 1: 27 gives "A", then v = 1 gives another "A", so
        // "AA".
        for (std::int32_t v = i; v > 0; v = (v - 1) / 26) t.insert(t.begin(), static_cast<char>('A' + (v - 1) % 26));
        return t;
    };
    // An open traverse of 4 sides ends with "4"/"5"; a closed one stops the loop at 3 and adds
    // "4"/"1".
    const std::int32_t hasta = cerrada ? n - 1 : n;
    for (std::int32_t i = 1; i <= hasta; ++i) r.emplace_back(nombre(i), nombre(i + 1));
    if (cerrada) r.emplace_back(nombre(n), nombre(1));
    return r;
}

}  // namespace vlm::cmd
