/*
 * Edits the vertex lists of the drawing's polylines. Each command checks the polyline number,
 * builds the new vertex order in a separate vector and hands it to pon_vertices, which rewrites
 * the list and its count together. The work runs inside atrapa, under a message prefix of its own.
 * Records are reached by reference into the drawing's array, so steps that delete or add a
 * polyline come after the last use of those references.
 */
#include "app/commands/entidades/vertices_ordenes.h"

#include <vector>

#include "app/core/entities/borrar.h"
#include "app/core/entities/comun.h"
#include "app/core/entities/formas.h"
#include "app/core/entities/polilineas.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"

namespace {

std::size_t ix(std::int32_t i) { return static_cast<std::size_t>(i); }

// Polylines are numbered from 1. The number must lie within both the count and the array's upper
// bound, so an index that passes can be read even if the two disagree.
bool es_polilinea(std::int32_t p) {
    const auto& cn = Dibujo_Actual.Cn;
    return p >= 1 && p <= cn.NoPoli && p <= cn.Cn.UBound();
}

// The redraw is a hook of the view service; where none is set, the vertices still change and
// nothing is drawn.
void redibuja_polilineas() {
    if (auto& f = vlm::servicio_vista().Dibuja_Polilinea1) f(nullptr, 0);
}

// A new vertex point where none was picked: no name, elevation 0, "Pol_i".
std::int32_t punto_nuevo(double X, double Y, std::int32_t capa) {
    // The number handed back is the point count after the creation: the new point is taken to be
    // the last one.
    Punto_crea("", X, Y, 0, "Pol_i", capa);
    return Dibujo_Actual.Pt.nPtos;
}

// Ver(0) holds the type code and the vertices start at Ver(1), so the code is read before ReDim
// and put back after it. With code 0 and v = 7, 9 the list becomes 0, 7, 9 and nVer 2. The vector
// must be separate from r.Ver, which is resized before v is read.
void pon_vertices(udt_Conexion& r, const std::vector<std::int32_t>& v) {
    const auto n = static_cast<std::int32_t>(v.size());
    const std::int32_t tipo = r.Ver.UBound() >= 0 ? r.Ver[0] : 0;
    r.Ver.ReDim(n);
    r.Ver[0] = tipo;
    for (std::int32_t i = 1; i <= n; ++i) r.Ver[ix(i)] = v[ix(i - 1)];
    r.nVer = n;
}

}  // namespace

// The joint is made the end of the first list and the start of the second. With p1 = 1, 2, 3
// picked at its start and p2 = 1, 5 picked at its start, v is 3, 2, 1 and w is 1, 5; the shared 1
// is dropped and p1 becomes 3, 2, 1, 5.
void Añade_Pol_a_Pol(std::int32_t p1, bool inicio1, std::int32_t p2, bool inicio2) {
    vlm::entidades::atrapa("Añade_Pol_a_Pol en  - Error nº ", [&] {
        if (!es_polilinea(p1) || !es_polilinea(p2) || p1 == p2) return;
        auto& d = Dibujo_Actual;
        // An arc or circle joins as the curve it shows, its vertex polyline
        // (type code 0): its defining points with the other's vertices would
        // keep a type code their count does not fit. The conversion may run
        // the arc the other way: the end picked stays the end joined.
        auto como_curva = [&](std::int32_t p, bool& inicio) {
            const auto& r = d.Cn.Cn[ix(p)];
            // Kept by value before the conversion rewrites the list: a different first vertex
            // afterwards is the sign that the direction turned.
            const std::int32_t primero = r.nVer >= 1 ? r.Ver[1] : 0;
            if (!Pol_Curva_a_Vertices(p)) return;
            const auto& c = d.Cn.Cn[ix(p)];
            if (c.nVer >= 1 && c.Ver[1] != primero) inicio = !inicio;
        };
        como_curva(p1, inicio1);
        como_curva(p2, inicio2);
        auto& a = d.Cn.Cn[ix(p1)];
        const auto& b = d.Cn.Cn[ix(p2)];
        std::vector<std::int32_t> v;
        v.reserve(ix(a.nVer + b.nVer));
        if (inicio1)
            for (std::int32_t i = a.nVer; i >= 1; --i) v.push_back(a.Ver[ix(i)]);
        else
            for (std::int32_t i = 1; i <= a.nVer; ++i) v.push_back(a.Ver[ix(i)]);
        std::vector<std::int32_t> w;
        if (inicio2)
            for (std::int32_t i = 1; i <= b.nVer; ++i) w.push_back(b.Ver[ix(i)]);
        else
            for (std::int32_t i = b.nVer; i >= 1; --i) w.push_back(b.Ver[ix(i)]);
        // Only the first element of w is compared with the joint, so repeated vertices further on
        // in p2 stay. The test for an empty v comes first because back() needs an element.
        for (std::size_t i = 0; i < w.size(); ++i)
            if (i > 0 || v.empty() || w[i] != v.back()) v.push_back(w[i]);
        pon_vertices(a, v);
        for (std::int32_t p : v)
            if (p >= 1 && p <= d.Pt.nPtos) d.Pt.CapaP[ix(p)] = static_cast<std::int16_t>(a.Capa);
        // p2 goes last: a and b are references into the polyline array, and by now b's vertices
        // are copied and a's layer has been read.
        Polilinea_Suprime(p2, 0);
    });
}

std::int32_t inserta_punto_en_Polilinea_Extremo(std::int32_t pol, bool inicio, std::int32_t punto, double X,
                                                 double Y) {
    std::int32_t n = 0;
    // n is set only once the new list is stored, so a polyline number out of range leaves the 0
    // that tells the caller nothing was done.
    vlm::entidades::atrapa("inserta punto en Polilinea - Error nº ", [&] {
        if (!es_polilinea(pol)) return;
        auto& r = Dibujo_Actual.Cn.Cn[ix(pol)];
        // Any number outside 1..nPtos, not just 0, asks for a new point.
        if (punto < 1 || punto > Dibujo_Actual.Pt.nPtos) punto = punto_nuevo(X, Y, r.Capa);
        std::vector<std::int32_t> v;
        v.reserve(ix(r.nVer + 1));
        if (inicio) v.push_back(punto);
        for (std::int32_t i = 1; i <= r.nVer; ++i) v.push_back(r.Ver[ix(i)]);
        if (!inicio) v.push_back(punto);
        pon_vertices(r, v);
        n = r.nVer;
        redibuja_polilineas();
    });
    return n;
}

void inserta_punto_en_Polilinea(double X, double Y, std::int32_t pol, std::int32_t ini, std::int32_t fin,
                                std::int32_t punto) {
    vlm::entidades::atrapa("inserta punto en Polilinea - Error nº ", [&] {
        if (!es_polilinea(pol)) return;
        auto& r = Dibujo_Actual.Cn.Cn[ix(pol)];
        // Only the first occurrence of the pair takes the point, and a point
        // is made only when it is inserted.
        std::int32_t donde = 0;
        // The loop stops one short of the last vertex because it reads j + 1. The pair matches
        // only in stored order: in 4, 7, 9, 7, 9 the pair 7, 9 gives donde = 2, and inserting 12
        // yields 4, 7, 12, 9, 7, 9; the pair 9, 4 is not found.
        for (std::int32_t j = 1; j < r.nVer; ++j)
            if (r.Ver[ix(j)] == ini && r.Ver[ix(j + 1)] == fin) {
                donde = j;
                break;
            }
        if (donde == 0) return;
        if (punto < 1 || punto > Dibujo_Actual.Pt.nPtos) punto = punto_nuevo(X, Y, r.Capa);
        std::vector<std::int32_t> v;
        v.reserve(ix(r.nVer + 1));
        for (std::int32_t j = 1; j <= r.nVer; ++j) {
            v.push_back(r.Ver[ix(j)]);
            if (j == donde) v.push_back(punto);
        }
        pon_vertices(r, v);
        redibuja_polilineas();
    });
}

void Polilinea_borrar_segmento(std::int32_t p, std::int32_t k) {
    vlm::entidades::atrapa("Elimina segmento de Pol - Error nº ", [&] {
        auto& cn = Dibujo_Actual.Cn;
        if (cn.NoPoli < 1 || !es_polilinea(p)) return;
        auto& r = cn.Cn[ix(p)];
        const std::int32_t n = r.nVer;
        // n vertices have n - 1 segments, so k runs from 1 to n - 1.
        if (k < 1 || k >= n) return;
        if (n <= 2) {
            Elimina_polilinea_Segmento(p);
        } else if (k == 1) {
            // Ver(2)..Ver(n) stay. begin() is the type code, so begin() + 2 is the second vertex
            // and begin() + 1 + n is one past the last.
            pon_vertices(r, std::vector<std::int32_t>(r.Ver.begin() + 2, r.Ver.begin() + 1 + n));
        } else if (k == n - 1) {
            pon_vertices(r, std::vector<std::int32_t>(r.Ver.begin() + 1, r.Ver.begin() + n));
        } else {
            // Here k lies between 2 and n - 2, so both pieces keep at least two vertices. With
            // five vertices and k = 2, the old polyline keeps 1 and 2 and the new one takes 3, 4
            // and 5. The tail is copied out before r is shortened.
            udt_Conexion nueva;
            nueva.Capa = r.Capa;
            nueva.col = r.col;
            nueva.Ver.ReDim(0);
            nueva.Ver[0] = 0;
            pon_vertices(nueva, std::vector<std::int32_t>(r.Ver.begin() + 1 + k, r.Ver.begin() + 1 + n));
            pon_vertices(r, std::vector<std::int32_t>(r.Ver.begin() + 1, r.Ver.begin() + 1 + k));
            ++cn.NoPoli;
            // Growing the array may move its records and leave r dangling, so r is not used from
            // here on.
            cn.Cn.ReDimPreserve(cn.NoPoli);
            cn.Cn[ix(cn.NoPoli)] = std::move(nueva);
        }
        if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
    });
}
