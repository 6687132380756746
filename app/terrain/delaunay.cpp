#include "app/terrain/delaunay.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace vlm::terreno {

int orienta(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by, std::int64_t cx,
            std::int64_t cy) {
    // Differences below 2^30: each product below 2^60, exact in 64 bits.
    const std::int64_t d = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
    return d > 0 ? 1 : (d < 0 ? -1 : 0);
}

int en_circulo(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by, std::int64_t cx,
               std::int64_t cy, std::int64_t dx, std::int64_t dy) {
    const std::int64_t adx = ax - dx, ady = ay - dy, bdx = bx - dx, bdy = by - dy, cdx = cx - dx,
                       cdy = cy - dy;
    // Floating-point filter first (differences are exact doubles); the
    // bound is the classic static one for this expression.
    {
        const double fa = double(adx), fb = double(ady), fc = double(bdx), fd = double(bdy), fe = double(cdx),
                     ff = double(cdy);
        const double bc1 = fc * ff, bc2 = fe * fd, ca1 = fe * fb, ca2 = fa * ff, ab1 = fa * fd, ab2 = fc * fb;
        const double al = fa * fa + fb * fb, bl = fc * fc + fd * fd, cl = fe * fe + ff * ff;
        const double det = al * (bc1 - bc2) + bl * (ca1 - ca2) + cl * (ab1 - ab2);
        const double perm = (std::fabs(bc1) + std::fabs(bc2)) * al + (std::fabs(ca1) + std::fabs(ca2)) * bl +
                            (std::fabs(ab1) + std::fabs(ab2)) * cl;
        const double cota = 1.1102230246251577e-15 * perm;  // (10 + 96 eps) eps
        if (det > cota) return 1;
        if (-det > cota) return -1;
    }
    // Exact: lifts and cross terms below 2^61, their products below 2^122.
    const std::int64_t al = adx * adx + ady * ady, bl = bdx * bdx + bdy * bdy, cl = cdx * cdx + cdy * cdy;
    const std::int64_t bc = bdx * cdy - cdx * bdy, ca = cdx * ady - adx * cdy, ab = adx * bdy - bdx * ady;
    const __int128 det = static_cast<__int128>(al) * bc + static_cast<__int128>(bl) * ca +
                         static_cast<__int128>(cl) * ab;
    return det > 0 ? 1 : (det < 0 ? -1 : 0);
}

std::uint64_t clave_double(double v) {
    std::uint64_t u;
    std::memcpy(&u, &v, sizeof u);
    if (v == 0) return std::uint64_t{1} << 63;  // -0 and +0 together
    return (u >> 63) ? ~u : (u | (std::uint64_t{1} << 63));
}

std::int64_t escala_01mm(double metros) { return std::llrint(metros * 10000.0); }

namespace {
// LSD radix sort of records by the bits [desde, hasta) of their key; the
// records move with their keys, so every pass reads memory in order.
template <class R, class Clave>
void radix(std::vector<R>& a, int desde, int hasta, Clave clave) {
    constexpr int kDig = 11;
    constexpr std::size_t kCubos = std::size_t{1} << kDig;
    std::vector<R> b(a.size());
    std::vector<std::size_t> cuenta(kCubos);
    for (int sh = desde; sh < hasta; sh += kDig) {
        std::fill(cuenta.begin(), cuenta.end(), 0);
        for (const R& r : a) ++cuenta[(clave(r) >> sh) & (kCubos - 1)];
        if (std::any_of(cuenta.begin(), cuenta.end(), [&](std::size_t c) { return c == a.size(); })) continue;
        std::size_t s = 0;
        for (auto& c : cuenta) {
            const std::size_t t = c;
            c = s;
            s += t;
        }
        for (const R& r : a) b[cuenta[(clave(r) >> sh) & (kCubos - 1)]++] = r;
        a.swap(b);
    }
}
}  // namespace

std::vector<std::int32_t> orden_radix(const std::vector<std::uint64_t>& claves, int bits) {
    const std::size_t n = claves.size();
    std::vector<std::int32_t> o(n);
    if (bits <= 32) {
        // Key and position in one word.
        std::vector<std::uint64_t> a(n);
        for (std::size_t i = 0; i < n; ++i) a[i] = (claves[i] << 32) | std::uint32_t(i);
        radix(a, 32, 32 + bits, [](std::uint64_t r) { return r; });
        for (std::size_t i = 0; i < n; ++i) o[i] = std::int32_t(std::uint32_t(a[i]));
        return o;
    }
    struct R {
        std::uint64_t k;
        std::int32_t i;
    };
    std::vector<R> a(n);
    for (std::size_t i = 0; i < n; ++i) a[i] = {claves[i], std::int32_t(i)};
    radix(a, 0, bits, [](const R& r) { return r.k; });
    for (std::size_t i = 0; i < n; ++i) o[i] = a[i].i;
    return o;
}

namespace {

inline std::int32_t sig(std::int32_t e) { return (e % 3 == 2) ? e - 2 : e + 1; }

std::uint64_t hilbert(std::uint32_t x, std::uint32_t y) {
    constexpr std::uint32_t n = 1u << 16;
    std::uint64_t d = 0;
    for (std::uint32_t s = n / 2; s > 0; s /= 2) {
        const std::uint32_t rx = (x & s) ? 1 : 0, ry = (y & s) ? 1 : 0;
        d += std::uint64_t(s) * s * ((3 * rx) ^ ry);
        if (ry == 0) {
            if (rx == 1) {
                x = n - 1 - x;
                y = n - 1 - y;
            }
            std::swap(x, y);
        }
    }
    return d;
}

// Triangles as half-edges: triangle t owns edges 3t..3t+2, edge e runs from
// V[e] to V[sig(e)], counter-clockwise; H[e] is the opposite edge. Vertex G
// is the vertex at infinity: a triangle holding it lies outside the hull.
class Malla {
public:
    Malla(const std::int32_t* x, const std::int32_t* y, std::int32_t n) : x_(x), y_(y), G_(n) {
        V.reserve(std::size_t(n) * 6 + 16);
        H.reserve(std::size_t(n) * 6 + 16);
        inicio_.assign(std::size_t(n) + 1, -1);
    }

    std::vector<std::int32_t> V, H;

    bool fantasma(std::int32_t t) const { return V[3 * t] == G_ || V[3 * t + 1] == G_ || V[3 * t + 2] == G_; }
    std::int32_t ntri() const { return static_cast<std::int32_t>(V.size() / 3); }

    void primero(std::int32_t a, std::int32_t b, std::int32_t c) {
        if (orienta(x_[a], y_[a], x_[b], y_[b], x_[c], y_[c]) < 0) std::swap(b, c);
        const std::int32_t v[3] = {a, b, c};
        nuevo(a, b, c);
        for (int k = 0; k < 3; ++k) nuevo(v[(k + 1) % 3], v[k], G_);
        for (int k = 0; k < 3; ++k) {
            enlaza(k, 3 * (1 + k));
            enlaza(3 * (1 + k) + 2, 3 * (1 + (k + 1) % 3) + 1);
        }
        ultimo_ = 0;
        marca_.reserve(V.capacity() / 3 + 4);
        marca_.assign(4, 0);
    }

    // Inserts point p; returns the vertex it repeats, or -1.
    std::int32_t inserta(std::int32_t p) {
        const std::int32_t t0 = localiza(p);
        if (!fantasma(t0)) {
            for (int k = 0; k < 3; ++k) {
                const std::int32_t v = V[3 * t0 + k];
                if (x_[v] == x_[p] && y_[v] == y_[p]) return v;
            }
        }
        if (++gen_ == 0) {
            std::fill(marca_.begin(), marca_.end(), 0);
            gen_ = 1;
        }
        cav_.clear();
        borde_.clear();
        pila_.clear();
        pila_.push_back(t0);
        marca_[t0] = gen_;
        while (!pila_.empty()) {
            const std::int32_t t = pila_.back();
            pila_.pop_back();
            cav_.push_back(t);
            for (int k = 0; k < 3; ++k) {
                const std::int32_t e = 3 * t + k;
                const std::int32_t o = H[e], u = o / 3;
                if (marca_[u] == gen_) continue;
                if (conflicto(u, p)) {
                    marca_[u] = gen_;
                    pila_.push_back(u);
                } else {
                    borde_.push_back({V[e], V[sig(e)], o});
                }
            }
        }
        // One new triangle (u, v, p) per border edge; the cavity's slots are
        // reused first.
        nuevos_.clear();
        std::size_t libre = 0;
        for (const auto& [u, v, o] : borde_) {
            std::int32_t s;
            if (libre < cav_.size()) {
                s = cav_[libre++];
                V[3 * s] = u;
                V[3 * s + 1] = v;
                V[3 * s + 2] = p;
            } else {
                s = nuevo(u, v, p);
                marca_.push_back(0);
            }
            nuevos_.push_back({s, o});
        }
        for (const auto& [s, o] : nuevos_) {
            H[3 * s] = o;
            H[o] = 3 * s;
            inicio_[V[3 * s]] = s;
        }
        for (const auto& [s, o] : nuevos_) {
            const std::int32_t w = inicio_[V[3 * s + 1]];
            H[3 * s + 1] = 3 * w + 2;
            H[3 * w + 2] = 3 * s + 1;
        }
        ultimo_ = nuevos_.front().first;
        for (const auto& [s, o] : nuevos_) {
            if (!fantasma(s)) {
                ultimo_ = s;
                break;
            }
        }
        return -1;
    }

private:
    const std::int32_t* x_;
    const std::int32_t* y_;
    std::int32_t G_;
    std::int32_t ultimo_ = 0;
    std::uint32_t gen_ = 0, giro_ = 0;
    std::vector<std::uint32_t> marca_;
    struct Borde {
        std::int32_t u, v, o;  // edge u -> v of the cavity, o the edge outside it
    };
    std::vector<std::int32_t> inicio_, cav_, pila_;
    std::vector<Borde> borde_;
    std::vector<std::pair<std::int32_t, std::int32_t>> nuevos_;

    std::int32_t nuevo(std::int32_t a, std::int32_t b, std::int32_t c) {
        V.push_back(a);
        V.push_back(b);
        V.push_back(c);
        H.push_back(-1);
        H.push_back(-1);
        H.push_back(-1);
        return ntri() - 1;
    }
    void enlaza(std::int32_t e, std::int32_t f) {
        H[e] = f;
        H[f] = e;
    }

    int orient(std::int32_t a, std::int32_t b, std::int32_t p) const {
        return orienta(x_[a], y_[a], x_[b], y_[b], x_[p], y_[p]);
    }

    bool conflicto(std::int32_t t, std::int32_t p) const {
        const std::int32_t a = V[3 * t], b = V[3 * t + 1], c = V[3 * t + 2];
        std::int32_t u, v;
        if (a == G_) {
            u = b;
            v = c;
        } else if (b == G_) {
            u = c;
            v = a;
        } else if (c == G_) {
            u = a;
            v = b;
        } else {
            return en_circulo(x_[a], y_[a], x_[b], y_[b], x_[c], y_[c], x_[p], y_[p]) > 0;
        }
        // Outside the hull edge u -> v (to its left), or on its open span.
        const int o = orient(u, v, p);
        if (o != 0) return o > 0;
        const std::int64_t px = x_[p], py = y_[p];
        const auto entre = [](std::int64_t a1, std::int64_t a2, std::int64_t q) {
            return a1 < a2 ? (a1 < q && q < a2) : (a2 < q && q < a1);
        };
        return x_[u] != x_[v] ? entre(x_[u], x_[v], px) : entre(y_[u], y_[v], py);
    }

    // A triangle holding p in its closed interior, or an outside triangle
    // whose hull edge p lies beyond.
    std::int32_t localiza(std::int32_t p) {
        std::int32_t t = ultimo_;
        if (fantasma(t)) {
            for (int k = 0; k < 3; ++k) {
                const std::int32_t e = 3 * t + k;
                if (V[e] != G_ && V[sig(e)] != G_) {
                    t = H[e] / 3;
                    break;
                }
            }
        }
        for (;;) {
            const std::uint32_t r = giro_++ % 3;
            bool movido = false;
            for (std::uint32_t k = 0; k < 3; ++k) {
                const std::int32_t e = 3 * t + std::int32_t((r + k) % 3);
                if (orient(V[e], V[sig(e)], p) < 0) {
                    t = H[e] / 3;
                    if (fantasma(t)) return t;
                    movido = true;
                    break;
                }
            }
            if (!movido) return t;
        }
    }
};

}  // namespace

bool triangula(const std::int32_t* x, const std::int32_t* y, std::int32_t n, std::vector<std::int32_t>& tri,
               const Avance& avance, std::vector<std::int32_t>* repetido) {
    tri.clear();
    if (repetido) repetido->assign(std::size_t(std::max(n, 0)), -1);
    if (n < 3) return true;
    std::int64_t x0 = x[0], x1 = x[0], y0 = y[0], y1 = y[0];
    for (std::int32_t i = 1; i < n; ++i) {
        x0 = std::min<std::int64_t>(x0, x[i]);
        x1 = std::max<std::int64_t>(x1, x[i]);
        y0 = std::min<std::int64_t>(y0, y[i]);
        y1 = std::max<std::int64_t>(y1, y[i]);
    }
    if (x1 - x0 > kExtensionMax || y1 - y0 > kExtensionMax) throw std::range_error("Overflow");

    // Hilbert order on a 2^16 grid over the points' box.
    const std::int64_t ext = std::max<std::int64_t>(std::max(x1 - x0, y1 - y0), 1);
    int sh = 0;
    while ((ext >> sh) >= (1 << 16)) ++sh;
    std::vector<std::uint64_t> claves(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i)
        claves[i] = hilbert(std::uint32_t((x[i] - x0) >> sh), std::uint32_t((y[i] - y0) >> sh));
    std::vector<std::int32_t> orden = orden_radix(claves, 32);
    std::vector<std::uint64_t>().swap(claves);

    // Work on a copy in Hilbert order: neighbours in the plane are then
    // neighbours in memory.
    std::vector<std::int32_t> xs(static_cast<std::size_t>(n)), ys(static_cast<std::size_t>(n));
    for (std::int32_t k = 0; k < n; ++k) {
        xs[k] = x[orden[k]];
        ys[k] = y[orden[k]];
    }
    // First triangle: the first point, the first other point, and the first
    // point off their line.
    const std::int32_t a = 0;
    std::int32_t b = -1, c = -1;
    for (std::int32_t k = 1; k < n && b < 0; ++k)
        if (xs[k] != xs[a] || ys[k] != ys[a]) b = k;
    if (b < 0) return true;
    for (std::int32_t k = b + 1; k < n && c < 0; ++k)
        if (orienta(xs[a], ys[a], xs[b], ys[b], xs[k], ys[k]) != 0) c = k;
    if (c < 0) return true;  // all on one line: no triangle

    Malla m(xs.data(), ys.data(), n);
    m.primero(a, b, c);
    std::int32_t hechos = 3;
    for (std::int32_t k = 1; k < n; ++k) {
        if (k == b || k == c) continue;
        const std::int32_t r = m.inserta(k);
        if (r >= 0 && repetido) (*repetido)[orden[k]] = orden[r];
        ++hechos;
        if (avance.paso > 0 && hechos % avance.paso == 0 && avance.informa && avance.informa(hechos)) {
            tri.clear();
            return false;
        }
    }
    const std::int32_t nt = m.ntri();
    tri.reserve(std::size_t(nt) * 3);
    for (std::int32_t t = 0; t < nt; ++t) {
        if (m.fantasma(t)) continue;
        tri.push_back(orden[m.V[3 * t]]);
        tri.push_back(orden[m.V[3 * t + 1]]);
        tri.push_back(orden[m.V[3 * t + 2]]);
    }
    return true;
}

}  // namespace vlm::terreno
