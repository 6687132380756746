/*
 * Deletes the selected entities of Dibujo_Actual by marking them in a table and then closing the
 * gaps in place, so survivors keep their order. Sel_elimina fixes the sequence: polylines first,
 * because they can add their vertices to the point selection, then points, then texts, and
 * triangles on their own only when no point pass took them along. The point pass yields a table
 * from old to new numbers, which is then applied to polyline vertices and triangle corners. The
 * step label `paso` travels by reference through the helpers so that an error message can name the
 * last step reached. Points, polylines and texts count from 1, triangles from 0.
 */
#include "app/core/entities/borrar.h"

#include <cstdint>
#include <string>
#include <vector>

#include "app/core/entities/puntos.h"
#include "app/core/entities/comun.h"
#include "app/core/entities/precondiciones.h"
#include "app/core/entities/vista3d.h"
#include "app/core/model/borra.h"
#include "app/core/model/estado.h"
#include "app/core/util/servicios_ui.h"
#include "common/texto.h"
#include "platform/progress/progreso.h"

using vlm::entidades::en;

namespace {

void etiqueta(const std::string& t) {
    if (auto& f = vlm::servicio_ventana().Etiqueta) f(0, t);
}

// Accepts "##" as well as "**", so it is wider than Es_Codigo_Bloque, which knows only "**".
bool es_bloque(const std::string& codigo) {
    return codigo.size() >= 2 && ((codigo[0] == '*' && codigo[1] == '*') || (codigo[0] == '#' && codigo[1] == '#'));
}

// Triangles to delete with a point deletion: the triangle selection marked
// on 0..NoTri (indices beyond the model mark nothing).
std::vector<std::uint8_t> marcas_triangulos(bool pedidos) {
    const auto& d = Dibujo_Actual;
    std::vector<std::uint8_t> m;
    // An empty table means that no triangle is marked; callers that may get one test empty()
    // before indexing it.
    if (!pedidos || d.Tr.NoTri < 0) return m;
    m.assign(static_cast<std::size_t>(d.Tr.NoTri) + 1, 0);
    for (std::int32_t k = 1; k <= d.Sel_Tri.n; ++k) {
        const std::int32_t t = en(d.Sel_Tri.L, k);
        if (t < 0) vlm::entidades::fuera_de_rango();
        // NoTri is the last index, not a count, so t equal to NoTri is still a triangle of the
        // model.
        if (t <= d.Tr.NoTri) m[static_cast<std::size_t>(t)] = 1;
    }
    return m;
}

// Deleting the selected polylines; with Puntos 1 their vertex points that no
// other polyline and no remaining triangle uses join the point selection.
void borra_polilineas(std::int32_t Puntos, bool triangulos_pedidos, const char*& paso) {
    auto& d = Dibujo_Actual;
    auto& c = d.Cn;
    const std::int32_t np = d.Pt.nPtos;
    // More selected polylines than the drawing holds cannot be a valid list: the selection is
    // dropped and no polyline is deleted, while Sel_elimina goes on with the other kinds.
    if (d.Sel_Pol.n > c.NoPoli) {
        d.Sel_Pol.n = 0;
        return;
    }
    std::vector<std::uint8_t> pol(static_cast<std::size_t>(c.NoPoli) + 1, 0);
    std::vector<std::uint8_t> ver(static_cast<std::size_t>(np) + 1, 0);
    for (std::int32_t k = 1; k <= d.Sel_Pol.n; ++k) {
        const std::int32_t j = en(d.Sel_Pol.L, k);
        if (j < 1 || j > c.NoPoli) vlm::entidades::fuera_de_rango();
        pol[static_cast<std::size_t>(j)] = 1;
    }
    paso = "25";
    if (Puntos == 1) {
        // A point still used by a polyline that stays or by a triangle that
        // stays is kept: shared parcel boundaries and the terrain model
        // must not lose their corners.
        std::vector<std::uint8_t> usado(static_cast<std::size_t>(np) + 1, 0);
        // Vertices of entities that stay are only noted here, so a number outside 0..np is passed
        // over; the vertices of the selected polylines are checked strictly further down.
        auto usa = [&](std::int32_t i) {
            if (i >= 0 && i <= np) usado[static_cast<std::size_t>(i)] = 1;
        };
        for (std::int32_t j = 1; j <= c.NoPoli; ++j) {
            if (pol[static_cast<std::size_t>(j)]) continue;
            const auto& p = en(c.Cn, j);
            for (std::int32_t v = 1; v <= p.nVer && v < static_cast<std::int32_t>(p.Ver.size()); ++v) usa(p.Ver[static_cast<std::size_t>(v)]);
        }
        if (MDT_Existe(d.Tr)) {
            const auto quita = marcas_triangulos(triangulos_pedidos);
            for (std::int32_t t = 0; t <= d.Tr.NoTri; ++t) {
                // Triangles that are being deleted in the same call do not hold on to their
                // corners.
                if (!quita.empty() && quita[static_cast<std::size_t>(t)]) continue;
                usa(en(d.Tr.V1, t)); usa(en(d.Tr.V2, t)); usa(en(d.Tr.V3, t));
            }
        }
        for (std::int32_t k = 1; k <= d.Sel_Pol.n; ++k) {
            // The numbers in Sel_Pol.L were range-checked by the first loop, which is why they are
            // used directly here.
            const auto& p = c.Cn[static_cast<std::size_t>(d.Sel_Pol.L[static_cast<std::size_t>(k)])];
            for (std::int32_t v = 1; v <= p.nVer; ++v) {
                const std::int32_t i = en(p.Ver, v);
                if (i < 0 || i > np) vlm::entidades::fuera_de_rango();
                // With polyline 1 on points 1, 2, 3 and polyline 2 on 3, 4, 5, deleting polyline 1
                // marks points 1 and 2; point 3 stays because polyline 2 uses it.
                if (!usado[static_cast<std::size_t>(i)]) ver[static_cast<std::size_t>(i)] = 1;
            }
        }
    }
    paso = "26";
    // Closing the gaps has to wait until the vertices have been collected above, since Sel_Pol.L
    // holds the old polyline numbers.
    std::int32_t m = 0;
    for (std::int32_t j = 1; j <= c.NoPoli; ++j) {
        if (pol[static_cast<std::size_t>(j)]) continue;
        ++m;
        // The test avoids move-assigning a polyline onto itself while nothing before it has been
        // removed.
        if (m != j) c.Cn[static_cast<std::size_t>(m)] = std::move(c.Cn[static_cast<std::size_t>(j)]);
    }
    c.NoPoli = m;
    c.Cn.ReDimPreserve(m);
    if (Puntos != 0) {
        paso = "27";
        // Points already selected join the marks of the polyline vertices. A point present in both
        // sets is then counted once, which matters because borra_puntos compares Sel_Pun.n with
        // nPtos to see whether every point goes.
        for (std::int32_t k = 1; k <= d.Sel_Pun.n; ++k) {
            const std::int32_t i = en(d.Sel_Pun.L, k);
            if (i < 0 || i > np) vlm::entidades::fuera_de_rango();
            ver[static_cast<std::size_t>(i)] = 1;
        }
        paso = "28";
        std::int32_t n = 0;
        // The marks are 0 or 1, so their sum is the size of the new list. Counting from 1 leaves
        // out slot 0, even if it was marked.
        for (std::int32_t i = 1; i <= np; ++i) n += ver[static_cast<std::size_t>(i)];
        d.Sel_Pun.L.ReDim(n);
        n = 0;
        for (std::int32_t i = 1; i <= np; ++i)
            if (ver[static_cast<std::size_t>(i)]) d.Sel_Pun.L[static_cast<std::size_t>(++n)] = i;
        paso = "29";
        d.Sel_Pun.n = n;
    }
}

// Deleting the selected points; returns the renumbering table (0..old nPtos,
// 0 for a deleted point and for element 0).
std::vector<std::int32_t> borra_puntos(const char*& paso, bool& bloque) {
    auto& d = Dibujo_Actual;
    auto& p = d.Pt;
    paso = "12    ";
    etiqueta("Eliminando puntos de Polilina...");
    const std::int32_t np = p.nPtos;
    std::vector<std::uint8_t> marca(static_cast<std::size_t>(np) + 1, 0);
    std::vector<std::int32_t> nuevo(static_cast<std::size_t>(np) + 1, 0);
    paso = "13";
    // When every point goes, no polyline or triangle can remain, so all three kinds are emptied at
    // once. The table returned is all zeros, meaning that no old number survives.
    if (d.Sel_Pun.n == np) {
        p.nPtos = 0;
        d.Tr.NoTri = 0;
        d.Cn.NoPoli = 0;
        paso = "14";
        Puntos_Redimensiona(0);
        d.Cn.Cn.ReDimPreserve(0);
        d.Tr.V1.ReDim(0); d.Tr.V2.ReDim(0); d.Tr.V3.ReDim(0);
        return nuevo;
    }
    paso = "15";
    for (std::int32_t k = 1; k <= d.Sel_Pun.n; ++k) {
        const std::int32_t i = en(d.Sel_Pun.L, k);
        if (i < 0 || i > np) vlm::entidades::fuera_de_rango();
        marca[static_cast<std::size_t>(i)] = 1;
        // Must be looked at before the pass below, which moves codes to other slots.
        if (es_bloque(en(p.Codigo, i))) bloque = true;
    }
    paso = "16";
    etiqueta("Eliminando " + std::to_string(d.Sel_Pun.n) + " puntos...2");
    std::int16_t pasos = 100, reduce = 0;
    // The lower limit of 1 keeps i % K from dividing by zero.
    const std::int32_t K = std::max<std::int32_t>(1, Progreso_Inicia_intervalo(np, pasos, reduce));
    // Every array must reach np before the pass (a short array is a fault
    // reported here, not a crash further on).
    if (p.Nmb.UBound() < np || p.X.UBound() < np || p.Y.UBound() < np || p.z.UBound() < np ||
        p.Codigo.UBound() < np || p.Inform.UBound() < np || p.CapaP.UBound() < np)
        vlm::entidades::fuera_de_rango();
    // While the 3D view is on, the X_Planta, Y_Planta and Z_Planta arrays run parallel to the
    // points and have to be shifted with them. The flag is read once, so the length check and the
    // loop agree.
    const bool en3d = Vista_3D.ON;
    if (en3d && (X_Planta.UBound() < np || Y_Planta.UBound() < np || Z_Planta.UBound() < np))
        vlm::entidades::fuera_de_rango();
    auto* barra = vlm::platform::barra_progreso();
    std::int32_t C = 0;
    for (std::int32_t i = 1; i <= np; ++i) {
        const auto si = static_cast<std::size_t>(i);
        if (marca[si]) {
            paso = "18";
            continue;
        }
        if (i % K == 0) {
            if (barra && i / K <= barra->max()) {
                barra->set_Value(i / K);
                etiqueta(std::string());
            }
            if (vlm::servicio_proceso().Atiende_Mensajes) vlm::servicio_proceso().Atiende_Mensajes();
        }
        // C is the new number of point i. With 5 points and 2 and 4 deleted, points 1, 3, 5 become
        // 1, 2, 3 and the table is {0, 1, 0, 2, 0, 3}.
        ++C;
        nuevo[si] = C;
        // C never exceeds i, so a write lands only on slots that have already been read.
        if (C != i) {
            const auto sc = static_cast<std::size_t>(C);
            p.CapaP[sc] = p.CapaP[si];
            p.Nmb[sc] = std::move(p.Nmb[si]);
            p.X[sc] = p.X[si];
            p.Y[sc] = p.Y[si];
            p.z[sc] = p.z[si];
            p.Codigo[sc] = std::move(p.Codigo[si]);
            p.Inform[sc] = std::move(p.Inform[si]);
            if (en3d) {
                paso = "17";
                X_Planta[sc] = X_Planta[si];
                Y_Planta[sc] = Y_Planta[si];
                Z_Planta[sc] = Z_Planta[si];
            }
        }
    }
    paso = "19";
    p.nPtos = C;
    Puntos_Redimensiona(C);
    return nuevo;
}

// Rewrites each polyline's vertices through the table, leaving out those whose entry is 0, and
// drops polylines that end up too short. With the table {0, 1, 0, 2, 0, 3}, vertices 1, 2, 5
// become 1, 3.
void renumera_polilineas(const std::vector<std::int32_t>& nuevo, const char*& paso) {
    auto& c = Dibujo_Actual.Cn;
    paso = "21";
    const auto tope = static_cast<std::int64_t>(nuevo.size()) - 1;
    std::int32_t m = 0;
    for (std::int32_t j = 1; j <= c.NoPoli; ++j) {
        auto& p = en(c.Cn, j);
        if (p.Ver.UBound() < p.nVer) vlm::entidades::fuera_de_rango();
        std::int32_t k = 0;
        for (std::int32_t v = 1; v <= p.nVer; ++v) {
            const std::int32_t i = p.Ver[static_cast<std::size_t>(v)];
            if (i < 0 || i > tope) vlm::entidades::fuera_de_rango();
            const std::int32_t ni = nuevo[static_cast<std::size_t>(i)];
            // k is at most v, so the shortened list can be built over the old one without losing
            // unread vertices.
            if (ni > 0) p.Ver[static_cast<std::size_t>(++k)] = ni;
        }
        // Leaving before ++m gives the slot to the next polyline that stays; the half-rewritten
        // one is overwritten or cut off by the final resize.
        if (k < 2) continue;
        p.nVer = k;
        p.Ver.ReDimPreserve(k);
        ++m;
        if (m != j) c.Cn[static_cast<std::size_t>(m)] = std::move(p);
    }
    paso = "22";
    c.NoPoli = m;
    paso = "22b";
    c.Cn.ReDimPreserve(m);
    paso = "22c";
}

// Triangles after a point deletion; `quita` marks selected triangles that go
// too (empty: none).
void renumera_triangulos(const std::vector<std::int32_t>& nuevo, const std::vector<std::uint8_t>& quita,
                         const char*& paso) {
    auto& t = Dibujo_Actual.Tr;
    paso = "23";
    // A model of one triangle (slot 0) follows its points too.
    if (!MDT_Existe(t)) return;
    etiqueta("Eliminando triángulos...");
    const std::int32_t n = t.NoTri;
    if (t.V1.UBound() < n || t.V2.UBound() < n || t.V3.UBound() < n) vlm::entidades::fuera_de_rango();
    const auto tope = static_cast<std::int64_t>(nuevo.size()) - 1;
    // Checks a corner against the table and returns its new number, 0 when the point is gone.
    auto nv = [&](std::int32_t i) -> std::int32_t {
        if (i < 0 || i > tope) vlm::entidades::fuera_de_rango();
        return nuevo[static_cast<std::size_t>(i)];
    };
    // Starts at -1 because slot 0 holds a real triangle; K is the last index kept, not a count.
    std::int32_t K = -1;
    for (std::int32_t k = 0; k <= n; ++k) {
        const auto sk = static_cast<std::size_t>(k);
        const std::int32_t a = nv(t.V1[sk]), b = nv(t.V2[sk]), c = nv(t.V3[sk]);
        if (a == 0 || b == 0 || c == 0) continue;
        // `quita` is indexed by the old triangle number k, so it has to be built before this pass
        // changes the numbering.
        if (!quita.empty() && quita[sk]) continue;
        ++K;
        const auto sK = static_cast<std::size_t>(K);
        t.V1[sK] = a; t.V2[sK] = b; t.V3[sK] = c;
    }
    paso = "24";
    // K equals n only when every triangle stayed, so Borra_Curvado runs only if at least one was
    // dropped.
    if (K < n) Borra_Curvado();
    // NoTri is 0 both for one triangle and for none. The zeroed corners of slot 0 are what sets
    // the empty model apart.
    t.NoTri = K < 0 ? 0 : K;
    t.V1.ReDimPreserve(t.NoTri); t.V2.ReDimPreserve(t.NoTri); t.V3.ReDimPreserve(t.NoTri);
    if (K < 0) t.V1[0] = t.V2[0] = t.V3[0] = 0;
}

// Works like the other passes but builds no renumbering table. Index 0 passes the range check yet
// deletes nothing, since texts are moved from 1 on.
void borra_textos(const char*& paso) {
    auto& d = Dibujo_Actual;
    auto& x = d.TeX;
    std::vector<std::uint8_t> marca(static_cast<std::size_t>(x.NoTex) + 1, 0);
    for (std::int32_t k = 1; k <= d.Sel_Tex.n; ++k) {
        const std::int32_t i = en(d.Sel_Tex.L, k);
        if (i < 0 || i > x.NoTex) vlm::entidades::fuera_de_rango();
        marca[static_cast<std::size_t>(i)] = 1;
    }
    paso = "30";
    if (x.TeX.UBound() < x.NoTex) vlm::entidades::fuera_de_rango();
    std::int32_t m = 0;
    for (std::int32_t i = 1; i <= x.NoTex; ++i) {
        if (marca[static_cast<std::size_t>(i)]) continue;
        ++m;
        if (m != i) x.TeX[static_cast<std::size_t>(m)] = std::move(x.TeX[static_cast<std::size_t>(i)]);
    }
    paso = "31";
    x.NoTex = m;
    x.TeX.ReDimPreserve(m);
}

// Used when triangles go without a point pass: the points keep their numbers, so corners are
// copied unchanged.
void borra_triangulos(const char*& paso) {
    auto& t = Dibujo_Actual.Tr;
    const auto quita = marcas_triangulos(true);
    paso = "32";
    const std::int32_t n = t.NoTri;
    // For a negative NoTri the mark table is empty, and the loop below indexes it without testing,
    // so the function has to stop here.
    if (n < 0) return;
    if (t.V1.UBound() < n || t.V2.UBound() < n || t.V3.UBound() < n) vlm::entidades::fuera_de_rango();
    std::int32_t K = -1;
    for (std::int32_t k = 0; k <= n; ++k) {
        const auto sk = static_cast<std::size_t>(k);
        if (quita[sk]) continue;
        ++K;
        const auto sK = static_cast<std::size_t>(K);
        t.V1[sK] = t.V1[sk]; t.V2[sK] = t.V2[sk]; t.V3[sK] = t.V3[sk];
    }
    paso = "33";
    t.NoTri = K < 0 ? 0 : K;
    t.V1.ReDimPreserve(t.NoTri); t.V2.ReDimPreserve(t.NoTri); t.V3.ReDimPreserve(t.NoTri);
    if (K < 0) t.V1[0] = t.V2[0] = t.V3[0] = 0;
}

}  // namespace

void Sel_elimina(std::int32_t& Puntos, std::int32_t& Polilineas, std::int32_t& Textos, std::int32_t& Triangulos,
                 bool& Redibuja) {
    auto& d = Dibujo_Actual;
    const char* paso = "";
    try {
        // With nothing selected the call ends before any redraw, and all the arguments keep their
        // values.
        if (d.Sel_Pun.n == 0 && d.Sel_Pol.n == 0 && d.Sel_Tex.n == 0 && d.Sel_Tri.n == 0) return;
        if (vlm::servicio_ventana().Sel_Cuentas_Mostradas) vlm::servicio_ventana().Sel_Cuentas_Mostradas(d.Sel_Pun.n, d.Sel_Pol.n, d.Sel_Tex.n);
        paso = "1   ";
        bool solo_puntos = false, bloque = false;
        if (d.Cn.NoPoli == 0 && d.Tr.NoTri == 0 && d.TeX.NoTex == 0 && d.Sel_Pun.n > 0) {
            // Has to be called now, while the selected points are still in the arrays.
            if (auto& f = vlm::servicio_vista().Dibuja_Puntos_1) f(nullptr, 4);
            solo_puntos = true;
        }
        paso = "2";
        // Taken before Triangulos is set to 0 further down, and shared by the polyline and point
        // passes so that both treat the same triangles as leaving.
        const bool triangulos_pedidos = Triangulos == 1 && d.Sel_Tri.n > 0;
        // Runs before the test of Sel_Pun.n below, because it can turn an empty point selection
        // into a filled one.
        if (Polilineas == 1 && d.Sel_Pol.n > 0) borra_polilineas(Puntos, triangulos_pedidos, paso);
        if (Puntos == 1 && d.Sel_Pun.n > 0) {
            // The triangle selection is read before the point pass renumbers
            // the triangles, so selected triangles go in the same pass.
            const auto quita = marcas_triangulos(triangulos_pedidos);
            paso = "3";
            const auto nuevo = borra_puntos(paso, bloque);
            paso = "4";
            renumera_polilineas(nuevo, paso);
            paso = "5";
            renumera_triangulos(nuevo, quita, paso);
            // The selected triangles went with the points and the remaining ones may have new
            // numbers, so a second pass over Sel_Tri would hit the wrong triangles.
            Triangulos = 0;
        }
        paso = "6";
        if (Textos == 1 && d.Sel_Tex.n > 0) borra_textos(paso);
        paso = "7";
        if (Triangulos == 1 && d.Sel_Tri.n > 0) borra_triangulos(paso);
        paso = "8";
        // The selection lists hold old numbers, so they are cleared before anything is redrawn.
        Sel_Anula();
        // A tip under a resting pointer (Supr pressed over a selected point)
        // told of what is gone now.
        if (auto& f = vlm::servicio_ventana().Informacion_Oculta) f();
        paso = "9";
        if (Redibuja) {
            if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
        }
        paso = "10";
        // Both lines run after the redraw, so they only inform the caller. The block test comes
        // last and wins when both apply.
        if (solo_puntos) Redibuja = true;
        if (bloque) Redibuja = false;
    } catch (...) {
        // Nothing is rolled back: passes finished before the error keep their effect.
        vlm::entidades::informa(std::string("Sel_elimina 1 en ") + paso + " - Error nº ", std::current_exception());
    }
}

// Passes an empty mark table, so only triangles that lose a corner go. There is no try block here,
// so an exception reaches the caller.
void Renumera_Referencias_Puntos(const std::vector<std::int32_t>& nuevo) {
    const char* paso = "";
    renumera_polilineas(nuevo, paso);
    renumera_triangulos(nuevo, {}, paso);
}

namespace {
// Replaces the user's selection with this single polyline and leaves the work to Sel_elimina.
// Clearing the point and triangle counts keeps whatever was selected before from being deleted
// too; texts are held back by their flag of 0.
void elimina_una(std::int32_t pol, std::int32_t puntos, std::int32_t triangulos) {
    try {
        auto& d = Dibujo_Actual;
        d.Sel_Pol.L.ReDim(1);
        d.Sel_Pol.L[1] = pol;
        d.Sel_Pol.n = 1;
        d.Sel_Pun.n = 0;
        d.Sel_Tri.n = 0;
        // Sel_elimina takes its flags by reference, hence the named variables.
        std::int32_t pol1 = 1, tex = 0;
        bool redibuja = true;
        Sel_elimina(puntos, pol1, tex, triangulos, redibuja);
    } catch (...) {
        vlm::entidades::informa("Elimina polilínea - Error nº ", std::current_exception());
    }
}
}  // namespace

void Elimina_polilínea(std::int32_t pol) { elimina_una(pol, 1, 1); }

// With the point flag 0 the vertices never enter the point selection, so the points stay in the
// drawing.
void Elimina_polilinea_Segmento(std::int32_t pol) { elimina_una(pol, 0, 0); }
