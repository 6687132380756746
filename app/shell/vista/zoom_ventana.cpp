/*
 * Turns two clicks into a new view record. The corners are kept in world units, each converted
 * from its pixel as it arrives: Zoom_Ventana_Clic takes the first and on the second calls
 * Zoom_Ventana_Haz, while Zoom_Ventana_Goma moves the rectangle in between. They share
 * Zoom_Ventana_Estado and work only with Estado_Orden.Zoom_Ventana set. Because the rectangle is
 * erased by drawing it again, the state also keeps the view it was drawn in, and
 * Zoom_Ventana_Redibujado marks it as gone.
 */
#include "app/shell/vista/zoom_ventana.h"

#include <algorithm>
#include <cmath>

#include "app/commands/motor/motor_ventana.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/model/transformadas.h"
#include "app/core/servicios/vista.h"
#include "app/render/escalas_vista.h"
#include "app/services/anula.h"
#include "app/shell/vista/ayudas_puntero.h"
#include "app/shell/vista/vista_zoom.h"
#include "platform/gdi/gdi.h"
#include "app/core/servicios/reinicio.h"

t_Zoom_Ventana Zoom_Ventana_Estado;

namespace {

namespace gdi = vlm::platform;

// The rectangle between the corners in the exclusive-or pen, white.
void rectangulo_xor() {
    auto* caja = vlm::servicio_vista().draw;
    if (!caja) return;
    const auto& s = Zoom_Ventana_Estado;
    // The surface serves other drawing too, so its pen mode and width are kept and put back.
    const auto modo = caja->DrawMode;
    const auto ancho = caja->DrawWidth;
    caja->DrawMode = gdi::vbXorPen;
    caja->DrawWidth = 1;
    // The corners go through the current view here, so a second call hits the same pixels only
    // while the view is the one of the first call.
    caja->Caja(vlm::Pantalla_X(s.Zoom_X1), vlm::Pantalla_Y(s.Zoom_Y1), vlm::Pantalla_X(s.Zoom_X2),
               vlm::Pantalla_Y(s.Zoom_Y2), gdi::RGB(255, 255, 255));
    caja->DrawMode = modo;
    caja->DrawWidth = ancho;
    caja->Refresh();
}

// Runs before a new rectangle is drawn: rectangulo_en_pantalla compares the view with this copy.
void vista_guarda() {
    auto& s = Zoom_Ventana_Estado;
    const auto& z = Dibujo_Actual.Zm;
    s.Zoom_Vista_Ox = z.Ox;
    s.Zoom_Vista_oY = z.oY;
    s.Zoom_Vista_EE = z.EE;
    s.Zoom_Redibujado = false;
}

// The rectangle on the picture is the one last drawn only when the view has
// not moved and the area was not redrawn since.
bool rectangulo_en_pantalla() {
    const auto& s = Zoom_Ventana_Estado;
    const auto& z = Dibujo_Actual.Zm;
    // Exact comparison is right: the saved numbers are plain copies. Drawing again after the image
    // was replaced would add a rectangle instead of removing one.
    return s.Rectangulo_Visible && !s.Zoom_Redibujado && z.Ox == s.Zoom_Vista_Ox && z.oY == s.Zoom_Vista_oY &&
           z.EE == s.Zoom_Vista_EE;
}

void cruz(bool visible) {
    if (!Cursor_Activado) return;
    Superposiciones.LineH.Visible = visible;
    Superposiciones.LineV.Visible = visible;
}

void puntero_repon() {
    if (auto& f = vlm::servicios_vista_dibujo().Puntero_Pon) f(Estado_Orden.Zoom_Cursor);
}

}  // namespace

void Zoom_Ventana_Clic(float x, float y) {
    auto& s = Zoom_Ventana_Estado;
    if (!Estado_Orden.Zoom_Ventana) {
        // A corner left over from a cancelled zoom is dropped here.
        s.Zoom_Esquina = false;
        return;
    }
    if (!s.Zoom_Esquina) {
        cruz(false);
        s.Zoom_X1 = s.Zoom_X2 = Pantalla_a_X(x);
        s.Zoom_Y1 = s.Zoom_Y2 = Pantalla_a_Y(y);
        s.Zoom_Esquina = true;
        s.Rectangulo_Visible = false;
        vista_guarda();
        return;
    }
    s.Zoom_X2 = Pantalla_a_X(x);
    s.Zoom_Y2 = Pantalla_a_Y(y);
    Zoom_Ventana_Haz();
    cruz(true);
    puntero_repon();
}

void Zoom_Ventana_Goma(float x, float y) {
    auto& s = Zoom_Ventana_Estado;
    if (!Estado_Orden.Zoom_Ventana || !s.Zoom_Esquina) return;
    if (auto& f = vlm::servicios_vista_dibujo().Puntero_Pon) f(0);
    // The old rectangle must go before X2 and Y2 change, as they are what it is drawn from.
    if (rectangulo_en_pantalla()) rectangulo_xor();  // the old one off
    vista_guarda();
    s.Zoom_X2 = Pantalla_a_X(x);
    s.Zoom_Y2 = Pantalla_a_Y(y);
    rectangulo_xor();
    s.Rectangulo_Visible = true;
    if (auto& f = vlm::ordenes::fachada().Etiqueta) f(2, "indica final ventana...");
}

void Zoom_Ventana_Haz() {
    auto& s = Zoom_Ventana_Estado;
    if (!s.Zoom_Esquina || !Estado_Orden.Zoom_Ventana) return;
    // Cleared first, so the mode ends even when the window is rejected below.
    Estado_Orden.Zoom_Ventana = false;
    if (rectangulo_en_pantalla()) rectangulo_xor();
    s.Rectangulo_Visible = false;
    s.Zoom_Esquina = false;
    const double x1 = std::min(s.Zoom_X1, s.Zoom_X2), x2 = std::max(s.Zoom_X1, s.Zoom_X2);
    const double y1 = std::min(s.Zoom_Y1, s.Zoom_Y2), y2 = std::max(s.Zoom_Y1, s.Zoom_Y2);
    auto& z = Dibujo_Actual.Zm;
    double w = 0, h = 0;
    Area_Dibujo(w, h);
    const double dv = z.Def_Vert != 0 ? z.Def_Vert : 1;
    // One EE serves both axes, so the height is divided by the vertical factor. With 800 x 600
    // pixels and Def_Vert 10, DrawY is 60; a window of 400 x 12 units gives EE = max(0.5, 0.2) =
    // 0.5.
    const double DrawX = w, DrawY = h / dv;
    const double dX = x2 - x1, dY = y2 - y1;
    // A window without size or outside the numbers leaves the view as it is.
    if (!(DrawX > 0) || !(DrawY > 0) || !std::isfinite(dX) || !std::isfinite(dY)) return;
    // The larger ratio, so that neither side of the window is cut off.
    double EE = std::max(dX / DrawX, dY / DrawY);
    // The negated test also catches a value that is not a number.
    if (!(EE >= EE_Minimo)) EE = EE_Minimo;
    const double F = Escala_Ajustada(z.LonX, z.LonY, w, dv > 1 ? h : vlm::render::Alto_Libre_de_Escala(h));
    z.EE = EE;
    // Zoom is relative to the fitted scale: EE 0.5 with F 2 gives 0.25. The limits act on Zoom,
    // not on EE; without a fitted scale the old Zoom stays.
    if (F > 0) z.Zoom = std::clamp(EE / F, Zoom_Minimo, Zoom_Maximo);
    z.DrawX = DrawX;
    z.DrawY = DrawY;
    z.Ox = x1;
    // Puts y2 at the far end of the visible height: oY + DrawY * EE = y2.
    z.oY = y2 - DrawY * EE;
    Estado_Vista.Vista_Cambiada = true;
    Vista_Estado.Imagen_Caducada = true;
    if (auto* caja = vlm::servicio_vista().draw) caja->DrawMode = gdi::vbCopyPen;
    Dibuja_Vista();
}

void Zoom_Ventana_Redibujado() {
    // Zoom_Ventana_Haz clears Zoom_Esquina before its own redraw, so that one sets no mark.
    if (Zoom_Ventana_Estado.Zoom_Esquina) Zoom_Ventana_Estado.Zoom_Redibujado = true;
}

namespace vlm {
void Zoom_Ventana_Reinicia() { Zoom_Ventana_Estado = {}; }

namespace {
// The constant exists for the call in its initialiser, which registers the reset at program start.
const bool reinicio_registrado = vlm::Reinicio_Registra(&Zoom_Ventana_Reinicia);
}  // namespace
}  // namespace vlm
