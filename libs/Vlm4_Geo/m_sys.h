#pragma once
// Number to text and text to number for the library's windows.
#include <cstdint>
#include <string>

namespace m_sys {

// Fixed-point text with `decimales` decimals and "." as the separator in any
// locale; with 0 decimals or fewer the plain shortest text of the value.
// A positive width appends blanks while the whole part is shorter than it.
std::string S_FM0(double v, std::int16_t decimales, std::int16_t ancho = 0);
inline std::string S_FM(double v, std::int16_t decimales, std::int16_t ancho = 0) {
    return S_FM0(v, decimales, ancho);
}
// The number at the start of a text, "," or "." as the decimal separator;
// leading blanks skipped; 0 when the text does not begin with a number.
double S_Val(const std::string& texto);

}  // namespace m_sys
