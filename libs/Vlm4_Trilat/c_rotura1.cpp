/*
 * Forces break lines into an existing triangulation, so that each accepted segment becomes a side
 * of the model's triangles. The public entries copy the caller's arrays into a 1-based table plus
 * two sets of coordinates, queue segments in seg_, and have them forced one after another on that
 * same table. Forcing takes out the triangles a segment crosses, fills the cavity with as many new
 * ones and puts them in the freed slots. The table is then written back and compacted. Loading
 * must come first, since the point lookup, the splitting and the forcing all read the table and
 * coordinates.
 */
#include "libs/Vlm4_Trilat/c_rotura1.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <functional>
#include <set>

#include "common/errores.h"
#include "libs/Vlm4_Geo/malla_01mm.h"
#include "libs/Vlm4_Geo/predicados.h"
#include "libs/Vlm4_Trilat/entorno.h"
#include "libs/Vlm4_Trilat/m_dibuja.h"
#include "libs/Vlm4_Trilat/m_sys.h"
#include "platform/dialogs/dialogos.h"
#include "platform/gdi/gdi.h"

namespace pred = vlm::geo::pred;

namespace {
// Half-width, in model units and on each axis, of the square within which a point is taken for a
// corner of the model.
constexpr double kCerca = 0.001;
const char* const kTitulo = "Línea de rotura:";

// A negative colour or a width of zero or less leaves that setting as it is, so pluma(-1, 5)
// changes only the width. Without a surface it does nothing, which lets the forcing run undrawn.
void pluma(std::int32_t color, std::int32_t ancho) {
    if (auto* s = vlm::trilat::Contexto_Dibujo().Draww) {
        if (color >= 0) s->ForeColor = color;
        if (ancho > 0) s->DrawWidth = ancho;
    }
}
void redibujo(bool si) {
    if (auto* s = vlm::trilat::Contexto_Dibujo().Draww) s->AutoRedraw = si;
}
}  // namespace

// Replaces the whole drawing context shared by the library, not a copy held by this object, so the
// drawing calls made later from here use these values. The surface is held by pointer and not
// owned. The progress bar is ignored.
void c_Rotura1::Param_Dibujo(double oX1, double oY1, double EE1, double altoY, vlm::platform::Superficie* Draww,
                             vlm::platform::BarraProgreso*) {
    auto& c = vlm::trilat::Contexto_Dibujo();
    c = {oX1, oY1, EE1, altoY, Draww};
}

// The colour is kept in tricolor_ because the pen is set again around each run of forcing, long
// after this call.
void c_Rotura1::Param_Dibujo1(double oX1, double oY1, double EE1, double altoY, vlm::platform::Superficie* Draww,
                              std::int32_t tricolor, vlm::platform::BarraProgreso* p) {
    Param_Dibujo(oX1, oY1, EE1, altoY, Draww, p);
    tricolor_ = tricolor;
}

// Classifies two segments: 3 the same segment in either direction, 2 one common end, 1 no contact,
// 0 any other contact. The order of the tests matters: equal segments also share ends, and
// segments with a common end also touch, so each case must be ruled out before the next. For
// example (0,0)-(4,4) against (0,4)-(4,0) gives 0, and against (4,4)-(9,0) gives 2. Ends are
// compared exactly, without tolerance.
std::int32_t c_Rotura1::Relacion_2Segmentos(double X1, double Y1, double X2, double Y2, double X3, double Y3,
                                            double X4, double Y4) {
    auto eq = [](double a, double b, double c, double d) { return a == c && b == d; };
    if ((eq(X1, Y1, X3, Y3) && eq(X2, Y2, X4, Y4)) || (eq(X3, Y3, X2, Y2) && eq(X1, Y1, X4, Y4))) return 3;
    if (eq(X1, Y1, X3, Y3) || eq(X1, Y1, X4, Y4) || eq(X2, Y2, X3, Y3) || eq(X2, Y2, X4, Y4)) return 2;
    return pred::cruce_segmentos(X1, Y1, X2, Y2, X3, Y3, X4, Y4) == pred::Cruce::Ninguno ? 1 : 0;
}

// Compares segments given by point numbers, on the lattice coordinates: two points that fall on
// the same lattice node count as one common end here even when their numbers differ.
std::int32_t c_Rotura1::rel(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) const {
    return Relacion_2Segmentos(MX_.at(a), MY_.at(a), MX_.at(b), MY_.at(b), MX_.at(c), MY_.at(c), MX_.at(d), MY_.at(d));
}

// Vert is a closed ring: entries 0 to nVrt, with the first corner repeated at the end, and nVrt
// distinct steps. Loc is written only in two cases, 0 for a ring with fewer than three steps and 2
// for a point equal to a corner; both return false. Otherwise the caller's value in Loc stays as
// it was.
bool c_Rotura1::Pto_en_Poligono(const std::vector<std::int32_t>& Vert, std::int32_t nVrt, double xPt, double yTt,
                                std::int32_t* Loc) const {
    if (nVrt < 3) {
        if (Loc) *Loc = 0;
        return false;
    }
    for (std::int32_t i = 0; i <= nVrt; ++i)
        if (xPt == X_.at(Vert.at(i)) && yTt == Y_.at(Vert.at(i))) {
            if (Loc) *Loc = 2;
            return false;
        }
    const double x0 = X_.at(Vert[0]), y0 = Y_.at(Vert[0]);
    // Works in whole hundredths measured from the first corner, rounding down: 1.237 becomes 123
    // and -0.001 becomes -1. The test is written negated so that a NaN, which fails every
    // comparison, raises the overflow error too instead of reaching the integer cast.
    auto grid = [](double v) {
        const double g = std::floor(v * 100);
        if (!(std::fabs(g) <= 2147483647.0)) throw vlm::VbError(6, "Desbordamiento", vlm::trilat::kLibreria);
        return static_cast<std::int64_t>(g);
    };
    std::vector<std::int64_t> px(nVrt), py(nVrt);
    // The ring's corners 1 to nVrt are enough, as entry 0 repeats the last one.
    for (std::int32_t i = 0; i < nVrt; ++i) {
        px[i] = grid(X_.at(Vert.at(i + 1)) - x0);
        py[i] = grid(Y_.at(Vert.at(i + 1)) - y0);
    }
    return pred::punto_en_poligono<std::int64_t>(px.data(), py.data(), px.size(), grid(xPt - x0), grid(yTt - y0)) ==
           pred::Posicion::Dentro;
}

// nTri is the last index of the caller's zero-based arrays, so nTri = 3 means four triangles,
// loaded into slots 1 to 4. With mira_lado it returns false as soon as a triangle already has a-b
// as a side: there is nothing to force, and the points have not been loaded by then, so the caller
// must stop.
bool c_Rotura1::tablas(std::int32_t nPt, const VArray<double>& X1, const VArray<double>& Y1, std::int32_t nTri,
                       const VArray<std::int32_t>& V1, const VArray<std::int32_t>& V2, const VArray<std::int32_t>& V3,
                       std::int32_t a, std::int32_t b, bool mira_lado) {
    const std::int32_t nTab = nTri + 1;
    tab_.assign(static_cast<std::size_t>(nTab) + 1, Tri{});
    for (std::int32_t c = 1; c <= nTab; ++c) {
        Tri& t = tab_[c];
        t.V1 = V1.vec().at(c - 1), t.V2 = V2.vec().at(c - 1), t.V3 = V3.vec().at(c - 1);
        // Keeps the caller's index, which is where the slot is written back whatever happens to
        // its corners.
        t.N = c - 1;
        // A negative corner marks an empty slot; the steps that index coordinates by corner skip
        // it, as -1 is no valid position.
        t.Anulado = t.V1 < 0 || t.V2 < 0 || t.V3 < 0;
        if (mira_lado) {
            auto lado = [&](std::int32_t p, std::int32_t q) { return (p == a && q == b) || (p == b && q == a); };
            if (lado(t.V1, t.V2) || lado(t.V1, t.V3) || lado(t.V2, t.V3)) return false;
        }
    }
    pon_puntos(nPt, X1, Y1);
    return true;
}

// Keeps each point twice under the same number. X_ and Y_ hold the model values, used for areas,
// distances and drawing; MX_ and MY_ hold them scaled to the integer lattice, which the geometric
// predicates read. Both pairs must be rebuilt together, or a predicate would judge another point
// than the one measured. Entry 0 is filler, as points count from 1.
void c_Rotura1::pon_puntos(std::int32_t nPt, const VArray<double>& X1, const VArray<double>& Y1) {
    X_.assign(static_cast<std::size_t>(nPt) + 1, 0);
    Y_.assign(static_cast<std::size_t>(nPt) + 1, 0);
    for (std::int32_t i = 1; i <= nPt; ++i) X_[i] = X1.vec().at(i), Y_[i] = Y1.vec().at(i);
    MX_.resize(X_.size());
    MY_.resize(Y_.size());
    for (std::size_t i = 0; i < X_.size(); ++i)
        MX_[i] = double(vlm::geo::Escala_01mm(X_[i])), MY_[i] = double(vlm::geo::Escala_01mm(Y_[i]));
}

// May change its argument: a point that is no corner itself is replaced by the first corner, in
// table order, lying within kCerca on both axes. With point 12 at (100.0004, 50) and corner 7 at
// (100, 50), P comes back as 7. Callers that need the number they were given must save it first.
bool c_Rotura1::Pto_en_Triangulacion(std::int32_t& P) const {
    for (std::size_t t = 1; t < tab_.size(); ++t)
        if (tab_[t].V3 == P || tab_[t].V2 == P || tab_[t].V1 == P) return true;
    if (P < 1 || P >= static_cast<std::int32_t>(X_.size())) return false;
    const double x = X_[P], y = Y_[P];
    for (std::size_t t = 1; t < tab_.size(); ++t)
        for (std::int32_t W : {tab_[t].V1, tab_[t].V2, tab_[t].V3}) {
            // Skips the -1 of empty slots and numbers outside the loaded points.
            if (W < 1 || W >= static_cast<std::int32_t>(X_.size())) continue;
            if (x - kCerca < X_[W] && X_[W] < x + kCerca && y - kCerca < Y_[W] && Y_[W] < y + kCerca) {
                P = W;
                return true;
            }
        }
    return false;
}

// A model corner lying exactly on the open segment would end up inside the
// cavity and drop out of the model: the segment is forced in pieces through
// such corners instead, in order along it.
void c_Rotura1::parte_en_puntos(std::int32_t a, std::int32_t b) {
    std::set<std::int32_t> vistos;
    std::vector<std::pair<double, std::int32_t>> en;
    const double ax = MX_[a], ay = MY_[a], bx = MX_[b], by = MY_[b];
    for (std::size_t t = 1; t < tab_.size(); ++t) {
        if (tab_[t].Anulado) continue;
        for (std::int32_t W : {tab_[t].V1, tab_[t].V2, tab_[t].V3}) {
            // A corner belongs to several triangles; the set lets it in once, otherwise the chain
            // would hold a segment from a point to itself.
            if (W == a || W == b || !vistos.insert(W).second) continue;
            const double wx = MX_.at(W), wy = MY_.at(W);
            // A corner that shares a lattice node with an end is left out, since the piece between
            // them would have no length on the lattice.
            if (pred::en_segmento(ax, ay, bx, by, wx, wy) && !(wx == ax && wy == ay) && !(wx == bx && wy == by))
                en.emplace_back(std::hypot(wx - ax, wy - ay), W);
        }
    }
    std::sort(en.begin(), en.end());
    std::int32_t p = a;
    for (const auto& [d, W] : en) {
        seg_.emplace_back(p, W);
        p = W;
    }
    seg_.emplace_back(p, b);
}

// Reports one segment both ways: a message box at once and a line added to motivo_. The text
// accumulates over a run, one line per segment, which is why the entries clear it at their start.
void c_Rotura1::no_forzada(std::int32_t a, std::int32_t b, const std::string& porque) {
    const std::string t = "No se ha podido forzar la línea de rotura " + std::to_string(a) + " - " +
                          std::to_string(b) + ": " + porque;
    if (!motivo_.empty()) motivo_ += "\n";
    motivo_ += t;
    vlm::platform::dialogos().MsgBox(t, vlm::platform::msg::Exclamation, kTitulo);
}

// Chains the uncrossed sides of the removed triangles into the outline of the cavity. If 1-4
// crosses the side 2-3 of triangles (1,2,3) and (2,4,3), the sides kept are 1-2, 1-3, 2-4 and 4-3,
// and the chain comes out as 1, 2, 4, 3, 1 with nVrt = 4. It stops when no unused side continues
// the chain, which does not prove that it closed; the caller checks that the last entry equals the
// first.
void c_Rotura1::Ruptura_Contorno(std::int32_t nT, const std::vector<Tri>& Tq, std::int32_t& nVrt,
                                 std::vector<std::int32_t>& Vert) const {
    if (nT <= 0) return;
    std::vector<Lado> B(1);
    for (std::int32_t c = 1; c <= nT; ++c) {
        const Tri& t = Tq[c];
        if (!t.Cruza12) B.push_back({false, t.V1, t.V2});
        if (!t.Cruza13) B.push_back({false, t.V1, t.V3});
        if (!t.Cruza23) B.push_back({false, t.V2, t.V3});
    }
    const std::size_t i = B.size() - 1;
    Vert.assign(i + 1, 0);
    nVrt = 0;
    if (i == 0) return;
    Vert[0] = B[1].A;
    if (i >= 1 && Vert.size() > 1) Vert[1] = B[1].B;
    bool anade = true;
    while (anade) {
        anade = false;
        // The search starts again from the first side after each link, because a side passed over
        // earlier may continue the new end.
        for (std::size_t k = 1; k <= i; ++k) {
            if (B[k].Usado) continue;
            const std::int32_t u = Vert[nVrt];
            if ((B[k].A == u && B[k].B != u) || (B[k].B == u && B[k].A != u)) {
                if (static_cast<std::size_t>(nVrt + 1) >= Vert.size()) Vert.resize(nVrt + 2);
                Vert[++nVrt] = B[k].A == u ? B[k].B : B[k].A;
                B[k].Usado = true;
                anade = true;
                break;
            }
        }
    }
}

// Builds the list of sides from which the fill is formed: the segment first, then the outline,
// then every diagonal that can be added without conflict. It is greedy, so a diagonal accepted
// early blocks the later ones that cross it. For the outline 1, 2, 4, 3, 1 and segment 1-4 the
// list is 1-4, 2-4, 4-3, 3-1, 1-2, and the candidate 2-3 is refused because it crosses 1-4.
void c_Rotura1::Ruptura_Diagonales(std::int32_t P1, std::int32_t P2, std::int32_t nVrt,
                                   const std::vector<std::int32_t>& Vert, std::int32_t& nLados,
                                   std::vector<Lado>& Lados) const {
    std::vector<bool> hecho(static_cast<std::size_t>(nVrt) + 1, false);
    // The ends of the segment are not tried as targets, since P1-P2 is already side 1.
    for (std::int32_t i = 1; i <= nVrt; ++i) hecho[i] = Vert[i] == P1 || Vert[i] == P2;
    Lados.assign(static_cast<std::size_t>(nVrt) + 2, Lado{});
    nLados = nVrt + 1;
    Lados[1] = {false, P1, P2};
    for (std::int32_t i = 2; i <= nVrt; ++i) Lados[i] = {false, Vert[i - 1], Vert[i]};
    Lados[nVrt + 1] = {false, Vert[nVrt], Vert[1]};
    // Meeting a side (0) or repeating it (3) rules a candidate out; sharing an end with it (2) is
    // what neighbouring sides do and is allowed.
    auto conflicto = [](std::int32_t r) { return r == 0 || r == 3; };
    // A diagonal that meets no side lies wholly inside or wholly outside the outline, so its
    // middle point decides. This matters where the outline is concave.
    auto medio_dentro = [&](std::int32_t E, std::int32_t W) {
        std::int32_t loc = 0;
        return Pto_en_Poligono(Vert, nVrt, (X_.at(E) + X_.at(W)) / 2, (Y_.at(E) + Y_.at(W)) / 2, &loc);
    };
    auto prueba = [&](std::int32_t E, std::int32_t W, bool con_contorno) {
        if (con_contorno)
            for (std::int32_t j = 2; j <= nVrt; ++j)
                if (conflicto(rel(Vert[j - 1], Vert[j], E, W))) return;
        for (std::int32_t k = 1; k <= nLados; ++k)
            if (conflicto(rel(E, W, Lados[k].A, Lados[k].B))) return;
        if (!medio_dentro(E, W)) return;
        // nLados must stay the last index of Lados, whose entry 0 is unused.
        ++nLados;
        Lados.push_back({false, E, W});
    };
    // Diagonals from the two ends of the segment are tried before those between other corners, so
    // they win when both would fit.
    for (std::int32_t i = 1; i <= nVrt; ++i) {
        if (hecho[i]) continue;
        prueba(P1, Vert[i], true);
        prueba(P2, Vert[i], true);
    }
    for (std::int32_t i = 1; i <= nVrt; ++i)
        for (std::int32_t j = i + 1; j <= nVrt; ++j) prueba(Vert[i], Vert[j], false);
}

// Reads the triangles out of the list of sides: for a side a-b, any point joined to both a and b
// closes one. With the sides 1-4, 2-4, 4-3, 3-1 and 1-2, side 1-4 yields (1,4,3) and (1,4,2). At
// most nT results are stored, and the slots left over are marked with -1, so that the caller can
// tell a short fill by counting.
void c_Rotura1::Ruptura_Forma_Triangulos(std::int32_t nLados, const std::vector<Lado>& Lados, std::int32_t nT,
                                         std::vector<Tri>& Tq) const {
    std::vector<std::int32_t> A(nLados + 1), B(nLados + 1);
    for (std::int32_t k = 1; k <= nLados; ++k) A[k] = Lados[k].A, B[k] = Lados[k].B;
    struct T3 {
        std::int32_t a, b, c;
    };
    std::vector<T3> NT;
    // Points n, m on one ray from v: collinear with it and on the same side.
    auto mismo_rayo = [&](std::int32_t v, std::int32_t n, std::int32_t m) {
        if (pred::orient2d(MX_[v], MY_[v], MX_[n], MY_[n], MX_[m], MY_[m]) != 0) return false;
        return (MX_[n] - MX_[v]) * (MX_[m] - MX_[v]) + (MY_[n] - MY_[v]) * (MY_[m] - MY_[v]) > 0;
    };
    for (std::int32_t i = 1; i <= nLados; ++i) {
        const std::int32_t a = A[i], b = B[i];
        std::vector<std::int32_t> NA, NB;
        std::vector<std::int32_t> excluidos;
        // Only later sides are searched, so a triangle is found once, from the lowest-numbered of
        // its three sides.
        for (std::int32_t j = i + 1; j <= nLados; ++j) {
            if (A[j] == a) NA.push_back(B[j]);
            else if (B[j] == a) NA.push_back(A[j]);
            if (A[j] == b) NB.push_back(B[j]);
            else if (B[j] == b) NB.push_back(A[j]);
        }
        // When two neighbours of v lie on the same ray, the farther one is excluded: its side runs
        // over the nearer point, and a triangle built on it would have that point on its border.
        auto lejanos = [&](std::int32_t v, const std::vector<std::int32_t>& N) {
            for (std::size_t x = 0; x < N.size(); ++x)
                for (std::size_t y = 0; y < N.size(); ++y) {
                    if (N[x] == N[y] || !mismo_rayo(v, N[x], N[y])) continue;
                    const double dx = std::hypot(X_[v] - X_[N[x]], Y_[v] - Y_[N[x]]);
                    const double dy = std::hypot(X_[v] - X_[N[y]], Y_[v] - Y_[N[y]]);
                    excluidos.push_back(dx > dy ? N[x] : N[y]);
                }
        };
        lejanos(a, NA);
        lejanos(b, NB);
        for (std::int32_t na : NA)
            for (std::int32_t nb : NB) {
                if (na != nb || na < 1) continue;
                const std::int32_t c = na;
                // Three points in line on the lattice have no area and would be a degenerate
                // triangle.
                if (pred::orient2d(MX_[a], MY_[a], MX_[b], MY_[b], MX_[c], MY_[c]) == 0) continue;
                if (std::find(excluidos.begin(), excluidos.end(), c) != excluidos.end()) continue;
                NT.push_back({a, b, c});
            }
    }
    for (std::size_t k = 0; k < NT.size(); ++k) {
        if (static_cast<std::int32_t>(k) + 1 <= nT) {
            Tri& t = Tq[k + 1];
            t.V1 = NT[k].a, t.V2 = NT[k].b, t.V3 = NT[k].c;
            pluma(vlm::trilat::kVerdeClaro, 5);
        } else {
            pluma(vlm::trilat::kBlanco, -1);
        }
        vlm::trilat::Dibuja_Triangulo(X_[NT[k].a], Y_[NT[k].a], X_[NT[k].b], Y_[NT[k].b], X_[NT[k].c], Y_[NT[k].c]);
    }
    for (std::int32_t k = static_cast<std::int32_t>(NT.size()) + 1; k <= nT; ++k) Tq[k].V1 = Tq[k].V2 = Tq[k].V3 = -1;
}

// The cavity of segment P1-P2 as the two chains of corners left and right of
// it, in the order its crossed sides meet the segment; each chain with the
// segment as base is filled by the corner whose circle through the base holds
// no other corner of the chain, recursively on both sides of it.
bool c_Rotura1::rellena_por_lados(std::int32_t P1, std::int32_t P2, std::int32_t nT, std::vector<Tri>& Tq) const {
    const double ax = MX_[P1], ay = MY_[P1], bx = MX_[P2], by = MY_[P2];
    struct Corte {
        double t;
        std::int32_t izq, der;
    };
    std::vector<Corte> cortes;
    std::set<std::pair<std::int32_t, std::int32_t>> vistos;
    for (std::int32_t k = 1; k <= nT; ++k) {
        const Tri& q = Tq[k];
        const std::int32_t v[3] = {q.V1, q.V2, q.V3};
        for (int i = 0; i < 3; ++i) {
            std::int32_t u = v[i], w = v[(i + 1) % 3];
            // Neighbouring triangles share a side; keyed by its lower and higher corner, it is cut
            // only once.
            if (!vistos.insert({std::min(u, w), std::max(u, w)}).second) continue;
            const int ou = pred::orient2d(ax, ay, bx, by, MX_[u], MY_[u]);
            const int ow = pred::orient2d(ax, ay, bx, by, MX_[w], MY_[w]);
            if (ou * ow >= 0) continue;
            if (pred::cruce_segmentos(ax, ay, bx, by, MX_[u], MY_[u], MX_[w], MY_[w]) != pred::Cruce::Propio) continue;
            // After the swap u is on the left of P1 to P2 and w on the right, whichever way the
            // triangle listed them.
            if (ou < 0) std::swap(u, w);
            // Parameter along the segment, for ordering only.
            const double dx = bx - ax, dy = by - ay, ex = MX_[w] - MX_[u], ey = MY_[w] - MY_[u];
            // The denominator cannot be zero here, as u and w lie strictly on opposite sides of
            // the segment. For P1 (0,0), P2 (10,0), u (4,3) and w (4,-3) it is -60, and t is -24 /
            // -60 = 0.4.
            const double den = dx * ey - dy * ex;
            const double t = ((MX_[u] - ax) * ey - (MY_[u] - ay) * ex) / den;
            cortes.push_back({t, u, w});
        }
    }
    // A segment running through nT triangles from corner to corner crosses the nT - 1 sides
    // between them; any other count means that the cavity is not such a strip.
    if (static_cast<std::int32_t>(cortes.size()) + 1 != nT) return false;
    std::sort(cortes.begin(), cortes.end(), [](const Corte& a, const Corte& b) { return a.t < b.t; });
    std::vector<std::int32_t> izq, der;
    for (const Corte& c : cortes) {
        // Consecutive cuts usually share a corner, so only changes are added. Cuts 5-6 and 5-7
        // give the chains {5} and {6, 7}: three corners, and therefore three triangles.
        if (izq.empty() || izq.back() != c.izq) izq.push_back(c.izq);
        if (der.empty() || der.back() != c.der) der.push_back(c.der);
    }
    // The shared exact predicates, on the lattice: d strictly inside the
    // circle through a, b and c.
    auto dentro = [&](std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
        // The sign of the circle test depends on the turning direction, so the three points are
        // first put counterclockwise.
        if (pred::orient2d(MX_[a], MY_[a], MX_[b], MY_[b], MX_[c], MY_[c]) < 0) std::swap(a, b);
        return pred::incircle(MX_[a], MY_[a], MX_[b], MY_[b], MX_[c], MY_[c], MX_[d], MY_[d]) > 0;
    };
    std::vector<std::array<std::int32_t, 3>> nuevos;
    // Each call makes one triangle on base a-b with corner c[e], then fills the corners before e
    // on base a-c[e] and those after it on base c[e]-b. An empty chain means the base is already
    // an outer side, and ends the recursion. The chain must be in order along the segment for this
    // split to hold.
    std::function<void(const std::int32_t*, std::size_t, std::int32_t, std::int32_t)> llena =
        [&](const std::int32_t* c, std::size_t n, std::int32_t a, std::int32_t b) {
            if (n == 0) return;
            std::size_t e = 0;
            for (std::size_t i = 1; i < n; ++i)
                if (c[i] != c[e] && c[i] != a && c[i] != b && dentro(a, b, c[e], c[i])) e = i;
            nuevos.push_back({a, b, c[e]});
            llena(c, e, a, c[e]);
            llena(c + e + 1, n - e - 1, c[e], b);
        };
    llena(izq.data(), izq.size(), P1, P2);
    llena(der.data(), der.size(), P1, P2);
    if (static_cast<std::int32_t>(nuevos.size()) != nT) return false;
    for (std::int32_t k = 1; k <= nT; ++k) {
        Tq[k].V1 = nuevos[k - 1][0], Tq[k].V2 = nuevos[k - 1][1], Tq[k].V3 = nuevos[k - 1][2];
    }
    return true;
}

// Forces one segment into the triangle table; false (table unchanged) when
// the cavity could not be filled with the segment as a side.
bool c_Rotura1::fuerza(std::int32_t P1, std::int32_t P2) {
    // Tq and donde run in parallel from 1: donde[k] is the table slot from which triangle Tq[k]
    // was taken.
    std::vector<Tri> Tq(1);
    std::vector<std::size_t> donde(1);
    paso_ = 3;
    for (std::size_t t = 1; t < tab_.size(); ++t) {
        Tri& e = tab_[t];
        if (e.Anulado) continue;
        paso_ = 4;
        Tri q = e;
        q.Cruza12 = q.Cruza13 = q.Cruza23 = false;
        bool fuera = false;
        auto saca = [&] {
            if (!fuera) {
                fuera = true;
                pluma(-1, 5);
                vlm::trilat::Dibuja_Triangulo(X_[e.V1], Y_[e.V1], X_[e.V2], Y_[e.V2], X_[e.V3], Y_[e.V3]);
            }
        };
        const std::int32_t r12 = rel(e.V1, e.V2, P1, P2);
        // A triangle that already has the segment as a side is not part of the cavity and stays in
        // place.
        if (r12 == 3) continue;
        if (r12 == 0) saca(), q.Cruza12 = true;
        const std::int32_t r23 = rel(e.V3, e.V2, P1, P2);
        if (r23 == 3) continue;
        if (r23 == 0) saca(), q.Cruza23 = true;
        const std::int32_t r13 = rel(e.V3, e.V1, P1, P2);
        if (r13 == 3) continue;
        if (r13 == 0) saca(), q.Cruza13 = true;
        if (fuera) {
            Tq.push_back(q);
            donde.push_back(t);
        }
        paso_ = 5;
    }
    const std::int32_t nT = static_cast<std::int32_t>(Tq.size()) - 1;
    // Crossing nothing, the segment is forced only if it is a side already:
    // ends that fall together on the lattice cross nothing and join nothing.
    if (nT == 0) {
        for (std::size_t t = 1; t < tab_.size(); ++t) {
            const Tri& e = tab_[t];
            if (e.Anulado) continue;
            const std::int32_t v[3] = {e.V1, e.V2, e.V3};
            for (int k = 0; k < 3; ++k)
                if ((v[k] == P1 && v[(k + 1) % 3] == P2) || (v[k] == P2 && v[(k + 1) % 3] == P1)) return true;
        }
        return false;
    }
    std::int32_t nVrt = 0, nLados = 0;
    std::vector<std::int32_t> Vert;
    std::vector<Lado> Lados;
    paso_ = 6;
    Ruptura_Contorno(nT, Tq, nVrt, Vert);
    // An outline that did not come back to its first corner, or has fewer than three sides,
    // encloses nothing to fill.
    if (nVrt < 3 || Vert[nVrt] != Vert[0]) return false;
    paso_ = 7;
    Ruptura_Diagonales(P1, P2, nVrt, Vert, nLados, Lados);
    std::vector<Tri> nuevo = Tq;
    paso_ = 8;
    Ruptura_Forma_Triangulos(nLados, Lados, nT, nuevo);
    // A sound fill: as many triangles as were taken out (no point lies inside
    // the cavity), covering the same area, the segment a side of one of them.
    auto area = [&](const Tri& t) {
        return std::fabs((X_[t.V2] - X_[t.V1]) * (Y_[t.V3] - Y_[t.V1]) - (X_[t.V3] - X_[t.V1]) * (Y_[t.V2] - Y_[t.V1]));
    };
    double a0 = 0;
    for (std::int32_t k = 1; k <= nT; ++k) a0 += area(Tq[k]);
    auto sano = [&](const std::vector<Tri>& n) {
        bool lado = false;
        std::int32_t llenos = 0;
        double a1 = 0;
        for (std::int32_t k = 1; k <= nT; ++k) {
            const Tri& t = n[k];
            if (t.V1 < 0) continue;
            ++llenos;
            if (pred::orient2d(MX_[t.V1], MY_[t.V1], MX_[t.V2], MY_[t.V2], MX_[t.V3], MY_[t.V3]) == 0) return false;
            a1 += area(t);
            auto es = [&](std::int32_t p, std::int32_t q) { return (p == P1 && q == P2) || (p == P2 && q == P1); };
            if (es(t.V1, t.V2) || es(t.V1, t.V3) || es(t.V2, t.V3)) lado = true;
        }
        // The tolerance is relative, since the areas are sums of rounded products: for a doubled
        // area of 2000 it admits a difference of 0.000002. The area catches overlaps and gaps that
        // a right count alone would let through.
        return llenos == nT && lado && std::fabs(a1 - a0) <= 1e-9 * a0;
    };
    if (!sano(nuevo)) {
        // The greedy diagonals cannot fill a cavity that is pinched round a
        // corner the segment passes by (two removed triangles sharing an
        // uncrossed side): fill the two sides of the segment instead.
        nuevo = Tq;
        if (!rellena_por_lados(P1, P2, nT, nuevo) || !sano(nuevo)) return false;
    }
    // The new triangles take over the slots of the removed ones, so the table neither grows nor
    // shrinks and each slot keeps its caller index.
    for (std::int32_t k = 1; k <= nT; ++k) {
        Tri& e = tab_[donde[k]];
        e.V1 = nuevo[k].V1, e.V2 = nuevo[k].V2, e.V3 = nuevo[k].V3;
        e.Anulado = e.V1 < 0;
    }
    return true;
}

// Forces the queued segments in order, each on the table left by the one before. An exception is
// caught per segment, so one that fails is reported and the rest are still tried. paso_ is updated
// along the way only to name the step in the log.
void c_Rotura1::Ruptura_Cambia_Triangulos() {
    // The log names the step that failed; the user is told that it failed,
    // not that the cavity could not be filled.
    auto falla = [&](std::int32_t a, std::int32_t b, bool avisa) {
        const vlm::ErrorInfo e = vlm::error_de(std::current_exception());
        vlm::trilat::ErrBox("*Ruptura_Cambia_Triangulos " + std::to_string(paso_) + " Error nº " +
                                std::to_string(e.numero) + ":" + e.descripcion,
                            "16", vlm::trilat::kLibreria, true);
        if (avisa)
            no_forzada(a, b, "falló al forzarla (Error nº " + std::to_string(e.numero) + ": " + e.descripcion + ")");
    };
    try {
        paso_ = 2;
        pluma(tricolor_, 1);
    } catch (...) {
        falla(0, 0, false);
    }
    for (const auto& [a, b] : seg_) {
        try {
            paso_ = 22;
            if (!fuerza(a, b)) no_forzada(a, b, "la cavidad que deja no se puede rellenar con ella como lado");
        } catch (...) {
            falla(a, b, true);
        }
    }
    try {
        paso_ = 9;
        pluma(tricolor_, -1);
    } catch (...) {
        falla(0, 0, false);
    }
}

// Puts each slot back at its caller index, then closes the gaps left by triangles with a -1
// corner, keeping the order. With nTri = 3 and index 1 empty, 0, 2 and 3 move to 0, 1 and 2 and
// nTri becomes 2; with none left it becomes -1. Moving in place loses nothing, as j never passes
// i.
void c_Rotura1::escribe(std::int32_t& nTri, VArray<std::int32_t>& V1, VArray<std::int32_t>& V2,
                        VArray<std::int32_t>& V3) const {
    for (std::size_t t = 1; t < tab_.size(); ++t) {
        const Tri& e = tab_[t];
        V1[e.N] = e.V1, V2[e.N] = e.V2, V3[e.N] = e.V3;
    }
    std::int32_t j = -1;
    for (std::int32_t i = 0; i <= nTri; ++i)
        if (V1[i] != -1 && V2[i] != -1 && V3[i] != -1) {
            ++j;
            V1[j] = V1[i], V2[j] = V2[i], V3[j] = V3[i];
        }
    nTri = j;
}

// Forces one segment after matching its ends to corners of the model and splitting it at the
// corners it passes through. If the segment is already a side, the arrays are left untouched.
void c_Rotura1::Calcula_Triang_con_Rotura(std::int32_t nPt, const VArray<double>& X1, const VArray<double>& Y1,
                                          const VArray<double>&, std::int32_t& nTri, VArray<std::int32_t>& V1,
                                          VArray<std::int32_t>& V2, VArray<std::int32_t>& V3, std::int32_t Pto1,
                                          std::int32_t Pto2) {
    motivo_.clear();
    if (nTri < 1 || nPt < 3) return;
    if (!tablas(nPt, X1, Y1, nTri, V1, V2, V3, Pto1, Pto2, true)) return;
    // Saved before the lookup, which may replace the ends by nearby corners, so that the message
    // names the points the caller gave.
    const std::int32_t a0 = Pto1, b0 = Pto2;
    const bool f1 = Pto_en_Triangulacion(Pto1);
    const bool f2 = Pto_en_Triangulacion(Pto2);
    seg_.clear();
    if (f1 && f2 && Pto1 != Pto2) {
        parte_en_puntos(Pto1, Pto2);
        redibujo(false);
        Ruptura_Cambia_Triangulos();
    } else {
        // Silent in the original: the user's break line would be missing
        // from the model unnoticed.
        no_forzada(a0, b0, "sus extremos no son vértices del modelo");
    }
    escribe(nTri, V1, V2, V3);
    redibujo(true);
}

// Unlike the entry above, it takes the two ends as given, neither matching them to corners nor
// splitting the segment, and it logs a run-time error instead of letting it reach the caller. The
// last argument is not used.
void c_Rotura1::Calcula_Triang_con_Rotura1(std::int32_t nPt, const VArray<double>& X1, const VArray<double>& Y1,
                                           const VArray<double>&, std::int32_t& nTri, VArray<std::int32_t>& V1,
                                           VArray<std::int32_t>& V2, VArray<std::int32_t>& V3, std::int32_t Pto1,
                                           std::int32_t Pto2, std::int32_t&) {
    motivo_.clear();
    int paso = 0;
    try {
        if (nTri < 1 || nPt < 3) return;
        if (!tablas(nPt, X1, Y1, nTri, V1, V2, V3, Pto1, Pto2, true)) return;
        paso = 2;
        seg_.assign(1, {Pto1, Pto2});
        paso = 3;
        Ruptura_Cambia_Triangulos();
        paso = 4;
        escribe(nTri, V1, V2, V3);
        paso = 6;
        redibujo(true);
    } catch (...) {
        const vlm::ErrorInfo e = vlm::error_de(std::current_exception());
        vlm::trilat::ErrBox("* Calcula_Triang_con_Rotura1 " + std::to_string(paso) + " Error nº " +
                                std::to_string(e.numero) + ":" + e.descripcion,
                            "16", vlm::trilat::kLibreria, true);
    }
}

// Forces every segment of nPol polylines, numbered from 1, as are the vertices of each. All the
// segments are matched and queued against the table as loaded, and only then forced; this works
// because a fill reuses the corners of its cavity and adds none.
void c_Rotura1::Calcula_Triang_con_Polilineas(std::int32_t nPt, const VArray<double>& X1, const VArray<double>& Y1,
                                              const VArray<double>&, std::int32_t& nTri, VArray<std::int32_t>& V1,
                                              VArray<std::int32_t>& V2, VArray<std::int32_t>& V3, std::int32_t nPol,
                                              const VArray<udt_Conexion>& Pol) {
    namespace msg = vlm::platform::msg;
    motivo_.clear();
    if (nTri <= 0) {
        vlm::platform::dialogos().MsgBox("No hay triangulación", msg::Critical, "");
        return;
    }
    if (nPt <= 2) {
        vlm::platform::dialogos().MsgBox("No hay Puntos", msg::Critical, "");
        return;
    }
    // No single segment is given, so the search for an existing side is turned off; a segment that
    // is one already is recognised when it is forced.
    tablas(nPt, X1, Y1, nTri, V1, V2, V3, 0, 0, false);
    pluma(tricolor_, -1);
    redibujo(false);
    seg_.clear();
    for (std::int32_t j = 1; j <= nPol; ++j) {
        const udt_Conexion& p = Pol.vec().at(j);
        for (std::int32_t k = 1; k <= p.nVer - 1; ++k) {
            // Copies, because the lookup may change them and the caller's polyline is constant.
            std::int32_t a = p.Ver.vec().at(k), b = p.Ver.vec().at(k + 1);
            const bool fa = Pto_en_Triangulacion(a);
            const bool fb = Pto_en_Triangulacion(b);
            if (fa && fb) {
                // Two vertices matched to the same corner leave no segment to force.
                if (a != b) parte_en_puntos(a, b);
            } else {
                vlm::platform::dialogos().MsgBox("no existe la recta " + std::to_string(a) + " - " + std::to_string(b),
                                                 msg::OK, "");
            }
        }
    }
    Ruptura_Cambia_Triangulos();
    escribe(nTri, V1, V2, V3);
    redibujo(true);
}

// Only loads the points, replacing both sets of coordinates; the triangles passed are ignored and
// the table keeps its earlier contents.
void c_Rotura1::Mete_Triang_con_Rotura(std::int32_t nPt, const VArray<double>& X1, const VArray<double>& Y1,
                                       const VArray<double>&, std::int32_t, const VArray<std::int32_t>&,
                                       const VArray<std::int32_t>&, const VArray<std::int32_t>&) {
    if (nPt >= 3) {
        pon_puntos(nPt, X1, Y1);
    } else {
        vlm::platform::dialogos().MsgBox("No hay Puntos", vlm::platform::msg::Critical, "");
    }
}
