#pragma once
// The branches of the commands that the main window and its drawing view
// carry out: deleting the selection, leaving the program, the zoom and pan
// tools, the side panel, the dynamic input, the zoom of every drawing, the
// key pan steps and the background colour.
// Qt-free: what only the window can do comes in as hooks (unset: skipped).
#include <functional>

namespace vlm {

struct Ordenes_Ventana {
    std::function<bool()> Salir;          // 1701: the window closed with its questions; true when it closed
    std::function<void()> Lateral;        // 1821: the side panel shown or hidden
    std::function<void()> Color_Fondo;    // 9892: the background colour chosen
    std::function<void()> Entrada_Dinamica;  // 1891: after the switch, its icon shows it
};

void Instala_Ordenes_Ventana(Ordenes_Ventana ventana);

}  // namespace vlm
