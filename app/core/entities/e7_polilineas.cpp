/*
 * Moves entities to the current layer, measures polylines, marks them with kind codes, translates
 * them and collects the segments that meet the selected points. Everything works on Dibujo_Actual,
 * where a polyline's Ver[0] is its kind code and Ver[1] to Ver[nVer] are point indices, so moving
 * a vertex moves a point that other polylines may share. Functions with a try block report
 * failures through vlm::e7::informa; the others let them reach the caller. The segment search
 * leaves its results in the global Tramos lists, which stay until the next completed search or
 * Tramos_Anula.
 */
#include "app/core/entities/e7_polilineas.h"

#include <string>
#include <unordered_set>
#include <vector>

#include "app/core/entities/e7_comun.h"
#include "app/core/entities/e7_punto_en_poligono.h"
#include "app/core/entities/e7_servicios.h"
#include "app/core/model/almacen.h"
#include "app/core/model/borra.h"
#include "app/core/model/estado.h"
#include "app/core/util/topografia.h"
#include "common/texto.h"
#include "libs/Vlm4_Geo/cgeo_Geometria1.h"
#include "libs/Vlm4_Geo/cgeo_Terreno1.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "platform/dialogs/dialogos.h"

using vlm::e7::en;

namespace {

void redibuja() {
    if (auto& f = vlm::servicios().Dibuja_Entidades) f();
}

std::int16_t capa_actual_corregida() {
    auto& d = Dibujo_Actual;
    // The correction is stored, so later commands see layer 1 too.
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
        // The vertices follow their polyline, including points that other polylines share.
        for (std::int32_t v = 1; v <= p.nVer; ++v) en(d.Pt.CapaP, en(p.Ver, v)) = c;
    }
    Sel_Anula();
    auto& sv = vlm::servicios_entidades();
    if (sv.Borra_Area) sv.Borra_Area();
    if (sv.Capas_Recuento) sv.Capas_Recuento();
    redibuja();
}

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
            // Vertices change layer whatever the inside test later says about them; the count in
            // the message covers only points that Contiene accepts.
            en(d.Pt.CapaP, i) = c;
        }
        const vlm::Poligono_Rejilla region(xs.data(), ys.data(), xs.size());
        std::int32_t cuenta = 0;
        if (region.valido()) {
            // One size check here lets the loop index the arrays directly.
            if (d.Pt.X.UBound() < d.Pt.nPtos || d.Pt.Y.UBound() < d.Pt.nPtos || d.Pt.CapaP.UBound() < d.Pt.nPtos)
                vlm::e7::fuera_de_rango();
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
        const std::string nombre = c <= d.Cp.nocap ? en(d.Cp.Capas, c).Nombre : std::string();
        vlm::platform::dialogos().MsgBox("Se han pasado" + std::to_string(cuenta) + " puntos a la capa " + nombre,
                                         vlm::platform::msg::Information, "Puntos interior polilínea:");
    } catch (...) {
        vlm::e7::informa("Ptos_int_Pol - Error nº ", std::current_exception());
    }
}

double Pol_Y_min(std::int32_t pol) {
    try {
        const auto& d = Dibujo_Actual;
        const auto& p = en(d.Cn.Cn, pol);
        VArray<double> y;
        // Slot 0 is unused; a polyline without vertices still passes an array that has slot 1.
        y.ReDim(p.nVer < 1 ? 1 : p.nVer);
        for (std::int32_t v = 1; v <= p.nVer; ++v) y[static_cast<std::size_t>(v)] = en(d.Pt.Y, en(p.Ver, v));
        cgeo_Terreno1 t;
        return t.TF_Yminima_del_Terreno(y);
    } catch (...) {
        vlm::e7::informa("Pol_Y_min : Error nº ", std::current_exception());
        return 0;
    }
}

// Shifts both sides by the same distance to the same side, so that the shifted lines meet on the
// bisector through P2. The angle from P1 over P2 to that meeting point is half the vertex angle
// and is doubled: 45 degrees there stands for a right angle. Azimut is the direction from P2 to
// the meeting point.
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
    // Sides in one straight line give shifted lines that never cross; the shifted end at P2 lies
    // square to them, and doubling that right angle gives the straight one.
    if (paralelas) {
        ix = a2x;
        iy = a2y;
    }
    cgeo_Geometria1 g;
    Angulo = 2 * g.GF_angulo_3_puntos(x1, y1, x2, y2, ix, iy);
    double dist = 0;
    Acimut_y_Distancia(x2, y2, ix, iy, Azimut, dist);
}

namespace vlm {
std::int32_t Codigo_de_Clase(std::int32_t Clase) {
    switch (Clase) {
        case 0: return -100;
        case 1: return -200;
        case 2: return -300;
        case 3: return -400;
        case 4: return -600;
        // 5 and 7 share a code, so a polyline marked as one is also found as the other.
        case 5:
        case 7: return -500;
        default: return 0;
    }
}
}  // namespace vlm

void Tipo_de_Pol_mete(std::int32_t Pol, std::int32_t Clase) {
    try {
        auto& c = Dibujo_Actual.Cn;
        if (Pol == 0) return;
        const std::int32_t codigo = vlm::Codigo_de_Clase(Clase);
        // A refused index or kind changes no polyline.
        if (Pol < 1 || Pol > c.NoPoli || codigo == 0) return;
        // Makes sure the target has a slot 0 before another polyline loses its code.
        en(en(c.Cn, Pol).Ver, 0);
        // A kind other than 0 is left on one polyline only: giving class 2 to polyline 7 clears
        // -300 from polyline 3 if it was there. Class 0 may be on several.
        if (Clase != 0) {
            for (std::int32_t j = 1; j <= c.NoPoli; ++j) {
                auto& v = en(c.Cn, j).Ver;
                if (v.size() > 0 && v[0] == codigo) v[0] = 0;
            }
        }
        c.Cn[static_cast<std::size_t>(Pol)].Ver[0] = codigo;
        Haz_Dibujo_Actual();
    } catch (...) {
        vlm::e7::informa("Tipo_de_Pol_mete + - Error nº ", std::current_exception());
    }
}

std::int32_t Tipo_de_Pol_saca(std::int32_t Clase, std::int32_t Defecto) {
    try {
        const auto& c = Dibujo_Actual.Cn;
        // Class 0 is not searched, since several polylines may carry it; the answer is then
        // Defecto, or 0 if that is negative.
        const std::int32_t codigo = Clase == 0 ? 0 : vlm::Codigo_de_Clase(Clase);
        if (codigo != 0) {
            for (std::int32_t j = 1; j <= c.NoPoli; ++j)
                if (en(en(c.Cn, j).Ver, 0) == codigo) return j;
        }
        return Defecto > 0 ? Defecto : 0;
    } catch (...) {
        vlm::e7::informa("Tipo_de_Pol_saca  - Error nº ", std::current_exception());
        return 0;
    }
}

void Pol_Traslada_Propiedades(std::int32_t Pol) {
    try {
        auto& d = Dibujo_Actual;
        // One flag per point: the first point of a closed polyline can also be its last vertex,
        // and without the flag an increment of 5 would move it by 10.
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
            // Entries are numbered from 1 in the order of the Add calls: the heading is 3, and X,
            // Y and Z are 4, 5 and 6. Inserting an entry before them shifts these numbers.
            dx = vlm::numero_de_variante(dlg.PropertyGet(4));
            dy = vlm::numero_de_variante(dlg.PropertyGet(5));
            dz = vlm::numero_de_variante(dlg.PropertyGet(6));
        }
        for (std::int32_t j = 1; j <= p.nVer; ++j) {
            const std::int32_t i = en(p.Ver, j);
            // movido covers 0 to nPtos only, so the index is tested before it is used there.
            if (i < 0 || i > d.Pt.nPtos) vlm::e7::fuera_de_rango();
            auto& m = movido[static_cast<std::size_t>(i)];
            if (m) continue;
            en(d.Pt.X, i) += dx;
            en(d.Pt.Y, i) += dy;
            en(d.Pt.z, i) += dz;
            m = 1;
        }
    } catch (...) {
        vlm::e7::informa("Pol_Traslada_Propiedades - Error nº ", std::current_exception());
    }
}

// ---- Segments at the selected points ------------------------------------

VArray<Tramo_Previa> Tramos_Sel_Ambos, Tramos_Sel_Uno;
std::int32_t nTramos_Sel_Ambos = 0, nTramos_Sel_Uno = 0;

void Tramos_Anula() {
    // ReDim(0) leaves only slot 0, so the upper bound equals the number of segments.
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

std::uint64_t clave(std::int32_t a, std::int32_t b) {
    // Ordering the ends gives 3-7 and 7-3 the same key, with 7 in the high half and 3 in the low
    // half.
    const auto lo = static_cast<std::uint32_t>(a < b ? a : b), hi = static_cast<std::uint32_t>(a < b ? b : a);
    return (static_cast<std::uint64_t>(hi) << 32) | lo;
}

}  // namespace

void Sel_Puntos_Polilineas() {
    const auto& d = Dibujo_Actual;
    const auto& sel = d.Sel_Pun;
    // With all points or more than 50 selected, the previous lists stay in place.
    if (sel.n == d.Pt.nPtos || sel.n > 50) return;
    VArray<Tramo_Previa> ambos, uno;
    ambos.ReDim(0);
    uno.ReDim(0);
    auto& pos = posiciones();
    const std::int32_t np = d.Pt.nPtos;
    // Grows when needed and never shrinks; between calls the entries are 0, which the test for q
    // == 0 relies on.
    if (static_cast<std::int32_t>(pos.size()) < np + 1) pos.assign(static_cast<std::size_t>(np) + 1, 0);
    std::vector<std::int32_t> puestos;
    for (std::int32_t k = 1; k <= sel.n && k <= sel.L.UBound(); ++k) {
        const std::int32_t i = sel.L[static_cast<std::size_t>(k)];
        if (i < 1 || i > np) continue;
        auto& q = pos[static_cast<std::size_t>(i)];
        // A point listed twice in the selection keeps its first place.
        if (q == 0) {
            q = k;
            puestos.push_back(i);
        }
    }
    // The vertices that hold a selected point, grouped by the point's place
    // in the selection, in polyline and vertex order within each group.
    struct Toque {
        std::int32_t j, k;
    };
    std::vector<std::vector<Toque>> toques(static_cast<std::size_t>(sel.n) + 1);
    const auto& cn = d.Cn;
    for (std::int32_t j = 1; j <= cn.NoPoli && j <= cn.Cn.UBound(); ++j) {
        const auto& p = cn.Cn[static_cast<std::size_t>(j)];
        if (p.nVer < 2) continue;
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
        // A negative index means that the neighbour does not exist.
        if (Q < 0) return;
        const std::uint64_t c = clave(P, Q);
        // A segment with both ends selected turns up from each end; only the first find is kept.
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
    // Results follow the order of selection first, then that of the polylines.
    for (std::int32_t s = 1; s <= sel.n; ++s) {
        for (const Toque& t : toques[static_cast<std::size_t>(s)]) {
            const auto& p = cn.Cn[static_cast<std::size_t>(t.j)];
            const std::int32_t n = p.nVer, ub = p.Ver.UBound();
            auto at = [&](std::int32_t k) { return (k >= 1 && k <= ub) ? p.Ver[static_cast<std::size_t>(k)] : -1; };
            const std::int32_t P = at(t.k);
            // Closed here means the same point index at both ends; coincident coordinates do not
            // count.
            const bool cerrada = at(n) != -1 && at(1) == at(n);
            if (t.k == 1 || t.k == n) {
                // Vertices 1 and n are one point, so its neighbours are n - 1 and 2. For 4, 5, 6,
                // 4 with point 4 selected, both visits yield 4-6 and 4-5, and the key sets drop
                // the repeats.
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
    // Clears only the entries set above, restoring the all-zero state for the next call.
    for (std::int32_t i : puestos) pos[static_cast<std::size_t>(i)] = 0;
    // The counts are read before the moves, which may empty the local lists.
    nTramos_Sel_Ambos = ambos.UBound();
    nTramos_Sel_Uno = uno.UBound();
    Tramos_Sel_Ambos = std::move(ambos);
    Tramos_Sel_Uno = std::move(uno);
}
