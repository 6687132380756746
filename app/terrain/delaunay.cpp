#include "app/terrain/delaunay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <atomic>
#include <bit>
#include <memory>
#include <stdexcept>
#include <utility>

#include "app/terrain/interno.h"
#include "common/hilos.h"
#include "common/memoria_grande.h"
#include "libs/Vlm4_Geo/malla_01mm.h"
#include "libs/Vlm4_Geo/predicados.h"

namespace vlm::terreno {

std::vector<std::size_t> Posiciones_De_Cubos(std::size_t* cuenta, std::size_t nc, std::size_t partes) {
    std::vector<std::size_t> inicio(nc + 1, 0);
    std::size_t s = 0;
    for (std::size_t b = 0; b < nc; ++b) {
        inicio[b] = s;
        for (std::size_t p = 0; p < partes; ++p) {
            const std::size_t k = cuenta[nc * p + b];
            cuenta[nc * p + b] = s;
            s += k;
        }
    }
    inicio[nc] = s;
    return inicio;
}

namespace {
// The predicates, inlined into the core's loops (the exported ones call them).
[[gnu::always_inline]] inline int orienta_(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by,
                                           std::int64_t cx, std::int64_t cy) {
    // Differences below 2^30: each product below 2^60, exact in 64 bits.
    const std::int64_t d = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
    return d > 0 ? 1 : (d < 0 ? -1 : 0);
}

[[gnu::always_inline]] inline int en_circulo_(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by,
                                              std::int64_t cx, std::int64_t cy, std::int64_t dx, std::int64_t dy) {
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

[[gnu::always_inline]] inline int en_circulo_perturbado_(std::int64_t ax, std::int64_t ay, std::int64_t bx,
                                                         std::int64_t by, std::int64_t cx, std::int64_t cy,
                                                         std::int64_t dx, std::int64_t dy) {
    const int s = en_circulo_(ax, ay, bx, by, cx, cy, dx, dy);
    if (s != 0) return s;
    // Four distinct points on one circle: no three of them are collinear, so
    // the term of the greatest point alone decides. Raising d's lift takes it
    // out of the circle; raising a corner's lift is d taking its place.
    const auto mayor = [](std::int64_t px, std::int64_t py, std::int64_t qx, std::int64_t qy) {
        return px != qx ? px > qx : py > qy;
    };
    int q = 3;  // 0 a, 1 b, 2 c, 3 d
    std::int64_t mx = dx, my = dy;
    if (mayor(ax, ay, mx, my)) q = 0, mx = ax, my = ay;
    if (mayor(bx, by, mx, my)) q = 1, mx = bx, my = by;
    if (mayor(cx, cy, mx, my)) q = 2, mx = cx, my = cy;
    switch (q) {
        case 0: return orienta_(dx, dy, bx, by, cx, cy);
        case 1: return orienta_(ax, ay, dx, dy, cx, cy);
        case 2: return orienta_(ax, ay, bx, by, dx, dy);
        default: return -1;
    }
}
}  // namespace

int orienta(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by, std::int64_t cx,
            std::int64_t cy) {
    return orienta_(ax, ay, bx, by, cx, cy);
}

int en_circulo(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by, std::int64_t cx,
               std::int64_t cy, std::int64_t dx, std::int64_t dy) {
    return en_circulo_(ax, ay, bx, by, cx, cy, dx, dy);
}

int en_circulo_perturbado(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by, std::int64_t cx,
                          std::int64_t cy, std::int64_t dx, std::int64_t dy) {
    return en_circulo_perturbado_(ax, ay, bx, by, cx, cy, dx, dy);
}

std::uint64_t clave_double(double v) {
    std::uint64_t u;
    std::memcpy(&u, &v, sizeof u);
    if (v == 0) return std::uint64_t{1} << 63;  // -0 and +0 together
    return (u >> 63) ? ~u : (u | (std::uint64_t{1} << 63));
}

std::int64_t escala_01mm(double metros) { return vlm::geo::Escala_01mm(metros); }

int orienta_01mm(double ax, double ay, double bx, double by, double cx, double cy) {
    return vlm::geo::pred::orient2d(escala_01mm(ax), escala_01mm(ay), escala_01mm(bx), escala_01mm(by),
                                    escala_01mm(cx), escala_01mm(cy));
}

bool dentro_del_tramo_01mm(double ax, double ay, double bx, double by, double cx, double cy) {
    const std::int64_t xa = escala_01mm(ax), ya = escala_01mm(ay), xb = escala_01mm(bx), yb = escala_01mm(by),
                       xc = escala_01mm(cx), yc = escala_01mm(cy);
    if (vlm::geo::pred::orient2d(xa, ya, xb, yb, xc, yc) != 0) return false;
    const bool por_x = std::max(xa, xb) - std::min(xa, xb) >= std::max(ya, yb) - std::min(ya, yb);
    const std::int64_t u = por_x ? xc : yc, u0 = por_x ? std::min(xa, xb) : std::min(ya, yb),
                       u1 = por_x ? std::max(xa, xb) : std::max(ya, yb);
    return u0 < u && u < u1;
}

namespace {
// LSD radix sort of records by the bits [desde, hasta) of their key; the
// records move with their keys, so every pass reads memory in order. With
// several parts each pass counts and moves consecutive ranges on threads,
// the ranges in order within every digit: the same stable order.
template <class R, class Clave>
void radix(std::vector<R>& a, int desde, int hasta, Clave clave, int partes) {
    constexpr int kDig = 11;
    constexpr std::size_t kCubos = std::size_t{1} << kDig;
    const std::size_t n = a.size(), P = std::size_t(std::max(partes, 1));
    std::vector<R> b;
    if constexpr (std::is_trivially_copyable_v<R>) {
        vlm::llena_en_hilos(b, n, R{}, int(P));  // each pass writes to 2048 places at once
    } else {
        vlm::reserva_grande(b, n);
        b.resize(n);
    }
    std::vector<std::size_t> cuenta(kCubos * P);
    for (int sh = desde; sh < hasta; sh += kDig) {
        vlm::en_tramos(n, int(P), [&](std::size_t i0, std::size_t i1, int p) {
            std::size_t* c = cuenta.data() + kCubos * std::size_t(p);
            std::fill(c, c + kCubos, 0);
            for (std::size_t i = i0; i < i1; ++i) ++c[(clave(a[i]) >> sh) & (kCubos - 1)];
        });
        bool uno = false;
        for (std::size_t d = 0; d < kCubos && !uno; ++d) {
            std::size_t t = 0;
            for (std::size_t p = 0; p < P; ++p) t += cuenta[kCubos * p + d];
            uno = t == n;
        }
        if (uno) continue;  // one digit holds every record: nothing moves
        Posiciones_De_Cubos(cuenta.data(), kCubos, P);
        vlm::en_tramos(n, int(P), [&](std::size_t i0, std::size_t i1, int p) {
            std::size_t* c = cuenta.data() + kCubos * std::size_t(p);
            for (std::size_t i = i0; i < i1; ++i) b[c[(clave(a[i]) >> sh) & (kCubos - 1)]++] = a[i];
        });
        a.swap(b);
    }
}

// Sorts m records of `de` whose keys differ only in their low `sh` bits and
// whose equal keys are in position order already, writing their positions
// to o; `de` and `aux` (m records) are both worked over. The records are
// spread by the next bits over about as many buckets as records, so most
// buckets hold one record or none and a small one takes an insertion; a
// bucket that gathers many goes one level down, and bits all the records
// share are passed over without moving them. `cuenta` holds
// 2^bit_width(m) + 1 counts. Once `parar` is set it returns at the next look
// (per level, and per block of records or buckets of a large one), the
// order unfinished: a bucket may hold most of the records (keys crowded
// in one binade of doubles) and take hundreds of ms.
template <class T, class Clave, class Pos>
void ordena_cubo(T* de, T* aux, std::int32_t* o, std::uint8_t* ig, std::size_t m, int sh, const Clave& clave,
                 const Pos& pos, std::uint32_t* cuenta, const std::atomic<bool>* parar) {
    constexpr std::size_t kPocos = 32;
    constexpr std::size_t kBloque = std::size_t{1} << 16;
    const auto parado = [parar] { return parar && parar->load(std::memory_order_relaxed); };
    for (;;) {
        if (m > kBloque && parado()) return;
        if (m <= kPocos || sh == 0) {
            // Equal keys are in order: an insertion by key alone keeps them.
            if (sh > 0)
                for (std::size_t j = 1; j < m; ++j) {
                    const T r = de[j];
                    std::size_t q = j;
                    for (; q > 0 && clave(de[q - 1]) > clave(r); --q) de[q] = de[q - 1];
                    de[q] = r;
                }
            for (std::size_t j = 0; j < m; ++j) o[j] = pos(de[j]);
            // Equal keys end side by side in one such bucket, never across two.
            if (ig)
                for (std::size_t j = 0; j < m; ++j) ig[j] = j > 0 && (sh == 0 || clave(de[j]) == clave(de[j - 1]));
            return;
        }
        const int d = std::min(sh, int(std::bit_width(m)) - 1);
        const int s = sh - d;
        const std::uint64_t mask = (std::uint64_t{1} << d) - 1;
        const std::size_t nc = std::size_t{1} << d;
        std::fill(cuenta, cuenta + nc + 1, 0);
        for (std::size_t j = 0; j < m; ++j) {
            if (j % kBloque == kBloque - 1 && parado()) return;
            ++cuenta[(clave(de[j]) >> s) & mask];
        }
        if (cuenta[(clave(de[0]) >> s) & mask] == m) {
            sh = s;  // one bucket holds them all: the next bits
            continue;
        }
        for (std::size_t c = 1; c < nc; ++c) cuenta[c] += cuenta[c - 1];
        cuenta[nc] = std::uint32_t(m);
        // Backwards, each bucket filled from its end: the same stable order,
        // and cuenta[c] is then where bucket c starts.
        for (std::size_t j = m; j-- > 0;) {
            if (j % kBloque == 0 && parado()) return;
            aux[--cuenta[(clave(de[j]) >> s) & mask]] = de[j];
        }
        std::vector<std::uint32_t> abajo;
        for (std::size_t c = 0; c < nc; ++c) {
            if (c % kBloque == kBloque - 1 && parado()) return;
            const std::size_t b = cuenta[c], e = cuenta[c + 1];
            if (e - b == 1) {
                o[b] = pos(aux[b]);
                if (ig) ig[b] = 0;
            } else if (e - b > 1) {
                // A small bucket never counts: it may take these counts.
                if (e - b > kPocos) abajo.resize((std::size_t{1} << std::bit_width(e - b)) + 1);
                ordena_cubo(aux + b, de + b, o + b, ig ? ig + b : nullptr, e - b, s, clave, pos,
                            e - b > kPocos ? abajo.data() : cuenta, parar);
            }
        }
        return;
    }
}

// ordena_cubo for a bucket that holds more than a thread's share of the
// records (keys crowded in one binade of doubles: coordinates near 0): one
// level spread by the next bits on P threads, each thread's records in
// order, then the smaller buckets sorted on the threads. The same stable
// order; a stop as in ordena_cubo.
template <class T, class Clave, class Pos>
void ordena_cubo_en_hilos(T* de, T* aux, std::int32_t* o, std::uint8_t* ig, std::size_t m, int sh, const Clave& clave,
                          const Pos& pos, int P, const std::atomic<bool>* parar) {
    const auto parado = [parar] { return parar && parar->load(std::memory_order_relaxed); };
    const std::size_t np = std::size_t(P);
    for (;;) {
        if (parado()) return;
        if (sh == 0) {
            vlm::en_tramos(m, P, [&](std::size_t i0, std::size_t i1, int) {
                for (std::size_t i = i0; i < i1; ++i) o[i] = pos(de[i]);
                if (ig)
                    for (std::size_t i = i0; i < i1; ++i) ig[i] = i > 0;  // every key the same
            });
            return;
        }
        const int d = std::min(sh, 12);
        const int s = sh - d;
        const std::uint64_t mask = (std::uint64_t{1} << d) - 1;
        const std::size_t nc = std::size_t{1} << d;
        std::vector<std::size_t> c(nc * np, 0);
        vlm::en_tramos(m, P, [&](std::size_t i0, std::size_t i1, int p) {
            std::size_t* cp = c.data() + nc * std::size_t(p);
            for (std::size_t i = i0; i < i1; ++i) {
                if (i % (std::size_t{1} << 16) == 0 && parado()) return;
                ++cp[(clave(de[i]) >> s) & mask];
            }
        });
        if (parado()) return;
        const std::size_t c0 = (clave(de[0]) >> s) & mask;
        std::size_t en_c0 = 0;
        for (std::size_t p = 0; p < np; ++p) en_c0 += c[nc * p + c0];
        if (en_c0 == m) {
            sh = s;  // one bucket holds them all: the next bits
            continue;
        }
        const std::vector<std::size_t> inicio = Posiciones_De_Cubos(c.data(), nc, np);
        vlm::en_tramos(m, P, [&](std::size_t i0, std::size_t i1, int p) {
            std::size_t* cp = c.data() + nc * std::size_t(p);
            for (std::size_t i = i0; i < i1; ++i) aux[cp[(clave(de[i]) >> s) & mask]++] = de[i];
        });
        // Each thread takes the buckets that start in its stretch; a bucket
        // uses its own stretch of `de` as scratch.
        vlm::en_tramos(m, P, [&](std::size_t i0, std::size_t i1, int) {
            const auto primero = [&](std::size_t i) {
                return std::size_t(std::lower_bound(inicio.begin(), inicio.begin() + std::ptrdiff_t(nc), i) -
                                   inicio.begin());
            };
            const std::size_t b0 = primero(i0), b1 = primero(i1);
            std::size_t mayor = 1;
            for (std::size_t b = b0; b < b1; ++b) mayor = std::max(mayor, inicio[b + 1] - inicio[b]);
            std::vector<std::uint32_t> cuenta((std::size_t{1} << std::bit_width(mayor)) + 1);
            for (std::size_t b = b0; b < b1 && !parado(); ++b) {
                const std::size_t e0 = inicio[b], e1 = inicio[b + 1];
                if (e1 == e0) continue;
                ordena_cubo(aux + e0, de + e0, o + e0, ig ? ig + e0 : nullptr, e1 - e0, s, clave, pos, cuenta.data(),
                            parar);
            }
        });
        return;
    }
}

// Keys of at most 32 bits sorted with their positions in one word: the
// word of key k at position i, and the positions of the sorted words (of
// which `bits` of the key are significant) written to o.
std::uint64_t palabra(std::uint64_t k, std::size_t i) { return (k << 32) | std::uint32_t(i); }
void ordena_palabras(std::vector<std::uint64_t>& a, std::span<std::int32_t> o, int bits, int partes) {
    radix(a, 32, 32 + bits, [](std::uint64_t r) { return r; }, partes);
    vlm::en_tramos(a.size(), partes, [&](std::size_t i0, std::size_t i1, int) {
        for (std::size_t i = i0; i < i1; ++i) o[i] = std::int32_t(std::uint32_t(a[i]));
    });
}

}  // namespace

std::vector<std::int32_t> orden_radix(std::span<const std::uint64_t> claves, int bits, int partes) {
    std::vector<std::int32_t> o;
    vlm::llena_en_hilos(o, claves.size(), 0, partes);
    orden_radix(claves, std::span<std::int32_t>(o), bits, partes);
    return o;
}

bool orden_radix(std::span<const std::uint64_t> claves, std::span<std::int32_t> o, int bits, int partes,
                 const std::atomic<bool>* parar, std::span<std::uint8_t> iguales) {
    const std::size_t n = claves.size();
    if (o.size() != n) throw std::invalid_argument("orden_radix: order and keys differ in size");
    if (!iguales.empty() && iguales.size() != n) throw std::invalid_argument("orden_radix: ties and keys differ in size");
    std::uint8_t* const ig = iguales.empty() ? nullptr : iguales.data();
    if (bits <= 32) {
        std::vector<std::uint64_t> a;
        vlm::llena_en_hilos(a, n, 0, partes);
        vlm::en_tramos(n, partes, [&](std::size_t i0, std::size_t i1, int) {
            for (std::size_t i = i0; i < i1; ++i) a[i] = palabra(claves[i], i);
        });
        ordena_palabras(a, o, bits, partes);
        if (ig)
            for (std::size_t i = 0; i < n; ++i) ig[i] = i > 0 && (a[i] >> 32) == (a[i - 1] >> 32);
        return true;
    }
    struct R {
        std::uint64_t k;
        std::int32_t i;
    };
    constexpr std::size_t kGrande = std::size_t{1} << 18;
    if (n < kGrande) {
        std::vector<R> a(n);
        for (std::size_t i = 0; i < n; ++i) a[i] = {claves[i], std::int32_t(i)};
        radix(a, 0, bits, [](const R& r) { return r.k; }, partes);
        for (std::size_t i = 0; i < n; ++i) o[i] = a[i].i;
        if (ig)
            for (std::size_t i = 0; i < n; ++i) ig[i] = i > 0 && a[i].k == a[i - 1].k;
        return true;
    }
    // Many wide keys: one pass spreads the records, in order, over buckets
    // of the keys' top bits above the smallest one (a bucket fits the
    // caches), then each bucket is sorted on its own, on threads. When the
    // keys' range and the positions fit one word together, the records are
    // that word (half the memory moved). The order is the same: by key,
    // equal keys by position.
    const int P = std::max(partes, 1);
    // A stop is looked at once per block of records and once per bucket.
    const auto parado = [parar] { return parar && parar->load(std::memory_order_relaxed); };
    const auto en_bloques = [&](std::size_t i0, std::size_t i1, const auto& f) {
        constexpr std::size_t kBloque = std::size_t{1} << 16;
        for (std::size_t b = i0; b < i1 && !parado(); b += kBloque) f(b, std::min(i1, b + kBloque));
    };
    std::vector<std::uint64_t> minimos(std::size_t(P), ~std::uint64_t{0}), maximos(std::size_t(P), 0);
    vlm::en_tramos(n, P, [&](std::size_t i0, std::size_t i1, int p) {
        std::uint64_t a = ~std::uint64_t{0}, b = 0;
        for (std::size_t i = i0; i < i1; ++i) a = std::min(a, claves[i]), b = std::max(b, claves[i]);
        minimos[std::size_t(p)] = a, maximos[std::size_t(p)] = b;
    });
    const std::uint64_t k0 = *std::min_element(minimos.begin(), minimos.end());
    const std::uint64_t rango = *std::max_element(maximos.begin(), maximos.end()) - k0;
    const int sig = int(std::bit_width(rango));
    constexpr int kDig = 12;
    const int sh = std::max(sig - kDig, 0);
    const std::size_t nc = (std::size_t(rango >> sh)) + 1;
    std::vector<std::size_t> pos(nc * std::size_t(P), 0);
    vlm::en_tramos(n, P, [&](std::size_t i0, std::size_t i1, int p) {
        std::size_t* c = pos.data() + nc * std::size_t(p);
        en_bloques(i0, i1, [&](std::size_t b, std::size_t e) {
            for (std::size_t i = b; i < e; ++i) ++c[(claves[i] - k0) >> sh];
        });
    });
    if (parado()) return false;
    const std::vector<std::size_t> cubo = Posiciones_De_Cubos(pos.data(), nc, std::size_t(P));
    const auto reparte = [&]<class T>(auto hace, auto clave, auto posicion) {
        const auto a = vlm::bloque_grande<T>(n);
        vlm::en_tramos(n, P, [&](std::size_t i0, std::size_t i1, int p) {
            std::size_t* c = pos.data() + nc * std::size_t(p);
            en_bloques(i0, i1, [&](std::size_t b, std::size_t e) {
                for (std::size_t i = b; i < e; ++i) a[c[(claves[i] - k0) >> sh]++] = hace(claves[i] - k0, i);
            });
        });
        if (parado()) return;
        // A bucket beyond a thread's share is sorted by all the threads,
        // after the others; one thread alone on it would leave the rest idle.
        const std::size_t ancho = P > 1 ? std::max(n / (2 * std::size_t(P)), std::size_t{1} << 16) : n;
        const auto largo = [&](std::size_t d) { return cubo[d + 1] - cubo[d]; };
        vlm::en_tramos(n, P, [&](std::size_t i0, std::size_t i1, int) {
            const auto primero = [&](std::size_t i) {
                return std::size_t(std::lower_bound(cubo.begin(), cubo.begin() + std::ptrdiff_t(nc), i) - cubo.begin());
            };
            const std::size_t d0 = primero(i0), d1 = primero(i1);
            std::size_t mayor = 1;
            for (std::size_t d = d0; d < d1; ++d)
                if (largo(d) <= ancho) mayor = std::max(mayor, largo(d));
            const auto aux = std::make_unique_for_overwrite<T[]>(mayor);
            std::vector<std::uint32_t> cuenta((std::size_t{1} << std::bit_width(mayor)) + 1);
            for (std::size_t d = d0; d < d1 && !parado(); ++d)
                if (largo(d) <= ancho)
                    ordena_cubo(a.get() + cubo[d], aux.get(), o.data() + cubo[d], ig ? ig + cubo[d] : nullptr,
                                largo(d), sh, clave, posicion, cuenta.data(), parar);
        });
        std::size_t mayor = 0;
        for (std::size_t d = 0; d < nc; ++d)
            if (largo(d) > ancho) mayor = std::max(mayor, largo(d));
        if (mayor == 0) return;
        const auto aux = vlm::bloque_grande<T>(mayor);
        for (std::size_t d = 0; d < nc && !parado(); ++d)
            if (largo(d) > ancho)
                ordena_cubo_en_hilos(a.get() + cubo[d], aux.get(), o.data() + cubo[d], ig ? ig + cubo[d] : nullptr,
                                     largo(d), sh, clave, posicion, P, parar);
    };
    // The key's bits below the bucket's, then the position: one word that
    // orders as key and position do.
    const int ib = int(std::bit_width(n));
    if (sh + ib <= 64) {
        const std::uint64_t bajos = (std::uint64_t{1} << sh) - 1, im = (std::uint64_t{1} << ib) - 1;
        reparte.template operator()<std::uint64_t>(
            [&](std::uint64_t k, std::size_t i) { return ((k & bajos) << ib) | i; },
            [&](std::uint64_t w) { return w >> ib; }, [&](std::uint64_t w) { return std::int32_t(w & im); });
    } else {
        reparte.template operator()<R>([](std::uint64_t k, std::size_t i) { return R{k, std::int32_t(i)}; },
                                       [](const R& r) { return r.k; }, [](const R& r) { return r.i; });
    }
    return !parado();
}

std::vector<std::int32_t> orden_por_menor_vertice(const std::vector<std::vector<std::int32_t>>& piezas,
                                                  std::int32_t m, int partes) {
    const std::size_t np = piezas.size();
    std::vector<std::size_t> inicio(np + 1, 0);
    for (std::size_t p = 0; p < np; ++p) inicio[p + 1] = inicio[p] + piezas[p].size() / 3;
    const std::size_t nt = inicio.back();
    const int P = std::max(partes, 1);
    const auto menor = [](const std::int32_t* t) { return std::min({t[0], t[1], t[2]}); };
    // Each piece's range of keys, a piece to a thread.
    struct Rango {
        std::int32_t lo = INT32_MAX, hi = INT32_MIN;
    };
    std::vector<Rango> rango(np);
    const int hp = int(std::min<std::size_t>(std::size_t(P), std::max<std::size_t>(np, 1)));
    if (np >= 2 && P > 1 && m > 0 && nt < std::size_t(INT32_MAX))
        vlm::en_tramos(np, hp, [&](std::size_t p0, std::size_t p1, int) {
            for (std::size_t p = p0; p < p1; ++p) {
                Rango r;
                const std::int32_t* t = piezas[p].data();
                for (std::size_t u = 0, n = inicio[p + 1] - inicio[p]; u < n; ++u) {
                    const std::int32_t k = menor(t + 3 * u);
                    r.lo = std::min(r.lo, k), r.hi = std::max(r.hi, k);
                }
                rango[p] = r;
            }
        });
    // Counted in place only when the keys are corners and the ranges of
    // every piece but the last never meet: a key then has its triangles in
    // one of those pieces and in the last, which comes after it.
    bool propios = np >= 2 && P > 1 && m > 0 && nt < std::size_t(INT32_MAX);
    if (propios) {
        std::vector<Rango> r;
        for (std::size_t p = 0; p < np && propios; ++p) {
            if (inicio[p + 1] == inicio[p]) continue;
            propios = rango[p].lo >= 0 && rango[p].hi < m;
            if (p + 1 < np) r.push_back(rango[p]);
        }
        std::sort(r.begin(), r.end(), [](const Rango& a, const Rango& b) { return a.lo < b.lo; });
        for (std::size_t i = 1; i < r.size() && propios; ++i) propios = r[i - 1].hi < r[i].lo;
    }
    if (!propios) {
        std::vector<std::uint64_t> claves;
        vlm::llena_en_hilos(claves, nt, 0, P);
        for (std::size_t p = 0; p < np; ++p) {
            const std::int32_t* t = piezas[p].data();
            std::uint64_t* k = claves.data() + inicio[p];
            const std::size_t n = inicio[p + 1] - inicio[p];
            vlm::en_tramos(n, partes_de(n), [&](std::size_t t0, std::size_t t1, int) {
                for (std::size_t u = t0; u < t1; ++u) k[u] = std::uint64_t(std::uint32_t(menor(t + 3 * u)));
            });
        }
        int bits = 1;
        while (bits < 32 && (std::int64_t{1} << bits) < std::int64_t(m)) ++bits;
        // A key beyond the corners (not one of the m) needs all its bits.
        for (std::size_t p = 0; p < np; ++p)
            if (inicio[p + 1] > inicio[p] && (rango[p].lo < 0 || rango[p].hi >= m)) bits = 32;
        if (np < 2 || P <= 1) bits = 32;
        return orden_radix(claves, bits, P);
    }
    // A counting sort on the corners: each key's count, where its triangles
    // start, then the triangles placed, the last piece's after the others'.
    const std::size_t nm = std::size_t(m);
    std::vector<std::uint32_t> pos;
    vlm::llena_en_hilos(pos, nm, 0u, P);
    const int hs = int(std::min<std::size_t>(std::size_t(P), np - 1));
    // A key's count is read at random within the piece's range: asked for
    // some triangles ahead, so more reads wait for memory at once.
    const auto por_pieza = [&](std::size_t p, const auto& f) {
        constexpr std::size_t kAntes = 16;
        const std::int32_t* t = piezas[p].data();
        for (std::size_t u = 0, n = inicio[p + 1] - inicio[p]; u < n; ++u) {
            if (u + kAntes < n) __builtin_prefetch(pos.data() + menor(t + 3 * (u + kAntes)));
            f(menor(t + 3 * u), inicio[p] + u);
        }
    };
    vlm::en_tramos(np - 1, hs, [&](std::size_t p0, std::size_t p1, int) {
        for (std::size_t p = p0; p < p1; ++p) por_pieza(p, [&](std::int32_t k, std::size_t) { ++pos[std::size_t(k)]; });
    });
    por_pieza(np - 1, [&](std::int32_t k, std::size_t) { ++pos[std::size_t(k)]; });
    vlm::suma_previa(std::span<std::uint32_t>(pos), P);
    std::vector<std::int32_t> o;
    vlm::llena_en_hilos(o, nt, 0, P);
    const auto pon = [&](std::int32_t k, std::size_t u) { o[pos[std::size_t(k)]++] = std::int32_t(u); };
    vlm::en_tramos(np - 1, hs, [&](std::size_t p0, std::size_t p1, int) {
        for (std::size_t p = p0; p < p1; ++p) por_pieza(p, pon);
    });
    por_pieza(np - 1, pon);
    return o;
}

namespace {

inline std::int32_t sig(std::int32_t e) { return (e % 3 == 2) ? e - 2 : e + 1; }

// The core's arrays, read at random while it builds, in huge pages.
template <class T>
std::vector<T> grande(std::size_t n) {
    std::vector<T> v;
    vlm::reserva_grande(v, n);
    v.resize(n);
    return v;
}

// A point's coordinates side by side: one cache line holds both.
struct Pt {
    std::int32_t x, y;
};

// The round of a point in the insertion order, 0 to 3: the last round takes
// about 7/8 of the points, each earlier one about 1/8 of those after it
// (three bits of a hash per round). The hash is of the coordinates, so the
// round does not depend on which points are triangulated together (strips,
// seam) nor on their order. A curve position on a 2^15 grid leaves the key's
// top two bits for it.
std::uint32_t ronda(Pt q) {
    std::uint64_t h = (std::uint64_t(std::uint32_t(q.x)) << 32) | std::uint32_t(q.y);
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return 3 - std::min(std::uint32_t(std::countr_zero(h)) / 3, 3u);
}

// Position of (x, y) on the Hilbert curve over a 2^b grid, b <= 16, from
// the top bit: each quadrant makes a turn (a swap of x and y, and both
// complemented or not), kept as masks so no step branches. The state is
// the pair of masks.
constexpr std::uint64_t hilbert_bits(std::uint32_t x, std::uint32_t y, int bits, std::uint32_t& inv,
                                     std::uint32_t& sw) {
    std::uint64_t d = 0;
    for (int b = bits - 1; b >= 0; --b) {
        const std::uint32_t a = ((x & ~sw) | (y & sw)) ^ inv, c = ((y & ~sw) | (x & sw)) ^ inv;
        const std::uint32_t rx = (a >> b) & 1, ry = (c >> b) & 1;
        d = (d << 2) | ((3 * rx) ^ ry);
        const std::uint32_t m = ry - 1;  // all ones in the quadrants that turn
        inv ^= m & (0u - rx);
        sw ^= m;
    }
    return d;
}

// The same four bits of x and y at a time: for each state and pair of
// nibbles, the curve's eight bits and the state after them.
constexpr std::array<std::uint16_t, 4 * 256> tabla_hilbert() {
    std::array<std::uint16_t, 4 * 256> t{};
    for (std::uint32_t e = 0; e < 4; ++e)
        for (std::uint32_t x = 0; x < 16; ++x)
            for (std::uint32_t y = 0; y < 16; ++y) {
                std::uint32_t inv = (e & 1) ? ~0u : 0u, sw = (e & 2) ? ~0u : 0u;
                const std::uint64_t d = hilbert_bits(x, y, 4, inv, sw);
                t[e * 256 + x * 16 + y] = std::uint16_t((d << 2) | (inv & 1) | (sw & 2));
            }
    return t;
}
constexpr auto kHilbert = tabla_hilbert();

// Position of (x, y) on the Hilbert curve over a 2^16 grid.
std::uint64_t hilbert(std::uint32_t x, std::uint32_t y) {
    std::uint64_t d = 0;
    std::uint32_t e = 0;
    for (int c = 12; c >= 0; c -= 4) {
        const std::uint32_t v = kHilbert[e * 256 + ((x >> c) & 15) * 16 + ((y >> c) & 15)];
        d = (d << 8) | (v >> 2);
        e = v & 3;
    }
    return d;
}

// Triangles as half-edges: triangle t owns edges 3t..3t+2, edge e runs from
// V[e] to V[sig(e)], counter-clockwise; H[e] is the opposite edge. Vertex G
// is the vertex at infinity: a triangle holding it lies outside the hull.
class Malla {
public:
    Malla(const Pt* p, std::int32_t n) : p_(p), G_(n) {
        vlm::reserva_grande(V, std::size_t(n) * 6 + 16);
        vlm::reserva_grande(H, std::size_t(n) * 6 + 16);
        vlm::reserva_grande(inicio_, std::size_t(n) + 1);
        inicio_.assign(std::size_t(n) + 1, -1);
    }

    std::vector<std::int32_t> V, H;

    bool fantasma(std::int32_t t) const { return V[3 * t] == G_ || V[3 * t + 1] == G_ || V[3 * t + 2] == G_; }
    std::int32_t ntri() const { return static_cast<std::int32_t>(V.size() / 3); }

    void primero(std::int32_t a, std::int32_t b, std::int32_t c) {
        if (orienta(p_[a].x, p_[a].y, p_[b].x, p_[b].y, p_[c].x, p_[c].y) < 0) std::swap(b, c);
        const std::int32_t v[3] = {a, b, c};
        nuevo(a, b, c);
        for (int k = 0; k < 3; ++k) nuevo(v[(k + 1) % 3], v[k], G_);
        for (int k = 0; k < 3; ++k) {
            enlaza(k, 3 * (1 + k));
            enlaza(3 * (1 + k) + 2, 3 * (1 + (k + 1) % 3) + 1);
        }
        ultimo_ = 0;
    }

    // Inserts point p; returns the vertex it repeats, or -1.
    std::int32_t inserta(std::int32_t p) {
        const std::int32_t t0 = localiza(p);
        if (!fantasma(t0)) {
            for (int k = 0; k < 3; ++k) {
                const std::int32_t v = V[3 * t0 + k];
                if (p_[v].x == p_[p].x && p_[v].y == p_[p].y) return v;
            }
        }
        // A triangle of the cavity is marked by its first vertex's sign bit
        // (vertices are never negative): the test reads that word anyway,
        // and every slot of the cavity is rewritten below, which clears it.
        cav_.vacia();
        borde_.vacia();
        pila_.vacia();
        pila_.hueco(1);
        pila_.pon(t0);
        V[3 * t0] = ~V[3 * t0];
        const std::int64_t px = p_[p].x, py = p_[p].y;
        while (pila_.n > 0) {
            const std::int32_t t = pila_[--pila_.n];
            cav_.hueco(1);
            cav_.pon(t);
            pila_.hueco(3);
            borde_.hueco(3);
            const std::int32_t vt[3] = {~V[3 * t], V[3 * t + 1], V[3 * t + 2]};
            for (int k = 0; k < 3; ++k) {
                const std::int32_t o = H[3 * t + k], u = tri(o);
                if (V[3 * u] < 0) continue;
                if (conflicto(u, px, py)) {
                    V[3 * u] = ~V[3 * u];
                    pila_.pon(u);
                } else {
                    borde_.pon({vt[k], vt[k == 2 ? 0 : k + 1], o});
                }
            }
        }
        // One new triangle (u, v, p) per border edge; the cavity's slots are
        // reused first. Each border entry then keeps its triangle in place
        // of u.
        for (std::size_t i = 0; i < borde_.n; ++i) {
            Borde& b = borde_[i];
            std::int32_t s;
            if (i < cav_.n) {
                s = cav_[i];
                V[3 * s] = b.u;
                V[3 * s + 1] = b.v;
                V[3 * s + 2] = p;
            } else {
                s = nuevo(b.u, b.v, p);
            }
            H[3 * s] = b.o;
            H[b.o] = 3 * s;
            inicio_[b.u] = s;
            b.u = s;
        }
        ultimo_ = -1;
        for (std::size_t i = 0; i < borde_.n; ++i) {
            const Borde& b = borde_[i];
            const std::int32_t s = b.u, w = inicio_[b.v];
            H[3 * s + 1] = 3 * w + 2;
            H[3 * w + 2] = 3 * s + 1;
            if (ultimo_ < 0 && V[3 * s] != G_ && b.v != G_) ultimo_ = s;
        }
        if (ultimo_ < 0) ultimo_ = borde_[0].u;
        return -1;
    }

private:
    const Pt* p_;
    std::int32_t G_;
    std::int32_t ultimo_ = 0;
    std::uint32_t giro_ = 0;  // 0, 1, 2 in turn
    struct Borde {
        std::int32_t u, v, o;  // edge u -> v of the cavity, o the edge outside it
    };
    // A stack whose room is made before a step (hueco) rather than checked
    // at every push: the insertion pushes a few items per triangle.
    template <class T>
    struct Pila {
        std::unique_ptr<T[]> d;
        std::size_t n = 0, cap = 0;
        void vacia() { n = 0; }
        void hueco(std::size_t k) {
            if (n + k <= cap) return;
            const std::size_t c = std::max<std::size_t>(2 * cap, n + k + 16);
            auto e = std::make_unique<T[]>(c);
            std::copy(d.get(), d.get() + n, e.get());
            d.swap(e);
            cap = c;
        }
        void pon(const T& x) { d[n++] = x; }
        T& operator[](std::size_t i) { return d[i]; }
    };
    std::vector<std::int32_t> inicio_;
    Pila<std::int32_t> cav_, pila_;
    Pila<Borde> borde_;

    // The triangle of edge e.
    static std::int32_t tri(std::int32_t e) { return std::int32_t(std::uint32_t(e) / 3u); }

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

    // Whether triangle t conflicts with the point at (px, py): its circle
    // holds it, or for an outside triangle, it lies beyond the hull edge.
    // The point comes as values: the mesh's writes could be its own
    // coordinates for all the compiler knows, and it would read them again
    // at every test.
    bool conflicto(std::int32_t t, std::int64_t px, std::int64_t py) const {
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
            return en_circulo_perturbado_(p_[a].x, p_[a].y, p_[b].x, p_[b].y, p_[c].x, p_[c].y, px, py) > 0;
        }
        // Outside the hull edge u -> v (to its left), or on its open span.
        const int o = orienta_(p_[u].x, p_[u].y, p_[v].x, p_[v].y, px, py);
        if (o != 0) return o > 0;
        const auto entre = [](std::int64_t a1, std::int64_t a2, std::int64_t q) {
            return a1 < a2 ? (a1 < q && q < a2) : (a2 < q && q < a1);
        };
        return p_[u].x != p_[v].x ? entre(p_[u].x, p_[v].x, px) : entre(p_[u].y, p_[v].y, py);
    }

    // A triangle holding p in its closed interior, or an outside triangle
    // whose hull edge p lies beyond. The first edge tried turns with every
    // step, so a walk cannot circle.
    std::int32_t localiza(std::int32_t p) {
        std::int32_t t = ultimo_;
        if (fantasma(t)) {
            for (int k = 0; k < 3; ++k) {
                const std::int32_t e = 3 * t + k;
                if (V[e] != G_ && V[sig(e)] != G_) {
                    t = tri(H[e]);
                    break;
                }
            }
        }
        const std::int64_t px = p_[p].x, py = p_[p].y;
        for (bool primero = true;; primero = false) {
            const std::int32_t v[4] = {V[3 * t], V[3 * t + 1], V[3 * t + 2], V[3 * t]};
            if (!primero && (v[0] == G_ || v[1] == G_ || v[2] == G_)) return t;
            const std::uint32_t r = giro_;
            giro_ = r == 2 ? 0 : r + 1;
            bool movido = false;
            for (std::uint32_t k = 0; k < 3; ++k) {
                const std::uint32_t j = r + k >= 3 ? r + k - 3 : r + k;
                const Pt a = p_[v[j]], b = p_[v[j + 1]];
                if (orienta_(a.x, a.y, b.x, b.y, px, py) < 0) {
                    t = tri(H[3 * t + std::int32_t(j)]);
                    movido = true;
                    break;
                }
            }
            if (!movido) return t;
        }
    }
};

}  // namespace


namespace {

// A triangulation of some points as the core left it: the points copied in
// insertion order (orden[k] = the caller's index of copy k) and the mesh over
// the copies; no mesh when the points give no triangle.
struct Nucleo {
    std::vector<std::int32_t> orden;
    std::vector<Pt> xy;
    std::unique_ptr<Malla> m;
};

// Builds the triangulation of the n points that punto(i) gives (extent
// already checked). `cada` is called every `paso` insertions with the
// count so far and stops the build by returning true (the result is then
// false).
template <class Punto, class Cada>
bool construye(std::int32_t n, const Punto& punto, Nucleo& r, std::int32_t paso, Cada&& cada,
               std::vector<std::int32_t>* repetido) {
    r = Nucleo{};
    if (n < 3) return true;
    Pt q = punto(0);
    std::int64_t x0 = q.x, x1 = q.x, y0 = q.y, y1 = q.y;
    for (std::int32_t i = 1; i < n; ++i) {
        q = punto(i);
        x0 = std::min<std::int64_t>(x0, q.x);
        x1 = std::max<std::int64_t>(x1, q.x);
        y0 = std::min<std::int64_t>(y0, q.y);
        y1 = std::max<std::int64_t>(y1, q.y);
    }
    // The insertion order: rounds of growing size, each in Hilbert order on
    // a 2^15 grid over the points' box. Inserted along the curve alone,
    // each point would fall beside the part already built, into its long
    // hull triangles, and conflict with half as many triangles again; the
    // earlier rounds cover the whole box thinly first. Round and curve
    // position make a 32-bit key, sorted with the index in one word
    // (stable: equal keys keep the caller's order, and equal points share
    // their round, so the first of them in the caller's order stays the one
    // inserted).
    const std::int64_t ext = std::max<std::int64_t>(std::max(x1 - x0, y1 - y0), 1);
    int sh = 0;
    while ((ext >> sh) >= (1 << 15)) ++sh;
    r.orden = grande<std::int32_t>(std::size_t(n));
    {
        std::vector<std::uint64_t> a = grande<std::uint64_t>(std::size_t(n));
        for (std::int32_t i = 0; i < n; ++i) {
            q = punto(i);
            const std::uint64_t c = (std::uint64_t(ronda(q)) << 30) |
                                    hilbert(std::uint32_t((q.x - x0) >> sh), std::uint32_t((q.y - y0) >> sh));
            a[std::size_t(i)] = palabra(c, std::size_t(i));
        }
        ordena_palabras(a, std::span<std::int32_t>(r.orden), 32, 1);
    }
    // Work on a copy in insertion order: within a round, neighbours in the
    // plane are then neighbours in memory.
    r.xy = grande<Pt>(std::size_t(n));
    for (std::int32_t k = 0; k < n; ++k) r.xy[k] = punto(r.orden[k]);
    const Pt* xy = r.xy.data();
    // First triangle: the first point, the first other point, and the first
    // point off their line.
    const std::int32_t a = 0;
    std::int32_t b = -1, c = -1;
    for (std::int32_t k = 1; k < n && b < 0; ++k)
        if (xy[k].x != xy[a].x || xy[k].y != xy[a].y) b = k;
    if (b < 0) return true;
    for (std::int32_t k = b + 1; k < n && c < 0; ++k)
        if (orienta(xy[a].x, xy[a].y, xy[b].x, xy[b].y, xy[k].x, xy[k].y) != 0) c = k;
    if (c < 0) return true;  // all on one line: no triangle

    r.m = std::make_unique<Malla>(xy, n);
    Malla& m = *r.m;
    m.primero(a, b, c);
    std::int32_t hechos = 3;
    for (std::int32_t k = 1; k < n; ++k) {
        if (k == b || k == c) continue;
        const std::int32_t rep = m.inserta(k);
        if (rep >= 0 && repetido) (*repetido)[r.orden[k]] = r.orden[rep];
        ++hechos;
        if (paso > 0 && hechos % paso == 0 && cada(hechos)) {
            r.m.reset();
            return false;
        }
    }
    return true;
}

// Passes over the points that do little for each take threads from this
// many points.
constexpr std::size_t kPasadaEnHilos = std::size_t(1) << 20;

// The points' box (n >= 1), ranges of them on `partes` threads.
struct Caja {
    std::int64_t x0, x1, y0, y1;
};
Caja caja_de(const std::int32_t* x, const std::int32_t* y, std::int32_t n, int partes) {
    std::vector<Caja> c(std::size_t(std::max(partes, 1)), Caja{x[0], x[0], y[0], y[0]});
    vlm::en_tramos(std::size_t(n), int(c.size()), [&](std::size_t i0, std::size_t i1, int p) {
        Caja& b = c[std::size_t(p)];
        for (std::size_t i = i0; i < i1; ++i) {
            b.x0 = std::min<std::int64_t>(b.x0, x[i]);
            b.x1 = std::max<std::int64_t>(b.x1, x[i]);
            b.y0 = std::min<std::int64_t>(b.y0, y[i]);
            b.y1 = std::max<std::int64_t>(b.y1, y[i]);
        }
    });
    for (const Caja& b : c)
        c[0] = {std::min(c[0].x0, b.x0), std::max(c[0].x1, b.x1), std::min(c[0].y0, b.y0), std::max(c[0].y1, b.y1)};
    return c[0];
}

bool triangula_serie(const std::int32_t* x, const std::int32_t* y, std::int32_t n,
                     std::vector<std::vector<std::int32_t>>& piezas, const Avance& avance,
                     std::vector<std::int32_t>* repetido, const Al_Acabar& acaba) {
    piezas.assign(1, {});
    std::vector<std::int32_t>& tri = piezas[0];
    Nucleo r;
    const auto cada = [&](std::int32_t hechos) { return avance.informa && avance.informa(hechos); };
    const auto punto = [&](std::int32_t i) { return Pt{x[i], y[i]}; };
    if (!construye(n, punto, r, avance.paso, cada, repetido)) {
        tri.clear();
        return false;
    }
    if (!r.m) return true;
    // The triangles written over the mesh's own vertex array, which is
    // then the result: no second array of the model's size.
    Malla& m = *r.m;
    const std::int32_t nt = m.ntri();
    std::size_t w = 0;
    for (std::int32_t t = 0; t < nt; ++t) {
        if (m.fantasma(t)) continue;
        const std::int32_t a = m.V[3 * t], b = m.V[3 * t + 1], c = m.V[3 * t + 2];
        m.V[w++] = r.orden[a];
        m.V[w++] = r.orden[b];
        m.V[w++] = r.orden[c];
    }
    m.V.resize(w);
    tri.swap(m.V);
    if (acaba) acaba(tri);
    return true;
}

// ---- The core on worker threads -------------------------------------------
//
// The points are split by X into vertical strips, one per worker, and each
// strip is triangulated alone. A triangle of a strip whose circumscribed disk
// lies inside the strip's own band of X holds no point of any other strip in
// its circle, so it is a triangle of the whole set ("final"). The points of
// the other triangles (and the strip's hull) are triangulated together once
// more; of that seam triangulation the triangles outside the final ones are
// kept, found by a walk from the final triangles' open edges. With the tie
// rule of en_circulo_perturbado the Delaunay triangulation is unique, so the
// result is the serial core's, triangle for triangle.

struct Franja {
    std::int64_t desde = 0, hasta = 0;  // X band [desde, hasta) of the strip's points
    bool abierta_izq = false, abierta_der = false;
    std::vector<std::int32_t> ind;      // the caller's indices of its points, ascending
    std::vector<Pt> xy;                 // their coordinates, in the same order
    std::vector<std::int32_t> finales;  // final triangles, the caller's indices, counter-clockwise
    std::vector<std::uint64_t> bordes;  // directed edges u -> v of final triangles facing others
    std::vector<std::int32_t> costura;  // the caller's indices of the points left for the seam
    std::int32_t distintos = 0;         // its points less their copies
    Nucleo nucleo;  // freed once every strip is done: freeing while others run stalls them all
};

inline std::uint64_t arista(std::int32_t u, std::int32_t v) {
    return (std::uint64_t(std::uint32_t(u)) << 32) | std::uint32_t(v);
}

// A set of directed edges in one table (open addressing): the seam's walk
// asks it about every edge it crosses, a node-based set would cost a cache
// miss or two each time.
class Aristas {
public:
    explicit Aristas(std::size_t n) {
        bits_ = 4;
        while ((std::size_t{1} << bits_) < 2 * n) ++bits_;
        t_.assign(std::size_t{1} << bits_, kVacia);
    }
    void pon(std::uint64_t e) {
        std::size_t i = casilla(e);
        while (t_[i] != kVacia && t_[i] != e) i = (i + 1) & (t_.size() - 1);
        t_[i] = e;
    }
    bool tiene(std::uint64_t e) const {
        for (std::size_t i = casilla(e); t_[i] != kVacia; i = (i + 1) & (t_.size() - 1))
            if (t_[i] == e) return true;
        return false;
    }

private:
    static constexpr std::uint64_t kVacia = ~std::uint64_t{0};  // no edge runs from or to vertex -1
    int bits_;
    std::vector<std::uint64_t> t_;
    std::size_t casilla(std::uint64_t e) const { return std::size_t((e * 0x9E3779B97F4A7C15ull) >> (64 - bits_)); }
};

// True when the circumscribed disk of (a, b, c) lies strictly inside the
// band (lo - 1, hi) of X, with a margin far above the rounding of doubles.
bool disco_en_banda(const Pt* xy, std::int32_t a, std::int32_t b, std::int32_t c, const Franja& f) {
    const std::int64_t bx = std::int64_t(xy[b].x) - xy[a].x, by = std::int64_t(xy[b].y) - xy[a].y;
    const std::int64_t cx = std::int64_t(xy[c].x) - xy[a].x, cy = std::int64_t(xy[c].y) - xy[a].y;
    const std::int64_t d = 2 * (bx * cy - by * cx);
    if (d == 0) return false;
    const double xa = double(xy[a].x);
    // The test on a centre (ux, uy) from a: 1 inside, -1 not, 0 when a
    // change of `holgura` in the centre could change the answer.
    const auto decide = [&](double ux, double uy, double holgura) {
        const double r = std::sqrt(ux * ux + uy * uy);
        if (!std::isfinite(r)) return holgura == 0 ? -1 : 0;
        const double X = xa + ux;
        const double margen = 1e-9 * (std::fabs(ux) + std::fabs(uy) + r + std::fabs(xa)) + 2;
        const double h = 4 * holgura;
        int s = 1;
        if (!f.abierta_izq) {
            const double q = X - r - (double(f.desde) - 1 + margen);
            if (!(q > h)) s = q < -h ? -1 : 0;
        }
        if (s >= 0 && !f.abierta_der) {
            const double q = double(f.hasta) - margen - (X + r);
            if (!(q > h)) s = q < -h ? -1 : std::min(s, 0);
        }
        return s;
    };
    // First in doubles with a bound far above their rounding: most triangles
    // lie far from the band's edges, and only those near one need the
    // numerators in exact integers (the answer is the exact test's).
    {
        const double lb = double(bx * bx + by * by), lc = double(cx * cx + cy * cy), dd = double(d);
        const double sx = double(cy) * lb, tx = double(by) * lc, sy = double(bx) * lc, ty = double(cx) * lb;
        const double ux = (sx - tx) / dd, uy = (sy - ty) / dd;
        const double holgura =
            1e-12 * ((std::fabs(sx) + std::fabs(tx) + std::fabs(sy) + std::fabs(ty)) / std::fabs(dd) + std::fabs(ux) +
                     std::fabs(uy)) +
            1e-3;
        if (std::isfinite(holgura))
            if (const int s = decide(ux, uy, holgura); s != 0) return s > 0;
    }
    const __int128 lb = __int128(bx) * bx + __int128(by) * by, lc = __int128(cx) * cx + __int128(cy) * cy;
    return decide(double(cy * lb - by * lc) / double(d), double(bx * lc - cx * lb) / double(d), 0) > 0;
}

// Triangulates one strip and sorts its triangles into final ones and the
// points left for the seam. `hechos` counts insertions; `parar` stops it.
void triangula_franja(const std::int32_t* x, const std::int32_t* y, Franja& f, std::atomic<std::int64_t>& hechos,
                      const std::atomic<bool>& parar, std::vector<std::int32_t>* repetido, const Al_Acabar& acaba) {
    // `repetido` is the whole set's list (when wanted): each strip writes
    // its own points.
    const std::int32_t n = std::int32_t(f.ind.size());
    std::vector<std::int32_t> rep_local(f.ind.size(), -1);
    constexpr std::int32_t kPaso = 4096;
    std::int32_t contados = 0;
    const auto cada = [&](std::int32_t h) {
        hechos.fetch_add(h - contados, std::memory_order_relaxed);
        contados = h;
        return parar.load(std::memory_order_relaxed);
    };
    Nucleo& r = f.nucleo;
    const auto punto = [&](std::int32_t k) { return f.xy[k]; };
    if (!construye(n, punto, r, kPaso, cada, &rep_local)) return;
    hechos.fetch_add(n - contados, std::memory_order_relaxed);
    f.distintos = n;
    for (std::int32_t k = 0; k < n; ++k)
        if (rep_local[k] >= 0) {
            --f.distintos;
            if (repetido) (*repetido)[f.ind[k]] = f.ind[rep_local[k]];
        }
    // The caller's index of each copy.
    const auto global = [&](std::int32_t v) { return f.ind[r.orden[v]]; };
    if (!r.m) {
        // No triangle (collinear or fewer than three points): its points,
        // copies left out, all go to the seam. The core marks no copy when
        // it makes no triangle.
        std::vector<std::pair<std::uint64_t, std::int32_t>> v;
        for (std::int32_t g : f.ind) v.push_back({arista(x[g], y[g]), g});
        std::sort(v.begin(), v.end());
        f.distintos = 0;
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (i == 0 || v[i].first != v[i - 1].first) {
                ++f.distintos;
                f.costura.push_back(v[i].second);
            } else if (repetido) {
                (*repetido)[v[i].second] = f.costura.back();
            }
        }
        return;
    }
    Malla& m = *r.m;
    const std::int32_t nt = m.ntri();
    std::vector<std::int32_t> g = grande<std::int32_t>(std::size_t(n));
    for (std::int32_t v = 0; v < n; ++v) g[v] = global(v);
    std::vector<char> final_(std::size_t(nt), 0), a_costura(std::size_t(n), 0);
    for (std::int32_t t = 0; t < nt; ++t) {
        if (!m.fantasma(t) && disco_en_banda(r.xy.data(), m.V[3 * t], m.V[3 * t + 1], m.V[3 * t + 2], f)) {
            final_[t] = 1;
        } else {
            for (int k = 0; k < 3; ++k)
                if (m.V[3 * t + k] < n) a_costura[m.V[3 * t + k]] = 1;
        }
    }
    // The final triangles written over the mesh's vertex array, which then
    // holds them.
    std::size_t w = 0;
    for (std::int32_t t = 0; t < nt; ++t) {
        if (!final_[t]) continue;
        const std::int32_t v[3] = {g[m.V[3 * t]], g[m.V[3 * t + 1]], g[m.V[3 * t + 2]]};
        for (int k = 0; k < 3; ++k) {
            m.V[w++] = v[k];
            if (!final_[m.H[3 * t + k] / 3]) f.bordes.push_back(arista(v[k], v[(k + 1) % 3]));
        }
    }
    m.V.resize(w);
    f.finales.swap(m.V);
    for (std::int32_t v = 0; v < n; ++v)
        if (a_costura[v]) f.costura.push_back(g[v]);
    if (acaba) acaba(f.finales);
}

// X values splitting the points (within x0..x1) into strips of about the
// same count, at edges of 2^sh-wide buckets of X from x0, with the strip of
// each bucket.
struct Cortes {
    std::vector<std::int64_t> x;
    std::int64_t x0 = 0;
    int sh = 0;
    std::vector<std::uint32_t> franja;
    std::size_t de(std::int32_t v) const { return franja[std::size_t((v - x0) >> sh)]; }
};

// The cuts for `k` strips, counted on threads.
Cortes cortes_en_x(const std::int32_t* x, std::int32_t n, int k, std::int64_t x0, std::int64_t x1) {
    constexpr int kCubos = 1 << 16;
    int sh = 0;
    while (((x1 - x0) >> sh) >= kCubos) ++sh;
    const int P = partes_de(std::size_t(n), kPasadaEnHilos);
    std::vector<std::int32_t> cuentas(std::size_t(P) * (kCubos + 1), 0);
    vlm::en_tramos(std::size_t(n), P, [&](std::size_t i0, std::size_t i1, int p) {
        std::int32_t* c = cuentas.data() + std::size_t(p) * (kCubos + 1);
        for (std::size_t i = i0; i < i1; ++i) ++c[std::size_t((x[i] - x0) >> sh)];
    });
    std::vector<std::int64_t> cuenta(kCubos + 1, 0);
    for (int p = 0; p < P; ++p)
        for (std::size_t c = 0; c <= kCubos; ++c) cuenta[c] += cuentas[std::size_t(p) * (kCubos + 1) + c];
    Cortes cortes{{}, x0, sh, std::vector<std::uint32_t>(kCubos, 0)};
    std::int64_t acumulado = 0;
    int siguiente = 1;
    for (int c = 0; c <= kCubos && siguiente < k; ++c) {
        acumulado += cuenta[std::size_t(c)];
        if (acumulado >= std::int64_t(n) * siguiente / k && acumulado < n) {
            cortes.x.push_back(x0 + (std::int64_t(c + 1) << sh));
            while (siguiente < k && acumulado >= std::int64_t(n) * siguiente / k) ++siguiente;
        }
    }
    // A point's strip is the number of cuts at or below its X: the cut after
    // bucket c lies at the start of bucket c + 1.
    for (std::size_t b = 0, f = 0; b < std::size_t(kCubos); ++b) {
        while (f < cortes.x.size() && cortes.x[f] <= x0 + (std::int64_t(b) << sh)) ++f;
        cortes.franja[b] = std::uint32_t(f);
    }
    return cortes;
}

// Each strip's points (indices ascending, and their coordinates beside
// them), in two passes over the caller's arrays on threads: a strip then
// reads its own points in order rather than picking them out of the whole
// set, whose lines it would otherwise bring in for one point in k.
void reparte_en_franjas(const std::int32_t* x, const std::int32_t* y, std::int32_t n, const Cortes& cortes,
                        std::vector<Franja>& fr) {
    const std::size_t k = fr.size();
    const auto franja = [&](std::int32_t v) { return cortes.de(v); };
    std::vector<std::size_t> pos(k * k, 0), tam(k, 0);  // [range][strip], each strip's count
    vlm::en_tramos(std::size_t(n), int(k), [&](std::size_t i0, std::size_t i1, int t) {
        std::size_t* c = pos.data() + k * std::size_t(t);
        for (std::size_t i = i0; i < i1; ++i) ++c[franja(x[i])];
    });
    for (std::size_t f = 0; f < k; ++f) {
        std::size_t s = 0;
        for (std::size_t t = 0; t < k; ++t) {
            const std::size_t c = pos[k * t + f];
            pos[k * t + f] = s;
            s += c;
        }
        tam[f] = s;
    }
    // Each strip's room made (and first written) on a thread of its own.
    vlm::en_tramos(k, int(k), [&](std::size_t f0, std::size_t f1, int) {
        for (std::size_t f = f0; f < f1; ++f) {
            fr[f].ind = grande<std::int32_t>(tam[f]);
            fr[f].xy = grande<Pt>(tam[f]);
        }
    });
    vlm::en_tramos(std::size_t(n), int(k), [&](std::size_t i0, std::size_t i1, int t) {
        std::size_t* c = pos.data() + k * std::size_t(t);
        for (std::size_t i = i0; i < i1; ++i) {
            const std::size_t f = franja(x[i]), w = c[f]++;
            fr[f].ind[w] = std::int32_t(i);
            fr[f].xy[w] = Pt{x[i], y[i]};
        }
    });
}

bool triangula_paralelo(const std::int32_t* x, const std::int32_t* y, std::int32_t n, int hilos, const Caja& caja,
                        std::vector<std::vector<std::int32_t>>& piezas, const Avance& avance,
                        std::vector<std::int32_t>* repetido, const Al_Acabar& acaba) {
    piezas.clear();
    std::atomic<std::int64_t> hechos{0};
    std::atomic<bool> parar{false};
    std::int64_t informados = 0;
    bool abortado = false;
    // The progress steps crossed up to `cuantos` reported: true when one was.
    const auto atiende = [&](std::int64_t cuantos) {
        bool informado = false;
        if (abortado || avance.paso <= 0 || !avance.informa) return informado;
        for (std::int64_t s = (informados / avance.paso + 1) * avance.paso; s <= cuantos; s += avance.paso) {
            informados = s;
            informado = true;
            if (avance.informa(std::int32_t(s))) {
                abortado = true;
                break;
            }
        }
        return informado;
    };
    // The calling thread's turn while the work runs on workers: the
    // progress steps crossed, or else the events let through, so they go
    // through also where no step is crossed for long (the split into
    // strips, the seam, strips slow to start). True to stop.
    const auto turno = [&](bool parado) {
        if (!parado && !atiende(hechos.load(std::memory_order_relaxed)) && avance.entre && avance.entre())
            abortado = true;
        else if (parado && avance.entre)
            (void)avance.entre();
        return abortado;
    };
    const auto sin_modelo = [&] {
        if (repetido) repetido->assign(std::size_t(n), -1);
        return false;
    };

    // The points cut and split into strips on a worker: a stop asked by
    // then ends the build before the strips start.
    Cortes cortes;
    std::vector<Franja> fr;
    trabaja_por_turnos(
        [&] {
            cortes = cortes_en_x(x, n, hilos, caja.x0, caja.x1);
            if (cortes.x.empty()) return;
            const int k = int(cortes.x.size()) + 1;
            fr.resize(static_cast<std::size_t>(k));
            for (int i = 0; i < k; ++i) {
                fr[i].abierta_izq = i == 0;
                fr[i].abierta_der = i == k - 1;
                fr[i].desde = i == 0 ? INT64_MIN : cortes.x[i - 1];
                fr[i].hasta = i == k - 1 ? INT64_MAX : cortes.x[i];
            }
            reparte_en_franjas(x, y, n, cortes, fr);
        },
        parar, turno);
    if (abortado) return sin_modelo();
    if (cortes.x.empty()) return triangula_serie(x, y, n, piezas, avance, repetido, acaba);
    const int k = int(fr.size());
    // Each strip triangulated on a worker of its own.
    trabaja_por_turnos(
        [&] {
            {
                vlm::Hilos_de_Trabajo h(k, [&](int i) {
                    triangula_franja(x, y, fr[std::size_t(i)], hechos, parar, repetido, acaba);
                });
                h.termina();
            }
            for (auto& f : fr) {
                f.nucleo = Nucleo{};
                std::vector<Pt>().swap(f.xy);
            }
        },
        parar, turno);
    if (abortado) return sin_modelo();

    // The seam, on a worker too: its points gathered, triangulated, and its
    // triangles outside the final ones found.
    std::vector<std::int32_t> costura_tri;
    bool cerrada = false;
    trabaja_por_turnos(
        [&] {
            std::vector<std::int32_t> cg;
            std::size_t nfin = 0;
            std::int64_t distintos = 0;
            std::size_t nbordes = 0;
            for (const auto& f : fr) nbordes += f.bordes.size();
            Aristas bordes(nbordes);
            for (auto& f : fr) {
                cg.insert(cg.end(), f.costura.begin(), f.costura.end());
                nfin += f.finales.size();
                distintos += f.distintos;
                for (auto e : f.bordes) bordes.pon(e);
                std::vector<std::uint64_t>().swap(f.bordes);
                std::vector<std::int32_t>().swap(f.costura);
                std::vector<std::int32_t>().swap(f.ind);
            }
            const std::int32_t nc = std::int32_t(cg.size());
            Nucleo s;
            const auto cada = [&](std::int32_t) { return parar.load(std::memory_order_relaxed); };
            // The seam's points gathered at once on threads: the core reads
            // each of them more than once, and they lie at random in the
            // caller's arrays.
            const int pc = partes_de(std::size_t(nc), std::size_t(1) << 16);
            const auto cxy = vlm::bloque_grande<Pt>(std::size_t(std::max(nc, 1)));
            vlm::en_tramos(std::size_t(nc), pc, [&](std::size_t i0, std::size_t i1, int) {
                for (std::size_t i = i0; i < i1; ++i) cxy[i] = Pt{x[cg[i]], y[cg[i]]};
            });
            const auto punto = [&](std::int32_t i) { return cxy[std::size_t(i)]; };
            if (!construye(nc, punto, s, 1024, cada, nullptr)) return;
            std::int32_t casco = 0;
            if (s.m) {
                const Malla& m = *s.m;
                const std::int32_t nt = m.ntri();
                const auto g = [&](std::int32_t v) { return cg[s.orden[v]]; };
                std::vector<char> visto(std::size_t(nt), 0);
                std::vector<std::int32_t> pila;
                for (std::int32_t t = 0; t < nt; ++t) {
                    if (m.fantasma(t)) {
                        visto[t] = 1;
                        ++casco;
                    }
                }
                // Seeds: the triangles beyond an open edge of the final ones,
                // found by ranges of triangles on threads and taken in
                // triangle order.
                const int ps = partes_de(std::size_t(nt), std::size_t(1) << 16);
                std::vector<std::vector<std::int32_t>> semillas(static_cast<std::size_t>(ps));
                vlm::en_tramos(std::size_t(nt), ps, [&](std::size_t t0, std::size_t t1, int p) {
                    for (std::int32_t e = std::int32_t(3 * t0); e < std::int32_t(3 * t1); ++e) {
                        const std::int32_t t = e / 3;
                        if (visto[t]) continue;
                        if (bordes.tiene(arista(g(m.V[sig(e)]), g(m.V[e])))) {
                            visto[t] = 1;
                            semillas[std::size_t(p)].push_back(t);
                        }
                    }
                });
                for (const auto& v : semillas) pila.insert(pila.end(), v.begin(), v.end());
                while (!pila.empty()) {
                    const std::int32_t t = pila.back();
                    pila.pop_back();
                    for (int q = 0; q < 3; ++q) {
                        const std::int32_t e = 3 * t + q;
                        costura_tri.push_back(g(m.V[e]));
                        const std::int32_t u = m.H[e] / 3;
                        if (visto[u] || bordes.tiene(arista(g(m.V[sig(e)]), g(m.V[e])))) continue;
                        visto[u] = 1;
                        pila.push_back(u);
                    }
                }
                if (nfin == 0) {
                    // No final triangle: the seam holds the whole set.
                    costura_tri.clear();
                    for (std::int32_t t = 0; t < nt; ++t)
                        if (!m.fantasma(t))
                            for (int q = 0; q < 3; ++q) costura_tri.push_back(g(m.V[3 * t + q]));
                }
            }
            // A triangulation of m distinct points with h on the hull has
            // 2m - 2 - h triangles: anything else means the seam went wrong.
            const std::size_t total = nfin / 3 + costura_tri.size() / 3;
            cerrada = s.m && std::int64_t(total) == 2 * distintos - 2 - casco;
            if (cerrada && acaba) acaba(costura_tri);
        },
        parar, turno);
    if (abortado) return sin_modelo();
    // A seam that did not close: the serial core answers instead.
    if (!cerrada) {
        if (repetido) repetido->assign(std::size_t(n), -1);
        return triangula_serie(x, y, n, piezas, avance, repetido, acaba);
    }
    reparto().franjas_ultima = k;
    // The strips' final triangles in strip order, then the seam's.
    for (auto& f : fr) piezas.push_back(std::move(f.finales));
    piezas.push_back(std::move(costura_tri));
    return true;
}

}  // namespace

Reparto& reparto() {
    static Reparto r;
    return r;
}

int partes_de(std::size_t n, std::size_t desde) {
    const std::size_t minimo = std::min(desde, std::size_t(std::max(reparto().minimo, 0)));
    return n >= minimo ? vlm::hilos_de_calculo(reparto().hilos) : 1;
}

bool triangula_en_piezas(const std::int32_t* x, const std::int32_t* y, std::int32_t n,
                         std::vector<std::vector<std::int32_t>>& piezas, const Avance& avance,
                         std::vector<std::int32_t>* repetido, const Al_Acabar& acaba) {
    piezas.clear();
    const std::size_t nn = std::size_t(std::max(n, 0));
    if (repetido) vlm::llena_en_hilos(*repetido, nn, -1, partes_de(nn));
    if (n < 3) return true;
    const int hilos = vlm::hilos_de_calculo(reparto().hilos);
    const bool en_hilos = hilos > 1 && n >= reparto().minimo;
    const Caja c = caja_de(x, y, n, en_hilos ? partes_de(std::size_t(n), kPasadaEnHilos) : 1);
    if (c.x1 - c.x0 > kExtensionMax || c.y1 - c.y0 > kExtensionMax) throw std::range_error("Overflow");
    reparto().franjas_ultima = 1;
    bool hecho;
    if (en_hilos) {
        hecho = triangula_paralelo(x, y, n, hilos, c, piezas, avance, repetido, acaba);
    } else {
        hecho = triangula_serie(x, y, n, piezas, avance, repetido, acaba);
    }
    if (!hecho) piezas.clear();
    return hecho;
}

bool triangula(const std::int32_t* x, const std::int32_t* y, std::int32_t n, std::vector<std::int32_t>& tri,
               const Avance& avance, std::vector<std::int32_t>* repetido) {
    std::vector<std::vector<std::int32_t>> piezas;
    const bool hecho = triangula_en_piezas(x, y, n, piezas, avance, repetido);
    tri.clear();
    if (piezas.size() == 1) {
        tri.swap(piezas[0]);
        return hecho;
    }
    std::size_t total = 0;
    for (const auto& p : piezas) total += p.size();
    vlm::reserva_grande(tri, total);
    for (auto& p : piezas) {
        tri.insert(tri.end(), p.begin(), p.end());
        std::vector<std::int32_t>().swap(p);
    }
    return hecho;
}

}  // namespace vlm::terreno
