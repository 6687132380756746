#pragma once
// The view of the drawing area: the state of the view (redraw flags, zoom
// and pan modes, relays, the drag pan) and the operations that change the
// current drawing's view record (fit, step zoom, zoom about a point, key pan,
// drag pan, the wheel and the scroll-bar relays). Qt-free: the widget of the
// drawing area (vista_caja.h) hands its events here, and tests call these
// directly. The zoom and pan modes live in the command engine's state that
// the cancel resets (Estado_Orden: Zoom_Modo is Zoom_Clic_Modo, Zoom_Ventana
// Ventana_Modo, Desplaza the drag pan with Desplaza.Zoom Desplaza_Mano,
// Zoom_Cursor Puntero_Guardado). Sizes come from the plan-view service (Area_Dibujo_Tamaño, else
// the `draw` surface); redraws go through Dibuja_Vista.
#include <cstdint>
#include <functional>
#include <optional>
#include "app/core/servicios/area_dibujo.h"

// Smallest scale of the view, drawing units per pixel, and the zoom range.
inline constexpr double EE_Minimo = 6.633960579e-05;
inline constexpr double Zoom_Maximo = 1500;
inline constexpr double Zoom_Minimo = 0.0001;

struct t_Estado_Vista {
    bool Dibujando = false;            // a full redraw is running
    bool Esc_Pulsado = false;          // the running redraw or long loop must stop
    bool Redibujo_Suspendido = false;  // redraws are suppressed
    bool Vista_Cambiada = false;       // the view changed since its image was saved
    bool Guitarra_Visible = false;     // the data band under profiles is shown
    double Desplazamiento_Bloque[2] = {0, 0};
    float Raton_X = 0, Raton_Y = 0;    // last pointer position over the area, pixels
    bool Raton_En_Barra = false;       // the pointer was last over the daz bar
    std::int16_t Menu_Pagina = 1;      // page of the menu bar, 1..15
    std::int32_t Relevo_VScroll1 = 5000, Relevo_VscrZoom = 5000, Relevo_HScroll1 = 5000;  // stored values
    double Duracion_Redibujo = 0;      // seconds of the last full redraw
    bool Vista_3D = false;             // the 3D view is on (rotation steps are its own)
};

extern t_Estado_Vista Estado_Vista;

// Size of the drawing area in pixels (0 x 0 when there is none).
void Area_Dibujo(double& ancho, double& alto);

// The full redraw through the plan-view service, with the stop signal:
// nothing while redraws are suppressed; a redraw that starts while another
// runs makes that one stop (Esc_Pulsado). Counts and times it.
void Dibuja_Vista();
// The thin wrappers of the main window.
void Dibuja_Todo(bool Rapido);  // fast contours first when Rapido
void Dibuja_Simple();
void Dibujo_Borra_Imagen();

// Fitted scale F: the larger of LonX / DrawX and LonY / DrawY (0 when the
// area has no size).
double Escala_Ajustada(double LonX, double LonY, double DrawX, double DrawY);

// Fits the view to the extents, recomputed first, and centres them; Zoom 1.
// No redraw.
void Vista_Ajusta_Extension();
// Modo 0 out by 1.5, 1 in by 1.5, 2 fit; redraws unless NoRedibujar.
void Zoom_dibuja(std::int16_t Modo, bool NoRedibujar);
// Zoom by 1.3 about the pixel (X, Y): Modo 2 out, any other in. The world
// point under the pixel stays under it. Redraws and saves the image.
void Zoom_por(float X, float Y, std::int32_t Modo);
// Key pan and 3D steps 1..11 (commands 9351..9372); 6 and 10 do nothing.
void Dibujar(std::int32_t n);
// Moves the view by a drag of (dx, dy) screen pixels: Ox -= EE dx, oY += EE
// dy. False (and nothing changed) for no motion.
bool Desplaza_Vista(std::int32_t dx, std::int32_t dy);
// End of a drag pan at the screen position (x, y): moves the view, redraws,
// saves the image; the drag ends.
void DRAW_DESPLAZA(std::int32_t x, std::int32_t y);

// Modes.
void Zoom_Modo_Inicia(std::int32_t Modo);
void Zoom_Ventana_Inicia();
void Desplaza_Modo_Inicia();
// Zoom to the window of two world corners (the end of the zoom-window mode).
void Zoom_Ventana(double X1, double Y1, double X2, double Y2);

// The wheel: one report of the wheel control (zDelta < 0 towards the user)
// at the pixel (X, Y) of the drawing area. Steps the relay VScroll1 by 5
// and runs its change; stops a running redraw and repaints once at the end.
void Rueda_Gira(std::int32_t zDelta, float X, float Y);
// Change of the relay VScroll1 to `valor`: zooms about the last pointer
// position (5001 or more out, below 5000 in); returns the value the relay
// is set back to (5000 after a zoom step beyond 5002 / at most 4997).
std::int32_t VScroll1_Change(std::int32_t valor);
// Changes of the pan relays: the key code and shift state they stand for
// (keypad 2/8 for VscrZoom, 6/4 for HScroll1), none at rest.
struct Tecla_Relevo {
    std::int16_t codigo = 0, shift = 0;
};
std::optional<Tecla_Relevo> VscrZoom_Change(std::int32_t valor);
std::optional<Tecla_Relevo> HScroll1_Change(std::int32_t valor);

namespace vlm {
// The state above back to start.
void Estado_Vista_Reinicia();
Servicios_Vista_Dibujo& servicios_vista_dibujo();
}  // namespace vlm
