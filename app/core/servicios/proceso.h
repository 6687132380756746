#pragma once
// Long processes: busy state, progress, the abort question and message
// pumping. Installed by the main window at start-up; an empty hook skips its
// step (headless runs never ask, never pump).
#include <functional>
#include <string>

namespace vlm {

struct Servicio_Proceso {
    // Busy state on with a caption; flag -1 cancels the running command
    // first, main window.
    std::function<void(const std::string&, int bandera)> Inicia;
    std::function<void()> Finaliza;            // busy state off, main window
    std::function<void(bool)> Lectura;         // read state of file work (progress shown, menus off), main window
    std::function<void(int, int, int, bool)> Progreso;  // progress bar: minimum, maximum, value, shown, main window
    // True when the user asked to stop the running process, main window.
    std::function<bool(const std::string&, long, long)> Pregunta_Abortar;
    // True when the user asked from the keyboard to stop the running long
    // operation (renderers poll it without asking), main window.
    std::function<bool()> Aborto_Pedido;
    // True while busy in a way the autosave must wait for, main window.
    std::function<bool()> Pregunta_Ocupado;
    std::function<void(bool)> Cursor_Ocupado;  // hourglass on/off, main window
    std::function<bool()> Movimiento_Pendiente;  // the pointer moved: give up a read-out, view
    // Lets pending window messages through (the program's DoEvents), at most
    // once every Mensajes_Cada_ms(), never inside a paint, never re-entered;
    // start-up.
    std::function<void()> Atiende_Mensajes;
};

Servicio_Proceso& servicio_proceso();
// Seldom enough by default (15) that the looks cost a long process next to
// nothing; a caller that paces its own looks (a drawing's) sets less
// around its call.
int& Mensajes_Cada_ms();

}  // namespace vlm
