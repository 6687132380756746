/*
 * Paints the strip of figures under a grade line, for the cross-sections of the working axis or
 * for the vertices of a section. Both routines keep one order: the tinted background first, since
 * it is XORed and would alter whatever was already drawn there, then the titles, the line and
 * texts of the stations, and the grid last. Heights are counted up from the bottom of the surface,
 * a foot of 35 pixels and rows of 75, so a surface 600 high with four rows has the top of its
 * strip at 265.
 */
#include "app/render/banda_perfil.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/util/textos_valor.h"
#include "app/render/polilineas.h"
#include "app/render/salida.h"
#include "common/texto.h"
#include "platform/gdi/gdi.h"

namespace vlm::render {

namespace gdi = vlm::platform;

namespace {

// Colours are Windows COLORREF values, with red in the low byte and blue in the high one.
constexpr std::int32_t kBlanco = 0xFFFFFF, kRojo = 0x0000FF, kVerde = 0x00FF00;
constexpr std::int32_t kFila = 75, kPie = 35;

std::int32_t entero(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

// A text on the surface and, while a PDF is composed, on its page too,
// where white comes out black.
void escribe(gdi::Superficie& s, double x, double y, const std::string& t, std::int32_t color, gdi::HFONT f) {
    if (t.empty()) return;
    s.SetTextColor(color);
    s.TextOutA(entero(x), entero(y), t);
    if (Pdf_Salida.ON) Api_Texto(t, entero(x), entero(y), color == kBlanco ? 0 : color, f);
}

// Returns a new font that the caller must delete; escape is in tenths of a degree,
// counterclockwise.
gdi::HFONT fuente(std::int32_t escape) {
    gdi::LOGFONT lf;
    lf.lfHeight = 15;
    lf.lfFaceName = "Courier New";
    lf.lfEscapement = lf.lfOrientation = escape;
    return gdi::CreateFontIndirectA(lf);
}

// A station line, also on the PDF page.
void linea(gdi::Superficie& s, std::int32_t x, std::int32_t y1, std::int32_t y2, std::int32_t estilo) {
    // The style stays set on the surface, so the band routines go back to PS_SOLID before drawing
    // the grid.
    s.DrawStyle = static_cast<std::int16_t>(estilo);
    s.Line(x, y1, x, y2, s.ForeColor);
    if (Pdf_Salida.ON) Api_Polilinea({{x, y1}, {x, y2}}, 2, s.ForeColor, s.DrawWidth);
}

// The tinted strip: the rows' rectangle XORed with dark blue and outlined.
void fondo_banda(gdi::Superficie& s, std::int32_t filas) {
    const std::int32_t W = entero(s.ScaleWidth()), H = entero(s.ScaleHeight());
    const std::int32_t daz = H - kPie - kFila * filas;
    const gdi::POINTAPI p[4] = {{0, daz}, {W, daz}, {W, H}, {0, H}};
    const auto modo = s.DrawMode;
    s.DrawMode = gdi::vbXorPen;
    const gdi::HBRUSH b = gdi::CreateSolidBrush(0x800000);
    if (const gdi::HRGN r = gdi::CreatePolygonRgn(p, 4, gdi::WINDING)) {
        s.FillRgn(r, b);
        gdi::DeleteObject(r);
    }
    s.Polyline(p, 4);
    gdi::DeleteObject(b);
    // A surface that arrives in XOR mode leaves in copy mode, so the lines that follow replace
    // pixels; any other mode is put back.
    s.DrawMode = modo == gdi::vbXorPen ? gdi::vbCopyPen : modo;
}

void rejilla(gdi::Superficie& s, std::int32_t filas) {
    const std::int32_t W = entero(s.ScaleWidth()), H = entero(s.ScaleHeight());
    for (std::int32_t r = 1; r <= filas; ++r) s.Line(0, H - kPie - kFila * r, W, H - kPie - kFila * r, s.ForeColor);
    s.Line(25, H - kPie - kFila * filas, 25, H, s.ForeColor);
    s.Line(25, H - kPie, W, H - kPie, s.ForeColor);
}

}  // namespace

void Texto_perfil_Rasante(gdi::Superficie& s, std::int32_t x, std::int32_t previo, const std::string& distancia,
                          std::string parcial, const std::string& terreno, const std::string& rasante,
                          const std::string& diferencia, std::int16_t desplaza) {
    const double xc = x - 15.0;
    const double e = std::nearbyint(s.ScaleHeight() - 10);
    const double m = desplaza;
    // 450.1 degrees is a full turn plus 90.1, so the text runs upwards.
    const gdi::HFONT vertical = fuente(4501);
    const gdi::HGDIOBJ previa = s.SelectObject(vertical);
    const std::int32_t fondo = s.BackColor;
    std::int32_t color = Color_Contraste(fondo, kBlanco);
    escribe(s, xc, e - 15, distancia, color, vertical);
    escribe(s, desplaza == 2 ? xc + 15 : xc, e - kFila - 30, terreno, color, vertical);
    // Without a difference the column ends at row 1: rows 2 and 3 and the partial distance are all
    // skipped.
    if (!diferencia.empty()) {
        escribe(s, xc + 15 * m, e - 2 * kFila - 30, rasante, kBlanco, vertical);
        const std::int32_t c = diferencia == "DIFER" ? kBlanco : S_Val(diferencia) > 0 ? kRojo : kVerde;
        escribe(s, xc + 15 * m, e - 3 * kFila - 30, diferencia, c, vertical);
        s.SelectObject(previa);
        const gdi::HFONT horizontal = fuente(0);
        s.SelectObject(horizontal);
        // The titles and the first station pass previo equal to x, having nothing before them to
        // measure from.
        if (previo != x) {
            parcial = "  " + parcial;
            // Written only where it fits between the two stations.
            const std::int32_t C = entero(s.TextWidth(parcial));
            if (C < std::abs(previo - x)) {
                // xc lies 15 pixels left of x, which pulls the middle 7.5 to the left; the 7.5
                // added below undoes that. For previo 100 and x 180, 132.5 goes back to 140,
                // before the half width and the 30 are taken off.
                const double E = (xc + previo) / 2 - C / 2.0;
                escribe(s, E + 7.5 - 30, e - 15, parcial, kBlanco, horizontal);
            }
        }
        s.SelectObject(previa);
        gdi::DeleteObject(horizontal);
    }
    // A GDI font must not be deleted while it is selected, so the earlier one goes back first.
    s.SelectObject(previa);
    gdi::DeleteObject(vertical);
}

void Banda_Longitudinal(gdi::Superficie& s, bool borra, std::int32_t fondo) {
    const std::int32_t H = entero(s.ScaleHeight());
    const std::int32_t daz = H - kPie - 4 * kFila;
    s.DrawWidth = 1;
    fondo_banda(s, 4);
    Texto_perfil_Rasante(s, 20, 20, "DISTANC.", "D.PARC", "C.TERR", "C.RASTE", "DIFER", 0);
    const double EE = Dibujo_Actual.Zm.EE;
    // These pointers refer into the drawing store, which must not be resized until the loop below
    // ends.
    std::vector<const u_Cabecera*> estaciones;
    for (std::int32_t k = 1; k <= Dibujos.N && k <= Dibujos.D.UBound(); ++k) {
        const auto& r = Dibujos.D[static_cast<std::size_t>(k)];
        if (r.CLASE == "PERFIL" && r.Cb.Eje() == Eje_De_Trabajo())
            estaciones.push_back(&r.Cb);
    }
    double pk_previo = 0;
    // x_rotulado moves only when a column is written, while x_previo and pk_previo move at every
    // section, so a partial distance runs from the section just before, labelled or not. With EE
    // at 2, a new column needs more than 30 pixels since the last one written.
    std::int32_t x_previo = 0, x_rotulado = 0;
    for (std::size_t n = 0; n < estaciones.size(); ++n) {
        const u_Cabecera& c = *estaciones[n];
        const std::int32_t x = std::clamp(Pantalla_X(c.Pk), -32000, 32000);
        if (n == 0) pk_previo = c.Pk, x_previo = x;
        s.ForeColor = borra ? fondo : kBlanco;
        // Dense sections are thinned; the last one is always labelled.
        if ((EE > 0 && (x - x_rotulado) / EE > 15) || n + 1 == estaciones.size()) {
            linea(s, x, daz, H + 1000, gdi::PS_SOLID);
            std::int16_t ancho = 4;
            Texto_perfil_Rasante(s, x, x_previo, PK_a_Texto(c.Pk, ancho), S_FM0(c.Pk - pk_previo, 2),
                                 S_FM0(c.ZTerr, 3), S_FM0(c.ZEje, 3), S_FM0(c.ZEje - c.ZTerr, 3),
                                 n > 0 && c.Pk == pk_previo ? 1 : 0);
            x_rotulado = x;
        }
        pk_previo = c.Pk;
        x_previo = x;
    }
    s.DrawStyle = gdi::PS_SOLID;
    s.ForeColor = borra ? fondo : kBlanco;
    rejilla(s, 4);
}

void Banda_Seccion(gdi::Superficie& s, const udt_Conexion& pol, bool borra, std::int32_t fondo) {
    const std::int32_t H = entero(s.ScaleHeight());
    const std::int32_t daz = H - kPie - 2 * kFila;
    s.DrawWidth = 1;
    s.ForeColor = borra ? fondo : Color_Contraste(fondo, s.ForeColor);
    fondo_banda(s, 2);
    Texto_perfil_Rasante(s, 20, 20, "DISTANC.", "D.PARC", "C.RASTE", "", "", 0);
    const auto& P = Dibujo_Actual.Pt;
    std::int32_t x_previo = 0;
    double X_previo = 0;
    // A vertex naming no point ends the stations; the polyline itself is left as it is.
    for (std::int32_t j = 1; j <= pol.nVer && j <= pol.Ver.UBound() && pol.nVer > 1; ++j) {
        const std::int32_t q = pol.Ver[static_cast<std::size_t>(j)];
        if (q < 1 || q > P.nPtos || q > P.X.UBound()) break;
        const double X = P.X[static_cast<std::size_t>(q)], Y = P.Y[static_cast<std::size_t>(q)];
        // Insercion shifts only the screen position; the figures written below keep the polyline's
        // own coordinates.
        const std::int32_t x = std::clamp(Pantalla_X(X + Insercion.X), -32000, 32000);
        const std::int32_t y = std::clamp(Pantalla_Y(Y + Insercion.Y), -32000, 32000);
        if (j == 1) x_previo = x, X_previo = X;
        if (borra) s.ForeColor = fondo;
        // Dotted from the vertex down to the strip, then solid through it; H + 1000 runs past the
        // bottom edge.
        linea(s, x, y, daz, gdi::PS_DOT);
        linea(s, x, daz, H + 1000, gdi::PS_SOLID);
        s.ForeColor = borra ? fondo : Color_Contraste(fondo, s.ForeColor);
        // Two successive vertices at the same X are a vertical step: the second height moves 15
        // pixels right so that it does not overprint the first.
        Texto_perfil_Rasante(s, x, x_previo, S_FM0(X, 2), S_FM0(X - X_previo, 2), S_FM0(Y, 3), "", "",
                             j > 1 && X == X_previo ? 2 : 0);
        x_previo = x;
        X_previo = X;
    }
    s.DrawStyle = gdi::PS_SOLID;
    rejilla(s, 2);
}

}  // namespace vlm::render
