#pragma once
// Surveying values as the program shows, prints and reads them: chainage
// "K+MMM.mmm", slope "H/V", counts with thousands points, a contrasting
// drawing colour and the file-name part of a path.
#include <cstdint>
#include <string>
#include <string_view>

// Chainage text: `ancho` blanks less the width of the kilometres (the
// caller's variable keeps the blanks used), kilometres, "+" (or "-" below
// 0), three digits of metres and, with a fraction, "." and three decimals.
// A negative chainage of a kilometre or more gets a further leading "-".
std::string PK_a_Texto(double pk, std::int16_t& ancho);

// Slope typed as "H/V": returns V/H with H and V set; -1 after telling the
// user the text is wrong; with `mostrar` false a text without "/" quietly
// gives 1 with H = V = 1. Errors are reported centrally (0 then).
double HV(const std::string& texto, std::int16_t mostrar, double& H, double& V);

// A slope (rise over run, sign ignored) as the ratio "H/V" the side slopes
// are written in: "   Talud " + " 1/2" for 2, " 3/2" for 2/3, "  -" for 0;
// "  1/" and the number when it is none of the usual ratios.
std::string Talud_Fraccion(double pendiente);
// Five characters that tell the usual ratios apart: the value's stored text
// padded with zeros ("0.500", "20000"); a value just under a round one
// ("1.9999999") takes the key of the value a hundred-thousandth above.
std::string Talud_Clave(double v);

// " " + the text with "." between groups of three characters from the right;
// empty for an empty text; a single blank beyond 18 characters.
std::string Miles_con_Puntos(std::string_view valor);
std::string Miles_con_Puntos(long long valor);
std::string Miles_con_Puntos(double valor);
inline std::string Miles_con_Puntos(int valor) { return Miles_con_Puntos(static_cast<long long>(valor)); }
inline std::string Miles_con_Puntos(const char* valor) { return Miles_con_Puntos(std::string_view(valor)); }

// The colour to draw with on `fondo`: black or dark grey (hex 303430) on the
// same background become white, white on white becomes black.
std::int32_t Color_Contraste(std::int32_t fondo, std::int32_t color);

// The part after the last folder separator ("\" as written by the system,
// or "/"); empty when the path ends with one.
std::string Nombre_Fichero_de_Ruta(std::string_view ruta);
