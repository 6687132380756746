#pragma once
// Marks the view paints over its image outside the layers: the base point of
// a block drawing (point 0) and the exclusive-or highlight of one contour
// line, which a second call removes; and the copy of the image into the
// backing box and back. Qt-free, on the plan-view service's surfaces.
#include <cstdint>

#include "platform/gdi/gdi.h"

// Contour line highlighted by Dibuja_1_Curva, 0 none (a redraw clears it).
extern std::int32_t Curva_Resaltada;

// The red base-point mark at (X(0), Y(0)): a circle of 15 pixels and a
// cross of 30 (Dibuja_InsertaBloq, failures skipped step by step), or there
// moved by the block offset (Dibuja_Insertar, a failure reported).
void Dibuja_InsertaBloq(vlm::platform::Superficie& caja);
void Dibuja_Insertar(vlm::platform::Superficie& caja);
// Shows or hides the highlight of contour n: index contours 2 then 4 pixels
// wide, others 1 then 3, in the exclusive-or pen.
void Dibuja_1_Curva(vlm::platform::Superficie& caja, std::int32_t n);
// The image of the view into the backing box, and back.
void Dibujo_copia_1();
void Dibujo_repon_1();
