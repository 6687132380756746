#pragma once
// The mouse of the drawing area, without a window: the drawing view calls
// these from its press, move and release events with pixel positions of the
// area and the system's button and shift codes (Button 1 left, 2 right,
// 4 middle; Shift bits 1 Shift, 2 Ctrl, 4 Alt); the program itself sends
// Button 10 (a typed point) and -1 (a refresh of the last pointer).
//
// draw_MouseUp is the step machine: it forms the click point (snap, grid,
// ortho, typed distance and angle, typed coordinates), handles the tools
// and the context menu, and hands the click to the step tables
// (pasos_raton.h) on the running command's name. draw_MouseDown starts
// pans, orbit drags, polyline picks and window selections; draw_MouseMove
// gives the snap, cross-hair, rubber bands and previews.
//
// A window selection by clicking empty space starts or ends only while no
// command runs (no two-point input, no point creation): a click of a
// command never selects on the side.
#include <cstdint>
#include <string>

#include "app/commands/motor/motor_ventana.h"

void draw_MouseDown(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y);
void draw_MouseMove(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y);
void draw_MouseUp(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y);

namespace vlm::ordenes {

// Value forms of the three, for the view's event handlers.
inline void Raton_Abajo(int boton, int mayus, float x, float y) {
    std::int16_t b = static_cast<std::int16_t>(boton), s = static_cast<std::int16_t>(mayus);
    draw_MouseDown(b, s, x, y);
}
inline void Raton_Mueve(int boton, int mayus, float x, float y) {
    std::int16_t b = static_cast<std::int16_t>(boton), s = static_cast<std::int16_t>(mayus);
    draw_MouseMove(b, s, x, y);
}
inline void Raton_Arriba(int boton, int mayus, float x, float y) {
    std::int16_t b = static_cast<std::int16_t>(boton), s = static_cast<std::int16_t>(mayus);
    draw_MouseUp(b, s, x, y);
}

// A left release made by the program (a command started on the selection,
// F7): runs the step machine also while the dispatcher is busy.
void Clic_Programa(float x, float y);

// The context menu as the right button shows it.
Menu_Modelo Menu_Raton_Construye();
// The check mark of "Scroll automático", kept between shows.
bool Menu_Scroll_Marcado();
void Menu_Scroll_Marca(bool marcado);

// Grid forcing of a world position (step not above 0 reads 5).
double Forzar_Reja(double v, double paso);

}  // namespace vlm::ordenes
