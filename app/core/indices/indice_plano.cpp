/*
 * Answers rectangle and nearest-point queries over numbered plane points from a tree built in one
 * go plus a short list of later edits. Construye sorts the points along a Z-order curve into e_,
 * and construye halves that order recursively into nodos_; the queries walk the tree first, then
 * scan extra_. Once made, pos_ ties the two together: it says for each id whether the tree, the
 * list or nothing answers. An edit never moves a tree entry, it only masks it, so node boxes and
 * min_id may be looser than the live entries but still bound them.
 */
#include "app/core/indices/indice_plano.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vlm::cercania {

namespace {
constexpr std::int32_t Hoja = 16;  // entries per leaf: a short linear pass beats more levels
}

void Indice_Plano::Vacia() {
    e_.clear();
    nodos_.clear();
    extra_.clear();
    // An empty pos_ means "no map yet": fuera then masks nothing, and the next edit or lookup maps
    // the new entries.
    pos_.clear();
    quitadas_ = 0;
}

// Runs in full only once per build; afterwards Pon and Quita keep the map current. Its size
// follows the largest id, not the count: ids 3 and 1000 take 1001 slots. An empty index still gets
// one slot, so it too counts as mapped.
void Indice_Plano::mapa_ids() {
    if (!pos_.empty()) return;
    std::int32_t mayor = 0;
    for (const Entrada& e : e_) mayor = std::max(mayor, e.id);
    pos_.assign(static_cast<std::size_t>(mayor) + 1, -1);
    for (std::size_t i = 0; i < e_.size(); ++i)
        if (e_[i].id >= 0) pos_[static_cast<std::size_t>(e_[i].id)] = static_cast<std::int32_t>(i);
}

void Indice_Plano::Pon(std::int32_t id, double x, double y) {
    if (id < 0) return;
    mapa_ids();
    const auto k = static_cast<std::size_t>(id);
    if (k >= pos_.size()) pos_.resize(k + 1, -1);
    // Taken after the resize, which may move the array.
    std::int32_t& p = pos_[k];
    // An id already in the list is overwritten in place, so extra_ holds at most one entry per id.
    if (p <= -2) {
        extra_[static_cast<std::size_t>(-2 - p)] = {x, y, id};
        return;
    }
    if (p >= 0) ++quitadas_;
    extra_.push_back({x, y, id});
    // Places in extra_ are stored as -2 - k, clear of -1: slot 0 gives -2, slot 3 gives -5, and -2
    // - (-5) is 3 again. The negative value is also what makes fuera hide the old tree entry.
    p = -2 - static_cast<std::int32_t>(extra_.size() - 1);
}

void Indice_Plano::Quita(std::int32_t id) {
    if (id < 0) return;
    mapa_ids();
    const auto k = static_cast<std::size_t>(id);
    if (k >= pos_.size()) return;
    std::int32_t& p = pos_[k];
    if (p >= 0) {
        // Counted once, when the id leaves the tree. An id that Pon had moved was counted then, so
        // removing it from the list adds nothing here.
        ++quitadas_;
    } else if (p <= -2) {
        // The last edited entry takes its slot.
        const auto j = static_cast<std::size_t>(-2 - p);
        extra_[j] = extra_.back();
        extra_.pop_back();
        // When the removed entry was itself the last, j now equals the size and no other id needs
        // its place corrected.
        if (j < extra_.size()) pos_[static_cast<std::size_t>(extra_[j].id)] = -2 - static_cast<std::int32_t>(j);
    }
    p = -1;
}

// Not const, because it may have to build the map. x and y stay untouched when the answer is
// false.
bool Indice_Plano::Posicion(std::int32_t id, double& x, double& y) {
    if (id < 0) return false;
    mapa_ids();
    if (static_cast<std::size_t>(id) >= pos_.size()) return false;
    const std::int32_t p = pos_[static_cast<std::size_t>(id)];
    if (p == -1) return false;
    const Entrada& e = p >= 0 ? e_[static_cast<std::size_t>(p)] : extra_[static_cast<std::size_t>(-2 - p)];
    x = e.x;
    y = e.y;
    return true;
}

namespace {

// The bits of v spread to the even positions of a 64-bit word.
std::uint64_t esparce(std::uint32_t v) {
    // Widened first so the shifts lose no bits. Example: 5 (binary 101) becomes 17 (binary 10001).
    std::uint64_t x = v;
    x = (x | (x << 16)) & 0x0000FFFF0000FFFFull;
    x = (x | (x << 8)) & 0x00FF00FF00FF00FFull;
    x = (x | (x << 4)) & 0x0F0F0F0F0F0F0F0Full;
    x = (x | (x << 2)) & 0x3333333333333333ull;
    x = (x | (x << 1)) & 0x5555555555555555ull;
    return x;
}

// A grid of 2^21 steps a side: finer than any pick needs, and the 42-bit
// codes sort in three passes of 14 bits whose counters stay in cache.
constexpr double Pasos = 2097151.0;
std::uint32_t cuantiza(double v, double v0, double escala) {
    const double q = (v - v0) * escala;
    if (!(q > 0)) return 0;  // NaN too
    // The cap keeps each position within 21 bits, so the interleaved code fits the 42 bits that
    // the sort reads.
    return q >= Pasos ? 0x1FFFFFu : static_cast<std::uint32_t>(q);
}

}  // namespace

void Indice_Plano::Construye(std::vector<double> x, std::vector<double> y, std::vector<std::int32_t> id) {
    Vacia();
    // Surplus elements of a longer vector are ignored.
    const std::size_t n = std::min({x.size(), y.size(), id.size()});
    if (n == 0) return;
    double x0 = std::numeric_limits<double>::infinity(), x1 = -x0, y0 = x0, y1 = -x0;
    for (std::size_t i = 0; i < n; ++i)
        x0 = std::min(x0, x[i]), x1 = std::max(x1, x[i]), y0 = std::min(y0, y[i]), y1 = std::max(y1, y[i]);
    // Entries in Z order (a radix sort of their interleaved grid positions):
    // any halving of the order is a compact piece of the plane, so the tree
    // is built in linear passes instead of a median split per level.
    const double ex = x1 > x0 ? Pasos / (x1 - x0) : 0, ey = y1 > y0 ? Pasos / (y1 - y0) : 0;
    std::vector<std::uint64_t> clave(n), clave2(n);
    std::vector<std::uint32_t> orden(n), orden2(n);
    for (std::size_t i = 0; i < n; ++i) {
        // x takes the even bits and y the odd ones: cells x = 3, y = 1 give 5 | 2 = 7.
        clave[i] = esparce(cuantiza(x[i], x0, ex)) | (esparce(cuantiza(y[i], y0, ey)) << 1);
        orden[i] = static_cast<std::uint32_t>(i);
    }
    std::vector<std::uint32_t> cuenta(1u << 14);
    for (int pasada = 0; pasada < 3; ++pasada) {
        const int d = 14 * pasada;
        std::fill(cuenta.begin(), cuenta.end(), 0u);
        for (std::size_t i = 0; i < n; ++i) ++cuenta[(clave[i] >> d) & 0x3FFF];
        // Turns counts into the first output place of each digit: 2, 0, 3 become 0, 2, 2.
        std::uint32_t suma = 0;
        for (auto& c : cuenta) {
            const std::uint32_t t = c;
            c = suma;
            suma += t;
        }
        // Going forward keeps equal digits in their present order. The sort depends on this, since
        // each pass must preserve the order made by the lower digits.
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint32_t k = cuenta[(clave[i] >> d) & 0x3FFF]++;
            clave2[k] = clave[i];
            orden2[k] = orden[i];
        }
        clave.swap(clave2);
        orden.swap(orden2);
    }
    e_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t j = orden[i];
        e_[i] = {x[j], y[j], id[j]};
    }
    nodos_.reserve(2 * (n / Hoja + 1));
    construye(0, static_cast<std::int32_t>(n));
}

// The node claims its number before its children, which makes the root node 0. It is filled in a
// local copy and stored last: the recursive calls push to nodos_ and may reallocate it, so no
// reference into it may be held across them.
std::int32_t Indice_Plano::construye(std::int32_t ini, std::int32_t fin) {
    const auto yo = static_cast<std::int32_t>(nodos_.size());
    nodos_.push_back(Nodo{});
    Nodo nd{};
    nd.ini = ini;
    nd.fin = fin;
    if (fin - ini <= Hoja) {
        // An inverted box, so the first entry sets all four sides.
        nd.x0 = nd.y0 = std::numeric_limits<double>::infinity();
        nd.x1 = nd.y1 = -std::numeric_limits<double>::infinity();
        nd.min_id = std::numeric_limits<std::int32_t>::max();
        for (std::int32_t i = ini; i < fin; ++i) {
            const Entrada& e = e_[static_cast<std::size_t>(i)];
            nd.x0 = std::min(nd.x0, e.x);
            nd.x1 = std::max(nd.x1, e.x);
            nd.y0 = std::min(nd.y0, e.y);
            nd.y1 = std::max(nd.y1, e.y);
            nd.min_id = std::min(nd.min_id, e.id);
        }
        nodos_[static_cast<std::size_t>(yo)] = nd;
        return yo;
    }
    // Example: 40 entries split into 20 and 20, then into four leaves of 10.
    const std::int32_t mitad = ini + (fin - ini) / 2;
    nd.izq = construye(ini, mitad);
    nd.der = construye(mitad, fin);
    const Nodo& a = nodos_[static_cast<std::size_t>(nd.izq)];
    const Nodo& c = nodos_[static_cast<std::size_t>(nd.der)];
    nd.x0 = std::min(a.x0, c.x0), nd.x1 = std::max(a.x1, c.x1);
    nd.y0 = std::min(a.y0, c.y0), nd.y1 = std::max(a.y1, c.y1);
    nd.min_id = std::min(a.min_id, c.min_id);
    nodos_[static_cast<std::size_t>(yo)] = nd;
    return yo;
}

std::int32_t Indice_Plano::Primero_En(const Rectangulo_Abierto& r,
                                      const std::function<bool(std::int32_t)>& acepta) const {
    std::int32_t mejor = std::numeric_limits<std::int32_t>::max();
    if (!nodos_.empty()) primero(0, r, acepta, mejor);
    // No fuera test is needed here, as the list holds only live entries. The tree's result stays
    // in mejor, so higher ids are not offered to acepta.
    for (const Entrada& e : extra_)
        if (e.id < mejor && r.contiene(e.x, e.y) && acepta(e.id)) mejor = e.id;
    return mejor == std::numeric_limits<std::int32_t>::max() ? -1 : mejor;
}

void Indice_Plano::primero(std::int32_t n, const Rectangulo_Abierto& r,
                           const std::function<bool(std::int32_t)>& acepta, std::int32_t& mejor) const {
    const Nodo& nd = nodos_[static_cast<std::size_t>(n)];
    // min_id may belong to a masked entry; it is then merely too low, which costs a visit but
    // never skips a valid answer.
    if (nd.min_id >= mejor) return;
    // The box is closed, the rectangle open: an edge on the rectangle's side
    // holds nothing inside.
    if (nd.x1 <= r.x0 || nd.x0 >= r.x1 || nd.y1 <= r.y0 || nd.y0 >= r.y1) return;
    if (nd.izq < 0) {
        for (std::int32_t i = nd.ini; i < nd.fin; ++i) {
            const Entrada& e = e_[static_cast<std::size_t>(i)];
            // acepta comes last, so the callback is asked only about entries that would become the
            // new best.
            if (e.id < mejor && r.contiene(e.x, e.y) && !fuera(e.id) && acepta(e.id)) mejor = e.id;
        }
        return;
    }
    // Lower numbers first, so the other side is usually pruned by min_id.
    const Nodo& a = nodos_[static_cast<std::size_t>(nd.izq)];
    const Nodo& b = nodos_[static_cast<std::size_t>(nd.der)];
    if (a.min_id <= b.min_id) {
        primero(nd.izq, r, acepta, mejor);
        primero(nd.der, r, acepta, mejor);
    } else {
        primero(nd.der, r, acepta, mejor);
        primero(nd.izq, r, acepta, mejor);
    }
}

void Indice_Plano::Todos_En(const Rectangulo_Abierto& r,
                            const std::function<void(std::int32_t, double, double)>& visita) const {
    if (!nodos_.empty()) todos(0, r, visita);
    for (const Entrada& e : extra_)
        if (e.x >= r.x0 && e.x <= r.x1 && e.y >= r.y0 && e.y <= r.y1) visita(e.id, e.x, e.y);
}

void Indice_Plano::todos(std::int32_t n, const Rectangulo_Abierto& r,
                         const std::function<void(std::int32_t, double, double)>& visita) const {
    const Nodo& nd = nodos_[static_cast<std::size_t>(n)];
    // Strict comparisons, unlike in primero: a box that only touches the closed rectangle can
    // still hold a match on its edge.
    if (nd.x1 < r.x0 || nd.x0 > r.x1 || nd.y1 < r.y0 || nd.y0 > r.y1) return;
    if (nd.izq < 0) {
        for (std::int32_t i = nd.ini; i < nd.fin; ++i) {
            const Entrada& e = e_[static_cast<std::size_t>(i)];
            if (e.x >= r.x0 && e.x <= r.x1 && e.y >= r.y0 && e.y <= r.y1 && !fuera(e.id)) visita(e.id, e.x, e.y);
        }
        return;
    }
    todos(nd.izq, r, visita);
    todos(nd.der, r, visita);
}

std::int32_t Indice_Plano::Mas_Cercano(double x, double y, double radio) const {
    // Starting at radio with no id makes the limit exclusive. From the origin, an entry at (3, 4)
    // is 5 away: radio 5 rejects it, radio 5.1 finds it.
    double mejor = radio;
    std::int32_t id = -1;
    if (!nodos_.empty()) cercano(0, x, y, mejor, id);
    for (const Entrada& e : extra_) {
        const double dx = e.x - x, dy = e.y - y;
        const double d = std::sqrt(dx * dx + dy * dy);
        if (d < mejor || (d == mejor && id >= 0 && e.id < id)) {
            mejor = d;
            id = e.id;
        }
    }
    return id;
}

void Indice_Plano::cercano(std::int32_t n, double x, double y, double& mejor, std::int32_t& id) const {
    const Nodo& nd = nodos_[static_cast<std::size_t>(n)];
    // The box's nearest point is never farther than any entry inside it, in
    // floating point too (clamping, squaring and the root are monotonic).
    const double bx = x - std::clamp(x, nd.x0, nd.x1), by = y - std::clamp(y, nd.y0, nd.y1);
    const double caja = std::sqrt(bx * bx + by * by);
    // A box exactly as far as the best is still entered if it may hold a lower id, which the tie
    // rule needs. Before anything is found, a box at exactly radio is skipped.
    if (caja > mejor || (caja == mejor && (id < 0 || nd.min_id > id))) return;
    if (nd.izq < 0) {
        for (std::int32_t i = nd.ini; i < nd.fin; ++i) {
            const Entrada& e = e_[static_cast<std::size_t>(i)];
            if (fuera(e.id)) continue;
            const double dx = e.x - x, dy = e.y - y;
            const double d = std::sqrt(dx * dx + dy * dy);
            if (d < mejor || (d == mejor && id >= 0 && e.id < id)) {
                mejor = d;
                id = e.id;
            }
        }
        return;
    }
    const Nodo& a = nodos_[static_cast<std::size_t>(nd.izq)];
    // Only a guess at the nearer side, to shrink mejor early so that the second call prunes more.
    // The result is the same in either order.
    const bool izq_primero = x >= a.x0 && x <= a.x1 && y >= a.y0 && y <= a.y1;
    cercano(izq_primero ? nd.izq : nd.der, x, y, mejor, id);
    cercano(izq_primero ? nd.der : nd.izq, x, y, mejor, id);
}

}  // namespace vlm::cercania
