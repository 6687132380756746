/*
 * Finds the boxes that may lie near a segment or a point without testing them all, by spreading
 * their indices over a uniform grid and reading just the cells a query touches. Construye fixes
 * the extent and cell size and must run before boxes can be added. Boxes that do not fit the grid
 * go to a separate list that each query reads whole. A mark per index, holding the number of the
 * last query that took it, keeps an index from being returned twice. Results are candidates in
 * ascending order, held in one shared vector that the next query overwrites.
 */
#include "libs/Vlm4_Perf/rejilla_cajas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vlm::perf {

namespace {
// Cells per item: about one, so a query of a line through the model visits
// as many cells as the line crosses triangles.
constexpr double kItemsPorCelda = 1.0;
constexpr std::int64_t kMaxCeldasLado = 1 << 14;
}  // namespace

void Rejilla_Cajas::Vacia() {
    construida_ = false;
    celdas_.clear();
    fuera_.clear();
    marca_.clear();
    resultado_.clear();
    nx_ = ny_ = 0;
}

void Rejilla_Cajas::Construye(const std::vector<Caja>& cajas, double margen) {
    Vacia();
    margen_ = margen;
    double minx = std::numeric_limits<double>::infinity(), miny = minx;
    double maxx = -minx, maxy = -minx;
    for (const Caja& c : cajas) {
        if (!(c.x0 <= c.x1 && c.y0 <= c.y1)) continue;  // NaN or empty
        if (!std::isfinite(c.x0) || !std::isfinite(c.y0) || !std::isfinite(c.x1) || !std::isfinite(c.y1)) continue;
        minx = std::min(minx, c.x0);
        miny = std::min(miny, c.y0);
        maxx = std::max(maxx, c.x1);
        maxy = std::max(maxy, c.y1);
    }
    construida_ = true;
    marca_.assign(cajas.size(), 0);
    if (!(minx <= maxx)) {
        nx_ = ny_ = 0;
        return;
    }
    const double w = std::max(maxx - minx, 1e-6) + 2 * margen, h = std::max(maxy - miny, 1e-6) + 2 * margen;
    const double n = std::max<double>(1.0, static_cast<double>(cajas.size()) / kItemsPorCelda);
    // For 400 boxes over 200 by 200 without margin this gives a cell of 10 and, with the extra
    // cell for the far edge, 21 per side. The 1e-6 floor above keeps the area from being zero when
    // the boxes share one line or point.
    paso_ = std::sqrt(w * h / n);
    if (!(paso_ > 0) || !std::isfinite(paso_)) paso_ = std::max(w, h);
    // A long thin extent would otherwise need more columns or rows than the limit, and the clamp
    // below would leave its far end uncovered.
    paso_ = std::max({paso_, w / kMaxCeldasLado, h / kMaxCeldasLado});
    x0_ = minx - margen;
    y0_ = miny - margen;
    nx_ = std::clamp<std::int64_t>(static_cast<std::int64_t>(w / paso_) + 1, 1, kMaxCeldasLado);
    ny_ = std::clamp<std::int64_t>(static_cast<std::int64_t>(h / paso_) + 1, 1, kMaxCeldasLado);
    celdas_.assign(static_cast<std::size_t>(nx_ * ny_), {});
    for (std::size_t i = 0; i < cajas.size(); ++i) mete(static_cast<std::int32_t>(i), cajas[i]);
}

// Positions beyond the grid fall into the border cell and a NaN into cell 0. The cap of 9e15 comes
// before the conversion, which would overflow for huge values. Needs nx_ above 0.
std::int64_t Rejilla_Cajas::celda_x(double x) const {
    const double c = std::floor((x - x0_) / paso_);
    if (!(c >= 0)) return 0;
    return std::min<std::int64_t>(nx_ - 1, static_cast<std::int64_t>(std::min(c, 9e15)));
}

std::int64_t Rejilla_Cajas::celda_y(double y) const {
    const double c = std::floor((y - y0_) / paso_);
    if (!(c >= 0)) return 0;
    return std::min<std::int64_t>(ny_ - 1, static_cast<std::int64_t>(std::min(c, 9e15)));
}

void Rejilla_Cajas::mete(std::int32_t i, const Caja& c0) {
    Caja c{c0.x0 - margen_, c0.y0 - margen_, c0.x1 + margen_, c0.y1 + margen_};
    if (!(c.x0 <= c.x1 && c.y0 <= c.y1)) return;  // a box of NaN meets nothing
    // A box not wholly inside the grid is kept here, so it is still found, but each one lengthens
    // every later query.
    if (nx_ == 0 || c.x0 < x0_ || c.y0 < y0_ || c.x1 > x0_ + paso_ * nx_ || c.y1 > y0_ + paso_ * ny_) {
        fuera_.push_back(i);
        return;
    }
    const std::int64_t ax = celda_x(c.x0), bx = celda_x(c.x1), ay = celda_y(c.y0), by = celda_y(c.y1);
    for (std::int64_t cy = ay; cy <= by; ++cy)
        for (std::int64_t cx = ax; cx <= bx; ++cx) celdas_[static_cast<std::size_t>(cy * nx_ + cx)].push_back(i);
}

void Rejilla_Cajas::Añade(std::int32_t i, const Caja& c) {
    if (!construida_) return;
    // The marks must cover i before a query meets it. Adding an index again keeps its old cells,
    // so it is found by both boxes.
    if (static_cast<std::size_t>(i) >= marca_.size()) marca_.resize(static_cast<std::size_t>(i) + 1, 0);
    mete(i, c);
}

void Rejilla_Cajas::recoge(std::int64_t cx, std::int64_t cy) {
    for (std::int32_t i : celdas_[static_cast<std::size_t>(cy * nx_ + cx)]) {
        auto& m = marca_[static_cast<std::size_t>(i)];
        if (m != consulta_) {
            m = consulta_;
            resultado_.push_back(i);
        }
    }
}

void Rejilla_Cajas::termina() {
    for (std::int32_t i : fuera_) {
        auto& m = marca_[static_cast<std::size_t>(i)];
        if (m != consulta_) {
            m = consulta_;
            resultado_.push_back(i);
        }
    }
    std::sort(resultado_.begin(), resultado_.end());
}

const std::vector<std::int32_t>& Rejilla_Cajas::Cerca_Segmento(double xa, double ya, double xb, double yb) {
    resultado_.clear();
    // When the counter wraps to 0, old marks could equal new query numbers, so they are cleared
    // and counting restarts at 1; 0 means not yet taken.
    if (++consulta_ == 0) {
        std::fill(marca_.begin(), marca_.end(), 0);
        consulta_ = 1;
    }
    if (nx_ > 0 && std::isfinite(xa) && std::isfinite(ya) && std::isfinite(xb) && std::isfinite(yb)) {
        if (xa > xb) {
            std::swap(xa, xb);
            std::swap(ya, yb);
        }
        // Column by column: the segment's Y range inside the column, widened
        // by the margin so a crossing on a cell's border is never missed.
        const std::int64_t c0 = celda_x(xa - margen_), c1 = celda_x(xb + margen_);
        const double dx = xb - xa;
        for (std::int64_t cx = c0; cx <= c1; ++cx) {
            double u0 = x0_ + paso_ * static_cast<double>(cx) - margen_;
            double u1 = u0 + paso_ + 2 * margen_;
            u0 = std::max(u0, xa);
            u1 = std::min(u1, xb);
            double ya0, yb0;
            // With cells of 10 from 0 and no margin, the segment (5, 0) to (25, 20) has Y from 5
            // to 15 in column 1, so rows 0 and 1 are read. A vertical segment, or one beyond the
            // grid clamped to a border column, uses its whole Y range instead.
            if (dx > 0 && u0 <= u1) {
                ya0 = ya + (yb - ya) * (u0 - xa) / dx;
                yb0 = ya + (yb - ya) * (u1 - xa) / dx;
            } else {
                ya0 = ya;
                yb0 = yb;
            }
            if (ya0 > yb0) std::swap(ya0, yb0);
            const std::int64_t r0 = celda_y(ya0 - margen_), r1 = celda_y(yb0 + margen_);
            for (std::int64_t cy = r0; cy <= r1; ++cy) recoge(cx, cy);
        }
    }
    termina();
    return resultado_;
}

const std::vector<std::int32_t>& Rejilla_Cajas::Cerca_Punto(double x, double y) {
    resultado_.clear();
    if (++consulta_ == 0) {
        std::fill(marca_.begin(), marca_.end(), 0);
        consulta_ = 1;
    }
    if (nx_ > 0 && std::isfinite(x) && std::isfinite(y)) {
        const std::int64_t a = celda_x(x - margen_), b = celda_x(x + margen_);
        const std::int64_t c = celda_y(y - margen_), d = celda_y(y + margen_);
        for (std::int64_t cy = c; cy <= d; ++cy)
            for (std::int64_t cx = a; cx <= b; ++cx) recoge(cx, cy);
    }
    termina();
    return resultado_;
}

}  // namespace vlm::perf
