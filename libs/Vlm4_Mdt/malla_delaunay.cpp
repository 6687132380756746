/*
 * Builds Delaunay triangulations, rebuilds a mesh from given triangles and forces single edges
 * into either. Points are inserted along a space-filling curve; each one removes the triangles
 * whose circle holds it and fills the hole with a fan around itself. Triangles are kept
 * counter-clockwise, and slot k of a triangle's neighbours lies across the edge opposite corner k,
 * a layout that the walks and the relinking read and must keep. Ties between points on one circle
 * are settled by coordinates alone, so building and edge forcing agree on them.
 */
#include "libs/Vlm4_Mdt/malla_delaunay.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "libs/Vlm4_Geo/predicados.h"

namespace vlm::mdt {

namespace pred = vlm::geo::pred;

namespace {

bool menor_xy(double ax, double ay, double bx, double by) { return ax < bx || (ax == bx && ay < by); }

// Position along a Hilbert curve of order 16 of the cell (cx, cy).
std::uint32_t hilbert(std::uint32_t cx, std::uint32_t cy) {
    std::uint32_t d = 0;
    for (std::uint32_t s = 1u << 15; s > 0; s >>= 1) {
        const std::uint32_t rx = (cx & s) ? 1 : 0;
        const std::uint32_t ry = (cy & s) ? 1 : 0;
        // The quadrant's rank on the curve is 0 for (0,0), 1 for (0,1), 2 for (1,1) and 3 for
        // (1,0), and each rank stands for s * s cells. The largest first term is 3 * 2^30, and the
        // whole sum fits in 32 bits.
        d += s * s * ((3 * rx) ^ ry);
        if (ry == 0) {
            if (rx == 1) {
                // cx still carries bit s here, so the subtraction wraps around; the mask at the
                // end of the pass removes the excess and leaves the mirrored low bits.
                cx = s - 1 - cx;
                cy = s - 1 - cy;
            }
            std::swap(cx, cy);
        }
        cx &= (s - 1);
        cy &= (s - 1);
    }
    return d;
}

// Insertion order: along a Hilbert curve, so each point is found by a short
// walk from the last one; equal keys keep the index order, so of repeated
// points the first is the one kept.
std::vector<std::int32_t> orden_hilbert(const double* x, const double* y, std::int32_t n) {
    double x0 = x[0], x1 = x[0], y0 = y[0], y1 = y[0];
    for (std::int32_t i = 1; i < n; ++i) {
        x0 = std::min(x0, x[i]);
        x1 = std::max(x1, x[i]);
        y0 = std::min(y0, y[i]);
        y1 = std::max(y1, y[i]);
    }
    // One scale for both axes keeps the cells square. When all points coincide, k is 0 and they
    // share cell (0, 0), which avoids a division by zero.
    const double lado = std::max(x1 - x0, y1 - y0);
    const double k = lado > 0 ? 65535.0 / lado : 0.0;
    std::vector<std::uint64_t> clave(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) {
        // Rounding may carry the product slightly past 65535, and a cell number above 16 bits
        // would spoil the key.
        const auto cx = static_cast<std::uint32_t>(std::clamp((x[i] - x0) * k, 0.0, 65535.0));
        const auto cy = static_cast<std::uint32_t>(std::clamp((y[i] - y0) * k, 0.0, 65535.0));
        // The curve position fills the high half and the index the low half, so a plain sort
        // orders by position and then by index, and the index can be read back from the key.
        clave[i] = (std::uint64_t{hilbert(cx, cy)} << 32) | static_cast<std::uint32_t>(i);
    }
    std::sort(clave.begin(), clave.end());
    std::vector<std::int32_t> orden(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) orden[i] = static_cast<std::int32_t>(clave[i] & 0xffffffffu);
    return orden;
}

// Next and previous corner of a triangle, cyclically. Edge k runs from corner sig(k) to corner
// ant(k) and lies opposite corner k: edge 0 goes from corner 1 to corner 2.
inline int sig(int i) { return i == 2 ? 0 : i + 1; }
inline int ant(int i) { return i == 0 ? 2 : i - 1; }

// Bowyer–Watson insertion over triangles that include "ghost" triangles
// with the vertex at infinity G, so the hull needs no starting triangle.
class Constructor {
public:
    // The vertex at infinity gets the index n, one past the last point. It has no coordinates, so
    // a triangle must pass pos_g before its corners reach a predicate.
    Constructor(const double* x, const double* y, std::int32_t n) : x_(x), y_(y), G_(n) {}

    // False only when the caller's report asks to stop. Fewer than three points, or points that
    // all coincide or lie on one line, give true with an empty mesh.
    bool construye(const Avance_Malla& avance, Malla& m) {
        const std::int32_t n = G_;
        m.v.clear();
        m.vecino.clear();
        if (n < 3) return true;
        const auto orden = orden_hilbert(x_, y_, n);
        // The first triangle: the first point, the first one different from
        // it and the first one off their line.
        std::int32_t a = orden[0], b = -1, c = -1;
        std::size_t ib = 0, ic = 0;
        for (std::size_t i = 1; i < orden.size(); ++i)
            if (x_[orden[i]] != x_[a] || y_[orden[i]] != y_[a]) {
                b = orden[i];
                ib = i;
                break;
            }
        if (b < 0) return true;
        // Points passed over here lie on the line of a and b; they are not lost, since the main
        // loop inserts them afterwards.
        for (std::size_t i = ib + 1; i < orden.size(); ++i)
            if (orienta(a, b, orden[i]) != 0) {
                c = orden[i];
                ic = i;
                break;
            }
        if (c < 0) return true;
        // The walk and the circle test expect counter-clockwise corners.
        if (orienta(a, b, c) < 0) std::swap(b, c);
        inicia(a, b, c);
        // Repeated points are counted too, although inserta leaves them out, so the count reaches
        // n in a run that is not stopped.
        std::int32_t hechos = 3;
        for (std::size_t i = 0; i < orden.size(); ++i) {
            if (i == 0 || i == ib || i == ic) continue;
            inserta(orden[i]);
            ++hechos;
            if (avance.paso > 0 && avance.informa && hechos % avance.paso == 0 && avance.informa(hechos)) {
                return false;
            }
        }
        entrega(m);
        return true;
    }

private:
    const double* x_;
    const double* y_;
    const std::int32_t G_;
    // Three entries per triangle slot: V_ holds the corners, N_ the slots across the opposite
    // edges. Slots listed in libres_ hold stale data until they are reused.
    std::vector<std::int32_t> V_, N_;
    std::vector<std::uint32_t> marca_;
    std::vector<std::int32_t> libres_;
    // A triangle belongs to the current cavity when its mark equals this number, so raising the
    // number clears all marks at once.
    std::uint32_t sello_ = 0;
    std::int32_t ultimo_ = 0;
    // Work lists of one insertion, kept to save allocations.
    std::vector<std::int32_t> pila_, cavidad_;
    struct Borde {
        std::int32_t a, b, fuera;
        int j;  // the edge's index in `fuera`
    };
    std::vector<Borde> bordes_;
    std::vector<std::pair<std::int32_t, std::int32_t>> primero_;

    int orienta(std::int32_t a, std::int32_t b, std::int32_t c) const {
        return pred::orient2d(x_[a], y_[a], x_[b], y_[b], x_[c], y_[c]);
    }

    // A reused slot comes back with its old corners, neighbours and mark. The caller has to set
    // the corners and all three neighbours; the mark may stay, since the next insertion uses a
    // higher stamp.
    std::int32_t nuevo() {
        if (!libres_.empty()) {
            const std::int32_t t = libres_.back();
            libres_.pop_back();
            return t;
        }
        const auto t = static_cast<std::int32_t>(V_.size() / 3);
        V_.resize(V_.size() + 3);
        N_.resize(N_.size() + 3, -1);
        marca_.push_back(0);
        return t;
    }

    void pon(std::int32_t t, std::int32_t a, std::int32_t b, std::int32_t c) {
        V_[3 * t] = a;
        V_[3 * t + 1] = b;
        V_[3 * t + 2] = c;
    }

    int pos_g(std::int32_t t) const {
        for (int k = 0; k < 3; ++k)
            if (V_[3 * t + k] == G_) return k;
        return -1;
    }

    void inicia(std::int32_t a, std::int32_t b, std::int32_t c) {
        // The first triangle and one ghost per side. Each ghost holds its side reversed (b, a for
        // the side a to b), so that the outside lies on its left.
        const std::int32_t t = nuevo(), gab = nuevo(), gbc = nuevo(), gca = nuevo();
        pon(t, a, b, c);
        pon(gab, b, a, G_);
        pon(gbc, c, b, G_);
        pon(gca, a, c, G_);
        N_[3 * t] = gbc;
        N_[3 * t + 1] = gca;
        N_[3 * t + 2] = gab;
        // Ghost (x, y, G): across (y, G) the ghost starting at y, across
        // (G, x) the ghost whose second vertex is x.
        const std::int32_t g[3] = {gab, gbc, gca};
        for (std::int32_t u : g) {
            N_[3 * u + 2] = t;
            for (std::int32_t w : g) {
                if (V_[3 * w] == V_[3 * u + 1]) N_[3 * u] = w;
                if (V_[3 * w + 1] == V_[3 * u]) N_[3 * u + 1] = w;
            }
        }
        ultimo_ = t;
    }

    // Tells whether p destroys triangle t. A real triangle is destroyed when p falls inside its
    // circumcircle. A ghost stands for the half-plane outside its hull edge and is destroyed when
    // p lies on that side.
    bool en_conflicto(std::int32_t t, std::int32_t p) const {
        const std::int32_t* v = &V_[3 * t];
        const int g = pos_g(t);
        if (g < 0) {
            return en_circulo_perturbado(x_[v[0]], y_[v[0]], x_[v[1]], y_[v[1]], x_[v[2]], y_[v[2]], x_[p], y_[p]) > 0;
        }
        const std::int32_t a = v[sig(g)], b = v[ant(g)];
        const int o = orienta(a, b, p);
        if (o != 0) return o > 0;
        // On the line of a hull edge: in conflict only inside the edge.
        return pred::detail::en_caja(x_[a], y_[a], x_[b], y_[b], x_[p], y_[p]) &&
               !(x_[p] == x_[a] && y_[p] == y_[a]) && !(x_[p] == x_[b] && y_[p] == y_[b]);
    }

    // A triangle in conflict with p, or -1 when p repeats a vertex.
    std::int32_t localiza(std::int32_t p) const {
        std::int32_t t = ultimo_;
        // The walk needs three real corners, so from a ghost it first steps across the hull edge
        // into the real triangle behind it.
        if (const int g = pos_g(t); g >= 0) t = N_[3 * t + g];
        for (;;) {
            const std::int32_t* v = &V_[3 * t];
            int k = 0;
            // Leaves through the first edge that has p strictly on its outer side. In a Delaunay
            // triangulation such a walk cannot go round in circles, so the loop ends.
            for (; k < 3; ++k)
                if (orienta(v[sig(k)], v[ant(k)], p) < 0) break;
            if (k == 3) {
                for (int j = 0; j < 3; ++j)
                    if (x_[v[j]] == x_[p] && y_[v[j]] == y_[p]) return -1;
                // p lies in this closed triangle and is none of its corners, so it is strictly
                // inside the circumcircle: a valid start for the cavity.
                return t;
            }
            const std::int32_t u = N_[3 * t + k];
            // p is strictly outside this hull edge, so the ghost behind it is in conflict.
            if (pos_g(u) >= 0) return u;
            t = u;
        }
    }

    // Grows the cavity from one triangle in conflict through its neighbours, noting the border
    // edges on the way, and then joins each border edge to p. A repeated point changes nothing.
    void inserta(std::int32_t p) {
        const std::int32_t t0 = localiza(p);
        if (t0 < 0) return;
        ++sello_;
        pila_.clear();
        cavidad_.clear();
        bordes_.clear();
        marca_[t0] = sello_;
        pila_.push_back(t0);
        while (!pila_.empty()) {
            const std::int32_t t = pila_.back();
            pila_.pop_back();
            cavidad_.push_back(t);
            for (int k = 0; k < 3; ++k) {
                const std::int32_t u = N_[3 * t + k];
                if (marca_[u] == sello_) continue;
                if (en_conflicto(u, p)) {
                    marca_[u] = sello_;
                    pila_.push_back(u);
                } else {
                    // Finds the edge through which the outer triangle u sees t, so that its link
                    // can be turned to the new triangle later.
                    int j = 0;
                    while (N_[3 * u + j] != t) ++j;
                    // Corners are copied because the slot of t may be overwritten before the edge
                    // is used. The edge keeps the direction it had in t, so adding p as third
                    // corner gives a counter-clockwise triangle.
                    bordes_.push_back({V_[3 * t + sig(k)], V_[3 * t + ant(k)], u, j});
                }
            }
        }
        // The cavity's triangles are released; each border edge gets a new
        // triangle with p (reusing the released slots first).
        for (std::int32_t t : cavidad_) libres_.push_back(t);
        primero_.clear();
        for (const Borde& e : bordes_) {
            const std::int32_t t = nuevo();
            // When an end of the edge is the vertex at infinity the new triangle is a ghost, so a
            // ghost may hold that vertex at any of its three positions. p is always corner 2,
            // which puts the outer triangle in neighbour slot 2.
            pon(t, e.a, e.b, p);
            N_[3 * t + 2] = e.fuera;
            N_[3 * e.fuera + e.j] = t;
            primero_.push_back({e.a, t});
        }
        // The border is a closed loop in which each vertex starts one edge, so the triangle after
        // (a, b, p) is the one starting at b. They share the edge b-p: slot 0 of the first and
        // slot 1 of the second. The search takes time with the square of the number of border
        // edges.
        for (const auto& [a, t] : primero_) {
            const std::int32_t b = V_[3 * t + 1];
            for (const auto& [a2, u] : primero_)
                if (a2 == b) {
                    N_[3 * t] = u;
                    N_[3 * u + 1] = t;
                    break;
                }
        }
        // The next point on the curve is usually near, so its walk starts from a triangle touching
        // p.
        ultimo_ = primero_.front().second;
    }

    void entrega(Malla& m) {
        const auto nt = static_cast<std::int32_t>(V_.size() / 3);
        // Ghosts and free slots keep -1 here. The neighbour links are translated through the same
        // table, so an edge on the hull ends up with -1 as its neighbour. All numbers must be
        // given before the links are copied, as a link may point to a later slot.
        std::vector<std::int32_t> nuevo_id(static_cast<std::size_t>(nt), -1);
        std::vector<char> libre(static_cast<std::size_t>(nt), 0);
        for (std::int32_t t : libres_) libre[t] = 1;
        std::int32_t k = 0;
        for (std::int32_t t = 0; t < nt; ++t)
            if (!libre[t] && pos_g(t) < 0) nuevo_id[t] = k++;
        m.v.resize(3 * static_cast<std::size_t>(k));
        m.vecino.resize(3 * static_cast<std::size_t>(k));
        for (std::int32_t t = 0; t < nt; ++t) {
            const std::int32_t i = nuevo_id[t];
            if (i < 0) continue;
            for (int j = 0; j < 3; ++j) {
                m.v[3 * i + j] = V_[3 * t + j];
                m.vecino[3 * i + j] = nuevo_id[N_[3 * t + j]];
            }
        }
    }
};

}  // namespace

// Circle test that never returns 0: positive when d counts as inside the circle of the
// counter-clockwise triangle a, b, c, negative when outside. Without this, four points on one
// circle could be judged differently from the two sides of an edge, and the cavity or the chains
// would not fit together.
int en_circulo_perturbado(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy) {
    const int s = pred::incircle(ax, ay, bx, by, cx, cy, dx, dy);
    if (s != 0) return s;
    // Raising the lift of one point by an infinitesimal moves the sign by
    // the orientation of the other three in its place: raising d puts it
    // outside; raising a vertex brings d in when d is on that vertex's side.
    struct P {
        double x, y;
        int i;
    } p[4] = {{ax, ay, 0}, {bx, by, 1}, {cx, cy, 2}, {dx, dy, 3}};
    // The order depends on the coordinates alone, not on which point was passed as d. For the unit
    // square (0,0), (1,0), (1,1), (0,1) taken as a, b, c, d the plain test gives 0; the last point
    // in order is c, and the orientation of a, b, d is positive, so d is inside. Asking for (1,1)
    // against the other three makes it d itself and gives -1. Both answers choose the same
    // diagonal, from (1,0) to (0,1).
    std::sort(p, p + 4, [](const P& u, const P& w) { return menor_xy(u.x, u.y, w.x, w.y); });
    for (int k = 3; k >= 1; --k) {
        int o = 0;
        switch (p[k].i) {
            case 3:
                return -1;
            case 0:
                o = pred::orient2d(dx, dy, bx, by, cx, cy);
                break;
            case 1:
                o = pred::orient2d(ax, ay, dx, dy, cx, cy);
                break;
            case 2:
                o = pred::orient2d(ax, ay, bx, by, dx, dy);
                break;
        }
        // A zero means that the other three lie on one line and raising this point decides
        // nothing, so the next point in order is tried.
        if (o != 0) return o;
    }
    return -1;
}

bool triangula_delaunay(const double* x, const double* y, std::int32_t n, Malla& m, const Avance_Malla& avance) {
    // Only the pointers are stored: the coordinate arrays must outlive the mesh.
    m.x = x;
    m.y = y;
    m.n = n;
    // Emptied so that the first forced edge rebuilds it for the new triangles.
    m.incidente.clear();
    Constructor c(x, y, n);
    if (!c.construye(avance, m)) {
        // After a stop no half-built triangulation is left behind, though the points stay set.
        m.v.clear();
        m.vecino.clear();
        return false;
    }
    return true;
}

namespace {

std::uint64_t clave_arista(std::int32_t a, std::int32_t b) {
    // The key keeps the direction: 1 to 2 and 2 to 1 differ, and so the two triangles on an edge
    // can find each other. The casts through 32 bits keep a sign bit of b out of the half that
    // belongs to a.
    return (std::uint64_t(std::uint32_t(a)) << 32) | std::uint32_t(b);
}

// Links every directed edge of the triangles `tri` of the mesh to its
// reverse, either within `tri` or on `fuera` (triangle, edge index).
void enlaza(Malla& m, const std::vector<std::int32_t>& tri,
            const std::unordered_map<std::uint64_t, std::pair<std::int32_t, int>>* fuera) {
    // All edges are entered before the first lookup, since a triangle's neighbour may come later
    // in the list.
    std::unordered_map<std::uint64_t, std::pair<std::int32_t, int>> aristas;
    aristas.reserve(tri.size() * 3);
    for (std::int32_t t : tri)
        for (int k = 0; k < 3; ++k)
            aristas[clave_arista(m.v[3 * t + sig(k)], m.v[3 * t + ant(k)])] = {t, k};
    for (std::int32_t t : tri)
        for (int k = 0; k < 3; ++k) {
            const std::int32_t a = m.v[3 * t + sig(k)], b = m.v[3 * t + ant(k)];
            // Stays -1 for an edge found in neither place, which marks it as lying on the hull.
            m.vecino[3 * t + k] = -1;
            if (auto it = aristas.find(clave_arista(b, a)); it != aristas.end()) {
                m.vecino[3 * t + k] = it->second.first;
            } else if (fuera) {
                // The outer edges are keyed in the direction of the inner triangle, so this lookup
                // uses (a, b) where the one above uses (b, a).
                if (auto f = fuera->find(clave_arista(a, b)); f != fuera->end()) {
                    m.vecino[3 * t + k] = f->second.first;
                    // The outer triangle still points at a slot whose content has changed; its
                    // link back is set to the new owner of the edge.
                    m.vecino[3 * f->second.first + f->second.second] = t;
                }
            }
        }
}

}  // namespace

// Takes corner triples as they come and keeps the rules of the mesh: a triple with an index out of
// range or no area is skipped, and a clockwise one is turned round. Triangle numbers may therefore
// differ from the positions in `tri`. Nothing here makes the triangles Delaunay.
void malla_de_triangulos(const double* x, const double* y, std::int32_t n, const std::vector<std::int32_t>& tri,
                         Malla& m) {
    m.x = x;
    m.y = y;
    m.n = n;
    m.v.clear();
    m.incidente.clear();
    for (std::size_t i = 0; i + 2 < tri.size(); i += 3) {
        std::int32_t a = tri[i], b = tri[i + 1], c = tri[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        const int o = pred::orient2d(x[a], y[a], x[b], y[b], x[c], y[c]);
        if (o == 0) continue;
        if (o < 0) std::swap(b, c);
        m.v.insert(m.v.end(), {a, b, c});
    }
    // enlaza writes by index, so the list needs its full size first.
    m.vecino.assign(m.v.size(), -1);
    std::vector<std::int32_t> todos(m.v.size() / 3);
    for (std::size_t t = 0; t < todos.size(); ++t) todos[t] = static_cast<std::int32_t>(t);
    enlaza(m, todos, nullptr);
}

// Looks through all the triangles for one holding both points, so the cost grows with the mesh.
// With a == b it is true as soon as the point is a corner.
bool es_arista(const Malla& m, std::int32_t a, std::int32_t b) {
    for (std::size_t i = 0; i < m.v.size(); i += 3) {
        bool ha = false, hb = false;
        for (int k = 0; k < 3; ++k) {
            ha = ha || m.v[i + k] == a;
            hb = hb || m.v[i + k] == b;
        }
        if (ha && hb) return true;
    }
    return false;
}

namespace {

// Makes a segment an edge of the mesh: turns around its start to find the way out, walks through
// the crossed triangles to its end, and fills the two sides of the opening again with the segment
// as common edge. The mesh is written only in the last step, so a walk that fails leaves the
// triangles it crossed as they were.
class Forzador {
public:
    explicit Forzador(Malla& m) : m_(m) {}

    Fallo_Arista fuerza(std::int32_t a, std::int32_t b) {
        // Equal ends would give no direction to walk in, so they count as a bad index.
        if (a < 0 || b < 0 || a >= m_.n || b >= m_.n || a == b) return Fallo_Arista::Indice_Invalido;
        const std::int32_t t0 = incidente(a);
        if (t0 < 0) return Fallo_Arista::Sin_Vertice;
        // Around a, the triangle whose far edge the segment crosses.
        std::int32_t t = t0;
        int dir = 0;  // 0: turning counter-clockwise, 1: clockwise
        std::int32_t u = -1, w = -1;
        for (;;) {
            const int i = pos(t, a);
            const std::int32_t p = m_.v[3 * t + sig(i)], q = m_.v[3 * t + ant(i)];
            // Already an edge: nothing to do.
            if (p == b || q == b) return Fallo_Arista::Ninguno;
            // p is the corner after a and q the one before it. The segment leaves through the edge
            // p-q when p is to its right and q to its left. A corner exactly on the line and ahead
            // of a splits the segment there instead.
            const int op = orienta(a, b, p), oq = orienta(a, b, q);
            if (op == 0 && delante(a, b, p)) return parte(a, p, b);
            if (oq == 0 && delante(a, b, q)) return parte(a, q, b);
            if (op < 0 && oq > 0) {
                u = p;
                w = q;
                break;
            }
            // Turning counter-clockwise crosses the edge a-q, opposite p; clockwise it crosses
            // a-p, opposite q. When the first turn meets the hull, the second starts again from t0
            // and covers the triangles on its other side.
            std::int32_t s = m_.vecino[3 * t + (dir == 0 ? sig(i) : ant(i))];
            if (s < 0 && dir == 0) {
                dir = 1;
                t = t0;
                continue;
            }
            // Either both turns met the hull or a full circle was made without finding the way
            // out.
            if (s < 0 || s == t0) return Fallo_Arista::Fuera_De_Malla;
            t = s;
        }
        // The walk to b, noting the crossed triangles and the two chains.
        std::vector<std::int32_t> cruzados{t}, derecha{u}, izquierda{w};
        for (;;) {
            // u is the latest vertex to the right of the segment and w the latest to its left, so
            // u-w is always the edge being crossed. The new corner o takes the place of the one on
            // its own side.
            const std::int32_t s = vecino_por(t, u, w);
            if (s < 0) return Fallo_Arista::Fuera_De_Malla;
            const std::int32_t o = tercero(s, u, w);
            cruzados.push_back(s);
            if (o == b) break;
            const int oo = orienta(a, b, o);
            // The segment runs through a vertex. Nothing has been changed yet, so the crossed list
            // can be dropped and the two halves forced one after the other.
            if (oo == 0) return parte(a, o, b);
            if (oo < 0) {
                derecha.push_back(o);
                u = o;
            } else {
                izquierda.push_back(o);
                w = o;
            }
            t = s;
        }
        // m triangles out, as many in: the chains' pseudo-polygons.
        nuevos_.clear();
        // Both chains run from a to b. With k crossed triangles they hold k vertices together, and
        // each vertex yields one triangle, so the new ones fill exactly the old slots.
        triangula_cadena(izquierda, a, b, true);
        triangula_cadena(derecha, a, b, false);
        reemplaza(cruzados);
        return Fallo_Arista::Ninguno;
    }

private:
    Malla& m_;
    std::vector<std::int32_t> nuevos_;

    int orienta(std::int32_t a, std::int32_t b, std::int32_t c) const {
        return pred::orient2d(m_.x[a], m_.y[a], m_.x[b], m_.y[b], m_.x[c], m_.y[c]);
    }
    bool delante(std::int32_t a, std::int32_t b, std::int32_t p) const {
        // Positive scalar product: p is ahead of a. Needed because the orientation is also 0 for a
        // point on the line behind a.
        return (m_.x[p] - m_.x[a]) * (m_.x[b] - m_.x[a]) + (m_.y[p] - m_.y[a]) * (m_.y[b] - m_.y[a]) > 0;
    }
    int pos(std::int32_t t, std::int32_t a) const {
        for (int k = 0; k < 3; ++k)
            if (m_.v[3 * t + k] == a) return k;
        return -1;
    }
    std::int32_t incidente(std::int32_t a) {
        auto& inc = m_.incidente;
        // Built on first use for the whole mesh and then kept up to date by reemplaza, so later
        // edges do not pay for it again. A point in no triangle, such as a repeated one, keeps -1.
        if (inc.size() != static_cast<std::size_t>(m_.n)) {
            inc.assign(static_cast<std::size_t>(m_.n), -1);
            for (std::size_t i = 0; i < m_.v.size(); ++i) inc[m_.v[i]] = static_cast<std::int32_t>(i / 3);
        }
        return inc[a];
    }

    std::int32_t vecino_por(std::int32_t t, std::int32_t u, std::int32_t w) const {
        for (int k = 0; k < 3; ++k) {
            const std::int32_t p = m_.v[3 * t + sig(k)], q = m_.v[3 * t + ant(k)];
            if ((p == u && q == w) || (p == w && q == u)) return m_.vecino[3 * t + k];
        }
        return -1;
    }
    std::int32_t tercero(std::int32_t t, std::int32_t u, std::int32_t w) const {
        for (int k = 0; k < 3; ++k) {
            const std::int32_t p = m_.v[3 * t + k];
            if (p != u && p != w) return p;
        }
        return -1;
    }

    // When the second half fails, the first stays forced; only the failure is reported.
    Fallo_Arista parte(std::int32_t a, std::int32_t p, std::int32_t b) {
        const Fallo_Arista f = fuerza(a, p);
        if (f != Fallo_Arista::Ninguno) return f;
        return fuerza(p, b);
    }

    // The chain lies left of p1 -> p2 (izquierda) or right of it; each
    // triangle is counter-clockwise.
    void triangula_cadena(const std::vector<std::int32_t>& cadena, std::int32_t p1, std::int32_t p2,
                          bool izquierda) {
        // No vertex between p1 and p2: the two are joined by an edge that is already there, which
        // ends the recursion.
        if (cadena.empty()) return;
        std::size_t ic = 0;
        // One pass finds the vertex whose circle through p1 and p2 holds no other vertex of the
        // chain: each vertex inside the current circle becomes the new choice. The corner order
        // passed on the right side is reversed to stay counter-clockwise.
        for (std::size_t h = 1; h < cadena.size(); ++h) {
            const std::int32_t c = cadena[ic], d = cadena[h];
            const int s = izquierda ? en_circulo(p1, p2, c, d) : en_circulo(c, p2, p1, d);
            if (s > 0) ic = h;
        }
        const std::int32_t c = cadena[ic];
        // The vertices before c lie between p1 and c, those after it between c and p2. For a chain
        // of 4 with ic = 1 the parts have 1 and 2 vertices, which makes 1 + 2 + 1 = 4 triangles.
        triangula_cadena({cadena.begin(), cadena.begin() + static_cast<std::ptrdiff_t>(ic)}, p1, c, izquierda);
        triangula_cadena({cadena.begin() + static_cast<std::ptrdiff_t>(ic) + 1, cadena.end()}, c, p2, izquierda);
        if (izquierda)
            nuevos_.insert(nuevos_.end(), {p1, p2, c});
        else
            nuevos_.insert(nuevos_.end(), {c, p2, p1});
    }
    int en_circulo(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) const {
        return en_circulo_perturbado(m_.x[a], m_.y[a], m_.x[b], m_.y[b], m_.x[c], m_.y[c], m_.x[d], m_.y[d]);
    }

    // Puts the new triangles into the slots of the crossed ones, so the other triangles keep their
    // numbers and the mesh its size. The links to the surroundings are collected first, because
    // the corners they are read from are then overwritten.
    void reemplaza(const std::vector<std::int32_t>& cruzados) {
        std::unordered_map<std::uint64_t, std::pair<std::int32_t, int>> fuera;
        auto cruzado = [&](std::int32_t s) { return std::find(cruzados.begin(), cruzados.end(), s) != cruzados.end(); };
        for (std::int32_t t : cruzados)
            for (int k = 0; k < 3; ++k) {
                const std::int32_t s = m_.vecino[3 * t + k];
                if (s < 0 || cruzado(s)) continue;
                const std::int32_t p = m_.v[3 * t + sig(k)], q = m_.v[3 * t + ant(k)];
                const int j = [&] {
                    for (int h = 0; h < 3; ++h)
                        if (m_.vecino[3 * s + h] == t) return h;
                    return -1;
                }();
                // Stored under the direction the edge has inside the opening. The new triangle on
                // that edge is counter-clockwise too, so it has the same direction and enlaza
                // finds it.
                fuera[clave_arista(p, q)] = {s, j};
            }
        for (std::size_t i = 0; i < cruzados.size(); ++i) {
            const std::int32_t t = cruzados[i];
            for (int k = 0; k < 3; ++k) {
                m_.v[3 * t + k] = nuevos_[3 * i + k];
                // Every vertex of the crossed triangles is also a corner of a new one, so no entry
                // is left pointing to a triangle without its point.
                m_.incidente[nuevos_[3 * i + k]] = t;
            }
        }
        enlaza(m_, cruzados, &fuera);
    }
};

}  // namespace

// The helper object lives for this call only; what carries over to the next edge is in the mesh
// itself, including its table of one triangle per point.
Fallo_Arista fuerza_arista(Malla& m, std::int32_t a, std::int32_t b) {
    Forzador f(m);
    return f.fuerza(a, b);
}

}  // namespace vlm::mdt
