#pragma once
// The terrain grid: a square lattice of nodes over the model of the current
// drawing, each node inside a triangle a point with the height of that
// triangle's plane, and the nodes joined into right triangles that become
// the terrain model of a new plan drawing or of the current one.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "types/records.h"

namespace vlm::terreno {

// Above this many lattice nodes the grid is refused: the node matrix, the
// points and the triangles of a larger one do not fit a working memory, and
// a cell tiny against the coordinates cannot advance the node sum at all.
inline constexpr std::int64_t kMalla_Nodos_Max = 10'000'000;

// The lattice and its nodes inside the model.
struct Rejilla {
    double paso = 0;
    double x0 = 0, y0 = 0;      // origin: the box's minimum floored to the cell
    double xlim = 0, ylim = 0;  // a node coordinate runs up to these
    std::int32_t columnas = 0, filas = 0;
    // Node numbers (0: outside the model) by column 0..columnas + 1 and row
    // 0..filas + 1; the border stays 0 so every neighbour look-up stays in.
    std::vector<std::int32_t> M;
    std::int32_t n = 0;
    std::vector<double> X, Y, Z;  // nodes 1..n, in walk order (element 0 unused)

    std::int32_t nodo(std::int32_t c, std::int32_t r) const {
        return M[std::size_t(c) * std::size_t(filas + 2) + std::size_t(r)];
    }
};

// The lattice over the box (origin floored to the cell, one cell beyond the
// maxima), counted by repeated addition as every walk steps. False, with
// `nodos` the count reached, when the cell is not a positive finite number
// or the lattice passes `limite` nodes.
bool Rejilla_Marco(double minx, double miny, double maxx, double maxy, double paso, std::int64_t limite, Rejilla& g,
                   std::int64_t& nodos);

// The walk, column by column (X ascending) and row by row: `cota` gives the
// height of a node inside the model (false outside); `avance` sees the node
// counter at every `cada`-th node and stops the walk by answering true.
// False when stopped.
bool Rejilla_Nodos(Rejilla& g, const std::function<bool(double, double, double&)>& cota,
                   const std::function<bool(std::int64_t)>& avance, std::int64_t cada);

// The triangles joining the nodes (node numbers), by the cell rules: a cell
// with its four corners gets (A, B, C) and (A, D, C) split from A to C, a
// cell missing a corner the triangle of the other three; the first row too,
// so the grid covers every cell its nodes close. `avance` sees each column
// and stops by answering true.
bool Rejilla_Triangulos(const Rejilla& g, std::vector<std::array<std::int32_t, 3>>& tri,
                        const std::function<bool(std::int32_t)>& avance);

// The name the grid's dialog offers: "Malla-" + the current drawing's name,
// or "Malla 1", "Malla 2"... past plan drawings of that name (one pass over
// the store, in store order).
std::string Malla_Nombre_Defecto();

}  // namespace vlm::terreno

// The store index of the drawing the last grid made (0: it made none), so
// a caller that works on that drawing can find and delete it by its index.
extern std::int32_t Malla_Dibujo;

// The grid command. A cell size above 0 is taken without a dialog (drawing
// "Malla", new drawing); otherwise the dialog "Malla del MDT:" asks. aborted
// becomes True when the user stops the computation, which restores the
// source drawing as it was, and when the lattice is refused for its size
// (said in a message); nothing is changed then.
void Malla(double& paso, VBool& abortado);
