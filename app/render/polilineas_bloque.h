#pragma once
// The polylines of the block buffer (Dibujo_Bloque: an inserted block or
// sheet format, the block following the mouse, a drawing shown over the
// current one) on the drawing area, moved by the insertion offset, each as
// its type code says, and copied to the PDF page while the output runs.
// Plain strokes widen Extension_Bloques. Nothing of the current drawing is
// written; the buffer keeps the repairs of its own codes.
#include <cstdint>

#include "platform/gdi/gdi.h"

// color: the insertion colour (strokes of a one-layer buffer without own
// colour, black hatches); modo 0 (the only one); marco -1 when the last
// twelve points of the buffer are the sheet frame, whose four margins are
// then filled with the background first.
void Dibuja_Polilinea_Bloque(vlm::platform::Superficie& caja, std::int32_t& color, std::int16_t& modo,
                             std::int16_t& marco);
