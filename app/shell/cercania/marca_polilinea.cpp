/*
 * Marks a polyline on the drawing surface by stroking its vertices in screen pixels, with pen
 * modes and widths chosen by the marking mode and the polyline's type. In mode 0 it also measures
 * the side held in Pol_Cercana_Estado, so the pick has to fill that state first. The side's
 * length, slope and small dimension go into the shared record Marca_Pol as positions, texts and
 * visible flags; the dimension is not painted here. The last two functions start the command that
 * deletes a polyline and carry out the deletion.
 */
#include "app/shell/cercania/marca_polilinea.h"

#include <cmath>
#include <exception>
#include <vector>

#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/core/entities/borrar.h"
#include "app/core/entities/puntos.h"
#include "app/core/entities/vista3d.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/error_informe.h"
#include "app/core/util/topografia.h"
#include "app/render/servicios_render.h"
#include "app/services/anula.h"
#include "app/shell/cercania/pol_cercana.h"
#include "app/shell/cercania/pto_cercano.h"
#include "app/shell/vista/vista_zoom.h"
#include "common/errores.h"
#include "common/texto.h"
#include "app/core/servicios/reinicio.h"

namespace vlm::cercania {

t_Marca_Polilinea Marca_Pol;
void Marca_Pol_Reinicia() { Marca_Pol = t_Marca_Polilinea{}; }

namespace {
// The constant exists for its initialiser, which registers the reset during static initialisation.
const bool reinicio_registrado = vlm::Reinicio_Registra(&Marca_Pol_Reinicia);
}  // namespace

// Clears only the visible flags; positions and caption stay until cota_lado writes them again.
void Cota_Lado_Oculta() {
    for (auto& s : Marca_Pol.ShpC) s.Visible = false;
    for (auto& l : Marca_Pol.LinC) l.Visible = false;
    Marca_Pol.labTxt.Visible = false;
}

namespace gdi = vlm::platform;

std::int32_t Ancho_Marca(float grosor, std::int32_t tipo) {
    auto w = static_cast<std::int32_t>(std::nearbyint(static_cast<double>(grosor)));
    if (w <= 0) w = 1;
    if (tipo == -200 && w < 3) w = 3;
    return w;
}

namespace {

constexpr double kPi = 3.14159265358979323846;
// Colours are &HBBGGRR, so 0xFF0000 is blue, not red.
constexpr std::int32_t Blanco = 0xFFFFFF, Azul = 0xFF0000, Gris = 0x808080, Asa = 0xFFBC00;

bool rasante(std::int32_t t) { return t == -400 || t == -500 || t == -600; }

// Point numbers start at 1. The count and both array bounds are tested because the arrays may be
// shorter than the count says.
bool punto(std::int32_t p) {
    const auto& pt = Dibujo_Actual.Pt;
    return p >= 1 && p <= pt.nPtos && p <= pt.X.UBound() && p <= pt.Y.UBound();
}

// The side of the last pick: its plan length and, outside 3D, its slope.
// False when the marking ends here (a two-point input is under way).
bool lado_longitud() {
    auto& m = Marca_Pol;
    // Cleared before any return, so a side that cannot be measured reads 0 and not the previous
    // side's length.
    m.Lado_Longitud = 0;
    if (Estado_Orden.Dos_Puntos_En_Curso) return false;
    const auto& e = Pol_Cercana_Estado;
    // Missing ends still return true: the marking goes on with length 0, which is why cota_lado
    // tests both points again.
    if (!punto(e.Seg_Pto1) || !punto(e.Seg_Pto2)) return true;
    const auto P1 = static_cast<std::size_t>(e.Seg_Pto1), P2 = static_cast<std::size_t>(e.Seg_Pto2);
    if (Vista_3D.ON) {
        // In 3D the length comes from the plan arrays instead of Pt; an end beyond the shorter of
        // them leaves it at 0.
        const std::int32_t u = std::min(X_Planta.UBound(), Y_Planta.UBound());
        if (e.Seg_Pto1 <= u && e.Seg_Pto2 <= u)
            m.Lado_Longitud = std::hypot(X_Planta[P1] - X_Planta[P2], Y_Planta[P1] - Y_Planta[P2]);
        return true;
    }
    const auto& d = Dibujo_Actual.Pt;
    const double dx = d.X[P1] - d.X[P2], dy = d.Y[P1] - d.Y[P2];
    m.Lado_Longitud = std::sqrt(dx * dx + dy * dy);
    // A side with equal X would divide by zero, so its slope is given as 0.
    m.Lado_Pendiente = dx == 0 ? 0 : dy / dx;
    return true;
}

// The small dimension of the side, 22-pixel units, beside it on the side
// away from the azimuth's half turn.
void cota_lado() {
    if (!lado_longitud()) return;
    const auto& e = Pol_Cercana_Estado;
    if (!punto(e.Seg_Pto1) || !punto(e.Seg_Pto2)) return;
    auto& m = Marca_Pol;
    const auto& d = Dibujo_Actual.Pt;
    constexpr double k = 22;
    double ax = Pantalla_X(d.X[e.Seg_Pto1]), ay = Pantalla_Y(d.Y[e.Seg_Pto1]);
    double bx = Pantalla_X(d.X[e.Seg_Pto2]), by = Pantalla_Y(d.Y[e.Seg_Pto2]);
    double az = 0, dist = 0;
    Acimut_y_Distancia(ax, ay, bx, by, az, dist);
    // Angles are in grads, 400 to the turn. Ends and azimuth turn together, so the direction still
    // runs from a to b. An azimuth of 100 becomes 300, th is then 200 grads and u is (0, -1),
    // which puts the dimension 66 pixels towards smaller Y. With az from 200 up to 400, uy is
    // never positive, so the dimension does not fall on the larger Y side.
    if (az < 200) {
        az += 200;
        std::swap(ax, bx);
        std::swap(ay, by);
    }
    const double th = (az - 100) * kPi / 200, ph = az * kPi / 200;
    const double ux = std::sin(th), uy = std::cos(th), vx = std::sin(ph), vy = std::cos(ph);
    const double a1x = ax + 3 * k * ux, a1y = ay + 3 * k * uy, b1x = bx + 3 * k * ux, b1y = by + 3 * k * uy;
    m.ShpC[0].Left = a1x - 4, m.ShpC[0].Top = a1y - 4, m.ShpC[0].Width = 8, m.ShpC[0].Height = 8;
    m.ShpC[1].Left = b1x - 4, m.ShpC[1].Top = b1y - 4, m.ShpC[1].Width = 8, m.ShpC[1].Height = 8;
    // The extension lines run 88 pixels from the side, 22 past the dimension line, which itself
    // overshoots both ends by 22.
    m.LinC[0] = {ax, ay, a1x + k * ux, a1y + k * uy, true, true};
    m.LinC[1] = {bx, by, b1x + k * ux, b1y + k * uy, true, true};
    m.LinC[2] = {a1x - k * vx, a1y - k * vy, b1x + k * vx, b1y + k * vy, true, true};
    m.ShpC[0].Visible = m.ShpC[1].Visible = true;
    auto& t = m.labTxt;
    t.Visible = true;
    t.Top = (a1y + b1y) / 2 - t.Height / 2;
    t.Left = (a1x + b1x) / 2 - t.Width / 2;
    t.Caption = S_FM0(m.Lado_Longitud, 3);
    t.Width = 7.0 * static_cast<double>(t.Caption.size()) + 4;  // sizes itself to the caption
}

void asas(gdi::Superficie& c, const std::vector<gdi::POINTAPI>& p) {
    for (const auto& q : p) {
        c.Caja(q.x - 5, q.y - 5, q.x + 5, q.y + 5, Blanco, false);
        c.Caja(q.x - 4, q.y - 4, q.x + 4, q.y + 4, Asa, true);
    }
}

}  // namespace

// A null caja means the view's own surface. With no surface at all nothing is stroked, but mode 0
// still measures the side. Modes other than 0, 3, 4 and 7 only refresh.
void Polilinea_Señala(std::int32_t n, std::int16_t Modo_Señal, std::int16_t Sin_Acotar, gdi::Superficie* caja) {
    try {
        auto& d = Dibujo_Actual;
        if (n < 1 || n > d.Cn.NoPoli || n > d.Cn.Cn.UBound()) return;
        gdi::Superficie* s = caja ? caja : servicio_vista().draw;
        if (s) {
            s->AutoRedraw = true;
            s->DrawMode = gdi::vbXorPen;
        }
        const udt_Conexion& cn = d.Cn.Cn[static_cast<std::size_t>(n)];
        if (cn.Capa == 0 || cn.Capa > d.Cp.nocap || cn.Capa < 0 || cn.Capa > d.Cp.Capas.UBound()) return;
        const udt_capa& capa = d.Cp.Capas[static_cast<std::size_t>(cn.Capa)];
        // A colour of 0 counts as unset and falls back to the layer's. Only mode 0 uses c; the
        // other modes take the layer colour directly.
        const std::int32_t c = cn.col > 0 ? cn.col : capa.Color;
        // Slot 0 of Ver holds the type and the vertices start at slot 1.
        const std::int32_t tipo = cn.Ver.UBound() >= 0 ? cn.Ver[0] : 0;
        std::vector<gdi::POINTAPI> p;
        const std::int32_t nv = std::min(cn.nVer, cn.Ver.UBound());
        for (std::int32_t k = 1; k <= nv; ++k) {
            const std::int32_t v = cn.Ver[static_cast<std::size_t>(k)];
            if (!punto(v)) continue;  // a vertex without its point is left out of the stroke
            p.push_back({Pantalla_X(d.Pt.X[static_cast<std::size_t>(v)]), Pantalla_Y(d.Pt.Y[static_cast<std::size_t>(v)])});
        }
        const std::int32_t w = Ancho_Marca(capa.grosor, tipo);
        const bool curva = tipo >= 2 && tipo <= 5;
        const auto linea = [&] {
            if (s && !p.empty()) s->Polyline(p.data(), static_cast<std::int32_t>(p.size()));
        };
        if (s && curva) s->DrawStyle = gdi::PS_DOT;
        switch (Modo_Señal) {
            case 0: {
                // Types 2 to 5 skip this block, so their single dotted stroke below keeps the
                // exclusive-or pen set at the top. The others get a wide inverted halo with a copy
                // stroke over it: weight 2 gives a halo of 5 under a stroke of 2.
                if (!curva && s) {
                    s->DrawMode = gdi::vbXorPen;
                    s->ForeColor = Blanco;
                    s->DrawWidth = rasante(tipo) ? 6 : w + 3;
                    linea();
                    // The hook runs while the pen is still the wide exclusive-or one, before copy
                    // mode returns.
                    if (tipo >= -3200 && tipo <= -3001) {
                        if (auto& f = vlm::render::servicios_render().Clo_Pinta_Resaltado) f(n);
                    }
                    s->DrawMode = gdi::vbCopyPen;
                    s->DrawWidth = w;
                }
                if (s) {
                    s->ForeColor = c > 0 ? c : Blanco;
                    linea();
                }
                const bool mover = vlm::ordenes::interaccion().Pto_Mover != 0;
                // Both branches measure the side, since cota_lado begins with lado_longitud.
                if (Marca_Pol.Acotar_Lado && Sin_Acotar == 0 && !mover) cota_lado();
                else if (!lado_longitud()) return;
                if (s) {
                    s->DrawWidth = 1;
                    s->DrawStyle = gdi::PS_SOLID;
                }
                break;
            }
            case 3:
                if (!s) break;
                s->DrawMode = gdi::vbXorPen;
                s->ForeColor = Azul;
                s->DrawWidth = w + 3;
                linea();
                s->DrawMode = gdi::vbCopyPen;
                s->DrawWidth = rasante(tipo) ? 6 : w + 1;
                s->ForeColor = capa.Color;
                linea();
                // Back to width 1 so the handle boxes are not outlined with the thick pen.
                s->DrawWidth = 1;
                asas(*s, p);
                break;
            case 4: {
                if (!s) break;
                s->ForeColor = capa.Color;
                std::int32_t a = 3;
                // This mode keeps the exclusive-or pen from the top. Weights up to 3 give width 3
                // and a weight of 4 gives 6; the two tests below then override the width whatever
                // the weight, so they must come last.
                if (capa.grosor > 3) a = static_cast<std::int32_t>(std::nearbyint(capa.grosor + 2.0));
                if (rasante(tipo)) a = 6;
                if (tipo == -200) a = 5;
                s->DrawWidth = a;
                linea();
                s->DrawWidth = 1;
                asas(*s, p);
                break;
            }
            case 7:
                if (!s) break;
                s->DrawMode = gdi::vbXorPen;
                s->ForeColor = Gris;
                s->DrawWidth = w + 3;
                linea();
                s->DrawMode = gdi::vbCopyPen;
                s->DrawWidth = w + 1;
                s->ForeColor = capa.Color;
                linea();
                break;
            default: break;
        }
        if (s) s->Refresh();
    } catch (...) {
        // The hover marks on every mouse move: its failures go to the log.
        Registro_Busqueda(mensaje_de_error("Polilinea_Señala  - Error nº ", error_de(std::current_exception())));
    }
}

void Borra_Pol_y_Puntos_Inicia() {
    std::int16_t cancelado = 0;
    Iniciar("POL", "BorraPolilinea_Y_puntos", "Pol", cancelado, 0, "", "");
}

// The picking indexes are invalidated after the deletion because they were built with the polyline
// still present. n is passed on by reference, so callers should not rely on its value afterwards.
void Borra_Pol_y_Puntos(std::int32_t& n) {
    Elimina_polilínea(n);
    Indices_Cercania_Invalida();
    Dibuja_Vista();
}

}  // namespace vlm::cercania
