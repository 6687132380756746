#pragma once
// What the polyline toolbar's order box shows while an order is typed and
// keeps once it is given: the read-out of the order's meaning, the history
// of the last five orders ("Orden:  " and the text) and the typing filter.
// Qt-free; the reading itself is the construction's (Polcrea_Linea_Lee).
#include <array>
#include <string>

namespace vlm {

// The read-out of an order ("Absolutas:    X = 100.000 ,   Y = 200.000"),
// empty when the text is not an order: the box then keeps the last one.
std::string Polcrea_Lectura(const std::string& texto);

// The five last orders, oldest first.
struct Historial_Polcrea {
    static constexpr const char* Prefijo = "Orden:  ";
    std::array<std::string, 5> h;
    void Añade(const std::string& orden);
    // The last order given, without its prefix; empty when none.
    std::string Ultima() const;
};

// The characters the order box takes: digits, blank, ",", "-", ".", "<" and "@".
bool Polcrea_Caracter_Valido(char c);

// The examples the order list starts with.
extern const char* const Polcrea_Ejemplos[5];

}  // namespace vlm
