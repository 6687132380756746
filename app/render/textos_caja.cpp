/*
 * Paints filled shapes and single texts given in world or pixel coordinates, and fits a drawing to
 * an A4 sheet for printing. The shape painters turn their world points into pixels once and hand
 * the same list to the drawing area and to the PDF page, so both show the same figure. Without a
 * drawing area the screen part is skipped and the PDF part still runs. Dibujos_Extension keeps the
 * X extent in globals from one call to the next, so page 1 must be prepared before the later pages
 * of a run.
 */
#include "app/core/servicios/vista.h"
#include "app/render/textos_caja.h"

#include <cmath>
#include <string>

#include "app/core/entities/comun.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/render/vista_planta.h"
#include "app/core/util/topografia.h"
#include "app/render/servicios_render.h"
#include "app/core/model/ranura_cero.h"

namespace gdi = vlm::platform;

u_Zoom1 Zoom_Guardado;
double Ext_MaxX = 0, Ext_MinX = 0;

namespace {

gdi::POINTAPI pixel(double X, double Y) { return {vlm::Pantalla_X(X), vlm::Pantalla_Y(Y)}; }

// Moves the point in place by D along azimuth az, in grads (400 to the turn, 100 a right angle).
// The result goes through locals so that X and Y are not overwritten while they are still being
// read.
void mueve(double& X, double& Y, double az, double D) {
    double x = 0, y = 0;
    Polar_a_XY(X, Y, az, D, x, y);
    X = x;
    Y = y;
}

}  // namespace

void Relleno_Pantalla(const Puntos_Salida& puntos, std::int32_t N, std::int32_t color) {
    gdi::Superficie* s = vlm::servicio_vista().draw;
    if (!s) return;
    // N is cut to the points really held, since the region reads N entries from the raw pointer.
    // Below 3 points no region is made and nothing is filled.
    N = std::min<std::int32_t>(N, static_cast<std::int32_t>(puntos.size()));
    const gdi::HRGN r = N >= 3 ? gdi::CreatePolygonRgn(puntos.data(), N, gdi::WINDING) : 0;
    const gdi::HBRUSH b = gdi::CreateSolidBrush(color);
    if (r) s->FillRgn(r, b);
    gdi::DeleteObject(b);
    if (r) gdi::DeleteObject(r);
}

void Rectangulo_Pinta(double X1, double Y1, double X2, double Y2, std::int32_t relleno, std::int32_t linea) {
    // The first corner is repeated as the fifth point because Polyline does not close a figure by
    // itself.
    const Puntos_Salida p = {pixel(X1, Y1), pixel(X2, Y1), pixel(X2, Y2), pixel(X1, Y2), pixel(X1, Y1)};
    Relleno_Pantalla(p, 5, relleno);
    if (gdi::Superficie* s = vlm::servicio_vista().draw) {
        // ForeColor is not put back: the surface keeps `linea` as its pen colour after the call.
        s->ForeColor = linea;
        s->Polyline(p.data(), 5);
    }
    if (Pdf_Salida.ON) {
        Api_Poligono_Relleno(p, 5, relleno, -2);
        Api_Polilinea(p, 5, linea, 0);
    }
}

// Works along the text's own direction, so the box turns with it. With H = 10 the top edge lies
// 10.5 above the base line, the bottom 0.41 below it (2 up, then 2.41 down) and the left edge
// 1.205 before the start. The right edge gets no margin: a caller wanting one passes a longer base
// line.
void Texto_Fondo_Esquinas(double X1, double Y1, double X2, double Y2, double H, double Xs[5], double Ys[5]) {
    double az = 0, d = 0;
    Distancia_Acimut_2P(X1, Y1, X2, Y2, az, d);
    const double arriba = az - 100, abajo = az + 100, atras = az - 200;
    double AX = X1, AY = Y1, BX = X2, BY = Y2, CX = X1, CY = Y1, DX = X2, DY = Y2;
    mueve(AX, AY, arriba, 1.05 * H);
    mueve(AX, AY, atras, 0.1205 * H);
    mueve(BX, BY, arriba, 1.05 * H);
    mueve(CX, CY, arriba, 0.2 * H);
    mueve(CX, CY, atras, 0.1205 * H);
    mueve(CX, CY, abajo, 0.241 * H);
    mueve(DX, DY, arriba, 0.2 * H);
    mueve(DX, DY, abajo, 0.241 * H);
    const double x[5] = {CX, DX, BX, AX, CX}, y[5] = {CY, DY, BY, AY, CY};
    for (int i = 0; i < 5; ++i) {
        Xs[i] = x[i];
        Ys[i] = y[i];
    }
}

void Texto_Fondo_Pinta(bool salida, double X1, double Y1, double X2, double Y2, double H) {
    double X[5], Y[5];
    Texto_Fondo_Esquinas(X1, Y1, X2, Y2, H, X, Y);
    Puntos_Salida p(5);
    for (int i = 0; i < 5; ++i) p[static_cast<std::size_t>(i)] = pixel(X[i], Y[i]);
    gdi::Superficie* s = vlm::servicio_vista().draw;
    const std::int32_t fondo = s ? s->BackColor : Blanco_Papel;
    Relleno_Pantalla(p, 5, fondo);
    if (salida) Api_Poligono_Relleno(p, 5, fondo, -2);
}

void Texto_Pinta_XY(const std::string& texto, double X, double Y, double alto, double angulo, const std::string& fuente,
                    std::int32_t tipo, std::int32_t color) {
    // Slot 0 only carries the text to the painter: an overlay (scale bar,
    // legend) never writes the drawing.
    Ranura_Cero_Prestada prestada;
    T_Texto& t = prestada.ranura();
    t.Text = texto;
    t.X1 = X;
    t.Y1 = Y;
    t.Alto = alto;
    t.Angl = angulo;
    t.estilo = fuente.empty() ? "Courier New" : fuente;
    t.Tipo = std::to_string(tipo);
    t.Color = color;
    t.CAP = 0;  // of no layer: the overlay's own colour
    // The painter has to run while `prestada` is alive, since the text exists only in the lent
    // slot.
    if (auto& f = vlm::servicio_vista().Dibuja_1_texto) f(0, tipo, 0);
}

namespace vlm::render {

double Escala_Hoja(double d) {
    if (!(d >= 2.97)) return 10;  // also a NaN extent
    // In thousandths, so that the limits compare exactly (891 fits 1:3000).
    const double dm = d * 1000;
    static const double serie[] = {20, 25, 30, 40, 50, 100, 150, 200, 250, 300, 400, 500, 1000, 1500, 2000, 2500, 3000,
                                   5000};
    // For d = 100, dm is 100000: 1:300 holds 89100 and is too small, 1:400 holds 118800 and is
    // returned.
    for (double S : serie)
        if (dm <= 297 * S) return S;
    // Past 1:5000 the series goes on, so a wide drawing still fits the sheet.
    static const double pasos[] = {1, 1.5, 2, 2.5, 3, 4, 5};
    // For d = 3500, dm is 3500000: 1:10000 holds 2970000, so the next step, 1:15000 with 4455000,
    // is returned.
    for (double p10 = 10000; p10 < 1e15; p10 *= 10)
        for (double k : pasos)
            if (dm <= 297 * k * p10) return k * p10;
    return 1e15;
}

}  // namespace vlm::render

void Dibujos_Extension(std::int32_t pagina, double& escala, const std::string& clase) {
    try {
        gdi::Superficie* s = vlm::servicio_vista().draw;
        const double ancho_px = s && s->Ancho() > 0 ? s->Ancho() : std::max(vlm::render::Pagina_Ancho(), 1);
        const double pag = vlm::render::Pagina_Ancho() > 0 ? vlm::render::Pagina_Ancho() : ancho_px;
        const double ratio = pag / ancho_px;
        auto& Zm = Dibujo_Actual.Zm;
        // Copied before the lines below change the origin and scale, so that the view can be
        // restored after printing.
        Zoom_Guardado = Zm;
        if (auto& f = vlm::render::servicios_render().MaximosyMinimos) f();
        if (pagina == 1) {
            // `primero` makes the first drawing with an extent replace the values of an earlier
            // run; the others can only widen them. If no drawing of the kind has an extent, the
            // earlier values stay.
            bool primero = true;
            for (std::int32_t i = 1; i <= Dibujos.N && i <= Dibujos.D.UBound(); ++i) {
                const auto& r = Dibujos.D[static_cast<std::size_t>(i)];
                if (r.CLASE != clase) continue;
                // Where its entities are, whether or not it was ever opened.
                const Caja_Dibujo z = vlm::render::Extension_Dibujo(r);
                if (!z.hay) continue;
                if (primero || z.MinX < Ext_MinX) Ext_MinX = z.MinX;
                if (primero || z.MaxX > Ext_MaxX) Ext_MaxX = z.MaxX;
                primero = false;
            }
        }
        const double S = vlm::render::Escala_Hoja(Ext_MaxX - Ext_MinX);
        const double w = S * 297 / 1000, h = S * 210 / 1000;
        // Half of the spare sheet width goes on each side. With an extent of 60 for both the run
        // and this drawing, S is 250 and w 74.25, so the origin lies 7.125 left of MinX;
        // vertically it lies two thirds of the sheet height (35 of 52.5) above MinY.
        Zm.Ox = Zm.MinX - std::abs(w - (Zm.MaxX - Zm.MinX)) / 2;
        Zm.oY = Zm.MinY + h - h / 3;
        // The surface width cancels out, leaving w / pag: world units per pixel of the output
        // page, not of the screen.
        Zm.EE = (w / ancho_px) / ratio;
        if (Zm.EE < 0.00006633960579) Zm.EE = 0.00006633960579;
        // Set last, so after a failure further up the caller's `escala` still has its old value.
        escala = S;
    } catch (...) {
        // Traps its failures and returns with what it had set.
    }
}
