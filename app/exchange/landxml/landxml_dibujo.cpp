/*
 * Moves LandXML documents in and out of the current drawing and holds the commands that import and
 * export a file. Export gathers points, faces, breaklines and groups, adds the alignments of the
 * computed axes and writes the text. Import reads the whole text first, then fills the drawing
 * with surface points, groups, faces and finally alignments. That order matters: surface points
 * take the numbers 1 to n that the faces use, and other points are appended after them.
 * Throughout, X is the easting and Y the northing, and drawing numbers start at 1 where document
 * positions start at 0.
 */
#include "app/exchange/landxml/landxml_dibujo.h"

#include "app/roads/alineacion/obra_completa.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "app/core/entities/capas.h"
#include "app/core/entities/formas.h"
#include "app/core/entities/polilineas_registros.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/arbol.h"
#include "app/core/model/borra.h"
#include "app/core/model/dibujos.h"
#include "app/core/servicios/proceso.h"
#include "app/core/servicios/ventana.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/textos_valor.h"
#include "app/exchange/comun/fichero.h"
#include "app/roads/alineacion/eje_planta.h"
#include "app/terrain/mdt.h"
#include "common/errores.h"
#include "common/fichero_atomico.h"
#include "common/texto.h"
#include "platform/dialogs/dialogos.h"

namespace vlm::landxml {

namespace {

constexpr std::int32_t kVerde = 65280, kRojo = 255;

std::int32_t capa(const std::string& nombre, std::int32_t color, bool actual) {
    return Capa_Busca_o_Crea(nombre, color, actual);
}

// X is the easting, so `e` is passed before `n`. The number returned is nPtos after the call,
// which relies on the new point being the last one.
std::int32_t punto(const std::string& nombre, const Punto3& p, const std::string& codigo, std::int32_t capa_p) {
    Punto_crea(nombre, p.e, p.n, p.z, codigo, capa_p);
    return Dibujo_Actual.Pt.nPtos;
}

// Ver[0] holds the kind of line and the point numbers follow from Ver[1]: points 4, 7 and 9 with
// `tipo` 0 give 0, 4, 7, 9. NoPoli is read after Poli_crea, when it is taken as the new polyline's
// number.
std::int32_t polilinea(const std::vector<std::int32_t>& v, std::int32_t tipo, std::int32_t capa_p) {
    Poli_crea(static_cast<std::int32_t>(v.size()), capa_p);
    auto& c = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(Dibujo_Actual.Cn.NoPoli)];
    c.Ver[0] = tipo;
    for (std::size_t k = 0; k < v.size(); ++k) c.Ver[k + 1] = v[k];
    return Dibujo_Actual.Cn.NoPoli;
}

void codigo(std::int32_t i, const std::string& c) { Dibujo_Actual.Pt.Codigo[static_cast<std::size_t>(i)] = c; }

// Where the line through a and b meets the line through c and d; false
// when they are parallel.
bool corte(const Punto3& a, const Punto3& b, const Punto3& c, const Punto3& d, Punto3& r) {
    const double ux = b.e - a.e, uy = b.n - a.n, vx = d.e - c.e, vy = d.n - c.n;
    const double det = ux * vy - uy * vx;
    // `det` is the product of both lengths and the sine of the angle between them, so the limit is
    // one on the angle, whatever the size of the lines. A line of length 0 is refused here too,
    // and the division below never meets a zero.
    if (std::fabs(det) <= 1e-12 * std::hypot(ux, uy) * std::hypot(vx, vy) || det == 0) return false;
    // `t` measures along a to b and may fall outside 0 to 1, as the lines have no ends. With a =
    // (0, 0), b = (0, 10), c = (30, 50) and d = (40, 50), as northing and easting, `det` is 100,
    // `t` is 5 and the result is (0, 50).
    const double t = ((c.e - a.e) * vy - (c.n - a.n) * vx) / det;
    r = {a.n + t * uy, a.e + t * ux, 0};
    return true;
}

// One alignment: the element points and polylines on "Ptos_Especiales",
// the axis in plan through its start, the curve vertices and its end.
void alineacion(const Alineacion& a, std::int32_t especiales, std::int32_t eje) {
    using T = Elemento_Eje::Tipo;
    // Point numbers of the axis polyline, collected as the elements go by: the start of the first
    // element, the curve vertices and, after the loop, the end held in `ultimo`.
    std::vector<std::int32_t> vertices;
    std::int32_t ultimo = 0;
    const Elemento_Eje* entrada = nullptr;  // the clothoid into the arc in course
    std::int32_t entrada_i = 0;             // and its start point
    // The last arc's radius without sign, kept because the exit clothoid that follows needs it for
    // the vertex code.
    double radio = 0;
    for (const auto& el : a.elementos) {
        switch (el.tipo) {
            case T::Recta: {
                // Forgets any entry clothoid, so that an exit clothoid after this straight cannot
                // pair with an entry from before it.
                entrada = nullptr;
                std::int32_t i = punto("", el.inicio, "L-I", especiales), f = punto("", el.fin, "L-F", especiales);
                std::int32_t tipo = 0, c = especiales;
                Poli_crea_LINEA(i, f, c, tipo);
                // A straight gives the axis a vertex only when it opens it. Its end waits in
                // `ultimo` in case no other element follows.
                if (vertices.empty()) vertices.push_back(i);
                ultimo = f;
                break;
            }
            case T::Arco: {
                const std::int32_t i = punto("", el.inicio, "C-I", especiales);
                const std::int32_t f = punto("", el.fin, "C-F", especiales);
                const std::int32_t v = punto("", el.pi, "C-V", especiales);
                const std::int32_t r = punto("", el.centro, "C-R", especiales);
                radio = std::fabs(el.radio);
                codigo(r, "R=" + S_FM0(radio, 3));
                // The mid point lies on the way from the centre to the vertex.
                const double dx = el.pi.e - el.centro.e, dy = el.pi.n - el.centro.n, d = std::hypot(dx, dy);
                // With centre (0, 0), vertex (10, 10) and radius 10, `d` is 14.142 and the point
                // is (7.071, 7.071), at 10 from the centre. When centre and vertex coincide there
                // is no direction to follow, and the start is used.
                const Punto3 m = d > 0 ? Punto3{el.centro.n + radio * dy / d, el.centro.e + radio * dx / d, 0} : el.inicio;
                const std::int32_t mp = punto("", m, "C-M", especiales);
                polilinea({f, mp, i}, 3, especiales);
                // A plain arc has its own PI as axis vertex, coded with a clothoid length of 0.
                // After an entry clothoid the axis vertex is another point, where the outer
                // tangents meet, and the exit clothoid adds it.
                if (!entrada) {
                    codigo(v, roads::Vertice_Codigo_Con("", radio, 0));
                    polilinea({i, v, f}, 0, especiales);
                    if (vertices.empty()) vertices.push_back(i);
                    vertices.push_back(v);
                }
                ultimo = f;
                break;
            }
            case T::ClotoideE:
            case T::ClotoideS: {
                const std::int32_t i = punto("", el.inicio, ".    CL-I", especiales);
                const std::int32_t f = punto("", el.fin, ".    CL-F", especiales);
                punto("", el.pi, "CL-V", especiales);
                if (vertices.empty()) vertices.push_back(i);
                if (el.tipo == T::ClotoideE) {
                    // Points into `a.elementos`, which the loop does not change, so it stays valid
                    // until the exit clothoid is reached.
                    entrada = &el;
                    entrada_i = i;
                } else if (entrada) {
                    // The vertex of the curve where the two outer tangents meet.
                    Punto3 v;
                    // The entry tangent runs from the first clothoid's start to its PI, the exit
                    // tangent from the second one's PI to its end. Parallel tangents give no
                    // vertex.
                    if (corte(entrada->inicio, entrada->pi, el.pi, el.fin, v)) {
                        const std::int32_t k = punto("", v, roads::Vertice_Codigo_Con("", radio, el.longitud), eje);
                        polilinea({entrada_i, k, f}, 0, especiales);
                        vertices.push_back(k);
                    }
                    entrada = nullptr;
                }
                ultimo = f;
                break;
            }
        }
    }
    if (vertices.empty()) return;
    // Point numbers start at 1, so 0 means no end yet. The comparison keeps the same point from
    // closing the axis twice.
    if (ultimo && ultimo != vertices.back()) vertices.push_back(ultimo);
    if (vertices.size() < 2) return;
    // -3200 in Ver[0] marks a plan axis. Documento_de_Dibujo and Alineaciones_de_Ejes test for
    // this same value, so the three places have to change together.
    polilinea(vertices, -3200, eje);
    auto& P = Dibujo_Actual.Pt;
    // Both ends of the axis may have been created on the layer of the special points, which is
    // switched off below, so they are moved to the axis layer.
    P.CapaP[static_cast<std::size_t>(vertices.front())] = static_cast<std::int16_t>(eje);
    P.CapaP[static_cast<std::size_t>(vertices.back())] = static_cast<std::int16_t>(eje);
    Dibujo_Actual.Cp.Capas[static_cast<std::size_t>(especiales)].activa = VFalse;
}

}  // namespace

Documento Documento_de_Dibujo(const t_Dibujo_Actual& d, const std::string& nombre) {
    Documento doc;
    auto& s = doc.superficie;
    s.nombre = nombre;
    const auto& P = d.Pt;
    // Points 1 to n exist in all three coordinate arrays, so the loops below index X, Y and z
    // without further checks.
    const std::int32_t n = std::min<std::int32_t>(P.nPtos, std::min({P.X.UBound(), P.Y.UBound(), P.z.UBound()}));
    // A point's name, code or layer; the empty value past a short array.
    auto en = [](const auto& v, std::int32_t i) {
        using Valor = std::decay_t<decltype(v[0])>;
        return i >= 0 && i <= v.UBound() ? v[static_cast<std::size_t>(i)] : Valor{};
    };
    const auto& T = d.Tr;
    const auto& C = d.Cn;
    // A layer number outside the list counts as off here, which keeps such polylines out of the
    // breaklines. The axis test further down takes them as on instead, as Alineaciones_de_Ejes
    // does.
    auto capa_activa = [&](std::int32_t k) {
        return k >= 0 && k <= d.Cp.Capas.UBound() && d.Cp.Capas[static_cast<std::size_t>(k)].activa != VFalse;
    };
    // NoTri is the index of the last triangle, not their number, hence the loops up to and
    // including `nt`. With -1 they do not run at all.
    const std::int32_t nt = std::min({T.NoTri, T.V1.UBound(), T.V2.UBound(), T.V3.UBound()});
    auto vertice = [&](const VArray<std::int32_t>& V, std::int32_t t) { return V[static_cast<std::size_t>(t)]; };
    auto cara_valida = [&](std::int32_t t) {
        for (const auto* V : {&T.V1, &T.V2, &T.V3})
            if (vertice(*V, t) < 1 || vertice(*V, t) > n) return false;
        return true;
    };
    // The vertices of the axes that go out as alignments are the alignments'
    // own: a point of one that no face uses is no point of the terrain.
    std::vector<char> del_eje(static_cast<std::size_t>(std::max(n, 0)) + 1, 0);
    for (std::int32_t p = 1; p <= std::min(C.NoPoli, C.Cn.UBound()); ++p) {
        const auto& pl = C.Cn[static_cast<std::size_t>(p)];
        const bool plano = pl.Ver.UBound() >= 0 && pl.Ver[0] == -3200;
        const bool activa = pl.Capa < 0 || pl.Capa > d.Cp.Capas.UBound() || capa_activa(pl.Capa);
        // Pol_Es_Eje is given only a polyline number, so it is asked only when `d` is the current
        // drawing; for another one the mark in Ver[0] decides. Keep this condition in step with
        // the one in Alineaciones_de_Ejes, or points would leave the surface for an axis that is
        // not exported.
        if (!activa || !(plano || (&d == &Dibujo_Actual && roads::Pol_Es_Eje(p)))) continue;
        for (std::int32_t v = 1; v <= std::min(pl.nVer, pl.Ver.UBound()); ++v) {
            const std::int32_t i = pl.Ver[static_cast<std::size_t>(v)];
            if (i >= 1 && i <= n) del_eje[static_cast<std::size_t>(i)] = 1;
        }
    }
    // Has to run after the marking, to have the last word: a corner of a valid face stays in the
    // surface even when an axis uses it. A valid face therefore never meets a -1 in `posicion`.
    for (std::int32_t t = 0; t <= nt; ++t)
        if (cara_valida(t))
            for (const auto* V : {&T.V1, &T.V2, &T.V3}) del_eje[static_cast<std::size_t>(vertice(*V, t))] = 0;
    // Position of each point in the surface's list, -1 when it is left out.
    std::vector<std::int32_t> posicion(static_cast<std::size_t>(std::max(n, 0)) + 1, -1);
    s.puntos.reserve(static_cast<std::size_t>(std::max(n, 0)));
    for (std::int32_t i = 1; i <= n; ++i) {
        if (del_eje[static_cast<std::size_t>(i)]) continue;
        // Positions close up but ids keep the drawing's numbers. If point 2 of 3 belongs only to
        // an axis, the ids are "1" and "3" and posicion[3] is 1.
        posicion[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(s.puntos.size());
        s.puntos.push_back({std::to_string(i), {P.Y[static_cast<std::size_t>(i)], P.X[static_cast<std::size_t>(i)],
                                                P.z[static_cast<std::size_t>(i)]}});
    }
    s.caras.reserve(static_cast<std::size_t>(std::max(nt + 1, 0)));
    for (std::int32_t t = 0; t <= nt; ++t) {
        if (!cara_valida(t)) continue;
        const std::int32_t a = vertice(T.V1, t), b = vertice(T.V2, t), c = vertice(T.V3, t);
        // Every face counter-clockwise seen from above, whatever order the
        // model holds its corners in.
        const auto X = [&](std::int32_t i) { return P.X[static_cast<std::size_t>(i)]; };
        const auto Y = [&](std::int32_t i) { return P.Y[static_cast<std::size_t>(i)]; };
        // Twice the signed area of the triangle in plan. Corners (0, 0), (0, 1) and (1, 0) in X
        // and Y give -1, which is clockwise, so the last two are swapped. With an area of 0 the
        // order stays.
        const double giro = (X(b) - X(a)) * (Y(c) - Y(a)) - (Y(b) - Y(a)) * (X(c) - X(a));
        const auto pos = [&](std::int32_t i) { return posicion[static_cast<std::size_t>(i)]; };
        s.caras.push_back(giro < 0 ? std::array{pos(a), pos(c), pos(b)} : std::array{pos(a), pos(b), pos(c)});
    }
    for (std::int32_t p = 1; p <= std::min(C.NoPoli, C.Cn.UBound()); ++p) {
        const auto& pl = C.Cn[static_cast<std::size_t>(p)];
        const std::int32_t nv = std::min(pl.nVer, pl.Ver.UBound());
        if (nv < 1 || !capa_activa(pl.Capa)) continue;
        const std::int32_t v1 = pl.Ver[1];
        // The first vertex decides for the whole polyline: with a height of 0 there it is not
        // taken as a breakline.
        if (v1 < 1 || v1 > n || P.z[static_cast<std::size_t>(v1)] == 0) continue;
        Linea_Rotura b;
        b.desc = "Pol N" + std::to_string(p);
        // An arc or circle record breaks the surface along the curve it draws.
        for (const auto& q : Curva_de_Registro(P, pl, 0.001)) b.vertices.push_back({q.Y, q.X, q.Z});
        // When no curve points come back, the loop below takes the record's own vertices, leaving
        // out numbers outside 1 to n.
        if (!b.vertices.empty()) {
            s.roturas.push_back(std::move(b));
            continue;
        }
        for (std::int32_t v = 1; v <= nv; ++v) {
            const std::int32_t i = pl.Ver[static_cast<std::size_t>(v)];
            if (i >= 1 && i <= n)
                b.vertices.push_back({P.Y[static_cast<std::size_t>(i)], P.X[static_cast<std::size_t>(i)],
                                      P.z[static_cast<std::size_t>(i)]});
        }
        s.roturas.push_back(std::move(b));
    }
    // One group per layer that holds points, in layer order.
    std::vector<Grupo_Puntos> grupos(static_cast<std::size_t>(std::max(d.Cp.nocap, 0) + 1));
    for (std::int32_t i = 1; i <= n; ++i) {
        std::int32_t k = en(P.CapaP, i);
        if (k < 0 || k > d.Cp.nocap) k = 0;
        // A point left out of the surface is a point of its own in its group.
        const bool en_superficie = posicion[static_cast<std::size_t>(i)] >= 0;
        // oID ties the group's point to its surface point on reading. The coordinates go along in
        // both cases, so a point outside the surface is not lost.
        grupos[static_cast<std::size_t>(k)].puntos.push_back(
            {en(P.Nmb, i), en(P.Codigo, i), en_superficie ? std::to_string(i) : std::string(),
             {P.Y[static_cast<std::size_t>(i)], P.X[static_cast<std::size_t>(i)], P.z[static_cast<std::size_t>(i)]}});
    }
    for (std::size_t k = 0; k < grupos.size(); ++k) {
        // A layer without points gives no group. Group 0 goes out without a name, and
        // Dibujo_de_Documento puts such a group on the layer "Puntos".
        if (grupos[k].puntos.empty()) continue;
        grupos[k].nombre = k >= 1 && k <= static_cast<std::size_t>(d.Cp.Capas.UBound()) ? d.Cp.Capas[k].Nombre : "";
        doc.grupos.push_back(std::move(grupos[k]));
    }
    return doc;
}

// Takes the elements that roads::Eje_Calculado gives for each axis of the current drawing; an axis
// with none is skipped. The name is left empty, so Texto_LandXML calls each alignment after its
// place.
std::vector<Alineacion> Alineaciones_de_Ejes() {
    using T = Elemento_Eje::Tipo;
    std::vector<Alineacion> r;
    const auto& C = Dibujo_Actual.Cn;
    const auto& Cp = Dibujo_Actual.Cp;
    for (std::int32_t p = 1; p <= std::min(C.NoPoli, C.Cn.UBound()); ++p) {
        // The axis of the work in hand and the plan alignments, on layers that are on.
        const auto& c = C.Cn[static_cast<std::size_t>(p)];
        const bool activa = c.Capa < 0 || c.Capa > Cp.Capas.UBound() ||
                            Cp.Capas[static_cast<std::size_t>(c.Capa)].activa != VFalse;
        const bool plano = c.Ver.UBound() >= 0 && c.Ver[0] == -3200;
        if (!activa || !(plano || roads::Pol_Es_Eje(p))) continue;
        const auto& o = roads::Eje_Calculado(p, false);
        if (o.Ele.empty()) continue;
        Alineacion a;
        a.pk_inicio = o.Ele.front().Ele_PK;
        // The alignment's length is the sum of its elements: 100, 50 and 30 give 180.
        for (const auto& e : o.Ele) a.longitud += e.Ele_Long;
        for (const auto& e : o.Ele) {
            Elemento_Eje el;
            // Types are compared by their text, and one that is none of these three becomes a
            // straight.
            el.tipo = e.Ele_Tipo == "Arco"        ? T::Arco
                      : e.Ele_Tipo == "ClotoideE" ? T::ClotoideE
                      : e.Ele_Tipo == "ClotoideS" ? T::ClotoideS
                                                  : T::Recta;
            el.inicio = {e.Ele_Y1, e.Ele_X1, 0};
            el.fin = {e.Ele_Y2, e.Ele_X2, 0};
            // A straight keeps `pi` at 0, and only an arc gets a centre: escribe_elemento writes
            // these positions for no other kind.
            if (el.tipo != T::Recta) el.pi = {e.Ele_YM, e.Ele_XM, 0};
            if (el.tipo == T::Arco) el.centro = {e.Ele_YC, e.Ele_XC, 0};
            // Both records turn left with a positive radius.
            el.radio = e.Ele_Radio;
            el.longitud = e.Ele_Long;
            a.elementos.push_back(el);
        }
        r.push_back(std::move(a));
    }
    return r;
}

// Expects a drawing whose points may be overwritten: surface points go into places 1 to n and
// nPtos is set, not increased. Leer_XML adds a plan or calls Borra_Todo before coming here.
void Dibujo_de_Documento(const Documento& doc) {
    auto& D = Dibujo_Actual;
    const std::int32_t puntos = capa("Puntos", kVerde, true);
    const auto& s = doc.superficie;
    const auto n = static_cast<std::int32_t>(s.puntos.size());
    if (n > 0) {
        Puntos_Arrays_Tamaño(n);
        D.Pt.nPtos = n;
        for (std::int32_t i = 1; i <= n; ++i) {
            const auto k = static_cast<std::size_t>(i);
            // The point's number comes from its place in the list, not from its id: a first point
            // with id "17" becomes point 1 with the name "17".
            const auto& q = s.puntos[k - 1];
            D.Pt.Nmb[k] = q.id;
            D.Pt.X[k] = q.p.e;
            D.Pt.Y[k] = q.p.n;
            D.Pt.z[k] = q.p.z;
            D.Pt.Codigo[k].clear();
            D.Pt.Inform[k].clear();
            D.Pt.CapaP[k] = static_cast<std::int16_t>(puntos);
        }
    }
    // The groups name, code and place the surface's points; their other
    // points are points of their own.
    if (!doc.grupos.empty()) {
        const Indice_Ids por_id(s.puntos);
        for (const auto& g : doc.grupos) {
            const std::int32_t k = g.nombre.empty() ? puntos : capa(g.nombre, kVerde, false);
            for (const auto& q : g.puntos) {
                // An empty oID and one that no surface point has are treated alike: the point is
                // added as a new one, after those already there.
                const std::int32_t f = q.oid.empty() ? -1 : por_id.busca(q.oid);
                if (f < 0) {
                    punto(q.nombre, q.p, q.codigo, k);
                    continue;
                }
                // Position f is point f + 1. Name, code and layer replace those set above, while
                // the coordinates of the surface stay. When several groups refer to one point, the
                // last one wins.
                const auto i = static_cast<std::size_t>(f + 1);
                D.Pt.Nmb[i] = q.nombre;
                D.Pt.Codigo[i] = q.codigo;
                D.Pt.CapaP[i] = static_cast<std::int16_t>(k);
            }
        }
    }
    const auto nt = static_cast<std::int32_t>(s.caras.size());
    // Two faces give NoTri 1, and none gives -1. ReDim also takes the last index, which is kept
    // from going below 0 when there are no faces.
    D.Tr.NoTri = nt - 1;
    for (auto* V : {&D.Tr.V1, &D.Tr.V2, &D.Tr.V3}) V->ReDim(std::max(nt - 1, 0));
    for (std::int32_t t = 0; t < nt; ++t) {
        const auto& c = s.caras[static_cast<std::size_t>(t)];
        // Positions from 0 become point numbers from 1: {0, 1, 2} is stored as 1, 2, 3. This holds
        // because the surface points took the first n numbers.
        D.Tr.V1[static_cast<std::size_t>(t)] = c[0] + 1;
        D.Tr.V2[static_cast<std::size_t>(t)] = c[1] + 1;
        D.Tr.V3[static_cast<std::size_t>(t)] = c[2] + 1;
    }
    if (nt > 0) terreno::MDT_Modificado();
    // The alignments come last because they create points, which must not take the numbers the
    // faces refer to.
    if (!doc.alineaciones.empty()) {
        const std::int32_t eje = capa("Alineacion", kVerde, true);
        const std::int32_t especiales = capa("Ptos_Especiales", kRojo, false);
        for (const auto& a : doc.alineaciones) alineacion(a, especiales, eje);
    }
}

}  // namespace vlm::landxml

namespace vlm {

namespace {

void aviso(const std::string& texto, int icono, const std::string& titulo) {
    platform::dialogos().MsgBox(texto, icono, titulo);
}

}  // namespace

void XML_lee(std::string& nombre) {
    std::string r;
    Atrapa("XML_lee - Error nº ", [&] {
        // The choice goes into `r` and not straight into `nombre`, so `nombre` ends up empty, not
        // with the name passed in, if the call fails and Atrapa returns. Leer_XML takes an empty
        // path as nothing to read.
        r = Elige_Fichero_Intercambio({"XML", "Leer fichero XML:", " LandXML (*.XML)|*.xml", nombre, false});
    }, informe_errores);
    nombre = r;
}

bool Leer_XML() {
    // Turns true once the document has been accepted and the drawing is about to change. A
    // cancelled choice or a refused document leaves it false, while a document without points
    // still gives true.
    bool leido = false;
    Atrapa("Leer XML 0 - Error nº ", [&] {
        std::string ruta;
        XML_lee(ruta);
        std::error_code ec;
        if (ruta.empty() || !std::filesystem::is_regular_file(ruta, ec)) return;
        std::string texto;
        {
            // Binary mode keeps the bytes as they are on disk, so the place named in a parsing
            // error matches the file. The block closes the file before the parsing starts.
            std::ifstream f(ruta, std::ios::binary);
            if (!f) throw VbError(53, "No se puede leer " + ruta);
            texto.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
        }
        // The whole document is read before the project is touched: a file
        // that cannot be read leaves it as it was.
        landxml::Documento doc;
        std::int64_t sueltas = 0;
        try {
            doc = landxml::Lee_LandXML(texto, &sueltas);
        } catch (const landxml::Error_LandXML& e) {
            aviso(std::string("No se puede leer ") + Nombre_Fichero_de_Ruta(ruta) + ": " + e.what(),
                  platform::msg::Critical, "Importar XML");
            return;
        }
        // The text is no longer needed and may be large, so its memory is given up before the
        // drawing is filled.
        texto.clear();
        texto.shrink_to_fit();
        auto& D = Dibujo_Actual;
        leido = true;
        // Points, polylines or texts already there mean a project in use: a plan is added for the
        // file instead of clearing everything.
        if (D.Pt.nPtos > 0 || D.Cn.NoPoli > 0 || D.TeX.NoTex > 0) {
            M_Añade_planta(Nombre_Fichero_de_Ruta(ruta), false);
        } else {
            Borra_Todo();
        }
        Arbol_de_Trabajo();
        landxml::Dibujo_de_Documento(doc);
        if (servicio_ventana().Capas_Actualiza) servicio_ventana().Capas_Actualiza();
        // nPtos also counts the points that groups and alignments have created, so a document
        // without a surface passes when it has some of these.
        if (D.Pt.nPtos <= 0) {
            aviso("No encuentro puntos", platform::msg::Exclamation, "Importar XML");
            return;
        }
        D.Pols.DibujaPol = 1;
        if (D.Tr.NoTri > 0) {
            D.Tri.DibujarCurvado = 1;
            D.Tri.EstiloCurvas = 1;
            D.Tri.DibujarTrianulos = 0;
            D.Pun.DibujaPtos = 0;
        } else {
            D.Pun.DibujaPtos = 1;
        }
        if (sueltas > 0)
            aviso(std::to_string(sueltas) + " caras con vértices que no están en la lista de puntos se han dejado fuera",
                  platform::msg::Information, "Importar XML");
    }, informe_errores);
    return leido;
}

void Graba_XML() {
    Atrapa("Graba_XML - Error nº ", [&] {
        std::string nombre = Nombre_Dibujo_Actual();
        const std::string ruta =
            Fichero_Leer(nombre, "Grabar LandXML:", " LandXML de intercambio (*.XML)|*.xml", "XML", true);
        // An empty path means that no file was chosen, and nothing is gathered or written.
        if (ruta.empty()) return;
        auto doc = landxml::Documento_de_Dibujo(Dibujo_Actual, Nombre_Dibujo_Actual());
        // Documento_de_Dibujo fills no alignments, yet it keeps the axis vertices out of the
        // surface. Without this line those axes would go out only as points of their groups.
        doc.alineaciones = landxml::Alineaciones_de_Ejes();
        // The text is complete in memory before the target is touched, so an error while gathering
        // leaves an existing file as it was.
        const std::string texto = landxml::Texto_LandXML(doc);
        // Written whole or not at all.
        Guarda_Atomico(ruta, {texto});
    }, informe_errores);
}

}  // namespace vlm
