/*
 * Deletes the selected points, polylines, triangles and texts after settling whether the points of
 * the selected entities go with them. If the user agrees, the triangle corners and polyline
 * vertices are first merged into the point selection. Sel_elimina gets only flags and no list, so
 * the shared selection in Dibujo_Actual carries the choice, and the merge has to come before that
 * call.
 */
#include "app/shell/edicion/borrar_seleccion.h"

#include <algorithm>
#include <vector>

#include "app/core/entities/borrar.h"
#include "app/core/model/estado.h"
#include "app/project/deshacer.h"
#include "app/services/anula.h"
#include "app/shell/vista/vista_zoom.h"
#include "platform/dialogs/dialogos.h"

namespace msg = vlm::platform::msg;
namespace resp = vlm::platform::resp;

// The specific texts need exactly one kind selected: 3 polylines and 0 triangles name the 3
// polylines. With both kinds, or with neither as when only texts are selected, the general
// question is returned.
std::string Borrar_Pregunta(std::int32_t nSel_Pols, std::int32_t nSel_Tris) {
    if (nSel_Pols > 0 && nSel_Tris == 0)
        return "¿Eliminamos los puntos de las " + std::to_string(nSel_Pols) + " Polilíneas seleccionadas?";
    if (nSel_Tris > 0 && nSel_Pols == 0)
        return "¿Eliminamos los puntos de los " + std::to_string(nSel_Tris) + " Triángulos seleccionados?";
    return "¿Eliminamos los puntos de las Entidades seleccionadas?";
}

namespace {

// The selected points with the points p added where valid and new.
void añade_puntos(const std::vector<std::int32_t>& p) {
    auto& d = Dibujo_Actual;
    auto& s = d.Sel_Pun;
    const std::int32_t np = d.Pt.nPtos;
    // One flag per point number from 0 to np makes the test for "already selected" a lookup
    // instead of a search through the list.
    std::vector<std::uint8_t> ya(static_cast<std::size_t>(np) + 1, 0);
    const std::int32_t n0 = std::min(s.n, s.L.UBound());
    for (std::int32_t k = 1; k <= n0; ++k) {
        const std::int32_t i = s.L[static_cast<std::size_t>(k)];
        if (i >= 1 && i <= np) ya[static_cast<std::size_t>(i)] = 1;
    }
    std::vector<std::int32_t> nuevos;
    for (const std::int32_t i : p) {
        if (i < 1 || i > np || ya[static_cast<std::size_t>(i)]) continue;
        // Marking at once also drops repeats within p itself, which are common because
        // neighbouring triangles share corners.
        ya[static_cast<std::size_t>(i)] = 1;
        nuevos.push_back(i);
    }
    if (nuevos.empty()) return;
    // The list grows once, behind the entries kept. A selection of 4 and 7 offered 7, 9, 9 and 0
    // gains only the 9 and becomes 4, 7, 9.
    s.L.ReDimPreserve(n0 + static_cast<std::int32_t>(nuevos.size()));
    std::int32_t n = n0;
    for (const std::int32_t i : nuevos) s.L[static_cast<std::size_t>(++n)] = i;
    s.n = n;
}

}  // namespace

void Sel_añade_Ptos_en_Tri_Señalada() {
    const auto& d = Dibujo_Actual;
    const auto& t = d.Tr;
    std::vector<std::int32_t> p;
    // The smallest of the four limits keeps the index good for all three corner arrays. Triangle
    // numbers start at 0, unlike those of points and polylines, so the loop refuses only negative
    // ones below.
    const std::int32_t nt = std::min({t.NoTri, t.V1.UBound(), t.V2.UBound(), t.V3.UBound()});
    for (std::int32_t k = 1; k <= std::min(d.Sel_Tri.n, d.Sel_Tri.L.UBound()); ++k) {
        const std::int32_t i = d.Sel_Tri.L[static_cast<std::size_t>(k)];
        if (i < 0 || i > nt) continue;  // a stale triangle number is passed over
        const auto j = static_cast<std::size_t>(i);
        p.insert(p.end(), {t.V1[j], t.V2[j], t.V3[j]});
    }
    añade_puntos(p);
}

void Sel_añade_Ptos_en_Pol_Señalada() {
    const auto& d = Dibujo_Actual;
    const auto& c = d.Cn;
    std::vector<std::int32_t> p;
    for (std::int32_t k = 1; k <= std::min(d.Sel_Pol.n, d.Sel_Pol.L.UBound()); ++k) {
        const std::int32_t i = d.Sel_Pol.L[static_cast<std::size_t>(k)];
        if (i < 1 || i > std::min(c.NoPoli, c.Cn.UBound())) continue;
        const auto& pol = c.Cn[static_cast<std::size_t>(i)];
        // Vertex numbers are collected unchecked; añade_puntos drops the ones out of range.
        for (std::int32_t v = 1; v <= std::min(pol.nVer, pol.Ver.UBound()); ++v) p.push_back(pol.Ver[static_cast<std::size_t>(v)]);
    }
    añade_puntos(p);
}

void Borrar() {
    auto& d = Dibujo_Actual;
    const std::int32_t nP = d.Sel_Pun.n, nL = d.Sel_Pol.n, nX = d.Sel_Tex.n, nT = d.Sel_Tri.n;
    if (nP == 0 && nT == 0 && nL == 0 && nX == 0) return;
    // Has to come before Sel_elimina, while the entities to be restored are still in the drawing.
    Deshacer(0);
    std::int32_t p = 1;
    if (nP == 0 && d.Pun.DibujaPtos == 0) {
        const int r = vlm::platform::dialogos().MsgBox(Borrar_Pregunta(nL, nT), msg::YesNoCancel | msg::Information,
                                                        "Elimiar Entidades seleccionadas:");
        if (r == resp::Cancel) return;
        if (r == resp::Yes) {
            Sel_añade_Ptos_en_Tri_Señalada();
            Sel_añade_Ptos_en_Pol_Señalada();
        } else {
            // Any answer other than Cancel or Yes lands here: the entities are deleted without
            // asking for their points.
            p = 0;
        }
    } else if (nP == 0) {
        // Points shown and none selected: the vertices of the selected
        // polylines and triangles stay (the deletion takes the unused
        // vertices of polylines whenever points are asked for).
        p = 0;
    }
    // Polylines, texts and triangles are asked for in every case; only the point flag depends on
    // the branches above.
    std::int32_t pol = 1, tex = 1, tri = 1;
    bool hecho = false;
    Sel_elimina(p, pol, tex, tri, hecho);
    if (!hecho) Dibuja_Vista();
    Orden_Anula(0);
}
