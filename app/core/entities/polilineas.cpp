/*
 * Tests, creates, edits and deletes polylines of the current drawing, and works out the segments
 * that meet the selected points. A polyline holds point numbers in Ver[1] to Ver[nVer], so an edit
 * to a point's position, elevation or layer shows in each polyline that shares it. Ver[0] is no
 * vertex: it holds the code of the polyline's kind. Many of the edits change the arrays first and
 * then call a redraw hook, if one is set. Errors are mostly caught in the function itself and
 * reported under its own prefix.
 */
#include "app/core/entities/polilineas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/core/entities/comun.h"
#include "app/core/entities/puntos.h"
#include "app/core/entities/vista3d.h"
#include "app/core/model/estado.h"
#include "app/core/model/arrastre.h"
#include "common/texto.h"

using vlm::entidades::en;

namespace {
// With no hook set this does nothing, so the edits also work where no view is attached.
void redibuja() {
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
}
void redibuja_polilineas() {
    if (auto& f = vlm::servicio_vista().Dibuja_Polilinea1) f(nullptr, 0);
}
}  // namespace

// Closed means that both ends are the same point, or two points with exactly equal X and Y;
// elevation plays no part. A bad polyline number or a short vertex array answers VFalse instead of
// raising an error. A polyline of one vertex counts as closed.
std::int16_t Pol_Cerrada_Comprueba(std::int32_t pol) {
    const auto& d = Dibujo_Actual;
    if (pol < 1 || pol > d.Cn.NoPoli || pol > d.Cn.Cn.UBound()) return VFalse;
    const udt_Conexion& c = d.Cn.Cn[static_cast<std::size_t>(pol)];
    if (c.nVer < 1 || c.Ver.UBound() < c.nVer) return VFalse;
    const std::int32_t a = c.Ver[1], b = c.Ver[static_cast<std::size_t>(c.nVer)];
    if (a == b) return VTrue;
    // While the 3D view is on, the plan coordinates are read from the X_Planta and Y_Planta
    // copies, not from the drawing's own arrays.
    const bool en3d = Vista_3D.ON;
    const auto& X = en3d ? X_Planta : d.Pt.X;
    const auto& Y = en3d ? Y_Planta : d.Pt.Y;
    if (a < 0 || b < 0 || a > X.UBound() || b > X.UBound() || a > Y.UBound() || b > Y.UBound()) return VFalse;
    const auto sa = static_cast<std::size_t>(a), sb = static_cast<std::size_t>(b);
    return a_VBool(X[sa] == X[sb] && Y[sa] == Y[sb]);
}

// Twice the diagonal of the box around the vertices: a box of 3 by 4 gives 10. An empty polyline
// gives 0, and so does one whose vertices all coincide.
double Pol_Diagonal_Doble(std::int32_t pol) {
    const auto& d = Dibujo_Actual;
    const udt_Conexion& c = en(d.Cn.Cn, pol);
    if (c.nVer < 1) return 0;
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    for (std::int32_t v = 1; v <= c.nVer; ++v) {
        const std::int32_t p = en(c.Ver, v);
        const double x = en(d.Pt.X, p), y = en(d.Pt.Y, p);
        // The first vertex seeds the box; starting from zeros would stretch it to the origin.
        if (v == 1) {
            x0 = x1 = x;
            y0 = y1 = y;
        }
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
    }
    return 2 * std::sqrt((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0));
}

// The arrays are read from index 1 to n. Fewer than 2 vertices build nothing, and arrays shorter
// than n raise an error before the drawing is touched.
void Poli_crea_con_XYZ(std::int32_t n, const VArray<double>& X, const VArray<double>& Y, const VArray<double>& Z) {
    vlm::entidades::atrapa("Poli_crea_con_XYZ - Error nº ", [&] {
        if (n < 2) return;
        if (X.UBound() < n || Y.UBound() < n || Z.UBound() < n) vlm::entidades::fuera_de_rango();
        auto& d = Dibujo_Actual;
        if (d.Pt.nPtos == 0) d.Pun.DibujaPtos = 1;
        if (d.Cn.NoPoli == 0) d.Pols.DibujaPol = 1;
        const auto s1 = std::size_t{1}, sn = static_cast<std::size_t>(n);
        // Here Z must match as well, unlike in Pol_Cerrada_Comprueba: ends that differ only in
        // elevation get two separate points.
        const bool cerrada = X[s1] == X[sn] && Y[s1] == Y[sn] && Z[s1] == Z[sn];
        const std::int32_t capa = vlm::entidades::capa_regla_ultima();
        // A closed outline makes one point fewer and uses its first point again. With n = 5 and
        // base = 20 the new points are 21 to 24 and the vertices 21, 22, 23, 24, 21.
        const std::int32_t m = cerrada ? n - 1 : n;
        const std::int32_t base = d.Pt.nPtos;
        for (std::int32_t i = 1; i <= m; ++i) {
            const auto s = static_cast<std::size_t>(i);
            Punto_crea("", X[s], Y[s], Z[s], "", capa);
        }
        // The vertices are numbered as base + i, which holds only if each Punto_crea call added
        // one point. Stopping here keeps the polyline from being built on wrong numbers; points
        // already added stay.
        if (d.Pt.nPtos != base + m) throw vlm::VbError(7, "Out of memory");
        crea_Pol(n);
        udt_Conexion& c = en(d.Cn.Cn, d.Cn.NoPoli);
        c.Capa = capa;
        for (std::int32_t i = 1; i <= m; ++i) c.Ver[static_cast<std::size_t>(i)] = base + i;
        if (cerrada) c.Ver[sn] = base + 1;
        redibuja();
    });
}

// Offers a mean elevation and writes the one accepted to the point of each vertex. Other polylines
// through those points change with it.
void Polilinea_Igualar_Cotas(std::int32_t& pol) {
    vlm::entidades::atrapa("Polilinea_Igualar_Cotas - Error nº ", [&] {
        auto& d = Dibujo_Actual;
        const udt_Conexion& c = en(d.Cn.Cn, pol);
        // The mean divides by nVer, so an empty polyline is turned into an error first.
        if (c.nVer < 1) throw vlm::VbError(11, "Division by zero");
        double suma = 0;
        for (std::int32_t v = 1; v <= c.nVer; ++v) {
            const double z = en(d.Pt.z, en(c.Ver, v));
            if (z != -0.0007) suma += z;
        }
        std::string texto = S_FM0(suma / c.nVer, 2), titulo = "Nueva cota de la polilinea:";
        const std::string r = Pide_Texto(texto, titulo);
        const auto leido = Numero_Respondido(r, titulo);
        // An answer that yields no number leaves the elevations as they were.
        if (!leido) return;
        const double z = *leido;
        for (std::int32_t v = 1; v <= c.nVer; ++v) en(d.Pt.z, en(c.Ver, v)) = z;
        redibuja();
    });
}

// Later polylines move down one place, so numbers kept by a caller go stale: deleting 2 of 5 turns
// 3, 4 and 5 into 2, 3 and 4. The points of the deleted polyline stay in the drawing.
void Polilinea_Suprime(std::int32_t pol, std::int16_t sin_redibujo) {
    vlm::entidades::atrapa("Polilinea_Suprime - Error nº ", [&] {
        auto& cn = Dibujo_Actual.Cn;
        if (pol < 1 || pol > cn.NoPoli) return;
        // Checked before the first move, so a short table cannot leave the list half shifted.
        if (cn.Cn.UBound() < cn.NoPoli) vlm::entidades::fuera_de_rango();
        for (std::int32_t i = pol; i < cn.NoPoli; ++i)
            cn.Cn[static_cast<std::size_t>(i)] = std::move(cn.Cn[static_cast<std::size_t>(i + 1)]);
        cn.NoPoli -= 1;
        cn.Cn.ReDimPreserve(cn.NoPoli);
        if (sin_redibujo == 0) redibuja();
    });
}

// Repaints through the polyline hook alone, where the functions below use the general redraw.
void Pol_Propiedades_y_Dibuja(std::int32_t pol) {
    if (auto& f = vlm::servicio_ordenes().Propiedades_Polilineas1) f(pol);
    redibuja_polilineas();
}
void Pol_Quita_Punto_y_Dibuja(std::int32_t punto) {
    if (auto& f = vlm::servicio_ordenes().Quita_pto_de_Pol) f(punto);
    redibuja();
}
void Pol_Crea_Numero_y_Dibuja() {
    if (auto& f = vlm::servicio_ordenes().Polilinea_crea_por_numero) f(Dibujo_Actual.Capa_Actual);
    if (Dibujo_Actual.Cn.NoPoli >= 2) {
        Dibujo_Actual.Pols.DibujaPol = 1;
        redibuja();
    }
}
void Pol_Color_Capa_y_Dibuja() {
    if (auto& f = vlm::servicio_ordenes().Polilinea_colores_Por_Capa) f();
    redibuja();
}
void Pol_Color_y_Dibuja(std::int16_t bandera) {
    if (auto& f = vlm::servicio_ordenes().Poli_color_Individual) f(bandera);
    redibuja();
}

#include "app/core/entities/polilineas.h"

#include <string>
#include <unordered_set>
#include <vector>

#include "app/core/entities/comun.h"
#include "app/core/entities/punto_en_poligono.h"
#include "app/core/model/almacen.h"
#include "app/core/model/borra.h"
#include "app/core/model/estado.h"
#include "app/core/util/topografia.h"
#include "common/texto.h"
#include "libs/Vlm4_Geo/cgeo_Geometria1.h"
#include "libs/Vlm4_Geo/cgeo_Terreno1.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "platform/dialogs/dialogos.h"

using vlm::entidades::en;

namespace {

// The correction is written back to the drawing, so a current layer of 0 becomes 1 for later
// commands too.
std::int16_t capa_actual_corregida() {
    auto& d = Dibujo_Actual;
    if (d.Capa_Actual == 0) d.Capa_Actual = 1;
    return d.Capa_Actual;
}

}  // namespace

void Sel_a_Capa_Actual() {
    auto& d = Dibujo_Actual;
    const std::int16_t c = capa_actual_corregida();
    for (std::int32_t k = 1; k <= d.Sel_Pun.n; ++k) en(d.Pt.CapaP, en(d.Sel_Pun.L, k)) = c;
    for (std::int32_t k = 1; k <= d.Sel_Tex.n; ++k) en(d.TeX.TeX, en(d.Sel_Tex.L, k)).CAP = c;
    for (std::int32_t k = 1; k <= d.Sel_Pol.n; ++k) {
        auto& p = en(d.Cn.Cn, en(d.Sel_Pol.L, k));
        p.Capa = c;
        // The vertices go along with their polyline, even points that are not selected or that
        // another polyline also uses.
        for (std::int32_t v = 1; v <= p.nVer; ++v) en(d.Pt.CapaP, en(p.Ver, v)) = c;
    }
    // The loops above read the selection lists, so the selection can be dropped only now.
    Sel_Anula();
    if (vlm::servicio_vista().Borra_Area) vlm::servicio_vista().Borra_Area();
    if (vlm::servicio_ventana().Capas_Recuento) vlm::servicio_ventana().Capas_Recuento();
    redibuja();
}

// Moves to the current layer both the polyline's own points and those the region test accepts. The
// polyline itself keeps its layer.
void Ptos_int_Pol(std::int32_t pol) {
    try {
        auto& d = Dibujo_Actual;
        // Layer 0 carries the drawing's property string: never a home for
        // points.
        const std::int16_t c = capa_actual_corregida();
        const auto& p = en(d.Cn.Cn, pol);
        std::vector<double> xs, ys;
        xs.reserve(static_cast<std::size_t>(p.nVer));
        ys.reserve(static_cast<std::size_t>(p.nVer));
        for (std::int32_t v = 1; v <= p.nVer; ++v) {
            const std::int32_t i = en(p.Ver, v);
            xs.push_back(en(d.Pt.X, i));
            ys.push_back(en(d.Pt.Y, i));
            en(d.Pt.CapaP, i) = c;
        }
        const vlm::Poligono_Rejilla region(xs.data(), ys.data(), xs.size());
        std::int32_t cuenta = 0;
        // With an invalid region the vertices have already changed layer, and the message reports
        // 0 points.
        if (region.valido()) {
            // One check of the three arrays here lets the loop index them directly.
            if (d.Pt.X.UBound() < d.Pt.nPtos || d.Pt.Y.UBound() < d.Pt.nPtos || d.Pt.CapaP.UBound() < d.Pt.nPtos)
                vlm::entidades::fuera_de_rango();
            for (std::int32_t i = 1; i <= d.Pt.nPtos; ++i) {
                const auto s = static_cast<std::size_t>(i);
                if (region.Contiene(d.Pt.X[s], d.Pt.Y[s])) {
                    ++cuenta;
                    d.Pt.CapaP[s] = c;
                }
            }
        }
        d.Pun.DibujaPtos = 1;
        redibuja();
        // A current layer number above nocap has no entry to read, so the message shows an empty
        // name.
        const std::string nombre = c <= d.Cp.nocap ? en(d.Cp.Capas, c).Nombre : std::string();
        vlm::platform::dialogos().MsgBox("Se han pasado" + std::to_string(cuenta) + " puntos a la capa " + nombre,
                                         vlm::platform::msg::Information, "Puntos interior polilínea:");
    } catch (...) {
        vlm::entidades::informa("Ptos_int_Pol - Error nº ", std::current_exception());
    }
}

// A failure is reported and answered with 0, which a caller cannot tell from a true minimum of 0.
double Pol_Y_min(std::int32_t pol) {
    try {
        const auto& d = Dibujo_Actual;
        const auto& p = en(d.Cn.Cn, pol);
        VArray<double> y;
        // An empty polyline still gets an array with an element 1, so the search has something to
        // read.
        y.ReDim(p.nVer < 1 ? 1 : p.nVer);
        for (std::int32_t v = 1; v <= p.nVer; ++v) y[static_cast<std::size_t>(v)] = en(d.Pt.Y, en(p.Ver, v));
        cgeo_Terreno1 t;
        return t.TF_Yminima_del_Terreno(y);
    } catch (...) {
        vlm::entidades::informa("Pol_Y_min : Error nº ", std::current_exception());
        return 0;
    }
}

// Both segments are shifted by the same distance to the same side; the shifted lines cross at a
// point equally far from both, hence on the bisector. Azimut runs from P2 to that crossing. The
// angle between P2-P1 and the bisector is half the angle at the vertex, so it is doubled: half a
// right angle gives a right angle.
void Bisectriz_Vertice(std::int32_t P1, std::int32_t P2, std::int32_t P3, double& Angulo, double& Azimut) {
    const auto& p = Dibujo_Actual.Pt;
    const double x1 = en(p.X, P1), y1 = en(p.Y, P1), x2 = en(p.X, P2), y2 = en(p.Y, P2);
    const double x3 = en(p.X, P3), y3 = en(p.Y, P3);
    constexpr double d = 10;  // fixes the construction only
    double a1x, a1y, a2x, a2y, b1x, b1y, b2x, b2y;
    Segmento_Desplazado(x1, y1, x2, y2, a1x, a1y, a2x, a2y, d);
    Segmento_Desplazado(x2, y2, x3, y3, b1x, b1y, b2x, b2y, d);
    double ix = 0, iy = 0;
    bool paralelas = false;
    Interseccion_Segmentos(a1x, a1y, a2x, a2y, b1x, b1y, b2x, b2y, ix, iy, paralelas);
    if (paralelas) {
        // Parallel lines have no single crossing. The shifted end of the first segment stands in
        // for it: seen from P2 it lies square to the segment, so Angulo comes out as a straight
        // angle.
        ix = a2x;
        iy = a2y;
    }
    cgeo_Geometria1 g;
    Angulo = 2 * g.GF_angulo_3_puntos(x1, y1, x2, y2, ix, iy);
    double dist = 0;
    Acimut_y_Distancia(x2, y2, ix, iy, Azimut, dist);
}

namespace vlm {
// Kinds 5 and 7 share one code, so a search cannot tell them apart. The result 0 stands for an
// unknown kind, and the callers below rely on that.
std::int32_t Codigo_de_Clase(std::int32_t Clase) {
    switch (Clase) {
        case 0: return -100;
        case 1: return -200;
        case 2: return -300;
        case 3: return -400;
        case 4: return -600;
        case 5:
        case 7: return -500;
        default: return 0;
    }
}
}  // namespace vlm

// Each code except that of kind 0 belongs to one polyline at a time. Giving kind 1 (-200) to
// polyline 7 while polyline 3 has it sets slot 0 of polyline 3 to 0 and then writes -200 into
// polyline 7.
void Tipo_de_Pol_mete(std::int32_t Pol, std::int32_t Clase) {
    try {
        auto& c = Dibujo_Actual.Cn;
        if (Pol == 0) return;
        const std::int32_t codigo = vlm::Codigo_de_Clase(Clase);
        // A refused index or kind changes no polyline.
        if (Pol < 1 || Pol > c.NoPoli || codigo == 0) return;
        // The value is not used. If en refuses the access, the call ends here, before another
        // polyline has lost its code.
        en(en(c.Cn, Pol).Ver, 0);
        if (Clase != 0) {
            for (std::int32_t j = 1; j <= c.NoPoli; ++j) {
                auto& v = en(c.Cn, j).Ver;
                // A polyline with no slot 0 has no code to clear and is passed over.
                if (v.size() > 0 && v[0] == codigo) v[0] = 0;
            }
        }
        c.Cn[static_cast<std::size_t>(Pol)].Ver[0] = codigo;
        Haz_Dibujo_Actual();
    } catch (...) {
        vlm::entidades::informa("Tipo_de_Pol_mete + - Error nº ", std::current_exception());
    }
}

// Returns the first polyline with the code of the kind, else the default, with a negative default
// turned into 0. Kind 0 is not searched for, since several polylines may carry its code.
std::int32_t Tipo_de_Pol_saca(std::int32_t Clase, std::int32_t Defecto) {
    try {
        const auto& c = Dibujo_Actual.Cn;
        const std::int32_t codigo = Clase == 0 ? 0 : vlm::Codigo_de_Clase(Clase);
        // Code 0 must not be searched: it would match a polyline whose kind has been cleared.
        if (codigo != 0) {
            for (std::int32_t j = 1; j <= c.NoPoli; ++j)
                if (en(en(c.Cn, j).Ver, 0) == codigo) return j;
        }
        return Defecto > 0 ? Defecto : 0;
    } catch (...) {
        vlm::entidades::informa("Tipo_de_Pol_saca  - Error nº ", std::current_exception());
        return 0;
    }
}

void Pol_Traslada_Propiedades(std::int32_t Pol) {
    try {
        auto& d = Dibujo_Actual;
        // One flag per point number, with an unused slot 0, so that point numbers index it
        // directly.
        std::vector<std::uint8_t> movido(static_cast<std::size_t>(d.Pt.nPtos) + 1, 0);
        const auto& p = en(d.Cn.Cn, Pol);
        double dx = 0, dy = 0, dz = 0;
        {
            c_Prop1 dlg;
            dlg.Caption = "Traslación de una Polilínea:";
            dlg.Add(p0_Texto__, "Polilínea Nº" + std::to_string(Pol), std::to_string(p.nVer) + " vértices");
            dlg.Add(p3_ListaPs, "Vértices", std::string());
            for (std::int32_t j = 1; j <= p.nVer; ++j) {
                const std::int32_t i = en(p.Ver, j);
                dlg.AddItem(2, std::to_string(j) + " Nº=" + std::to_string(i) + " Z=" + S_FM0(en(d.Pt.z, i), 2, 0));
            }
            dlg.DefaultItem(2, 1);
            dlg.Add(p5_Encabez, "Incrementos:", std::string());
            dlg.Add(p7_ValorDc, "En X", 0.0);
            dlg.Add(p7_ValorDc, "En Y", 0.0);
            dlg.Add(p7_ValorDc, "En Z", 0.0);
            dlg.Show();
            if (dlg.A_Anular || !dlg.Cambios) return;
            // Properties count from 1 with the text, the list and the heading included, so the
            // three increments are 4, 5 and 6.
            dx = vlm::numero_de_variante(dlg.PropertyGet(4));
            dy = vlm::numero_de_variante(dlg.PropertyGet(5));
            dz = vlm::numero_de_variante(dlg.PropertyGet(6));
        }
        for (std::int32_t j = 1; j <= p.nVer; ++j) {
            const std::int32_t i = en(p.Ver, j);
            if (i < 0 || i > d.Pt.nPtos) vlm::entidades::fuera_de_rango();
            auto& m = movido[static_cast<std::size_t>(i)];
            // A point used by several vertices moves once. In the closed polyline 21, 22, 23, 24,
            // 21 with dx = 5, point 21 moves by 5 and not by 10.
            if (m) continue;
            en(d.Pt.X, i) += dx;
            en(d.Pt.Y, i) += dy;
            en(d.Pt.z, i) += dz;
            m = 1;
        }
    } catch (...) {
        vlm::entidades::informa("Pol_Traslada_Propiedades - Error nº ", std::current_exception());
    }
}

// ---- Segments at the selected points ------------------------------------

VArray<Tramo_Previa> Tramos_Sel_Ambos, Tramos_Sel_Uno;
// A segment with both ends selected goes to the Ambos list, one with a single selected end to Uno.
// The counts must stay equal to the UBound of the lists, so they are set together with them.
std::int32_t nTramos_Sel_Ambos = 0, nTramos_Sel_Uno = 0;

void Tramos_Anula() {
    Tramos_Sel_Ambos.ReDim(0);
    Tramos_Sel_Uno.ReDim(0);
    nTramos_Sel_Ambos = nTramos_Sel_Uno = 0;
}

namespace {

// Position + 1 in the selection of each selected point, 0 for the others;
// kept between calls and cleared after each, so a mouse move costs the
// selection and the vertices, not the whole point table.
std::vector<std::int32_t>& posiciones() {
    static std::vector<std::int32_t> v;
    return v;
}

// The same key for both directions of a segment: 3-7 and 7-3 both give 7 in the high half and 3 in
// the low half.
std::uint64_t clave(std::int32_t a, std::int32_t b) {
    const auto lo = static_cast<std::uint32_t>(a < b ? a : b), hi = static_cast<std::uint32_t>(a < b ? b : a);
    return (static_cast<std::uint64_t>(hi) << 32) | lo;
}

}  // namespace

// Marks the selected points by their place in the selection, collects the vertices that use them,
// then turns each into its neighbouring segments. With over 50 points selected, or as many as the
// drawing has, it returns at once and the lists keep their contents.
void Sel_Puntos_Polilineas() {
    const auto& d = Dibujo_Actual;
    const auto& sel = d.Sel_Pun;
    if (sel.n == d.Pt.nPtos || sel.n > 50) return;
    VArray<Tramo_Previa> ambos, uno;
    // An array redimensioned to 0 counts as empty here: entries start at 1 and UBound serves as
    // their number.
    ambos.ReDim(0);
    uno.ReDim(0);
    auto& pos = posiciones();
    const std::int32_t np = d.Pt.nPtos;
    // The table only grows. Its entries are all 0 between calls, which is what lets it be reused
    // without a full clear.
    if (static_cast<std::int32_t>(pos.size()) < np + 1) pos.assign(static_cast<std::size_t>(np) + 1, 0);
    std::vector<std::int32_t> puestos;
    for (std::int32_t k = 1; k <= sel.n && k <= sel.L.UBound(); ++k) {
        const std::int32_t i = sel.L[static_cast<std::size_t>(k)];
        if (i < 1 || i > np) continue;
        auto& q = pos[static_cast<std::size_t>(i)];
        // A point listed twice in the selection keeps its first place and is noted once for
        // clearing.
        if (q == 0) {
            q = k;
            puestos.push_back(i);
        }
    }
    // The vertices that hold a selected point, grouped by the point's place
    // in the selection, in polyline and vertex order within each group.
    struct Toque {
        // Polyline number and vertex position within it, both counted from 1.
        std::int32_t j, k;
    };
    // Places in the selection start at 1, so group 0 stays empty.
    std::vector<std::vector<Toque>> toques(static_cast<std::size_t>(sel.n) + 1);
    const auto& cn = d.Cn;
    for (std::int32_t j = 1; j <= cn.NoPoli && j <= cn.Cn.UBound(); ++j) {
        const auto& p = cn.Cn[static_cast<std::size_t>(j)];
        if (p.nVer < 2) continue;
        // This test also guards the colour lookup in añade, which indexes Capas with the same
        // layer number unchecked.
        if (p.Capa < 0 || p.Capa > d.Cp.nocap || p.Capa > d.Cp.Capas.UBound()) continue;
        if (!es_cierto(d.Cp.Capas[static_cast<std::size_t>(p.Capa)].activa)) continue;
        const std::int32_t tope = p.nVer < p.Ver.UBound() ? p.nVer : p.Ver.UBound();
        for (std::int32_t k = 1; k <= tope; ++k) {
            const std::int32_t i = p.Ver[static_cast<std::size_t>(k)];
            if (i >= 1 && i <= np && pos[static_cast<std::size_t>(i)] > 0)
                toques[static_cast<std::size_t>(pos[static_cast<std::size_t>(i)])].push_back({j, k});
        }
    }
    std::unordered_set<std::uint64_t> en_ambos, en_uno;
    auto añade = [&](std::int32_t P, std::int32_t Q, std::int32_t j) {
        // A neighbour beyond the vertex array arrives as -1 and makes no segment.
        if (Q < 0) return;
        const std::uint64_t c = clave(P, Q);
        // A segment with both ends selected is met once from each end, and the second meeting is
        // dropped here. Where two polylines share a segment, the first one met gives it its colour
        // and kind code.
        if (en_ambos.count(c)) return;
        const auto& p = cn.Cn[static_cast<std::size_t>(j)];
        const Tramo_Previa t{P, Q, d.Cp.Capas[static_cast<std::size_t>(p.Capa)].Color,
                             p.Ver.size() > 0 ? p.Ver[0] : 0, j};
        if (Q >= 1 && Q <= np && pos[static_cast<std::size_t>(Q)] > 0) {
            en_ambos.insert(c);
            ambos.push_back(t);
        } else if (en_uno.insert(c).second) {
            uno.push_back(t);
        }
    };
    // Going by place in the selection makes the segments come out in the order in which the points
    // were selected.
    for (std::int32_t s = 1; s <= sel.n; ++s) {
        for (const Toque& t : toques[static_cast<std::size_t>(s)]) {
            const auto& p = cn.Cn[static_cast<std::size_t>(t.j)];
            const std::int32_t n = p.nVer, ub = p.Ver.UBound();
            auto at = [&](std::int32_t k) { return (k >= 1 && k <= ub) ? p.Ver[static_cast<std::size_t>(k)] : -1; };
            const std::int32_t P = at(t.k);
            // Closed here means the same point number at both ends; two separate points in the
            // same position leave the polyline open.
            const bool cerrada = at(n) != -1 && at(1) == at(n);
            if (t.k == 1 || t.k == n) {
                // The first and last vertex are one point, so its neighbours are vertices n - 1
                // and 2. In 21, 22, 23, 24, 21 point 21 gets the segments to 24 and 22. Both end
                // vertices yield this pair, and the key sets drop the repeats.
                if (cerrada) {
                    añade(P, at(n - 1), t.j);
                    añade(P, at(2), t.j);
                } else {
                    añade(P, t.k == 1 ? at(2) : at(n - 1), t.j);
                }
            } else {
                añade(P, at(t.k - 1), t.j);
                añade(P, at(t.k + 1), t.j);
            }
        }
    }
    // Only the entries set in this call are put back to 0; one left over would make the next call
    // treat an unselected point as selected.
    for (std::int32_t i : puestos) pos[static_cast<std::size_t>(i)] = 0;
    // The counts are read before the arrays are moved from. The shared lists are replaced only at
    // this point, so they do not hold a partly built result.
    nTramos_Sel_Ambos = ambos.UBound();
    nTramos_Sel_Uno = uno.UBound();
    Tramos_Sel_Ambos = std::move(ambos);
    Tramos_Sel_Uno = std::move(uno);
}
