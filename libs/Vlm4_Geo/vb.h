#pragma once
// Arithmetic with the run-time checks of the language the library's callers
// were written against: division by zero, overflow and invalid arguments raise
// an ErrorGeo instead of giving infinities or NaNs; real to integer
// conversions round half to even and check the range.
#include <cmath>
#include <cstdint>
#include <limits>

#include "libs/Vlm4_Geo/errores.h"
#include "types/varray.h"

namespace vlm::geo::vb {

[[noreturn]] inline void Falla(std::int32_t n) { throw ErrorGeo(n); }

// A result that left the double range (or is not a number) is an overflow.
inline double Chk(double v) {
    if (!std::isfinite(v)) Falla(err::Desbordamiento);
    return v;
}
inline double Div(double a, double b) {
    if (b == 0) Falla(a == 0 ? err::Desbordamiento : err::DivisionPorCero);
    return Chk(a / b);
}
inline double Sqr(double v) {
    if (v < 0) Falla(err::LlamadaNoValida);
    return std::sqrt(v);
}
inline double Log(double v) {
    if (!(v > 0)) Falla(err::LlamadaNoValida);
    return std::log(v);
}
inline double Exp(double v) { return Chk(std::exp(v)); }
inline double Atn(double v) { return std::atan(v); }
// x ^ y for the powers the library uses (0.5): a negative base is invalid.
inline double Pow(double x, double y) {
    if (x < 0 && y != std::floor(y)) Falla(err::LlamadaNoValida);
    return Chk(std::pow(x, y));
}
inline int Sgn(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// Real to a 16- or 32-bit integer: nearest, halves to even, range checked.
inline std::int16_t CInt(double v) {
    double r = std::nearbyint(v);
    if (!(r >= -32768.0 && r <= 32767.0)) Falla(err::Desbordamiento);
    return static_cast<std::int16_t>(r);
}
inline std::int32_t CLng(double v) {
    double r = std::nearbyint(v);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) Falla(err::Desbordamiento);
    return static_cast<std::int32_t>(r);
}
// Double to single precision, as a conversion that overflows outside its range.
inline float CSng(double v) {
    if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max()) {
        Falla(err::Desbordamiento);
    }
    return static_cast<float>(v);
}

// Checked element access: a subscript outside the array is run-time error 9.
template <class T>
inline T& En(VArray<T>& a, std::int64_t i) {
    if (i < 0 || i > a.UBound()) Falla(err::FueraDeIntervalo);
    return a[static_cast<std::size_t>(i)];
}
template <class T>
inline const T& En(const VArray<T>& a, std::int64_t i) {
    if (i < 0 || i > a.UBound()) Falla(err::FueraDeIntervalo);
    return a[static_cast<std::size_t>(i)];
}

}  // namespace vlm::geo::vb
