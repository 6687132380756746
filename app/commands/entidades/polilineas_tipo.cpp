/*
 * Changes the kind of a picked polyline, or adds points where it crosses others. The kind is kept
 * in element 0 of the vertex array Ver and the vertices follow from 1 to nVer, so a change of kind
 * leaves the vertices as they are. Each command looks its index up through polilinea, does nothing
 * when that gives null, and redraws after a change. The one element holds one kind, so arc,
 * circle, fit, hatch and fill replace one another.
 */
#include "app/commands/entidades/polilineas_tipo.h"

#include "app/core/entities/comun.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/topografia.h"
#include "platform/dialogs/dialogos.h"
#include "platform/gdi/gdi.h"

std::int32_t Sombreado_Tipo = -50;

namespace {

std::size_t ix(std::int32_t i) { return static_cast<std::size_t>(i); }

// Null for an index outside the count or the array bound. A polyline with no Ver elements gets its
// element 0 here, so callers can read or write the kind at once.
udt_Conexion* polilinea(std::int32_t p) {
    auto& cn = Dibujo_Actual.Cn;
    if (p < 1 || p > cn.NoPoli || p > cn.Cn.UBound()) return nullptr;
    auto& r = cn.Cn[ix(p)];
    if (r.Ver.UBound() < 0) r.Ver.ReDim(0);
    return &r;
}

void redibuja() {
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
}

// A layer index out of range counts as off; layer 0 is a valid one.
bool capa_activa(std::int32_t c) {
    const auto& cp = Dibujo_Actual.Cp;
    return c >= 0 && c <= cp.nocap && c <= cp.Capas.UBound() && es_cierto(cp.Capas[ix(c)].activa);
}

}  // namespace

void Intersecciones_a_Pol(std::int32_t p) {
    vlm::entidades::atrapa("Intersecciones a Pol - Error nº ", [&] {
        auto& d = Dibujo_Actual;
        if (!polilinea(p)) return;
        auto* caja = vlm::servicio_vista().draw;
        const auto punto_valido = [&](std::int32_t v) { return v >= 1 && v <= d.Pt.nPtos; };
        // Copies: the points created grow the arrays the references would read.
        const auto ver_p = d.Cn.Cn[ix(p)].Ver;
        // Vertices 1 to n make n - 1 segments, so one vertex or none gives no points.
        const std::int32_t n = d.Cn.Cn[ix(p)].nVer;
        for (std::int32_t i = 1; i < n; ++i) {
            const std::int32_t a = ver_p[ix(i)], b = ver_p[ix(i + 1)];
            if (!punto_valido(a) || !punto_valido(b)) continue;
            const double XA = d.Pt.X[ix(a)], YA = d.Pt.Y[ix(a)], ZA = d.Pt.z[ix(a)];
            const double XB = d.Pt.X[ix(b)], YB = d.Pt.Y[ix(b)], ZB = d.Pt.z[ix(b)];
            for (std::int32_t q = 1; q <= d.Cn.NoPoli && q <= d.Cn.Cn.UBound(); ++q) {
                if (q == p) continue;
                const auto& r = d.Cn.Cn[ix(q)];
                if (!capa_activa(r.Capa)) continue;
                for (std::int32_t j = 1; j < r.nVer; ++j) {
                    const std::int32_t c = r.Ver[ix(j)], e = r.Ver[ix(j + 1)];
                    if (!punto_valido(c) || !punto_valido(e)) continue;
                    double X = 0, Y = 0;
                    if (!Cruce_Segmentos(d.Pt.X[ix(c)], d.Pt.Y[ix(c)], d.Pt.X[ix(e)], d.Pt.Y[ix(e)], XA, YA, XB, YB, X,
                                         Y))
                        continue;
                    // The height comes from p's two ends alone; the crossed polyline's own height
                    // there is not used.
                    const double Z = Cota_Interpola_Segmento(XA, YA, ZA, XB, YB, ZB, X, Y);
                    Ptos_crea_uno_NXYZC("", X, Y, Z, "X", d.Capa_Actual);
                    // With no drawing surface the point is still created and only its mark is left
                    // out.
                    if (caja) caja->Circle(vlm::Pantalla_X(X), vlm::Pantalla_Y(Y), 5, 0xFFFFFF);
                }
            }
        }
        redibuja();
    });
}

void Pol_Arco(std::int32_t p) {
    vlm::entidades::atrapa("Pol_Arco - Error nº ", [&] {
        auto* r = polilinea(p);
        if (!r) return;
        if (r->nVer != 3) {
            vlm::platform::dialogos().MsgBox("Debe tener tres vertices", vlm::platform::msg::Critical, "Adaptar arco");
            return;
        }
        // Not a switch: a second click leaves 3, and a hatch or fill set before is replaced.
        r->Ver[0] = 3;
        redibuja();
    });
}

void Pol_Circulo(std::int32_t p) {
    vlm::entidades::atrapa("Pol_Circulo - Error nº ", [&] {
        auto* r = polilinea(p);
        if (!r) return;
        if (r->nVer != 2) {
            vlm::platform::dialogos().MsgBox("Debe tener dos vertices", vlm::platform::msg::Critical,
                                             "Adaptar circulo");
            return;
        }
        r->Ver[0] = 2;
        redibuja();
    });
}

void Ajustar_Circular(std::int32_t p) {
    auto* r = polilinea(p);
    if (!r) return;
    // A hatch of -50 becomes -1, and the next click gives 0, not the hatch again.
    r->Ver[0] = r->Ver[0] == -1 ? 0 : -1;
    redibuja();
}

// With -52 kept, kinds 0 and -50 both become -52, and -52 goes back to 0. With -55 kept the result
// is 0, which also removes a fill or a circular fit.
void Poli_Sombrear_Alterna(std::int32_t p) {
    auto* r = polilinea(p);
    if (!r || r->Ver[0] > 99) return;
    if (Sombreado_Tipo == -55) r->Ver[0] = 0;
    else r->Ver[0] = r->Ver[0] == Sombreado_Tipo ? 0 : Sombreado_Tipo;
    redibuja();
}

void Poli_Rellenar_Alterna(std::int32_t p) {
    auto* r = polilinea(p);
    if (!r || r->Ver[0] > 99) return;
    // A hatched polyline becomes filled; the next click leaves it plain.
    r->Ver[0] = r->Ver[0] == -60 ? 0 : -60;
    redibuja();
}
