#pragma once
// The printing library's common routines. Most are the helper module's
// (common/registro.h, common/texto.h) under the same names; the two of its
// own are a settings reader that answers a variant and understands yes/no
// values, and REcorrer, which gives a window the user's interface colours.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Sis/filas_prop.h"

class QWidget;

namespace m_comunes {

// Reads application "Velmora", section prefijo + " " + area. When the default
// is one of the texts "Falso", "False", "True", "Verdadero" the key is a
// yes/no value: a stored "Falso", "False", "No" or "0" (any case) gives the
// text "False", anything else the Boolean True. Otherwise the stored text, or
// the default's text when the key is absent. Any failure gives the default.
Variante R_Lee_un_dato_en_Win(std::string_view prefijo, std::string_view area, std::string_view clave,
                              const Variante& por_defecto);

// The value's text stored under prefijo + " " + area (numbers with ".").
void R_Grabar_un_dato_en_Win(std::string_view prefijo, std::string_view area, std::string_view clave,
                             const Variante& valor);

// The interface colours of section "Velmora Colores" ("Texto" default
// 8388608, "Fondo" default 12566463; 0 means the system's button colours)
// given to the window and to every child widget, except the icon buttons
// (object name beginning "IcoN1") and, when mantener_textos, the text boxes.
// A text box whose two colours are equal gets black text. Never fails.
void REcorrer(QWidget* ventana, bool mantener_textos);

// A whole number as the system writes it after "nº" or "Error nº": a leading
// blank when not negative.
std::string Str(long long n);

// The answer conversions of the panels: a variant to a double by S_Val (","
// or "." accepted), to a whole number rounded half to even, to a truth value.
double Val(const Variante& v);
std::int32_t Entero(const Variante& v);
bool SiNo(const Variante& v);

}  // namespace m_comunes
