/*
 * Turns the triangles of Dibujo_Actual into sides, on two separate paths. For the outline,
 * Perimetro_MDT gathers the valid triangle slots, and Anillos_de_Borde splits them into sides,
 * drops those that pair up and chains the rest into closed rings; the largest ring becomes a
 * polyline carrying the mark -200. For the edge list, MDT_Rectas_Optimizadas packs each side into
 * one sortable integer, sorts, removes the repeats and unpacks the result into arrays filled from
 * index 1. Both commands catch their exceptions and report them through informa, so callers learn
 * of a failure only from the state left behind.
 */
#include "app/terrain/bordes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "app/core/entities/capas.h"
#include "app/core/entities/precondiciones.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/proceso.h"
#include "app/terrain/interno.h"
#include "platform/dialogs/dialogos.h"

using vlm::platform::dialogos;
namespace msg = vlm::platform::msg;
namespace resp = vlm::platform::resp;

namespace vlm::terreno {

namespace {

// A side without direction: a triangle that runs from 2 to 3 and its neighbour that runs from 3 to
// 2 both store {2, 3}, so copies match field by field.
struct Lado {
    std::int32_t a, b;  // a <= b
};

// The sides of the listed triangles, three per triangle, in list order.
std::vector<Lado> lados_de(const std::vector<std::int32_t>& tris) {
    const auto& T = Dibujo_Actual.Tr;
    std::vector<Lado> l;
    l.reserve(tris.size() * 3);
    for (const std::int32_t t : tris) {
        // The slots are read without a check, so the caller lists only slots that exist and hold
        // real points.
        const std::int32_t v[3] = {T.V1[t], T.V2[t], T.V3[t]};
        for (int k = 0; k < 3; ++k) {
            const std::int32_t p = v[k], q = v[(k + 1) % 3];
            l.push_back({std::min(p, q), std::max(p, q)});
        }
    }
    return l;
}

// Shared flag per side: each side pairs with its first later copy, so a side
// present three times leaves its last copy unshared.
std::vector<char> compartidos(const std::vector<Lado>& l) {
    std::vector<std::uint32_t> o(l.size());
    for (std::uint32_t i = 0; i < o.size(); ++i) o[i] = i;
    // Places are sorted rather than sides, so the flags stay in list order. Triangles 1,2,3 and
    // 2,4,3 give {2, 3} at places 1 and 5; the sort makes them neighbours, and the tie on i keeps
    // place 1 ahead of 5.
    std::sort(o.begin(), o.end(), [&](std::uint32_t i, std::uint32_t j) {
        if (l[i].a != l[j].a) return l[i].a < l[j].a;
        if (l[i].b != l[j].b) return l[i].b < l[j].b;
        return i < j;
    });
    std::vector<char> c(l.size(), 0);
    // Written as k + 1 < size because size - 1 would wrap round on an empty list.
    for (std::size_t k = 0; k + 1 < o.size();) {
        const Lado& x = l[o[k]];
        const Lado& y = l[o[k + 1]];
        if (x.a == y.a && x.b == y.b) {
            c[o[k]] = c[o[k + 1]] = 1;
            k += 2;
        } else {
            ++k;
        }
    }
    return c;
}

}  // namespace

std::vector<std::vector<std::int32_t>> Anillos_de_Borde(const std::vector<std::int32_t>& triangulos) {
    const std::vector<Lado> l = lados_de(triangulos);
    const std::vector<char> c = compartidos(l);
    std::vector<Lado> borde;
    for (std::size_t i = 0; i < l.size(); ++i)
        if (!c[i]) borde.push_back(l[i]);
    // The boundary edges at each point, in list order.
    std::int32_t maxp = 0;
    for (const Lado& e : borde) maxp = std::max(maxp, e.b);
    // One slot per point from 0 to maxp, plus a last one so that inicio[p + 1] exists for the
    // highest point too.
    std::vector<std::uint32_t> inicio(std::size_t(maxp) + 2, 0), pos;
    for (const Lado& e : borde) {
        // Counts go one place up, so that the running sum turns them into starts. An edge with
        // equal ends is counted once, and the filling of inc below must follow the same rule.
        ++inicio[std::size_t(e.a) + 1];
        if (e.b != e.a) ++inicio[std::size_t(e.b) + 1];
    }
    // From here the edges of point p are inc[inicio[p]] up to, not including, inc[inicio[p + 1]].
    // With edges {1,2}, {1,3}, {2,4}, {3,4}, inicio becomes 0,0,2,4,6,8, and point 2 owns places 2
    // and 3 of inc, which hold edges 0 and 2.
    for (std::size_t i = 1; i < inicio.size(); ++i) inicio[i] += inicio[i - 1];
    std::vector<std::uint32_t> inc(inicio.back()), lleno(inicio.begin(), inicio.end() - 1);
    for (std::uint32_t i = 0; i < borde.size(); ++i) {
        inc[lleno[std::size_t(borde[i].a)]++] = i;
        if (borde[i].b != borde[i].a) inc[lleno[std::size_t(borde[i].b)]++] = i;
    }
    std::vector<char> usado(borde.size(), 0);
    std::vector<std::uint32_t> siguiente(inicio.begin(), inicio.end() - 1);  // first maybe-unused per point
    std::vector<std::vector<std::int32_t>> anillos;
    std::size_t primero = 0;
    for (;;) {
        while (primero < borde.size() && usado[primero]) ++primero;
        if (primero >= borde.size()) break;
        std::vector<std::int32_t> r;
        // Starting at end b makes the first step take this very edge, the lowest unused one, and
        // store its end a. The four edges above give 1,3,4,2, closed afterwards with 1.
        std::int32_t actual = borde[primero].b;
        for (;;) {
            // A reference, so the advance is kept between visits: a used edge never becomes free
            // again, and no place of inc is skipped twice.
            auto& s = siguiente[std::size_t(actual)];
            const std::uint32_t fin = inicio[std::size_t(actual) + 1];
            while (s < fin && usado[inc[s]]) ++s;
            // Triangles bring two side ends to each corner and pairing removes sides in twos, so
            // every point has an even number of edge ends. The walk can therefore run out only at
            // the point it started from; where outlines touch, it may pass through a point more
            // than once.
            if (s >= fin) break;
            const std::uint32_t e = inc[s];
            usado[e] = 1;
            // The first end is tested first: the other end is the next point.
            const std::int32_t otro = borde[e].a == actual ? borde[e].b : borde[e].a;
            r.push_back(otro);
            actual = otro;
        }
        if (!r.empty()) {
            // The walk begins at the first edge's first end and comes back to it.
            r.push_back(r.front());
            anillos.push_back(std::move(r));
        }
    }
    return anillos;
}

}  // namespace vlm::terreno

using namespace vlm::terreno;

namespace {

// The key "p,q" as text, for the text order of the edge list, packed one
// character per 4 bits from the top (end 0, ',' 1, '0'..'9' 2..11): the
// numbers compare as the texts do, and are made once per side rather than at
// every comparison of the sort.
using Clave = unsigned __int128;
// Neither number may be negative, as '-' has no code. "12,5" becomes the digits 3,4,1,7 from the
// top; "1,9" sorts before "10,3" because ',' is below '0'. Two numbers of ten digits and the comma
// take 21 of the 32 places.
Clave clave(std::int32_t p, std::int32_t q) {
    char t[24];
    char* e = std::to_chars(t, t + 11, p).ptr;
    *e++ = ',';
    e = std::to_chars(e, t + 24, q).ptr;
    Clave k = 0;
    int s = 124;
    for (const char* c = t; c < e; ++c, s -= 4) k |= Clave(*c == ',' ? 1 : *c - '0' + 2) << s;
    return k;
}
// Inverse of clave: 3,4,1,7 gives p = 12, then the 1 switches to q = 5. A 0 can only mean the end,
// since the digit '0' is stored as 2.
void de_clave(Clave k, std::int32_t& p, std::int32_t& q) {
    p = q = 0;
    bool segundo = false;
    for (int s = 124; s >= 0; s -= 4) {
        const int c = int((k >> s) & 0xF);
        if (c == 0) break;
        if (c == 1) {
            segundo = true;
            continue;
        }
        (segundo ? q : p) = (segundo ? q : p) * 10 + (c - 2);
    }
}

}  // namespace

void MDT_Rectas_Optimizadas(std::int32_t& Count, VArray<std::int32_t>& R1, VArray<std::int32_t>& R2) {
    Count = 0;
    try {
        const auto& D = Dibujo_Actual;
        const auto& T = D.Tr;
        const auto& P = D.Pt;
        std::vector<Clave> k;
        if (MDT_Existe()) {
            inicia("Calculando rectas optimizadas del MDT");
            const std::int32_t s = progreso(T.NoTri, 100);
            Pasos_Espaciados pasos;
            // NoTri is the last slot, not the count, hence the + 1 here and the <= in the loop.
            k.reserve(std::size_t(T.NoTri + 1) * 3);
            for (std::int32_t i = 0; i <= T.NoTri; ++i) {
                if (pasos.avanza(i, s, T.NoTri)) {
                    etiqueta(1, std::to_string(i) + " de" + std::to_string(T.NoTri) + "    (" +
                                    std::to_string(i / s) + "/100)");
                    atiende_mensajes();
                }
                const std::int32_t v[3] = {T.V1[i], T.V2[i], T.V3[i]};
                if (!triangulo_valido(v[0], v[1], v[2], P.nPtos)) continue;  // an emptied slot has no sides
                for (int j = 0; j < 3; ++j) {
                    const std::int32_t p = v[j], q = v[(j + 1) % 3];
                    // Smaller X first; on equal X the smaller Y, so the two
                    // triangles of a vertical side give it one key.
                    const double xp = P.X.vec().at(std::size_t(p)), xq = P.X.vec().at(std::size_t(q));
                    // Neighbours run along a shared side in opposite directions, so both must
                    // reach the same order for unique to drop one. The point number settles the
                    // tie when two points coincide in X and Y.
                    const bool gira = xp > xq || (xp == xq && (P.Y[std::size_t(p)] > P.Y[std::size_t(q)] ||
                                                               (P.Y[std::size_t(p)] == P.Y[std::size_t(q)] && p > q)));
                    k.push_back(gira ? clave(q, p) : clave(p, q));
                }
            }
            inicia("Ordenando rectas optimizadas del MDT");
            // Equal keys must be adjacent before unique, and this order is also the one callers
            // receive.
            std::sort(k.begin(), k.end());
            k.erase(std::unique(k.begin(), k.end()), k.end());
            finaliza();
        }
        R1.ReDim(std::int32_t(k.size()));
        R2.ReDim(std::int32_t(k.size()));
        // Results start at index 1; index 0 is not written here.
        for (std::size_t i = 0; i < k.size(); ++i) de_clave(k[i], R1[i + 1], R2[i + 1]);
        Count = std::int32_t(k.size());
    } catch (...) {
        // A partial list would pass for the model's: none is given.
        Count = 0;
        R1.ReDim(0);
        R2.ReDim(0);
        finaliza();
        informa(vlm::mensaje_de_error("MDT_Rectas_Optimizadas - Error nº ", vlm::error_de(std::current_exception())),
                "Velmora");
    }
}

void Perimetro_MDT(bool Silencioso) {
    auto& D = Dibujo_Actual;
    if (!MDT_Existe()) {
        dialogos().MsgBox("No hay mdt", msg::Critical | msg::OK, "Crear perimetro del MDT");
        return;
    }
    try {
        // Ver[0] holds a mark rather than a vertex, and -200 there means perimeter. The bound is
        // tested first because a polyline may have an empty Ver.
        auto es_perimetro = [&](std::int32_t i) {
            const auto& c = D.Cn.Cn[std::size_t(i)];
            return c.Ver.UBound() >= 0 && c.Ver[0] == -200;
        };
        // Asked once for each existing perimeter, before anything is changed: any answer but OK
        // leaves the drawing as it was.
        if (!Silencioso) {
            for (std::int32_t i = 1; i <= D.Cn.NoPoli; ++i) {
                if (!es_perimetro(i)) continue;
                const std::string t = "Ya existe un perímetro creado en la polilínea nº=" + str_signo(i) + " con" +
                                      str_signo(D.Cn.Cn[std::size_t(i)].nVer) +
                                      " vertices\r\nSe desactivará como perimetro del MDT\r\n¿Quieres continuar?";
                if (dialogos().MsgBox(t, msg::Critical | msg::OKCancel, "Perimetro del MDT:") != resp::OK) return;
            }
        }
        Capas_crea("MDT_Perimetro", true, 255, 0, true, 0, false, false);
        const std::string titulo = "Calculando perimetro del MDT";
        inicia(titulo);
        const std::int32_t n = D.Tr.NoTri;
        // The scan's abort question comes at each hundredth of the model.
        const std::int32_t s = progreso(n + 1, 100);
        Pasos_Espaciados pasos;
        std::vector<std::int32_t> tris;
        tris.reserve(std::size_t(n) + 1);
        for (std::int32_t t = 0; t <= n; ++t) {
            if (pasos.avanza(t, s, n)) {
                atiende_mensajes();
                // With no callback set, nothing is asked and the scan runs to its end. Stopping
                // here comes before any mark is touched, so an earlier perimeter stays in force.
                if (auto& f = vlm::servicio_proceso().Pregunta_Abortar; f && f(titulo, t, n)) {
                    finaliza();
                    return;
                }
            }
            // Emptied or broken slots are no part of the outline.
            if (triangulo_valido(D.Tr.V1[std::size_t(t)], D.Tr.V2[std::size_t(t)], D.Tr.V3[std::size_t(t)],
                                 D.Pt.nPtos))
                tris.push_back(t);
        }
        const auto anillos = Anillos_de_Borde(tris);
        // The outer ring encloses the others: the largest area.
        std::size_t mejor = 0;
        // Below any real area, so even a ring of area 0 can be chosen; among equal areas the
        // strict comparison keeps the first.
        double area = -1;
        for (std::size_t i = 0; i < anillos.size(); ++i) {
            const double a = std::fabs(Area_Anillo(anillos[i]));
            if (a > area) area = a, mejor = i;
        }
        // Must come before anillos[mejor], since mejor is 0 even with no rings, as happens when no
        // triangle is valid or every side is paired.
        if (anillos.empty()) {
            finaliza();
            return;
        }
        const auto& r = anillos[mejor];
        VArray<std::int32_t> lista;
        lista.ReDim(std::int32_t(r.size()));
        for (std::size_t i = 0; i < r.size(); ++i) lista[i + 1] = r[i];
        Pol_crea_Indices(std::int32_t(r.size()), lista);
        // The last polyline, NoPoli, is taken to be the one just created, so the loop stops short
        // of it. Older perimeters lose only their mark and remain as ordinary polylines.
        for (std::int32_t i = 1; i < D.Cn.NoPoli; ++i)
            if (es_perimetro(i)) D.Cn.Cn[std::size_t(i)].Ver[0] = 0;
        D.Cn.Cn[std::size_t(D.Cn.NoPoli)].Ver[0] = -200;
        finaliza();
        dibuja_entidades();
        if (!Silencioso)
            dialogos().MsgBox("Polilínea de perímetro creada en la capa " +
                                  D.Cp.Capas[std::size_t(D.Cp.nocap)].Nombre,
                              msg::Information, "Crear Perimetro MDT");
    } catch (...) {
        informa(vlm::mensaje_de_error("Perimetro_MDT en  - Error nº ", vlm::error_de(std::current_exception())),
                "Velmora");
        finaliza();
    }
}
