/*
 * Draws the rubber bands that follow a moving end point. Dos_puntos_Mueve XORs the figure of the
 * current kind and a cross onto the view, while Dos_puntos_Goma moves an overlay line and adds a
 * dotted parallel with a box giving the length. Under XOR both erase by repeating their last
 * strokes, so Gomas and the Dos_Puntos record remember what was drawn last. A repaint wipes those
 * strokes, and Gomas_Redibujado has to run before the next move, or the erasing pass would leave a
 * ghost.
 */
#include "app/shell/gomas.h"

#include <cmath>

#include "app/commands/estado_interaccion.h"
#include "app/commands/motor_ventana.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/topografia.h"
#include "app/services/anula.h"
#include "app/shell/ayudas_puntero.h"
#include "common/errores.h"
#include "common/texto.h"
#include "platform/gdi/gdi.h"

t_Gomas Gomas;

namespace {

namespace gdi = vlm::platform;

// Under the XOR pen white flips every colour bit, so the same stroke drawn twice restores the
// picture.
const std::int32_t kBlanco = gdi::RGB(255, 255, 255);
const std::int32_t kVerde = gdi::RGB(0, 255, 0);  // palette colour 10
const std::int32_t kGris = gdi::RGB(128, 128, 128);

double px(double X) { return vlm::Pantalla_X(X); }
double py(double Y) { return vlm::Pantalla_Y(Y); }

// The figure of the kind from P1 to Q, white, in the pen already set (XOR).
void figura(gdi::Superficie& c, const std::string& tipo, double X1, double Y1, double QX, double QY) {
    auto segmento = [&] { c.Line(px(X1), py(Y1), px(QX), py(QY), kBlanco); };
    if (tipo == "Rectan" || tipo == "RectanV") {
        c.Caja(px(X1), py(Y1), px(QX), py(QY), kBlanco);
        return;
    }
    if (tipo == "Polign") {
        double az = 0, d = 0;
        Distancia_Acimut_2P(X1, Y1, QX, QY, az, d);
        // Fewer than three sides falls back to a triangle. Angles are in gon, 400 to the turn: 4
        // sides put the vertices at az, az + 100, az + 200 and az + 300, and the pass with i = 4
        // returns to the first to close the figure. The pass with i = 0 only sets the starting
        // vertex.
        const std::int32_t n = Gomas.Lados_Poligono > 2 ? Gomas.Lados_Poligono : 3;
        double ax = 0, ay = 0;
        for (std::int32_t i = 0; i <= n; ++i) {
            double vx = 0, vy = 0;
            Polar_a_XY(X1, Y1, az + 400.0 * i / n, d, vx, vy);
            if (i > 0) c.Line(px(ax), py(ay), px(vx), py(vy), kBlanco);
            ax = vx, ay = vy;
        }
        segmento();
        return;
    }
    if (tipo == "CircCR") {
        c.Circle(px(X1), py(Y1), std::hypot(px(QX) - px(X1), py(QY) - py(Y1)), kBlanco);
        segmento();
        return;
    }
    if (tipo == "Circ2P") {
        // P1 and Q are the ends of a diameter: screen points (10, 20) and (50, 50) give centre
        // (30, 35) and radius 25.
        const double cx = (px(X1) + px(QX)) / 2, cy = (py(Y1) + py(QY)) / 2;
        c.Circle(cx, cy, std::hypot(px(QX) - px(X1), py(QY) - py(Y1)) / 2, kBlanco);
        segmento();
        return;
    }
    // The three-point figures show their segment only, until their
    // geometry is built; anything else is the plain dotted line.
    if (tipo == "Circ3P" || tipo == "Arco3P" || tipo == "EjeAnhc3P" || tipo == "Rectang3P" || tipo == "RectGi3P" ||
        tipo == "VenEnt3P") {
        segmento();
        return;
    }
    // The style is put back afterwards because the cross that follows the figure has to be solid.
    const auto estilo = c.DrawStyle;
    c.DrawStyle = gdi::PS_DOT;
    c.Line(px(X1), py(Y1), px(QX), py(QY), kGris);
    c.DrawStyle = estilo;
}

void cruz(gdi::Superficie& c, double X, double Y) {
    const double x = px(X), y = py(Y);
    c.Line(x - 5, y - 5, x + 5, y + 5, kVerde);
    c.Line(x - 5, y + 5, x + 5, y - 5, kVerde);
}

}  // namespace

// The erasing pass uses the current X1, Y1 and kind, so these must not change while a figure is on
// screen unless Rd is set.
void Dos_puntos_Mueve(double X, double Y) {
    auto& g = Gomas;
    try {
        if (X == g.Goma_Ultimo_X && Y == g.Goma_Ultimo_Y) return;
        g.Goma_Ultimo_X = X;
        g.Goma_Ultimo_Y = Y;
        auto& p = vlm::ordenes::interaccion().Dos_Puntos;
        if (p.ON == 0) return;
        auto* c = vlm::servicio_vista().draw;
        if (!c) return;
        c->DrawMode = gdi::vbXorPen;
        c->DrawStyle = gdi::PS_SOLID;
        p.X2 = X;
        p.Y2 = Y;
        const auto& z = Dibujo_Actual.Zm;
        const std::string& tipo = Estado_Orden.Rectangulo;
        // The old figure can be erased only if the view is still the one it was drawn in and no
        // repaint was flagged. Otherwise the new view is recorded and nothing is erased.
        const bool en_pantalla = z.Ox == p.Ox && z.oY == p.oY && z.EE == p.EE && p.Rd == 0;
        if (en_pantalla) {
            figura(*c, tipo, p.X1, p.Y1, p.aX, p.aY);
        } else {
            p.Ox = z.Ox, p.oY = z.oY, p.EE = z.EE;
            p.Rd = VFalse;
            g.Marca_Visible = false;  // the cross went with the old picture
        }
        figura(*c, tipo, p.X1, p.Y1, p.X2, p.Y2);
        // Old and new crosses share width 3, since XOR cancels only identical strokes.
        c->DrawWidth = 3;
        if (g.Marca_Visible) {
            cruz(*c, p.aX, p.aY);
            g.Marca_Visible = false;
        }
        if (Estado_Orden.Pto_Cerno.Num == 0) {
            cruz(*c, p.X2, p.Y2);
            g.Marca_Visible = true;
        }
        // Back to 1, as the next call draws its figure without setting a width.
        c->DrawWidth = 1;
        p.aX = p.X2;
        p.aY = p.Y2;
        c->Refresh();
        const std::string e = vlm::Trim(vlm::ordenes::interaccion().Indicacion_Pendiente);
        if (!e.empty()) vlm::ordenes::interaccion().Etiqueta_Caption = e + "     ";
    } catch (...) {
        vlm::detail::informa_seguro(vlm::informe_errores, "Dos_puntos_Mueve - Error nº ", std::current_exception());
    }
}

// The text and the midpoint are ready before the surface is checked, so the caller can place its
// box even with nothing to draw on. The pen mode is the caller's, which decides whether the
// strokes appear or vanish.
void Dibuja_Paralela_2P(double X1, double Y1, double X2, double Y2, std::string& Texto, double& Xm, double& Ym) {
    double az = 0, D = 0;
    Acimut_y_Distancia(X1, Y1, X2, Y2, az, D);
    Texto = S_FM0(D, 3);
    // The sign picks the side by azimuth in gon: above 100 up to 300 gives 1, the rest of 0 to 400
    // gives -1, and a value outside gives 0, which lays the parallel on the segment. With az =
    // 150, EE = 2 and Def_Vert = 1, d is 100.
    int s = 0;
    if (az >= 0 && az <= 100) s = -1;
    else if (az > 100 && az <= 300) s = 1;
    else if (az > 300 && az <= 400) s = -1;
    const auto& z = Dibujo_Actual.Zm;
    const double dv = z.Def_Vert != 0 ? z.Def_Vert : 1;
    const double d = s * 50 * z.EE / dv;
    double a1 = 0, b1 = 0, a2 = 0, b2 = 0;
    Segmento_Desplazado(X1, Y1, X2, Y2, a1, b1, a2, b2, d);
    Xm = (a1 + a2) / 2;
    Ym = (b1 + b2) / 2;
    auto* c = vlm::servicio_vista().draw;
    if (!c) return;
    c->DrawStyle = gdi::PS_DOT;
    c->Line(px(a1), py(b1), px(a2), py(b2));
    c->Line(px(X1), py(Y1), px(a1), py(b1));
    c->Line(px(X2), py(Y2), px(a2), py(b2));
    c->DrawStyle = gdi::PS_SOLID;
    c->Circle(px(a1), py(b1), 2);
    c->Circle(px(a2), py(b2), 2);
}

void Dos_puntos_Goma(double X1, double Y1, double X2, double Y2, int Borrar) {
    auto& g = Gomas;
    auto& st = vlm::ordenes::interaccion();
    const char* etapa = "1";
    try {
        if (st.Dibujando) return;
        if (X1 == X2 && Y1 == Y2) return;
        if (g.Goma_Anterior && X2 == g.Goma_Anterior_X2 && Y2 == g.Goma_Anterior_Y2) return;
        auto* c = vlm::servicio_vista().draw;
        if (c) {
            // -1 paints over in the background colour with a wider pen; other values XOR.
            if (Borrar == -1) {
                c->ForeColor = c->BackColor;
                c->DrawMode = gdi::vbCopyPen;
                c->DrawWidth = 2;
                c->DrawStyle = gdi::PS_DOT;
            } else {
                c->DrawMode = gdi::vbXorPen;
                c->DrawWidth = 1;
                c->ForeColor = kGris;
            }
        }
        etapa = "2";
        auto& l = Superposiciones.lineTri1;
        l.X1 = static_cast<std::int16_t>(px(X1));
        l.Y1 = static_cast<std::int16_t>(py(Y1));
        l.X2 = static_cast<std::int16_t>(px(X2));
        l.Y2 = static_cast<std::int16_t>(py(Y2));
        l.Visible = true;
        if (st.Ver_Datos_Pol == 0) {
            etapa = "3";
            auto& t = Superposiciones.TxtDist;
            t.Visible = true;
            std::string texto;
            double xm = 0, ym = 0;
            // Repeats the last parallel to erase it, except after a repaint, when it is no longer
            // there. The text it returns is overwritten by the next call.
            if (!g.Goma_Redibujada && g.Goma_Anterior)
                Dibuja_Paralela_2P(g.Goma_Anterior_X1, g.Goma_Anterior_Y1, g.Goma_Anterior_X2, g.Goma_Anterior_Y2,
                                   texto, xm, ym);
            Dibuja_Paralela_2P(X1, Y1, X2, Y2, texto, xm, ym);
            // The view centres the box on (Left, Top).
            t.Left = px(xm);
            t.Top = py(ym);
            // From stage 2 on the text stays as it is, though the box still follows the line.
            if (Estado_Orden.Etapa_Tecleo < 2) t.Text = texto;
        }
        if (c) c->Refresh();
        g.Goma_Redibujada = false;
        g.Goma_Anterior = true;
        g.Goma_Anterior_X1 = X1, g.Goma_Anterior_Y1 = Y1, g.Goma_Anterior_X2 = X2, g.Goma_Anterior_Y2 = Y2;
    } catch (...) {
        vlm::detail::informa_seguro(vlm::informe_errores, std::string("Dos_punen ") + etapa + " - Error nº ",
                                    std::current_exception());
    }
}

// Each flag makes the next drawing skip its erasing pass, and that drawing then clears it.
void Gomas_Redibujado() {
    auto& p = vlm::ordenes::interaccion().Dos_Puntos;
    if (p.ON != 0) p.Rd = VTrue;
    Gomas.Goma_Redibujada = true;
    Gomas.Marca_Visible = false;
}

namespace vlm {
// Dos_Puntos belongs to the interaction state and is not reset here.
void Gomas_Reinicia() { Gomas = {}; }
}  // namespace vlm
