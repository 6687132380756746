/*
 * Turns colour names and numbers into screen colours and back to names; a cell's text passes
 * through the name table, a whole-text number parse and Color_Cad_a_Pantalla.
 */
#include "libs/Vlm4_Tabla/tablon.h"

#include <charconv>

#include "common/texto.h"
#include "libs/Vlm4_Sis/colores.h"

namespace vlm::tabla {

std::int32_t Color_Plano_a_Pantalla(std::int32_t t) {
    // Red is in the low byte: entry 1, Rojo, is 0x0000FF.
    static constexpr std::int32_t T[8] = {0x000000, 0x0000FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF0000, 0xFF00FF, 0xFFFFFF};
    return (t >= 0 && t <= 7) ? T[t] : 0;
}

std::string Nombre_a_Color_Cad(std::string_view n) {
    static const char* const N[10] = {"por capa", "rojo", "amarillo", "verde", "ciano", "azul", "magenta", "blanco", "8", "9"};
    for (int i = 0; i < 10; ++i)
        if (n == N[i]) return std::to_string(i);
    return std::string(n);
}

std::string Color_Cad_a_Nombre(std::int32_t n) { return vlm::sis::Nombre_de_NumCad(n); }

std::string Color_Pantalla_a_Nombre(std::int32_t c) { return vlm::sis::Nombre_de_Color(c); }

std::int32_t Color_Cad_a_Pantalla(std::int32_t n) {
    if (n < 0 || n == 7 || n > 255) return 0xFFFFFF;
    return vlm::sis::Color_de_NumCad(n);
}

std::int32_t Color_de_Texto_Celda(std::string_view texto) {
    const std::string t = vlm::Trim(Nombre_a_Color_Cad(vlm::Trim(texto)));
    int n = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    // The parse must reach the end of the text, or "12a" would pass as 12. Blank, unreadable or
    // out-of-range text takes colour 0.
    if (t.empty() || ec != std::errc() || p != t.data() + t.size() || n < 0 || n > 32767) return Color_Cad_a_Pantalla(0);
    return Color_Cad_a_Pantalla(n);
}

}  // namespace vlm::tabla
