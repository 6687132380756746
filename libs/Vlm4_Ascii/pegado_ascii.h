#pragma once
// Text pasted into the ASCII import window's grid: each line of the text one
// row, the line in column 1 and the row's number in column 0, after the
// rows already there. Plain C++, so the window and its fuzz target share it.
#include <string_view>

#include "libs/Vlm4_Tabla/tabla_datos.h"

namespace vlm::ascii {

// Empty lines are dropped (CR, LF and CR LF all end one). The first line
// takes the last row only when that row is empty: a loaded point is never
// overwritten. The grid keeps two columns. False, and the grid unchanged,
// when the text holds no line; VbError 6 when the rows would not fit a
// 32-bit count.
bool Pega_Lineas_Ascii(vlm::tabla::Celdas& c, std::string_view texto);

}  // namespace vlm::ascii
