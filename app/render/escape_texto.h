#pragma once
// The escapement of a device font for a text angle of the drawing.
#include <cstdint>

// Tenths of a degree counter-clockwise for an angle in grads as the texts
// store it (clockwise): 3600 - 9 x angle, halves to even; exactly 900, 1800,
// 2700 and 3600 become 901, 1801, 2701 and 3601. Overflow beyond a Long
// throws (vlm::VbError 6) to the caller's handler.
std::int32_t Angulo_a_Escape(double angulo);
// The same rule, under the name the text painters call it by.
std::int32_t Escapamiento_Texto(double angulo);
