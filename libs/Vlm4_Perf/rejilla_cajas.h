#pragma once
// A uniform grid over the plan boxes of numbered items (the triangles or the
// edges of a terrain model), so a profile line or a point asks only the items
// near it instead of every item. Queries answer a superset of the items whose
// box (grown by the margin given at construction) meets the line or holds the
// point, in ascending item number, each once: the callers then run exactly
// the tests a full scan in slot order would run, on fewer items, and get the
// same results.
//
// Building costs O(n) plus the cells each box covers; a query costs the cells
// the line passes plus the items found there.
#include <cstdint>
#include <vector>

namespace vlm::perf {

struct Caja {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

class Rejilla_Cajas {
public:
    // Indexes items 0..cajas.size()-1; each box is grown by `margen`.
    void Construye(const std::vector<Caja>& cajas, double margen);
    // Adds item `i` (above every item indexed so far) with its box.
    void Añade(std::int32_t i, const Caja& c);
    void Vacia();
    bool Construida() const { return construida_; }

    // Items whose grown box may meet the segment A-B, ascending.
    const std::vector<std::int32_t>& Cerca_Segmento(double xa, double ya, double xb, double yb);
    // Items whose grown box may hold the point, ascending.
    const std::vector<std::int32_t>& Cerca_Punto(double x, double y);

private:
    std::int64_t celda_x(double x) const;
    std::int64_t celda_y(double y) const;
    void mete(std::int32_t i, const Caja& c);
    void recoge(std::int64_t cx, std::int64_t cy);
    void termina();

    bool construida_ = false;
    double margen_ = 0;
    double x0_ = 0, y0_ = 0, paso_ = 1;
    std::int64_t nx_ = 0, ny_ = 0;
    std::vector<std::vector<std::int32_t>> celdas_;
    std::vector<std::int32_t> fuera_;   // items added beyond the grid's extent
    std::vector<std::uint32_t> marca_;  // per item: the query that last took it
    std::uint32_t consulta_ = 0;
    std::vector<std::int32_t> resultado_;
};

}  // namespace vlm::perf
