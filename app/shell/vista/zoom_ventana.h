#pragma once
// The two-click zoom window of the drawing area: the first click fixes a
// corner, a rubber rectangle drawn with the exclusive-or pen on the view's
// surface follows the pointer (drawing it again erases it, so the image
// underneath is never redrawn), and the second click makes the rectangle
// the view. The tool is on while Estado_Orden.Zoom_Ventana is set
// (Zoom_Ventana_Inicia, vista_zoom.h); the cancel switches it off.
#include <cstdint>

struct t_Zoom_Ventana {
    bool Zoom_Esquina = false;      // the first corner was given
    double Zoom_X1 = 0, Zoom_Y1 = 0, Zoom_X2 = 0, Zoom_Y2 = 0;  // world corners
    double Zoom_Vista_Ox = 0, Zoom_Vista_oY = 0, Zoom_Vista_EE = 0;  // view when the rectangle was drawn
    bool Zoom_Redibujado = false;   // the area was redrawn since: the rectangle is gone
    bool Rectangulo_Visible = false;
};
extern t_Zoom_Ventana Zoom_Ventana_Estado;

// A left click at pixel (x, y) while the tool is on: the first corner, or
// the second and the window applied.
void Zoom_Ventana_Clic(float x, float y);
// A pointer move at pixel (x, y) once the first corner is set: the rubber
// rectangle from it to the pointer.
void Zoom_Ventana_Goma(float x, float y);
// Applies the window of the two corners: the scale is the larger of
// dX / DrawX and dY / DrawY (at least EE_Minimo) so that the whole window
// shows; its left edge on the area's left edge and its daz edge on the
// area's daz edge. Only with the tool on and both corners given.
void Zoom_Ventana_Haz();
// The full redraw tells the tool its rectangle is gone.
void Zoom_Ventana_Redibujado();

namespace vlm {
// The tool's state back to start (no corner).
void Zoom_Ventana_Reinicia();
}
