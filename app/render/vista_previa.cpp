/*
 * Draws the segments in the two preview lists by looking up each one's end points in the current
 * drawing, adding the drag vector and passing the result to a line or circle drawer picked by
 * TipoPol. Vista_Previa_Dibuja collects the selected points in a set and runs lista once per list.
 * Insercion is shared state: lista zeroes it for each element and puts it back afterwards. Lines
 * go to the surface passed in, circles to the view's own surface.
 */
#include "app/render/vista_previa.h"

#include <algorithm>
#include <unordered_set>

#include "app/core/entities/polilineas.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/servicios/vista.h"
#include "app/render/progreso_vista.h"
#include "app/render/salida.h"
#include "app/render/servicios_render.h"

namespace gdi = vlm::platform;

namespace vlm::render {

namespace {

// Point indices start at 1. On false x and y are left unset, so read them only after true.
bool punto(std::int32_t i, double& x, double& y) {
    const auto& P = Dibujo_Actual.Pt;
    if (i < 1 || i > P.nPtos || i > P.X.UBound() || i > P.Y.UBound()) return false;
    x = P.X[static_cast<std::size_t>(i)];
    y = P.Y[static_cast<std::size_t>(i)];
    return true;
}

// One list; `ambos`: both points move, else only the first.
void lista(gdi::Superficie& caja, const VArray<Tramo_Previa>& L, std::int32_t n, bool ambos,
           const std::unordered_set<std::int32_t>& seleccion) {
    auto& sr = servicios_render();
    gdi::Superficie* vista = servicio_vista().draw;
    for (std::int32_t k = 1; k <= n && k <= L.UBound(); ++k) {
        const Tramo_Previa& e = L[static_cast<std::size_t>(k)];
        // The circle drawers add the display offset themselves: it is 0
        // while the element is drawn, and the moved points carry it.
        const double dX = Insercion.X, dY = Insercion.Y;
        Insercion.X = Insercion.Y = 0;
        double x1, y1, x2, y2;
        const bool bien = punto(e.PtoSel, x1, y1) && punto(e.PtoOtro, x2, y2);
        if (bien) {
            x1 += dX, y1 += dY;
            if (ambos) x2 += dX, y2 += dY;
            if (e.TipoPol == 2) {
                if (vista && sr.Dibuja_Circulo_Centro) {
                    if (ambos) sr.Dibuja_Circulo_Centro(x1, y1, x2, y2, e.ColorCapa, 1, *vista, 0);
                    else sr.Dibuja_Circulo_Centro(x2, y2, x1, y1, e.ColorCapa, 1, *vista, 0);
                }
            } else if (e.TipoPol == 4) {
                if (vista && sr.Dibuja_Circulo_2P) sr.Dibuja_Circulo_2P(x1, y1, x2, y2, e.ColorCapa, 1, *vista, 0);
            } else if (e.TipoPol == 5) {
                const auto& C = Dibujo_Actual.Cn;
                double X[3], Y[3];
                // A three-point circle ignores the moved ends above and takes the first three
                // vertices of its polyline, shifting each one that is selected. With vertices 4, 7
                // and 9 and only 7 selected, 7 alone moves.
                bool tres = e.NumPol >= 1 && e.NumPol <= C.NoPoli && e.NumPol <= C.Cn.UBound();
                for (int i = 0; tres && i < 3; ++i) {
                    const auto& p = C.Cn[static_cast<std::size_t>(e.NumPol)];
                    // A missing vertex becomes -1, which punto refuses, so a record with fewer
                    // than three vertices draws nothing.
                    const std::int32_t v = i + 1 <= p.Ver.UBound() ? p.Ver[static_cast<std::size_t>(i + 1)] : -1;
                    tres = punto(v, X[i], Y[i]);
                    if (tres && seleccion.count(v)) X[i] += dX, Y[i] += dY;
                }
                if (tres && vista && sr.Dibuja_Circulo_3P)
                    sr.Dibuja_Circulo_3P(X[0], Y[0], X[1], Y[1], X[2], Y[2], e.ColorCapa, 1, *vista, 0);
            } else {
                const std::int32_t a = vlm::Pantalla_X(x1), b = vlm::Pantalla_Y(y1), c = vlm::Pantalla_X(x2),
                                   d = vlm::Pantalla_Y(y2);
                caja.Line(a, b, c, d, e.ColorCapa);
                if (Pdf_Salida.ON) Api_Linea(a, b, c, d, e.ColorCapa, 1);
            }
        }
        // This must also run for elements left out: the next pass reads its drag vector from
        // Insercion, so skipping it would draw the rest undragged.
        Insercion.X = dX;
        Insercion.Y = dY;
    }
}

}  // namespace

void Vista_Previa_Dibuja(gdi::Superficie& caja) {
    if (Aborto_Pedido()) return;
    const auto& S = Dibujo_Actual.Sel_Pun;
    std::unordered_set<std::int32_t> seleccion;
    for (std::int32_t k = 1; k <= S.n && k <= S.L.UBound(); ++k) seleccion.insert(S.L[static_cast<std::size_t>(k)]);
    caja.DrawWidth = 1;
    caja.DrawStyle = gdi::PS_DOT;
    lista(caja, Tramos_Sel_Ambos, nTramos_Sel_Ambos, true, seleccion);
    // Set again so that the second list starts dotted whatever style the first pass left.
    caja.DrawStyle = gdi::PS_DOT;
    lista(caja, Tramos_Sel_Uno, nTramos_Sel_Uno, false, seleccion);
}

void Vista_Previa_Borra() { Tramos_Anula(); }

}  // namespace vlm::render
