/*
 * Answers rectangle and nearest-point queries over numbered points without testing them one by
 * one. Construye copies the points into e_ and builds a binary tree in nodos_, where a node covers
 * a run of e_ and keeps its bounding box and lowest number. The searches start at node 0 and drop
 * a branch as soon as its box, or in some of them its lowest number, rules it out. Since -1 means
 * nothing found, the numbers are expected to be zero or more.
 */
#include "app/shell/indice_plano.h"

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
}

void Indice_Plano::Construye(std::vector<double> x, std::vector<double> y, std::vector<std::int32_t> id) {
    Vacia();
    // The shortest list sets the count; surplus values in the others are ignored.
    const std::size_t n = std::min({x.size(), y.size(), id.size()});
    e_.reserve(n);
    for (std::size_t i = 0; i < n; ++i) e_.push_back({x[i], y[i], id[i]});
    // With no entries nodos_ stays empty, which the public searches check before they touch node
    // 0.
    if (e_.empty()) return;
    nodos_.reserve(2 * (n / Hoja + 1));
    construye(0, static_cast<std::int32_t>(n));
}

// Covers the entries from ini up to but not including fin. The node is pushed before its children,
// which is what puts the root at index 0.
std::int32_t Indice_Plano::construye(std::int32_t ini, std::int32_t fin) {
    Nodo nd{};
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
    nd.ini = ini;
    nd.fin = fin;
    const auto yo = static_cast<std::int32_t>(nodos_.size());
    nodos_.push_back(nd);
    if (fin - ini > Hoja) {
        // Split across the wider side of the box, not by depth alone: survey
        // strips are long and thin.
        const bool por_x = (nd.x1 - nd.x0) >= (nd.y1 - nd.y0);
        // 40 entries split into 20 and 20, then into leaves of 10. nth_element only partitions
        // around the middle, which is cheaper than sorting. Equal coordinates may land on both
        // sides, so the searches test boxes and not a dividing line.
        const std::int32_t mitad = ini + (fin - ini) / 2;
        auto b = e_.begin();
        std::nth_element(b + ini, b + mitad, b + fin, [por_x](const Entrada& a, const Entrada& c) {
            return por_x ? a.x < c.x : a.y < c.y;
        });
        const std::int32_t izq = construye(ini, mitad);
        const std::int32_t der = construye(mitad, fin);
        // Written through the index because the recursion may reallocate nodos_: 34 entries make 7
        // nodes while the reserve asks for 6.
        nodos_[static_cast<std::size_t>(yo)].izq = izq;
        nodos_[static_cast<std::size_t>(yo)].der = der;
    }
    return yo;
}

std::int32_t Indice_Plano::Primero_En(const Rectangulo_Abierto& r,
                                      const std::function<bool(std::int32_t)>& acepta) const {
    if (nodos_.empty()) return -1;
    std::int32_t mejor = std::numeric_limits<std::int32_t>::max();
    primero(0, r, acepta, mejor);
    return mejor == std::numeric_limits<std::int32_t>::max() ? -1 : mejor;
}

void Indice_Plano::primero(std::int32_t n, const Rectangulo_Abierto& r,
                           const std::function<bool(std::int32_t)>& acepta, std::int32_t& mejor) const {
    const Nodo& nd = nodos_[static_cast<std::size_t>(n)];
    if (nd.min_id >= mejor) return;
    // The box is closed, the rectangle open: an edge on the rectangle's side
    // holds nothing inside.
    if (nd.x1 <= r.x0 || nd.x0 >= r.x1 || nd.y1 <= r.y0 || nd.y0 >= r.y1) return;
    if (nd.izq < 0) {
        for (std::int32_t i = nd.ini; i < nd.fin; ++i) {
            const Entrada& e = e_[static_cast<std::size_t>(i)];
            // acepta comes last, so it is asked only about entries inside the rectangle that would
            // lower mejor.
            if (e.id < mejor && r.contiene(e.x, e.y) && acepta(e.id)) mejor = e.id;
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

// Edges count here, unlike in Primero_En: an entry with x equal to r.x0 is visited. Visits follow
// the order of the tree, not of the numbers.
void Indice_Plano::Todos_En(const Rectangulo_Abierto& r,
                            const std::function<void(std::int32_t, double, double)>& visita) const {
    if (!nodos_.empty()) todos(0, r, visita);
}

void Indice_Plano::todos(std::int32_t n, const Rectangulo_Abierto& r,
                         const std::function<void(std::int32_t, double, double)>& visita) const {
    const Nodo& nd = nodos_[static_cast<std::size_t>(n)];
    if (nd.x1 < r.x0 || nd.x0 > r.x1 || nd.y1 < r.y0 || nd.y0 > r.y1) return;
    if (nd.izq < 0) {
        for (std::int32_t i = nd.ini; i < nd.fin; ++i) {
            const Entrada& e = e_[static_cast<std::size_t>(i)];
            if (e.x >= r.x0 && e.x <= r.x1 && e.y >= r.y0 && e.y <= r.y1) visita(e.id, e.x, e.y);
        }
        return;
    }
    todos(nd.izq, r, visita);
    todos(nd.der, r, visita);
}

// The radius is exclusive: with radio = 5, an entry 3 across and 4 up is at 5 and is not found. At
// equal distance the lowest number wins.
std::int32_t Indice_Plano::Mas_Cercano(double x, double y, double radio) const {
    if (nodos_.empty()) return -1;
    double mejor = radio;
    std::int32_t id = -1;
    cercano(0, x, y, mejor, id);
    return id;
}

void Indice_Plano::cercano(std::int32_t n, double x, double y, double& mejor, std::int32_t& id) const {
    const Nodo& nd = nodos_[static_cast<std::size_t>(n)];
    // The box's nearest point is never farther than any entry inside it, in
    // floating point too (clamping, squaring and the root are monotonic).
    const double bx = x - std::clamp(x, nd.x0, nd.x1), by = y - std::clamp(y, nd.y0, nd.y1);
    const double caja = std::sqrt(bx * bx + by * by);
    // A box exactly as far as the best entry is still searched if it may hold a lower number, so
    // ties do not depend on the order of the walk. While id is negative nothing has been found,
    // and a box at the full radius cannot help.
    if (caja > mejor || (caja == mejor && (id < 0 || nd.min_id > id))) return;
    if (nd.izq < 0) {
        for (std::int32_t i = nd.ini; i < nd.fin; ++i) {
            const Entrada& e = e_[static_cast<std::size_t>(i)];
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
    // Starting with the side that holds the point shrinks mejor early and prunes more of the
    // other. The order affects the work, not the result.
    const bool izq_primero = x >= a.x0 && x <= a.x1 && y >= a.y0 && y <= a.y1;
    cercano(izq_primero ? nd.izq : nd.der, x, y, mejor, id);
    cercano(izq_primero ? nd.der : nd.izq, x, y, mejor, id);
}

}  // namespace vlm::cercania
