#pragma once
// A static 2-D k-d tree over numbered plane positions (points of a drawing,
// polyline vertices), built once per drawing change and queried on every
// mouse move. Each node keeps its bounding box and the lowest number below
// it, so "the lowest-numbered entry inside a rectangle" prunes whole
// subtrees: the pick rules of the snap are "first in index order", not
// "nearest". Qt-free.
// Cost: building puts the n entries in Z order by a radix sort, O(n) time,
// 24 bytes per entry plus the nodes; a rectangle or nearest query visits
// O(log n + k) nodes for k entries near the answer.
#include <cstdint>
#include <functional>
#include <vector>

namespace vlm::cercania {

// Open rectangle x0 < x < x1, y0 < y < y1 (the snap's strict square).
struct Rectangulo_Abierto {
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    bool contiene(double x, double y) const { return x0 < x && x < x1 && y0 < y && y < y1; }
};

class Indice_Plano {
public:
    // Entries n = 0..size-1 at (x[n], y[n]) carrying the number id[n]
    // (ascending ids are "earlier"). Empty vectors give an empty index.
    void Construye(std::vector<double> x, std::vector<double> y, std::vector<std::int32_t> id);
    void Vacia();
    // Entries that answer (the built ones and the edits since).
    std::size_t Tamaño() const { return e_.size() - quitadas_ + extra_.size(); }

    // Edits after the build, without building again: entry `id` answers at
    // (x, y) from now on (a new id is added), or no longer answers. Every
    // query then answers as a tree built on the edited entries would. The
    // edits are kept in a short list that each query also scans: past a
    // few thousand, building again is the cheaper way.
    void Pon(std::int32_t id, double x, double y);
    void Quita(std::int32_t id);
    std::size_t Editadas() const { return extra_.size() + quitadas_; }
    // Where entry `id` answers; false when it does not. The first call after
    // a build makes the map of ids (4 bytes per entry).
    bool Posicion(std::int32_t id, double& x, double& y);

    // Lowest id inside r for which acepta(id) holds; -1 when none.
    // acepta is asked only for entries inside r, in no fixed order.
    std::int32_t Primero_En(const Rectangulo_Abierto& r, const std::function<bool(std::int32_t)>& acepta) const;
    // Every entry whose bounding test may hold: visita(id, x, y) for all
    // entries inside the closed rectangle [x0, x1] x [y0, y1] (the caller
    // applies its own exact test).
    void Todos_En(const Rectangulo_Abierto& r, const std::function<void(std::int32_t, double, double)>& visita) const;

    // The entry nearest (x, y) with distance sqrt(dx² + dy²) < radio, the
    // lowest id on equal distances; -1 when none.
    std::int32_t Mas_Cercano(double x, double y, double radio) const;

private:
    struct Nodo {
        double x0, x1, y0, y1;    // bounding box of the entries below
        std::int32_t min_id;
        std::int32_t ini, fin;    // entries [ini, fin) of the permuted arrays
        std::int32_t izq = -1, der = -1;
    };
    // The entries ini..fin, already in Z order: halved by position, the
    // node's box and lowest number come up from its children.
    std::int32_t construye(std::int32_t ini, std::int32_t fin);
    void primero(std::int32_t n, const Rectangulo_Abierto& r, const std::function<bool(std::int32_t)>& acepta,
                 std::int32_t& mejor) const;
    void cercano(std::int32_t n, double x, double y, double& mejor, std::int32_t& id) const;
    void todos(std::int32_t n, const Rectangulo_Abierto& r,
               const std::function<void(std::int32_t, double, double)>& visita) const;

    struct Entrada {
        double x, y;
        std::int32_t id;
    };
    // A tree entry set aside by an edit (ids are unique: an id whose place
    // is not a tree entry no longer answers from the tree).
    bool fuera(std::int32_t id) const {
        return !pos_.empty() && id >= 0 && static_cast<std::size_t>(id) < pos_.size() &&
               pos_[static_cast<std::size_t>(id)] < 0;
    }
    void mapa_ids();
    std::vector<Entrada> e_;
    std::vector<Nodo> nodos_;
    std::vector<Entrada> extra_;      // entries placed or added after the build
    // By id, filled at the first edit: the tree entry (>= 0), the edited
    // entry k of extra_ (-2 - k), or none (-1).
    std::vector<std::int32_t> pos_;
    std::size_t quitadas_ = 0;        // tree entries set aside
};

}  // namespace vlm::cercania
