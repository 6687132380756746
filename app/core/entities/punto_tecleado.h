#pragma once
// The point typed into the box of "insert point" (command 2115), read as
// text before anything is appended: plain text work, also the fuzz target's.
#include <cstdint>
#include <string>

#include "types/varray.h"

namespace vlm {

// What Puntos_insertar reads from a typed answer "X Y [Z [name [code]]]":
// fewer than two fields give nothing (no point, no message); a refusal has
// its message; otherwise the point's data.
struct Punto_Tecleado {
    bool punto = false;
    std::string rechazo;  // the message of a refused answer
    double X = 0, Y = 0, Z = 0;
    std::string nombre, codigo;
};
Punto_Tecleado Lee_Punto_Tecleado(const std::string& texto);

// The first of fields 1..n that must be a number and is not, or 0; and the
// message that names it.
std::int32_t Campo_No_Numero(const VArray<std::string>& f, std::int32_t n);
std::string Mensaje_No_Numero(const VArray<std::string>& f, std::int32_t k);

}  // namespace vlm
