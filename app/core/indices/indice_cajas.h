#pragma once
// A static tree of numbered boxes (the straight segments, circles and arcs
// of a drawing's polylines), built once and asked on every mouse move; its
// owner sets aside entries an edit made stale and keeps their new boxes
// beside it until the next build. Each node keeps the box of everything below it and the
// lowest number below it, so "the lowest-numbered box near a position that
// passes the caller's exact test" prunes whole subtrees: the polyline picks
// take the first polyline in index order, not the nearest. Qt-free.
// Cost: building splits the n boxes at medians, O(n log n) time, 40 bytes
// per box plus the nodes; a query visits O(log n + k) nodes for k boxes near
// the position (long boxes that overlap many others raise k).
#include <cstdint>
#include <functional>
#include <vector>

namespace vlm::cercania {

struct Caja_Plana {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

class Indice_Cajas {
public:
    // Boxes c[n] numbered n = 0..size-1 (ascending numbers are "earlier").
    void Construye(const std::vector<Caja_Plana>& c);
    void Vacia();
    std::size_t Tamaño() const { return e_.size(); }

    // Lowest number >= desde whose box, widened by margen on every side,
    // holds (x, y) (closed) and for which acepta(n) holds; -1 when none.
    // acepta is asked only for such boxes, in no fixed order.
    std::int32_t Primero(double x, double y, double margen, std::int32_t desde,
                         const std::function<bool(std::int32_t)>& acepta) const;
    // visita(n) for every box widened by margen that holds (x, y).
    void Todos(double x, double y, double margen, const std::function<void(std::int32_t)>& visita) const;

private:
    struct Entrada {
        Caja_Plana c;
        std::int32_t id;
    };
    struct Nodo {
        Caja_Plana c;
        std::int32_t min_id, max_id;
        std::int32_t ini, fin;
        std::int32_t izq = -1, der = -1;
    };
    std::int32_t construye(std::int32_t ini, std::int32_t fin);
    void primero(std::int32_t n, double x, double y, double m, std::int32_t desde,
                 const std::function<bool(std::int32_t)>& acepta, std::int32_t& mejor) const;
    void todos(std::int32_t n, double x, double y, double m, const std::function<void(std::int32_t)>& visita) const;
    std::vector<Entrada> e_;
    std::vector<Nodo> nodos_;
};

}  // namespace vlm::cercania
