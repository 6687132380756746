/*
 * Draws the cut and fill slopes of a section polyline on both sides of its platform, with a small
 * triangle, figures and a label for each. The four "H/V" settings are parsed first and give each
 * slope its outer end; a first pass then draws the dotted slope lines and a second the solid
 * triangles and texts. Lines go to the surface and, when it is on, to the PDF output, while texts
 * pass through the Texto_solo hook by way of a borrowed slot 0. The surface's pen is saved before
 * the passes and put back after them.
 */
#include "app/render/taludes_vista.h"

#include <cmath>
#include <string>

#include "app/core/model/ranura_cero.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/util/topografia.h"
#include "app/render/salida.h"
#include "app/render/servicios_render.h"
#include "common/registro.h"
#include "common/texto.h"

namespace {

constexpr std::int32_t kRojo = 255;
constexpr double kLargo = 6, kAlto = 0.2, kHueco = 0.2;

// A slope text "H/V" with both numbers above 0; read quietly, since a redraw
// must not stop on a message box.
bool talud(const std::string& t, double& H, double& V) {
    // Split at the first slash: "1/2" gives H = 1 and V = 2. H and V may be written even when the
    // result is false, so callers must test the result.
    const std::size_t p = t.find('/');
    if (p == std::string::npos) return false;
    H = S_Val(std::string_view(t).substr(0, p));
    V = S_Val(std::string_view(t).substr(p + 1));
    return H > 0 && V > 0;
}

std::string ajuste(const char* clave, const char* defecto) {
    return R_Lee_un_dato_en_Win("Velmora", "Seccion Tipo", clave, defecto);
}

struct P {
    double x = 0, y = 0;
};

void linea(vlm::platform::Superficie& caja, P a, P b, std::int32_t ancho_pdf) {
    const vlm::platform::POINTAPI q[2] = {{vlm::Pantalla_X(a.x), vlm::Pantalla_Y(a.y)}, {vlm::Pantalla_X(b.x), vlm::Pantalla_Y(b.y)}};
    caja.Polyline(q, 2);
    // The PDF line receives its own colour and width, since the surface's pen is not passed on;
    // the dotted style does not reach it either.
    if (Pdf_Salida.ON) Api_Linea(q[0].x, q[0].y, q[1].x, q[1].y, kRojo, ancho_pdf);
}

void texto(const std::string& t, P en, double angulo) {
    // Drawn through slot 0, put back after: a redraw never writes the drawing.
    Ranura_Cero_Prestada prestada;
    // The borrowed slot must outlive the hook's call, which is told to draw text 0 and finds it
    // there.
    T_Texto& r = prestada.ranura();
    r.Text = t;
    r.Alto = kAlto;
    r.Angl = angulo;
    if (auto& f = vlm::render::servicios_render().Texto_solo) f(0, en.x, en.y, kRojo);
}

}  // namespace

void Dibuja_Taludes_Pol(vlm::platform::Superficie& caja, std::int32_t i) {
    auto& d = Dibujo_Actual;
    if (i < 1 || i > d.Cn.NoPoli || i > d.Cn.Cn.UBound()) return;
    const auto& c = d.Cn.Cn[static_cast<std::size_t>(i)];
    const std::int32_t n = c.nVer;
    // With 4 vertices the platform edges are vertices 2 and 3; fewer would leave no two distinct
    // inner ones.
    if (n < 4 || n > c.Ver.UBound()) return;
    for (std::int32_t k = 1; k <= n; ++k) {
        const std::int32_t q = c.Ver[static_cast<std::size_t>(k)];
        if (q < 1 || q > d.Pt.nPtos || q > d.Pt.X.UBound()) return;
    }
    // The slopes are drawn from the platform edges; the section's own end
    // points stay as built: a redraw never writes the drawing.
    const auto& X = d.Pt.X;
    const auto& Y = d.Pt.Y;
    const auto v2 = static_cast<std::size_t>(c.Ver[2]), vn = static_cast<std::size_t>(c.Ver[static_cast<std::size_t>(n) - 1]);
    const P P2{X[v2], Y[v2]}, Pn{X[vn], Y[vn]};
    struct Talud {
        std::string texto, titulo;
        bool izquierda, desmonte, valido = false;
        double H = 0, V = 0;
        P fin{};
    } t[4] = {
        {ajuste("Talud desmonte Iz H/V", "1/2"), "Talud Desmonte ", true, true},
        {ajuste("Talud Terraplen Iz H/V", "2/1"), "Talud Terraplen ", true, false},
        {ajuste("Talud desmonte Dc H/V", "1/2"), "Talud Desmonte ", false, true},
        {ajuste("Talud Terraplen Dc H/V", "2/1"), "Talud Terraplen ", false, false},
    };
    for (auto& s : t) {
        s.valido = talud(s.texto, s.H, s.V);
        if (!s.valido) continue;
        const P desde = s.izquierda ? P2 : Pn;
        // Rise per unit outwards. A left cut of "1/2" has k = 2 and heads for (-1, +2) from the
        // edge, so its 6-unit line ends about 2.68 out and 5.37 up.
        const double k = s.V / s.H;
        Punto_en_Direccion(desde.x, desde.y, desde.x + (s.izquierda ? -1 : 1), desde.y + (s.desmonte ? k : -k),
                           kLargo, s.fin.x, s.fin.y);
    }
    const auto pluma = caja.ForeColor;
    const auto ancho = caja.DrawWidth;
    const auto estilo = caja.DrawStyle;
    caja.ForeColor = kRojo;
    caja.DrawStyle = vlm::platform::PS_DOT;
    caja.DrawWidth = 3;
    for (const auto& s : t)
        if (s.valido) linea(caja, s.fin, s.izquierda ? P2 : Pn, 2);
    caja.DrawWidth = 1;
    caja.DrawStyle = vlm::platform::PS_SOLID;
    for (const auto& s : t) {
        if (!s.valido) continue;
        const P E = s.fin;
        // The triangle is built from the outer end back towards the platform, down for a cut and
        // up for a fill. For a left cut of "1/2" its corners lie at (0.2, 0), (1.2, 0) and (1.2,
        // -2) from that end; the undrawn third side runs parallel to the slope line.
        const double lado = s.izquierda ? 1 : -1, sube = s.desmonte ? -1 : 1;
        const P a{E.x + lado * kHueco, E.y}, b{E.x + lado * (kHueco + s.H), E.y}, e{b.x, E.y + sube * s.V};
        linea(caja, a, b, 1);
        linea(caja, b, e, 1);
        const std::string th = vlm::texto_de(s.H), tv = vlm::texto_de(s.V);
        // On the right side the upright leg's figure stands to the left of it, so it starts one
        // text height further back for each character.
        const double L = static_cast<double>(tv.size()), tt = kAlto;
        P en_h, en_v;
        if (s.izquierda && s.desmonte) en_h = {E.x + s.H / 2, E.y + 1.5 * tt}, en_v = {E.x + s.H + 1.5 * tt, E.y - s.V / 2 + 2 * tt};
        if (s.izquierda && !s.desmonte) en_h = {E.x + s.H / 2, E.y - tt / 3}, en_v = {E.x + s.H + 1.5 * tt, E.y + s.V / 2};
        if (!s.izquierda && s.desmonte)
            en_h = {E.x - s.H / 2 - 0.2, E.y + 2 * tt}, en_v = {E.x - s.H - (L + 1) * tt, E.y - s.V / 2 + tt / 2};
        if (!s.izquierda && !s.desmonte)
            en_h = {E.x - s.H / 2 - 0.2, E.y}, en_v = {E.x - s.H - (L + 1) * tt, E.y + s.V / 2 + tt / 2};
        // The figures are written level.
        texto(th, en_h, 0);
        texto(tv, en_v, 0);
        // The label along its slope, reading from left to right.
        const P desde = s.izquierda ? P2 : Pn;
        const double az = Acimut_2P(desde.x, desde.y, E.x, E.y);
        const std::string rotulo = s.titulo + s.texto;
        if (s.izquierda && s.desmonte) {
            texto(rotulo, E, az + 100);
            continue;
        }
        // Offsets the label from its slope line; the sign chooses the side of the line.
        const double corrimiento = s.izquierda ? 0.4 : s.desmonte ? 0.04 : -0.4;
        P x1, x2;
        Segmento_Desplazado(desde.x, desde.y, E.x, E.y, x1.x, x1.y, x2.x, x2.y, corrimiento);
        if (s.izquierda) {
            // On the left the outer end is also the left end, so the text can start there.
            texto(rotulo, x2, az + 100);
            continue;
        }
        // On the right the outer end is where the text finishes, so its start is found by going
        // back its width from there. The cut label is measured with one more space than it is
        // drawn with.
        const double w = Texto_Ancho(s.desmonte ? "Talud Desmonte  " + s.texto : rotulo, kAlto, "Arial");
        P en;
        Punto_en_Direccion(x2.x, x2.y, x1.x, x1.y, w, en.x, en.y);
        texto(rotulo, en, az - 100);
    }
    caja.ForeColor = pluma;
    caja.DrawWidth = ancho;
    caja.DrawStyle = estilo;
}
