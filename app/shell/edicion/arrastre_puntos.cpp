/*
 * Drags a point or a whole polyline by repainting only what the move changes. Entidades_Mover or
 * Pol_Mover_Fondo lists the affected triangles, polylines and segments in the shared Arrastre,
 * copies the lists to the painters, erases those entities and keeps the resulting picture; later
 * moves draw the listed entities over it. Raton_Estado.Punto_Picado tells whose lists the painters
 * hold. To cancel, Arrastre_Repon must run before Arrastre_Anula, which clears the fields it
 * needs. Block insertion shares the same state.
 */
#include "app/shell/edicion/arrastre_puntos.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/motor_ventana.h"
#include "app/core/entities/capas.h"
#include "app/core/entities/puntos.h"
#include "app/core/entities/rotular.h"
#include "app/core/model/arrastre.h"
#include "app/core/model/bloques.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/servicios/vista.h"
#include "app/project/deshacer.h"
#include "app/render/estado_planta.h"
#include "app/render/polilineas.h"
#include "app/render/triangulos.h"
#include "app/render/vista_planta.h"
#include "app/services/anula.h"
#include "app/shell/cercania/pto_cercano.h"
#include "common/errores.h"
#include "app/core/servicios/reinicio.h"

t_Arrastre Arrastre;

namespace {

using vlm::ordenes::fachada;
using vlm::ordenes::interaccion;

// Polylines of a special type are redrawn whole only below this many vertices.
constexpr std::int32_t kVertices_Enteras = 14000;

void redibuja() {
    if (auto& f = fachada().Dibuja_Entidades) f();
}

// Checked against the arrays as well as nPtos, since callers index X, Y and Codigo with n at once.
// Slot 0 is not valid, so the marker of Bloque_Marca_Insercion cannot be dragged.
bool punto_valido(std::int32_t n) {
    const auto& p = Dibujo_Actual.Pt;
    return n >= 1 && n <= p.nPtos && n <= p.X.UBound() && n <= p.Y.UBound() && n <= p.Codigo.UBound();
}

// A layer index out of range counts as inactive, so a polyline naming one is left out of the
// lists.
bool capa_activa(std::int32_t c) {
    const auto& cp = Dibujo_Actual.Cp;
    return c >= 0 && c <= cp.Capas.UBound() && cp.Capas[static_cast<std::size_t>(c)].activa == VTrue;
}

// rfind with position 0 tests the start only: "**A" is a block, "A**" is not.
bool es_bloque(const std::string& c) { return c.rfind("**", 0) == 0 || c.rfind("##", 0) == 0; }

// The lists of the drag handed to the painters the drag redraw runs.
void listas_a_pintores(std::int32_t punto) {
    // The drag's vectors count from 0 and the painters' arrays from 1, hence the k - 1 on each
    // copy; ReDim takes the last index, so an empty list leaves just slot 0.
    const auto& A = Arrastre;
    auto& pl = Arrastre_Polilineas;
    pl.n = static_cast<std::int32_t>(A.Arrastre_Pol.size());
    pl.L.ReDim(pl.n);
    for (std::int32_t k = 1; k <= pl.n; ++k) pl.L[static_cast<std::size_t>(k)] = A.Arrastre_Pol[k - 1];
    auto& s = Arrastre_Segmentos;
    s.n = static_cast<std::int32_t>(A.Arrastre_SegA.size());
    s.Inicio.ReDim(s.n), s.Fin.ReDim(s.n), s.Capa.ReDim(s.n);
    for (std::int32_t k = 1; k <= s.n; ++k) {
        const auto q = static_cast<std::size_t>(k);
        s.Inicio[q] = A.Arrastre_SegA[k - 1];
        s.Fin[q] = A.Arrastre_SegB[k - 1];
        s.Capa[q] = A.Arrastre_SegCapa[k - 1];
    }
    Arrastre_Punto_Base = 0;
    const auto nt = static_cast<std::int32_t>(A.Arrastre_Tri.size());
    auto& tv = vlm::render::Triangulos_Vista;
    auto& ep = vlm::render::Estado_Planta;
    // Both painters' states get the same list and count; filling one alone would leave the other
    // with the triangles of an earlier drag.
    tv.Tri_Lista_N = ep.Triangulos_Lista_N = nt;
    tv.Tri_Lista.ReDim(nt);
    ep.Triangulos_Lista.ReDim(nt);
    for (std::int32_t k = 1; k <= nt; ++k)
        tv.Tri_Lista[static_cast<std::size_t>(k)] = ep.Triangulos_Lista[static_cast<std::size_t>(k)] =
            A.Arrastre_Tri[k - 1];
    Raton_Estado.Triangulos_Afectados = nt;
    Raton_Estado.Polis_Afectadas[0] = pl.n;
    Raton_Estado.Polis_Afectadas[1] = s.n;
    // Records which point the lists belong to; Arrastre_Mueve compares it to know whether they are
    // still its own.
    Raton_Estado.Punto_Picado = punto;
    vlm::render::Punto_Actual = punto;
}

void listas_vacias() {
    auto& A = Arrastre;
    // The three segment lists run in parallel and must be cleared together, or an index would pair
    // ends and layers of different drags.
    A.Arrastre_Tri.clear();
    A.Arrastre_Pol.clear();
    A.Arrastre_SegA.clear();
    A.Arrastre_SegB.clear();
    A.Arrastre_SegCapa.clear();
}

bool triangulos_visibles() {
    const auto& d = Dibujo_Actual;
    return (d.Tri.DibujarTrianulos != 0 || d.Tri.DibujarCurvado != 0) && d.Tr.NoTri > 0;
}

// Triangles with a vertex in the set, ascending.
template <class Pertenece>
void lista_triangulos(Pertenece&& dentro) {
    const auto& T = Dibujo_Actual.Tr;
    // NoTri is the last slot, not a count, so the loop includes n; with NoTri -1 it does not run.
    // A triangle with two or three moved vertices is still listed once.
    const std::int32_t n = std::min({T.NoTri, T.V1.UBound(), T.V2.UBound(), T.V3.UBound()});
    for (std::int32_t t = 0; t <= n; ++t) {
        const auto q = static_cast<std::size_t>(t);
        if (dentro(T.V1[q]) || dentro(T.V2[q]) || dentro(T.V3[q])) Arrastre.Arrastre_Tri.push_back(t);
    }
}

// The polylines and segments a moved point set changes: a polyline of a
// special type that uses one of the points is redrawn whole (below 14000
// vertices); any other gives the segments on both sides of each use.
// `salta` is a polyline left out (the one being moved, listed apart).
template <class Pertenece>
void lista_polilineas(Pertenece&& dentro, std::int32_t salta) {
    const auto& d = Dibujo_Actual;
    if (d.Pols.DibujaPol == 0) return;
    const auto& C = d.Cn;
    const std::int32_t np = std::min(C.NoPoli, C.Cn.UBound());
    auto& A = Arrastre;
    for (std::int32_t i = 1; i <= np; ++i) {
        if (i == salta) continue;
        const auto& pol = C.Cn[static_cast<std::size_t>(i)];
        if (!capa_activa(pol.Capa)) continue;
        const std::int32_t nv = std::min(pol.nVer, pol.Ver.UBound());
        if (nv < 1) continue;
        // Slot 0 of Ver holds the polyline's type and the vertices start at 1.
        const std::int32_t tipo = pol.Ver[0];
        // A special polyline of 14000 vertices or more falls through to the segments below.
        if (tipo != 0 && pol.nVer < kVertices_Enteras) {
            // Only one that uses a moved point: the others do not change, and
            // redrawing every hatch of the drawing at each move would cost
            // what the drag is there to avoid.
            for (std::int32_t j = 1; j <= nv; ++j)
                if (dentro(pol.Ver[static_cast<std::size_t>(j)])) {
                    A.Arrastre_Pol.push_back(i);
                    break;
                }
            continue;
        }
        // With vertices 7, 3, 9 and only 3 moved, the segments 7-3 and 3-9 are listed. If 7 and 3
        // both move, 7-3 is listed twice, once from each end, which only paints it again. The
        // tests on j keep the first and last vertices from reaching outside the list.
        for (std::int32_t j = 1; j <= nv; ++j) {
            const std::int32_t v = pol.Ver[static_cast<std::size_t>(j)];
            if (!dentro(v)) continue;
            if (j > 1) {
                A.Arrastre_SegA.push_back(pol.Ver[static_cast<std::size_t>(j - 1)]);
                A.Arrastre_SegB.push_back(v);
                A.Arrastre_SegCapa.push_back(static_cast<std::int16_t>(pol.Capa));
            }
            if (j < nv) {
                A.Arrastre_SegA.push_back(v);
                A.Arrastre_SegB.push_back(pol.Ver[static_cast<std::size_t>(j + 1)]);
                A.Arrastre_SegCapa.push_back(static_cast<std::int16_t>(pol.Capa));
            }
        }
    }
}

void guarda_fondo() { Vista_Guarda_Imagen(); }

void dibuja_bloque(std::int32_t p) {
    auto* draw = vlm::servicio_vista().draw;
    if (!draw) return;
    std::int32_t q = p;
    Dibuja_Bloques(*draw, q);
}

}  // namespace

void Pto_cercano_Mover(double X, double Y) {
    auto& st = interaccion();
    std::string etapa = "1";
    try {
        // A vertex already selected goes before a selected point, and the search by position runs
        // only when there is neither. Without a search function a is -1 and nothing starts.
        std::int32_t a = st.Vertice_Sel_Cercano > 0 ? st.Vertice_Sel_Cercano
                         : st.Pto_Sel_Cercano > 0  ? st.Pto_Sel_Cercano
                                                   : 0;
        if (a == 0) {
            etapa = "2";
            auto& f = fachada().Pto_Cercano;
            a = f ? f(X, Y) : -1;
        }
        if (a > 0 && a <= Dibujo_Actual.Pt.nPtos) {
            etapa = "3";
            st.Orden_Actual = "MoverPunto";
            st.Pto_Mover = a;
            Mover_1P(a);
        }
    } catch (...) {
        vlm::detail::informa_seguro(vlm::informe_errores, "Pto_cercano_Mover en " + etapa + " - Error nº ",
                                    std::current_exception());
    }
    // Cleared whatever happened above, failures included, so the next move does not start from an
    // old selection.
    st.Vertice_Sel_Cercano = 0;
    st.Pto_Sel_Cercano = 0;
}

void Mover_1P(std::int32_t a) {
    auto& st = interaccion();
    std::string etapa = "1";
    try {
        if (a > Dibujo_Actual.Pt.nPtos || !punto_valido(a)) return;
        etapa = "2";
        // Taken after the point is known to be valid and before any state changes, so a refused
        // point leaves no undo step.
        Deshacer(0);
        const auto i = static_cast<std::size_t>(a);
        auto& d = st.Dos_Puntos;
        // Both ends start on the point, so the displacement is zero until the cursor moves.
        d.X1 = d.X2 = Dibujo_Actual.Pt.X[i];
        d.Y1 = d.Y2 = Dibujo_Actual.Pt.Y[i];
        // The place Arrastre_Repon puts the point back to if the drag is cancelled.
        Arrastre.Punto_X0 = d.X1;
        Arrastre.Punto_Y0 = d.Y1;
        d.ON = VTrue;
        etapa = "3";
        st.Etiqueta_Caption = "Indica su nueva posición...";
        if (auto& p = fachada().Pista_Visible) p(true);
        st.Orden_Actual = "seleccion_mover_Pto";
        st.Pto_Mover = a;
        Arrastre.Arrastre_Punto = a;
        Estado_Orden.Punto_Moviendo = a;  // the snap does not catch the point being moved
        Estado_Orden.Dos_Puntos_En_Curso = true;
        etapa = "4";
        Entidades_Mover(a);
        // Set after Entidades_Mover, which leaves its own prompt for a second point.
        st.Indicacion_Pendiente = "Indica su nueva posición...";
        st.Pol_Resaltada = 0;
    } catch (...) {
        vlm::detail::informa_seguro(vlm::informe_errores, "Mover_1P " + etapa + " - Error nº ",
                                    std::current_exception());
    }
}

void Entidades_Mover(std::int32_t a) {
    std::string etapa = "1";
    try {
        const auto& d = Dibujo_Actual;
        if (a < 1 || a > d.Pt.nPtos || !punto_valido(a)) return;
        auto& A = Arrastre;
        A.Arrastre_Punto = a;
        listas_vacias();
        etapa = "2";
        // The same two listing functions serve one point and a whole polyline; only this test of
        // membership changes.
        const auto es_a = [a](std::int32_t v) { return v == a; };
        if (triangulos_visibles()) lista_triangulos(es_a);
        etapa = "3";
        lista_polilineas(es_a, 0);
        A.Arrastre_Bloque = es_bloque(d.Pt.Codigo[static_cast<std::size_t>(a)]) ? 1 : 0;
        etapa = "4";
        listas_a_pintores(a);
        // Erase pass: the listed entities in the background colour.
        if (Estado_Orden.Dos_Puntos_En_Curso) Estado_Orden.Dos_Puntos_En_Curso = false;
        std::int16_t borra = 2;
        Redibuja_Arrastre(borra);
        if (A.Arrastre_Bloque == 1) dibuja_bloque(a);
        etapa = "5";
        auto& st = interaccion();
        Estado_Orden.Dos_Puntos_En_Curso = true;
        st.Indicacion_Pendiente = "Indica segundo punto...";
        st.Dos_Puntos.X1 = d.Pt.X[static_cast<std::size_t>(a)];
        st.Dos_Puntos.Y1 = d.Pt.Y[static_cast<std::size_t>(a)];
        // Kept only after the erase pass: a picture saved earlier would still show the entities at
        // their old place under every later step.
        guarda_fondo();
    } catch (...) {
        vlm::detail::informa_seguro(vlm::informe_errores, "Entidades_Mover " + etapa + " - Error nº ",
                                    std::current_exception());
    }
}

void Arrastre_Mueve(double X, double Y) {
    const std::int32_t a = Arrastre.Arrastre_Punto;
    if (!punto_valido(a)) return;
    // The painters may have been handed another list since (a polyline move).
    if (Raton_Estado.Punto_Picado != a) listas_a_pintores(a);
    Mueve_Punto_Cursor(X, Y);
    if (Arrastre.Arrastre_Bloque == 1) dibuja_bloque(a);
}

void Pol_Mover_Inicia(std::int32_t pol) {
    try {
        // Ends the previous order first; the order name and flags set below would otherwise be
        // exposed to that cancellation.
        Orden_Anula(0);
        if (auto& f = fachada().Puntero_Ayuda) f();
        auto& st = interaccion();
        st.Orden_Actual = "Muevela_Poli";
        auto& A = Arrastre;
        A.Pol_Movida = pol;
        // No background is kept yet, so Pol_Mover_Haz redraws the whole view until Pol_Mover_Fondo
        // has run.
        A.Pol_Movida_Fondo = false;
        Estado_Orden.Dos_Puntos_En_Curso = true;
        st.Etiqueta_Caption = "Mover polilínea       ";
        if (auto& p = fachada().Pista_Visible) p(true);
        A.Pol_Movida_X.clear();
        A.Pol_Movida_Y.clear();
        const auto& C = Dibujo_Actual.Cn;
        // An unknown polyline leaves the saved positions empty, and Pol_Mover_Haz, bounded by
        // their size, then moves nothing.
        if (pol < 1 || pol > std::min(C.NoPoli, C.Cn.UBound())) return;
        const auto& c = C.Cn[static_cast<std::size_t>(pol)];
        const auto& P = Dibujo_Actual.Pt;
        const std::int32_t nv = std::min(c.nVer, c.Ver.UBound());
        // Vertex k is saved at k - 1. A skipped vertex keeps 0, 0 in its place so that the later
        // ones stay aligned; the writers skip it by the same test.
        A.Pol_Movida_X.assign(static_cast<std::size_t>(std::max(nv, 0)), 0.0);
        A.Pol_Movida_Y.assign(A.Pol_Movida_X.size(), 0.0);
        for (std::int32_t k = 1; k <= nv; ++k) {
            const std::int32_t v = c.Ver[static_cast<std::size_t>(k)];
            if (!punto_valido(v)) continue;  // skipped, as a vertex outside the points
            A.Pol_Movida_X[k - 1] = P.X[static_cast<std::size_t>(v)];
            A.Pol_Movida_Y[k - 1] = P.Y[static_cast<std::size_t>(v)];
        }
    } catch (...) {
    }
}

void Pol_Mover_Fondo() {
    try {
        auto& A = Arrastre;
        const auto& C = Dibujo_Actual.Cn;
        const std::int32_t pol = A.Pol_Movida;
        if (pol < 1 || pol > std::min(C.NoPoli, C.Cn.UBound())) return;
        const auto& c = C.Cn[static_cast<std::size_t>(pol)];
        // A set, because a polyline may use a point more than once and the test runs for the
        // vertices of the listed entities.
        std::unordered_set<std::int32_t> puntos;
        for (std::int32_t k = 1; k <= std::min(c.nVer, c.Ver.UBound()); ++k)
            puntos.insert(c.Ver[static_cast<std::size_t>(k)]);
        const auto dentro = [&](std::int32_t v) { return puntos.count(v) != 0; };
        listas_vacias();
        if (triangulos_visibles()) lista_triangulos(dentro);
        // The moved polyline is listed whole whatever its type, then passed as `salta` so that its
        // segments are not listed too.
        if (Dibujo_Actual.Pols.DibujaPol != 0 && capa_activa(c.Capa)) A.Arrastre_Pol.push_back(pol);
        lista_polilineas(dentro, pol);
        listas_a_pintores(0);
        // Must follow listas_a_pintores, which has just written 0 there. Pol_Mover_Haz takes its
        // short path only while this is -1; a point drag that lists its own entities changes it.
        Raton_Estado.Punto_Picado = -1;  // no single point: a point drag lists again
        std::int16_t borra = 2;
        Redibuja_Arrastre(borra);
        guarda_fondo();
        // Raised last: a failure before this line skips it, and no move then relies on a picture
        // that was not kept.
        A.Pol_Movida_Fondo = true;
    } catch (...) {
    }
}

void Pol_Mover_Haz(std::int16_t fin) {
    auto& A = Arrastre;
    const auto& st = interaccion();
    try {
        const auto& C = Dibujo_Actual.Cn;
        const std::int32_t pol = A.Pol_Movida;
        if (pol >= 1 && pol <= std::min(C.NoPoli, C.Cn.UBound())) {
            const auto& c = C.Cn[static_cast<std::size_t>(pol)];
            auto& P = Dibujo_Actual.Pt;
            const auto& d = st.Dos_Puntos;
            const std::int32_t nv =
                std::min({c.nVer, c.Ver.UBound(), static_cast<std::int32_t>(A.Pol_Movida_X.size())});
            for (std::int32_t k = 1; k <= nv; ++k) {
                const std::int32_t v = c.Ver[static_cast<std::size_t>(k)];
                if (!punto_valido(v)) continue;
                // Computed from the saved start and not from the current place, so repeated calls
                // do not add up. With X1 100 and a saved 105, X2 130 gives 135 and a later X2 110
                // gives 115. A point used by two vertices gets the same result twice.
                P.X[static_cast<std::size_t>(v)] = d.X2 + A.Pol_Movida_X[k - 1] - d.X1;
                P.Y[static_cast<std::size_t>(v)] = d.Y2 + A.Pol_Movida_Y[k - 1] - d.Y1;
            }
        }
    } catch (...) {
    }
    // A separate block, so the view is repainted even when the move above failed.
    try {
        // The short path needs a move still going on, a kept picture and lists that are still the
        // polyline's; otherwise the view is redrawn whole.
        if (fin == 0 && A.Pol_Movida_Fondo && Raton_Estado.Punto_Picado == -1) {
            // The move so far: the kept picture and the listed entities only.
            if (auto& r = vlm::servicio_vista().Vista_Repon_Imagen) r();
            std::int16_t dibuja = -3;
            Redibuja_Arrastre(dibuja);
            return;
        }
        redibuja();
        if (fin == -1) {
            // Lowered before the order ends: while it is up, Arrastre_Repon would take the
            // polyline back to its saved place.
            A.Pol_Movida_Fondo = false;
            Orden_Anula(0);
        }
    } catch (...) {
    }
}

void Bloque_Inserta_Punto(double X, double Y) {
    auto& f = fachada();
    const std::int32_t n = f.Pto_Cercano ? f.Pto_Cercano(X, Y) : -1;
    std::string nombre = "Formatos";
    std::int32_t color = 128 + 128 * 256 + 128 * 65536, tiplin = 0, indice = 0;
    std::int16_t grosor = 0;
    bool actual = true;
    Capa_Busca_o_Crea(nombre, color, grosor, actual, tiplin, indice);
    // With a point nearby the block goes exactly on it, and a new point is created there;
    // otherwise the given position stands.
    if (n > 0 && punto_valido(n)) {
        X = Dibujo_Actual.Pt.X[static_cast<std::size_t>(n)];
        Y = Dibujo_Actual.Pt.Y[static_cast<std::size_t>(n)];
    }
    Punto_crea("", X, Y, 0, Arrastre.Bloque_Codigo, 0);
    // The new point is not in the search indexes, so they are invalidated before anything searches
    // again.
    vlm::cercania::Indices_Cercania_Invalida();
    Arrastre.Bloque_Previa_X = Arrastre.Bloque_Previa_Y = 0;
    redibuja();
    Orden_Anula(0);
    if (f.Arbol_de_Trabajo) f.Arbol_de_Trabajo();
}

void Bloque_Marca_Insercion(double X, double Y) {
    auto& P = Dibujo_Actual.Pt;
    // Slot 0 must exist before it is written; an upper bound below 0 means the arrays are still
    // unsized, as in a drawing without points.
    if (P.X.UBound() < 0) Puntos_Arrays_Tamaño(std::max(P.nPtos, 0));
    P.X[0] = X;
    P.Y[0] = Y;
    P.Nmb[0] = "Bloque";
    redibuja();
    Orden_Anula(0);
}

namespace vlm {

void Arrastre_Repon(bool punto) {
    auto& A = Arrastre;
    auto& P = Dibujo_Actual.Pt;
    const std::int32_t a = A.Arrastre_Punto;
    // `punto` governs the dragged point only; a moved polyline is put back below in either case.
    if (punto && punto_valido(a)) {
        P.X[static_cast<std::size_t>(a)] = A.Punto_X0;
        P.Y[static_cast<std::size_t>(a)] = A.Punto_Y0;
    }
    const auto& C = Dibujo_Actual.Cn;
    const std::int32_t pol = A.Pol_Movida;
    // Without a kept background the saved positions may belong to a move already finished, so they
    // are not written back.
    if (!A.Pol_Movida_Fondo || pol < 1 || pol > std::min(C.NoPoli, C.Cn.UBound())) return;
    const auto& c = C.Cn[static_cast<std::size_t>(pol)];
    const std::int32_t nv = std::min({c.nVer, c.Ver.UBound(), static_cast<std::int32_t>(A.Pol_Movida_X.size())});
    for (std::int32_t k = 1; k <= nv; ++k) {
        const std::int32_t v = c.Ver[static_cast<std::size_t>(k)];
        if (!punto_valido(v)) continue;
        P.X[static_cast<std::size_t>(v)] = A.Pol_Movida_X[static_cast<std::size_t>(k - 1)];
        P.Y[static_cast<std::size_t>(v)] = A.Pol_Movida_Y[static_cast<std::size_t>(k - 1)];
    }
}

void Arrastre_Anula() {
    // Read before the fields are cleared, as the invalidation at the end depends on them.
    const bool movidos = Arrastre.Arrastre_Punto > 0 || Arrastre.Pol_Movida_Fondo;
    Arrastre.Arrastre_Punto = 0;
    Arrastre.Arrastre_Bloque = 0;
    Arrastre.Pol_Movida_Fondo = false;
    Arrastre.Bloque_Previa_X = Arrastre.Bloque_Previa_Y = 0;
    Raton_Estado.Punto_Picado = 0;
    // Points were moved in place: the snap's trees are rebuilt at its next search.
    if (movidos) cercania::Indices_Cercania_Invalida();
}

void Arrastre_Reinicia() { Arrastre = t_Arrastre{}; }

namespace {
// The constant exists for its initialiser, which registers the reset when the program loads.
const bool reinicio_registrado = vlm::Reinicio_Registra(&Arrastre_Reinicia);
}  // namespace

}  // namespace vlm
