#include "app/roads/secciones/ajuste_seccion.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace vlm::secciones {

namespace {

constexpr double kLargo = 10000;    // length of a slope ray
constexpr double kVertical = 100000;  // half-height of the vertical at a terrain end
constexpr double kToca = 0.01;      // a terrain vertex this near the edge is met at the edge

struct P2 {
    double x = 0, y = 0;
};

double cruz(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

// Where the ray E-F meets segment P-Q, ends included.
std::optional<P2> cruce(P2 E, P2 F, P2 P, P2 Q) {
    auto cerca = [&](P2 v) { return std::abs(v.x - E.x) <= kToca && std::abs(v.y - E.y) <= kToca; };
    if (cerca(P) || cerca(Q)) return E;
    const double dx = F.x - E.x, dy = F.y - E.y, ex = Q.x - P.x, ey = Q.y - P.y;
    const double den = cruz(dx, dy, ex, ey);
    if (den == 0) return std::nullopt;
    const double wx = P.x - E.x, wy = P.y - E.y;
    const double t = cruz(wx, wy, ex, ey) / den, u = cruz(wx, wy, dx, dy) / den;
    if (t < 0 || t > 1 || u < 0 || u > 1) return std::nullopt;
    return P2{P.x + u * ex, P.y + u * ey};
}

// The ray from E along (h, v), 10000 m long.
P2 rayo(P2 E, double h, double v) {
    const double l = std::hypot(h, v);
    return {E.x + h / l * kLargo, E.y + v / l * kLargo};
}

// The first terrain segment the ray meets, in the order given.
std::optional<P2> primer_cruce(const Linea& t, P2 E, P2 F, bool desde_izquierda) {
    const std::size_t m = t.n();
    for (std::size_t k = 0; k + 1 < m; ++k) {
        const std::size_t i = desde_izquierda ? k : m - 2 - k;
        if (auto c = cruce(E, F, {t.X[i], t.Y[i]}, {t.X[i + 1], t.Y[i + 1]})) return c;
    }
    return std::nullopt;
}

// Height of the terrain line at x, its end heights beyond it.
double cota_en(const Linea& t, double x) {
    if (x <= t.X.front()) return t.Y.front();
    if (x >= t.X.back()) return t.Y.back();
    const auto it = std::upper_bound(t.X.begin(), t.X.end(), x);
    const std::size_t k = static_cast<std::size_t>(it - t.X.begin());
    const double x0 = t.X[k - 1], x1 = t.X[k];
    return x1 == x0 ? t.Y[k] : t.Y[k - 1] + (t.Y[k] - t.Y[k - 1]) * (x - x0) / (x1 - x0);
}

// One side: the first ray tried over the terrain, then the second, then
// both against the vertical through the terrain's end.
Lado ajusta_lado(const Linea& t, P2 E, double signo, double v_des, double v_ter, bool izquierda) {
    Lado r;
    const P2 Fd = rayo(E, signo, v_des), Ft = rayo(E, signo, -v_ter);
    // The slope that leaves the edge above ground goes first: a fill slope
    // cast from an edge under the terrain would run underground to some far
    // hollow. With the edge on the ground, fill first on the left, cut first
    // on the right.
    const double suelo = cota_en(t, E.x);
    const bool primero_des = suelo > E.y ? true : suelo < E.y ? false : !izquierda;
    const P2 primero = primero_des ? Fd : Ft, segundo = primero_des ? Ft : Fd;
    auto pon = [&](P2 c, bool des) {
        r.ajustado = true;
        r.desmonte = des;
        r.X = c.x;
        r.Y = r.Y_desbroce = c.y;
    };
    if (t.n() < 2) return r;
    if (auto c = primer_cruce(t, E, primero, izquierda)) {
        pon(*c, primero_des);
        return r;
    }
    if (auto c = primer_cruce(t, E, segundo, izquierda)) {
        pon(*c, !primero_des);
        return r;
    }
    const std::size_t j = izquierda ? 0 : t.n() - 1;
    const P2 B{t.X[j], t.Y[j]};
    const auto cd = cruce(E, Fd, {B.x, B.y - kVertical}, B);
    const auto ct = cruce(E, Ft, B, {B.x, B.y + kVertical});
    if (cd && ct) {
        const double ed = std::abs(cd->y - B.y), et = std::abs(ct->y - B.y);
        // On a tie the cut wins on the left, the fill on the right.
        const bool des = izquierda ? ed <= et : ed < et;
        pon(des ? *cd : *ct, des);
    } else if (cd) {
        pon(*cd, true);
    } else if (ct) {
        pon(*ct, false);
    } else {
        return r;
    }
    r.fuera = true;
    r.Y_desbroce = B.y;
    return r;
}

// Height of line l on the stretch [a, b] that lies within one of its
// segments, at a and at b; end heights outside the line.
std::pair<double, double> en_tramo(const Linea& l, double a, double b) {
    const std::size_t n = l.n();
    const double m = (a + b) / 2;
    if (m <= l.X.front()) return {l.Y.front(), l.Y.front()};
    if (m >= l.X.back()) return {l.Y.back(), l.Y.back()};
    const auto it = std::upper_bound(l.X.begin(), l.X.end(), m);
    const std::size_t k = static_cast<std::size_t>(it - l.X.begin()) - 1;
    const std::size_t k1 = std::min(k + 1, n - 1);
    const double x0 = l.X[k], x1 = l.X[k1];
    if (x1 == x0) return {l.Y[k1], l.Y[k1]};
    auto y = [&](double x) { return l.Y[k] + (l.Y[k1] - l.Y[k]) * (x - x0) / (x1 - x0); };
    return {y(a), y(b)};
}

// The integrals of the positive and negative parts of a - b over [lo, hi].
Areas integra(const Linea& a, const Linea& b, double lo, double hi) {
    Areas r;
    if (a.n() == 0 || b.n() == 0 || !(hi > lo)) return r;
    std::vector<double> xs{lo, hi};
    for (double x : a.X)
        if (x > lo && x < hi) xs.push_back(x);
    for (double x : b.X)
        if (x > lo && x < hi) xs.push_back(x);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    for (std::size_t k = 0; k + 1 < xs.size(); ++k) {
        const double x0 = xs[k], x1 = xs[k + 1], w = x1 - x0;
        const auto [a0, a1] = en_tramo(a, x0, x1);
        const auto [b0, b1] = en_tramo(b, x0, x1);
        const double f0 = a0 - b0, f1 = a1 - b1;
        if (f0 >= 0 && f1 >= 0) {
            r.Desmonte += (f0 + f1) / 2 * w;
        } else if (f0 <= 0 && f1 <= 0) {
            r.Terraplen -= (f0 + f1) / 2 * w;
        } else {
            const double s = f0 / (f0 - f1) * w;  // where they cross
            const double p0 = f0 * s / 2, p1 = f1 * (w - s) / 2;
            if (f0 > 0) {
                r.Desmonte += p0;
                r.Terraplen -= p1;
            } else {
                r.Terraplen -= p0;
                r.Desmonte += p1;
            }
        }
    }
    return r;
}

}  // namespace

std::string Seccion_Ajustada::Otro() const {
    return std::string("Seccion") + (izq.ajustado && izq.desmonte ? "D" : "T") +
           (dch.ajustado && dch.desmonte ? "D" : "T");
}

Linea Sin_Repetidos(const Linea& l) {
    Linea r;
    for (std::size_t i = 0; i < l.n(); ++i)
        if (r.n() == 0 || l.X[i] != r.X.back() || l.Y[i] != r.Y.back()) r.pon(l.X[i], l.Y[i]);
    return r;
}

Seccion_Ajustada Ajusta_Seccion(const Linea& terreno, const Linea& tipo, double z, const Taludes& t) {
    Seccion_Ajustada r;
    r.terreno = terreno;
    r.seccion = tipo;
    for (double& y : r.seccion.Y) y += z;
    const std::size_t n = tipo.n();
    if (n < 4 || terreno.n() == 0) return r;
    auto& T = r.terreno;
    // A section wider than the terrain line: the line is carried level out
    // to the section's stub ends.
    if (tipo.X[1] < T.X.front()) {
        T.X.insert(T.X.begin(), tipo.X[0]);
        T.Y.insert(T.Y.begin(), T.Y.front());
        r.alargado = true;
    }
    if (tipo.X[n - 2] > T.X.back()) {
        T.pon(tipo.X[n - 1], T.Y.back());
        r.alargado = true;
    }
    auto paso = [](double v) { return v == 0 ? 1.0 : v; };
    r.izq = ajusta_lado(T, {r.seccion.X[1], r.seccion.Y[1]}, -1, paso(t.Desmonte_Iz), paso(t.Terraplen_Iz), true);
    r.dch = ajusta_lado(T, {r.seccion.X[n - 2], r.seccion.Y[n - 2]}, 1, paso(t.Desmonte_Dc), paso(t.Terraplen_Dc),
                        false);
    if (r.izq.ajustado) {
        r.seccion.X[0] = r.izq.X;
        r.seccion.Y[0] = r.izq.Y;
    }
    if (r.dch.ajustado) {
        r.seccion.X[n - 1] = r.dch.X;
        r.seccion.Y[n - 1] = r.dch.Y;
    }
    return r;
}

std::vector<Punto_Desbroce> Linea_Desbroce(const Linea& T, double b, const Lado& izq, const Lado& dch, double vL,
                                           double vR) {
    std::vector<Punto_Desbroce> r;
    const std::size_t N = T.n();
    // No depth, or a side whose slope met nothing: the terrain as it is.
    if (b == 0 || !izq.ajustado || !dch.ajustado) {
        for (std::size_t i = 0; i < N; ++i) r.push_back({T.X[i], T.Y[i], "", T.Y[i]});
        return r;
    }
    const double xL = izq.X, yL = izq.Y_desbroce, xR = dch.X, yR = dch.Y_desbroce;
    bool hecho_izq = false, hecho_dch = false;
    for (std::size_t i = 0; i < N; ++i) {
        const double x = T.X[i], y = T.Y[i];
        if (x <= xL) {
            r.push_back({x, y, "", y});
            if (izq.fuera && i == 0) {
                r.push_back({x, y - b, "Dsbr", y});
                hecho_izq = true;
            }
        } else if (x < xR) {
            if (!hecho_izq) {
                r.push_back({xL, yL, "", yL});
                double c = vL > 0 ? xL + b / vL : xL;
                if (c > x) c = xL;  // the line never turns back
                r.push_back({c, yL - b, "Dsbr", c == xL ? yL : cota_en(T, c)});
                hecho_izq = true;
            }
            r.push_back({x, y - b, "Dsbr", y});
        } else if (dch.fuera || hecho_dch) {
            if (dch.fuera && i == N - 1) r.push_back({x, y - b, "Dsbr", y});
            r.push_back({x, y, "", y});
        } else {
            double c = vR > 0 ? xR - b / vR : xR;
            if (i > 0 && c < T.X[i - 1]) c = xR;
            r.push_back({c, yR - b, "Dsbr", c == xR ? yR : cota_en(T, c)});
            r.push_back({xR, yR, "Ds", yR});
            if (x > xR) r.push_back({x, y, "", y});
            hecho_dch = true;
        }
    }
    return r;
}

Areas Areas_Entre(const Linea& suelo, const Linea& seccion) {
    if (seccion.n() < 2) return {};
    return integra(suelo, seccion, seccion.X.front(), seccion.X.back());
}

double Area_Franja(const Linea& a, const Linea& b) {
    if (a.n() < 2 || b.n() < 2) return 0;
    const Areas s = integra(a, b, std::max(a.X.front(), b.X.front()), std::min(a.X.back(), b.X.back()));
    return s.Desmonte + s.Terraplen;
}

}  // namespace vlm::secciones
