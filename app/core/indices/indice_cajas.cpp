/*
 * Builds a binary tree over a copy of the boxes and answers position queries by descending from
 * node 0. Building reorders the entries so that every node covers one contiguous run of them, and
 * each entry carries its original number along. Both queries skip a subtree whose widened box
 * misses the position; the lowest-number search also skips by number. Queries change nothing in
 * the tree, and an empty tree gives -1 or no visits.
 */
#include "app/core/indices/indice_cajas.h"

#include <algorithm>
#include <limits>

namespace vlm::cercania {

namespace {
// Most entries a leaf holds: a run of 8 stays whole, one of 9 splits into 4 and 5.
constexpr std::int32_t Hoja = 8;

// Strict comparisons keep the edge inside: with x1 = 10 and m = 2, x = 12 is still held.
bool fuera(const Caja_Plana& c, double x, double y, double m) {
    return x < c.x0 - m || x > c.x1 + m || y < c.y0 - m || y > c.y1 + m;
}
}  // namespace

void Indice_Cajas::Vacia() {
    e_.clear();
    nodos_.clear();
}

void Indice_Cajas::Construye(const std::vector<Caja_Plana>& c) {
    Vacia();
    e_.reserve(c.size());
    for (std::size_t i = 0; i < c.size(); ++i) e_.push_back({c[i], static_cast<std::int32_t>(i)});
    if (e_.empty()) return;
    nodos_.reserve(2 * (c.size() / Hoja + 2));
    construye(0, static_cast<std::int32_t>(e_.size()));
}

std::int32_t Indice_Cajas::construye(std::int32_t ini, std::int32_t fin) {
    const auto yo = static_cast<std::int32_t>(nodos_.size());
    // The slot is taken before the children are built, which puts the root at index 0, where the
    // queries start. The node is filled in a local copy and stored by index, since the recursion
    // may grow nodos_ and move its elements.
    nodos_.push_back(Nodo{});
    Nodo nd{};
    nd.ini = ini;
    nd.fin = fin;
    // A leaf keeps izq at -1, which is how the queries recognise it.
    if (fin - ini <= Hoja) {
        nd.c = {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
                -std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
        nd.min_id = std::numeric_limits<std::int32_t>::max();
        nd.max_id = -1;
        for (std::int32_t i = ini; i < fin; ++i) {
            const Entrada& e = e_[static_cast<std::size_t>(i)];
            nd.c.x0 = std::min(nd.c.x0, e.c.x0);
            nd.c.y0 = std::min(nd.c.y0, e.c.y0);
            nd.c.x1 = std::max(nd.c.x1, e.c.x1);
            nd.c.y1 = std::max(nd.c.y1, e.c.y1);
            nd.min_id = std::min(nd.min_id, e.id);
            nd.max_id = std::max(nd.max_id, e.id);
        }
        nodos_[static_cast<std::size_t>(yo)] = nd;
        return yo;
    }
    // Split at the median centre across the wider spread of centres.
    double cx0 = std::numeric_limits<double>::infinity(), cx1 = -cx0, cy0 = cx0, cy1 = -cx0;
    for (std::int32_t i = ini; i < fin; ++i) {
        const Caja_Plana& b = e_[static_cast<std::size_t>(i)].c;
        const double cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
        cx0 = std::min(cx0, cx), cx1 = std::max(cx1, cx), cy0 = std::min(cy0, cy), cy1 = std::max(cy1, cy);
    }
    const bool por_x = (cx1 - cx0) >= (cy1 - cy0);
    // Halving by count leaves neither side empty, so the recursion ends even when all centres
    // coincide: 0..13 gives 0..6 and 6..13.
    const std::int32_t mitad = ini + (fin - ini) / 2;
    auto b = e_.begin();
    // Only the run ini..fin is rearranged, so runs already given to other nodes stay valid.
    // Comparing sums of edges orders like comparing centres.
    std::nth_element(b + ini, b + mitad, b + fin, [por_x](const Entrada& p, const Entrada& q) {
        return por_x ? p.c.x0 + p.c.x1 < q.c.x0 + q.c.x1 : p.c.y0 + p.c.y1 < q.c.y0 + q.c.y1;
    });
    nd.izq = construye(ini, mitad);
    nd.der = construye(mitad, fin);
    // The box and the numbers come up from the children.
    const Nodo& a = nodos_[static_cast<std::size_t>(nd.izq)];
    const Nodo& c = nodos_[static_cast<std::size_t>(nd.der)];
    nd.c = {std::min(a.c.x0, c.c.x0), std::min(a.c.y0, c.c.y0), std::max(a.c.x1, c.c.x1), std::max(a.c.y1, c.c.y1)};
    nd.min_id = std::min(a.min_id, c.min_id);
    nd.max_id = std::max(a.max_id, c.max_id);
    nodos_[static_cast<std::size_t>(yo)] = nd;
    return yo;
}

std::int32_t Indice_Cajas::Primero(double x, double y, double margen, std::int32_t desde,
                                   const std::function<bool(std::int32_t)>& acepta) const {
    if (nodos_.empty()) return -1;
    // The largest int32 stands for "none yet", so any smaller accepted number replaces it.
    std::int32_t mejor = std::numeric_limits<std::int32_t>::max();
    primero(0, x, y, margen, desde, acepta, mejor);
    return mejor == std::numeric_limits<std::int32_t>::max() ? -1 : mejor;
}

void Indice_Cajas::primero(std::int32_t n, double x, double y, double m, std::int32_t desde,
                           const std::function<bool(std::int32_t)>& acepta, std::int32_t& mejor) const {
    const Nodo& nd = nodos_[static_cast<std::size_t>(n)];
    // With mejor at 12, a subtree whose lowest number is 15 cannot improve it and is skipped.
    if (nd.min_id >= mejor || nd.max_id < desde || fuera(nd.c, x, y, m)) return;
    if (nd.izq < 0) {
        for (std::int32_t i = nd.ini; i < nd.fin; ++i) {
            const Entrada& e = e_[static_cast<std::size_t>(i)];
            // Entries in a leaf are not sorted by number, so all are looked at; acepta comes last,
            // asked only when its yes would lower mejor.
            if (e.id < mejor && e.id >= desde && !fuera(e.c, x, y, m) && acepta(e.id)) mejor = e.id;
        }
        return;
    }
    const Nodo& a = nodos_[static_cast<std::size_t>(nd.izq)];
    const Nodo& b = nodos_[static_cast<std::size_t>(nd.der)];
    // Trying the child with the lower minimum first tends to lower mejor early and prune the
    // other; the result is the same either way.
    const bool izq_primero = a.min_id <= b.min_id;
    primero(izq_primero ? nd.izq : nd.der, x, y, m, desde, acepta, mejor);
    primero(izq_primero ? nd.der : nd.izq, x, y, m, desde, acepta, mejor);
}

void Indice_Cajas::Todos(double x, double y, double margen, const std::function<void(std::int32_t)>& visita) const {
    if (!nodos_.empty()) todos(0, x, y, margen, visita);
}

void Indice_Cajas::todos(std::int32_t n, double x, double y, double m,
                         const std::function<void(std::int32_t)>& visita) const {
    const Nodo& nd = nodos_[static_cast<std::size_t>(n)];
    if (fuera(nd.c, x, y, m)) return;
    if (nd.izq < 0) {
        for (std::int32_t i = nd.ini; i < nd.fin; ++i)
            if (!fuera(e_[static_cast<std::size_t>(i)].c, x, y, m)) visita(e_[static_cast<std::size_t>(i)].id);
        return;
    }
    todos(nd.izq, x, y, m, visita);
    todos(nd.der, x, y, m, visita);
}

}  // namespace vlm::cercania
