#pragma once
// The grid's colour numberings: plain colours (T_colores), screen colours
// (red + 256 green + 65536 blue) and CAD colour numbers (0 by layer), with the
// names a colour cell shows. The palette tables are the dialog library's.
#include <cstdint>
#include <string>
#include <string_view>

#include "libs/Vlm4_Tabla/tabla_datos.h"

namespace vlm::tabla {

std::int32_t Color_Plano_a_Pantalla(std::int32_t t_color);
std::string Nombre_a_Color_Cad(std::string_view nombre);
std::string Color_Cad_a_Nombre(std::int32_t n);
std::string Color_Pantalla_a_Nombre(std::int32_t color);
std::int32_t Color_Cad_a_Pantalla(std::int32_t n);
// The screen colour a colour cell's text stands for: a name or a CAD number;
// an empty or unknown text counts as "por capa" (a host reading a table back
// never fails on it).
std::int32_t Color_de_Texto_Celda(std::string_view texto);

}  // namespace vlm::tabla
