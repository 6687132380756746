#pragma once
// The previews the mouse move shows of what the next click of the running
// command would do: the command previews inside the two-point input (their
// rows on the route Ruta::Previa_Orden, by command name) behind a guard
// that never runs two at a time, and the previews after the rubber band
// (Ruta::Previa), whose default draws the rubber lines of the join, extend
// and triangle steps.
#include "app/commands/motor/pasos_raton.h"

namespace vlm::ordenes {

// Step 16 of the mouse move: the command preview of Orden_Actual at the
// pointer (clic.X, clic.Y pixels; X0, Y0 world). A preview still running
// (re-entered through the event loop) is asked to stop (Dibujo_Abortar) and
// this move draws none of its own.
void Previa_Orden(Clic& clic);
// A preview that must not be followed at once by another (the quick profile
// previews every second move) keeps the guard set.
void Previa_Deja_Ocupada();
// Step 18: the preview by command name, else the segment rubber lines.
void Previa_Nombre(Clic& clic);

// Registers the previews whose workers the program has.
void Instala_Previas();

}  // namespace vlm::ordenes
