#pragma once
// The part of a polygon inside a triangle and the integral of a linear
// function over it: the clipping the volumes inside an outline share, so a
// triangle across the outline counts only for its part inside.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace vlm::terreno::poligono {

struct P2 {
    double x, y;
};

inline double cruz(const P2& o, const P2& a, const P2& b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Sutherland-Hodgman: the part of `sujeto` where f >= 0 (f linear, given at
// the vertices by `valor`).
template <class F>
std::vector<P2> corta(const std::vector<P2>& sujeto, F valor) {
    std::vector<P2> r;
    const std::size_t n = sujeto.size();
    if (n == 0) return r;
    r.reserve(n + 3);
    for (std::size_t i = 0; i < n; ++i) {
        const P2& a = sujeto[i];
        const P2& b = sujeto[(i + 1) % n];
        const double fa = valor(a), fb = valor(b);
        if (fa >= 0) r.push_back(a);
        if ((fa >= 0) != (fb >= 0)) {
            const double t = fa / (fa - fb);
            r.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
        }
    }
    return r;
}

// Signed integral of the linear function h over the polygon (fan from its first vertex).
template <class H>
double integral(const std::vector<P2>& p, H h, double* area = nullptr) {
    double s = 0, a = 0;
    for (std::size_t i = 1; i + 1 < p.size(); ++i) {
        const double t = cruz(p[0], p[i], p[i + 1]) / 2;
        a += t;
        s += t * (h(p[0]) + h(p[i]) + h(p[i + 1])) / 3;
    }
    if (area) *area = a;
    return s;
}

// Polygon edges filed in a uniform grid over the polygon's box, so a triangle
// far from the outline is told wholly inside or outside by one probe.
class Rejilla_Lados {
public:
    Rejilla_Lados(const std::vector<P2>& p) : p_(p) {
        x0_ = x1_ = p[0].x;
        y0_ = y1_ = p[0].y;
        for (const auto& q : p) {
            x0_ = std::min(x0_, q.x), x1_ = std::max(x1_, q.x);
            y0_ = std::min(y0_, q.y), y1_ = std::max(y1_, q.y);
        }
        g_ = std::clamp<std::int32_t>(std::int32_t(std::sqrt(double(p.size()))) + 1, 1, 512);
        dx_ = std::max((x1_ - x0_) / g_, 1e-9);
        dy_ = std::max((y1_ - y0_) / g_, 1e-9);
        celdas_.resize(std::size_t(g_) * std::size_t(g_));
        for (std::size_t i = 0; i < p.size(); ++i) {
            const P2& a = p[i];
            const P2& b = p[(i + 1) % p.size()];
            std::int32_t i0, i1, j0, j1;
            rango(std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y), i0, i1, j0, j1);
            for (std::int32_t j = j0; j <= j1; ++j)
                for (std::int32_t k = i0; k <= i1; ++k) celdas_[std::size_t(j) * std::size_t(g_) + std::size_t(k)].push_back(std::int32_t(i));
        }
    }
    bool fuera_de_caja(double xa, double xb, double ya, double yb) const {
        return xb < x0_ || xa > x1_ || yb < y0_ || ya > y1_;
    }
    // True when some side's box meets the given box.
    bool cerca(double xa, double xb, double ya, double yb) const {
        std::int32_t i0, i1, j0, j1;
        rango(xa, xb, ya, yb, i0, i1, j0, j1);
        for (std::int32_t j = j0; j <= j1; ++j)
            for (std::int32_t k = i0; k <= i1; ++k)
                for (const std::int32_t s : celdas_[std::size_t(j) * std::size_t(g_) + std::size_t(k)]) {
                    const P2& a = p_[std::size_t(s)];
                    const P2& b = p_[(std::size_t(s) + 1) % p_.size()];
                    if (std::max(a.x, b.x) >= xa && std::min(a.x, b.x) <= xb && std::max(a.y, b.y) >= ya &&
                        std::min(a.y, b.y) <= yb)
                        return true;
                }
        return false;
    }
    // Winding number test (the point is away from every side here).
    bool dentro(const P2& q) const {
        int w = 0;
        for (std::size_t i = 0; i < p_.size(); ++i) {
            const P2& a = p_[i];
            const P2& b = p_[(i + 1) % p_.size()];
            if (a.y <= q.y) {
                if (b.y > q.y && cruz(a, b, q) > 0) ++w;
            } else if (b.y <= q.y && cruz(a, b, q) < 0) {
                --w;
            }
        }
        return w != 0;
    }

private:
    void rango(double xa, double xb, double ya, double yb, std::int32_t& i0, std::int32_t& i1, std::int32_t& j0,
               std::int32_t& j1) const {
        const auto c = [this](double v, double o, double d) {
            return std::clamp<std::int32_t>(std::int32_t(std::floor((v - o) / d)), 0, g_ - 1);
        };
        i0 = c(xa, x0_, dx_), i1 = c(xb, x0_, dx_);
        j0 = c(ya, y0_, dy_), j1 = c(yb, y0_, dy_);
    }
    const std::vector<P2>& p_;
    double x0_, x1_, y0_, y1_, dx_, dy_;
    std::int32_t g_;
    std::vector<std::vector<std::int32_t>> celdas_;
};


// The part of polygon `pol` (turning `signo`, +1 counter-clockwise) inside
// the counter-clockwise triangle `tri`, with the sign `s` that makes its
// area positive: the whole triangle when no side of the polygon comes near
// it and its centroid lies inside, nothing when outside, else the polygon
// clipped by the triangle's three sides.
inline std::vector<P2> Parte_en_Triangulo(const std::vector<P2>& pol, const Rejilla_Lados& rejilla, double signo,
                                          const std::vector<P2>& tri, double& s) {
    s = 1;
    const double xa = std::min({tri[0].x, tri[1].x, tri[2].x}), xb = std::max({tri[0].x, tri[1].x, tri[2].x});
    const double ya = std::min({tri[0].y, tri[1].y, tri[2].y}), yb = std::max({tri[0].y, tri[1].y, tri[2].y});
    if (rejilla.fuera_de_caja(xa, xb, ya, yb)) return {};
    if (!rejilla.cerca(xa, xb, ya, yb)) {
        if (!rejilla.dentro({(tri[0].x + tri[1].x + tri[2].x) / 3, (tri[0].y + tri[1].y + tri[2].y) / 3})) return {};
        return tri;
    }
    std::vector<P2> pieza = pol;
    for (int k = 0; k < 3 && !pieza.empty(); ++k) {
        const P2 u = tri[std::size_t(k)], v = tri[std::size_t((k + 1) % 3)];
        pieza = corta(pieza, [&](const P2& q) { return cruz(u, v, q); });
    }
    s = signo;
    return pieza;
}

}  // namespace vlm::terreno::poligono
