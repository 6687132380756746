/*
 * Copies, moves, mirrors and turns the current selection, and merges points that coincide. The
 * transformations start by marking every point that is selected or is a vertex of a selected
 * polyline, so a point reached by several routes is handled once. Polylines store point numbers,
 * so moving points moves every polyline that uses them, while texts carry their own coordinates
 * and are changed separately. Copying and moving take their offset from Insercion and reset it
 * afterwards. Turning needs Seleccion_Memoriza first, then any number of preview calls, then a
 * final one.
 */
#include "app/core/entities/seleccion_copia.h"

#include <array>
#include <cmath>
#include <algorithm>
#include <cstdint>
#include <exception>
#include <unordered_map>
#include <string>

#include "app/core/entities/borrar.h"
#include "app/core/entities/comun.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/model/arrastre.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/topografia.h"
#include "app/core/model/interaccion.h"
#include "common/texto.h"
#include "app/core/servicios/ordenes.h"

namespace {

// Indexed by point number, with entry 0 unused. Zero means not selected; otherwise the entry is
// the number that the point's copy will get.
std::vector<std::int32_t> marcas;

// Swallows any exception, so a step that fails does not stop the steps after it.
template <class F>
void sin_fallos(F&& f) noexcept {
    try {
        f();
    } catch (...) {
    }
}

// Works in two passes: the first flags points with -1, however often they occur, and the second
// numbers them in ascending order. With 10 points, of which 3 and 7 are selected, and count 0,
// they get 11 and 12 and count ends at 2. Polyline and point numbers out of range are ignored.
void marca(std::int32_t& count) {
    auto& D = Dibujo_Actual;
    const std::int32_t n = D.Pt.nPtos;
    marcas.assign(std::size_t(std::max(n, 0)) + 1, 0);
    auto señala = [&](std::int32_t p) {
        if (p >= 1 && p <= n) marcas[std::size_t(p)] = -1;
    };
    for (std::int32_t i = 1; i <= D.Sel_Pol.n; ++i) {
        const std::int32_t p = D.Sel_Pol.L[std::size_t(i)];
        if (p < 1 || p > D.Cn.NoPoli) continue;
        const auto& c = D.Cn.Cn[std::size_t(p)];
        for (std::int32_t v = 1; v <= c.nVer; ++v) señala(c.Ver[std::size_t(v)]);
    }
    for (std::int32_t i = 1; i <= D.Sel_Pun.n; ++i) señala(D.Sel_Pun.L[std::size_t(i)]);
    for (std::int32_t m = 1; m <= n; ++m)
        if (marcas[std::size_t(m)] != 0) marcas[std::size_t(m)] = n + ++count;
}

bool texto_valido(std::int32_t t) { return t >= 1 && t <= Dibujo_Actual.TeX.NoTex; }

}  // namespace

void Marca_seleccion_puntos_y_Pol(std::int32_t& count) {
    vlm::entidades::atrapa("Marca_seleccion_puntos_y_Pol - Error nº ", [&] { marca(count); });
}

const std::vector<std::int32_t>& Marcas_Seleccion() { return marcas; }
// Zeroes the marks but keeps the vector's size, so indexing by point number still works.
void Marcas_Seleccion_Vacia() { std::fill(marcas.begin(), marcas.end(), 0); }

// The points are copied first, then the polylines, whose vertices are translated through the
// marks, then the texts. The selection lists are not changed and go on naming the originals.
void Copiar_seleccion_ya() {
    vlm::entidades::atrapa("Copiar_seleccion_ya - Error nº ", [&] {
        auto& D = Dibujo_Actual;
        std::int32_t count = 0;
        marca(count);
        const double dX = Insercion.X, dY = Insercion.Y;
        // Fixed before any point is created, so the loop does not run into its own copies.
        const std::int32_t n = D.Pt.nPtos;
        for (std::int32_t m = 1; m <= n; ++m) {
            // Ascending order is essential: marca handed out the new numbers in that order, and
            // the polylines below rely on each created point having received the number in its
            // mark.
            if (marcas[std::size_t(m)] == 0) continue;
            const auto k = std::size_t(m);
            // Copied before the call: Punto_crea may grow the arrays.
            const double X = D.Pt.X[k] + dX, Y = D.Pt.Y[k] + dY, Z = D.Pt.z[k];
            const std::string codigo = D.Pt.Codigo[k];
            const std::int32_t capa = D.Pt.CapaP[k];
            Punto_crea("", X, Y, Z, codigo, capa);
        }
        for (std::int32_t i = 1; i <= D.Sel_Pol.n; ++i) {
            const std::int32_t p = D.Sel_Pol.L[std::size_t(i)];
            if (p < 1 || p > D.Cn.NoPoli) continue;
            // Taken by value, since creating the new polyline may resize the array it comes from.
            const udt_Conexion c = D.Cn.Cn[std::size_t(p)];
            VArray<std::int32_t> lista;
            lista.ReDim(c.nVer);
            lista[0] = c.Ver[0];
            for (std::int32_t v = 1; v <= c.nVer; ++v) {
                const std::int32_t q = c.Ver[std::size_t(v)];
                // A vertex that names no existing point becomes 0 in the copy.
                lista[std::size_t(v)] = q >= 1 && q <= n ? marcas[std::size_t(q)] : 0;
            }
            Pol_crea_Copia(c.nVer, lista, c.Capa);
            D.Cn.Cn[std::size_t(D.Cn.NoPoli)].col = 0;
        }
        auto& tx = D.TeX;
        const std::int32_t s = D.Sel_Tex.n, t = tx.NoTex;
        if (s > 0) {
            tx.TeX.ReDimPreserve(t + s);
            for (std::int32_t b = 1; b <= s; ++b) {
                const std::int32_t o = D.Sel_Tex.L[std::size_t(b)];
                // An invalid selection entry yields a blank text, so the copies still fill
                // positions t + 1 to t + s without gaps.
                T_Texto x = texto_valido(o) ? tx.TeX[std::size_t(o)] : T_Texto{};
                x.X1 += dX, x.Y1 += dY, x.X2 += dX, x.Y2 += dY;
                // The comma keeps both additions under the condition: for plain texts of type "0"
                // the third point is left alone.
                if (x.Tipo != "0") x.X3 += dX, x.Y3 += dY;
                tx.TeX[std::size_t(t + b)] = x;
            }
            tx.NoTex = t + s;
        }
        Insercion.X = Insercion.Y = 0;
    });
}

// Each step is guarded on its own, so the offset is reset and the command cancelled even when
// moving the points or texts fails. Heights are not touched, and an unselected polyline that
// shares a moved point changes shape with it.
void Mover_seleccion_ya() {
    auto& D = Dibujo_Actual;
    std::int32_t count = 0;
    sin_fallos([&] { marca(count); });
    const double dX = Insercion.X, dY = Insercion.Y;
    sin_fallos([&] {
        for (std::int32_t m = 1; m < std::int32_t(marcas.size()) && m <= D.Pt.nPtos; ++m) {
            if (marcas[std::size_t(m)] == 0) continue;
            D.Pt.X[std::size_t(m)] += dX;
            D.Pt.Y[std::size_t(m)] += dY;
            // Clearing the mark as soon as its point has moved leaves no stale marks behind for
            // readers of Marcas_Seleccion.
            marcas[std::size_t(m)] = 0;
        }
    });
    sin_fallos([&] {
        for (std::int32_t i = 1; i <= D.Sel_Tex.n; ++i) {
            const std::int32_t t = D.Sel_Tex.L[std::size_t(i)];
            if (!texto_valido(t)) continue;
            T_Texto& x = D.TeX.TeX[std::size_t(t)];
            x.X1 += dX, x.X2 += dX, x.X3 += dX;
            x.Y1 += dY, x.Y2 += dY, x.Y3 += dY;
        }
    });
    Insercion.X = Insercion.Y = 0;
    sin_fallos([] {
        if (auto& f = vlm::servicio_ordenes().Orden_Anula) f(true);
    });
}

namespace {

// The mirror of (x, y) about the line through A and B.
void refleja(double& x, double& y, double ax, double ay, double bx, double by) {
    // The squared length l must not be zero, which the caller checks. With A (0,0), B (0,1000) and
    // the point (3,4), t is 0.004, the foot of the perpendicular is (0,4) and the result is
    // (-3,4).
    const double dx = bx - ax, dy = by - ay, l = dx * dx + dy * dy;
    const double t = ((x - ax) * dx + (y - ay) * dy) / l;
    const double fx = ax + t * dx, fy = ay + t * dy;
    x = 2 * fx - x;
    y = 2 * fy - y;
}

}  // namespace

// An empty modo mirrors about the line through the two given points. "X" and "XP" use a vertical
// axis through (X, Y), "Y" and "YP" a horizontal one, and the "P" forms then add a slope that
// grows with distance from the axis.
void Simetria_seleccion(bool copia, const std::string& modo, double X, double Y, double X2, double Y2) {
    vlm::entidades::atrapa("Simetria_seleccion " + modo + " - Error nº ", [&] {
        auto& D = Dibujo_Actual;
        // Taken before copying, so points numbered above p0 are exactly the copies.
        const std::int32_t p0 = D.Pt.nPtos;
        if (copia) {
            // With a zero offset the copies land on top of the originals.
            Insercion.X = Insercion.Y = 0;
            Copiar_seleccion_ya();
        }
        // The second axis point only sets a direction: refleja divides by the squared length, so
        // 1000 or 100 gives the same mirror.
        double ax = X, ay = Y, bx = X, by = Y, pendiente = 0;
        if (modo.empty()) {
            bx = X2, by = Y2;
        } else if (modo == "X" || modo == "XP") {
            by = Y + (modo == "X" ? 1000 : 100);
        } else {
            bx = X + (modo == "Y" ? 1000 : 100);
        }
        if (modo == "XP" || modo == "YP") {
            std::string t = "2";
            std::string titulo = modo == "XP" ? "Indica la pendiente(%) de la simetria en X"
                                              : "indica la pendiente(%) de la simetria en Y";
            const std::string r = Pide_Texto(t, titulo);
            const auto leido = Numero_Respondido(r, titulo);
            if (!leido) return;
            pendiente = *leido;
        }
        // Two equal points define no axis, and refleja would divide by zero.
        if (ax == bx && ay == by) return;
        std::int32_t count = 0;
        // Marked again because copying has raised the number of points; the marks must cover the
        // new ones too.
        marca(count);
        auto& P = D.Pt;
        if (!modo.empty()) {
            for (std::int32_t m = p0 + 1; m <= P.nPtos; ++m) {
                refleja(P.X[std::size_t(m)], P.Y[std::size_t(m)], ax, ay, bx, by);
                if (std::size_t(m) < marcas.size()) marcas[std::size_t(m)] = 0;
            }
        } else {
            // Here the marked originals are mirrored, and any copies stay behind in the old place.
            for (std::int32_t m = 1; m < std::int32_t(marcas.size()) && m <= P.nPtos; ++m) {
                if (marcas[std::size_t(m)] == 0) continue;
                refleja(P.X[std::size_t(m)], P.Y[std::size_t(m)], ax, ay, bx, by);
                marcas[std::size_t(m)] = 0;
            }
        }
        for (std::int32_t i = 1; i <= D.Sel_Tex.n; ++i) {
            const std::int32_t t = D.Sel_Tex.L[std::size_t(i)];
            if (!texto_valido(t)) continue;
            T_Texto& x = D.TeX.TeX[std::size_t(t)];
            refleja(x.X1, x.Y1, ax, ay, bx, by);
            refleja(x.X2, x.Y2, ax, ay, bx, by);
            refleja(x.X3, x.Y3, ax, ay, bx, by);
        }
        // Runs after mirroring and shifts by distance from the axis: at 2 percent, a point 5 away
        // moves by 0.1. Other modes pass through unchanged.
        for (std::int32_t m = p0 + 1; m <= P.nPtos; ++m) {
            if (modo == "XP") P.Y[std::size_t(m)] += std::fabs(P.X[std::size_t(m)] - ax) * pendiente / 100;
            else if (modo == "YP") P.X[std::size_t(m)] += std::fabs(P.Y[std::size_t(m)] - ay) * pendiente / 100;
        }
    });
}

// Merges each listed point into a staying point within the tolerance, measured in three
// dimensions, and returns how many were removed. Points not listed are never removed, but they can
// receive others. When something is merged, the current selection is replaced.
std::int32_t Une_Puntos_Repetidos(const std::vector<std::int32_t>& puntos, double tolerancia) {
    auto& D = Dibujo_Actual;
    const auto& P = D.Pt;
    const std::int32_t n = P.nPtos;
    // Written as a negation so that a NaN tolerance is refused along with zero and negative ones.
    if (n < 2 || puntos.empty() || !(tolerancia > 0)) return 0;
    std::vector<char> candidato(std::size_t(n) + 1, 0);
    for (const std::int32_t c : puntos)
        if (c >= 1 && c <= n) candidato[std::size_t(c)] = 1;
    // The points that stay, in cells of the tolerance's size.
    auto celda = [&](double v) { return static_cast<std::int64_t>(std::floor(v / tolerancia)); };
    // Different cells may share a key; that costs only extra comparisons, because the real
    // distance is checked before merging.
    auto clave = [](std::int64_t i, std::int64_t j) { return (i * 73856093) ^ (j * 19349663); };
    std::unordered_multimap<std::int64_t, std::int32_t> celdas;
    auto guarda = [&](std::int32_t p) {
        celdas.emplace(clave(celda(P.X[std::size_t(p)]), celda(P.Y[std::size_t(p)])), p);
    };
    // Unlisted points are filed before any candidate is examined, so candidates can merge into
    // them whatever their numbers.
    for (std::int32_t p = 1; p <= n; ++p)
        if (!candidato[std::size_t(p)]) guarda(p);
    std::vector<std::int32_t> nuevo(std::size_t(n) + 1);
    for (std::int32_t p = 0; p <= n; ++p) nuevo[std::size_t(p)] = p;
    std::vector<std::int32_t> quitar;
    for (const std::int32_t c : puntos) {
        if (c < 1 || c > n || nuevo[std::size_t(c)] != c) continue;
        const double x = P.X[std::size_t(c)], y = P.Y[std::size_t(c)], z = P.z[std::size_t(c)];
        std::int32_t destino = 0;
        // Cells are as wide as the tolerance, so a match is at most one cell away on each axis.
        // With 0.01, x = 1.009 falls in cell 100 and 1.011 in cell 101. The first match found is
        // taken, not the nearest.
        for (std::int64_t i = celda(x) - 1; i <= celda(x) + 1 && destino == 0; ++i)
            for (std::int64_t j = celda(y) - 1; j <= celda(y) + 1 && destino == 0; ++j) {
                const auto r = celdas.equal_range(clave(i, j));
                for (auto k = r.first; k != r.second; ++k) {
                    const auto t = std::size_t(k->second);
                    const double dx = P.X[t] - x, dy = P.Y[t] - y, dz = P.z[t] - z;
                    if (std::sqrt(dx * dx + dy * dy + dz * dz) <= tolerancia) {
                        destino = k->second;
                        break;
                    }
                }
            }
        if (destino == 0) {
            // A candidate without a match stays and is filed, so that later candidates can merge
            // into it. Targets are thus points already filed as staying.
            guarda(c);
            continue;
        }
        nuevo[std::size_t(c)] = destino;
        quitar.push_back(c);
    }
    if (quitar.empty()) return 0;
    // Polylines and triangles must be redirected before the points are deleted, or they would
    // still refer to points that are going.
    for (std::int32_t k = 1; k <= D.Cn.NoPoli; ++k) {
        auto& c = D.Cn.Cn[std::size_t(k)];
        for (std::int32_t l = 1; l <= c.nVer; ++l) {
            const std::int32_t v = c.Ver[std::size_t(l)];
            if (v >= 1 && v <= n) c.Ver[std::size_t(l)] = nuevo[std::size_t(v)];
        }
    }
    auto& T = D.Tr;
    // Triangles are counted from 0 up to and including NoTri, limited by the array's real upper
    // bound.
    for (std::int32_t t = 0; t <= T.NoTri && t <= T.V1.UBound(); ++t)
        for (auto* V : {&T.V1, &T.V2, &T.V3}) {
            const std::int32_t v = (*V)[std::size_t(t)];
            if (v >= 1 && v <= n) (*V)[std::size_t(t)] = nuevo[std::size_t(v)];
        }
    // Nothing refers to them now: only the points go.
    auto& S = D.Sel_Pun;
    S.n = std::int32_t(quitar.size());
    S.L.ReDim(S.n);
    for (std::int32_t i = 0; i < S.n; ++i) S.L[std::size_t(i + 1)] = quitar[std::size_t(i)];
    // Sel_elimina works from the selection, so what the user had selected of other kinds is
    // emptied first to keep it out of the deletion.
    D.Sel_Pol.n = D.Sel_Tex.n = D.Sel_Tri.n = 0;
    std::int32_t pun = 1, pol = 0, tex = 0, tri = 0;
    bool redibuja = false;
    Sel_elimina(pun, pol, tex, tri, redibuja);
    return std::int32_t(quitar.size());
}

namespace {

// State of a turn in progress. puntos, X and Y run in parallel; textos follows the order of
// Sel_Tex, one index lower. (Xs, Ys) is where the pointer started, and angulo is the angle of the
// latest preview.
struct Giro {
    bool activo = false;
    double Xc = 0, Yc = 0, Xs = 0, Ys = 0;
    std::vector<std::int32_t> puntos;
    std::vector<double> X, Y;
    std::vector<std::array<double, 6>> textos;
    double angulo = 0;
} giro;

// Reads the memorised position and writes the live one, so repeated previews do not accumulate
// rounding. Subtracting a from the azimuth keeps the distance to the centre.
void gira(double& x, double& y, double xo, double yo, double a) {
    double az = 0, d = 0;
    Distancia_Acimut_2P(giro.Xc, giro.Yc, xo, yo, az, d);
    Polar_a_XY(giro.Xc, giro.Yc, az - a, d, x, y);
}

}  // namespace

void Seleccion_Memoriza(double Xc, double Yc, double Xs, double Ys) {
    auto& D = Dibujo_Actual;
    // Drops whatever an earlier, unfinished turn had kept.
    giro = Giro{};
    giro.activo = true;
    giro.Xc = Xc, giro.Yc = Yc, giro.Xs = Xs, giro.Ys = Ys;
    std::int32_t count = 0;
    marca(count);
    for (std::int32_t m = 1; m < std::int32_t(marcas.size()) && m <= D.Pt.nPtos; ++m) {
        if (marcas[std::size_t(m)] == 0) continue;
        giro.puntos.push_back(m);
        giro.X.push_back(D.Pt.X[std::size_t(m)]);
        giro.Y.push_back(D.Pt.Y[std::size_t(m)]);
    }
    for (std::int32_t i = 1; i <= D.Sel_Tex.n; ++i) {
        const std::int32_t t = D.Sel_Tex.L[std::size_t(i)];
        // An invalid entry still stores a default text's coordinates, so that textos stays aligned
        // with the selection.
        const T_Texto x = texto_valido(t) ? D.TeX.TeX[std::size_t(t)] : T_Texto{};
        giro.textos.push_back({x.X1, x.Y1, x.X2, x.Y2, x.X3, x.Y3});
    }
}

namespace {

// The memorised selection turned by a about the centre, from the coordinates
// Seleccion_Memoriza kept; the texts' angles too when `angulos`.
void aplica_giro(double a, bool angulos) {
    auto& D = Dibujo_Actual;
    for (std::size_t i = 0; i < giro.puntos.size(); ++i) {
        const auto k = std::size_t(giro.puntos[i]);
        // Skips a memorised number that is beyond the current point count.
        if (giro.puntos[i] > D.Pt.nPtos) continue;
        gira(D.Pt.X[k], D.Pt.Y[k], giro.X[i], giro.Y[i], a);
    }
    for (std::int32_t i = 1; i <= D.Sel_Tex.n && std::size_t(i) <= giro.textos.size(); ++i) {
        const std::int32_t t = D.Sel_Tex.L[std::size_t(i)];
        if (!texto_valido(t)) continue;
        T_Texto& x = D.TeX.TeX[std::size_t(t)];
        const auto& o = giro.textos[std::size_t(i - 1)];
        gira(x.X1, x.Y1, o[0], o[1], a);
        gira(x.X2, x.Y2, o[2], o[3], a);
        gira(x.X3, x.Y3, o[4], o[5], a);
        // Text angles are an azimuth minus 100, so they turn by the same -a as the positions.
        // repon_giro does not restore them, so this must stay limited to the final call.
        if (angulos) x.Angl -= a;
    }
}

// What Seleccion_Memoriza kept, back in place.
void repon_giro() {
    auto& D = Dibujo_Actual;
    for (std::size_t i = 0; i < giro.puntos.size(); ++i) {
        const auto k = std::size_t(giro.puntos[i]);
        if (giro.puntos[i] > D.Pt.nPtos) continue;
        D.Pt.X[k] = giro.X[i];
        D.Pt.Y[k] = giro.Y[i];
    }
    for (std::int32_t i = 1; i <= D.Sel_Tex.n && std::size_t(i) <= giro.textos.size(); ++i) {
        const std::int32_t t = D.Sel_Tex.L[std::size_t(i)];
        if (!texto_valido(t)) continue;
        T_Texto& x = D.TeX.TeX[std::size_t(t)];
        const auto& o = giro.textos[std::size_t(i - 1)];
        x.X1 = o[0], x.Y1 = o[1], x.X2 = o[2], x.Y2 = o[3], x.X3 = o[4], x.Y3 = o[5];
    }
}

}  // namespace

// The preview turns the selection only while it is drawn and puts it back
// at once: between two pointer moves the drawing holds what it held, so a
// cancel, a save or a redraw in the middle of the turn sees nothing turned.
// The final call turns it for good, angles included.
void Seleccion_girar(double X, double Y, bool fin) {
    vlm::entidades::atrapa("Seleccion_girar - Error nº ", [&] {
        if (!giro.activo) return;
        if (fin) {
            // The final call ignores X and Y and applies the angle of the last preview, starting
            // from the memorised coordinates.
            if (giro.angulo != 0) aplica_giro(giro.angulo, true);
            // Ends the turn: further calls do nothing until Seleccion_Memoriza runs again.
            giro = Giro{};
            return;
        }
        auto& v = vlm::servicio_vista();
        if (v.Vista_Repon_Imagen) v.Vista_Repon_Imagen();
        double a1 = 0, a2 = 0, d = 0;
        Distancia_Acimut_2P(giro.Xc, giro.Yc, giro.Xs, giro.Ys, a1, d);
        Distancia_Acimut_2P(giro.Xc, giro.Yc, X, Y, a2, d);
        // From a start azimuth of 50 to a pointer at 80, a is -30, and az - a then adds 30 to each
        // point, so the selection follows the pointer.
        const double a = a1 - a2;
        // Stored before the zero test, so bringing the pointer back to its starting direction also
        // cancels the turn for the final call.
        giro.angulo = a;
        if (a == 0) return;
        Insercion.X = Insercion.Y = 0;
        aplica_giro(a, false);
        try {
            if (auto* caja = v.draw) {
                if (v.Dibuja_Puntos_1) v.Dibuja_Puntos_1(caja, 3);
                if (v.Dibuja_Polilinea1) v.Dibuja_Polilinea1(caja, -3);
            }
        } catch (...) {
            // Drawing may throw while the selection is turned; the coordinates are put back before
            // the error travels on.
            repon_giro();
            throw;
        }
        repon_giro();
    });
}
