/*
 * Draws the corner crosses and coordinate labels of a grid frame, and a scale bar with its two end
 * labels. The strokes start from the given corners plus the display offset, in pixels for the view
 * and the PDF page and in drawing units for the DXF capture. Labels are written one at a time into
 * slot 0 of the text array and drawn at once, because the next label overwrites the slot.
 * Texto_Solo_Basico draws them when no other writer is installed.
 */
#include "app/render/cuadricula_escala.h"

#include <cmath>
#include <string>

#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/servicios/vista.h"
#include "app/render/escape_texto.h"
#include "app/render/salida.h"
#include "app/render/servicios_render.h"
#include "app/core/model/ranura_cero.h"
#include "common/texto.h"

namespace gdi = vlm::platform;
using vlm::Pantalla_X;
using vlm::Pantalla_Y;

namespace {

// Creates slot 0 when the array is empty. A reference to it lasts only until the array is resized,
// so the slot is fetched again for each label.
T_Texto& scratch() {
    auto& T = Dibujo_Actual.TeX.TeX;
    if (T.UBound() < 0) T.ReDim(0);
    return T[0];
}

void texto_solo(double X, double Y, std::int32_t color) {
    if (auto& f = vlm::render::servicios_render().Texto_solo) f(0, X, Y, color);
    else vlm::render::Texto_Solo_Basico(0, X, Y, color);
}

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
std::int32_t N(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

}  // namespace

namespace vlm::render {

void Texto_Solo_Basico(std::int32_t indice, double X, double Y, std::int32_t color) {
    auto& T = Dibujo_Actual.TeX.TeX;
    auto* caja = servicio_vista().draw;
    const double EE = Dibujo_Actual.Zm.EE;
    if (indice < 0 || indice > T.UBound() || !caja || EE <= 0) return;
    T_Texto& t = T[static_cast<std::size_t>(indice)];
    // The cell height in pixels, EE being drawing units per pixel: Alto 2 at EE 0.1 gives 32.
    const double h = 1.6 * t.Alto / EE;
    // The form !(h > 0) turns away a NaN as well.
    if (!(h > 0) || h > 5000 || t.Text.empty()) return;
    // The default face is stored in the record itself, beyond this call.
    if (t.estilo.empty()) t.estilo = "Arial";
    gdi::LOGFONT lf;
    lf.lfHeight = N(h);
    lf.lfEscapement = Angulo_a_Escape(t.Angl);
    lf.lfWeight = 0;
    // For a name made of blanks the search gives npos; the min turns that into the size, so substr
    // returns an empty name instead of throwing.
    lf.lfFaceName = t.estilo.substr(std::min(t.estilo.find_first_not_of(' '), t.estilo.size()));
    // A height below 0.5 rounds to 0, which GDI would read as a request for its default size.
    if (lf.lfHeight <= 0) return;
    caja->ForeColor = color;
    const std::int32_t x = Pantalla_X(X + Insercion.X), y = Pantalla_Y(Y + Insercion.Y);
    const gdi::HFONT f = gdi::CreateFontIndirectA(lf);
    const gdi::HGDIOBJ previa = caja->SelectObject(f);
    caja->SetBkMode(gdi::TRANSPARENT);
    caja->TextOutA(x, y, t.Text);
    // The font must be deselected before it is deleted, and the deletion waits until the PDF copy
    // has used f.
    caja->SelectObject(previa);
    if (Pdf_Salida.ON) Api_Texto(t.Text, x, y, color, f);
    gdi::DeleteObject(f);
}

}  // namespace vlm::render

void Dibuja_Marco_Cuadricula(double& X1, double& Y1, double& X2, double& Y2, double& Alto, std::int32_t& color,
                             std::int32_t& capa) {
    const Ranura_Cero_Prestada prestada;  // the figures' labels pass through slot 0
    // The label positions below count on X1, Y1 being the corner with the smaller coordinates.
    if (Y1 > Y2) std::swap(Y1, Y2);
    if (X1 > X2) std::swap(X1, X2);
    const double dx = Insercion.X, dy = Insercion.Y;
    const double EE = Dibujo_Actual.Zm.EE;
    // Half a stroke in pixels: Alto 2 at EE 0.5 gives 8, the same 4 units that m uses. An EE of 0
    // leaves strokes of no length instead of a division by zero.
    const double t = EE != 0 ? 2 * Alto / EE : 0;
    const double xa = Pantalla_X(X1 + dx), ya = Pantalla_Y(Y1 + dy), xb = Pantalla_X(X2 + dx),
                 yb = Pantalla_Y(Y2 + dy);
    // The eight strokes: horizontal ones through the four corners, then the
    // vertical ones, in pixels (h) and in drawing units (m).
    struct Trazo {
        double x1, y1, x2, y2;
    };
    const Trazo h[8] = {{xa - t, ya, xa + t, ya}, {xa - t, yb, xa + t, yb}, {xb - t, ya, xb + t, ya},
                        {xb - t, yb, xb + t, yb}, {xa, ya - t, xa, ya + t}, {xa, yb - t, xa, yb + t},
                        {xb, ya - t, xb, ya + t}, {xb, yb - t, xb, yb + t}};
    const double a = 2 * Alto, mx1 = X1 + dx, my1 = Y1 + dy, mx2 = X2 + dx, my2 = Y2 + dy;
    const Trazo m[8] = {{mx1 - a, my1, mx1 + a, my1}, {mx1 - a, my2, mx1 + a, my2}, {mx2 - a, my1, mx2 + a, my1},
                        {mx2 - a, my2, mx2 + a, my2}, {mx1, my1 - a, mx1, my1 + a}, {mx1, my2 - a, mx1, my2 + a},
                        {mx2, my1 - a, mx2, my1 + a}, {mx2, my2 - a, mx2, my2 + a}};
    if (auto* caja = vlm::servicio_vista().draw)
        for (const auto& s : h) caja->Line(s.x1, s.y1, s.x2, s.y2, color);
    auto& sr = vlm::render::servicios_render();
    if (sr.Captura_Dxf && sr.Dxf_Guarda_Linea)
        for (const auto& s : m) sr.Dxf_Guarda_Linea(s.x1, s.y1, s.x2, s.y2, capa);
    if (Pdf_Salida.ON)
        for (const auto& s : h) Api_Linea(N(s.x1), N(s.y1), N(s.x2), N(s.y2), color, 1);
    T_Texto& T0 = scratch();
    T0.Tipo = "11";
    T0.Alto = Alto;
    T0.Angl = 300;
    T0.estilo = "Arial";
    const auto ancho = [&] { return Texto_Ancho(scratch().Text, Alto, "Arial"); };
    // The position comes as a function because ancho measures the text now in the slot: called
    // before r.Text is set, it would measure the previous label.
    const auto etiqueta = [&](const std::string& texto, double angulo, auto&& posicion) {
        T_Texto& r = scratch();
        r.Angl = angulo;
        r.Text = texto;
        const auto [x, y] = posicion();
        texto_solo(x, y, color);
    };
    // The figures include the display offset, but the positions below do not, since
    // Texto_Solo_Basico adds it itself.
    const std::string ex1 = "X=" + S_FM0(X1 + dx, 3), ex2 = "X=" + S_FM0(X2 + dx, 3);
    const std::string ey1 = "Y=" + S_FM0(Y1 + dy, 3), ey2 = "Y=" + S_FM0(Y2 + dy, 3);
    using P = std::pair<double, double>;
    etiqueta(ex1, 300, [&] { return P{X1 - 2 * Alto, Y1 + 0.5 * Alto}; });
    // The text reads upward, so its width is taken off to end it one height short of the corner:
    // Y2 100, Alto 2 and width 15 make it run from 83 to 98.
    etiqueta(ex1, 300, [&] { return P{X1 - 2 * Alto, Y2 - Alto - ancho()}; });
    etiqueta(ex2, 300, [&] { return P{X2 + 0.5, Y2 - Alto - ancho()}; });
    etiqueta(ex2, 300, [&] { return P{X2 + 0.5, Y1 + Alto}; });
    etiqueta(ey2, 0, [&] { return P{X1 + Alto, Y2 + 2 * Alto}; });
    etiqueta(ey2, 0, [&] { return P{X2 - Alto - ancho(), Y2 + 2 * Alto}; });
    etiqueta(ey1, 0, [&] { return P{X2 - Alto - ancho(), Y1 - 0.5 * Alto}; });
    etiqueta(ey1, 0, [&] { return P{X1 + 0.5 * Alto, Y1 - 0.5 * Alto}; });
}

void Dibuja_Escala_Grafica(double& X1, double& Y1, double& X2, double& Y2, double& Alto, std::int32_t& color,
                           std::int32_t&) {
    const Ranura_Cero_Prestada prestada;  // the bar's labels pass through slot 0
    const double dx = Insercion.X, dy = Insercion.Y;
    const double EE = Dibujo_Actual.Zm.EE;
    const double t = EE != 0 ? 0.5 * Alto / EE : 0;
    const double xa = Pantalla_X(X1 + dx), ya = Pantalla_Y(Y1 + dy), xb = Pantalla_X(X2 + dx),
                 yb = Pantalla_Y(Y2 + dy);
    if (auto* caja = vlm::servicio_vista().draw) {
        caja->Line(xa, ya, xb, yb, color);
        // The ticks stay vertical even when the bar slants.
        caja->Line(xa, ya - t, xa, ya + t, color);
        caja->Line(xb, yb - t, xb, yb + t, color);
    }
    T_Texto& T0 = scratch();
    T0.Tipo = "12";
    T0.Alto = Alto;
    T0.Text = "0";
    T0.Angl = 0;
    T0.estilo = "Arial";
    texto_solo(X1 - 0.5 * Alto, Y1 + 2 * Alto, color);
    // The bar measures what lies between its ends, whatever its direction.
    T_Texto& T1 = scratch();
    // Kind, height and face carry over from the "0" label, so only the angle and the text are set.
    T1.Angl = 0;
    // Ends 30 apart in X and 40 in Y give a length of 50.
    T1.Text = S_FM0(std::hypot(X2 - X1, Y2 - Y1), 1);
    texto_solo(X2 - Alto, Y2 + 2 * Alto, color);
}
