#pragma once
// Point-format files "*.for": the format text, the separator kind and the
// seven column markers of a reading setup, five lines in the sequential
// print number form, CR LF, Windows-1252.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vlm::ascii {

struct Formato_Fichero {
    std::string formato;
    std::int16_t separador = 0;
    std::array<std::int16_t, 7> columnas{};
    std::string reservado_texto;      // the last of the eight reserved texts
    std::int16_t reservado_numero = 0;
};

// A failure reading a point-format file, with the number and description
// the message shows.
struct Error_Formato : std::runtime_error {
    Error_Formato(int n, const std::string& d) : std::runtime_error(d), numero(n) {}
    int numero;
};

// The bytes of the file.
std::string Escribe_Formato_For(const Formato_Fichero& f);
// Reads the 25 items (texts and 16-bit integers separated by commas and line
// ends, a quoted text may hold commas); throws Error_Formato when the text
// ends before them, an item meant as a number is none or the separator kind
// lies outside 0 to 4.
Formato_Fichero Lee_Formato_For(std::string_view bytes);

}  // namespace vlm::ascii
