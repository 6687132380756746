/*
 * Puts the triangles and some of the connections of the current drawing into painting order for
 * the 3D view, and later puts the triangles back. A flag requests the sort and the first paint
 * with the projection lent carries it out, since the triangle keys need projected X and Y. Each
 * triangle sort physically moves the model's slots and updates a record of where each triangle
 * stood at first. Closing the view applies that record in reverse and clears it, and opening the
 * view clears it too, so the record must follow each move of the slots.
 */
#include "app/render/vista_3d_orden.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "app/core/entities/puntos.h"
#include "app/core/entities/vista3d.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "app/render/teselas_planta.h"
#include "common/hilos.h"
#include "common/errores.h"

namespace vlm::render {

bool En3D_Ordenar = false;

namespace {

// Ascending order of the keys; equal keys keep their positions' order. With
// more than one thread the ranges are sorted on threads and merged pairwise
// (a merge keeps the first range's equal keys first): the same order. Keys
// with a NaN, which orders nothing, take the one sort.
std::vector<std::uint32_t> orden_de(const std::vector<double>& k, int hilos = 1) {
    const std::size_t n = k.size();
    std::vector<std::uint32_t> o(n);
    std::iota(o.begin(), o.end(), 0u);
    const auto menor = [&](std::uint32_t i, std::uint32_t j) { return k[i] < k[j]; };
    if (hilos > 1 && std::any_of(k.begin(), k.end(), [](double v) { return std::isnan(v); })) hilos = 1;
    if (hilos <= 1 || n < std::size_t(hilos)) {
        std::stable_sort(o.begin(), o.end(), menor);
        return o;
    }
    const auto h = std::size_t(hilos);
    std::vector<std::size_t> b(h + 1);
    // Range limits by integer division, so sizes differ by at most one: 10 keys in 4 ranges give
    // 0, 2, 5, 7, 10.
    for (std::size_t i = 0; i <= h; ++i) b[i] = n * i / h;
    vlm::en_tramos(h, hilos, [&](std::size_t a, std::size_t e, int) {
        for (std::size_t c = a; c < e; ++c)
            std::stable_sort(o.begin() + std::ptrdiff_t(b[c]), o.begin() + std::ptrdiff_t(b[c + 1]), menor);
    });
    std::vector<std::uint32_t> otro(n);
    // Each pass merges neighbouring runs of `ancho` ranges and doubles the width. With 3 ranges
    // the first pass has 2 pairs, the second made of range 2 and an empty one; it is still merged,
    // which copies it, because `otro` must be complete before the swap.
    for (std::size_t ancho = 1; ancho < h; ancho *= 2) {
        const std::size_t pares = (h + 2 * ancho - 1) / (2 * ancho);
        vlm::en_tramos(pares, int(pares), [&](std::size_t a, std::size_t e, int) {
            for (std::size_t j = a; j < e; ++j) {
                const std::size_t lo = b[2 * ancho * j], mi = b[std::min(2 * ancho * j + ancho, h)],
                                  hi = b[std::min(2 * ancho * (j + 1), h)];
                std::merge(o.begin() + std::ptrdiff_t(lo), o.begin() + std::ptrdiff_t(mi),
                           o.begin() + std::ptrdiff_t(mi), o.begin() + std::ptrdiff_t(hi),
                           otro.begin() + std::ptrdiff_t(lo), menor);
            }
        });
        o.swap(otro);
    }
    return o;
}

}  // namespace

namespace {
// For each triangle slot of the drawing shown in 3D, the slot it had when
// the view opened: the painting order is the view's, not the model's, and
// goes back when the view closes.
std::vector<std::int32_t> origen;
// Value of Dibujos.a when the record was started; a record is not applied to another drawing.
std::int32_t origen_dibujo = 0;

// Slot i takes what slot de[i] held: the corners, and what names
// triangles by slot (the selection, the per-triangle layers).
template <class Indice>
void reordena(const std::vector<Indice>& de, int hilos) {
    auto& D = Dibujo_Actual;
    auto& T = D.Tr;
    const std::size_t n = de.size();
    for (VArray<std::int32_t>* V : {&T.V1, &T.V2, &T.V3}) {
        VArray<std::int32_t> nuevo;
        nuevo.ReDim(T.NoTri);
        vlm::en_tramos(n, hilos, [&](std::size_t desde, std::size_t hasta, int) {
            for (std::size_t i = desde; i < hasta; ++i) nuevo[i] = (*V)[std::size_t(de[i])];
        });
        *V = std::move(nuevo);
    }
    // The inverse of `de`, for values that are slot numbers themselves. With de = {2, 0, 1}, slot
    // 0 now holds old triangle 2, so nuevo_de[2] = 0 and a selection of 2 becomes 0.
    std::vector<std::int32_t> nuevo_de(n);
    for (std::size_t i = 0; i < n; ++i) nuevo_de[std::size_t(de[i])] = std::int32_t(i);
    for (std::int32_t j = 1; j <= D.Sel_Tri.n && j <= D.Sel_Tri.L.UBound(); ++j) {
        auto& s = D.Sel_Tri.L[std::size_t(j)];
        if (s >= 0 && std::size_t(s) < n) s = nuevo_de[std::size_t(s)];
    }
    if (D.Capa_Tri.size() >= n + 1) {
        // 1-based per triangle slot + 1.
        VArray<std::int32_t> c = D.Capa_Tri;
        for (std::size_t i = 0; i < n; ++i) c[i + 1] = D.Capa_Tri[std::size_t(de[i]) + 1];
        D.Capa_Tri = std::move(c);
    }
}
}  // namespace

void En3d_Sort() {
    try {
        auto& D = Dibujo_Actual;
        auto& T = D.Tr;
        const auto& P = D.Pt;
        if (!Vista_3D.Activa || T.NoTri < 1) return;
        const double rx = Pantalla_X(0), ry = Pantalla_Y(-100);
        const std::size_t n = std::size_t(T.NoTri) + 1;
        // A large model on threads; a small one on this thread as before.
        const int hilos = std::int64_t(n) < Teselas_Planta.Umbral ? 1 : Hilos_Teselas();
        std::vector<double> k(n);
        const auto& Z = P.z;
        vlm::en_tramos(n, hilos, [&](std::size_t desde, std::size_t hasta, int) {
            for (std::size_t i = desde; i < hasta; ++i) {
                const auto a = std::size_t(T.V1[i]), b = std::size_t(T.V2[i]), c = std::size_t(T.V3[i]);
                if (a >= P.X.size() || b >= P.X.size() || c >= P.X.size() || a >= Z.size() || b >= Z.size() ||
                    c >= Z.size()) {
                    // Triangles with a corner outside the point arrays sort first. A negative
                    // corner becomes a huge unsigned number and is caught by the same test.
                    k[i] = -HUGE_VAL;
                    continue;
                }
                const double sx = Pantalla_X((P.X[a] + P.X[b] + P.X[c]) / 3);
                const double sy = Pantalla_Y((P.Y[a] + P.Y[b] + P.Y[c]) / 3);
                const double m = (Z[a] + Z[b] + Z[c]) / 3;
                // Height decides and screen distance settles near ties, the farther first. At mean
                // height 2, distances of 500 and 300 give 199995 and 199997; a height difference
                // of 0.001 already weighs 100, as much as 10000 units of distance.
                k[i] = m * 100000 - std::hypot(sx - rx, sy - ry) / 100;
            }
        });
        const auto o = orden_de(k, hilos);
        // The slots as the view found them, followed through this sort.
        if (origen.size() != n || origen_dibujo != Dibujos.a) {
            // With no usable record, the present order counts as the original one.
            origen.resize(n);
            std::iota(origen.begin(), origen.end(), 0);
            origen_dibujo = Dibujos.a;
        }
        std::vector<std::int32_t> antes(n);
        // Composes this sort with the earlier ones. If the record is {2, 0, 1} and the new order
        // is {1, 0, 2}, it becomes {0, 2, 1}, still naming original slots.
        for (std::size_t i = 0; i < n; ++i) antes[i] = origen[std::size_t(o[i])];
        origen = std::move(antes);
        reordena(o, hilos);
    } catch (...) {
        informe_errores(mensaje_de_error("En3d_Sort - Error nº ", error_de(std::current_exception())), "Velmora");
    }
}

void En3d_Sort_Solido() {
    try {
        auto& D = Dibujo_Actual;
        auto& C = D.Cn;
        std::vector<std::int32_t> lista;
        for (std::int32_t i = 1; i <= C.NoPoli; ++i) {
            const auto& c = C.Cn[std::size_t(i)];
            if (c.Ver.UBound() < 0 || c.Ver[0] != -71) continue;
            if (c.Capa < 0 || c.Capa > D.Cp.Capas.UBound() || D.Cp.Capas[std::size_t(c.Capa)].activa == VFalse) continue;
            lista.push_back(i);
        }
        if (lista.size() < 2) return;
        // While the projection is lent, the plan coordinates are in the *_Planta arrays. This
        // needs a full lend: one of positions leaves Z_Planta empty, so no vertex would count and
        // the equal keys would leave the order as it was.
        const bool plan = Vista_3D.ON;
        const auto& X = plan ? X_Planta : D.Pt.X;
        const auto& Y = plan ? Y_Planta : D.Pt.Y;
        const auto& Z = plan ? Z_Planta : D.Pt.z;
        double cx = 0, cy = 0;
        if (auto* d = servicio_vista().draw) cx = d->ScaleWidth() / 2, cy = d->ScaleHeight() / 2;
        std::vector<double> k(lista.size());
        for (std::size_t j = 0; j < lista.size(); ++j) {
            const auto& c = C.Cn[std::size_t(lista[j])];
            double sx = 0, sy = 0, sz = 0;
            std::int32_t m = 0;
            for (std::int32_t v = 1; v <= c.nVer; ++v) {
                const auto p = std::size_t(c.Ver[std::size_t(v)]);
                if (p >= X.size() || p >= Y.size() || p >= Z.size()) continue;
                sx += X[p], sy += Y[p], sz += Z[p], ++m;
            }
            if (m > 0) sx /= m, sy /= m, sz /= m;
            k[j] = std::hypot(sx - cx, sy - cy) * (sz - D.Zm.MinZ + 1);
        }
        const auto o = orden_de(k);
        std::vector<udt_Conexion> copia;
        // Copied out first, since the slots written are also those read. Only the listed slots
        // exchange contents: with slots 3, 7, 9 and order {2, 0, 1}, slot 3 gets 9's, 7 gets 3's
        // and 9 gets 7's. Other connections stay put.
        for (const std::uint32_t j : o) copia.push_back(C.Cn[std::size_t(lista[j])]);
        for (std::size_t j = 0; j < lista.size(); ++j) C.Cn[std::size_t(lista[j])] = std::move(copia[j]);
    } catch (...) {
        informe_errores(mensaje_de_error("En3d_Sort_Solido - Error nº ", error_de(std::current_exception())),
                        "Velmora");
    }
}

void En3D_Orden_Olvida() {
    origen.clear();
    origen_dibujo = 0;
}

void En3D_Orden_Devuelve() {
    try {
        auto& T = Dibujo_Actual.Tr;
        const std::size_t n = origen.size();
        // Only onto the model it was taken from, its triangles the same in number.
        if (n == 0 || origen_dibujo != Dibujos.a || T.NoTri < 0 || std::size_t(T.NoTri) + 1 != n ||
            T.V1.size() < n || T.V2.size() < n || T.V3.size() < n) {
            En3D_Orden_Olvida();
            return;
        }
        std::vector<std::int32_t> de(n);
        // Inverts the record: the triangle now in slot i returns to slot origen[i].
        for (std::size_t i = 0; i < n; ++i) de[std::size_t(origen[i])] = std::int32_t(i);
        // Cleared before the move, so the same record cannot be applied twice; `de` already holds
        // what is needed.
        En3D_Orden_Olvida();
        reordena(de, std::int64_t(n) < Teselas_Planta.Umbral ? 1 : Hilos_Teselas());
    } catch (...) {
        En3D_Orden_Olvida();
        informe_errores(mensaje_de_error("En3D_Orden_Devuelve - Error nº ", error_de(std::current_exception())),
                        "Velmora");
    }
}

void En3D_Ordena_Si_Toca() {
    if (!Vista_3D.ON || !En3D_Ordenar) return;
    // Lowered before sorting, so later paints skip the work until the flag is raised again, even
    // if a sort reports an error.
    En3D_Ordenar = false;
    En3d_Sort();
    En3d_Sort_Solido();
}

}  // namespace vlm::render
