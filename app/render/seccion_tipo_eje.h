#pragma once
// The axis and title of a typical-section drawing on the view: a dash-dot
// vertical line three pixels wide at the axis and "SECCIÓN " with the
// drawing's name above it, for the current drawing or a block of one.
#include <cstdint>

// indice 0: the current drawing (indice becomes its store index, the axis at
// X = 0); else the inserted drawing of that index, its axis at the
// insertion offset. White, or black on a white background. Errors:
// "Secc_Tipo_eje - Error nº ".
void Secc_Tipo_eje(std::int32_t& indice);
