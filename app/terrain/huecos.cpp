// Gaps and outlines of the terrain model. Edges are paired by bucketing them
// on their smaller end, which keeps the order of first appearance that
// decides ring order and corner order, in time linear in the model.
#include "app/terrain/huecos.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_map>

#include "app/core/entities/capas.h"
#include "app/core/entities/punto_en_poligono.h"
#include "app/core/entities/puntos.h"
#include "app/core/indices/indice_plano.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/proceso.h"
#include "app/core/servicios/vista.h"
#include "app/terrain/clasico.h"
#include "app/terrain/interno.h"
#include "app/terrain/localiza.h"
#include "platform/dialogs/dialogos.h"
#include "platform/gdi/gdi.h"

namespace vlm::terreno {
namespace {

using vlm::platform::dialogos;
namespace msg = vlm::platform::msg;

// The width stays set for later lines, which is why MDT_busca_tri_vacio puts it back to 1 both on
// success and on error.
void pluma(int ancho) {
    if (auto* d = vlm::servicio_vista().draw) d->DrawWidth = ancho;
}

void linea(std::int32_t p, std::int32_t q, std::int32_t color) {
    const auto& P = Dibujo_Actual.Pt;
    Linea_Pinta_2P(P.X[p], P.Y[p], P.X[q], P.Y[q], color);
}

// The slots that are triangles (placeholders and removal marks left out).
std::vector<std::int32_t> todos_los_triangulos() {
    // NoTri is the last index and slot 0 is read too, hence the + 1; with NoTri at -1 the list is
    // empty. The slots come out ascending, and that order carries through Aristas_de into the
    // pairing.
    const auto& D = Dibujo_Actual;
    std::vector<std::int32_t> t;
    t.reserve(std::size_t(std::max(0, D.Tr.NoTri + 1)));
    for (std::int32_t i = 0; i <= D.Tr.NoTri; ++i)
        if (triangulo_valido(D.Tr.V1[i], D.Tr.V2[i], D.Tr.V3[i], D.Pt.nPtos)) t.push_back(i);
    return t;
}

// Test point of a triangle: midway between its first corner and the middle of
// the opposite side, the point the polygon cuts of the model use.
void punto_prueba(std::int32_t t, double& x, double& y) {
    // The first corner weighs 1/2 and the others 1/4 each, so the point is strictly inside any
    // triangle that is not flat, and it moves if the corners are rotated. Corners (0,0), (4,0),
    // (0,4) give (1,1).
    const auto& P = Dibujo_Actual.Pt;
    const auto& T = Dibujo_Actual.Tr;
    x = ((P.X[T.V3[t]] + P.X[T.V2[t]]) / 2 + P.X[T.V1[t]]) / 2;
    y = ((P.Y[T.V3[t]] + P.Y[T.V2[t]]) / 2 + P.Y[T.V1[t]]) / 2;
}

// Stops at the first triangle whose test point lies in the polygon; one that merely overlaps it,
// with the test point outside, does not count. The ring comes open, without its first point
// repeated, and needs at least three points.
bool algun_triangulo_dentro(const std::vector<double>& xs, const std::vector<double>& ys) {
    const auto& D = Dibujo_Actual;
    if (D.Tr.NoTri < 1 || xs.size() < 3) return false;
    const Poligono_Rejilla pol(xs.data(), ys.data(), xs.size());
    if (!pol.valido()) return false;
    const auto [x0, x1] = std::minmax_element(xs.begin(), xs.end());
    const auto [y0, y1] = std::minmax_element(ys.begin(), ys.end());
    const std::int32_t paso = progreso(D.Tr.NoTri, 100);
    Pasos_Espaciados pasos;
    for (std::int32_t s = 0; s <= D.Tr.NoTri; ++s) {
        if (pasos.avanza(s, paso, D.Tr.NoTri)) atiende_mensajes();
        if (!triangulo_valido(D.Tr.V1[s], D.Tr.V2[s], D.Tr.V3[s], D.Pt.nPtos)) continue;
        double x, y;
        punto_prueba(s, x, y);
        // The box, with 0.01 to spare, turns away far triangles cheaply before the polygon test.
        if (x < *x0 - 0.01 || x > *x1 + 0.01 || y < *y0 - 0.01 || y > *y1 + 0.01) continue;
        if (pol.Contiene(x, y)) return true;
    }
    return false;
}

// Removes the last polyline (one the routine created for a moment).
void quita_ultima_polilinea() {
    // Cuts the list at its end, so it is right only while the temporary polyline is still the last
    // one; the callers compare NoPoli before calling.
    auto& C = Dibujo_Actual.Cn;
    if (C.NoPoli < 1) return;
    C.NoPoli -= 1;
    C.Cn.ReDimPreserve(C.NoPoli);
}

// Shifts the ring into an array read from 1. The closing point goes over as given, so 1, 3, 2, 1
// is passed as four indices.
void crea_polilinea(const std::vector<std::int32_t>& anillo) {
    VArray<std::int32_t> l;
    l.ReDim(std::int32_t(anillo.size()));
    for (std::size_t i = 0; i < anillo.size(); ++i) l[i + 1] = anillo[i];
    Pol_crea_Indices(std::int32_t(anillo.size()), l);
}

// Exact orientation sign of (b - a) x (c - a) on integer coordinates.
int orienta(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by, std::int64_t cx, std::int64_t cy) {
    const __int128 d = __int128(bx - ax) * (cy - ay) - __int128(by - ay) * (cx - ax);
    return d > 0 ? 1 : (d < 0 ? -1 : 0);
}

}  // namespace

// Gives three edges per triangle in order, so edge i comes from triangulos[i / 3]. Putting the
// smaller index first makes the shared side of two neighbours equal whatever their winding. The
// slots must be valid ones, as their corners are used as they stand.
std::vector<Arista> Aristas_de(const std::vector<std::int32_t>& triangulos) {
    const auto& T = Dibujo_Actual.Tr;
    std::vector<Arista> e;
    e.reserve(triangulos.size() * 3);
    const auto pon = [&e](std::int32_t p, std::int32_t q) { e.push_back(p < q ? Arista{p, q} : Arista{q, p}); };
    for (const std::int32_t t : triangulos) {
        pon(T.V1[t], T.V2[t]);
        pon(T.V2[t], T.V3[t]);
        pon(T.V3[t], T.V1[t]);
    }
    return e;
}

// Gives the positions in aristas, ascending, of the edges left without a partner. Edges pair two
// by two in list order: with (1,2), (1,3), (1,2), (1,2), positions 0 and 2 pair and 1 and 3 are
// returned, so a third triangle on an edge leaves that edge free again.
std::vector<std::int32_t> Aristas_sin_pareja(const std::vector<Arista>& aristas, std::int32_t nPtos,
                                             std::vector<char>* emparejada) {
    std::int32_t techo = nPtos;
    for (const auto& e : aristas) techo = std::max(techo, e.b);
    // Edges bucketed by their smaller end, each bucket in list order.
    std::vector<std::int32_t> inicio(std::size_t(techo) + 2, 0);
    // Counting one place up makes bucket p run from inicio[p] to inicio[p + 1] after the running
    // sum, which is why the table has techo + 2 entries. Negative ends share bucket 0.
    for (const auto& e : aristas) ++inicio[std::size_t(std::max(0, e.a)) + 1];
    for (std::size_t i = 1; i < inicio.size(); ++i) inicio[i] += inicio[i - 1];
    std::vector<std::int32_t> cubo(aristas.size());
    {
        // lleno is a moving copy of the bucket starts; inicio must stay intact for the pairing
        // below.
        std::vector<std::int32_t> lleno(inicio.begin(), inicio.end() - 1);
        for (std::size_t i = 0; i < aristas.size(); ++i)
            cubo[std::size_t(lleno[std::size_t(std::max(0, aristas[i].a))]++)] = std::int32_t(i);
    }
    std::vector<char> par(aristas.size(), 0);
    for (std::size_t k = 0; k + 1 < inicio.size(); ++k) {
        const std::int32_t i0 = inicio[k], i1 = inicio[k + 1];
        for (std::int32_t i = i0; i < i1; ++i) {
            const std::int32_t e = cubo[std::size_t(i)];
            if (par[std::size_t(e)]) continue;
            for (std::int32_t j = i + 1; j < i1; ++j) {
                const std::int32_t f = cubo[std::size_t(j)];
                if (!par[std::size_t(f)] && aristas[std::size_t(f)].b == aristas[std::size_t(e)].b) {
                    par[std::size_t(e)] = par[std::size_t(f)] = 1;
                    break;
                }
            }
        }
    }
    std::vector<std::int32_t> libres;
    for (std::size_t i = 0; i < aristas.size(); ++i)
        if (!par[i]) libres.push_back(std::int32_t(i));
    // Moved out last, because libres is read from par; a null pointer means the caller does not
    // want the marks.
    if (emparejada) *emparejada = std::move(par);
    return libres;
}

// Joins border edges into closed rings that repeat their first point at the end, using each edge
// once. For (1,2), (2,3), (1,3) the walk starts at 2, passes 1 and 3 and returns to 2, which gives
// 1, 3, 2, 1. The ends must not be negative, since they index the tables directly.
std::vector<std::vector<std::int32_t>> Anillos_de(const std::vector<Arista>& borde, std::int32_t nPtos) {
    std::int32_t techo = nPtos;
    for (const auto& e : borde) techo = std::max(techo, e.b);
    // The border edges at each point, in list order; `sig` skips used ones.
    std::vector<std::int32_t> inicio(std::size_t(techo) + 2, 0);
    for (const auto& e : borde) {
        ++inicio[std::size_t(e.a) + 1];
        ++inicio[std::size_t(e.b) + 1];
    }
    for (std::size_t i = 1; i < inicio.size(); ++i) inicio[i] += inicio[i - 1];
    // Each edge is listed at both its ends, so this holds twice as many entries as borde.
    std::vector<std::int32_t> lista(inicio.back());
    std::vector<std::int32_t> sig(inicio.begin(), inicio.end() - 1);
    for (std::size_t i = 0; i < borde.size(); ++i) {
        lista[std::size_t(sig[std::size_t(borde[i].a)]++)] = std::int32_t(i);
        lista[std::size_t(sig[std::size_t(borde[i].b)]++)] = std::int32_t(i);
    }
    // sig was the filling cursor; it goes back to the bucket starts to become the reading cursor
    // of siguiente.
    sig.assign(inicio.begin(), inicio.end() - 1);
    std::vector<char> usada(borde.size(), 0);
    const auto siguiente = [&](std::int32_t p) -> std::int32_t {
        // The cursor is a reference and never goes back: used edges stay used, so each point's
        // list is passed over once in the whole trace.
        auto& s = sig[std::size_t(p)];
        while (s < inicio[std::size_t(p) + 1] && usada[std::size_t(lista[std::size_t(s)])]) ++s;
        return s < inicio[std::size_t(p) + 1] ? lista[std::size_t(s)] : -1;
    };
    std::vector<std::vector<std::int32_t>> anillos;
    std::vector<std::int32_t> pila;
    std::unordered_map<std::int32_t, std::size_t> en_pila;
    for (std::size_t e0 = 0; e0 < borde.size(); ++e0) {
        if (usada[e0]) continue;
        // The walk starts at the higher end of the first free edge and runs it
        // backwards, then follows the first free edge at each point.
        std::vector<std::int32_t> anillo;
        std::int32_t actual = borde[e0].b;
        for (std::int32_t e = std::int32_t(e0); e >= 0; e = siguiente(actual)) {
            usada[std::size_t(e)] = 1;
            actual = borde[std::size_t(e)].a == actual ? borde[std::size_t(e)].b : borde[std::size_t(e)].a;
            anillo.push_back(actual);
        }
        // With an even number of border edges at each point the walk can only run out at its
        // starting point, so repeating the first entry closes the ring.
        anillo.push_back(anillo.front());
        // Loops cut where the ring passes again through a point.
        pila.clear();
        en_pila.clear();
        // pila is the path since the last cut and en_pila the place of each point on it. A walk 1,
        // 2, 3, 4, 2, 5 meets 2 again: 2, 3, 4, 2 comes out as a ring, the stack returns to 1, 2,
        // and the rest closes as 1, 2, 5, 1.
        for (std::size_t i = 0; i + 1 < anillo.size(); ++i) {
            const std::int32_t p = anillo[i];
            if (auto it = en_pila.find(p); it != en_pila.end()) {
                std::vector<std::int32_t> lazo(pila.begin() + std::ptrdiff_t(it->second), pila.end());
                lazo.push_back(p);
                // The loop's other points are forgotten, but p stays, since it is still on the
                // outer path and the walk goes on from it.
                for (std::size_t k = it->second + 1; k < pila.size(); ++k) en_pila.erase(pila[k]);
                pila.resize(it->second + 1);
                // Four entries are three points and the closing one; a shorter loop encloses no
                // area and is dropped.
                if (lazo.size() >= 4) anillos.push_back(std::move(lazo));
            } else {
                en_pila[p] = pila.size();
                pila.push_back(p);
            }
        }
        if (pila.size() >= 3) {
            pila.push_back(pila.front());
            anillos.push_back(pila);
        }
    }
    return anillos;
}

// Signed area of a closed ring, positive when it runs counterclockwise: (0,0), (4,0), (0,4) and
// back gives 8. Coordinates are taken from the first point, so large map coordinates do not use up
// the digits of the products.
double Area_Anillo(const std::vector<std::int32_t>& anillo) {
    const auto& P = Dibujo_Actual.Pt;
    if (anillo.size() < 4) return 0;
    const double x0 = P.X[anillo[0]], y0 = P.Y[anillo[0]];
    double s = 0;
    for (std::size_t i = 1; i < anillo.size(); ++i) {
        const std::int32_t a = anillo[i - 1], b = anillo[i];
        s += (P.X[a] - x0) * (P.Y[b] - y0) - (P.X[b] - x0) * (P.Y[a] - y0);
    }
    return s / 2;
}

bool Triangulo_en_Anillo(const std::vector<std::int32_t>& anillo) {
    const auto& P = Dibujo_Actual.Pt;
    std::vector<double> xs, ys;
    // The closing point is left out because algun_triangulo_dentro takes an open ring.
    for (std::size_t i = 0; i + 1 < anillo.size(); ++i) {
        xs.push_back(P.X[anillo[i]]);
        ys.push_back(P.Y[anillo[i]]);
    }
    return algun_triangulo_dentro(xs, ys);
}

}  // namespace vlm::terreno

namespace t = vlm::terreno;
using vlm::platform::dialogos;
namespace msg = vlm::platform::msg;

// Corners are compared sorted, so (3, 1, 2) matches (1, 2, 3) and winding does not count. The
// model is scanned from slot 0 on every call, which costs time in proportion to its size.
void Tri_mira_si_existe(std::int32_t a, std::int32_t b, std::int32_t c, bool& existe) {
    existe = false;
    const auto& D = Dibujo_Actual;
    std::int32_t q[3] = {a, b, c};
    std::sort(q, q + 3);
    for (std::int32_t s = 0; s <= D.Tr.NoTri; ++s) {
        std::int32_t v[3] = {D.Tr.V1[s], D.Tr.V2[s], D.Tr.V3[s]};
        if (!t::triangulo_valido(v[0], v[1], v[2], D.Pt.nPtos)) continue;
        std::sort(v, v + 3);
        if (v[0] == q[0] && v[1] == q[1] && v[2] == q[2]) {
            existe = true;
            return;
        }
    }
}

// Gives -1 when a triangle is found inside and 0 otherwise. A polyline number or vertex index out
// of range is thrown to the catch below, so after the message the caller also gets 0.
std::int16_t Tri_en_Pol(std::int32_t n) {
    try {
        const auto& D = Dibujo_Actual;
        if (D.Tr.NoTri < 1) return 0;
        if (n < 1 || n > D.Cn.NoPoli) throw vlm::VbError(9, "Subscript out of range");
        const auto& c = D.Cn.Cn[n];
        std::vector<double> xs, ys;
        for (std::int32_t i = 1; i <= c.nVer; ++i) {
            const std::int32_t p = c.Ver[i];
            if (p < 0 || p > D.Pt.nPtos) throw vlm::VbError(9, "Subscript out of range");
            xs.push_back(D.Pt.X[p]);
            ys.push_back(D.Pt.Y[p]);
        }
        t::inicia("Eliminando triángulos  a pol");
        return t::algun_triangulo_dentro(xs, ys) ? -1 : 0;
    } catch (...) {
        t::informa(vlm::mensaje_de_error("Tri en Pol  - Error nº ", vlm::error_de(std::current_exception())),
                   "Velmora");
        t::finaliza();
        return 0;
    }
}

// The free edges of the whole model are joined into rings, and each ring that is neither the outer
// one nor occupied goes to MDT_Pol as a temporary polyline. The rings are traced before anything
// is added, so filling one hole does not alter the list being walked. An error ends the loop, and
// holes already filled stay filled.
void MDT_perimetros_internos_vacios() {
    auto& D = Dibujo_Actual;
    if (D.Tr.NoTri < 1) {
        dialogos().MsgBox("No hay mdt", msg::Critical, "Crear perimetro del MDT");
        return;
    }
    try {
        t::inicia("");
        t::etiqueta(0, "Analizando triangulos de los bordes ");
        const auto aristas = t::Aristas_de(t::todos_los_triangulos());
        const auto libres = t::Aristas_sin_pareja(aristas, D.Pt.nPtos);
        std::vector<t::Arista> borde;
        borde.reserve(libres.size());
        t::pluma(1);
        for (const std::int32_t i : libres) {
            borde.push_back(aristas[std::size_t(i)]);
            t::linea(aristas[std::size_t(i)].a, aristas[std::size_t(i)].b, 0);
        }
        t::etiqueta(0, "Buscando perímetros vacíos");
        auto anillos = t::Anillos_de(borde, D.Pt.nPtos);
        // The outer perimeter is the ring of largest area; every other ring is
        // a hole, filled unless triangles (an island) lie inside it.
        std::size_t exterior = anillos.size();
        double mayor = -1;
        for (std::size_t i = 0; i < anillos.size(); ++i) {
            // The sign depends on the direction of the walk, so sizes are compared without it. Of
            // equal areas the first ring wins; with no rings at all the filling loop has nothing
            // to do.
            const double a = std::fabs(t::Area_Anillo(anillos[i]));
            if (a > mayor) {
                mayor = a;
                exterior = i;
            }
        }
        // The test points of the model's triangles, indexed once: a triangle
        // added inside a hole lies in no other ring.
        std::vector<double> tx, ty;
        std::vector<std::int32_t> tid;
        for (std::int32_t s = 0; s <= D.Tr.NoTri; ++s) {
            if (!t::triangulo_valido(D.Tr.V1[s], D.Tr.V2[s], D.Tr.V3[s], D.Pt.nPtos)) continue;
            double x, y;
            t::punto_prueba(s, x, y);
            tx.push_back(x), ty.push_back(y), tid.push_back(s);
        }
        // The index keeps slot numbers, and con_triangulos reads their corners again for each
        // ring, so it relies on the slots keeping their triangles while holes are filled.
        vlm::cercania::Indice_Plano pruebas;
        pruebas.Construye(std::move(tx), std::move(ty), std::move(tid));
        const auto con_triangulos = [&](const std::vector<std::int32_t>& anillo) {
            std::vector<double> xs, ys;
            for (std::size_t k = 0; k + 1 < anillo.size(); ++k) xs.push_back(D.Pt.X[anillo[k]]), ys.push_back(D.Pt.Y[anillo[k]]);
            const vlm::Poligono_Rejilla pol(xs.data(), ys.data(), xs.size());
            if (!pol.valido()) return false;
            vlm::cercania::Rectangulo_Abierto r;
            r.x0 = *std::min_element(xs.begin(), xs.end()) - 0.01;
            r.x1 = *std::max_element(xs.begin(), xs.end()) + 0.01;
            r.y0 = *std::min_element(ys.begin(), ys.end()) - 0.01;
            r.y1 = *std::max_element(ys.begin(), ys.end()) + 0.01;
            // Slot 0 can be a triangle, hence the comparison with >= 0 below.
            return pruebas.Primero_En(r, [&](std::int32_t s) {
                       double x, y;
                       t::punto_prueba(s, x, y);
                       return pol.Contiene(x, y);
                   }) >= 0;
        };
        std::int32_t huecos = 0;
        for (std::size_t i = 0; i < anillos.size(); ++i) {
            if (i == exterior) continue;
            t::etiqueta(0, "Calculando huecos vacíos " + std::to_string(huecos));
            if (con_triangulos(anillos[i])) continue;
            t::crea_polilinea(anillos[i]);
            // n is the number of the temporary polyline. It is removed only while it is still the
            // last one, so a change in the count inside MDT_Pol cannot cost the drawing another
            // polyline; the failure path does the same before throwing on.
            const std::int32_t n = D.Cn.NoPoli;
            try {
                MDT_Pol(n, true, 0, 0);
            } catch (...) {
                if (D.Cn.NoPoli == n) t::quita_ultima_polilinea();
                throw;
            }
            if (D.Cn.NoPoli == n) t::quita_ultima_polilinea();
            ++huecos;
        }
        t::finaliza();
    } catch (...) {
        t::informa(vlm::mensaje_de_error("MDT_perimetros_internos_vacios - Error nº ",
                                         vlm::error_de(std::current_exception())),
                   "Velmora");
        t::finaliza();
    }
}

// Finds gaps bounded by three free edges and adds them in one go, then has
// MDT_perimetros_internos_vacios fill the remaining holes and MDT_Ordena run over the result. Only
// mensajes = -1 brings the dialogs, the coloured gap lines and the final redraw; errors are
// reported in any case.
void MDT_busca_tri_vacio(std::int16_t mensajes) {
    auto& D = Dibujo_Actual;
    if (D.Tr.NoTri < 1) {
        if (mensajes == -1) dialogos().MsgBox("No hay MDT", msg::Critical, "MDT busca triángulos vacios:");
        return;
    }
    try {
        const std::int32_t np = D.Pt.nPtos;
        // The model's corners, marked apart: the points' own descriptions stay.
        std::vector<char> esquina(std::size_t(np) + 1, 0);
        // Only corners of triangles can block a gap, so a loose point of the drawing lying inside
        // one does not stop it from being filled.
        for (std::int32_t s = 0; s <= D.Tr.NoTri; ++s)
            for (const std::int32_t v : {D.Tr.V1[s], D.Tr.V2[s], D.Tr.V3[s]})
                if (v >= 1 && v <= np) esquina[std::size_t(v)] = 1;
        std::vector<double> vx, vy;
        std::vector<std::int32_t> vid;
        for (std::int32_t p = 1; p <= np; ++p)
            if (esquina[std::size_t(p)]) {
                vx.push_back(D.Pt.X[p]);
                vy.push_back(D.Pt.Y[p]);
                vid.push_back(p);
            }
        vlm::cercania::Indice_Plano vertices;
        vertices.Construye(vx, vy, vid);
        const std::int32_t antiguo = D.Tr.NoTri;
        t::inicia("");
        t::etiqueta(0, "Analizando triángulos perimetrales");
        const auto aristas = t::Aristas_de(t::todos_los_triangulos());
        const auto libres = t::Aristas_sin_pareja(aristas, np);
        std::vector<std::int32_t> A, B;
        t::pluma(2);
        for (const std::int32_t i : libres) {
            A.push_back(aristas[std::size_t(i)].a);
            B.push_back(aristas[std::size_t(i)].b);
            t::linea(A.back(), B.back(), 0);
        }
        const std::size_t k = A.size();
        // The perimeter edges at each point, in list order.
        std::unordered_map<std::int32_t, std::vector<std::int32_t>> en;
        // Listing the edge under both ends keeps this table right when an edge is later turned by
        // exchanging its A and B.
        for (std::size_t i = 0; i < k; ++i) {
            en[A[i]].push_back(std::int32_t(i));
            en[B[i]].push_back(std::int32_t(i));
        }
        const auto une = [&](std::int32_t p, std::int32_t q, std::size_t i, std::size_t m,
                             const std::vector<char>& usada) {
            // Counts the free edges joining p and q, either way round, other than i and m. Above 0
            // means the third side of the gap is there.
            std::int32_t cuenta = 0;
            const auto it = en.find(p);
            if (it == en.end()) return 0;
            for (const std::int32_t n : it->second) {
                if (usada[std::size_t(n)] || std::size_t(n) == m || std::size_t(n) == i) continue;
                if ((A[std::size_t(n)] == p && B[std::size_t(n)] == q) || (B[std::size_t(n)] == p && A[std::size_t(n)] == q))
                    ++cuenta;
            }
            return cuenta;
        };
        const auto vacio = [&](std::int32_t a, std::int32_t b, std::int32_t c) {
            const auto& P = D.Pt;
            const auto rej = [&](double v, double o) { return std::int64_t(std::floor((v - o) * 100)); };
            const std::int64_t bx = rej(P.X[b], P.X[a]), by = rej(P.Y[b], P.Y[a]);
            const std::int64_t cx = rej(P.X[c], P.X[a]), cy = rej(P.Y[c], P.Y[a]);
            // A flat triangle is refused. Otherwise a point blocks it only when its turn equals
            // giro at all three sides, that is, strictly inside; a turn of 0, on a side, does not
            // block.
            const int giro = t::orienta(0, 0, bx, by, cx, cy);
            if (giro == 0) return false;
            vlm::cercania::Rectangulo_Abierto r;
            r.x0 = std::min({P.X[a], P.X[b], P.X[c]}) - 0.02;
            r.x1 = std::max({P.X[a], P.X[b], P.X[c]}) + 0.02;
            r.y0 = std::min({P.Y[a], P.Y[b], P.Y[c]}) - 0.02;
            r.y1 = std::max({P.Y[a], P.Y[b], P.Y[c]}) + 0.02;
            const std::int32_t dentro = vertices.Primero_En(r, [&](std::int32_t v) {
                if (v == a || v == b || v == c) return false;
                const std::int64_t px = std::llrint((P.X[v] - P.X[a]) * 100), py = std::llrint((P.Y[v] - P.Y[a]) * 100);
                return t::orienta(0, 0, bx, by, px, py) == giro && t::orienta(bx, by, cx, cy, px, py) == giro &&
                       t::orienta(cx, cy, 0, 0, px, py) == giro;
            });
            // The ids in this index start at 1, so a result above 0 is a corner lying inside.
            return dentro <= 0;
        };
        std::vector<char> usada(k, 0);
        std::vector<std::int32_t> N1, N2, N3;
        t::etiqueta(1, "Calculando perimetros de triángulos vacios");
        const std::int32_t paso = t::progreso(std::int32_t(k), 100);
        t::Pasos_Espaciados pasos;
        t::pluma(5);
        // From edge i, running a to b, the search takes each free edge m at b, whose far end is c,
        // and asks une for a side from c back to a. Free edges (1,2), (2,3), (1,3) give a = 1, b =
        // 2, c = 3, with (1,3) closing the gap.
        for (std::size_t i = 0; i < k; ++i) {
            if (pasos.avanza(std::int32_t(i + 1), paso, std::int32_t(k))) t::atiende_mensajes();
            if (usada[i]) continue;
            const auto it = en.find(B[i]);
            if (it == en.end()) continue;
            const std::vector<std::int32_t> junto = it->second;
            for (const std::int32_t m32 : junto) {
                const std::size_t m = std::size_t(m32);
                if (usada[m] || m == i) continue;
                // The edge is turned to start at B(i); the turn stays.
                if (B[i] == B[m]) std::swap(A[m], B[m]);
                if (B[i] != A[m]) continue;
                const std::int32_t a = A[i], b = B[i], c = B[m];
                for (std::int32_t n = une(c, a, i, m, usada); n > 0; --n) {
                    bool existe = false;
                    // Three free edges can also be the outline of a triangle that stands alone,
                    // which would otherwise be added on top of itself.
                    Tri_mira_si_existe(a, b, c, existe);
                    if (existe || !vacio(a, b, c)) continue;
                    if (mensajes == -1) {
                        t::linea(a, b, 13);
                        t::linea(b, c, 13);
                        t::linea(c, a, 13);
                    }
                    N1.push_back(a);
                    N2.push_back(b);
                    N3.push_back(c);
                    // Marking i is enough to keep these three edges from giving the gap again,
                    // because later searches from m or from the closing edge skip used ones.
                    usada[i] = 1;
                }
            }
        }
        if (!N1.empty()) {
            auto& T = D.Tr;
            // Appended only after the search, so Tri_mira_si_existe and the edge list see an
            // unchanged model throughout. The arrays grow before NoTri does: with NoTri at 7 and n
            // = 2, slots 8 and 9 are filled and NoTri becomes 9.
            const std::int32_t n = std::int32_t(N1.size());
            T.V1.ReDimPreserve(T.NoTri + n);
            T.V2.ReDimPreserve(T.NoTri + n);
            T.V3.ReDimPreserve(T.NoTri + n);
            for (std::int32_t j = 0; j < n; ++j) {
                T.V1[T.NoTri + 1 + j] = N1[std::size_t(j)];
                T.V2[T.NoTri + 1 + j] = N2[std::size_t(j)];
                T.V3[T.NoTri + 1 + j] = N3[std::size_t(j)];
            }
            T.NoTri += n;
            vlm::terreno::MDT_Modificado();
        }
        // Closed here because the next call opens and closes a progress of its own.
        t::finaliza();
        MDT_perimetros_internos_vacios();
        MDT_Ordena();
        if (mensajes == -1) {
            // The net growth since antiguo was taken, so it covers the three-edge gaps, the holes
            // filled afterwards and any change in the count made by MDT_Ordena.
            const std::int32_t n = D.Tr.NoTri - antiguo;
            if (n > 0)
                dialogos().MsgBox("Se han encontrado " + std::to_string(n) + " triángulos vacios en el MDT",
                                  msg::Information, "MDT - Crear triángulos vacíos:");
            else
                dialogos().MsgBox("No hemos encontrado triángulos vacios con los criterios dados", msg::Information,
                                  "MDT - Crear triángulos vacíos:");
            t::dibuja_entidades();
        }
        t::pluma(1);
        t::finaliza();
    } catch (...) {
        t::informa(vlm::mensaje_de_error("MDT_busca_tri_vacio - Error nº ", vlm::error_de(std::current_exception())),
                   "Velmora");
        t::pluma(1);
        t::finaliza();
    }
}

// Turns the outline of the selected triangles into a polyline on a layer made for it. Only
// silencio = 0 shows the dialogs; errors are reported either way. Unlike Anillos_de, the walk here
// does not cut loops where it passes a point twice.
void Perimetro_MDT_Sel(std::int16_t silencio) {
    auto& D = Dibujo_Actual;
    const std::int32_t nsel = D.Sel_Tri.n;
    if (nsel == 0) {
        if (silencio == 0)
            dialogos().MsgBox("No hay triangulos seleccionados ", msg::Information, "Crear Perimetro MDT");
        return;
    }
    if (nsel < 0) return;
    try {
        std::string nombre = "Perimetro_1";
        std::int32_t color = 12, tiplin = 0, indice = 0;
        std::int16_t grosor = 2;
        bool actual = true;
        Capa_crea_nueva(nombre, color, grosor, actual, tiplin, indice);
        t::inicia("Calculando perimetro del MDT");
        std::vector<std::int32_t> sel;
        for (std::int32_t i = 1; i <= nsel; ++i) {
            // The selection is read from 1 and may name slots that hold no triangle; those are
            // passed over, as Aristas_de needs valid ones.
            const std::int32_t s = D.Sel_Tri.L[i];
            if (s >= 0 && s <= D.Tr.NoTri && t::triangulo_valido(D.Tr.V1[s], D.Tr.V2[s], D.Tr.V3[s], D.Pt.nPtos))
                sel.push_back(s);
        }
        const auto aristas = t::Aristas_de(sel);
        std::vector<char> par;
        const auto libres = t::Aristas_sin_pareja(aristas, D.Pt.nPtos, &par);
        t::pluma(1);
        // Sides shared by two selected triangles are drawn in colour 0, while the ones in libres
        // form the outline.
        for (std::size_t i = 0; i < aristas.size(); ++i)
            if (par[i]) t::linea(aristas[i].a, aristas[i].b, 0);
        std::vector<t::Arista> borde;
        for (const std::int32_t i : libres) borde.push_back(aristas[std::size_t(i)]);
        if (borde.empty()) {
            t::finaliza();
            return;
        }
        // Only the ring through the first perimeter edge is traced.
        std::vector<std::int32_t> anillo;
        std::vector<char> usada(borde.size(), 0);
        std::unordered_map<std::int32_t, std::vector<std::int32_t>> en;
        for (std::size_t i = 0; i < borde.size(); ++i) {
            en[borde[i].a].push_back(std::int32_t(i));
            en[borde[i].b].push_back(std::int32_t(i));
        }
        // The walk starts at the higher end of borde[0] and runs that edge first, as it heads its
        // own list, so anillo has at least one point when front() is read. Each step uses up one
        // edge, so borde.size() steps are enough.
        std::int32_t actual_p = borde[0].b;
        for (std::size_t paso = 0; paso < borde.size(); ++paso) {
            std::int32_t e = -1;
            for (const std::int32_t c : en[actual_p])
                if (!usada[std::size_t(c)]) {
                    e = c;
                    break;
                }
            if (e < 0) break;
            usada[std::size_t(e)] = 1;
            actual_p = borde[std::size_t(e)].a == actual_p ? borde[std::size_t(e)].b : borde[std::size_t(e)].a;
            anillo.push_back(actual_p);
        }
        anillo.push_back(anillo.front());
        t::crea_polilinea(anillo);
        // The polyline just made is the last one, so NoPoli is its index. It goes on layer nocap,
        // the one the message names.
        D.Cn.Cn[D.Cn.NoPoli].Capa = D.Cp.nocap;
        D.Pols.DibujaPol = 1;
        t::finaliza();
        if (silencio == 0)
            dialogos().MsgBox("Polilínea de perímetro creada en la capa " + D.Cp.Capas[D.Cp.nocap].Nombre,
                              msg::Information, "Crear Perimetro MDT");
    } catch (...) {
        t::informa(vlm::mensaje_de_error("Perimetro_MDT_Sel  - Error nº ", vlm::error_de(std::current_exception())),
                   "Velmora");
        t::finaliza();
    }
}
