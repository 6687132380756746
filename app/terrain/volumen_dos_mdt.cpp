/*
 * Measures cut and fill between an initial and a final terrain model. The final model is sampled
 * on a square grid, the samples are trimmed to an optional outline, the initial model is read
 * under those left, and the triangles are summed as prisms, drawn and reported. Mode -1 takes its
 * totals from the triangles of both surfaces instead. Heights are read from whichever drawing is
 * current, so the run makes the final model current first, then the initial one, then the result,
 * and anything still needed from a model must be taken before the next switch. The last totals
 * stay in the globals below.
 */
#include "app/terrain/volumen_dos_mdt.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>

#include "app/core/entities/capas.h"
#include "app/core/entities/precondiciones.h"
#include "app/core/entities/puntos.h"
#include "app/core/entities/textos.h"
#include "app/core/model/almacen.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/estado.h"
#include "app/core/model/propiedades.h"
#include "app/core/model/sumar.h"
#include "app/core/servicios/proceso.h"
#include "app/core/servicios/vista.h"
#include "app/terrain/interno.h"
#include "app/terrain/mdt.h"
#include "app/terrain/medidas.h"
#include "app/terrain/recorte_poligono.h"
#include "common/registro.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "platform/dialogs/dialogos.h"

// Zeroed when a run starts and filled by pon_totales, so a run stopped before its sums are ready
// leaves zeros here, not the figures of the run before.
double Vol_Terraplen = 0, Vol_Desmonte = 0, Sup_Terraplen = 0, Sup_Desmonte = 0;
double Sup_Sin_Terreno = 0;
std::int32_t Tri_Sin_Terreno = 0;

using vlm::platform::dialogos;
namespace msg = vlm::platform::msg;

namespace vlm::terreno {

// nx and ny count cells, so there is one more node than cells each way. Both at -1 mean that no
// grid could be laid. A box 10 wide with a step of 3 gets 4 cells and reaches 12.
Rejilla_Volumen Rejilla_Sobre(double minx, double miny, double maxx, double maxy, double paso) {
    Rejilla_Volumen r;
    r.x0 = minx;
    r.y0 = miny;
    r.paso = paso;
    // The comparisons are written negated so that a NaN fails them too. A box of no width passes
    // and gives 0 cells that way.
    if (!(paso > 0) || !std::isfinite(paso) || !(maxx >= minx) || !(maxy >= miny)) {
        r.nx = r.ny = -1;
        return r;
    }
    // Whole cells up to the box's far sides: the model's east and north
    // edges are measured, not dropped with the last part-cell.
    const double fx = std::ceil((maxx - minx) / paso), fy = std::ceil((maxy - miny) / paso);
    // Converting a double beyond the range of int32 is undefined, so the counts are checked while
    // still doubles. The limit also leaves room for the + 1 that turns cells into nodes.
    if (!(fx < 2e9) || !(fy < 2e9)) {
        r.nx = r.ny = -1;
        return r;
    }
    r.nx = std::int32_t(fx);
    r.ny = std::int32_t(fy);
    return r;
}

namespace {

// The cells of `parcial` cut by the triangles of the final model: each
// piece, a convex polygon, becomes a fan of triangles whose corners are
// samples (a cell corner that is a node keeps its sample).
void celdas_de_borde(const Rejilla_Volumen& r, const std::vector<std::int32_t>& nodo,
                     const Recorre_Triangulos& tris, const std::vector<char>& parcial,
                     Muestras_Volumen& m) {
    using namespace poligono;
    // Nodes in a row, one more than its cells. Node indices advance by fila, cell indices in
    // parcial by r.nx.
    const std::int64_t fila = r.nx + 1;
    // Corners that are not grid nodes, keyed by their exact coordinates. Pieces share a sample
    // only when they arrive at the same doubles; corners that differ in the last bit become two
    // samples.
    std::map<std::pair<double, double>, std::int32_t> nuevas;
    // Relative to the cell, so it follows the step: with a step of 2 the smallest piece kept is
    // 4e-12.
    const double minimo = r.paso * r.paso * 1e-12;
    // The cell that holds a coordinate. A corner lying exactly on the grid's far side would give
    // n, one past the last cell, and the clamp brings it back to n - 1.
    const auto celda = [&](double v, double o, std::int32_t n) {
        return std::int32_t(std::clamp(std::floor((v - o) / r.paso), 0.0, double(n - 1)));
    };
    tris([&](const Triangulo_Modelo& t) {
        const P2 A{t.x[0], t.y[0]}, B{t.x[1], t.y[1]}, C{t.x[2], t.y[2]};
        const double det = cruz(A, B, C);
        if (!(std::fabs(det) > 0) || !std::isfinite(det)) return;
        // Makes the side tests below positive inside the triangle whichever way its corners turn.
        const double s = det > 0 ? 1 : -1;
        // A sliver the lattice turns the other way overlaps its neighbour there.
        const signed char signo = Signo_en_la_Malla(t.x[0], t.y[0], t.x[1], t.y[1], t.x[2], t.y[2]) < 0 ? -1 : 1;
        const double bx0 = std::min({A.x, B.x, C.x}), bx1 = std::max({A.x, B.x, C.x});
        const double by0 = std::min({A.y, B.y, C.y}), by1 = std::max({A.y, B.y, C.y});
        // Triangles clear of the grid must leave here, because the clamp in celda would otherwise
        // pull them into the outermost cells.
        if (bx1 < r.x0 || by1 < r.y0 || bx0 > r.x0 + r.nx * r.paso || by0 > r.y0 + r.ny * r.paso) return;
        const std::int32_t i0 = celda(bx0, r.x0, r.nx), i1 = celda(bx1, r.x0, r.nx);
        const std::int32_t j0 = celda(by0, r.y0, r.ny), j1 = celda(by1, r.y0, r.ny);
        // The height on the triangle's plane.
        const auto z = [&](const P2& q) {
            // Weights of the first two corners, the third being what is left to 1. At A the
            // weights are 1, 0, 0 and the result is t.z[0].
            const double l1 = cruz(q, B, C) / det, l2 = cruz(A, q, C) / det;
            return l1 * t.z[0] + l2 * t.z[1] + (1 - l1 - l2) * t.z[2];
        };
        for (std::int32_t j = j0; j <= j1; ++j)
            for (std::int32_t i = i0; i <= i1; ++i) {
                // Cells with four nodes on the model already have their two triangles from
                // Muestrea_Rejilla; cutting them here would count them twice.
                if (!parcial[std::size_t(j) * std::size_t(r.nx) + std::size_t(i)]) continue;
                // Written with the same expression as the node coordinates in Muestrea_Rejilla,
                // because muestra compares corners with == to recognise a node.
                const double xa = r.x0 + i * r.paso, xb = r.x0 + (i + 1) * r.paso;
                const double ya = r.y0 + j * r.paso, yb = r.y0 + (j + 1) * r.paso;
                std::vector<P2> pieza{{xa, ya}, {xb, ya}, {xb, yb}, {xa, yb}};
                const P2* lados[3][2] = {{&A, &B}, {&B, &C}, {&C, &A}};
                // The cell's square is cut by one side of the triangle after another. Both are
                // convex, so the piece stays convex, which the fan below relies on.
                for (const auto& l : lados) {
                    pieza = corta(pieza, [&](const P2& q) { return s * cruz(*l[0], *l[1], q); });
                    if (pieza.size() < 3) break;
                }
                if (pieza.size() < 3) continue;
                double area = 0;
                // The integrand is zero because only the area is wanted.
                integral(pieza, [](const P2&) { return 0.0; }, &area);
                if (!(area > minimo)) continue;
                const auto muestra = [&](const P2& q) {
                    if ((q.x == xa || q.x == xb) && (q.y == ya || q.y == yb)) {
                        // Each comparison adds 0 or 1 and so picks one of the cell's four nodes.
                        // With i = 2, j = 1 and 5 nodes a row, the corner (xb, yb) is node 2 * 5 +
                        // 2 + 1 = 13.
                        const std::int64_t k = std::int64_t(j + (q.y == yb)) * fila + i + (q.x == xb);
                        // A node where the model gave no height falls through and gets a new
                        // sample, with its height from this triangle's plane.
                        if (nodo[std::size_t(k)] >= 0) return nodo[std::size_t(k)];
                    }
                    // The index offered is the size before the push, which is where the new sample
                    // will land. X, Y and Zf must grow together for it to hold.
                    const auto [it, nueva] = nuevas.try_emplace({q.x, q.y}, std::int32_t(m.X.size()));
                    if (nueva) {
                        m.X.push_back(q.x);
                        m.Y.push_back(q.y);
                        m.Zf.push_back(z(q));
                    }
                    return it->second;
                };
                std::vector<std::int32_t> v;
                for (const P2& q : pieza) v.push_back(muestra(q));
                // A piece with corners 0 to 3 gives (0, 1, 2) and (0, 2, 3). Fan triangles with
                // next to no area are dropped, though their corners stay among the samples.
                for (std::size_t k = 1; k + 1 < pieza.size(); ++k)
                    if (cruz(pieza[0], pieza[k], pieza[k + 1]) > minimo) {
                        m.tri.push_back({v[0], v[k], v[k + 1]});
                        // One sign is pushed for each triangle, keeping signo parallel to tri.
                        m.signo.push_back(signo);
                    }
            }
    });
}

}  // namespace

// Works in two passes: heights at all nodes, then triangles cell by cell. It returns false only
// when avance asks to stop, and m is then half filled. A grid that could not be laid gives true
// with no samples. Without `borde`, a cell with three nodes on the model yields one triangle and a
// cell with fewer yields none; with it, such cells are cut by the model's own triangles.
bool Muestrea_Rejilla(const Rejilla_Volumen& r, const Cota_Modelo& final_, Muestras_Volumen& m,
                      const Avance_Volumen& avance, const Recorre_Triangulos& borde) {
    m = {};
    if (r.nx < 0 || r.ny < 0) return true;
    const std::int64_t fila = r.nx + 1, n = r.nodos();
    // The sample index of each node, or -1 where the model has no height. The array covers the
    // whole grid, so the caller limits the node count beforehand.
    std::vector<std::int32_t> nodo(std::size_t(n), -1);
    for (std::int32_t j = 0; j <= r.ny; ++j) {
        // Asked once a row, with the number of nodes already done.
        if (avance && avance(std::int64_t(j) * fila, n)) return false;
        const double y = r.y0 + j * r.paso;
        for (std::int32_t i = 0; i <= r.nx; ++i) {
            const double x = r.x0 + i * r.paso;
            double z = 0;
            if (!final_(x, y, z)) continue;
            nodo[std::size_t(j * fila + i)] = std::int32_t(m.X.size());
            m.X.push_back(x);
            m.Y.push_back(y);
            m.Zf.push_back(z);
        }
    }
    std::vector<char> parcial;
    if (borde) parcial.assign(std::size_t(r.nx) * std::size_t(r.ny), 0);
    for (std::int32_t j = 0; j < r.ny; ++j)
        for (std::int32_t i = 0; i < r.nx; ++i) {
            const std::int32_t a = nodo[std::size_t(j * fila + i)], b = nodo[std::size_t(j * fila + i + 1)],
                               c = nodo[std::size_t((j + 1) * fila + i + 1)], d = nodo[std::size_t((j + 1) * fila + i)];
            const int k = (a >= 0) + (b >= 0) + (c >= 0) + (d >= 0);
            // The corners a, b, c, d run counter-clockwise from the lowest x and y, and the
            // diagonal a-c splits the cell into two triangles of the same turn.
            if (k == 4) {
                m.tri.push_back({a, b, c});
                m.tri.push_back({a, c, d});
            } else if (borde) {
                // Marked even when no corner is on the model, since a narrow triangle can cross a
                // cell without touching its nodes.
                parcial[std::size_t(j) * std::size_t(r.nx) + std::size_t(i)] = 1;
            } else if (k == 3) {
                // The three present corners, in the cell's counter-clockwise order.
                std::array<std::int32_t, 3> t{};
                int q = 0;
                for (const std::int32_t v : {a, b, c, d})
                    if (v >= 0) t[std::size_t(q++)] = v;
                m.tri.push_back(t);
            }
        }
    // Has to come before celdas_de_borde: that call appends its own signs, and an assign after it
    // would reset them all to 1.
    m.signo.assign(m.tri.size(), 1);
    if (borde) celdas_de_borde(r, nodo, borde, parcial, m);
    // Sized last, when the samples added along the border exist too. Cotas_Iniciales writes into
    // these by index and does not grow them.
    m.Zi.assign(m.X.size(), 0.0);
    m.cubierta.assign(m.X.size(), 0);
    return true;
}

// Fills in the initial height of each sample. On false the samples not yet reached still count as
// uncovered.
bool Cotas_Iniciales(Muestras_Volumen& m, const Cota_Modelo& inicial, const Avance_Volumen& avance) {
    const std::int64_t n = std::int64_t(m.size());
    for (std::size_t i = 0; i < m.size(); ++i) {
        if (avance && avance(std::int64_t(i) + 1, n)) return false;
        double z = 0;
        // Where the initial model has no height, Zi is set to 0 and is no real level; cubierta has
        // to be consulted before it is used.
        m.cubierta[i] = inicial(m.X[i], m.Y[i], z) ? 1 : 0;
        m.Zi[i] = m.cubierta[i] ? z : 0.0;
    }
    return true;
}

namespace {

using namespace poligono;

// The outline of a run relative to its lowest corner, its sides filed once.
class Recinto {
public:
    // Takes as many corners as the shorter of RX and RY holds. With fewer than 3 it stays empty
    // and tests false, which callers take as "no outline".
    explicit Recinto(const Muestras_Volumen& m) {
        const std::size_t n = std::min(m.RX.size(), m.RY.size());
        if (n < 3) return;
        // Shifting to the lowest corner keeps the products small. Coordinates near 4,000,000
        // multiply to about 1.6e13, where neighbouring doubles are some 0.002 apart, too coarse
        // for small areas.
        ox_ = *std::min_element(m.RX.begin(), m.RX.begin() + std::ptrdiff_t(n));
        oy_ = *std::min_element(m.RY.begin(), m.RY.begin() + std::ptrdiff_t(n));
        for (std::size_t i = 0; i < n; ++i) pol_.push_back({m.RX[i] - ox_, m.RY[i] - oy_});
        // Twice the signed area of the outline. Negative means its corners run clockwise, and
        // signo_ passes that on to the clipping.
        double giro = 0;
        for (std::size_t i = 0; i < n; ++i) giro += cruz({0, 0}, pol_[i], pol_[(i + 1) % n]);
        signo_ = giro < 0 ? -1 : 1;
        rejilla_ = std::make_unique<Rejilla_Lados>(pol_);
    }
    explicit operator bool() const { return rejilla_ != nullptr; }
    // The part of sample triangle (a, b, c) inside the outline, its plan
    // area and the integral over it of the linear function with values
    // ha, hb, hc at the corners.
    void Parte(const Muestras_Volumen& m, std::int32_t a, std::int32_t b, std::int32_t c, double ha, double hb,
               double hc, double& area, double& integral_h) const {
        area = integral_h = 0;
        const P2 pa{m.X[std::size_t(a)] - ox_, m.Y[std::size_t(a)] - oy_};
        const P2 pb{m.X[std::size_t(b)] - ox_, m.Y[std::size_t(b)] - oy_};
        const P2 pc{m.X[std::size_t(c)] - ox_, m.Y[std::size_t(c)] - oy_};
        // Kept with its sign and for the corners as given, because the weights in h divide by it.
        const double det = cruz(pa, pb, pc);
        if (det == 0) return;
        std::vector<P2> tri{pa, pb, pc};
        // Only the copy handed to the clipping is turned counter-clockwise. pa, pb and pc keep
        // their order, so ha, hb and hc still belong to the right corners.
        if (det < 0) std::swap(tri[1], tri[2]);
        double s = 1;
        // s is handed over by reference and multiplies both results below, so area and integral
        // always carry the same sign.
        const std::vector<P2> pieza = Parte_en_Triangulo(pol_, *rejilla_, signo_, tri, s);
        if (pieza.size() < 3) return;
        const auto h = [&](const P2& q) {
            const double l1 = cruz(q, pb, pc) / det, l2 = cruz(pa, q, pc) / det;
            return l1 * ha + l2 * hb + (1 - l1 - l2) * hc;
        };
        // Fills area as well, which is why area takes its sign only on the next line.
        integral_h = s * integral(pieza, h, &area);
        area *= s;
    }

private:
    double ox_ = 0, oy_ = 0, signo_ = 1;
    // Must be complete before rejilla_ is built and stay unchanged afterwards. Being declared
    // first, it is also destroyed after rejilla_.
    std::vector<P2> pol_;
    std::unique_ptr<Rejilla_Lados> rejilla_;  // refers to pol_
};

}  // namespace

// Drops the triangles with no area inside the outline, and then the samples nobody uses. Triangles
// that cross the outline stay whole here; Prismas_Volumen counts only their inner part. Without an
// outline m is left as it was. Running it before Cotas_Iniciales spares height searches for
// samples that would be thrown away.
void Recorta_Muestras(Muestras_Volumen& m) {
    const Recinto r(m);
    if (!r) return;
    std::vector<std::array<std::int32_t, 3>> tri;
    std::vector<signed char> signo;
    // Holds -1 for an unused sample and 0 for one marked as used, and later its new index. If only
    // sample 1 of four is unused, it ends as 0, -1, 1, 2.
    std::vector<std::int32_t> nuevo(m.size(), -1);
    std::int32_t n = 0;
    for (std::size_t k = 0; k < m.tri.size(); ++k) {
        const auto& t = m.tri[k];
        double area = 0, h = 0;
        // The heights passed are 0 because only the area decides.
        r.Parte(m, t[0], t[1], t[2], 0, 0, 0, area, h);
        if (!(area > 0)) continue;
        for (const std::int32_t v : t)
            if (nuevo[std::size_t(v)] < 0) nuevo[std::size_t(v)] = 0;
        tri.push_back(t);
        signo.push_back(m.Signo(k) < 0 ? -1 : 1);
    }
    for (std::size_t i = 0; i < m.size(); ++i) {
        if (nuevo[i] < 0) continue;
        nuevo[i] = n;
        // The target is never beyond i, so moving the samples down within the same arrays
        // overwrites nothing still to be read.
        const std::size_t j = std::size_t(n++);
        m.X[j] = m.X[i], m.Y[j] = m.Y[i], m.Zf[j] = m.Zf[i], m.Zi[j] = m.Zi[i], m.cubierta[j] = m.cubierta[i];
    }
    for (auto* v : {&m.X, &m.Y, &m.Zf, &m.Zi}) v->resize(std::size_t(n));
    m.cubierta.resize(std::size_t(n));
    // The triangles kept still hold old indices and can be renumbered only now that nuevo is
    // final.
    for (auto& t : tri)
        for (auto& v : t) v = nuevo[std::size_t(v)];
    m.tri = std::move(tri);
    m.signo = std::move(signo);
}

// Sums one prism per sample triangle: plan area times mean depth, counted wholly as cut or wholly
// as fill by the sign of that mean. On false, t and the listing hold only what was done so far.
bool Prismas_Volumen(const Muestras_Volumen& m, Totales_Volumen& t, std::string* listado,
                     const Avance_Volumen& avance) {
    t = {};
    if (listado) *listado = Listado_Cabecera();
    const Recinto recinto(m);
    const std::int64_t n = std::int64_t(m.tri.size());
    for (std::size_t k = 0; k < m.tri.size(); ++k) {
        if (avance && avance(std::int64_t(k), n)) return false;
        const auto [a, b, e] = m.tri[k];
        // Plan area by the trapezoid sum. For (0,0), (2,0), (0,2) the terms are 0, 4 and 0, and
        // half of their sum is 2.
        double A = std::fabs(((m.X[a] - m.X[b]) * (m.Y[a] + m.Y[b]) + (m.X[b] - m.X[e]) * (m.Y[b] + m.Y[e]) +
                              (m.X[e] - m.X[a]) * (m.Y[e] + m.Y[a])) /
                             2);
        double integral_h = 0;
        if (recinto) {
            // Only the part inside the outline, the depth integrated over it.
            recinto.Parte(m, a, b, e, -m.D(a), -m.D(b), -m.D(e), A, integral_h);
            if (!(A > 0)) continue;
        }
        // One uncovered corner is enough to leave the whole triangle out of the volumes and the
        // listing; its area goes to the unmeasured total.
        if (!m.cubierta[a] || !m.cubierta[b] || !m.cubierta[e]) {
            // No initial ground under a corner: not measured, and said so.
            t.sup_sin_terreno += m.Signo(k) * A;
            ++t.sin_terreno;
            continue;
        }
        // The mean depth, positive for cut. Over a whole triangle the mean of a linear function is
        // that of its corners: D values of -1, -2 and 0 give H = 1, and an area of 2 then gives a
        // volume of 2. Over a part it is the integral divided by the part's area.
        const double H = recinto ? integral_h / A : -(m.D(a) + m.D(b) + m.D(e)) / 3;
        // Signed, so a sliver's piece takes back what its neighbour covers.
        A *= m.Signo(k);
        // V takes its sign from A, not from H, so a negative piece lowers both the area and the
        // volume of its kind. A depth of exactly 0 adds to neither.
        const double V = std::fabs(H) * A;
        if (H < 0) {
            t.sup_terraplen += A;
            t.vol_terraplen += V;
        } else if (H > 0) {
            t.sup_desmonte += A;
            t.vol_desmonte += V;
        }
        if (listado) {
            std::string& l = *listado;
            // The number is the triangle's index, from 0. The last column is the running total of
            // cut or fill, so it depends on this triangle having been added above.
            l += std::to_string(k) + "\t" + num_columna(H, 3, 5) + "\t" + num_columna(A, 2, 5) + "\t";
            if (H > 0) l += num_columna(V, 3, 5) + "\t\t" + num_columna(t.vol_desmonte, 3, 5);
            else if (H < 0) l += "\t" + num_columna(V, 3, 5) + "\t\t" + num_columna(t.vol_terraplen, 3, 5);
            else l += "0.00\t0.00\t" + num_columna(t.vol_terraplen, 3, 5);
            l += "\r\n";
        }
    }
    return true;
}

namespace {

// A model triangle's plane, z = z0 + a (x - x0) + b (y - y0), its corners
// counter-clockwise and its box; `valido` false when it has no plan area.
struct Plano_Triangulo {
    poligono::P2 p[3];
    double x0 = 0, y0 = 0, z0 = 0, a = 0, b = 0;
    double minx = 0, miny = 0, maxx = 0, maxy = 0, area = 0;
    // -1 for a sliver inverted in the doubles: what it overlaps is taken back.
    double signo = 1;
    bool valido = false;
    explicit Plano_Triangulo(const Triangulo_Modelo& t) {
        int o[3] = {0, 1, 2};
        const double d = (t.x[1] - t.x[0]) * (t.y[2] - t.y[0]) - (t.y[1] - t.y[0]) * (t.x[2] - t.x[0]);
        // p is put in counter-clockwise order because the clipping keeps the left of each side.
        // The plane below goes on using the original order together with the signed d.
        if (d < 0) std::swap(o[1], o[2]);
        for (int k = 0; k < 3; ++k) p[k] = {t.x[o[k]], t.y[o[k]]};
        area = std::fabs(d) / 2;
        // Taken from the corners in their original order, not from p, which has been turned.
        signo = Signo_en_la_Malla(t.x[0], t.y[0], t.x[1], t.y[1], t.x[2], t.y[2]);
        minx = std::min({t.x[0], t.x[1], t.x[2]}), maxx = std::max({t.x[0], t.x[1], t.x[2]});
        miny = std::min({t.y[0], t.y[1], t.y[2]}), maxy = std::max({t.y[0], t.y[1], t.y[2]});
        // A sliver thinner than a micrometre over its longest side holds nothing to measure.
        const double lado = std::max(maxx - minx, maxy - miny);
        // With a longest side of 100 the area has to exceed 0.0001. An invalid triangle leaves
        // before its plane is worked out, so z() means something only when valido is true.
        valido = std::isfinite(d) && area > 1e-6 * lado;
        if (!valido) return;
        x0 = t.x[0], y0 = t.y[0], z0 = t.z[0];
        const double ux = t.x[1] - x0, uy = t.y[1] - y0, uz = t.z[1] - z0;
        const double vx = t.x[2] - x0, vy = t.y[2] - y0, vz = t.z[2] - z0;
        // The slopes solve the two equations given by the sides from the first corner. For
        // (0,0,0), (1,0,2) and (0,1,3), d is 1, a is 2 and b is 3.
        a = (uz * vy - vz * uy) / d;
        b = (ux * vz - vx * uz) / d;
    }
    double z(const poligono::P2& q) const { return z0 + a * (q.x - x0) + b * (q.y - y0); }
};

}  // namespace

// Lays each initial triangle over each final one and integrates the depth on their common part,
// with no grid in between. The depth between two planes is linear, so each piece splits exactly
// along its zero line. The work grows with the product of both triangle counts, and the box test
// keeps most pairs cheap.
Totales_Volumen Volumen_Entre_Triangulos(const std::vector<Triangulo_Modelo>& final_, const Recorre_Triangulos& inicial) {
    Totales_Volumen t;
    std::vector<Plano_Triangulo> F;
    F.reserve(final_.size());
    for (const auto& q : final_) F.emplace_back(q);
    // Area of each final triangle found over initial ground, subtracted from its full area at the
    // end. If `inicial` is empty, all of it counts as uncovered.
    std::vector<double> cubierta(F.size(), 0.0);
    if (inicial)
        inicial([&](const Triangulo_Modelo& q) {
            const Plano_Triangulo I(q);
            if (!I.valido) return;
            for (std::size_t k = 0; k < F.size(); ++k) {
                const Plano_Triangulo& f = F[k];
                // Boxes that merely touch go on to the clipping, where the empty area drops them.
                if (!f.valido || f.maxx < I.minx || f.minx > I.maxx || f.maxy < I.miny || f.miny > I.maxy) continue;
                // The final triangle's part over this initial one.
                std::vector<poligono::P2> pieza(f.p, f.p + 3);
                for (int e = 0; e < 3 && pieza.size() >= 3; ++e) {
                    const poligono::P2 A = I.p[e], B = I.p[(e + 1) % 3];
                    pieza = poligono::corta(pieza, [&](const poligono::P2& r) { return poligono::cruz(A, B, r); });
                }
                if (pieza.size() < 3) continue;
                double area = 0;
                poligono::integral(pieza, [](const poligono::P2&) { return 0.0; }, &area);
                if (!(area > 0)) continue;
                // Only the initial triangle's sign enters here. The final one's is applied once,
                // when the uncovered area is added to the totals; using it here too would apply it
                // twice.
                cubierta[k] += I.signo * area;
                // Two inverted slivers give a positive product, one gives a negative one.
                const double signo = f.signo * I.signo;
                // Depth, initial minus final: cut where positive, fill where negative.
                const auto hondo = [&](const poligono::P2& r) { return I.z(r) - f.z(r); };
                // The two surfaces one over this piece: neither cut nor fill
                // (each half-plane would take it whole).
                if (std::all_of(pieza.begin(), pieza.end(), [&](const poligono::P2& r) { return std::fabs(hondo(r)) < 1e-9; }))
                    continue;
                double a_d = 0, a_t = 0;
                // The piece is cut twice, where the depth is positive and where it is negative, so
                // it can add to both totals. A piece 1 by 1 with depth running from -1 to 1 across
                // it gives 0.25 of cut and 0.25 of fill, on 0.5 of area each, where a mean depth
                // would give 0.
                const double v_d = poligono::integral(poligono::corta(pieza, hondo), hondo, &a_d);
                const auto alto = [&](const poligono::P2& r) { return -hondo(r); };
                const double v_t = poligono::integral(poligono::corta(pieza, alto), alto, &a_t);
                t.vol_desmonte += signo * v_d, t.sup_desmonte += signo * a_d;
                t.vol_terraplen += signo * v_t, t.sup_terraplen += signo * a_t;
            }
        });
    // What no initial triangle covered, to a rounding of the area.
    for (std::size_t k = 0; k < F.size(); ++k) {
        if (!F[k].valido) continue;
        const double libre = F[k].area - cubierta[k];
        // For a triangle of 100 m2 the gap must exceed about 1e-7 m2. Without this margin, the
        // rounding of many small pieces would report ground as missing.
        if (libre > 1e-9 * F[k].area + 1e-12) {
            t.sup_sin_terreno += F[k].signo * libre;
            ++t.sin_terreno;
        }
    }
    return t;
}

std::string Linea_Terraplen(const Totales_Volumen& t) {
    return "Terraplen  =  " + num_columna(t.vol_terraplen, 3, 10) + " m3  " + num_columna(t.sup_terraplen, 2, 10) +
           " m2";
}
std::string Linea_Desmonte(const Totales_Volumen& t) {
    return "Desmonte   =  " + num_columna(t.vol_desmonte, 3, 10) + " m3  " + num_columna(t.sup_desmonte, 2, 10) +
           " m2";
}
// Empty when no triangle went unmeasured, so the reports name missing ground only when there was
// some.
std::string Linea_Sin_Terreno(const Totales_Volumen& t) {
    if (t.sin_terreno == 0) return {};
    return "Sin terreno inicial  =  " + num_columna(t.sup_sin_terreno, 2, 10) + " m2 no medidos (" +
           std::to_string(t.sin_terreno) + " triángulos)";
}
std::string Listado_Cabecera() {
    return "Número  \tSuperf.\tDistanc.\tTerrapl.\tDesmonte\tTotal D\tTotal T\r\n";
}
// Sums for the end of the listing, taken from t and not added up again from the rows.
std::string Listado_Cierre(const Totales_Volumen& t) {
    std::string s = "\r\n\r\n\tVolumen en Desmonte  = " + num_columna(t.vol_desmonte, 3, 5) +
                    "\r\n\tVolumen en Terraplen = " + num_columna(t.vol_terraplen, 3, 5) + "\r\n";
    if (t.sin_terreno) s += "\t" + Linea_Sin_Terreno(t) + "\r\n";
    return s;
}
std::string Resumen_Volumen(const std::string& titulo, const Totales_Volumen& t) {
    std::string s = "\r\n" + titulo + "\r\n" + Linea_Terraplen(t) + "\r\n" + Linea_Desmonte(t) + "\r\n";
    if (t.sin_terreno) s += Linea_Sin_Terreno(t) + "\r\n";
    return s + "\r\n";
}
// The final height, then the initial one. The second is left blank for an uncovered sample, whose
// Zi of 0 would read as a real level.
std::string Codigo_Muestra(const Muestras_Volumen& m, std::size_t i) {
    return S_FM0(m.Zf[i], 3) + " - " + (m.cubierta[i] ? S_FM0(m.Zi[i], 3) : std::string());
}

}  // namespace vlm::terreno

using namespace vlm::terreno;

namespace {

// Red goes in the lowest byte: rgb(64, 129, 0) is 64 + 256 * 129 = 33088.
constexpr std::int32_t rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

std::string lee(const char* clave) { return R_Lee_un_dato_en_Win("Velmora", "Volumen", clave, std::string_view("2")); }

void redibuja() {
    // The hook may be unset, and then nothing is redrawn.
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
}

// The height of the current drawing's model at a point.
bool cota_actual(double x, double y, double& z) {
    // Bound to no particular model: the same function serves Muestrea_Rejilla and Cotas_Iniciales,
    // and the drawing current at each call decides which surface answers.
    std::int16_t fuera = 0;
    z = MDT_Cota_en_XY(x, y, fuera);
    return fuera == 0;
}

// The progress steps of a long process: the bar every hundredth, the abort
// question with the caption, i and n. The process ends with the object, on
// every way out.
struct Progreso_Volumen {
    std::string titulo;
    std::int32_t paso = 1;
    std::int64_t ultimo = -1;
    bool terminado = false;
    Progreso_Volumen(const std::string& caption, const std::string& pregunta, std::int64_t n) : titulo(pregunta) {
        inicia(caption);
        // The count is capped because progreso takes an int32. A step below 1 is raised to 1, as
        // every call divides by it.
        paso = progreso(std::int32_t(std::min<std::int64_t>(n, std::numeric_limits<std::int32_t>::max())), 100);
        if (paso < 1) paso = 1;
    }
    ~Progreso_Volumen() { termina(); }
    // A copy would end the process a second time. std::function copies what it is given, so the
    // callers hand this over through std::ref.
    Progreso_Volumen(const Progreso_Volumen&) = delete;
    Progreso_Volumen& operator=(const Progreso_Volumen&) = delete;
    // Runs finaliza only once, although both the abort branch and the destructor come here.
    void termina() {
        if (!terminado) finaliza();
        terminado = true;
    }
    // Called per item or per row: a step is taken once its multiple is passed.
    bool operator()(std::int64_t i, std::int64_t n) {
        // With a step of 5, items 0 to 4 share k = 0 and only the first does any work. A row that
        // jumps to 12 gives k = 2 and reports 10.
        const std::int64_t k = i / paso;
        if (k == ultimo) return false;
        ultimo = k;
        // Past the range of int32 the bar stays at the largest multiple of the step that fits.
        avanza(std::int32_t(std::min<std::int64_t>(k * paso, std::numeric_limits<std::int32_t>::max() / paso * paso)),
               paso);
        atiende_mensajes();
        if (auto& f = vlm::servicio_proceso().Pregunta_Abortar; f && f(titulo, long(i), long(n))) {
            // Ends the process before the redraw. Returning true makes the sampling and summing
            // loops return false.
            termina();
            redibuja();
            return true;
        }
        return false;
    }
};

const std::string& nombre_de(std::int32_t n) { return Dibujos.D[std::size_t(n)].Nombre; }

struct Parametros_Volumen {
    // Numbers of the initial and final drawings, as indices into Dibujos.D.
    std::int32_t I = 0, F = 0;
    double intervalo = 2, altura = 2;
    std::string nombre;
    bool listado = false;
};

// Modes 0 and n > 0: the dialog. False when abandoned or refused.
bool pide_parametros(std::int32_t modo, Parametros_Volumen& q) {
    const bool pol = modo > 0;
    const std::string titulo = pol ? "Volumen MDT y Pol:" : "Volumen entre dos MDT:";
    if (modo > Dibujos.N) return false;  // no such drawing to measure
    c_Prop1 p;
    p.Caption = pol ? "Volumen MDT y POl:" : "Volumen entre dos MDT:";
    p.Add(p5_Encabez, "Seleciona MDT:");
    const std::int32_t fila_i = p.Add(p3_ListaPs, "Terreno inicial");
    // Turns a row of the lists, counted from 1, into a drawing number. If drawings 1, 3 and 4 are
    // listed, choosing row 2 means drawing 3.
    std::vector<std::int32_t> plantas;
    for (std::int32_t k = 1; k <= Dibujos.N; ++k) {
        auto& d = Dibujos.D[std::size_t(k)];
        // Writes to the stored record: a drawing with no class becomes a PLANTA for good, even if
        // the dialog is then abandoned.
        if (!pol && d.CLASE.empty()) d.CLASE = "PLANTA";
        if (d.CLASE != "PLANTA" || (pol && k == modo)) continue;
        plantas.push_back(k);
        p.AddItem(fila_i, pol ? d.Nombre : std::to_string(plantas.size()) + " - " + d.Nombre);
    }
    // In the polyline mode the final drawing is fixed and not listed, so one other is enough.
    if (plantas.size() < (pol ? 1u : 2u)) {
        dialogos().MsgBox("Necesitas dos MDT", msg::Critical, titulo);
        return false;
    }
    p.DefaultItem(fila_i, 1);
    std::int32_t fila_f = 0;
    if (pol) {
        p.Add(p0_Texto__, "Terreno final", nombre_de(modo));
        q.nombre = "Vol - " + nombre_de(modo);
    } else {
        fila_f = p.Add(p3_ListaPs, "Terreno final");
        for (std::size_t k = 0; k < plantas.size(); ++k) p.AddItem(fila_f, std::to_string(k + 1) + " - " + nombre_de(plantas[k]));
        // Proposes the last drawing listed, or the current one if it is listed and is not drawing
        // 1.
        std::int32_t defecto = std::int32_t(plantas.size());
        const auto en = std::find(plantas.begin(), plantas.end(), Dibujos.a);
        if (Dibujos.a != 1 && en != plantas.end()) defecto = std::int32_t(en - plantas.begin()) + 1;
        p.DefaultItem(fila_f, defecto);
        q.nombre = "Vol - " + nombre_de(plantas.back());
    }
    const std::int32_t fila_s = p.Add(p7_ValorDc, "Intervalo de cálculo", q.intervalo);
    p.Add(p5_Encabez, "Resultados:");
    const std::int32_t fila_n = p.Add(p0_Texto__, "Nombre Dibujo", q.nombre);
    const std::int32_t fila_h = p.Add(p7_ValorDc, "Altura rotulación", q.altura);
    const std::int32_t fila_l = p.Add(p4_SiNo_10, "Crea listado medición", std::string("No"));
    if (!pol) p.A_GrandeS(true);
    p.Show();
    // A dialog closed without Cambios set ends the run just as a cancelled one does.
    if (p.A_Anular || !p.Cambios) return false;
    auto elegido = [&](std::int32_t fila) {
        std::int32_t k = std::int32_t(vlm::numero_de_variante(p.PropertyGet(fila)));
        // A row that is out of range falls back to the first one. If that makes both models the
        // same, the check below refuses it.
        if (k < 1 || k > std::int32_t(plantas.size())) k = 1;
        return plantas[std::size_t(k - 1)];
    };
    q.I = elegido(fila_i);
    q.F = pol ? modo : elegido(fila_f);
    q.intervalo = vlm::numero_de_variante(p.PropertyGet(fila_s));
    q.nombre = vlm::texto_de_variante(p.PropertyGet(fila_n));
    q.altura = vlm::numero_de_variante(p.PropertyGet(fila_h));
    q.listado = vlm::numero_de_variante(p.PropertyGet(fila_l)) != 0;
    if (q.I == q.F) {
        dialogos().MsgBox("Los dos MDT tienen que ser diferentes", msg::Critical, titulo);
        return false;
    }
    // Refused before anything is written or made: a grid needs a positive cell.
    if (!(q.intervalo > 0)) {
        dialogos().MsgBox("El intervalo de cálculo tiene que ser mayor que 0", msg::Critical, titulo);
        return false;
    }
    return true;
}

// The box of a model: the corners of its valid triangles.
bool caja_modelo(const u_Triangulos& Tr, const u_Puntos& Pt, double& minx, double& miny, double& maxx,
                 double& maxy) {
    // The box starts inside out, so a model without valid triangles leaves minx above maxx and the
    // function returns false.
    minx = miny = HUGE_VAL;
    maxx = maxy = -HUGE_VAL;
    // NoTri is the last index in use. Taking the smallest bound keeps the loop inside all three
    // arrays even if one is shorter.
    const std::int32_t n = std::min({Tr.NoTri, Tr.V1.UBound(), Tr.V2.UBound(), Tr.V3.UBound()});
    for (std::int32_t t = 0; t <= n; ++t) {
        const std::int32_t v[3] = {Tr.V1[std::size_t(t)], Tr.V2[std::size_t(t)], Tr.V3[std::size_t(t)]};
        if (!triangulo_valido(v[0], v[1], v[2], std::min({Pt.nPtos, Pt.X.UBound(), Pt.Y.UBound()}))) continue;
        for (const std::int32_t k : v) {
            minx = std::min(minx, Pt.X[std::size_t(k)]);
            maxx = std::max(maxx, Pt.X[std::size_t(k)]);
            miny = std::min(miny, Pt.Y[std::size_t(k)]);
            maxy = std::max(maxy, Pt.Y[std::size_t(k)]);
        }
    }
    return minx <= maxx;
}

// The valid triangles of a model with their corners, one by one.
Recorre_Triangulos triangulos_modelo(const u_Triangulos& Tr, const u_Puntos& Pt) {
    // Holds references, not copies: Tr and Pt must outlive it, and it reads what they contain when
    // called. One made from Dibujo_Actual has to be used before another drawing is made current.
    return [&Tr, &Pt](const std::function<void(const Triangulo_Modelo&)>& f) {
        const std::int32_t n = std::min({Tr.NoTri, Tr.V1.UBound(), Tr.V2.UBound(), Tr.V3.UBound()});
        const std::int32_t np = std::min({Pt.nPtos, Pt.X.UBound(), Pt.Y.UBound(), Pt.z.UBound()});
        for (std::int32_t t = 0; t <= n; ++t) {
            const std::int32_t v[3] = {Tr.V1[std::size_t(t)], Tr.V2[std::size_t(t)], Tr.V3[std::size_t(t)]};
            if (!triangulo_valido(v[0], v[1], v[2], np)) continue;
            Triangulo_Modelo q{};
            for (int k = 0; k < 3; ++k) {
                q.x[k] = Pt.X[std::size_t(v[k])];
                q.y[k] = Pt.Y[std::size_t(v[k])];
                q.z[k] = Pt.z[std::size_t(v[k])];
            }
            f(q);
        }
    };
}

void pon_totales(const Totales_Volumen& t) {
    Vol_Terraplen = t.vol_terraplen;
    Vol_Desmonte = t.vol_desmonte;
    Sup_Terraplen = t.sup_terraplen;
    Sup_Desmonte = t.sup_desmonte;
    Sup_Sin_Terreno = t.sup_sin_terreno;
    Tri_Sin_Terreno = t.sin_terreno;
}

// The result drawing: samples as points of their difference, the grid
// triangles, the labels and the layers of cut, fill and no change. False
// when stopped.
bool dibujo_resultado(const Parametros_Volumen& q, const Muestras_Volumen& m, std::string& titulo,
                      std::string& documento, const Totales_Volumen* exactos) {
    M_Añade_planta(q.nombre, false);
    auto& D = Dibujo_Actual;
    Capas_crea("Terreno", true, rgb(64, 129, 0), 0, true, 0, false, false);
    Capas_crea("Terraplen", true, rgb(0, 0, 255), 0, true, 0, false, false);
    Capas_crea("Desmonte", true, rgb(255, 0, 0), 0, true, 0, false, false);
    // Terreno is the first of the three layers just made: if nocap is now 5, it is layer 3.
    const std::int32_t terreno = D.Cp.nocap - 2;
    const std::int32_t c = std::int32_t(m.size());
    Puntos_Redimensiona(c);
    auto& P = D.Pt;
    double minx = m.X.empty() ? 0 : m.X[0], miny = m.Y.empty() ? 0 : m.Y[0];
    for (std::int32_t i = 1; i <= c; ++i) {
        // Samples count from 0 and points from 1, slot 0 staying out of use. The triangles below
        // add 1 to their corners for the same reason.
        const std::size_t s = std::size_t(i - 1);
        P.Nmb[std::size_t(i)] = std::to_string(i);
        P.X[std::size_t(i)] = m.X[s];
        P.Y[std::size_t(i)] = m.Y[s];
        P.z[std::size_t(i)] = m.D(s);
        P.Codigo[std::size_t(i)] = Codigo_Muestra(m, s);
        P.CapaP[std::size_t(i)] = terreno;
        minx = std::min(minx, m.X[s]);
        miny = std::min(miny, m.Y[s]);
    }
    auto& T = D.Tr;
    // A last index, not a count: 5 triangles give 4. None gives -1, hence the max when the arrays
    // are sized.
    T.NoTri = std::int32_t(m.tri.size()) - 1;
    for (VArray<std::int32_t>* V : {&T.V1, &T.V2, &T.V3}) V->ReDim(std::max(T.NoTri, 0));
    for (std::size_t k = 0; k < m.tri.size(); ++k) {
        T.V1[k] = m.tri[k][0] + 1;
        T.V2[k] = m.tri[k][1] + 1;
        T.V3[k] = m.tri[k][2] + 1;
    }
    MDT_Modificado();

    Totales_Volumen t;
    std::string listado;
    {
        // The block closes the progress before the texts are written. A stop here leaves the new
        // drawing in place without totals or labels.
        Progreso_Volumen avance("Creando malla..", "Volumen de dos MDT ", std::int64_t(m.tri.size()));
        if (!Prismas_Volumen(m, t, q.listado ? &listado : nullptr, std::ref(avance))) return false;
    }
    // The grid (its interval in the title) draws the differences; the
    // totals, when given, are the surfaces' own.
    if (exactos) t = *exactos;
    pon_totales(t);
    titulo += " (cada " + S_FM0(q.intervalo, 2) + " metros)";
    Capas_crea("Volumen", true, rgb(255, 255, 255), 0, true, 0, false, false);
    const double h = q.altura;
    // The lines go below the lowest corner at 1.5 text heights from each other: with h = 2 they
    // sit 3, 6, 9 and 12 under miny.
    Crea_Texto(titulo, minx, miny - 1.5 * h, 0, h, "", 0, 0);
    Crea_Texto(Linea_Terraplen(t), minx, miny - 3 * h, 0, h, "", 0, 0);
    Crea_Texto(Linea_Desmonte(t), minx, miny - 4.5 * h, 0, h, "", 0, 0);
    if (t.sin_terreno) Crea_Texto(Linea_Sin_Terreno(t), minx, miny - 6 * h, 0, h, "", 0, 0);
    D.Pun.DibujaPtos = 0;

    // Each point on the layer of its rounded difference.
    const std::int32_t ultima = D.Cp.nocap;
    for (std::int32_t i = 1; i <= c; ++i) {
        // Goes through the printed text so that the layer agrees with the figure shown. 0.0094
        // becomes 0.009 and counts as no change; 0.0096 becomes 0.010 and counts as fill. This
        // changes only the drawing, as the totals are already taken.
        double z = S_Val(S_FM0(P.z[std::size_t(i)], 3));
        if (std::fabs(z) < 0.01) z = 0;
        P.z[std::size_t(i)] = z;
        P.CapaP[std::size_t(i)] = z == 0 ? ultima - 3 : z > 0 ? ultima - 2 : ultima - 1;
    }
    D.Tri.Contorno = 1;
    Velmora_Haz();
    // The header lives in the store's record only.
    auto& cb = Dibujos.D[std::size_t(Dibujos.a)].Cb;
    cb.Nombre = "Volumen";
    cb.Desmonte = Vol_Desmonte;
    cb.Terraplen = Vol_Terraplen;
    cb.ZEje = 0;
    documento = q.listado ? listado + Listado_Cierre(t) : Resumen_Volumen(titulo, t);
    return true;
}

// The closing steps: the picked drawing added in the polyline mode, the
// display of a cut-and-fill map, the document, the result current.
void cierra(std::int32_t modo, const std::string& documento) {
    // Noted before the calls below, which may change the current drawing; the last line returns to
    // it.
    const std::int32_t resultado = Dibujos.a;
    auto& D = Dibujo_Actual;
    if (modo > 0) {
        std::int16_t n = std::int16_t(modo);
        bool con_mdt = false;
        Sumar_Dibujo(n, con_mdt, true, false, false);
        Dibujos.D[std::size_t(resultado)].Cb.ZEje = 0;
    }
    D.Tri.DibujarTrianulos = 0;
    D.Tri.DibujarCurvado = 1;
    D.Tri.EstiloTriangulos = 3;
    D.Tri.DibujaCentroT = 0;
    D.Tri.ContornoCol = 0;
    D.Tri.EstiloCurvas = 1;
    D.Tri.Contorno = 1;
    D.Pun.DibujaPtos = 0;
    D.Pun.posNum = 1;
    Dato_Dibujo_Pon("Tierras", "1");
    Velmora_Haz();
    M_crea_Otro(documento, "");
    M_Dibujo_Pon(resultado, false);
}

}  // namespace

namespace {

// The run, measured inside the outline RX, RY when it has 3 corners or more.
void volumen_entre_modelos(std::int32_t modo, std::int32_t dibujo, const std::vector<double>& RX,
                           const std::vector<double>& RY) {
    // Cleared before any of the early returns, so a refused or abandoned run does not show old
    // totals.
    Vol_Terraplen = Vol_Desmonte = Sup_Terraplen = Sup_Desmonte = Sup_Sin_Terreno = 0;
    Tri_Sin_Terreno = 0;
    try {
        Parametros_Volumen q;
        q.intervalo = S_Val(lee("Intervalo"));
        q.altura = S_Val(lee("H Rotulac"));
        // Mode 0 asks for both models, and a positive mode names the final one and asks for the
        // initial. -1 measures quietly from `dibujo` to the last drawing. Other negative modes
        // carry the initial drawing times ten: -30 measures from drawing 3 to `dibujo`.
        if (modo >= 0) {
            if (!pide_parametros(modo, q)) return;
        } else {
            q.I = modo == -1 ? dibujo : vlm::CLng(-double(modo) / 10);
            q.F = modo == -1 ? Dibujos.N : dibujo;
            const std::string titulo = "Volumen entre dos MDT:";
            // Comes before nombre_de, which indexes the store without checking.
            if (q.I < 1 || q.I > Dibujos.N || q.F < 1 || q.F > Dibujos.N) {
                dialogos().MsgBox("Necesitas dos MDT", msg::Critical, titulo);
                return;
            }
            if (q.I == q.F) {
                dialogos().MsgBox("Los dos MDT tienen que ser diferentes", msg::Critical, titulo);
                return;
            }
            if (!(q.intervalo > 0)) {
                dialogos().MsgBox("El intervalo de cálculo tiene que ser mayor que 0", msg::Critical, titulo);
                return;
            }
            q.nombre = "Vol - " + nombre_de(dibujo);
        }
        // The grid over the final model, refused before anything is made or
        // kept when it would hold too many nodes.
        Haz_Dibujo_Actual();
        const Entidades_Ref rf = Dibujos.D[std::size_t(q.F)].Entidades();
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        const bool con_modelo = caja_modelo(rf.Tr, rf.Pt, x0, y0, x1, y1);
        if (con_modelo && RX.size() >= 3 && RX.size() == RY.size()) {
            // The grid only over the outline, a cell beyond it on every side.
            const double m = q.intervalo;
            const double a = *std::min_element(RX.begin(), RX.end()) - m, b = *std::max_element(RX.begin(), RX.end()) + m;
            const double c = *std::min_element(RY.begin(), RY.end()) - m, e = *std::max_element(RY.begin(), RY.end()) + m;
            // If the outline's box misses the model, the grid keeps the whole model.
            // Recorta_Muestras then finds nothing inside the outline, and the run ends with the
            // message for an empty grid.
            if (std::max(a, x0) <= std::min(b, x1) && std::max(c, y0) <= std::min(e, y1))
                x0 = std::max(a, x0), x1 = std::min(b, x1), y0 = std::max(c, y0), y1 = std::min(e, y1);
        }
        const Rejilla_Volumen r = Rejilla_Sobre(x0, y0, x1, y1, q.intervalo);
        // A model with no triangles also gives -1, from its inverted box. It is let through here
        // so that the user is not told to enlarge the interval; the check after the switch to q.F
        // ends that run.
        if (con_modelo && (r.nx < 0 || r.nodos() > kMaxNodosVolumen)) {
            dialogos().MsgBox("Con un intervalo de " + S_FM0(q.intervalo, 2) + " la malla tendría más de " +
                                  std::to_string(kMaxNodosVolumen) + " nodos.\r\nAumenta el intervalo de cálculo.",
                              msg::Critical, "Volumen entre dos MDT:");
            return;
        }
        // Only values that came from the dialog are kept, and only once the grid has been
        // accepted. The quiet modes leave the settings alone.
        if (modo >= 0) {
            R_Grabar_un_dato_en_Win("Velmora", "Volumen", "H Rotulac", q.altura);
            R_Grabar_un_dato_en_Win("Velmora", "Volumen", "Intervalo", q.intervalo);
        }
        const Busqueda_Por_Lotes lotes;
        M_Dibujo_Pon(q.F, false);
        std::string titulo = "Volumen entre " + nombre_de(q.F) + " y " + nombre_de(q.I);

        // The final model on the grid.
        if (Hay_MDT("Volumen:" + nombre_de(q.F) + " no tiene MDT creado") == 0 || !con_modelo) return;
        // The quiet mode (a platform's balance) measures the surfaces
        // themselves: the grid's cut of several per cent at the pad's edges
        // was more than the balance's tolerance.
        std::vector<Triangulo_Modelo> finales;
        // Copied out now, because the initial model is made current before these triangles are
        // used.
        if (modo == -1) triangulos_modelo(Dibujo_Actual.Tr, Dibujo_Actual.Pt)([&](const Triangulo_Modelo& t) { finales.push_back(t); });
        Muestras_Volumen m;
        {
            Progreso_Volumen avance("Calculando Malla cada " + S_FM0(q.intervalo, 2) + " metros", "Malla ", r.nodos());
            // The cells along the final model's outline count for their part on it.
            if (!Muestrea_Rejilla(r, cota_actual, m, std::ref(avance), triangulos_modelo(Dibujo_Actual.Tr, Dibujo_Actual.Pt)))
                return;
        }
        // Muestrea_Rejilla empties m when it starts, so the outline can only be set after it, and
        // it has to be there for Recorta_Muestras.
        m.RX = RX, m.RY = RY;
        Recorta_Muestras(m);
        if (m.tri.empty()) {
            dialogos().MsgBox("No hay MDT creado", msg::Information, "Volumen:Malla no tiene MDT creado");
            return;
        }
        // The initial model under every sample.
        M_Dibujo_Pon(q.I, false);
        if (Hay_MDT("Volumen:" + nombre_de(q.I) + " no tiene MDT creado") == 0) return;
        {
            Progreso_Volumen avance("Calculando el volumen de 2 MDT", "Volumen  dos MDT ", std::int64_t(m.size()));
            if (!Cotas_Iniciales(m, cota_actual, std::ref(avance))) return;
        }
        Totales_Volumen exactos;
        // Has to run while the initial model is current, thus before dibujo_resultado adds its own
        // drawing.
        if (modo == -1) exactos = Volumen_Entre_Triangulos(finales, triangulos_modelo(Dibujo_Actual.Tr, Dibujo_Actual.Pt));
        std::string documento;
        if (!dibujo_resultado(q, m, titulo, documento, modo == -1 ? &exactos : nullptr)) return;
        cierra(modo, documento);
    } catch (...) {
        // (A long process running at the failure has been ended by its scope.)
        informa(vlm::mensaje_de_error("Volumen_2_MDT  - Error nº ", vlm::error_de(std::current_exception())),
                "Velmora");
    }
}

}  // namespace

// An empty outline means the whole model is measured.
void Volumen_2_MDT(std::int32_t modo, std::int32_t dibujo) { volumen_entre_modelos(modo, dibujo, {}, {}); }

// Measures the current drawing, as the final model, inside one of its polylines; the dialog asks
// for the initial one. The outline is copied as coordinates first because the run switches
// drawings, after which point numbers would refer to something else.
void Volumen_Dentro_Pol(std::int32_t pol) {
    if (pol < 1 || pol > Dibujo_Actual.Cn.NoPoli) return;
    // The outline's corners, repeated ones and the closing one left out.
    // Keeping the triangles inside instead dropped the cells along it.
    std::vector<double> RX, RY;
    {
        const auto& c = Dibujo_Actual.Cn.Cn[std::size_t(pol)];
        const auto& P = Dibujo_Actual.Pt;
        for (std::int32_t k = 1; k <= c.nVer; ++k) {
            const std::int32_t v = c.Ver[std::size_t(k)];
            if (v < 1 || v > P.nPtos) continue;
            const double x = P.X[std::size_t(v)], y = P.Y[std::size_t(v)];
            // Only neighbours that coincide are merged. A corner the outline comes back to later
            // is kept, as it is part of its shape.
            if (!RX.empty() && x == RX.back() && y == RY.back()) continue;
            RX.push_back(x), RY.push_back(y);
        }
        // A closed square stored with 5 vertices is left with 4 corners; the clipping joins the
        // last to the first by itself.
        if (RX.size() > 1 && RX.front() == RX.back() && RY.front() == RY.back()) RX.pop_back(), RY.pop_back();
    }
    Haz_Dibujo_Actual();
    const std::int32_t a = Dibujos.a;
    // A full copy of the stored record, put back after the run, so that nothing the run writes
    // into it remains.
    const u_Velmora1 copia = Dibujos.D[std::size_t(a)];
    volumen_entre_modelos(a, 0, RX, RY);
    Dibujos.D[std::size_t(a)] = copia;
    // Still on the picked drawing (the run ended early): its model whole again.
    if (Dibujos.a == a) {
        Velmora_Lee1(false);
        redibuja();
    }
}
