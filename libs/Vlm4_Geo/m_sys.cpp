/*
 * Converts through std::to_chars and std::from_chars, so no locale or shared state affects either
 * direction.
 */
#include "libs/Vlm4_Geo/m_sys.h"

#include <charconv>
#include <cmath>

namespace m_sys {

std::string S_FM0(double v, std::int16_t decimales, std::int16_t ancho) {
    char buf[400];
    std::to_chars_result r;
    if (decimales > 0) {
        r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimales);
    } else if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e15) {
        r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 0);
    } else {
        // Fifteen significant digits hide binary noise: 0.1 + 0.2 gives "0.3".
        r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    }
    std::string s(buf, r.ptr);
    if (s == "-0" || s.rfind("-0.", 0) == 0) {
        // A value that rounds to zero shows no sign.
        bool cero = true;
        // At one decimal -0.04 becomes "-0.0" and loses its sign; at two, "-0.04" holds a nonzero
        // digit and keeps it.
        for (char c : s) cero = cero && (c == '-' || c == '0' || c == '.');
        if (cero) s.erase(0, 1);
    }
    if (ancho > 0) {
        const auto punto = s.find('.');
        // A minus sign counts towards the width, the decimals do not.
        std::size_t entero = punto == std::string::npos ? s.size() : punto;
        while (entero < static_cast<std::size_t>(ancho)) {
            s += ' ';
            ++entero;
        }
    }
    return s;
}

double S_Val(const std::string& texto) {
    std::size_t i = 0;
    while (i < texto.size() && (texto[i] == ' ' || texto[i] == '\t')) ++i;
    std::string t = texto.substr(i);
    const auto coma = t.find(',');
    if (coma != std::string::npos) t[coma] = '.';
    std::size_t k = 0;
    // from_chars rejects a leading plus, so it is stepped over here.
    if (k < t.size() && t[k] == '+') ++k;
    const std::size_t d = k < t.size() && t[k] == '-' ? k + 1 : k;
    // Without this test from_chars would also accept "inf" and "nan" as numbers.
    if (d >= t.size() || !((t[d] >= '0' && t[d] <= '9') || t[d] == '.')) return 0;
    double v = 0;
    auto r = std::from_chars(t.data() + k, t.data() + t.size(), v);
    if (r.ec != std::errc()) return 0;
    return v;
}

}  // namespace m_sys
