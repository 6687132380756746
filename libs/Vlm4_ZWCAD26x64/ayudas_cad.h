#pragma once
// The CAD link's own helpers: settings of application "Velmora" in sections
// word + " " + area, numbers read and written with "." whatever the locale,
// window placement and the error box with its log. None of them throws.
#include <cstdint>
#include <string>

#include "common/ventana.h"

namespace vlm::cad {

void Cad_Graba_Valor(const std::string& primera, const std::string& area, const std::string& clave,
                     const std::string& valor);
// The stored text, or `defecto` when the key is missing or the read fails.
std::string Cad_Lee_Valor(const std::string& primera, const std::string& area, const std::string& clave,
                          const std::string& defecto);
// The leading number of a text, its first "," read as the decimal point; 0 when none.
double Cad_Val(const std::string& texto);
// `decimales` decimals (15 at most) with ".", half away from zero; with
// `ancho` > 0 the part before the decimals (the count of decimals asked
// for, plus the point, taken off the length) padded on the left to `ancho`.
// Empty on failure.
std::string Cad_Num_Texto(double valor, std::int16_t decimales, std::int16_t ancho);
std::string Cad_Num_Texto(const std::string& valor, std::int16_t decimales, std::int16_t ancho);
void Cad_Posicion_Lee(Ventana& ventana, const std::string& titulo, const std::string& area);
void Cad_Posicion_Graba(Ventana& ventana, const std::string& titulo, const std::string& area);
// A warning box titled `lugar`, and the message appended to the error log.
// The style and the flag are not used.
void Cad_Error_Anota(const std::string& mensaje, const std::string& estilo, const std::string& lugar,
                     bool bandera) noexcept;

}  // namespace vlm::cad
