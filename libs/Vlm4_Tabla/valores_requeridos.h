#pragma once
// What an editor checks at "Aceptar" in the rows it is about to store: a
// required value left empty is refused naming its row, never stored as 0, and
// a whole number kept in a text column is read whole, never as its prefix.
#include <cstdint>
#include <initializer_list>
#include <string>

class Tabla0;

namespace vlm::tabla {

// "Fila 3: falta el valor de < X >." for the first of `columnas` whose cell
// in row `fila` is empty or blank; "" when each holds a value.
std::string Falta_Valor(const Tabla0& t, std::int32_t fila, std::initializer_list<std::int32_t> columnas);

// "Fila 3: el valor < 12abc > de < N > no es un número entero." when the
// cell holds something other than a whole number read whole; "" when it
// holds one or nothing.
std::string No_Es_Entero(const Tabla0& t, std::int32_t fila, std::int32_t columna);

}  // namespace vlm::tabla
