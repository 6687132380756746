#pragma once
// The command box: the typed-input line of a running interactive command.
// An entry is "x,y" (absolute), "@dx,dy" (relative to the base point) or
// "d<az" (distance and azimuth in grads from the base point); "." is the only
// decimal separator and "," (or blanks) separates the two numbers. Enter
// hands the point to the running command exactly as a click would, but with
// the typed coordinates.
//
// Beyond the original: an entry with more than two numbers or a malformed
// number is refused with a message and kept for correction (it used to be
// read silently, "1,2,3" as X 1, Y 23); relative and polar entries are taken
// only while the command has a base point; the snap and the typed-input flag
// are restored whatever happens during the hand-over.
#include <cstdint>
#include <functional>
#include <string>
#include "app/core/servicios/area_dibujo.h"

namespace vlm::ordenes {

struct Entrada {
    std::string tipo = "@ Absolutas";  // "@ Absolutas", "@ Relativas", "< Absolutas", "< Relativas"
    double primero = 0, segundo = 0;
};

// The evaluation of the box's text (the original's rule, any text gives an
// entry) and its read-out.
Entrada Evalua_Entrada(const std::string& texto);
std::string Lectura_Entrada(const Entrada& e);
// Empty when the text is a well-formed entry; otherwise the message shown.
std::string Comprueba_Entrada(const std::string& texto);

inline constexpr const char* Aviso_Relativa = "La primera orden no puede ser realtiva";
inline constexpr const char* Titulo_Relativa = "Crear Polilínea";
inline constexpr const char* Aviso_Mal_Escrita =
    "Entrada no válida: escribe X,Y  o  @dX,dY  o  distancia<acimut, con \".\" como separador decimal.";

Servicios_Caja Pon_Servicios_Caja(Servicios_Caja s);
Servicios_Caja& servicios_caja();

// Hands the point an entry describes to the running command (button code 10).
void Orden_Haz(const Entrada& e);

// Enter on the box: true when the entry was taken (the box is then emptied
// by the caller); false, after its message, when it was refused.
bool Acepta_Entrada(const std::string& texto);
// The last entry taken, "Orden:  " and its text; empty before the first.
const std::string& Ultima_Entrada();
void Caja_Reinicia();

}  // namespace vlm::ordenes

// Shows the strip with the prompt and the running command's icon.
void Comando_Enciende(const std::string& prompt);
