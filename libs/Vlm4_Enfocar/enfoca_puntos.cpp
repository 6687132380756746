/*
 * Turns typed text into a point number, finds points by name over 1-based lists, and words the
 * number of hits.
 */
#include "libs/Vlm4_Enfocar/enfoca_puntos.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace vlm::enfocar {

// Reads as far as the text is a number: " 2,5 m" gives 2.5 and then 2, while "3,5" gives 4. Larger
// values stop at the 32-bit limits.
std::int32_t Numero_Leido(const std::string& texto) {
    std::string t;
    std::size_t i = 0;
    while (i < texto.size() && texto[i] == ' ') ++i;
    for (; i < texto.size(); ++i) t += texto[i] == ',' ? '.' : texto[i];
    const char* s = t.c_str();
    // std::from_chars does not accept a leading plus sign.
    if (*s == '+') ++s;
    double v = 0;
    const auto r = std::from_chars(s, t.c_str() + t.size(), v);
    // Nothing read, or a text such as "inf", counts as 0.
    if (r.ptr == s || !std::isfinite(v)) return 0;
    v = std::nearbyint(v);
    if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (v < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}

std::vector<std::int32_t> Busca_Nombre(const Puntos_Enfoca& p, const std::string& nombre) {
    std::vector<std::int32_t> r;
    // Stops at the shorter of Nuput and the list, so a short list is not overrun.
    for (std::int32_t j = 1; j <= p.Nuput && static_cast<std::size_t>(j) < p.Nombre.size(); ++j)
        if (p.Nombre[static_cast<std::size_t>(j)] == nombre) r.push_back(j);
    return r;
}

std::string Texto_Repetidos(std::size_t k) {
    if (k == 0) return "El nombre no existe";
    if (k == 1) return "No hay repetidos.";
    return "Hay " + std::to_string(k) + " repetidos.";
}

}  // namespace vlm::enfocar
