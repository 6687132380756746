/*
 * Makes two picked lines meet over two clicks. extremos().Pol_Activa tells the clicks apart: 0
 * means the first, which stores its line in g; the second computes the crossing and moves the end
 * points A2 and B2 there. termina then ends the command, merges the two points and redraws.
 * Picking the same polyline twice calls Polilínea_Abrir_Cerrar instead.
 */
#include "app/commands/pasos/pasos_interseccion.h"

#include <cmath>

#include "app/commands/construccion/dos_puntos.h"
#include "app/commands/entidades/vertices_ordenes.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/commands/pasos/pasos_comun.h"
#include "app/core/entities/alargar.h"
#include "app/core/entities/borrar.h"
#include "app/core/entities/polilineas_registros.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/ordenes.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/topografia.h"
#include "app/services/anula.h"
#include "platform/dialogs/dialogos.h"

namespace vlm::ordenes {

namespace {

// The first polyline and the two lines, kept between the clicks.
struct Interseccion {
    std::int32_t Pol_Inicial = 0;
    // Point numbers, not coordinates: the 2 of each pair is the point that moves, the 1 its far
    // end.
    std::int32_t Inters_A1 = 0, Inters_A2 = 0, Inters_B1 = 0, Inters_B2 = 0;
};
Interseccion g;

// Which end of the picked polyline the click takes: by the segment's place
// (ties to the start) or, on a two-vertex polyline, by the nearer end.
bool toma_inicio(const pasos::Segmento& s, const Clic& c) {
    // Setting Pol_Activa here is what makes the next click count as the second. Pol_Extremo[0] is
    // -1 for the start and 0 for the end.
    auto& e = extremos();
    e.Pol_Activa = s.pol;
    e.Seg_Ini = s.ini;
    e.Seg_Fin = s.fin;
    e.Seg_Pto1 = s.p1;
    e.Seg_Pto2 = s.p2;
    e.Pol_Extremo[0] = vlm::Extremo_Inicio(pasos::Vertices(s.pol), s.fin) ? -1 : 0;
    // With two vertices there is a single segment, so its place cannot tell the ends apart and the
    // distance decides.
    if (pasos::Vertices(s.pol) == 2) Pol_Extremo_Cercano(c.Xp, c.Yp);
    return e.Pol_Extremo[0] == -1;
}

void termina() {
    // Copied before Orden_Anula, because the cancel hook registered below empties g.
    const std::int32_t a = g.Inters_A2, b = g.Inters_B2;
    Orden_Anula(0);
    Funde_Puntos_Coincidentes(a, b);
    pasos::Redibuja();
}

bool es_punto(std::int32_t i) { return i >= 1 && i <= Dibujo_Actual.Pt.nPtos; }

}  // namespace

// For points 7, 8, 9, 10 and a pick at position 3, the end gives lejos 9 and mueve 10; the start
// gives 8 and 7, whatever segment was picked.
void Linea_de_Segmento(std::int32_t pol, std::int32_t seg_ini, bool inicio, std::int32_t& lejos,
                       std::int32_t& mueve) {
    if (inicio) {
        lejos = pasos::Vertice(pol, 2);
        mueve = pasos::Vertice(pol, 1);
    } else {
        lejos = pasos::Vertice(pol, seg_ini);
        mueve = pasos::Vertice(pol, seg_ini + 1);
    }
}

bool Funde_Puntos_Coincidentes(std::int32_t a, std::int32_t b) {
    auto& d = Dibujo_Actual;
    if (a == b || !es_punto(a) || !es_punto(b)) return false;
    auto& P = d.Pt;
    const auto ia = static_cast<std::size_t>(a), ib = static_cast<std::size_t>(b);
    // X and Y can be compared exactly because the click step assigns both points the same two
    // values.
    if (P.X[ia] != P.X[ib] || P.Y[ia] != P.Y[ib] || std::fabs(P.z[ia] - P.z[ib]) > 0.0001) return false;
    // b's references become a's, so deleting b takes nothing else with it.
    for (std::int32_t j = 1; j <= d.Cn.NoPoli && j <= d.Cn.Cn.UBound(); ++j) {
        auto& r = d.Cn.Cn[static_cast<std::size_t>(j)];
        // Starts at 1, since Ver[0] is the type code and could otherwise be mistaken for a point
        // number.
        for (std::int32_t v = 1; v <= r.nVer && v < static_cast<std::int32_t>(r.Ver.size()); ++v)
            if (r.Ver[static_cast<std::size_t>(v)] == b) r.Ver[static_cast<std::size_t>(v)] = a;
    }
    for (std::int32_t t = 0; t <= d.Tr.NoTri && t <= d.Tr.V1.UBound(); ++t) {
        const auto it = static_cast<std::size_t>(t);
        for (auto* v : {&d.Tr.V1[it], &d.Tr.V2[it], &d.Tr.V3[it]})
            if (*v == b) *v = a;
    }
    // Sel_elimina works on the selection, so the user's lists are set aside and b alone is
    // selected for the call.
    const auto sel_pol = d.Sel_Pol, sel_tex = d.Sel_Tex, sel_tri = d.Sel_Tri;
    d.Sel_Pun = {};
    d.Sel_Pun.n = 1;
    d.Sel_Pun.L.ReDim(1);
    d.Sel_Pun.L[1] = b;
    d.Sel_Pol = {};
    d.Sel_Tex = {};
    d.Sel_Tri = {};
    std::int32_t puntos = 1, polis = 0, textos = 0, triangulos = 0;
    bool redibuja = false;
    Sel_elimina(puntos, polis, textos, triangulos, redibuja);
    // The selection lists named the former point numbers: only what held no
    // point comes back.
    d.Sel_Pun = {};
    d.Sel_Pol = sel_pol;
    d.Sel_Tex = sel_tex;
    d.Sel_Tri = sel_tri;
    return P.nPtos >= 1;
}

void Instala_Pasos_Interseccion() {
    servicio_ordenes().Anula_Pasos["interseccion"] = [](int, bool) { g = {}; };
    Registra_Paso(Ruta::Un_Clic, "Pol_inters_pol", [](Clic& c) {
        auto& e = extremos();
        pasos::Segmento s;
        if (e.Pol_Activa == 0) {
            if (!pasos::Segmento_En(c, s)) return;
            g = {};
            g.Pol_Inicial = s.pol;
            const bool inicio = toma_inicio(s, c);
            // The next click overwrites place 0, so the end taken on the first polyline is kept in
            // place 1.
            e.Pol_Extremo[1] = e.Pol_Extremo[0];
            Linea_de_Segmento(s.pol, s.ini, inicio, g.Inters_A1, g.Inters_A2);
            // Not the engine's ray: the next full redraw takes it away.
            if (auto* caja = vlm::servicio_vista().draw) Dibuja_Rayo(*caja, g.Inters_A1, g.Inters_A2);
            return;
        }
        if (!pasos::Segmento_En(c, s)) return;
        if (s.pol == g.Pol_Inicial) {
            std::int32_t q = s.pol;
            Polilínea_Abrir_Cerrar(q, -1);
            // Equal numbers make Funde_Puntos_Coincidentes return at once, so termina merges
            // nothing here.
            g.Inters_A2 = g.Inters_B2 = 0;
            termina();
            return;
        }
        const bool inicio = toma_inicio(s, c);
        Linea_de_Segmento(s.pol, s.ini, inicio, g.Inters_B1, g.Inters_B2);
        if (!es_punto(g.Inters_A1) || !es_punto(g.Inters_A2) || !es_punto(g.Inters_B1) || !es_punto(g.Inters_B2))
            return;
        auto& P = Dibujo_Actual.Pt;
        auto x = [&](std::int32_t i) { return P.X[static_cast<std::size_t>(i)]; };
        auto y = [&](std::int32_t i) { return P.Y[static_cast<std::size_t>(i)]; };
        double X = 0, Y = 0;
        bool paralelas = false;
        Interseccion_Segmentos(x(g.Inters_A1), y(g.Inters_A1), x(g.Inters_A2), y(g.Inters_A2), x(g.Inters_B1),
                               y(g.Inters_B1), x(g.Inters_B2), y(g.Inters_B2), X, Y, paralelas);
        // Nothing has moved yet and the first line stays in g, so another second line can be
        // clicked.
        if (paralelas) {
            vlm::platform::dialogos().MsgBox("Son paralelas", vlm::platform::msg::Information,
                                             "Intersección de dos rectas:");
            return;
        }
        // Only X and Y change, so heights decide the merge: 10 and 10.00005 become one point,
        // while 10 and 10.5 stay two points at the same place. Anything else that uses these point
        // numbers moves with them.
        for (const std::int32_t i : {g.Inters_A2, g.Inters_B2}) {
            P.X[static_cast<std::size_t>(i)] = X;
            P.Y[static_cast<std::size_t>(i)] = Y;
        }
        termina();
    });
}

}  // namespace vlm::ordenes
