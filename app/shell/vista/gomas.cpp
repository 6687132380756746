/*
 * Draws the feedback of two- and three-point input on the view's surface and places the overlay
 * lines and read-out boxes beside it. Dos_puntos_Mueve repeats the last figure and cross to erase
 * them, then draws the new ones; Dos_puntos_Goma does the same with the dotted parallel and the
 * angle mark. What was last drawn, and on which view, is kept in Gomas and in the engine's
 * Dos_Puntos. Gomas_Redibujado has to follow a full redraw, or the next erase would put an old
 * figure into the new picture. Pinta_dos_rectas just moves overlay lines and has nothing to erase.
 */
#include "app/shell/vista/gomas.h"

#include <algorithm>
#include <cmath>

#include "app/commands/motor/caja_ordenes.h"
#include "app/commands/construccion/dos_puntos.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/motor_ventana.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/topografia.h"
#include "app/render/circulos_puntos.h"
#include "app/render/geometria_vista.h"
#include "app/render/rectangulos_previa.h"
#include "app/services/anula.h"
#include "app/shell/vista/ayudas_puntero.h"
#include "common/errores.h"
#include "common/texto.h"
#include "platform/gdi/gdi.h"
#include "app/core/servicios/reinicio.h"

t_Gomas Gomas;

namespace {

namespace gdi = vlm::platform;

// In the exclusive-or pen white inverts the colour bits of a pixel, and a second identical stroke
// restores them.
const std::int32_t kBlanco = gdi::RGB(255, 255, 255);
const std::int32_t kVerde = gdi::RGB(0, 255, 0);  // palette colour 10
// With 128 in each channel the exclusive-or pen flips just the top bit, a milder change than white
// gives.
const std::int32_t kGris = gdi::RGB(128, 128, 128);

double px(double X) { return vlm::Pantalla_X(X); }
double py(double Y) { return vlm::Pantalla_Y(Y); }

// The figure of the kind from P1 to Q, white, in the pen already set (XOR);
// the three-point figures pass through P2 = (Pto2_X, Pto2_Y) too. borrando
// tells the three-point rectangles that the figure last shown is redrawn.
void figura(gdi::Superficie& c, const std::string& tipo, double X1, double Y1, double QX, double QY,
            bool borrando) {
    auto segmento = [&] { c.Line(px(X1), py(Y1), px(QX), py(QY), kBlanco); };
    const double X2 = Gomas.Pto2_X, Y2 = Gomas.Pto2_Y;
    if (tipo == "Rectan" || tipo == "RectanV") {
        c.Caja(px(X1), py(Y1), px(QX), py(QY), kBlanco);
        return;
    }
    // Regular polygon centred on P1 with Q as its first vertex. Fewer than 3 sides count as 3.
    if (tipo == "Polign") {
        double az = 0, d = 0;
        Distancia_Acimut_2P(X1, Y1, QX, QY, az, d);
        const std::int32_t n = Gomas.Lados_Poligono > 2 ? Gomas.Lados_Poligono : 3;
        double ax = 0, ay = 0;
        // The loop runs to i = n so that the last side closes on the first vertex; i = 0 just sets
        // the starting point. With 4 sides the azimuths are az, az + 100, + 200, + 300 and + 400
        // grads, a full turn.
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
        // The radius is measured between converted points, in pixels, so the circle passes through
        // Q as shown on the screen.
        c.Circle(px(X1), py(Y1), std::hypot(px(QX) - px(X1), py(QY) - py(Y1)), kBlanco);
        segmento();
        return;
    }
    if (tipo == "Circ2P") {
        const double cx = (px(X1) + px(QX)) / 2, cy = (py(Y1) + py(QY)) / 2;
        c.Circle(cx, cy, std::hypot(px(QX) - px(X1), py(QY) - py(Y1)) / 2, kBlanco);
        segmento();
        return;
    }
    if (tipo == "Circ3P") {
        double xc = 0, yc = 0, r = 0;
        // The radius r returned here is not used: the one drawn is the pixel distance from the
        // centre to Q, which puts the pointer on the circle.
        vlm::render::Circulo_3P_Centro(xc, yc, X2, Y2, X1, Y1, QX, QY, r);
        c.Circle(px(xc), py(yc), std::hypot(px(QX) - px(xc), py(QY) - py(yc)), kBlanco);
        segmento();
        return;
    }
    if (tipo == "Arco3P") {
        // The arc is drawn with the surface's own colour and width set to white and 1; both are
        // put back so that later strokes keep theirs.
        const auto fore = c.ForeColor;
        const auto ancho = c.DrawWidth;
        c.ForeColor = kBlanco;
        c.DrawWidth = 1;
        Dibuja_Arco_3P(QX, QY, X1, Y1, X2, Y2, kBlanco, 0, c);
        c.ForeColor = fore;
        c.DrawWidth = ancho;
        segmento();
        return;
    }
    if (tipo == "EjeAnhc3P" || tipo == "Rectang3P" || tipo == "RectGi3P" || tipo == "VenEnt3P") {
        std::int32_t color = kBlanco, ancho = tipo == "EjeAnhc3P" ? 3 : 1, libre = 0;
        std::int16_t graba = borrando ? 0 : -1;
        // The width is saved because the preview gets the surface itself and may leave another one
        // set.
        const auto previo = c.DrawWidth;
        if (tipo == "EjeAnhc3P" || tipo == "Rectang3P")
            Previa_Rectangulo_3P(QX, QY, X1, Y1, X2, Y2, color, ancho, c, graba, libre);
        else Previa_Rectangulo_Girado_3P(QX, QY, X1, Y1, X2, Y2, color, ancho, c, graba, libre);
        c.DrawWidth = previo;
        segmento();
        return;
    }
    // Anything else is the plain dotted line.
    const auto estilo = c.DrawStyle;
    c.DrawStyle = gdi::PS_DOT;
    c.Line(px(X1), py(Y1), px(QX), py(QY), kGris);
    c.DrawStyle = estilo;
}

// The arms are 5 pixels each way whatever the zoom. Drawing the cross again at the same point,
// with the same width, erases it.
void cruz(gdi::Superficie& c, double X, double Y) {
    const double x = px(X), y = py(Y);
    c.Line(x - 5, y - 5, x + 5, y + 5, kVerde);
    c.Line(x - 5, y + 5, x + 5, y - 5, kVerde);
}

}  // namespace

void Dos_puntos_Mueve(double X, double Y) {
    auto& g = Gomas;
    try {
        if (X == g.Goma_Ultimo_X && Y == g.Goma_Ultimo_Y) return;
        g.Goma_Ultimo_X = X;
        g.Goma_Ultimo_Y = Y;
        // p holds the fixed point (X1, Y1), the pointer (X2, Y2), the end last drawn (aX, aY) and
        // the view it was drawn on (Ox, oY, EE).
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
        // The old figure is still on the picture only if origin and scale are those it was drawn
        // with and no redraw was flagged in Rd. Otherwise repeating it would add a stray figure
        // instead of removing one.
        const bool en_pantalla = z.Ox == p.Ox && z.oY == p.oY && z.EE == p.EE && p.Rd == 0;
        if (en_pantalla) {
            figura(*c, tipo, p.X1, p.Y1, p.aX, p.aY, true);
        } else {
            // The new figure belongs to this view, so the next move can compare against it and
            // erase.
            p.Ox = z.Ox, p.oY = z.oY, p.EE = z.EE;
            p.Rd = VFalse;
            g.Marca_Visible = false;  // the cross went with the old picture
        }
        figura(*c, tipo, p.X1, p.Y1, p.X2, p.Y2, false);
        // Both crosses use width 3: the erasing strokes must cover the same pixels as those that
        // drew the old cross.
        c->DrawWidth = 3;
        // The old cross stands at (aX, aY), so it has to be erased before those take the new
        // position below.
        if (g.Marca_Visible) {
            cruz(*c, p.aX, p.aY);
            g.Marca_Visible = false;
        }
        // With a point number in Pto_Cerno no cross is drawn, and the cleared flag tells the next
        // move that there is none to erase.
        if (Estado_Orden.Pto_Cerno.Num == 0) {
            cruz(*c, p.X2, p.Y2);
            g.Marca_Visible = true;
        }
        c->DrawWidth = 1;
        p.aX = p.X2;
        p.aY = p.Y2;
        c->Refresh();
        const std::string e = vlm::Trim(vlm::ordenes::interaccion().Indicacion_Pendiente);
        if (!e.empty()) {
            vlm::ordenes::interaccion().Etiqueta_Caption = e + "     ";
            Comando_Enciende(e);
        }
    } catch (...) {
        vlm::detail::informa_seguro(vlm::informe_errores, "Dos_puntos_Mueve - Error nº ", std::current_exception());
    }
}

void Dibuja_Paralela_2P(double X1, double Y1, double X2, double Y2, std::string& Texto, double& Xm, double& Ym) {
    double az = 0, D = 0;
    Acimut_y_Distancia(X1, Y1, X2, Y2, az, D);
    Texto = S_FM0(D, 3);
    // Azimuths are grads clockwise from the north, 100 being east. The sign is -1 in the northern
    // half (0 to 100 and above 300 to 400) and +1 in the southern one.
    int s = 0;
    if (az >= 0 && az <= 100) s = -1;
    else if (az > 100 && az <= 300) s = 1;
    else if (az > 300 && az <= 400) s = -1;
    const auto& z = Dibujo_Actual.Zm;
    const double dv = z.Def_Vert != 0 ? z.Def_Vert : 1;
    // 50 pixels turned into drawing units: with EE = 0.5 and dv = 1 the offset is 25 units either
    // way. A zero Def_Vert counts as 1 to keep the division valid.
    const double d = s * 50 * z.EE / dv;
    double a1 = 0, b1 = 0, a2 = 0, b2 = 0;
    Segmento_Desplazado(X1, Y1, X2, Y2, a1, b1, a2, b2, d);
    Xm = (a1 + a2) / 2;
    Ym = (b1 + b2) / 2;
    auto* c = vlm::servicio_vista().draw;
    // Text and middle point are already set here, so the caller can place its box even without a
    // surface.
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
    // Names the step under way, for the error message.
    const char* etapa = "1";
    try {
        if (st.Dibujando) return;
        // A segment of no length has no azimuth to offset or measure.
        if (X1 == X2 && Y1 == Y2) return;
        // The same end as last time is already on the view, unless a redraw
        // (a zoom under way) took it: then it is drawn on the new view.
        if (g.Goma_Anterior && !g.Goma_Redibujada && X2 == g.Goma_Anterior_X2 && Y2 == g.Goma_Anterior_Y2) return;
        auto* c = vlm::servicio_vista().draw;
        if (c) {
            if (Borrar == -1) {
                c->ForeColor = c->BackColor;
                c->DrawMode = gdi::vbCopyPen;
                c->DrawWidth = 2;
                c->DrawStyle = gdi::PS_DOT;
            } else {
                // Exclusive-or mode, so that repeating the previous segment's marks further down
                // removes them.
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
            // The previous marks are drawn again to erase them, unless a redraw already took them.
            // Their text and middle point are discarded: the next call overwrites both, so the
            // order matters.
            if (!g.Goma_Redibujada && g.Goma_Anterior)
                Dibuja_Paralela_2P(g.Goma_Anterior_X1, g.Goma_Anterior_Y1, g.Goma_Anterior_X2, g.Goma_Anterior_Y2,
                                   texto, xm, ym);
            Dibuja_Paralela_2P(X1, Y1, X2, Y2, texto, xm, ym);
            // The view centres the box on (Left, Top).
            t.Left = px(xm);
            t.Top = py(ym);
            // From Etapa_Tecleo 2 on the box keeps its text and only its position follows the
            // pointer.
            if (Estado_Orden.Etapa_Tecleo < 2) t.Text = texto;
            etapa = "4";
            auto& a = Superposiciones.txtAng;
            a.Visible = true;
            std::int16_t libre = 0;
            // Same erase and draw as for the parallel, with the arc of the previous segment first.
            if (!g.Goma_Redibujada && g.Goma_Anterior)
                Angulo_Cota_Arco(g.Goma_Anterior_X1, g.Goma_Anterior_Y1, g.Goma_Anterior_X2, g.Goma_Anterior_Y2,
                                 texto, xm, ym, libre);
            Angulo_Cota_Arco(X1, Y1, X2, Y2, texto, xm, ym, libre);
            a.Left = px(xm);
            a.Top = py(ym);
            if (Estado_Orden.Etapa_Tecleo < 2) a.Text = texto;
        }
        if (c) c->Refresh();
        // Remembered once the marks are drawn: the next call needs these exact ends to erase them
        // and to recognise a repeated end.
        g.Goma_Redibujada = false;
        g.Goma_Anterior = true;
        g.Goma_Anterior_X1 = X1, g.Goma_Anterior_Y1 = Y1, g.Goma_Anterior_X2 = X2, g.Goma_Anterior_Y2 = Y2;
    } catch (...) {
        vlm::detail::informa_seguro(vlm::informe_errores, std::string("Dos_punen ") + etapa + " - Error nº ",
                                    std::current_exception());
    }
}

Cota_Angulo Angulo_Cota_Figura(double X1, double Y1, double X2, double Y2, double EE) {
    Cota_Angulo f;
    double az = 0, d = 0;
    Acimut_y_Distancia(X1, Y1, X2, Y2, az, d);
    f.radio = d;
    Polar_a_XY(X1, Y1, 100, d, f.ex, f.ey);
    double rotulo = 0;
    // The label azimuth is halfway between P2's direction and the east. Azimuth 40 gives an angle
    // of 60 and a label at 70; 180 gives 80 and 140; 350 gives 150 and 425, which is 25 after a
    // full turn.
    if (az <= 100) f.angulo = 100 - az, f.lado = -1, rotulo = az + f.angulo / 2;
    else if (az <= 300) f.angulo = az - 100, f.lado = 1, rotulo = 100 + f.angulo / 2;
    else f.angulo = 500 - az, f.lado = -1, rotulo = az + f.angulo / 2;
    f.texto = S_FM0(f.angulo, 4);
    Polar_a_XY(X1, Y1, rotulo, d, f.lx, f.ly);
    // The arc from P2's direction to E's, or the other way when that way
    // would miss the bisector.
    double a2 = 0, ae = 0, al = 0, r = 0;
    // The three directions are measured back from the points so that they share one range and can
    // be compared; a label azimuth of 425 comes back as 25.
    Acimut_y_Distancia(X1, Y1, X2, Y2, a2, r);
    Acimut_y_Distancia(X1, Y1, f.ex, f.ey, ae, r);
    Acimut_y_Distancia(X1, Y1, f.lx, f.ly, al, r);
    double a0 = a2, a1 = ae;
    // Counter-clockwise means falling azimuth. From 40 to 100 that way goes round through 0 and
    // misses the bisector at 70, so the ends are swapped; from 180 down to 100 it passes 140 and
    // they stay.
    if ((a2 <= ae && al > a2 && al < ae) || (a2 > ae && (al <= ae || al >= a2))) std::swap(a0, a1);
    // Azimuth to counter-clockwise angle from the east: 0 gives 100 grads (a quarter turn), 350
    // gives 150, and 100 gives 400, a full turn rather than 0.
    const auto radianes = [](double a) {
        double g = 400 - a + 100;
        if (g > 400) g -= 400;
        return g * 3.141592654 / 200;
    };
    f.inicio = radianes(a0);
    f.fin = radianes(a1);
    // Done last because the arc test above needs the label still on the bisector. A positive lado
    // raises the label, a negative one lowers it.
    if (std::fabs(f.ly - Y2) < 15 * EE) f.ly += f.lado * 30 * EE;
    return f;
}

void Angulo_Cota_Arco(double X1, double Y1, double X2, double Y2, std::string& Texto, double& Xl, double& Yl,
                      std::int16_t&) {
    // A scale of zero or less counts as 1, since the radius in pixels is divided by it below.
    const double EE = Dibujo_Actual.Zm.EE > 0 ? Dibujo_Actual.Zm.EE : 1;
    const Cota_Angulo f = Angulo_Cota_Figura(X1, Y1, X2, Y2, EE);
    Texto = f.texto;
    Xl = f.lx;
    Yl = f.ly;
    auto* c = vlm::servicio_vista().draw;
    if (!c || f.radio <= 0) return;
    const auto estilo = c->DrawStyle;
    c->DrawStyle = gdi::PS_DOT;
    // The arc counter-clockwise from its start to its end, in short chords.
    double barrido = f.fin - f.inicio;
    // The end may have the smaller angle: from 400 grads to 60 the difference is -340, and a full
    // turn added gives the true sweep of 60.
    if (barrido < 0) barrido += 2 * 3.141592654;
    const double radio_px = f.radio / EE;
    // Chords of about 4 pixels, from 1 to 96 of them: a quarter circle of 100 pixels radius is 157
    // pixels long and takes 39. The same segment at the same scale gives the same chords, as
    // erasing by repetition requires.
    const int pasos = std::clamp(static_cast<int>(radio_px * barrido / 4), 1, 96);
    double ax = X1 + f.radio * std::cos(f.inicio), ay = Y1 + f.radio * std::sin(f.inicio);
    for (int i = 1; i <= pasos && barrido > 0; ++i) {
        const double t = f.inicio + barrido * i / pasos;
        const double bx = X1 + f.radio * std::cos(t), by = Y1 + f.radio * std::sin(t);
        c->Line(px(ax), py(ay), px(bx), py(by));
        ax = bx, ay = by;
    }
    c->Line(px(X1), py(Y1), px(f.ex), py(f.ey));
    c->DrawStyle = gdi::PS_SOLID;
    c->Circle(px(f.ex), py(f.ey), 2);
    c->DrawStyle = estilo;
}

void Pinta_dos_rectas(std::int32_t& p, std::int32_t& q, double X, double Y) {
    const char* paso = "1";
    try {
        auto& e = vlm::ordenes::extremos();
        const auto& d = Dibujo_Actual;
        if (Estado_Orden.Modo_Union == "Unir") {
            const auto& cn = d.Cn;
            // Pol_Activa counts from 1 and is checked against both the polyline count and the
            // array before it is used as an index.
            if (e.Pol_Activa >= 1 && e.Pol_Activa <= cn.NoPoli && e.Pol_Activa <= cn.Cn.UBound()) {
                const auto& r = cn.Cn[static_cast<std::size_t>(e.Pol_Activa)];
                // Only a polyline of two vertices has its end chosen anew at each pointer
                // position; others keep the end already in Pol_Extremo.
                if (r.nVer == 2) Pol_Extremo_Cercano(X, Y);
                const std::int32_t i = e.Pol_Extremo[0] == -1 ? 1 : r.nVer;
                // Both references get the same vertex, which also changes the caller's numbers and
                // makes the p == q test below stop after one line.
                if (i >= 1 && i <= r.Ver.UBound()) p = q = r.Ver[static_cast<std::size_t>(i)];
            }
        }
        const auto x = Punto_X_Lee(p), y = Punto_Y_Lee(p);
        // A point without coordinates leaves the overlay lines as they were.
        if (!x || !y) return;
        paso = "2";
        // Moves an overlay line to whole pixels, cutting off the fraction, and shows it.
        auto pon = [&](Linea_Superpuesta& l, double x1, double y1, double x2, double y2) {
            l.X1 = static_cast<std::int16_t>(px(x1));
            l.Y1 = static_cast<std::int16_t>(py(y1));
            l.X2 = static_cast<std::int16_t>(px(x2));
            l.Y2 = static_cast<std::int16_t>(py(y2));
            l.Visible = true;
        };
        auto& s = Superposiciones;
        pon(s.lineTri1, *x, *y, X, Y);
        paso = "3";
        if (p == q) return;
        const auto qx = Punto_X_Lee(q), qy = Punto_Y_Lee(q);
        if (!qx || !qy) return;
        paso = "4 ";
        pon(s.lineTri0, *qx, *qy, X, Y);
        paso = "5 ";
        if (e.Goma_Doble == 1) pon(s.lineTri2, *qx, *qy, *x, *y);
    } catch (...) {
        vlm::detail::informa_seguro(vlm::informe_errores, std::string("Pinta_dos_rectas en ") + paso + "  - Error nº ",
                                    std::current_exception());
    }
}

// Rd makes the next Dos_puntos_Mueve skip its erase, and Goma_Redibujada does so for
// Dos_puntos_Goma, which then also accepts an unchanged end. Rd is raised only while a two-point
// input is on.
void Gomas_Redibujado() {
    auto& p = vlm::ordenes::interaccion().Dos_Puntos;
    if (p.ON != 0) p.Rd = VTrue;
    Gomas.Goma_Redibujada = true;
    Gomas.Marca_Visible = false;
}

namespace vlm {
// Back to the defaults of t_Gomas, including 4 polygon sides and no marks to erase.
void Gomas_Reinicia() { Gomas = {}; }

namespace {
// Registered while the program's static objects are initialised, before any call from the view.
const bool reinicio_registrado = vlm::Reinicio_Registra(&Gomas_Reinicia);
}  // namespace
// A hook that is already filled is kept, so repeated calls change nothing.
void Gomas_Instala() {
    auto& f = ordenes::fachada();
    if (!f.Pinta_dos_rectas) f.Pinta_dos_rectas = [](std::int32_t& p, std::int32_t& q, double x, double y) {
        ::Pinta_dos_rectas(p, q, x, y);
    };
}
}  // namespace vlm
