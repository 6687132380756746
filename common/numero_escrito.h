#pragma once
// A number a user typed or pasted, read whole or not at all.
//
// Where the program reads back what it wrote, S_Val's leading number is
// enough. What a user gives is another matter: "700.000,5" from a Spanish
// spreadsheet is not 700, "abc" is not 0 and "3,5,1" is not 3.5. This reads
// the whole text (blanks around it aside): an optional sign, digits with at
// most one decimal mark ("." or "," as in every number box of the program,
// or the system's), an optional exponent; or else the number written with
// the group separators of the user's locale ("4.400.000,25" under Spanish,
// "4,400,000.25" under English). Anything else is not a number, and the
// caller refuses it naming the field.
#include <optional>
#include <string>
#include <string_view>

namespace vlm {

std::optional<double> Numero_Escrito(std::string_view texto);

// The same, with the group and decimal separators given (a locale's); an
// empty group reads only the plain form.
std::optional<double> Numero_Escrito(std::string_view texto, std::string_view grupo, std::string_view decimal);

// What a refused field says: "El valor < 12abc > de < X > no es un número."
std::string Aviso_No_Numero(std::string_view texto, std::string_view campo);

// True when v is a whole number that fits a 32-bit integer.
bool Es_Entero(double v);

}  // namespace vlm
