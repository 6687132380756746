#include "libs/Vlm4_Util/resol_triangulo.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/errores.h"

namespace vlm::util {
namespace {

const double kPi = 4 * std::atan(1.0);

struct Sin_Solucion {};

double raiz(double x) {
    if (x < 0) throw VbError(5, "Invalid procedure call or argument");
    return std::sqrt(x);
}
double divide(double x, double y) {
    if (y == 0) throw VbError(11, "Division by zero");
    return x / y;
}
double seno(double g) { return std::sin(g * kPi / 200); }
double coseno(double g) { return std::cos(g * kPi / 200); }

// The window's arc functions: above 1 has no solution; below -1 the square
// root fails (an arcsine of exactly -1 divides by zero, as it always did).
// A sine or cosine a few roundings above 1 is 1: a right angle (or a flat
// triangle) computed, not a triangle without solution.
double a_uno(double v) { return v > 1 && v <= 1 + 4 * std::numeric_limits<double>::epsilon() ? 1.0 : v; }

double asin_g(double s) {
    s = a_uno(s);
    if (s > 1) throw Sin_Solucion{};
    if (s == 1) return 100;
    return std::atan(divide(s, raiz(1 - s * s))) * 200 / kPi;
}
double acos_g(double c) {
    c = a_uno(c);
    if (c > 1) throw Sin_Solucion{};
    if (c == 0) return 100;
    return std::atan(divide(raiz(1 - c * c), c)) * 200 / kPi;
}

void suma_angulos(Triangulo& t) {
    auto cerca = [](double s, double tol) { return s - tol < 200 && s + tol > 200; };
    if (cerca(t.A + t.B + t.C, 0.0001)) return;
    if (t.A < 0) t.A += 200;
    if (t.B < 0) t.B += 200;
    if (t.C < 0) t.C += 200;
    if (t.A + t.B + t.C == 200) return;
    if (cerca((200 - t.B) + t.C + t.A, 0.001)) t.B = 200 - t.B;
    else if (cerca((200 - t.C) + t.B + t.A, 0.001)) t.C = 200 - t.C;
    else if (cerca((200 - t.A) + t.B + t.C, 0.001)) t.A = 200 - t.A;
}

// A proper triangle's unknowns again, by formulas that keep full precision
// where the window's arc functions lose it (an angle near 0 or near 100
// grads): the angles of three sides from the area (Kahan's form of Heron's
// formula) by atan2, and the angle beside two sides by its projection.
// The branch is the one the window's formulas chose.
double grados(double rad) { return rad * 200 / kPi; }

void afina(int caso, Triangulo& t) {
    switch (caso) {
        case 0: {
            double l[3] = {t.a, t.b, t.c};
            std::sort(l, l + 3);  // l[2] >= l[1] >= l[0]
            const double x = l[2], y = l[1], z = l[0];
            const double q = (x + (y + z)) * (z - (x - y)) * (z + (x - y)) * (x + (y - z));
            if (!(q > 0)) return;
            const double dos_area = 0.5 * std::sqrt(q);  // twice the area
            auto angulo = [&](double p, double u, double w) {
                return grados(std::atan2(2 * dos_area, (u - p) * (u + p) + w * w));
            };
            t.A = angulo(t.a, t.b, t.c);
            t.B = angulo(t.b, t.a, t.c);
            t.C = 200 - t.A - t.B;
            break;
        }
        case 1:
            t.B = grados(std::atan2(t.b * seno(t.A), t.c - t.b * coseno(t.A)));
            t.C = 200 - t.A - t.B;
            break;
        case 2: {
            const double sC = a_uno(t.c / t.b * seno(t.B));
            if (!(sC <= 1)) return;
            t.C = grados(std::asin(sC));
            t.A = 200 - t.B - t.C;
            t.a = t.b * seno(t.A) / seno(t.B);
            break;
        }
        default:
            break;
    }
}

bool triangulo_propio(int caso, const Triangulo& t) {
    auto angulo = [](double g) { return g > 0 && g < 200; };
    switch (caso) {
        case 0: return t.a > 0 && t.b > 0 && t.c > 0;
        case 1: return angulo(t.A) && t.b > 0 && t.c > 0;
        case 2: return angulo(t.B) && t.b > 0 && t.c > 0;
        default: return false;
    }
}

// What the given elements allow before any formula runs. Angle sums are
// compared with 200 within Tolerancia_Angulos, since 150.3 + 49.7 (and any
// such pair typed with few decimals) rounds to exactly 200 or a hair on
// either side: the third angle would be a rounding, the sides beside it
// divisions by next to nothing.
bool hay_triangulo(int caso, const Triangulo& t) {
    auto angulo = [](double g) { return g > 0 && g < 200 - Tolerancia_Angulos; };
    auto lado = [](double l) { return l > 0 && std::isfinite(l); };
    switch (caso) {
        case 0: {
            if (!lado(t.a) || !lado(t.b) || !lado(t.c)) return false;
            double l[3] = {t.a, t.b, t.c};
            std::sort(l, l + 3);
            return l[2] < l[0] + l[1];  // a flat triangle is none
        }
        case 1: return angulo(t.A) && lado(t.b) && lado(t.c);
        case 2:
            // An angle B of a quarter turn or more leaves room only for a
            // side c shorter than b.
            return angulo(t.B) && lado(t.b) && lado(t.c) && (t.B < 100 || t.c < t.b);
        case 3: return angulo(t.A) && angulo(t.B) && t.A + t.B < 200 - Tolerancia_Angulos && lado(t.c);
        case 4: return angulo(t.A) && angulo(t.B) && t.A + t.B < 200 - Tolerancia_Angulos && lado(t.a);
        default: return true;  // an unknown case is the caller's error
    }
}

// The answer is a triangle: three positive finite sides and three positive
// angles summing to 200. Anything else the formulas gave is not an answer.
bool triangulo_valido(const Triangulo& t) {
    auto lado = [](double l) { return l > 0 && std::isfinite(l); };
    auto angulo = [](double g) { return g > 0 && g < 200; };
    return lado(t.a) && lado(t.b) && lado(t.c) && angulo(t.A) && angulo(t.B) && angulo(t.C) &&
           std::fabs(t.A + t.B + t.C - 200) < 0.0001;
}

}  // namespace

bool Dato_Conocido(int caso, int e) {
    static const bool dados[5][6] = {{true, true, true, false, false, false},
                                     {false, true, true, true, false, false},
                                     {false, true, true, false, true, false},
                                     {false, false, true, true, true, false},
                                     {true, false, false, true, true, false}};
    return caso >= 0 && caso < 5 && e >= 0 && e < 6 && dados[caso][e];
}

Resolucion Resuelve_Triangulo(int caso, Triangulo& entrada, std::string& error) {
    Triangulo t = entrada;
    try {
        if (!hay_triangulo(caso, t)) throw Sin_Solucion{};
        switch (caso) {
            case 0: {
                const double cA = divide(t.b * t.b + t.c * t.c - t.a * t.a, 2 * t.b * t.c);
                const double cB = divide(t.a * t.a + t.c * t.c - t.b * t.b, 2 * t.a * t.c);
                const double cC = divide(t.a * t.a + t.b * t.b - t.c * t.c, 2 * t.a * t.b);
                t.A = acos_g(cA);
                t.B = acos_g(cB);
                t.C = acos_g(cC);
                break;
            }
            case 1: {
                // b² + c² - 2bc cos A written as (b - c)² + 4bc sin²(A/2): the
                // same value without the cancellation of a small angle A.
                t.a = raiz((t.b - t.c) * (t.b - t.c) + 4 * t.b * t.c * seno(t.A / 2) * seno(t.A / 2));
                const double sB = divide(t.b, t.a) * seno(t.A), sC = divide(t.c, t.a) * seno(t.A);
                t.B = asin_g(sB);
                t.C = asin_g(sC);
                break;
            }
            case 2: {
                const double sC = divide(t.c, t.b) * seno(t.B);
                t.C = asin_g(sC);
                t.a = t.b * raiz(1 - sC * sC) + t.c * coseno(t.B);
                t.A = asin_g(divide(t.a, t.b) * seno(t.B));
                break;
            }
            case 3:
                t.C = 200 - t.A - t.B;
                t.a = divide(t.c * seno(t.A), seno(t.C));
                t.b = divide(t.c * seno(t.B), seno(t.C));
                break;
            case 4:
                t.C = 200 - t.A - t.B;
                t.c = divide(t.a * seno(t.C), seno(t.A));
                t.b = divide(t.a * seno(t.B), seno(t.A));
                break;
            default: return Resolucion::Error;
        }
        suma_angulos(t);
        if (triangulo_propio(caso, entrada)) {
            Triangulo fino = entrada;
            if (caso == 1) fino.a = t.a;
            afina(caso, fino);
            // Only a refinement of the same triangle replaces the answer.
            auto igual = [](double x, double y) { return std::fabs(x - y) < 0.001; };
            if (igual(t.A, fino.A) && igual(t.B, fino.B) && igual(t.C, fino.C)) t = fino;
        }
        if (!triangulo_valido(t)) throw Sin_Solucion{};
    } catch (const Sin_Solucion&) {
        return Resolucion::Sin_Solucion;
    } catch (const VbError& e) {
        error = std::to_string(e.numero()) + " ) " + e.descripcion();
        return Resolucion::Error;
    }
    entrada = t;
    return Resolucion::Hecha;
}

}  // namespace vlm::util
