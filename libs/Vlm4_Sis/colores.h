#pragma once
// The four colour vocabularies of the system and the conversions between
// them: CAD colour numbers (0 by layer, 1..255), screen colours (R + 256 G +
// 65536 B), colour names, and the table of sixteen named colours.
#include <cstdint>
#include <string>
#include <string_view>

namespace vlm::sis {

constexpr std::int32_t RGB(int r, int g, int b) { return r + 256 * g + 65536 * b; }

// CAD colour number -> screen colour of the picker palette; outside 0..255 white.
std::int32_t Color_de_NumCad(std::int32_t n);
// Screen colour -> CAD colour number: exact look-up in the palette (shared
// colours give the number from 1 to 9), then in the CAD bridge's alternative
// colours; anything else 7. Never 0.
std::int32_t NumCad_de_Color(std::int32_t color);
// Whether the colour is one of the picker palette's, so NumCad_de_Color names it exactly.
bool Hay_NumCad(std::int32_t color);
// The CAD bridge's colours: the palette with the bridge's alternative colours
// in place, 255 a near-white and 256 (by layer) black. Negative, fractional or
// above 256: white.
std::int32_t Cad_Indice_Color(double indice);
// Screen colour -> CAD colour index by exact match on the bridge's colours, the
// lower index where two share one; 7, 208, 218, 228, 250 and 255 are never
// given back, and any colour not matched (black and white too) gives 7.
std::int32_t Cad_Color_Indice(std::int32_t color);
// CAD colour number -> name text: "por capa", "rojo" ... "blanco", "8", "9",
// or the digits.
std::string Nombre_de_NumCad(std::int32_t n);
// Screen colour -> name text (the nine named colours, else the digits of its
// CAD number).
std::string Nombre_de_Color(std::int32_t color);
// Name, initial or digit (trimmed, any case) -> screen colour; white otherwise.
std::int32_t Color_de_Nombre(std::string_view nombre);
// Table of sixteen named colours; outside 1..16 the last row ("7 Blanco").
std::int32_t NumCad_de_NumTB(std::int32_t tb);
std::string Etiqueta_de_NumTB(std::int32_t tb);
std::int32_t Consola_de_NumTB(std::int32_t tb);

}  // namespace vlm::sis

// The library's public colour class: each conversion of the tables.
class c_Colores {
public:
    // The colour picker with a default colour; the chosen colour, or the
    // default when cancelled.
    std::int32_t A_Color_Show(std::int32_t NumPorDefectoVb);
    std::int32_t Col_NuVB_de_Nombre_o_inicial(const std::string& NombreColor);
    std::int32_t Col_NuTB_de_NuCad(std::int16_t NumColAutocad);
    std::string Col_NuyNomTB_de_NuTB(std::int16_t NumColTB);
    std::string Col_NombCad_de_NuVb(std::int32_t NumColorVb);
    std::string Col_NombreCad_NuCad(std::int32_t NumColorCad);
    std::int32_t Col_NuVB_de_NuTB(std::int16_t NumColorTB);
    std::int32_t Col_NumVB_de_NumCad(std::int16_t NumColorAutocad);
    std::int32_t Col_NuCad_de_NuVB(std::int32_t NumColorVb);
};

namespace vlm::sis {
// The library's plain error box: "ERROR en Vlm_Sys.DLL Nº", the number with
// its leading blank, a line break, a blank, the description and `cola`.
void Error_Sis(std::int32_t numero, const std::string& descripcion, const std::string& cola = "");
}  // namespace vlm::sis
