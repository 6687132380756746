/*
 * Turns the current axis end for end, in the plan and in its longitudinal drawings. Clo_Invertir
 * reverses the axis polyline in the plan, then loads each longitudinal drawing named after the
 * axis and has invierte_rasantes mirror its grade lines. The helpers work on Dibujo_Actual, so the
 * drawing to change must be loaded first, and the plan is loaded again before the redraw.
 */
#include "app/roads/alineacion/invierte_eje.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>

#include "app/core/model/almacen.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/ayudas.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "platform/dialogs/dialogos.h"

namespace vlm::roads {

namespace {

void informa(const std::string& texto, const std::string& titulo) {
    vlm::platform::dialogos().MsgBox(texto, vlm::platform::msg::Information, titulo);
}

// The vertices a polyline really holds: a damaged record's count may run past its array.
std::int32_t vertices(const udt_Conexion& c) { return std::clamp(c.nVer, 0, std::max(c.Ver.UBound(), 0)); }

void invierte_vertices(udt_Conexion& c) {
    // Slot 0 holds the type code and stays in place; only slots 1 to n trade places. With n = 5, 1
    // swaps with 5 and 2 with 4, and 3 stays.
    const std::int32_t n = vertices(c);
    for (std::int32_t a = 1, b = n; a < b; ++a, --b)
        std::swap(c.Ver[static_cast<std::size_t>(a)], c.Ver[static_cast<std::size_t>(b)]);
}

bool punto_valido(const u_Puntos& p, std::int32_t q) { return q >= 1 && q <= p.nPtos && q <= p.X.UBound(); }

bool es_rasante(const udt_Conexion& c) { return c.Ver.UBound() >= 0 && (c.Ver[0] == -400 || c.Ver[0] == -401); }

// The grade lines of the current longitudinal drawing mirrored end for end:
// chainage PK becomes inicio + fin - PK, the ends of the computed axis (else
// of the grade lines themselves), so that the axis walked the other way keeps
// its origin and a second run gives every point back. A point shared by the
// grade line and its alignment moves once.
bool invierte_rasantes(double inicio, double fin) {
    auto& d = Dibujo_Actual;
    // Clo_Invertir passes 0 and 0 when the axis is not computed, so the ends become the lowest and
    // highest X among the valid points of the grade lines.
    if (!(fin > inicio)) {
        inicio = 1e300;
        fin = -1e300;
        for (std::int32_t j = 1; j <= d.Cn.NoPoli && j <= d.Cn.Cn.UBound(); ++j) {
            const auto& c = d.Cn.Cn[static_cast<std::size_t>(j)];
            if (!es_rasante(c)) continue;
            for (std::int32_t i = 1; i <= vertices(c); ++i) {
                const std::int32_t q = c.Ver[static_cast<std::size_t>(i)];
                if (!punto_valido(d.Pt, q)) continue;
                inicio = std::min(inicio, d.Pt.X[static_cast<std::size_t>(q)]);
                fin = std::max(fin, d.Pt.X[static_cast<std::size_t>(q)]);
            }
        }
    }
    std::set<std::int32_t> movidos;
    bool alguna = false;
    for (std::int32_t j = 1; j <= d.Cn.NoPoli && j <= d.Cn.Cn.UBound(); ++j) {
        auto& c = d.Cn.Cn[static_cast<std::size_t>(j)];
        if (!es_rasante(c) || vertices(c) < 1) continue;
        for (std::int32_t i = 1; i <= vertices(c); ++i) {
            const std::int32_t q = c.Ver[static_cast<std::size_t>(i)];
            // With ends 100 and 500, a point at 180 goes to 420. Mirrored again it would return to
            // 180, hence the set: insert gives true only the first time a point is met.
            if (punto_valido(d.Pt, q) && movidos.insert(q).second)
                d.Pt.X[static_cast<std::size_t>(q)] = inicio + fin - d.Pt.X[static_cast<std::size_t>(q)];
        }
        // Mirroring makes chainages that rose along the vertex list fall; reversing the list makes
        // them rise again.
        invierte_vertices(c);
        alguna = true;
    }
    return alguna;
}

}  // namespace

void Clo_Invertir() {
    const std::int32_t n = Obra_Actual().Numero;
    const std::string eje = std::to_string(n);
    const std::int32_t planta = Dibujos.a;
    if (planta < 1 || planta > Dibujos.D.UBound() || Dibujos.D[static_cast<std::size_t>(planta)].CLASE != "PLANTA") {
        informa("debes estar en un duibujo de Planta", "Invertir Eje");
        return;
    }
    std::int32_t pol = 0;
    if (!Poli_Tipo_Hay(-(3000 + n), pol) || pol < 1 || pol > Dibujo_Actual.Cn.Cn.UBound()) {
        informa("No hay ningún Eje " + eje, "Invertir sentido del Eje " + eje);
        return;
    }
    invierte_vertices(Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(pol)]);
    const auto& o = Obra_Actual();
    // Taken before any other drawing is loaded. A work not computed gives 0 and 0, which sends
    // invierte_rasantes to the grade lines' own ends.
    const double inicio = o.Obra_Calculada ? o.P.PK_Origen : 0, fin = o.Obra_Calculada ? o.PK_Final : 0;
    bool rasante = false;
    const std::string nombre = "Rasante Eje " + eje;
    for (std::int32_t k = 1; k <= Dibujos.N && k <= Dibujos.D.UBound(); ++k) {
        const auto& r = Dibujos.D[static_cast<std::size_t>(k)];
        if (r.CLASE != "LONGITUDINAL" || r.Nombre != nombre) continue;
        Velmora_Haz();
        if (!Lee_Dibujo_N(k)) continue;
        // The call stands left of the || so that it runs for every matching drawing, even once one
        // has been mirrored.
        rasante = invierte_rasantes(inicio, fin) || rasante;
        Velmora_Haz();
        Lee_Dibujo_N(planta);
    }
    // A load that failed skips the return inside the loop, so the plan is brought back here if
    // another drawing became current.
    if (Dibujos.a != planta) Lee_Dibujo_N(planta);
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
    informa(std::string("Se ha invertido en planta") + (rasante ? " y en la rasante" : "") + " el Eje " + eje,
            "Invertir sentido Eje " + eje);
}

}  // namespace vlm::roads
