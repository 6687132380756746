// Leader texts and dimensions: where their texts go, what they write back
// into their records, and their arrows, lines and arcs on the view, the PDF
// page and the DXF capture.
#include <algorithm>
#include <cmath>
#include <utility>

#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/topografia.h"
#include "app/render/geometria_vista.h"
#include "app/render/salida.h"
#include "app/render/servicios_render.h"
#include "app/render/textos.h"
#include "app/render/textos_pasos.h"
#include "common/texto.h"

namespace vlm::render::textos {

namespace {

double def_vert() { return Dibujo_Actual.Zm.Def_Vert; }

// Leaves the insertion point for the DXF export with the display offset added, so callers pass
// plain drawing coordinates.
void pon_dxf(const P& p) {
    Dxf_Texto_X = p.x + Insercion.X;
    Dxf_Texto_Y = p.y + Insercion.Y;
}

P medio(const P& a, const P& b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

}  // namespace

// ---- Leaders ----------------------------------------------------------------

void Coloca_Guia(Pasos& s) {
    // Directions run in 400ths of a turn, with 0 along +Y and 100 along +X. A text with Angl 0 is
    // therefore written along 100, and a - 100 points to the side above its letters.
    T_Texto& t = *s.t;
    const P X1{t.X1, t.Y1};
    // In this kind the arrow tip is X1, Y1 and the text starts three heights away along its own
    // direction. In the other the text starts at X1, Y1 and the tip is X3, Y3. Both store the end
    // of the text in X2, Y2.
    if (t.Tipo == "3") {
        s.Pi = polar(X1, t.Angl + 100, 3 * t.Alto);
        s.T = X1;
        const double w = Texto_Ancho(t.Text, t.Alto, t.estilo);
        const P fin = polar(s.Pi, t.Angl + 100, w);
        t.X2 = fin.x;
        t.Y2 = fin.y;
        const double a = acimut(s.Pi, fin);
        pon_dxf(polar(s.Pi, a - 100, 0.1 * t.Alto));
        s.salida = polar(s.Pi, a - 100, t.Alto / 0.6);
        s.E = fin;
    } else {
        const double dv = def_vert();
        double w = Texto_Ancho(t.Text, t.Alto, t.estilo);
        // With Def_Vert above 1, lengths along Y are divided by it: the width of an upright text,
        // or the offsets above a level one. For Def_Vert 10, Alto 2 and Angl 0 the DXF point rises
        // 0.02 instead of 0.2.
        if (dv > 1 && (t.Angl == 100 || t.Angl == 300)) w /= dv;
        const double f = (dv > 1 && t.Angl == 0) ? dv : 1;
        const P fin = polar(X1, t.Angl + 100, w);
        t.X2 = fin.x;
        t.Y2 = fin.y;
        const double a = acimut(X1, fin);
        pon_dxf(polar(X1, a - 100, 0.1 * t.Alto / f));
        s.salida = polar(X1, a - 100, t.Alto / 0.6 / f);
        s.T = {t.X3, t.Y3};
        s.Pi = X1;
        s.E = fin;
    }
    if (dxf()) {
        // The underline and the leader's end sit a little lower for the export.
        const double b = acimut(s.Pi, s.E);
        // b was taken before either end moved, so the shifted underline stays parallel to the
        // text; X2, Y2 keep the unshifted end.
        s.Pi = polar(s.Pi, b + 100, 0.1 * t.Alto);
        s.E = polar(s.E, b + 100, 0.1 * t.Alto);
    }
    // Worked out last, so that the barbs, 10 to either side of the leader, follow the underline's
    // final position.
    const double c = acimut(s.T, s.Pi);
    s.A1 = polar(s.T, c - 10, t.Alto);
    s.A2 = polar(s.T, c + 10, t.Alto);
}

void Simbolos_Guia(Pasos& s) {
    const T_Texto& t = *s.t;
    if (s.bloque) {
        // A block of lines: the leader attaches to the bottom of its frame.
        s.Pi = s.bloque_ini;
        s.E = s.bloque_fin;
    }
    const bool sin_subrayado = def_vert() > 1 && s.Pi.x == s.E.x;
    // The leader must meet the nearer end of the underline. Swapping the ends changes its
    // direction, so the barbs are turned to match.
    if (distancia(s.T, s.E) < distancia(s.T, s.Pi)) {
        std::swap(s.Pi, s.E);
        const double d = acimut(s.T, s.Pi);
        s.A1 = polar(s.T, d - 10, t.Alto);
        s.A2 = polar(s.T, d + 10, t.Alto);
    }
    linea(s.T, s.Pi);
    if (!sin_subrayado) linea(s.Pi, s.E);
    flecha(s.T, s.A1, s.A2, s.pluma);
    if (pdf()) {
        linea_pdf(s.T, s.Pi, s.pluma);
        if (!sin_subrayado) linea_pdf(s.Pi, s.E, s.pluma);
        flecha_pdf(s.T, s.A1, s.A2, s.pluma);
    }
    if (dxf()) {
        // The exported leader starts at the middle of the arrowhead's base instead of the tip, so
        // it does not run through the arrowhead.
        linea_dxf(medio(s.A1, s.A2), s.Pi, s.capa);
        if (!sin_subrayado) linea_dxf(s.Pi, s.E, s.capa);
        flecha_dxf(s.T, s.A1, s.A2, s.capa);
    }
}

// ---- Linear dimensions --------------------------------------------------------

void Coloca_Cota_Alineada(Pasos& s) {
    T_Texto& t = *s.t;
    const P X1{t.X1, t.Y1}, X2{t.X2, t.Y2}, X3{t.X3, t.Y3};
    double a = 0, d = 0;
    Distancia_Acimut_2P(X1.x, X1.y, X2.x, X2.y, a, d);
    t.Text = S_FM0(d, 2);
    const double w = Texto_Ancho(t.Text, t.Alto, t.estilo);
    // Each arrowhead needs one height beside the text: with Alto 2, width 8 and d 10, 12 > 10
    // sends them outside. The flag is only set here, so s must arrive with it cleared.
    if (2 * t.Alto + w > d) s.Flechas_Exteriores = 1;
    // Negative when the text is wider than the dimension, which makes it overhang both ends
    // equally: d 10 and width 12 give -1.
    const double sl = (d - w) / 2;
    t.Angl = a - 100;
    const double h = Distancia_Punto_Segmento(X3.x, X3.y, X1.x, X1.y, X2.x, X2.y);
    s.Q1 = X1;
    s.Q2 = X2;
    if (h < 0.001) {
        s.D1 = X1;
        s.D2 = X2;
        const P S = polar(s.D1, a, sl);
        pon_dxf(polar(S, a - 100, 0.1 * t.Alto));
        s.salida = polar(S, a - 100, 1.5 * t.Alto);
        s.E1 = polar(X1, a - 100, t.Alto / 3 + h);
        s.E2 = polar(X2, a - 100, t.Alto / 3 + h);
    } else {
        // h does not tell the side, so F, the foot of the perpendicular from X3 on the measured
        // line, is found first: b points from F to X3, and both ends move that way by h.
        const P G = polar(X3, a + 100, h);
        P F;
        Interseccion_Rectas(X1.x, X1.y, X2.x, X2.y, X3.x, X3.y, G.x, G.y, F.x, F.y);
        const double b = acimut(F, X3);
        s.D1 = polar(X1, b, h);
        s.D2 = polar(X2, b, h);
        const P S = polar(s.D1, a, sl);
        const P ins = polar(S, a - 100, 0.1 * t.Alto);
        t.Anch_R = ins.x;
        t.long_T = ins.y;
        pon_dxf(ins);
        s.salida = polar(S, a - 100, 2 * t.Alto);
        // The extension lines leave a gap of Alto / 2 at the measured points and pass the
        // dimension line by Alto / 3: with h 6 and Alto 3 they run from 1.5 to 7.
        s.E1 = polar(X1, b, t.Alto / 3 + h);
        s.E2 = polar(X2, b, t.Alto / 3 + h);
        s.Q1 = polar(X1, b, t.Alto / 2);
        s.Q2 = polar(X2, b, t.Alto / 2);
    }
    // K1 and K2 are the arrowhead bases, one height inward from the tips D1 and D2. The L points
    // are the base corners, Alto / 3 apart.
    s.K1 = polar(s.D1, a, t.Alto);
    s.K2 = polar(s.D2, a, -t.Alto);
    s.L1 = polar(s.K1, a + 100, t.Alto / 6);
    s.L1b = polar(s.K1, a + 100, -t.Alto / 6);
    s.L2 = polar(s.K2, a + 100, t.Alto / 6);
    s.L2b = polar(s.K2, a + 100, -t.Alto / 6);
}

void Coloca_Cota_HV(Pasos& s) {
    T_Texto& t = *s.t;
    const bool hor = t.Tipo == "6";
    const double A = t.Alto;
    const double L = hor ? std::abs(t.X1 - t.X2) : std::abs(t.Y1 - t.Y2);
    t.Text = S_FM0(L, 2);
    const double w = Texto_Ancho(t.Text, A, t.estilo);
    if (2 * A + w > L) s.Flechas_Exteriores = 1;
    const double sl = (L - w) / 2;
    s.Q1 = {t.X1, t.Y1};
    s.Q2 = {t.X2, t.Y2};
    P ins;
    if (hor) {
        s.D1 = {t.X1, t.Y3};
        s.D2 = {t.X2, t.Y3};
        // The end with the smaller coordinate decides both the inward side of the arrowheads and
        // the start of the text: X1 30, X2 10 and width 8 give sl 6, so the text spans 16 to 24.
        const bool antes = t.X1 < t.X2;
        s.K1 = {antes ? t.X1 + A : t.X1 - A, t.Y3};
        s.K2 = {antes ? t.X2 - A : t.X2 + A, t.Y3};
        s.L1 = {s.K1.x, s.K1.y + A / 6};
        s.L1b = {s.K1.x, s.K1.y - A / 6};
        s.L2 = {s.K2.x, s.K2.y + A / 6};
        s.L2b = {s.K2.x, s.K2.y - A / 6};
        // The overshoot points away from the measured point, so its side is chosen for each end
        // separately.
        s.E1 = {t.X1, t.Y3 < t.Y1 ? t.Y3 - A / 2 : t.Y3 + A / 2};
        s.E2 = {t.X2, t.Y3 < t.Y2 ? t.Y3 - A / 2 : t.Y3 + A / 2};
        s.salida = {(antes ? t.X1 : t.X2) + sl, t.Y3 + 1.5 * A};
        t.Angl = 0;
        ins = {s.salida.x, t.Y3 + 0.1 * A};
    } else {
        s.D1 = {t.X3, t.Y1};
        s.D2 = {t.X3, t.Y2};
        const bool antes = t.Y1 < t.Y2;
        s.K1 = {t.X3, antes ? t.Y1 + A : t.Y1 - A};
        s.K2 = {t.X3, antes ? t.Y2 - A : t.Y2 + A};
        s.L1 = {s.K1.x + A / 6, s.K1.y};
        s.L1b = {s.K1.x - A / 6, s.K1.y};
        s.L2 = {s.K2.x + A / 6, s.K2.y};
        s.L2b = {s.K2.x - A / 6, s.K2.y};
        s.E1 = {t.X3 < t.X1 ? t.X3 - A / 2 : t.X3 + A / 2, t.Y1};
        s.E2 = {t.X3 < t.X2 ? t.X3 - A / 2 : t.X3 + A / 2, t.Y2};
        s.salida = {t.X3 - 1.5 * A, (antes ? t.Y1 : t.Y2) + sl};
        // At -100 the text is written upward, so it starts from the smaller Y and its upper side
        // faces -X.
        t.Angl = -100;
        ins = {t.X3 - 0.1 * A, s.salida.y};
    }
    // The record keeps the insertion point without the display offset.
    t.Anch_R = ins.x;
    t.long_T = ins.y;
    pon_dxf(ins);
}

void Simbolos_Cota(Pasos& s) {
    const T_Texto& t = *s.t;
    const auto espejo = static_cast<std::int16_t>(s.Flechas_Exteriores == 1 ? 1 : 0);
    flecha(s.L1, s.L1b, s.D1, s.pluma, espejo);
    flecha(s.L2, s.L2b, s.D2, s.pluma, espejo);
    // The copies keep the arrowheads inside.
    if (pdf()) {
        flecha_pdf(s.L1, s.L1b, s.D1, s.pluma);
        flecha_pdf(s.L2, s.L2b, s.D2, s.pluma);
    }
    if (dxf()) {
        flecha_dxf(s.L1, s.L1b, s.D1, s.capa);
        flecha_dxf(s.L2, s.L2b, s.D2, s.capa);
    }
    P a = s.K1, b = s.K2;
    // With inside arrowheads the line stops at their bases; with outside ones it passes both tips
    // by 1.5 heights, c - 200 being the opposite of c.
    if (s.Flechas_Exteriores == 1) {
        const double c = acimut(s.D1, s.D2);
        a = polar(s.D1, c - 200, 1.5 * t.Alto);
        b = polar(s.D2, c, 1.5 * t.Alto);
    }
    linea(a, b);
    linea(s.Q1, s.E1);
    linea(s.Q2, s.E2);
    if (pdf()) {
        linea_pdf(a, b, s.pluma);
        linea_pdf(s.Q1, s.E1, s.pluma);
        linea_pdf(s.Q2, s.E2, s.pluma);
    }
    if (dxf()) {
        linea_dxf(a, b, s.capa);
        linea_dxf(s.Q1, s.E1, s.capa);
        linea_dxf(s.Q2, s.E2, s.capa);
    }
}

// ---- Angular dimension --------------------------------------------------------

void Coloca_Cota_Angular(Pasos& s) {
    T_Texto& t = *s.t;
    s.Pa = {t.X1, t.Y1};
    s.Ea = {t.X2, t.Y2};
    s.M = {t.X3, t.Y3};
    const double h = Distancia_Punto_Segmento(s.M.x, s.M.y, s.Pa.x, s.Pa.y, s.Ea.x, s.Ea.y);
    const double a = acimut(s.Pa, s.Ea);
    double g = a, sg = -1;
    // A chord heading toward -X would turn the text upside down, so the reading direction gets
    // half a turn, and sg flips to keep the start half a width behind M. For a 250, g is 450 and
    // Angl 350.
    if (a >= 200 && a <= 400) {
        g = a + 200;
        sg = 1;
    }
    t.Angl = g - 100;
    // Characters: the text is UTF-8, its length what a user sees.
    std::size_t n = 0;
    // UTF-8 continuation bytes (10xxxxxx) are skipped: 45° takes four bytes and counts as three.
    for (unsigned char c : t.Text)
        if ((c & 0xC0) != 0x80) ++n;
    // The width is estimated at 0.65 heights a character: 8 characters of Alto 2 start 5.2 before
    // M.
    P O = polar(s.M, a, sg * static_cast<double>(n) * t.Alto * 0.65 / 2);
    if (sg == -1) O = polar(O, a - 100, 1.6 * t.Alto);
    s.salida = O;
    pon_dxf(O);
    t.Anch_R = O.x;
    t.long_T = O.y;
    // Three points in line have no circle. The text position is already stored by now, so only the
    // symbols are given up.
    if (h < 0.001) {
        s.degenerada = true;
        return;
    }
    double Xc = 0, Yc = 0, R = 0;
    Circulo_3P_Centro(Xc, Yc, s.Pa.x, s.Pa.y, s.M.x, s.M.y, s.Ea.x, s.Ea.y, R);
    const P C{Xc, Yc};
    const double b1 = acimut(s.Pa, C);
    // At 100 from the radius lies the tangent: the barbs stand 10 to either side of it, and the
    // stub runs along it from 1 to 1.5 heights. The other end uses -100, the opposite sense.
    s.A1 = polar(s.Pa, b1 + 90, t.Alto);
    s.A2 = polar(s.Pa, b1 + 110, t.Alto);
    s.B1 = polar(s.Pa, b1 + 100, t.Alto);
    s.B2 = polar(s.Pa, b1 + 100, 1.5 * t.Alto);
    const double b2 = acimut(s.Ea, C);
    s.A3 = polar(s.Ea, b2 - 110, t.Alto);
    s.A4 = polar(s.Ea, b2 - 90, t.Alto);
    s.B3 = polar(s.Ea, b2 - 100, t.Alto);
    s.B4 = polar(s.Ea, b2 - 100, 1.5 * t.Alto);
}

void Simbolos_Cota_Angular(Pasos& s) {
    // Middle point on the chord: no arc to dimension, the text alone (the
    // symbols would stand at the world origin).
    if (s.degenerada) return;
    auto& arco = servicios_render().Dibuja_Arco_3P;
    if (platform::Superficie* a = servicio_vista().draw; a && arco)
        arco(s.Ea.x, s.Ea.y, s.M.x, s.M.y, s.Pa.x, s.Pa.y, s.pluma, 0, *a, 0);
    // Set after the arc, so that the arrowheads and stubs start from width 1 whatever the arc's
    // service left.
    if (platform::Superficie* a = servicio_vista().draw) a->DrawWidth = 1;
    flecha(s.Pa, s.A1, s.A2, s.pluma);
    flecha(s.Ea, s.A3, s.A4, s.pluma);
    linea(s.B1, s.B2);
    linea(s.B3, s.B4);
    if (pdf()) {
        flecha_pdf(s.Pa, s.A1, s.A2, s.pluma);
        flecha_pdf(s.Ea, s.A3, s.A4, s.pluma);
        linea_pdf(s.B1, s.B2, s.pluma);
        linea_pdf(s.B3, s.B4, s.pluma);
    }
    if (dxf()) {
        flecha_dxf(s.Pa, s.A1, s.A2, s.capa);
        flecha_dxf(s.Ea, s.A3, s.A4, s.capa);
        linea_dxf(s.B1, s.B2, s.capa);
        linea_dxf(s.B3, s.B4, s.capa);
    }
}

}  // namespace vlm::render::textos
