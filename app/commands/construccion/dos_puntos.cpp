/*
 * Takes two successive clicks as the ends of a line, draws that line on the view, and separately
 * picks the nearer end of a polyline or segment. The click handler and the drawing routine share
 * the pair kept in the interaction state: its ON flag tells a first click from a second, and
 * drawing or erasing the line clears it. The two proximity functions work instead on one
 * Extremos_Pol held here, whose polyline or segment fields must be set before they are called.
 */
#include "app/commands/construccion/dos_puntos.h"

#include <cmath>
#include <string>

#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/motor_ventana.h"
#include "app/commands/construccion/puntos_construccion.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/topografia.h"
#include "app/services/anula.h"
#include "common/errores.h"
#include "platform/gdi/gdi.h"

namespace vlm::ordenes {

namespace {
Extremos_Pol g_extremos;

// True when n can index both coordinate arrays. The 0 that vertice returns for a bad index fails
// here too, so callers can chain the two without a test in between.
bool punto(std::int32_t n) {
    const auto& p = Dibujo_Actual.Pt;
    return n >= 1 && n <= p.nPtos && n <= p.X.UBound() && n <= p.Y.UBound();
}

// Vertex i of polyline pol, 0 when either is outside the table.
std::int32_t vertice(std::int32_t pol, std::int32_t i) {
    const auto& c = Dibujo_Actual.Cn;
    if (pol < 1 || pol > c.NoPoli || pol > c.Cn.UBound()) return 0;
    const auto& r = c.Cn[static_cast<std::size_t>(pol)];
    if (i < 1 || i > r.nVer || i > r.Ver.UBound()) return 0;
    return r.Ver[static_cast<std::size_t>(i)];
}
}  // namespace

Extremos_Pol& extremos() { return g_extremos; }
void Extremos_Reinicia() { g_extremos = {}; }

void Instala_Dos_Puntos() {
    auto& f = fachada();
    // Fills the slot only when it is empty, so a handler installed earlier stays and repeated
    // calls change nothing.
    if (!f.Dos_puntos_inicia) f.Dos_puntos_inicia = [](double X, double Y) { return ::Dos_puntos_inicia(X, Y); };
}

}  // namespace vlm::ordenes

// Returns 0 after the first click and -1 once the second has closed the pair; a caught exception
// is reported and also gives 0.
int Dos_puntos_inicia(double X, double Y) {
    using namespace vlm::ordenes;
    auto& st = interaccion();
    auto& d = st.Dos_Puntos;
    auto& pc = Estado_Orden.Pto_Cerno;
    auto& f = fachada();
    // Last step reached, quoted in the error report: a throw while creating the second point reads
    // "Dos_puntos_inicia en 11".
    int paso = 1;
    try {
        const auto& pt = Dibujo_Actual.Pt;
        auto crea = [&](double x, double y) {
            if (f.Puntos_crear) f.Puntos_crear(x, y, -1);
            else ::Puntos_crear(x, y, -1);
        };
        if (d.ON != VTrue) {
            if (auto* c = vlm::servicio_vista().draw) {
                c->DrawMode = vlm::platform::vbXorPen;
                c->DrawWidth = 1;
            }
            paso = 3;
            if (pc.Num >= 1 && pc.Num <= pt.nPtos) {
                // The snapped point (the caller has moved X, Y onto it).
                pc.NuA = d.P1 = pc.Num;
            } else if (st.Crear_Puntos) {
                paso = 5;
                crea(X, Y);
                pc.NuA = d.P1 = Dibujo_Actual.Pt.nPtos;
            } else {
                pc.NuA = 0;
                d.P1 = 0;
            }
            paso = 7;
            d.X1 = d.X2 = d.aX = X;
            d.Y1 = d.Y2 = d.aY = Y;
            const auto& z = Dibujo_Actual.Zm;
            d.Ox = z.Ox, d.oY = z.oY, d.EE = z.EE;
            // Nothing of the pair is on the picture yet: the first move
            // draws without erasing a figure of no size.
            d.Rd = VTrue;
            // Set only after the first point is settled, so a throw while creating it leaves no
            // pair open and the next click counts as a first one again.
            d.ON = VTrue;
            d.Nv = 1;
            // A new pair: its first move previews even at the pixel where the
            // last pair's preview ended, whose figure may be of another drawing
            // or model.
            st.Previa_Ultimo_X = st.Previa_Ultimo_Y = std::nan("");
            return 0;
        }
        paso = 9;
        // The snap of the last mouse event decides which point is reused: a
        // number left over from an earlier click never takes the new one.
        const std::int32_t n = pc.Num;
        // Reuse is stricter than on the first click: points must be shown, the snap flag set and
        // more than one point present. The end then comes from the table, not from X, Y.
        if (n >= 1 && n <= pt.nPtos && pt.nPtos > 1 && Dibujo_Actual.Pun.DibujaPtos == 1 && st.Snap_Punto &&
            punto(n)) {
            d.X2 = pt.X[static_cast<std::size_t>(n)];
            d.Y2 = pt.Y[static_cast<std::size_t>(n)];
            d.p2 = pc.NuA = n;
        } else if (st.Crear_Puntos) {
            paso = 11;
            crea(X, Y);
            const auto& q = Dibujo_Actual.Pt;
            pc.NuA = q.nPtos;
            // Read back from the table so that the line ends exactly on the point as stored.
            d.X2 = q.X[static_cast<std::size_t>(q.nPtos)];
            d.Y2 = q.Y[static_cast<std::size_t>(q.nPtos)];
            d.p2 = q.nPtos;
        } else {
            pc.NuA = 0;
            d.X2 = X;
            d.Y2 = Y;
            d.p2 = 0;
        }
        paso = 13;
        d.Nv += 1;
        Dos_puntos_haz(0);
        return -1;
    } catch (...) {
        vlm::detail::informa_seguro(vlm::informe_errores,
                                    "Dos_puntos_inicia en " + std::to_string(paso) + " - Error nº ",
                                    std::current_exception());
        return 0;
    }
}

// With -1 it draws in XOR mode, which removes an identical line already drawn that way, whatever
// the flags say. With other values it draws the final line, and only while a pair is open and the
// command is running; otherwise it returns with ON untouched.
void Dos_puntos_haz(int Borrar) {
    using namespace vlm::ordenes;
    auto& st = interaccion();
    auto& d = st.Dos_Puntos;
    try {
        auto* c = vlm::servicio_vista().draw;
        if (Borrar == -1) {
            if (c) c->DrawMode = vlm::platform::vbXorPen;
        } else {
            if (d.ON != VTrue || !Estado_Orden.Dos_Puntos_En_Curso) return;
            if (c) c->DrawMode = vlm::platform::vbCopyPen;
        }
        if (c) {
            c->Line(vlm::Pantalla_X(d.X1), vlm::Pantalla_Y(d.Y1), vlm::Pantalla_X(d.X2), vlm::Pantalla_Y(d.Y2),
                    vlm::platform::RGB(255, 255, 255));
            // Back to copy mode, or later drawing on this canvas would still be XORed.
            c->DrawMode = vlm::platform::vbCopyPen;
            c->Refresh();
        }
        d.ON = VFalse;
        if (auto& e = fachada().Etiqueta) e(3, "");
    } catch (...) {
        vlm::detail::informa_seguro(vlm::informe_errores, "Dos_puntos_haz - Error nº ", std::current_exception());
    }
}

// Stores -1 when the first vertex of the active polyline is strictly nearer to X, Y, else 0.
// Distances 3 and 5 give -1; 4 and 4 give 0, as does a polyline whose first and last vertex are
// the same point. An invalid polyline or point leaves the previous value.
void Pol_Extremo_Cercano(double X, double Y) {
    using namespace vlm::ordenes;
    auto& e = extremos();
    const auto& c = Dibujo_Actual.Cn;
    const std::int32_t pol = e.Pol_Activa;
    if (pol < 1 || pol > c.NoPoli || pol > c.Cn.UBound()) return;
    const std::int32_t a = vertice(pol, 1), b = vertice(pol, c.Cn[static_cast<std::size_t>(pol)].nVer);
    if (!punto(a) || !punto(b)) return;
    const auto& p = Dibujo_Actual.Pt;
    double az = 0, d1 = 0, d2 = 0;
    Distancia_Acimut_2P(X, Y, p.X[static_cast<std::size_t>(a)], p.Y[static_cast<std::size_t>(a)], az, d1);
    Distancia_Acimut_2P(X, Y, p.X[static_cast<std::size_t>(b)], p.Y[static_cast<std::size_t>(b)], az, d2);
    e.Pol_Extremo[0] = d1 < d2 ? -1 : 0;
}

// Makes Seg_Ini the nearer end. Both are positions within the polyline, not point numbers. From
// (0, 0) with ends at (6, 8) and (3, 4) the distances are 10 and 5, so they swap; a tie keeps the
// order.
void Vertices_Ordena_Cercania(std::int32_t pol, double X, double Y) {
    using namespace vlm::ordenes;
    auto& e = extremos();
    const std::int32_t a = vertice(pol, e.Seg_Ini), b = vertice(pol, e.Seg_Fin);
    if (!punto(a) || !punto(b)) return;
    const auto& p = Dibujo_Actual.Pt;
    const auto ia = static_cast<std::size_t>(a), ib = static_cast<std::size_t>(b);
    const double d1 = std::sqrt((X - p.X[ia]) * (X - p.X[ia]) + (Y - p.Y[ia]) * (Y - p.Y[ia]));
    const double d2 = std::sqrt((X - p.X[ib]) * (X - p.X[ib]) + (Y - p.Y[ib]) * (Y - p.Y[ib]));
    if (d1 > d2) std::swap(e.Seg_Ini, e.Seg_Fin);
}
