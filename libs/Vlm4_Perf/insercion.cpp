// Insertion into the held terrain model: a polyline as a break line (its
// vertices inserted, its segments cut into the triangles they cross, the new
// points added to the polyline), the cut along one segment and the insertion
// of one point.
//
// The mesh stays conforming: a point on a side splits both triangles of that
// side, a segment through a model vertex is cut at that vertex, crossing
// points are found again whatever the layers' visibility (so no point is
// created twice), and every piece keeps the orientation of the triangle it
// comes from.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "libs/Vlm4_Geo/cgeo_Algorismos1.h"
#include "libs/Vlm4_Perf/c_perfil1.h"
#include "libs/Vlm4_Perf/interno.h"
#include "libs/Vlm4_Perf/muestras.h"
#include "platform/progress/progreso.h"

using vlm::perf::detail::dist;
using vlm::perf::detail::en;
using vlm::perf::detail::junto;

namespace {

// Packs two cell numbers into one key, 32 bits each. Cells 2^32 apart share a key, which costs a
// few extra comparisons but no wrong match, because the search compares the real coordinates. The
// shift is done unsigned so that negative cells are well defined.
std::int64_t clave_celda(std::int64_t cx, std::int64_t cy) {
    return (cx & 0xFFFFFFFFLL) | (static_cast<std::int64_t>(static_cast<std::uint64_t>(cy) << 32));
}
// Cells are 0.001 wide: 12.3456 falls in cell 12345. Values that are not finite or are too large
// go to cell 0, which keeps the conversion to integer defined.
std::int64_t celda(double v) {
    const double c = std::floor(v * 1000.0);
    return std::isfinite(c) && std::abs(c) < 9e15 ? static_cast<std::int64_t>(c) : 0;
}

// Twice the signed area of the triangle: positive for a counterclockwise turn, zero for points in
// line. Callers compare signs to keep the orientation.
double area2(const c_Perfil1& p, std::int32_t a, std::int32_t b, std::int32_t c) {
    const auto i = [](std::int32_t k) { return static_cast<std::size_t>(k); };
    return (p.X[i(b)] - p.X[i(a)]) * (p.Y[i(c)] - p.Y[i(a)]) - (p.Y[i(b)] - p.Y[i(a)]) * (p.X[i(c)] - p.X[i(a)]);
}

}  // namespace

// Brings the point cells level with nPtos. A negative count asks for a full rebuild into a sorted
// vector; points added later go into a hash map, so the vector need not be sorted again for each
// one.
void c_Perfil1::celdas_puntos_al_dia() {
    if (celdas_puntos_n_ < 0) {
        celdas_puntos_.clear();
        celdas_nuevas_.clear();
        celdas_puntos_.reserve(static_cast<std::size_t>(std::max(nPtos, 0)));
        for (std::int32_t i = 1; i <= nPtos; ++i) celdas_puntos_.push_back({clave_celda(celda(en(X, i)), celda(en(Y, i))), i});
        std::sort(celdas_puntos_.begin(), celdas_puntos_.end());
        celdas_puntos_n_ = nPtos;
    }
    for (std::int32_t i = celdas_puntos_n_ + 1; i <= nPtos; ++i)
        celdas_nuevas_[clave_celda(celda(en(X, i)), celda(en(Y, i)))].push_back(i);
    celdas_puntos_n_ = nPtos;
}

// Returns the point matching X1, Y1, Z1 within 0.0001, or creates it. Height counts as well, so
// two points at one plan position but different heights remain separate. The lowest index wins,
// whatever order the cells are visited in.
std::int32_t c_Perfil1::punto_busca_o_crea_todos(double X1, double Y1, double Z1) {
    celdas_puntos_al_dia();
    std::int32_t mejor = 0;
    auto mira = [&](std::int32_t k) {
        if ((mejor == 0 || k < mejor) && std::abs(X[static_cast<std::size_t>(k)] - X1) < 0.0001 &&
            std::abs(Y[static_cast<std::size_t>(k)] - Y1) < 0.0001 && std::abs(z[static_cast<std::size_t>(k)] - Z1) < 0.0001)
            mejor = k;
    };
    const std::int64_t cx = celda(X1), cy = celda(Y1);
    // The tolerance is smaller than a cell, so a match across a cell border lies in one of the
    // eight neighbours.
    for (std::int64_t j = cy - 1; j <= cy + 1; ++j)
        for (std::int64_t i = cx - 1; i <= cx + 1; ++i) {
            const std::int64_t clave = clave_celda(i, j);
            // Point indices start at 1, so a pair with index 0 lands on the first entry of this
            // key.
            auto it = std::lower_bound(celdas_puntos_.begin(), celdas_puntos_.end(), std::make_pair(clave, std::int32_t{0}));
            for (; it != celdas_puntos_.end() && it->first == clave; ++it) mira(it->second);
            auto n = celdas_nuevas_.find(clave);
            if (n != celdas_nuevas_.end())
                for (std::int32_t k : n->second) mira(k);
        }
    if (mejor > 0) return mejor;
    Punto_crea("", X1, Y1, Z1, "Mdt", 0);
    celdas_puntos_al_dia();
    return nPtos;
}

// Triangle t has the side a-b: P (on that side) splits it in two, both
// pieces keeping t's turn.
void c_Perfil1::parte_en_lado(std::int32_t t, std::int32_t a, std::int32_t b, std::int32_t P) {
    std::int32_t v[3] = {en(V1, t), en(V2, t), en(V3, t)};
    int i = 0;
    while (i < 3 && !((v[i] == a && v[(i + 1) % 3] == b) || (v[i] == b && v[(i + 1) % 3] == a))) ++i;
    // The triangle does not have this side; it is left alone.
    if (i == 3) return;
    const std::int32_t w = v[(i + 1) % 3], o = v[(i + 2) % 3];
    // For (a, b, o), t becomes (a, P, o) and the new triangle is (P, b, o). The corners stay in
    // cyclic order, so no orientation test is needed.
    v[(i + 1) % 3] = P;  // (u, P, o)
    V1[static_cast<std::size_t>(t)] = v[0];
    V2[static_cast<std::size_t>(t)] = v[1];
    V3[static_cast<std::size_t>(t)] = v[2];
    ++NoTri;
    // Taking the larger of count and bound keeps any spare room in the arrays.
    V1.ReDimPreserve(std::max(NoTri, V1.UBound()));
    V2.ReDimPreserve(std::max(NoTri, V2.UBound()));
    V3.ReDimPreserve(std::max(NoTri, V3.UBound()));
    V1[static_cast<std::size_t>(NoTri)] = P;
    V2[static_cast<std::size_t>(NoTri)] = w;
    V3[static_cast<std::size_t>(NoTri)] = o;
    añade_triangulo_indice(NoTri);
}

// Makes the existing point P1 a vertex of the mesh. Outside the model or on a vertex it changes
// nothing, on a side it splits the triangles sharing that side, and inside a triangle it makes
// three out of one.
void c_Perfil1::MDT_pto_inserta(std::int32_t& P1) {
    try {
        if (NoTri < 0) return;
        const double px = en(X, P1), py = en(Y, P1);
        double Zv = 0;
        std::int32_t T = -1;
        Triangulo_de_Punto(px, py, Zv, T);
        if (T < 0) return;
        const std::int32_t v[3] = {en(V1, T), en(V2, T), en(V3, T)};
        for (std::int32_t k : v)
            if (junto(en(X, k), en(Y, k), px, py)) return;  // already a vertex
        // On a side (within the vertex tolerance): both triangles of that
        // side are split, so no zero-area triangle and no T-junction is left.
        cgeo_Algorismos1 alg;
        for (int i = 0; i < 3; ++i) {
            const std::int32_t a = v[i], b = v[(i + 1) % 3];
            if (!alg.Toca_Punto_Recta_SN(px, py, en(X, a), en(Y, a), en(X, b), en(Y, b), 0.001)) continue;
            std::vector<std::int32_t> lado;
            // The triangles are gathered before any is split, because splitting adds triangles to
            // the index being searched.
            for (std::int32_t t : triangulos_indice().Cerca_Punto(px, py)) {
                if (t > NoTri) break;
                const std::int32_t w[3] = {en(V1, t), en(V2, t), en(V3, t)};
                const bool ta = w[0] == a || w[1] == a || w[2] == a, tb = w[0] == b || w[1] == b || w[2] == b;
                if (ta && tb) lado.push_back(t);
            }
            for (std::int32_t t : lado) parte_en_lado(t, a, b, P1);
            return;
        }
        // The turn is measured before the triangle is rewritten, and each piece is then swapped if
        // needed to match it.
        const bool directo = area2(*this, v[0], v[1], v[2]) >= 0;
        NoTri += 2;
        V1.ReDimPreserve(std::max(NoTri, V1.UBound()));
        V2.ReDimPreserve(std::max(NoTri, V2.UBound()));
        V3.ReDimPreserve(std::max(NoTri, V3.UBound()));
        auto pon = [&](std::int32_t t, std::int32_t a, std::int32_t b, std::int32_t c) {
            if ((area2(*this, a, b, c) >= 0) != directo) std::swap(b, c);
            V1[static_cast<std::size_t>(t)] = a;
            V2[static_cast<std::size_t>(t)] = b;
            V3[static_cast<std::size_t>(t)] = c;
        };
        pon(NoTri - 1, v[0], v[2], P1);
        pon(NoTri, v[1], v[2], P1);
        // The old number is reused for the third piece, so the count grows by two. The corners
        // come from the copy in v, so overwriting T does no harm.
        pon(T, v[0], v[1], P1);
        añade_triangulo_indice(NoTri - 1);
        añade_triangulo_indice(NoTri);
    } catch (...) {
        vlm::perf::detail::informa("*MDT_pto_inserta - Error nº ");
    }
}

// Cuts the triangles crossed between points A and B and appends the intermediate points to
// creados, in order from A. The ends are not appended; the caller does that. Both should already
// be mesh vertices, since sides touching them are not treated as crossed.
void c_Perfil1::corta_segmento(std::int32_t A, std::int32_t B, bool Proyectar, std::vector<std::int32_t>& creados) {
    cgeo_Algorismos1 alg;
    const double xa = en(X, A), ya = en(Y, A), xb = en(X, B), yb = en(Y, B);
    const double L = dist(xa, ya, xb, yb);
    // Model vertices on the segment (other than its ends) cut it: the pieces
    // are cut one by one and the vertex joins the polyline between them.
    std::vector<std::pair<double, std::int32_t>> en_medio;
    // Very short segments skip this search, which also keeps the division by L * L away from zero.
    if (L > 0.002) {
        std::unordered_set<std::int32_t> vistos;
        for (std::int32_t t : triangulos_indice().Cerca_Segmento(xa, ya, xb, yb)) {
            if (t > NoTri) break;
            for (std::int32_t k : {en(V1, t), en(V2, t), en(V3, t)}) {
                // A vertex is shared by several triangles; the set makes sure it is examined once.
                if (k == A || k == B || !vistos.insert(k).second) continue;
                const double px = en(X, k), py = en(Y, k);
                if (junto(xa, ya, px, py) || junto(xb, yb, px, py)) continue;
                // Position along the segment as a fraction: 0 at A, 1 at B. Vertices projecting
                // outside are not between the ends.
                const double u = ((px - xa) * (xb - xa) + (py - ya) * (yb - ya)) / (L * L);
                if (u <= 0 || u >= 1) continue;
                if (alg.Distancia_Punto_Linea(px, py, xa, ya, xb, yb) < 0.001) en_medio.push_back({u * L, k});
            }
        }
    }
    if (!en_medio.empty()) {
        // Ordered by distance from A, so the pieces follow one another and the polyline does not
        // turn back.
        std::sort(en_medio.begin(), en_medio.end());
        std::int32_t desde = A;
        for (const auto& [d, k] : en_medio) {
            corta_segmento(desde, k, Proyectar, creados);
            creados.push_back(k);
            desde = k;
        }
        corta_segmento(desde, B, Proyectar, creados);
        return;
    }
    const std::int32_t s = nPtos, T = NoTri;
    // A copy taken before cutting, because the loop adds to the index. Together with T it keeps
    // the new pieces from being cut again by the same segment.
    const std::vector<std::int32_t> candidatos = triangulos_indice().Cerca_Segmento(xa, ya, xb, yb);
    std::vector<std::int32_t> puntos;  // points the splits of this segment used
    for (std::int32_t t : candidatos) {
        if (t > T) break;
        const std::int32_t v[3] = {en(V1, t), en(V2, t), en(V3, t)};
        int j = 0;
        bool cruza[3] = {false, false, false};
        double cx[3] = {0, 0, 0}, cy[3] = {0, 0, 0}, cz[3] = {0, 0, 0};
        for (int e = 0; e < 3; ++e) {
            const std::int32_t p = v[e], q = v[(e + 1) % 3];
            double xi = 0, yi = 0;
            const double x1 = en(X, p), y1 = en(Y, p), x2 = en(X, q), y2 = en(Y, q);
            if (!alg.Cruce_XY_2lineas(x1, y1, x2, y2, xa, ya, xb, yb, xi, yi)) continue;
            // The segment starts or ends at this side's vertex, so the contact is no crossing;
            // counting it would produce a piece without area.
            if (p == A || p == B || q == A || q == B) continue;
            // With Proyectar the new point takes its height from the triangle side, so the terrain
            // keeps its shape; without it the height comes from the segment, and the terrain
            // follows the line.
            cz[e] = Proyectar ? Cota_en_Segmento(x1, y1, en(z, p), x2, y2, en(z, q), xi, yi)
                              : Cota_en_Segmento(xa, ya, en(z, A), xb, yb, en(z, B), xi, yi);
            cx[e] = xi;
            cy[e] = yi;
            cruza[e] = true;
            ++j;
        }
        // One crossing means the segment passes through a corner and gives two pieces; two
        // crossings give three. Other counts leave the triangle whole.
        if (j != 1 && j != 2) continue;
        const bool directo = area2(*this, v[0], v[1], v[2]) >= 0;
        // With 40 triangles and two crossings, the new pieces are 41 and 42 while t keeps its own
        // number.
        const std::int32_t base = NoTri;
        NoTri += j;
        V1.ReDimPreserve(std::max(NoTri, V1.UBound()));
        V2.ReDimPreserve(std::max(NoTri, V2.UBound()));
        V3.ReDimPreserve(std::max(NoTri, V3.UBound()));
        std::int32_t pc[3] = {0, 0, 0};
        for (int e = 0; e < 3; ++e)
            if (cruza[e]) {
                // The neighbour across this side looks up the same position and finds this point
                // again, so the shared side is split at one common vertex.
                pc[e] = punto_busca_o_crea_todos(cx[e], cy[e], cz[e]);
                puntos.push_back(pc[e]);
            }
        auto pon = [&](std::int32_t k, std::int32_t a, std::int32_t b, std::int32_t c) {
            if ((area2(*this, a, b, c) >= 0) != directo) std::swap(b, c);
            V1[static_cast<std::size_t>(k)] = a;
            V2[static_cast<std::size_t>(k)] = b;
            V3[static_cast<std::size_t>(k)] = c;
        };
        const std::int32_t a = v[0], b = v[1], c = v[2];
        if (j == 1) {
            if (cruza[0]) {
                pon(base + 1, pc[0], a, c);
                pon(t, pc[0], b, c);
            } else if (cruza[1]) {
                pon(base + 1, pc[1], b, a);
                pon(t, a, pc[1], c);
            } else {
                pon(base + 1, pc[2], c, b);
                pon(t, a, b, pc[2]);
            }
        } else if (cruza[0] && cruza[1]) {
            // Sides a-b and b-c are crossed: corner b is cut off as its own triangle, and the
            // remaining four-sided part is divided from a to pc[1]. The other two cases do the
            // same around corners a and c.
            pon(base + 1, a, c, pc[1]);
            pon(base + 2, b, pc[0], pc[1]);
            pon(t, a, pc[0], pc[1]);
        } else if (cruza[0] && cruza[2]) {
            pon(base + 1, b, c, pc[2]);
            pon(base + 2, b, pc[0], pc[2]);
            pon(t, a, pc[0], pc[2]);
        } else {
            pon(base + 1, a, b, pc[2]);
            pon(base + 2, c, pc[1], pc[2]);
            pon(t, b, pc[1], pc[2]);
        }
        for (std::int32_t k = base + 1; k <= NoTri; ++k) añade_triangulo_indice(k);
    }
    // The points of this segment, once each, ordered by plan distance from A
    // (a point found again, older than the segment, joins the polyline too).
    std::vector<std::int32_t> unicos;
    {
        std::unordered_set<std::int32_t> vistos;
        for (std::int32_t p : puntos)
            if (p != A && p != B && vistos.insert(p).second) unicos.push_back(p);
        // Sorting by index makes the input to the distance ordering independent of the order in
        // which triangles were visited.
        std::sort(unicos.begin(), unicos.end());
    }
    (void)s;
    const auto m = static_cast<std::int32_t>(unicos.size());
    VArray<double> D;
    D.ReDim(m);
    for (std::int32_t k = 1; k <= m; ++k) {
        const std::int32_t p = unicos[static_cast<std::size_t>(k - 1)];
        D[static_cast<std::size_t>(k)] = dist(xa, ya, en(X, p), en(Y, p));
    }
    // The order comes back as positions from 1, hence the step down to the vector's base of 0.
    for (std::int32_t k : vlm::perf::Orden_Muestras(m, D)) creados.push_back(unicos[static_cast<std::size_t>(k - 1)]);
}

void c_Perfil1::MDT_inserta_pol(std::int32_t& Poli, u_Velmora1& TpE, bool& Proyectar, Barra* progreso) {
    try {
        Meter(TpE);
        Progreso = progreso;
        // Forces a rebuild of the point cells, which may still describe an earlier drawing.
        celdas_puntos_n_ = -1;
        if (Poli < 1 || Poli > NoPoli) vlm::perf::detail::fuera_de_intervalo();
        const std::int32_t n = en(Cn, Poli).nVer;
        if (n < 2) return;
        // All the vertices enter the mesh before any segment is cut, so that each segment starts
        // and ends on a mesh vertex. Projected heights are set before the insertion.
        for (std::int32_t i = 1; i <= n; ++i) {
            std::int32_t k = en(en(Cn, Poli).Ver, i);
            if (Proyectar) {
                bool vert = false;
                const double h = Cota_en_Punto_MDT(en(X, k), en(Y, k), vert, false);
                // A vertex off the model keeps its own height.
                if (h != kSinTerreno) en(z, k) = h;
            }
            MDT_pto_inserta(k);
        }
        std::vector<std::int32_t> Lista{en(en(Cn, Poli).Ver, 1)};
        Lista.reserve(static_cast<std::size_t>(n) + 9000);
        const std::int32_t q = Progreso_Inicia_intervalo(n, 100);
        for (std::int32_t i = 2; i <= n; ++i) {
            tick(i, q, false);
            const std::int32_t A = en(Cn[static_cast<std::size_t>(Poli)].Ver, i - 1);
            const std::int32_t B = en(Cn[static_cast<std::size_t>(Poli)].Ver, i);
            // A repeated vertex has no segment to cut, but it stays in the list.
            if (A != B) corta_segmento(A, B, Proyectar, Lista);
            Lista.push_back(B);
        }
        udt_Conexion& pol = Cn[static_cast<std::size_t>(Poli)];
        // Read before the resize below, which does not preserve the old contents.
        const std::int32_t tipo = pol.Ver.UBound() >= 0 ? pol.Ver[0] : 0;  // the type code stays
        const auto c = static_cast<std::int32_t>(Lista.size());
        pol.Ver.ReDim(c);
        pol.Ver[0] = tipo;
        for (std::int32_t i = 1; i <= c; ++i) pol.Ver[static_cast<std::size_t>(i)] = Lista[static_cast<std::size_t>(i - 1)];
        pol.nVer = c;
        // The record keeps its kind, name, header and free text, which the
        // held state does not carry.
        u_Velmora1 r = Sacar();
        r.CLASE = TpE.CLASE;
        r.Nombre = TpE.Nombre;
        r.Cb = TpE.Cb;
        r.OT = TpE.OT;
        TpE = std::move(r);
        barra_oculta();
    } catch (...) {
        vlm::perf::detail::informa("*MDT_inserta_pol - Error nº ");
    }
}
