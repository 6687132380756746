/*
 * Appends triangles to the drawing's model, splits or re-cuts the ones it has, and lays polyline
 * vertices on its planes. The edits work directly on the shared arrays of Dibujo_Actual: crece
 * makes room, pon writes corner indices and cota_en reads a height off one triangle's plane. An
 * edit that changes triangles calls MDT_Modificado once the new corners are written, and those
 * that redraw do so after it. Three of the entry points catch whatever is thrown and report it as
 * a message; Tri_Permuta_Arista lets it pass to its caller.
 */
#include "app/terrain/edicion_triangulos.h"

#include <array>
#include <string>
#include <vector>

#include "app/core/entities/precondiciones.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/borra.h"
#include "app/core/model/estado.h"
#include "app/core/util/topografia.h"
#include "app/terrain/delaunay.h"
#include "app/terrain/interno.h"
#include "app/terrain/mdt.h"
#include "platform/dialogs/dialogos.h"

using vlm::platform::dialogos;
namespace msg = vlm::platform::msg;
using namespace vlm::terreno;

namespace {

// NoTri is the last index, not a count, so from -1 one new triangle gives slot 0. The arrays are
// only ever lengthened, and the new slots hold no triangle until pon fills them, so each call must
// be followed by a pon for every slot added.
void crece(std::int32_t nuevos) {
    auto& T = Dibujo_Actual.Tr;
    T.NoTri = std::max(T.NoTri, -1) + nuevos;
    for (VArray<std::int32_t>* V : {&T.V1, &T.V2, &T.V3})
        if (V->UBound() < T.NoTri) V->ReDimPreserve(T.NoTri);
}

void pon(std::int32_t t, std::int32_t a, std::int32_t b, std::int32_t c) {
    auto& T = Dibujo_Actual.Tr;
    T.V1[std::size_t(t)] = a;
    T.V2[std::size_t(t)] = b;
    T.V3[std::size_t(t)] = c;
}

// t must be a slot with three usable corners; both callers turn back on a negative slot before
// coming here.
double cota_en(std::int32_t t, double x, double y) {
    const auto& P = Dibujo_Actual.Pt;
    const auto& T = Dibujo_Actual.Tr;
    const auto a = std::size_t(T.V1[std::size_t(t)]), b = std::size_t(T.V2[std::size_t(t)]),
               c = std::size_t(T.V3[std::size_t(t)]);
    return Cota_en_Triangulo(P.X[a], P.Y[a], P.z[a], P.X[b], P.Y[b], P.z[b], P.X[c], P.Y[c], P.z[c], x, y);
}

}  // namespace

// All checks come before the first change, so a refused triangle leaves the model as it was. With
// 10 points, (1, 2, 11) is refused at its third corner and (4, 4, 7) as repeated.
void MDT_crear_triangulo(std::int32_t A, std::int32_t B, std::int32_t C, bool SinRedibujo) {
    try {
        auto& D = Dibujo_Actual;
        const std::int32_t v[3] = {A, B, C};
        for (int i = 0; i < 3; ++i) {
            if (v[i] < 1 || v[i] > D.Pt.nPtos) {
                dialogos().MsgBox("El vertice" + std::to_string(i + 1) + "= " + std::to_string(v[i]) +
                                      " no es válido tiene que ser un nº entero entre 1 y" +
                                      std::to_string(D.Pt.nPtos),
                                  msg::Critical, "Crear triángulo");
                return;
            }
        }
        if (A == B || B == C || A == C) {
            dialogos().MsgBox("No puede haber puntos repetidos", msg::Critical, "Crear triángulo");
            return;
        }
        // An empty drawing's emptied slot 0 is taken by the first triangle.
        if (!MDT_Existe()) D.Tr.NoTri = -1;
        crece(1);
        pon(D.Tr.NoTri, A, B, C);
        MDT_Modificado();
        D.Tri.EstiloCurvas = 1;
        D.Tri.DibujarTrianulos = 1;
        if (!SinRedibujo) dibuja_entidades();
    } catch (...) {
        informa(vlm::mensaje_de_error("MDT:crear triangulo  - Error nº ", vlm::error_de(std::current_exception())),
                "Velmora");
    }
}

// Each vertex is located on its own, so a polyline that leaves the model keeps its old heights
// outside and takes the plane's inside. The height is written to the point itself, so whatever
// else uses that point index sees it too.
void MDT_Pol_Proyecta(std::int32_t Pn) {
    try {
        auto& D = Dibujo_Actual;
        if (!MDT_Existe() || Pn < 1 || Pn > D.Cn.NoPoli) return;
        const auto& c = D.Cn.Cn[std::size_t(Pn)];
        const std::int32_t n = c.nVer;
        for (std::int32_t i = 1; i <= n; ++i) {
            const std::int32_t k = c.Ver[std::size_t(i)];
            if (k < 1 || k > D.Pt.nPtos) continue;
            const double x = D.Pt.X[std::size_t(k)], y = D.Pt.Y[std::size_t(k)];
            const std::int32_t t = MDT_Triangulo_en(x, y, 0);
            if (t < 0) continue;
            const auto& T = D.Tr;
            // A model vertex keeps its own height.
            if (k == T.V1[std::size_t(t)] || k == T.V2[std::size_t(t)] || k == T.V3[std::size_t(t)]) continue;
            D.Pt.z[std::size_t(k)] = cota_en(t, x, y);
        }
    } catch (...) {
        informa(vlm::mensaje_de_error("MDT_Pol_Proyecta - Error nº ", vlm::error_de(std::current_exception())),
                "Velmora");
    }
}

// Locates the point, corrects the triangle on the lattice, then splits. Slot t is reused for one
// of the parts, so the model grows by two triangles inside a triangle or on an inner edge, and by
// one on a border edge. The height must be read before slot t is overwritten.
void MDT_pto_inserta(std::int32_t& Pn, double X, double Y) {
    try {
        auto& D = Dibujo_Actual;
        if (!MDT_Existe()) return;
        if (Pn < 0) {
            Punto_crea("", X, Y, 0, "I", 0);
            Pn = D.Pt.nPtos;
        } else {
            X = D.Pt.X[std::size_t(Pn)];
            Y = D.Pt.Y[std::size_t(Pn)];
        }
        std::int32_t t = MDT_Triangulo_en(X, Y, 0);
        if (t < 0) return;
        auto& T = D.Tr;
        auto& P = D.Pt;
        // Where the point stands is decided on the 0.1 mm lattice the model
        // is laid out on: in doubles a point a hair from a side is inside,
        // and the triangle it makes would be flat, or turned the other way,
        // where the model's later edits and break lines look.
        const auto orienta = [&](std::int32_t a, std::int32_t b) {
            return orienta_01mm(P.X[std::size_t(a)], P.Y[std::size_t(a)], P.X[std::size_t(b)], P.Y[std::size_t(b)], X,
                                Y);
        };
        // Gives the first triangle other than desde with side a-b, or -1 on the border. Either
        // direction counts, so neighbours may be wound the same way or opposite ways.
        const auto vecino = [&](std::int32_t desde, std::int32_t a, std::int32_t b) {
            for (std::int32_t s = 0; s <= T.NoTri; ++s) {
                if (s == desde) continue;
                const std::int32_t w[3] = {T.V1[std::size_t(s)], T.V2[std::size_t(s)], T.V3[std::size_t(s)]};
                for (int k = 0; k < 3; ++k)
                    if ((w[k] == a && w[(k + 1) % 3] == b) || (w[k] == b && w[(k + 1) % 3] == a)) return s;
            }
            return std::int32_t(-1);
        };
        std::array<std::int32_t, 3> v{};
        int en_arista = -1;
        // A point across a side on the lattice belongs to the triangle there:
        // a few steps at most, as the doubles put it within 0.1 mm of it.
        for (int paso = 0;; ++paso) {
            v = {T.V1[std::size_t(t)], T.V2[std::size_t(t)], T.V3[std::size_t(t)]};
            // A point on a vertex of the model is in it already.
            for (const std::int32_t k : v)
                if (k == Pn || (escala_01mm(P.X[std::size_t(k)]) == escala_01mm(X) &&
                                escala_01mm(P.Y[std::size_t(k)]) == escala_01mm(Y)))
                    return;
            // giro is the triangle's own turn, which lets the side tests work for either winding.
            // With giro 1, turns of 1, 1, 1 mean inside; 1, 0, 1 mean on side 1; 1, -1, 1 send the
            // search across side 1.
            const int giro = orienta_01mm(P.X[std::size_t(v[0])], P.Y[std::size_t(v[0])], P.X[std::size_t(v[1])],
                                          P.Y[std::size_t(v[1])], P.X[std::size_t(v[2])], P.Y[std::size_t(v[2])]);
            int fuera = -1;
            en_arista = -1;
            for (int k = 0; k < 3; ++k) {
                const int o = orienta(v[std::size_t(k)], v[std::size_t((k + 1) % 3)]);
                if (o == 0) en_arista = k;
                else if (o == -giro) fuera = k;
            }
            if (fuera < 0 || giro == 0) break;
            const std::int32_t s = vecino(t, v[std::size_t(fuera)], v[std::size_t((fuera + 1) % 3)]);
            // Eight moves are allowed; the limit ends a walk that would otherwise keep going round
            // between triangles.
            if (s < 0 || paso == 8) return;  // off the model on the lattice
            t = s;
        }
        P.z[std::size_t(Pn)] = cota_en(t, X, Y);
        if (en_arista < 0) {
            const std::int32_t a = v[0], b = v[1], c = v[2];
            crece(2);
            // With (a, b, c) = (1, 2, 3) and new point 9 the parts are (1, 2, 9), (3, 1, 9) and
            // (2, 3, 9). Each runs its old side in the old direction, which is what keeps the
            // winding.
            pon(t, a, b, Pn);
            pon(T.NoTri - 1, c, a, Pn);
            pon(T.NoTri, b, c, Pn);
        } else {
            // On edge a-b: this triangle and the one across the edge each in
            // two, so no triangle is flat and no edge is left half split.
            const std::int32_t a = v[std::size_t(en_arista)], b = v[std::size_t((en_arista + 1) % 3)],
                               c = v[std::size_t((en_arista + 2) % 3)];
            // The neighbour's corners in its own order: x, y the edge, d the third.
            const std::int32_t u = vecino(t, a, b);
            std::int32_t x = 0, y = 0, d = 0;
            if (u >= 0) {
                const std::int32_t w[3] = {T.V1[std::size_t(u)], T.V2[std::size_t(u)], T.V3[std::size_t(u)]};
                for (int k = 0; k < 3; ++k) {
                    const std::int32_t p = w[k], q = w[(k + 1) % 3];
                    if ((p == a && q == b) || (p == b && q == a)) x = p, y = q, d = w[(k + 2) % 3];
                }
            }
            crece(u >= 0 ? 2 : 1);
            // Edge 1-2 of (1, 2, 3) with neighbour (2, 1, 4) and new point 9: this side becomes
            // (1, 9, 3) and (9, 2, 3), the other (2, 9, 4) and (9, 1, 4).
            pon(t, a, Pn, c);
            pon(u >= 0 ? T.NoTri - 1 : T.NoTri, Pn, b, c);
            if (u >= 0) {
                pon(u, x, Pn, d);
                pon(T.NoTri, Pn, y, d);
            }
        }
        MDT_Modificado();
    } catch (...) {
        informa(vlm::mensaje_de_error("MDT_pto_inserta - Error nº ", vlm::error_de(std::current_exception())),
                "Velmora");
    }
}

// Collects the triangle sides near the click and acts only on exactly two, as an inner edge gives
// one from each of its triangles. O is the corner facing the side, and the new diagonal joins the
// two O corners. Both slots are rewritten in place, so the number of triangles stays the same.
void Tri_Permuta_Arista(double& X, double& Y) {
    auto& D = Dibujo_Actual;
    auto& T = D.Tr;
    if (T.NoTri < 1) return;
    const double tol = 3 * D.Zm.EE;
    struct Lado {
        std::int32_t t, E1, E2, O;
    };
    std::vector<Lado> lados;
    const auto& P = D.Pt;
    for (std::int32_t t = 0; t <= T.NoTri; ++t) {
        const auto k = std::size_t(t);
        const std::int32_t v[3] = {T.V1[k], T.V2[k], T.V3[k]};
        if (v[0] == v[1] || v[1] == v[2] || v[0] == v[2]) continue;
        for (int i = 0; i < 3; ++i) {
            const std::int32_t a = v[i], b = v[(i + 1) % 3];
            if (Punto_Cerca_Segmento(X, Y, P.X[std::size_t(a)], P.Y[std::size_t(a)], P.X[std::size_t(b)],
                                     P.Y[std::size_t(b)], tol))
                lados.push_back({t, a, b, v[(i + 2) % 3]});
        }
    }
    if (lados.size() != 2) return;
    const Lado &l1 = lados[0], &l2 = lados[1];
    if (!(l1.E1 == l2.E1 || l1.E2 == l2.E2 || l1.E1 == l2.E2 || l1.E2 == l2.E1)) return;
    const auto x = [&](std::int32_t p) { return P.X[std::size_t(p)]; };
    const auto y = [&](std::int32_t p) { return P.Y[std::size_t(p)]; };
    // The two diagonals must cross: in a quadrilateral that is not convex the line between the O
    // corners runs outside, and the swap would make overlapping triangles. A square 1, 2, 3, 4
    // split by 1-3 becomes triangles 1-2-4 and 3-2-4.
    if (!Segmentos_se_Cortan(x(l1.E1), y(l1.E1), x(l1.E2), y(l1.E2), x(l1.O), y(l1.O), x(l2.O), y(l2.O))) return;
    pon(l1.t, l1.E1, l1.O, l2.O);
    pon(l2.t, l1.E2, l1.O, l2.O);
    MDT_Modificado();
    // The contours were drawn from the old diagonal.
    Borra_Curvado();
    dibuja_entidades();
}
