#include "libs/Vlm4_Trilat/c_curvado1.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

#include "common/errores.h"
#include "common/hilos.h"
#include "common/memoria_grande.h"
#include "common/texto.h"
#include "libs/Vlm4_Geo/malla_01mm.h"
#include "libs/Vlm4_Trilat/entorno.h"
#include "libs/Vlm4_Trilat/m_dibuja.h"
#include "libs/Vlm4_Trilat/m_sys.h"
#include "platform/dialogs/dialogos.h"
#include "platform/gdi/gdi.h"
#include "platform/progress/progreso.h"

namespace {

constexpr double kTol = 0.001;        // coincidence of two points, per axis (strict)
constexpr double kDzMin = 0.0002;     // an edge flatter than this is never cut
constexpr std::size_t kAdelanto = 16;  // triangles read ahead of the one in hand
constexpr const char* kTitulo = "No se puede hacer el Curvado:";

bool mismo(double x1, double y1, double x2, double y2) {
    return std::fabs(x1 - x2) < kTol && std::fabs(y1 - y2) < kTol;
}

// Rounds halves to even into a 16-bit count, as the level count is kept.
std::int16_t cint16(double v) {
    const double r = std::nearbyint(v);
    if (!(r >= -32768.0 && r <= 32767.0)) throw vlm::VbError(6, "Desbordamiento", vlm::trilat::kLibreria);
    return static_cast<std::int16_t>(r);
}

// A worker's buffers, reused from level to level, mapped apart from the
// heap once they are of some size: when the workers are done their pages go
// back to the system at once. Freed heap room would stay resident in each
// worker's arena, between the lines it formed, up to the command's end: at
// the command's peak beside the record and the redrawn view.
template <class T>
using Vector_Obrero = std::vector<T, vlm::Memoria_Grande<T, true, vlm::memoria_grande::Origen::aparte>>;

struct Segmento {
    double x1, y1, x2, y2;
};

// The ends of the segments of one level, hashed by their 0.001 cell, so the
// lowest-numbered unused segment with an end near a point is found without a
// scan. Two points within 0.001 per axis lie in the same or a neighbouring cell.
class Indice_Extremos {
public:
    // Room for the ends of up to `segmentos` segments, asked once.
    void reserva(std::size_t segmentos) {
        const std::size_t n = segmentos * 2;
        cabeza_.reserve(cubetas(n));
        sig_.reserve(n);
        cx_.reserve(n);
        cy_.reserve(n);
    }
    void construye(const Vector_Obrero<Segmento>& s) {
        const std::size_t n = s.size() * 2;
        const std::size_t cap = cubetas(n);
        mascara_ = cap - 1;
        cabeza_.assign(cap, -1);
        sig_.resize(n);
        cx_.resize(n);
        cy_.resize(n);
        for (std::size_t e = 0; e < n; ++e) {
            const Segmento& g = s[e >> 1];
            const std::int64_t a = celda((e & 1) ? g.x2 : g.x1), b = celda((e & 1) ? g.y2 : g.y1);
            cx_[e] = bajos(a);
            cy_[e] = bajos(b);
            const std::size_t h = hash(a, b);
            sig_[e] = cabeza_[h];
            cabeza_[h] = static_cast<std::int32_t>(e);
        }
    }
    // Calls f(segment) for every end within the cells around (x, y). An
    // end's cell is kept by its low 32 bits (8 bytes an end, not 16): two
    // cells they cannot tell apart lie 4000 km apart, farther than a
    // triangle's side, so the caller's test of nearness meets the same ends.
    template <class F>
    void visita(double x, double y, F&& f) const {
        const std::int64_t X = celda(x), Y = celda(y);
        for (std::int64_t dx = -1; dx <= 1; ++dx)
            for (std::int64_t dy = -1; dy <= 1; ++dy) {
                const std::int64_t a = X + dx, b = Y + dy;
                const std::uint32_t ba = bajos(a), bb = bajos(b);
                for (std::int32_t e = cabeza_[hash(a, b)]; e >= 0; e = sig_[static_cast<std::size_t>(e)])
                    if (cx_[static_cast<std::size_t>(e)] == ba && cy_[static_cast<std::size_t>(e)] == bb) f(e >> 1);
            }
    }

private:
    static std::size_t cubetas(std::size_t extremos) {
        std::size_t cap = 16;
        while (cap < 2 * extremos) cap <<= 1;
        return cap;
    }
    static std::int64_t celda(double v) { return static_cast<std::int64_t>(std::floor(v / kTol)); }
    std::size_t hash(std::int64_t a, std::int64_t b) const {
        std::uint64_t h = static_cast<std::uint64_t>(a) * 0x9E3779B97F4A7C15ull ^
                          (static_cast<std::uint64_t>(b) + 0x632BE59BD9B4E019ull) * 0xC2B2AE3D27D4EB4Full;
        h ^= h >> 29;
        return static_cast<std::size_t>(h) & mascara_;
    }
    static std::uint32_t bajos(std::int64_t c) { return static_cast<std::uint32_t>(static_cast<std::uint64_t>(c)); }
    std::size_t mascara_ = 0;
    Vector_Obrero<std::int32_t> cabeza_, sig_;
    Vector_Obrero<std::uint32_t> cx_, cy_;  // each end's cell, its low 32 bits
};

// The crossing of the level h with the edge start->end, as the tracing
// computes it; false when the edge is not cut.
inline bool corta(double zs, double ze, double h, double xs, double ys, double xe, double ye, double& x,
                  double& y) {
    const double dz = ze - zs;
    if (!(std::fabs(dz) > kDzMin)) return false;
    const double s = (h - zs) / dz;
    if (!(s >= 0.0 && s <= 1.0)) return false;
    x = xs + s * (xe - xs);
    y = ys + s * (ye - ys);
    return true;
}

// The working height of a point of height z for the fine interval `fina`:
// raised 0.004 when it lies within 0.004 of a level, so no level runs
// exactly through a corner. Worked out where it is read: as an array beside
// the heights it would cost 8 bytes a point at the command's peak.
inline double altura_de_trabajo(double z, double fina) {
    const double q = z / fina;
    return (q - 0.004 < std::floor(q) + 0.004) ? z + 0.004 : z;
}

// The model as the tracing reads it: the drawing's own X, Y, Z and corner
// arrays (points 1-based), and the triangles of each level (bucket k is
// cubo[cuenta[k] .. cuenta[k+1])).
struct Malla_Curvado {
    const double* wx;
    const double* wy;
    const double* z;
    double fina;
    const std::int32_t* c1;
    const std::int32_t* c2;
    const std::int32_t* c3;
    const std::vector<std::int32_t>& cubo;
    const std::vector<std::int64_t>& cuenta;
    double wz(std::int32_t i) const { return altura_de_trabajo(z[i], fina); }
};

// The lines of one level, one after another: line i is the points
// [fin[i-1], fin[i]) (fin[-1] = 0).
struct Trazo {
    Vector_Obrero<double> x, y;
    Vector_Obrero<std::size_t> fin;
};

// Cuts one level's triangles and joins the cuts into lines. Each worker has
// its own (the buffers are reused from level to level).
class Trazador {
public:
    // Room for the largest level, `segmentos` at most (one a triangle; a
    // level's points are its segments' and one more a line), asked before
    // the first: growing level by level would map the buffers afresh each
    // time, and room mapped and never written costs no memory.
    void reserva(std::size_t segmentos, Trazo& out) {
        segs_.reserve(segmentos);
        invertido_.reserve(segmentos);
        usado_.reserve(segmentos);
        indice_.reserva(segmentos);
        out.x.reserve(segmentos + 64);
        out.y.reserve(segmentos + 64);
    }
    void traza(const Malla_Curvado& m, std::size_t k, double hk, Trazo& out) {
        out.x.clear();
        out.y.clear();
        out.fin.clear();
        // Segments of the level, in bucket order.
        segs_.clear();
        invertido_.clear();
        for (std::int64_t i = m.cuenta[k]; i < m.cuenta[k + 1]; ++i) {
            const std::size_t t = static_cast<std::size_t>(m.cubo[static_cast<std::size_t>(i)]);
            const std::int32_t A = m.c1[t], B = m.c2[t], C = m.c3[t];
            const double* wx = m.wx;
            const double* wy = m.wy;
            const double za = m.wz(A), zb = m.wz(B), zc = m.wz(C);
            double px[3], py[3];
            int n = 0;
            if (corta(za, zb, hk, wx[A], wy[A], wx[B], wy[B], px[n], py[n])) ++n;
            if (corta(zc, zb, hk, wx[C], wy[C], wx[B], wy[B], px[n], py[n])) ++n;
            if (corta(za, zc, hk, wx[A], wy[A], wx[C], wy[C], px[n], py[n])) ++n;
            if (n < 2) continue;
            // A sliver the doubles turn over lies on its neighbours' ground:
            // its piece runs back over theirs, and is taken out of the line.
            const char invertido = vlm::geo::Invertido_en_Dobles(wx[A], wy[A], wx[B], wy[B], wx[C], wy[C]);
            invertido_.push_back(invertido);
            if (n == 2) {
                segs_.push_back({px[0], py[0], px[1], py[1]});
                continue;
            }
            // Three cuts: the level runs through a corner.
            int i0 = -1, i1 = -1;
            if (px[0] == px[1] && py[0] == py[1]) i0 = 0, i1 = 2;
            if (px[1] == px[2] && py[1] == py[2]) i0 = 0, i1 = 2;
            if (px[0] == px[2] && py[0] == py[2]) i0 = 1, i1 = 2;
            if (i0 < 0) {
                // No two cuts coincide exactly: keep the two farthest apart,
                // which span the triangle.
                double best = -1;
                for (int a = 0; a < 3; ++a)
                    for (int c = a + 1; c < 3; ++c) {
                        const double d = std::hypot(px[a] - px[c], py[a] - py[c]);
                        if (d > best) best = d, i0 = a, i1 = c;
                    }
            }
            segs_.push_back({px[i0], py[i0], px[i1], py[i1]});
        }
        if (segs_.empty()) return;
        // Lines of the level: the same joins as restarting a scan from the
        // first remaining segment after each match, found through the index:
        // the unused segment that meets either end of the line nearest, the
        // lowest-numbered of those as near (a sliver's cuts lie within the
        // tolerance of its neighbours' and of each other: the nearest is the
        // one on the same side).
        const auto& segs = segs_;
        auto& usado = usado_;
        auto& hx = cabeza_x_;
        auto& hy = cabeza_y_;
        indice_.construye(segs);
        usado.assign(segs.size(), 0);
        std::size_t primero = 0;
        const std::size_t ns = segs.size();
        while (true) {
            while (primero < ns && usado[primero]) ++primero;
            if (primero >= ns) break;
            usado[primero] = 1;
            // The line grows forwards straight into the level's points and
            // backwards into the head (in reverse), put in front when it ends:
            // no buffer of the whole level's size beside them.
            const std::size_t ini = out.x.size();
            hx.clear();
            hy.clear();
            double fx = segs[primero].x1, fy = segs[primero].y1, ux = segs[primero].x2, uy = segs[primero].y2;
            out.x.push_back(fx), out.y.push_back(fy);
            out.x.push_back(ux), out.y.push_back(uy);
            pieza_.assign(1, invertido_[primero]);
            pieza_cabeza_.clear();
            // How far the line's ends are from segment g's: the four pairs,
            // front and back, g's first end and its second; -1 beyond the tolerance.
            const auto pares = [&](const Segmento& g, double (&d)[4]) {
                const double ex[4] = {fx, fx, ux, ux}, ey[4] = {fy, fy, uy, uy};
                const double gx[4] = {g.x1, g.x2, g.x1, g.x2}, gy[4] = {g.y1, g.y2, g.y1, g.y2};
                for (int e = 0; e < 4; ++e)
                    d[e] = mismo(ex[e], ey[e], gx[e], gy[e])
                               ? std::max(std::fabs(ex[e] - gx[e]), std::fabs(ey[e] - gy[e]))
                               : -1;
            };
            while (true) {
                std::size_t j = ns;
                double cerca = 0;
                auto mira = [&](std::int32_t s) {
                    if (usado[static_cast<std::size_t>(s)]) return;
                    double d[4];
                    pares(segs[static_cast<std::size_t>(s)], d);
                    double m = -1;
                    for (const double e : d)
                        if (e >= 0 && (m < 0 || e < m)) m = e;
                    if (m < 0) return;
                    if (j == ns || m < cerca || (m == cerca && static_cast<std::size_t>(s) < j))
                        j = static_cast<std::size_t>(s), cerca = m;
                };
                indice_.visita(fx, fy, mira);
                indice_.visita(ux, uy, mira);
                if (j == ns) break;
                const Segmento& g = segs[j];
                usado[j] = 1;
                // A segment shorter than the tolerance meets the line with
                // more than one pair of ends: it goes on from the nearest
                // pair, or the line would turn back over itself (ties as
                // before: the front first, the segment's first end first).
                double d[4];
                pares(g, d);
                int par = -1;
                for (int e = 0; e < 4; ++e)
                    if (d[e] >= 0 && (par < 0 || d[e] < d[par])) par = e;
                if (par < 2) pieza_cabeza_.push_back(invertido_[j]);
                else pieza_.push_back(invertido_[j]);
                if (par == 0) {
                    fx = g.x2, fy = g.y2, hx.push_back(fx), hy.push_back(fy);
                } else if (par == 1) {
                    fx = g.x1, fy = g.y1, hx.push_back(fx), hy.push_back(fy);
                } else if (par == 2) {
                    ux = g.x2, uy = g.y2, out.x.push_back(ux), out.y.push_back(uy);
                } else {
                    ux = g.x1, uy = g.y1, out.x.push_back(ux), out.y.push_back(uy);
                }
            }
            if (!hx.empty()) {
                out.x.insert(out.x.begin() + static_cast<std::ptrdiff_t>(ini), hx.rbegin(), hx.rend());
                out.y.insert(out.y.begin() + static_cast<std::ptrdiff_t>(ini), hy.rbegin(), hy.rend());
                pieza_.insert(pieza_.begin(), pieza_cabeza_.rbegin(), pieza_cabeza_.rend());
            }
            if (quita_astillas(out, ini)) out.fin.push_back(out.x.size());
        }
    }

private:
    // The line from `ini` to the end of `out`, whose piece i (vertex i to
    // i + 1) is an inverted sliver's where pieza_[i]: a sliver's piece at
    // either end goes, and one inside runs with its neighbours' pieces back
    // and forth over the same ground, so its two vertices go and the pieces
    // before and after it become one. Only a piece shorter than the
    // tolerance is such a turn: a longer one (a sliver whose third corner
    // stands well off its long side's heights, a wall seen from above) is
    // the level on the model's own triangles, and stays. A closed ring
    // loses at most such a turn at its ends, and closes again where its
    // lines are formed (ends within the tolerance). False, and the line
    // gone, when every piece of it is such a turn.
    bool quita_astillas(Trazo& out, std::size_t ini) {
        for (std::size_t i = 0; i < pieza_.size(); ++i)
            if (pieza_[i] && !mismo(out.x[ini + i], out.y[ini + i], out.x[ini + i + 1], out.y[ini + i + 1]))
                pieza_[i] = 0;
        if (std::find(pieza_.begin(), pieza_.end(), 1) == pieza_.end()) return true;
        if (std::find(pieza_.begin(), pieza_.end(), 0) == pieza_.end()) {
            out.x.resize(ini);
            out.y.resize(ini);
            return false;
        }
        std::size_t a = 0, b = pieza_.size();  // pieces kept: [a, b)
        while (b - a > 1 && pieza_[a]) ++a;
        while (b - a > 1 && pieza_[b - 1]) --b;
        std::size_t w = ini;
        for (std::size_t v = a; v <= b; ++v) {
            // Vertex v lies between pieces v - 1 and v.
            const bool junto = (v > a && pieza_[v - 1]) || (v < b && pieza_[v]);
            if (v != a && v != b && junto) continue;
            out.x[w] = out.x[ini + v];
            out.y[w] = out.y[ini + v];
            ++w;
        }
        out.x.resize(w);
        out.y.resize(w);
        return true;
    }

    Vector_Obrero<Segmento> segs_;
    Vector_Obrero<char> invertido_;          // beside segs_: cut from an inverted sliver
    Vector_Obrero<char> pieza_, pieza_cabeza_;  // the line's pieces the same way, forwards and backwards
    Vector_Obrero<char> usado_;
    Indice_Extremos indice_;
    Vector_Obrero<double> cabeza_x_, cabeza_y_;  // the line grown backwards, in reverse
};

// A level's lines as they are stored, and the polylines that draw them on
// the canvas as they are formed (in canvas pixels, one after another:
// polyline i is pun[fin[i-1], fin[i])).
struct Nivel_Hecho {
    std::vector<T_Curvado0> lineas;
    std::vector<vlm::platform::POINTAPI> pun;
    std::vector<std::size_t> fin;
};

// What a worker reuses from level to level to form lines: the control list
// of a line and its pixels before the repeated ones are dropped.
struct Obra_Forma {
    Vector_Obrero<double> px, py;
    Vector_Obrero<vlm::platform::POINTAPI> pix;
};

// What forming a level's lines needs: the options of the computation.
struct Forma_Lineas {
    bool suavizar, ver_formacion, con_lienzo;
    std::int32_t segmentos, color_f, color_m;
    double maestra;

    bool es_maestra(double hk) const {
        const double c = std::floor((hk + 0.001) / maestra), q = hk / maestra;
        return q + 0.001 > c - 0.001 && q - 0.001 < c + 0.001;
    }

    // The lines of level hk from its traced lines; the buffers of `out` are
    // reused. Runs on any thread: it reads the drawing context, never the
    // canvas.
    void forma(const Trazo& tr, double hk, Nivel_Hecho& out, Obra_Forma& obra) const {
        auto& px = obra.px;
        auto& py = obra.py;
        auto& pix = obra.pix;
        out.lineas.clear();
        out.pun.clear();
        out.fin.clear();
        const bool m = es_maestra(hk);
        const std::int32_t color = m ? color_m : color_f;
        std::size_t ini = 0;
        for (std::size_t fin : tr.fin) {
            const std::int32_t n = static_cast<std::int32_t>(fin - ini - 1);
            const std::int32_t nPts = poligono_control(tr.x.data() + ini, tr.y.data() + ini, n, px, py);
            ini = fin;
            T_Curvado0& c = out.lineas.emplace_back();
            c.col = color;
            c.Maest = a_VBool(m);
            if (suavizar) {
                suaviza(nPts, px.data(), py.data(), hk, c);
                if (ver_formacion && con_lienzo) dibuja(c.Ver.xy().data(), c.Ver.size(), out, pix);
            } else {
                if (con_lienzo) dibuja(px.data() + 1, py.data() + 1, nPts - 1, out, pix);
                std::vector<T_xy> xy(static_cast<std::size_t>(nPts));
                for (std::size_t i = 0; i < xy.size(); ++i) xy[i] = {px[i], py[i]};
                c.Ver.pon_a_nivel(std::move(xy), hk);
                c.nVer = nPts - 1;
                if (ver_formacion && con_lienzo) dibuja(px.data(), py.data(), nPts, out, pix);
            }
        }
    }

private:
    // The control list of the line V0..Vn into px, py: its point count.
    static std::int32_t poligono_control(const double* VX, const double* VY, std::int32_t n,
                                         Vector_Obrero<double>& px, Vector_Obrero<double>& py) {
        // V0..Vn, rearranged when closed: W0 is the midpoint of V0 V1, Wn
        // that of W(n-1) Vn, and W(n+1) is Vn.
        const std::int32_t n0 = n;
        const bool cerrada = n0 >= 1 && mismo(VX[0], VY[0], VX[n0], VY[n0]);
        const auto w = [&](const double* V, std::int32_t i) -> double {
            if (!cerrada || (i > 0 && i < n0)) return V[i];
            const double w0 = 0.5 * V[0] + 0.5 * V[1];
            if (i == 0) return w0;
            if (i == n0) return 0.5 * (n0 == 1 ? w0 : V[n0 - 1]) + 0.5 * V[n0];
            return V[n0];
        };
        const auto vx = [&](std::int32_t i) { return w(VX, i); };
        const auto vy = [&](std::int32_t i) { return w(VY, i); };
        if (cerrada) ++n;
        px.resize(static_cast<std::size_t>(2 * n + 6));
        py.resize(px.size());
        px[0] = px[1] = vx(0);
        py[0] = py[1] = vy(0);
        px[2] = 0.5 * vx(0) + 0.5 * vx(1);
        py[2] = 0.5 * vy(0) + 0.5 * vy(1);
        std::size_t m = 3;
        for (std::int32_t i = 1; i <= n - 1; ++i) {
            px[m + 1] = vx(i);
            py[m + 1] = vy(i);
            px[m] = 0.5 * vx(i - 1) + 0.5 * vx(i);
            py[m] = 0.5 * vy(i - 1) + 0.5 * vy(i);
            m += 2;
        }
        if (cerrada) {
            px[m] = vx(n), py[m] = vy(n);
            px[m + 1] = vx(0), py[m + 1] = vy(0);
        } else {
            px[m + 1] = vx(n), py[m + 1] = vy(n);
            px[m] = 0.5 * vx(n - 1) + 0.5 * vx(n);
            py[m] = 0.5 * vy(n - 1) + 0.5 * vy(n);
        }
        const std::size_t C = m + 2;
        px[C] = px[C - 1], py[C] = py[C - 1];
        px[C + 1] = px[C], py[C + 1] = py[C];
        return static_cast<std::int32_t>(C + 2);
    }

    // The uniform cubic B-spline through the control list, `segmentos`
    // samples a span, into the line's vertices (sized to them).
    void suaviza(std::int32_t nPts, const double* X, const double* Y, double nivel, T_Curvado0& c) const {
        if (segmentos == 0) throw vlm::VbError(11, "División por cero", vlm::trilat::kLibreria);
        const double dt = 1.0 / segmentos;
        // Samples a span: as many as the loop below takes (the sum of dt may
        // pass 1 a rounding early or late, so they are counted, not assumed).
        std::size_t por_tramo = 0;
        for (double t = 0; t <= 1; t += dt) {
            ++por_tramo;
            if (dt <= 0) break;
        }
        std::vector<T_xy> s;
        s.reserve(1 + static_cast<std::size_t>(std::max(0, nPts - 3)) * por_tramo);
        s.push_back({X[0], Y[0]});
        for (std::int32_t j = 1; j <= nPts - 3; ++j) {
            const double ax = X[j - 1], ay = Y[j - 1], bx = X[j], by = Y[j], cx = X[j + 1], cy = Y[j + 1],
                         ddx = X[j + 2], ddy = Y[j + 2];
            for (double t = 0; t <= 1; t += dt) {
                const double t2 = t * t, t3 = t2 * t;
                const double b0 = t2 / 2 - t3 / 6 - t / 2 + 1.0 / 6;
                const double b1 = t3 / 2 - t2 + 2.0 / 3;
                const double b2 = (t + t2 - t3) / 2 + 1.0 / 6;
                const double b3 = t3 / 6;
                s.push_back({b0 * ax + b1 * bx + b2 * cx + b3 * ddx, b0 * ay + b1 * by + b2 * cy + b3 * ddy});
                if (dt <= 0) break;
            }
        }
        c.Ver.pon_a_nivel(std::move(s), nivel);
        c.nVer = c.Ver.UBound();
    }

    // One polyline in canvas pixels, without the repeated ones (the same
    // picture), most of a fine line's points: worked out in `pix` and only
    // what is kept added to the level, which may wait some levels to be
    // drawn.
    template <class P>
    static void agrega(std::size_t n, Nivel_Hecho& out, Vector_Obrero<vlm::platform::POINTAPI>& pix, P&& punto) {
        if (n < 1) return;
        pix.resize(n);
        for (std::size_t i = 0; i < n; ++i) pix[i] = punto(i);
        const std::size_t m = vlm::platform::Sin_Repetidos(pix.data(), n);
        out.pun.insert(out.pun.end(), pix.begin(), pix.begin() + static_cast<std::ptrdiff_t>(m));
        out.fin.push_back(out.pun.size());
    }
    static void dibuja(const double* X, const double* Y, std::int32_t n, Nivel_Hecho& out,
                       Vector_Obrero<vlm::platform::POINTAPI>& pix) {
        const auto& c = vlm::trilat::Contexto_Dibujo();
        agrega(static_cast<std::size_t>(std::max(0, n)), out, pix, [&](std::size_t i) {
            return vlm::platform::POINTAPI{vlm::trilat::Coord_Pantalla_X(c, X[i]),
                                           vlm::trilat::Coord_Pantalla_Y(c, Y[i])};
        });
    }
    static void dibuja(const T_xy* v, std::size_t n, Nivel_Hecho& out, Vector_Obrero<vlm::platform::POINTAPI>& pix) {
        const auto& c = vlm::trilat::Contexto_Dibujo();
        agrega(n, out, pix, [&](std::size_t i) {
            return vlm::platform::POINTAPI{vlm::trilat::Coord_Pantalla_X(c, v[i].X),
                                           vlm::trilat::Coord_Pantalla_Y(c, v[i].Y)};
        });
    }
};

}  // namespace

void c_Curvado1::Param_Dibujo(double oX1, double oY1, double EE1, double altoY, vlm::platform::Superficie* Draww,
                              vlm::platform::BarraProgreso* Progreso) {
    auto& c = vlm::trilat::Contexto_Dibujo();
    c.oX1 = oX1;
    c.oY1 = oY1;
    c.EE1 = EE1;
    c.altoY = altoY;
    c.Draww = Draww;
    progreso_ = Progreso;
}

udt_Curvas c_Curvado1::Get_Curvas() {
    curvas_.NoCurvas = publicadas_;
    return curvas_;
}

udt_Curvas c_Curvado1::Toma_Curvas() {
    curvas_.NoCurvas = publicadas_;
    udt_Curvas r = std::move(curvas_);
    curvas_ = udt_Curvas{};
    curvas_.Param = r.Param;
    guardadas_ = publicadas_ = 0;
    return r;
}

void c_Curvado1::Curvado_repinta1(std::int32_t nPun, const VArray<double>& X, const VArray<double>& Y,
                                  const VArray<double>& Z, std::int32_t nTri, const VArray<std::int32_t>& Vt1,
                                  const VArray<std::int32_t>& Vt2, const VArray<std::int32_t>& Vt3, bool& Cancela,
                                  bool No_dibujes) {
    Cancelado_Dialogo = false;
    const u_Param& p = curvas_.Param;
    Color_F = p.color_F;
    Color_M = p.color_m;
    E_finas = p.finas;
    E_Maestras = p.Maestras;
    Segmentos = p.segment;
    Suavizar = p.AlineaC != 0;
    Cota_Maxima = p.Z_Max;
    Cota_Minima = p.Z_Min;
    Ver_Formacion = No_dibujes;
    if (E_finas == 0) E_finas = 1.0;
    if (E_Maestras == 0) E_Maestras = 5.0;
    Curvado_calcula1(nPun, X, Y, Z, nTri, Vt1, Vt2, Vt3, Cancela);
}

void c_Curvado1::Curvado_calcula1(std::int32_t nPun, const VArray<double>& X, const VArray<double>& Y,
                                  const VArray<double>& Z, std::int32_t nTri, const VArray<std::int32_t>& Vt1,
                                  const VArray<std::int32_t>& Vt2, const VArray<std::int32_t>& Vt3,
                                  bool& Cancela) {
    motivo_.clear();
    if (Cancelado_Dialogo) {
        Cancela = true;
        fin_ = Fin_Curvado::Cancelado;
        return;
    }
    try {
        calcula(nPun, X, Y, Z, nTri, Vt1, Vt2, Vt3, Cancela);
    } catch (...) {
        const vlm::ErrorInfo e = vlm::error_de(std::current_exception());
        std::string fuente = e.fuente == "Velmora" ? std::string(vlm::trilat::kLibreria) : e.fuente;
        motivo_ = "* Calcula curvado1 - Error nº " + std::to_string(e.numero) + ": " + e.descripcion;
        fin_ = Fin_Curvado::Fallo;
        // Told to the user, not only logged: the old contours stay and the
        // user must know why no new ones came.
        vlm::trilat::ErrBox(motivo_, "16", fuente, false);
    }
}

void c_Curvado1::calcula(std::int32_t nPun, const VArray<double>& X, const VArray<double>& Y,
                         const VArray<double>& Z, std::int32_t nTri, const VArray<std::int32_t>& Vt1,
                         const VArray<std::int32_t>& Vt2, const VArray<std::int32_t>& Vt3, bool& Cancela) {
    namespace msg = vlm::platform::msg;
    auto rechaza = [&](const std::string& texto) {
        motivo_ = texto;
        fin_ = Fin_Curvado::Rechazado;
        vlm::platform::dialogos().MsgBox(texto, msg::Critical, kTitulo);
    };
    // A stop asked before this run is spent; one asked from here on (at the
    // first pump) holds.
    vlm::trilat::Pon_Aborto("No");
    // 2. Defaults and the record's parameters.
    if (E_finas == 0) E_finas = 1.0;
    if (E_Maestras == 0) E_Maestras = 5.0;
    u_Param& P = curvas_.Param;
    P.color_F = Color_F;
    P.color_m = Color_M;
    P.finas = E_finas;
    P.Maestras = E_Maestras;
    P.segment = static_cast<std::int16_t>(Segmentos);
    P.FormacC = a_VBool(Ver_Formacion);
    P.AlineaC = a_VBool(Suavizar);
    P.Z_Max = Cota_Maxima;
    P.Z_Min = Cota_Minima;
    P.Hecho = VFalse;
    // 3, 4. Refusals.
    if (nTri < 1) return rechaza("No hay triangulación formada (MDT).");
    {
        bool todos_cero = true;
        for (std::int32_t i = 1; i <= nPun && todos_cero; ++i)
            if (Z.vec().at(static_cast<std::size_t>(i)) != 0) todos_cero = false;
        if (todos_cero) return rechaza("Todas las cotas son iguales (0.000)");
    }
    // 5.
    if (nPun < 3) {
        fin_ = Fin_Curvado::Rechazado;
        motivo_ = "No hay Puntos";
        return;
    }
    // 6. Height range and level count.
    const double fina = E_finas, maestra = E_Maestras;
    const double rango = Cota_Maxima - Cota_Minima;
    if (rango > 32000)
        return rechaza("La diferencia máxima de desnivel no puede ser mayor de 32000 y es " + S_FM(rango, 3));
    const std::int16_t L = cint16(rango / fina);
    if (L == 0) {
        fin_ = Fin_Curvado::Sin_Niveles;
        motivo_ = "No hay ninguna curva entre la cota mínima y la máxima";
        return;
    }
    if (L < 0) throw vlm::VbError(9, "Subíndice fuera del intervalo", vlm::trilat::kLibreria);
    auto* canvas = vlm::trilat::Contexto_Dibujo().Draww;
    if (!canvas || !progreso_)
        throw vlm::VbError(91, "Variable de tipo Object o de bloque With no establecida", vlm::trilat::kLibreria);

    // 7. The drawing's own arrays are read in place, the working heights
    // (tie-break) worked out from them as they are read: on 10 M points a
    // copy of the coordinates and the corners costs more than the contours.
    // A short array fails as a single pass reading it fails, at the same
    // element.
    const std::size_t nP = static_cast<std::size_t>(nPun);
    const std::size_t nT = static_cast<std::size_t>(nTri) + 1;
    const bool cabe = X.vec().size() > nP && Y.vec().size() > nP && Z.vec().size() > nP && Vt1.vec().size() >= nT &&
                      Vt2.vec().size() >= nT && Vt3.vec().size() >= nT;
    auto esquina = [&](const VArray<std::int32_t>& v, std::size_t t) {
        const std::int32_t p = v.vec().at(t);
        if (p < 1 || p > nPun) throw vlm::VbError(9, "Subíndice fuera del intervalo", vlm::trilat::kLibreria);
    };
    if (!cabe) {
        for (std::size_t i = 1; i <= nP; ++i) (void)Z.vec().at(i), (void)X.vec().at(i), (void)Y.vec().at(i);
        for (std::size_t t = 0; t < nT; ++t) esquina(Vt1, t), esquina(Vt2, t), esquina(Vt3, t);
        throw vlm::VbError(9, "Subíndice fuera del intervalo", vlm::trilat::kLibreria);
    }
    const int hilos =
        (Hilos == 1 || static_cast<std::int64_t>(nT) < Minimo_Hilos) ? 1 : vlm::hilos_de_calculo(Hilos);
    const double* z = Z.vec().data();
    // Every corner names a point; the same failure whichever range finds it.
    vlm::en_tramos(nT, hilos, [&](std::size_t t0, std::size_t t1, int) {
        const std::int32_t* v[3] = {Vt1.vec().data(), Vt2.vec().data(), Vt3.vec().data()};
        for (std::size_t t = t0; t < t1; ++t)
            for (const std::int32_t* c : v)
                if (c[t] < 1 || c[t] > nPun)
                    throw vlm::VbError(9, "Subíndice fuera del intervalo", vlm::trilat::kLibreria);
    });
    const std::int32_t* c1 = Vt1.vec().data();
    const std::int32_t* c2 = Vt2.vec().data();
    const std::int32_t* c3 = Vt3.vec().data();

    // 8. Preparation and the level buckets.
    progreso_->set_Visible(true);
    progreso_->set_min(0);
    progreso_->set_max(200);
    progreso_->set_Value(0);
    vlm::trilat::Atiende_Eventos();
    canvas->AutoRedraw = false;
    const std::size_t nL = static_cast<std::size_t>(L) + 1;
    std::vector<double> h(nL);
    h[0] = std::floor(Cota_Minima / fina) * fina;
    for (std::size_t k = 1; k < nL; ++k) h[k] = h[k - 1] + fina;
    // First level at or above v, and last level at or below v.
    auto desde = [&](double v) -> std::ptrdiff_t {
        std::ptrdiff_t k = static_cast<std::ptrdiff_t>(std::ceil((v - h[0]) / fina));
        k = std::clamp<std::ptrdiff_t>(k, 0, static_cast<std::ptrdiff_t>(nL));
        while (k > 0 && h[k - 1] >= v) --k;
        while (k < static_cast<std::ptrdiff_t>(nL) && h[k] < v) ++k;
        return k;
    };
    auto hasta = [&](double v) -> std::ptrdiff_t {
        std::ptrdiff_t k = static_cast<std::ptrdiff_t>(std::floor((v - h[0]) / fina));
        k = std::clamp<std::ptrdiff_t>(k, -1, static_cast<std::ptrdiff_t>(nL) - 1);
        while (k + 1 < static_cast<std::ptrdiff_t>(nL) && h[k + 1] <= v) ++k;
        while (k >= 0 && h[k] > v) --k;
        return k;
    };
    // The levels a triangle spans: the union of the value ranges of its cut
    // edges (any two edges share a corner, so the union is one range). An
    // edge start->end is cut at h exactly when h lies between its heights,
    // ends included: the division of the test is monotone.
    std::unique_ptr<std::int32_t[]> klo(new std::int32_t[nT]), khi(new std::int32_t[nT]);
    std::vector<std::int64_t> cuenta(nL + 1, 0);
    const double b = std::nearbyint(static_cast<double>(L) / 30 + 1);
    const std::size_t paso_barra = std::max<std::size_t>(1, nT / 30);
    // Triangles in `hilos` consecutive ranges: each range counts its own
    // levels, and the buckets take the ranges in order, so every bucket
    // holds its triangles in ascending order as a single pass gives.
    const std::size_t nR = static_cast<std::size_t>(hilos);
    std::vector<std::vector<std::int64_t>> cuenta_r(nR, std::vector<std::int64_t>(nL, 0));
    const auto tramo = [&](std::size_t r) {
        return std::pair{nT * r / nR, nT * (r + 1) / nR};
    };
    const auto niveles = [&](std::size_t r) {
        auto& cr = cuenta_r[r];
        const auto [t0, t1] = tramo(r);
        for (std::size_t t = t0; t < t1; ++t) {
            // The corners' heights are scattered over the points: ask for
            // them some triangles ahead, or each one waits on memory.
            if (t + kAdelanto < t1) {
                __builtin_prefetch(z + c1[t + kAdelanto]);
                __builtin_prefetch(z + c2[t + kAdelanto]);
                __builtin_prefetch(z + c3[t + kAdelanto]);
            }
            const double za = altura_de_trabajo(z[c1[t]], fina), zb = altura_de_trabajo(z[c2[t]], fina),
                         zc = altura_de_trabajo(z[c3[t]], fina);
            double lo = std::numeric_limits<double>::infinity(), hi = -lo;
            auto arista = [&](double zs, double ze) {
                if (std::fabs(ze - zs) > kDzMin) {
                    lo = std::min(lo, std::min(zs, ze));
                    hi = std::max(hi, std::max(zs, ze));
                }
            };
            arista(za, zb);
            arista(zc, zb);
            arista(za, zc);
            std::int32_t a = 0, e = -1;
            if (lo <= hi) {
                a = static_cast<std::int32_t>(desde(lo));
                e = static_cast<std::int32_t>(hasta(hi));
            }
            klo[t] = a;
            khi[t] = e;
            for (std::int32_t k = a; k <= e; ++k) ++cr[static_cast<std::size_t>(k)];
            if (hilos == 1 && t % paso_barra == 0) progreso_->set_Value((static_cast<double>(t) / nT) * L / b);
        }
    };
    vlm::en_tramos(nR, hilos, [&](std::size_t r, std::size_t, int) { niveles(r); });
    for (std::size_t k = 0; k < nL; ++k)
        for (std::size_t r = 0; r < nR; ++r) cuenta[k + 1] += cuenta_r[r][k];
    for (std::size_t k = 1; k <= nL; ++k) cuenta[k] += cuenta[k - 1];
    std::vector<std::int32_t> cubo(static_cast<std::size_t>(cuenta[nL]));
    {
        // Where each range starts writing in each bucket.
        std::vector<std::vector<std::int64_t>> pos(nR, std::vector<std::int64_t>(nL, 0));
        for (std::size_t k = 0; k < nL; ++k) {
            std::int64_t p = cuenta[k];
            for (std::size_t r = 0; r < nR; ++r) {
                pos[r][k] = p;
                p += cuenta_r[r][k];
            }
        }
        vlm::en_tramos(nR, hilos, [&](std::size_t r, std::size_t, int) {
            auto& pr = pos[r];
            const auto [t0, t1] = tramo(r);
            for (std::size_t t = t0; t < t1; ++t)
                for (std::int32_t k = klo[t]; k <= khi[t]; ++k)
                    cubo[static_cast<std::size_t>(pr[static_cast<std::size_t>(k)]++)] = static_cast<std::int32_t>(t);
        });
    }
    klo.reset();
    khi.reset();
    std::size_t mayor_cubo = 0;  // the most triangles a level has, the most segments it cuts
    for (std::size_t k = 0; k < nL; ++k)
        mayor_cubo = std::max(mayor_cubo, static_cast<std::size_t>(cuenta[k + 1] - cuenta[k]));

    // 9. Tracing: level by level, each level's lines drawn and stored in
    // level order. With threads the levels are traced ahead on workers and
    // this thread still draws, stores, shows progress and asks for the abort
    // at the same levels as a single pass.
    progreso_->set_Value(0);
    vlm::trilat::Atiende_Eventos();
    std::int32_t paso = L / 200 + 1;
    if (paso < 1) paso = 1;
    const Malla_Curvado malla{X.vec().data(), Y.vec().data(), z, fina, c1, c2, c3, cubo, cuenta};
    bool abortado = false;
    const Forma_Lineas forma{Suavizar, Ver_Formacion, true, Segmentos, Color_F, Color_M, maestra};
    // The level's lines stored and drawn in their order, as they came.
    const auto emite = [&](Nivel_Hecho& nh) {
        std::size_t p = 0, q = 0;
        const auto polilinea = [&] {
            const std::size_t f = nh.fin[q++];
            if (f - p >= 2) canvas->Polyline(nh.pun.data() + p, static_cast<std::int32_t>(f - p));
            p = f;
        };
        for (T_Curvado0& c : nh.lineas) {
            canvas->DrawWidth = es_cierto(c.Maest) ? 2 : 1;
            const std::int32_t color = c.col;
            if (!Suavizar) canvas->ForeColor = color, polilinea();
            nueva_linea() = std::move(c);
            if (Ver_Formacion) canvas->ForeColor = color, polilinea();
        }
    };
    const auto pide_aborto = [&](std::size_t k) {
        if (k % static_cast<std::size_t>(paso) != 0) return false;
        progreso_->set_Value(std::floor(static_cast<double>(k) / paso));
        vlm::trilat::Atiende_Eventos();
        if (!vlm::trilat::Aborto_Pedido()) return false;
        Cancela = true;
        abortado = true;
        return true;
    };
    // The buckets of the levels stored are not read again: their pages go
    // back to the system as the tracing goes, a megabyte at least at a time
    // (tens of megabytes in all, at the command's peak).
    const std::size_t pagina = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    std::uintptr_t cubo_suelto = reinterpret_cast<std::uintptr_t>(cubo.data());  // given back below this
    const auto suelta_cubos = [&](std::size_t niveles_hechos) {
        const std::uintptr_t desde = (cubo_suelto + pagina - 1) / pagina * pagina,
                             hasta = reinterpret_cast<std::uintptr_t>(cubo.data() + cuenta[niveles_hechos]) / pagina * pagina;
        if (hasta < desde + (std::size_t{1} << 20)) return;
        ::madvise(reinterpret_cast<void*>(desde), hasta - desde, MADV_DONTNEED);
        cubo_suelto = hasta;
    };
    if (hilos == 1) {
        Trazador trazador;
        Trazo tr;
        Nivel_Hecho nh;
        Obra_Forma obra;
        trazador.reserva(mayor_cubo, tr);
        for (std::size_t k = 0; k < nL; ++k) {
            if (pide_aborto(k)) break;
            trazador.traza(malla, k, h[k], tr);
            forma.forma(tr, h[k], nh, obra);
            emite(nh);
            suelta_cubos(k + 1);
        }
    } else {
        // Levels are formed at most `adelanto` ahead of the one being
        // stored, so what waits is a few levels' lines, not the whole set.
        const std::size_t adelanto = 4 * static_cast<std::size_t>(hilos);
        std::vector<Nivel_Hecho> hechos(nL);
        std::vector<char> listo(nL, 0);
        std::mutex m;
        std::condition_variable cv, cv_obreros;
        std::size_t emitidos = 0;  // under m
        std::atomic<std::size_t> siguiente{0};
        std::atomic<bool> parar{false};
        vlm::Hilos_de_Trabajo obreros(hilos, [&](int) {
            Trazador trazador;
            Trazo tr;
            Obra_Forma obra;
            try {
                trazador.reserva(mayor_cubo, tr);
                for (std::size_t k; !parar.load() && (k = siguiente.fetch_add(1)) < nL;) {
                    {
                        std::unique_lock<std::mutex> l(m);
                        cv_obreros.wait(l, [&] { return parar.load() || k < emitidos + adelanto; });
                    }
                    if (parar.load()) break;
                    trazador.traza(malla, k, h[k], tr);
                    forma.forma(tr, h[k], hechos[k], obra);
                    std::lock_guard<std::mutex> l(m);
                    listo[k] = 1;
                    cv.notify_all();
                }
            } catch (...) {
                // The others stop too, so that the waiting thread sees them
                // all ended and hears why.
                {
                    std::lock_guard<std::mutex> l(m);
                    parar = true;
                }
                cv_obreros.notify_all();
                throw;
            }
        });
        const auto para = [&] {
            {
                std::lock_guard<std::mutex> l(m);
                parar = true;
            }
            cv_obreros.notify_all();
            obreros.termina();
        };
        try {
            for (std::size_t k = 0; k < nL; ++k) {
                if (pide_aborto(k)) break;
                for (;;) {
                    std::unique_lock<std::mutex> l(m);
                    if (cv.wait_for(l, std::chrono::milliseconds(15), [&] { return listo[k] != 0; })) break;
                    l.unlock();
                    if (obreros.espera(0)) break;  // a worker failed: termina() says why
                    vlm::trilat::Atiende_Eventos();
                }
                {
                    std::lock_guard<std::mutex> l(m);
                    if (!listo[k]) break;
                }
                emite(hechos[k]);
                hechos[k] = Nivel_Hecho{};
                suelta_cubos(k + 1);
                {
                    std::lock_guard<std::mutex> l(m);
                    emitidos = k + 1;
                }
                cv_obreros.notify_all();
            }
        } catch (...) {
            para();
            throw;
        }
        para();
    }

    // 10. End.
    canvas->Refresh();
    vlm::trilat::Atiende_Eventos();
    P.Hecho = VTrue;
    publicadas_ = guardadas_;
    fin_ = abortado ? Fin_Curvado::Abortado : Fin_Curvado::Hecho;
}

T_Curvado0& c_Curvado1::nueva_linea() {
    ++guardadas_;
    auto& v = curvas_.Cv.vec();
    if (v.empty()) curvas_.Cv.ReDim(0);
    curvas_.Cv.ReDimPreserve(guardadas_);
    return curvas_.Cv[static_cast<std::size_t>(guardadas_)];
}
