// The font, the output position and the characters of a text: the font
// step and the one-line or multi-line output of Dibuja_1_texto, the lone
// label writer Texto_solo and the font escapement. Fonts come from the one
// shared cache (platform/gdi Fuente_Compartida): a redraw of many texts in a
// few sizes makes a few fonts.
#include <cmath>
#include <exception>
#include <limits>
#include <vector>

#include "app/core/entities/puntos.h"
#include "app/core/model/clases.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/topografia.h"
#include "app/render/escape_texto.h"
#include "app/render/salida.h"
#include "app/render/textos.h"
#include "app/render/textos_caja.h"
#include "app/render/textos_pasos.h"
#include "common/errores.h"
#include "common/texto.h"

namespace gdi = vlm::platform;
using vlm::render::textos::P;
using vlm::render::textos::Pasos;

namespace {

// Null when the view has no drawing area; callers test it, since the PDF output goes on without
// one.
gdi::Superficie* area() { return vlm::servicio_vista().draw; }

// Splits at each "#" and keeps empty pieces: "A#" gives "A" and "". The result has at least one
// line, even for an empty text, so a size of 1 means there was no "#".
std::vector<std::string> parte_lineas(const std::string& texto) {
    std::vector<std::string> l;
    std::size_t ini = 0;
    for (;;) {
        const std::size_t k = texto.find('#', ini);
        if (k == std::string::npos) {
            l.push_back(texto.substr(ini));
            return l;
        }
        l.push_back(texto.substr(ini, k - ini));
        ini = k + 1;
    }
}

std::string sin_blancos_delante(const std::string& s) {
    const std::size_t k = s.find_first_not_of(' ');
    return k == std::string::npos ? std::string() : s.substr(k);
}

// Rounds a half to the even neighbour under the default rounding mode: 2.5 gives 2 and 0.5 gives
// 0. The negated range test also catches NaN, which would pass a plain "out of range" comparison.
std::int32_t clng(double v) {
    const double r = std::nearbyint(v);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) throw vlm::VbError(6, "Overflow");
    return static_cast<std::int32_t>(r);
}

// The font selected before a text's, back however the text ends.
struct Repon {
    gdi::Superficie* a;
    gdi::HGDIOBJ previa;
    gdi::HFONT fuente;
    // With no earlier font to select back, the text's own is just deselected. It is not deleted
    // here because it belongs to the shared cache.
    ~Repon() {
        if (!a) return;
        if (previa) a->SelectObject(previa);
        else a->Deselecciona(fuente);
    }
};

bool es_longitudinal() {
    const auto& D = Dibujos.D;
    const std::int32_t a = Dibujos.a;
    return a >= 0 && a <= D.UBound() && D[static_cast<std::size_t>(a)].CLASE == vlm::Clase_Longitudinal;
}

// Writes one line at the view point of a world point, on the drawing area
// with the selected font and on the PDF page in `color`.
void escribe(const std::string& texto, const P& donde, std::int32_t color, gdi::HFONT fuente) {
    // vista adds the Insercion offset, so callers pass world points without it.
    const gdi::POINTAPI v = vlm::render::textos::vista(donde);
    if (gdi::Superficie* a = area()) {
        a->CurrentX = v.x;
        a->CurrentY = v.y;
        const std::int32_t modo = a->SetBkMode(gdi::TRANSPARENT);
        // On the drawing area -1 stands for ForeColor, so `color` reaches only the PDF. The old
        // text colour and background mode are put back after the output.
        const std::int32_t previo = a->SetTextColor(-1);  // ForeColor
        a->TextOutA(v.x, v.y, texto);
        a->SetTextColor(previo);
        a->SetBkMode(modo);
    }
    // Whole pixels of the view position (already whole here: CLng(v + 0.1)).
    if (Pdf_Salida.ON) Api_Texto(texto, v.x, v.y, color, fuente);
}

// The lines of a text holding "#", stacked above P1 along Angl and framed.
// Returns the bottom side of the frame.
void bloque(const std::vector<std::string>& lineas, const T_Texto& t, const P& P1, std::int32_t color_texto,
            gdi::HFONT fuente, std::int32_t capa, bool captura, P& fin) {
    using namespace vlm::render::textos;
    // In a longitudinal drawing the margin and the stacking distances are divided by the vertical
    // scale factor dv.
    const bool lon = es_longitudinal();
    const double dv = Dibujo_Actual.Zm.Def_Vert;
    double W = 0;
    for (const std::string& l : lineas) {
        const double w = Texto_Ancho(l, t.Alto, t.estilo);
        if (w > W) W = w;
    }
    W += lon ? 1.5 * t.Alto / dv : 1.5 * t.Alto;
    // Angl points up the stack; 100 more, a right angle in grads, runs along the lines.
    const P E = polar(P1, t.Angl + 100, W);
    const auto n = static_cast<std::int32_t>(lineas.size()) - 1;
    std::int32_t k = 0;
    // Goes from the last line to the first, so the last is nearest P1 and the first ends on top.
    // With Alto 2 and three lines, outside a longitudinal drawing, the distances are 3.6, 6.2 and
    // 8.8.
    for (std::int32_t j = n; j >= 0; --j) {
        ++k;
        const double d = lon ? (1.3 * t.Alto * k) / dv + (t.Alto / 2) / dv : 1.3 * t.Alto * k + t.Alto / 2;
        escribe(lineas[static_cast<std::size_t>(j)], polar(P1, t.Angl, d), color_texto, fuente);
    }
    const double m = n + 1;
    // The same formula with the full line count, so the far side of the frame passes through the
    // first line's output point: 8.8 in the example above.
    const double alto = lon ? (1.3 * t.Alto * m) / dv + (t.Alto / 2) / dv : 1.3 * t.Alto * m + t.Alto / 2;
    P T1, T2;
    Segmento_Desplazado(P1.x, P1.y, E.x, E.y, T1.x, T1.y, T2.x, T2.y, -alto);
    const P lados[4][2] = {{P1, E}, {P1, T1}, {E, T2}, {T1, T2}};
    gdi::Superficie* a = area();
    for (auto& l : lados) linea(l[0], l[1]);
    if (Pdf_Salida.ON) {
        // The PDF frame takes the pen colour that the screen frame is drawn with, and the text
        // colour only when there is no area.
        const std::int32_t c = a ? a->ForeColor : color_texto;
        for (auto& l : lados) linea_pdf(l[0], l[1], c);
    }
    if (captura)
        for (auto& l : lados) linea_dxf(l[0], l[1], capa);
    fin = E;
}

}  // namespace

namespace vlm::render::textos {

void Coloca_Ordinario(Pasos& s) {
    const T_Texto& t = *s.t;
    double dv = Dibujo_Actual.Zm.Def_Vert;
    if (dv == 0) dv = 1;  // a stored 0 reads as 1
    // The output point lies 1.28 letter heights from the insertion point along Angl: 2.56 for Alto
    // 2 with dv 1.
    s.salida = polar({t.X1, t.Y1}, t.Angl, 0.8 * 1.6 * t.Alto / dv);
    if (t.Color == 1) Coloca_Fondo(s);
}

// False makes the caller stop before the symbols; true lets them be drawn even when no characters
// were written.
bool Fuente_y_Salida(Pasos& s) {
    T_Texto& t = *s.t;
    // etiqueta marks the step reached; the caller puts it in the error message if something
    // throws.
    s.etiqueta = "3H-" + vlm::texto_de(t.Alto);
    const double EE = Dibujo_Actual.Zm.EE;
    if (!(EE > 0)) return false;  // no view scale: nothing can be placed
    // Cell height in view pixels: Alto 2 at EE 0.1 gives 32. The negated tests here also turn away
    // NaN.
    const double h = 1.6 * t.Alto / EE;
    if (!(h < 5000)) return false;
    gdi::LOGFONT lf;
    lf.lfWeight = 0;
    lf.lfEscapement = Escapamiento_Texto(t.Angl);
    // Written into t: for a stored text that is the caller's copy, for scratch record 0 the record
    // itself.
    if (t.estilo.empty()) t.estilo = "Courier New";
    lf.lfFaceName = sin_blancos_delante(t.estilo);
    lf.lfHeight = clng(h);
    const std::string& tipo = t.Tipo;
    const bool guarda_dxf = tipo == "1" || tipo == "3" || tipo == "5" || tipo == "6" || tipo == "7" ||
                            tipo == "8" || tipo == "11";
    if (!guarda_dxf) {
        Dxf_Texto_X = t.X1 + Insercion.X;
        Dxf_Texto_Y = t.Y1 + Insercion.Y;
    }
    if (lf.lfHeight <= 0) {
        // Too small for characters: a stroke as long as the cell is high.
        if (h > 0) linea({t.X1, t.Y1}, polar({t.X1, t.Y1}, t.Angl + 100, h));
        return true;
    }
    // Mode 6 and kinds 11 and 12 write no characters here, but the caller still goes on to their
    // symbols.
    if (s.modo == 6 || tipo == "11" || tipo == "12") return true;
    s.etiqueta = "5-" + tipo + " - " + vlm::texto_de(s.modo);
    const gdi::HFONT fuente = gdi::Fuente_Compartida(lf);
    gdi::Superficie* a = area();
    const gdi::HGDIOBJ previa = a ? a->SelectObject(fuente) : 0;
    // Must be a named variable: an unnamed temporary would put the old font back before anything
    // is written.
    Repon repon{a, previa, fuente};
    const std::vector<std::string> lineas = parte_lineas(t.Text);
    if (lineas.size() <= 1) {
        escribe(t.Text, s.salida, s.color_texto, fuente);
    } else {
        // A block stacks from the insertion point and does not use s.salida, which serves the
        // single line.
        const P P1{t.X1, t.Y1};
        P fin;
        bloque(lineas, t, P1, s.color_texto, fuente, s.capa, dxf(), fin);
        s.bloque = true;
        s.bloque_ini = P1;
        s.bloque_fin = fin;
    }
    return true;
}

}  // namespace vlm::render::textos

// Zero or empty arguments keep what the record holds, so an angle of 0 cannot be set this way.
// Other values are written into the record itself, not a copy, and stay there after the call, even
// when the text turns out too large to draw.
void Texto_solo(std::int32_t indice, double X, double Y, double, double, std::int32_t color,
                const std::string& texto, double alto, double angulo, std::int32_t tipo) {
    using namespace vlm::render::textos;
    try {
        auto& tx = Dibujo_Actual.TeX;
        if (tx.TeX.UBound() < 0) tx.TeX.ReDim(0);
        if (indice < 0 || indice > tx.TeX.UBound()) throw vlm::VbError(9, "Subscript out of range");
        T_Texto& t = tx.TeX[static_cast<std::size_t>(indice)];
        if (alto > 0) t.Alto = alto;
        if (!texto.empty()) t.Text = texto;
        if (angulo != 0) t.Angl = angulo;
        if (tipo != 0) t.Tipo = std::to_string(tipo);
        const double EE = Dibujo_Actual.Zm.EE;
        // Thrown only as far as the handler below, which reports it; the caller sees no exception.
        if (EE == 0) throw vlm::VbError(11, "Division by zero");
        const double h = 1.6 * t.Alto / EE;
        if (h > 5000) return;
        const std::vector<std::string> lineas = parte_lineas(t.Text);
        const P O{X, Y};
        if (lineas.size() >= 2) {
            double W = 0;
            for (const std::string& l : lineas) W = std::max(W, Texto_Ancho(l, t.Alto, t.estilo));
            W += 1.5 * t.Alto;
            const P fin = polar(O, t.Angl + 100, W);
            // The far end of the base is kept in the record, and the frame further down reads it
            // back from there.
            t.X2 = fin.x;
            t.Y2 = fin.y;
        }
        gdi::LOGFONT lf;
        lf.lfWeight = 0;
        lf.lfEscapement = Escapamiento_Texto(t.Angl);
        if (t.estilo.empty()) t.estilo = "Arial";
        lf.lfFaceName = sin_blancos_delante(t.estilo);
        lf.lfHeight = clng(h);
        const std::string& k = t.Tipo;
        if (!(k == "1" || k == "5" || k == "6" || k == "7" || k == "11")) {
            Dxf_Texto_X = t.X1 + Insercion.X;
            Dxf_Texto_Y = t.Y1 + Insercion.Y;
        }
        gdi::Superficie* a = area();
        // Has to come before the output: escribe writes in ForeColor and linea sets no colour of
        // its own.
        if (a) a->ForeColor = color;
        if (lf.lfHeight > 0) {
            const gdi::HFONT fuente = gdi::Fuente_Compartida(lf);
            const gdi::HGDIOBJ previa = a ? a->SelectObject(fuente) : 0;
            Repon repon{a, previa, fuente};
            if (lineas.size() < 2) {
                escribe(t.Text, O, color, fuente);
            } else {
                const auto n = static_cast<std::int32_t>(lineas.size());
                // j = 1 takes the last line, nearest O. For "A#B" with Alto 2, B is at 3.6 and A
                // at 6.2, which is also the frame's height.
                for (std::int32_t j = 1; j <= n; ++j)
                    escribe(lineas[static_cast<std::size_t>(n - j)], polar(O, t.Angl, 1.3 * t.Alto * j + t.Alto / 2),
                            color, fuente);
                const P fin{t.X2, t.Y2};
                P T1, T2;
                Segmento_Desplazado(O.x, O.y, fin.x, fin.y, T1.x, T1.y, T2.x, T2.y, -(1.3 * t.Alto * n) - t.Alto / 2);
                linea(O, fin);
                linea(O, T1);
                linea(fin, T2);
                linea(T1, T2);
                if (a) {
                    // Marks the insertion point with a circle whose radius is a quarter of the
                    // letter height, in pixels: Alto 2 at EE 0.1 gives 5.
                    const gdi::POINTAPI c = vista(O);
                    a->Circle(c.x, c.y, t.Alto / 4 / EE);
                }
            }
        } else if (h > 0) {
            linea({t.X1, t.Y1}, polar({t.X1, t.Y1}, t.Angl + 100, h));
        }
    } catch (...) {
        const vlm::ErrorInfo e = vlm::error_de(std::current_exception());
        vlm::informe_errores(vlm::mensaje_de_error("Texto_solo  - Error nº ", e), e.fuente);
    }
}
