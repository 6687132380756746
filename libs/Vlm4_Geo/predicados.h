#pragma once
// The one set of geometric predicates the geometry library and the terrain
// code share: orientation, segment crossing and point in polygon. The double
// forms are exact (a floating-point filter with an exact expansion fallback),
// so a point exactly on a line is reported as on it whatever the argument
// order; the integer forms use 128-bit cross products, so any coordinates that
// fit in 62 bits are safe.
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace vlm::geo::pred {

namespace detail {
inline void two_sum(double a, double b, double& x, double& y) {
    x = a + b;
    double bv = x - a;
    double av = x - bv;
    y = (a - av) + (b - bv);
}
inline void two_prod(double a, double b, double& x, double& y) {
    x = a * b;
    y = std::fma(a, b, -x);
}
// Adds b to the non-overlapping expansion e[0..n) (increasing magnitude).
inline int grow(const double* e, int n, double b, double* h) {
    double q = b;
    for (int i = 0; i < n; ++i) {
        double s, t;
        two_sum(q, e[i], s, t);
        h[i] = t;
        q = s;
    }
    h[n] = q;
    return n + 1;
}
inline int orient2d_exacto(double ax, double ay, double bx, double by, double cx, double cy) {
    // (a - c) x (b - c) expanded: the cx*cy terms cancel, six products remain.
    const double f[6][2] = {{ax, by}, {-ax, cy}, {-cx, by}, {-ay, bx}, {ay, cx}, {cy, bx}};
    double e[13], h[13];
    int n = 0;
    for (const auto& p : f) {
        double x, y;
        two_prod(p[0], p[1], x, y);
        n = grow(e, n, y, h);
        for (int i = 0; i < n; ++i) e[i] = h[i];
        n = grow(e, n, x, h);
        for (int i = 0; i < n; ++i) e[i] = h[i];
    }
    for (int i = n - 1; i >= 0; --i) {
        if (e[i] > 0) return 1;
        if (e[i] < 0) return -1;
    }
    return 0;
}
}  // namespace detail

// Sign of the turn a -> b -> c: +1 counter-clockwise (c left of a->b),
// -1 clockwise, 0 collinear. Exact for finite coordinates.
inline int orient2d(double ax, double ay, double bx, double by, double cx, double cy) {
    const double l = (ax - cx) * (by - cy);
    const double r = (ay - cy) * (bx - cx);
    const double det = l - r;
    const double cota = 3.3306690738754716e-16 * (std::fabs(l) + std::fabs(r));
    if (det > cota) return 1;
    if (-det > cota) return -1;
    return detail::orient2d_exacto(ax, ay, bx, by, cx, cy);
}

namespace detail {
// Adds b to the expansion e[0..n) dropping zero components (h may be e).
inline int grow_sin_ceros(const double* e, int n, double b, double* h) {
    double q = b;
    int k = 0;
    for (int i = 0; i < n; ++i) {
        double s, t;
        two_sum(q, e[i], s, t);
        q = s;
        if (t != 0) h[k++] = t;
    }
    if (q != 0 || k == 0) h[k++] = q;
    return k;
}
// Adds the exact product s*u*v*w*z (s = +-1) to the expansion acc.
inline int suma_producto4(double* acc, int n, double s, double u, double v, double w, double z) {
    double p[8], q[8];
    int np = 0;
    two_prod(s * u, v, p[1], p[0]);
    np = 2;
    int nq = 0;
    for (int i = 0; i < np; ++i) {
        double x, y;
        two_prod(p[i], w, x, y);
        q[nq++] = y;
        q[nq++] = x;
    }
    np = 0;
    for (int i = 0; i < nq; ++i) {
        double x, y;
        two_prod(q[i], z, x, y);
        p[np++] = y;
        p[np++] = x;
    }
    for (int i = 0; i < np; ++i)
        if (p[i] != 0) n = grow_sin_ceros(acc, n, p[i], acc);
    return n;
}
inline int incircle_exacto(double ax, double ay, double bx, double by, double cx, double cy, double dx,
                           double dy) {
    // lift(a) O(b,c,d) - lift(b) O(a,c,d) + lift(c) O(a,b,d) - lift(d) O(a,b,c),
    // with O(p,q,r) = qx ry - qx py - px ry - qy rx + qy px + py rx and
    // lift(p) = px^2 + py^2: 48 products of four coordinates, summed exactly.
    const double P[4][2] = {{ax, ay}, {bx, by}, {cx, cy}, {dx, dy}};
    const int otros[4][3] = {{1, 2, 3}, {0, 2, 3}, {0, 1, 3}, {0, 1, 2}};
    double acc[400];
    int n = 0;
    for (int i = 0; i < 4; ++i) {
        const double si = (i % 2 == 0) ? 1.0 : -1.0;
        const double* p = P[otros[i][0]];
        const double* q = P[otros[i][1]];
        const double* r = P[otros[i][2]];
        const double t[6][3] = {{1, q[0], r[1]},  {-1, q[0], p[1]}, {-1, p[0], r[1]},
                                {-1, q[1], r[0]}, {1, q[1], p[0]},  {1, p[1], r[0]}};
        for (int c = 0; c < 2; ++c) {
            const double l = P[i][c];
            for (const auto& x : t) n = suma_producto4(acc, n, si * x[0], l, l, x[1], x[2]);
        }
    }
    for (int i = n - 1; i >= 0; --i) {
        if (acc[i] > 0) return 1;
        if (acc[i] < 0) return -1;
    }
    return 0;
}
}  // namespace detail

// +1 when d lies strictly inside the circle through a, b, c taken
// counter-clockwise, 0 on it, -1 outside (the signs swap for a clockwise
// a, b, c). Exact for finite coordinates of moderate size; callers take them
// relative to a local origin so the filter decides nearly every case.
inline int incircle(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy) {
    const double adx = ax - dx, ady = ay - dy, bdx = bx - dx, bdy = by - dy, cdx = cx - dx, cdy = cy - dy;
    const double bc1 = bdx * cdy, bc2 = cdx * bdy, ca1 = cdx * ady, ca2 = adx * cdy, ab1 = adx * bdy,
                 ab2 = bdx * ady;
    const double al = adx * adx + ady * ady, bl = bdx * bdx + bdy * bdy, cl = cdx * cdx + cdy * cdy;
    const double det = al * (bc1 - bc2) + bl * (ca1 - ca2) + cl * (ab1 - ab2);
    const double perm = (std::fabs(bc1) + std::fabs(bc2)) * al + (std::fabs(ca1) + std::fabs(ca2)) * bl +
                        (std::fabs(ab1) + std::fabs(ab2)) * cl;
    // The static bound of the expression over rounded differences, with room
    // for the rounding of the differences themselves.
    const double cota = 1.7763568394002505e-15 * perm;
    if (det > cota) return 1;
    if (-det > cota) return -1;
    return detail::incircle_exacto(ax, ay, bx, by, cx, cy, dx, dy);
}

// The same on integer coordinates (|v| < 2^62).
inline int orient2d(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by,
                    std::int64_t cx, std::int64_t cy) {
    const __int128 d = static_cast<__int128>(ax - cx) * (by - cy) -
                       static_cast<__int128>(ay - cy) * (bx - cx);
    return d > 0 ? 1 : (d < 0 ? -1 : 0);
}

// How two closed segments a-b and c-d meet.
enum class Cruce {
    Ninguno,  // no common point
    Propio,   // they cross at one point inside both
    Toca,     // one common point that is an end of one of them (or both)
    Solape,   // collinear with a common stretch of positive length
};

namespace detail {
template <class T>
inline bool en_caja(T ax, T ay, T bx, T by, T px, T py) {
    return (ax <= bx ? (ax <= px && px <= bx) : (bx <= px && px <= ax)) &&
           (ay <= by ? (ay <= py && py <= by) : (by <= py && py <= ay));
}
template <class T>
inline Cruce cruce(T ax, T ay, T bx, T by, T cx, T cy, T dx, T dy) {
    const int o1 = orient2d(ax, ay, bx, by, cx, cy);
    const int o2 = orient2d(ax, ay, bx, by, dx, dy);
    const int o3 = orient2d(cx, cy, dx, dy, ax, ay);
    const int o4 = orient2d(cx, cy, dx, dy, bx, by);
    if (o1 == 0 && o2 == 0 && o3 == 0 && o4 == 0) {
        // Collinear (or degenerate): the common part is the overlap of the
        // boxes, which for points on one line is the overlap of the segments.
        auto mn = [](T a, T b) { return a < b ? a : b; };
        auto mx = [](T a, T b) { return a < b ? b : a; };
        const T lox = mx(mn(ax, bx), mn(cx, dx)), hix = mn(mx(ax, bx), mx(cx, dx));
        const T loy = mx(mn(ay, by), mn(cy, dy)), hiy = mn(mx(ay, by), mx(cy, dy));
        if (lox > hix || loy > hiy) return Cruce::Ninguno;
        return (hix > lox || hiy > loy) ? Cruce::Solape : Cruce::Toca;
    }
    if ((o1 == 0 && en_caja(ax, ay, bx, by, cx, cy)) ||
        (o2 == 0 && en_caja(ax, ay, bx, by, dx, dy)) ||
        (o3 == 0 && en_caja(cx, cy, dx, dy, ax, ay)) ||
        (o4 == 0 && en_caja(cx, cy, dx, dy, bx, by))) {
        return Cruce::Toca;
    }
    if (o1 * o2 < 0 && o3 * o4 < 0) return Cruce::Propio;
    return Cruce::Ninguno;
}
}  // namespace detail

inline Cruce cruce_segmentos(double ax, double ay, double bx, double by, double cx, double cy,
                             double dx, double dy) {
    return detail::cruce(ax, ay, bx, by, cx, cy, dx, dy);
}
inline Cruce cruce_segmentos(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by,
                             std::int64_t cx, std::int64_t cy, std::int64_t dx,
                             std::int64_t dy) {
    return detail::cruce(ax, ay, bx, by, cx, cy, dx, dy);
}

// True when the closed segments have a point in common.
inline bool segmentos_se_tocan(double ax, double ay, double bx, double by, double cx, double cy,
                               double dx, double dy) {
    return cruce_segmentos(ax, ay, bx, by, cx, cy, dx, dy) != Cruce::Ninguno;
}

// True when p lies on the closed segment a-b.
template <class T>
inline bool en_segmento(T ax, T ay, T bx, T by, T px, T py) {
    return orient2d(ax, ay, bx, by, px, py) == 0 && detail::en_caja(ax, ay, bx, by, px, py);
}

enum class Posicion { Fuera, Dentro, Borde };

// Point in polygon by the non-zero winding rule. The polygon is the n vertices
// (x[i], y[i]) taken in order, closed from the last back to the first (a
// repeated closing vertex only adds an empty side). A point on a side is Borde.
template <class T>
inline Posicion punto_en_poligono(const T* x, const T* y, std::size_t n, T px, T py) {
    if (n == 0) return Posicion::Fuera;
    long long w = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1 == n) ? 0 : i + 1;
        const T x0 = x[i], y0 = y[i], x1 = x[j], y1 = y[j];
        if (en_segmento(x0, y0, x1, y1, px, py)) return Posicion::Borde;
        if (y0 <= py) {
            if (y1 > py && orient2d(x0, y0, x1, y1, px, py) > 0) ++w;
        } else if (y1 <= py && orient2d(x0, y0, x1, y1, px, py) < 0) {
            --w;
        }
    }
    return w != 0 ? Posicion::Dentro : Posicion::Fuera;
}

}  // namespace vlm::geo::pred
