#pragma once
// Block drawing: points coded "**name/scale/rotation" insert the named
// drawing (point 0 of a block drawing is its base point), "***" marks a
// sheet frame and "##name" lays another drawing over the current one.
#include <cstdint>

#include "platform/gdi/gdi.h"

// punto 0: every reference point; otherwise only that point.
void Dibuja_Bloques(vlm::platform::Superficie& draw, std::int32_t& punto);
// Rebuilds the attribute list (Atributos) from the block buffer.
void SacaSBlq();
