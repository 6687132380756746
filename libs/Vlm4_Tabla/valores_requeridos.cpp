/*
 * Checks cells of a table and returns the message to show, or an empty text when there is nothing
 * to refuse. Both checks read through the same bounds-checked helper, name the column the same way
 * and leave the table unchanged.
 */
#include "libs/Vlm4_Tabla/valores_requeridos.h"

#include "common/numero_escrito.h"
#include "common/texto.h"
#include "libs/Vlm4_Tabla/Tabla0.h"

namespace vlm::tabla {

namespace {

// Takes the name in the column's format, else the heading in row 0, else the number, as in "la
// columna 3".
std::string nombre_columna(const Tabla0& t, std::int32_t c) {
    std::string n = vlm::Trim(t.Formato(c).Nombre);
    if (n.empty() && t.Celdas().dentro(0, c)) n = vlm::Trim(t.Celdas().texto(0, c));
    return n.empty() ? "la columna " + std::to_string(c) : n;
}

// A cell outside the table reads as empty, so Falta_Valor reports it and No_Es_Entero accepts it.
std::string celda(const Tabla0& t, std::int32_t fila, std::int32_t c) {
    return t.Celdas().dentro(fila, c) ? std::string(t.Celdas().texto(fila, c)) : std::string();
}

}  // namespace

std::string Falta_Valor(const Tabla0& t, std::int32_t fila, std::initializer_list<std::int32_t> columnas) {
    for (const std::int32_t c : columnas)
        if (vlm::Trim(celda(t, fila, c)).empty())
            return "Fila " + std::to_string(fila) + ": falta el valor de < " + nombre_columna(t, c) + " >.";
    return {};
}

std::string No_Es_Entero(const Tabla0& t, std::int32_t fila, std::int32_t columna) {
    const std::string v = celda(t, fila, columna);
    if (vlm::Trim(v).empty()) return {};
    if (const auto n = vlm::Numero_Escrito(v); n && vlm::Es_Entero(*n)) return {};
    return "Fila " + std::to_string(fila) + ": el valor < " + v + " > de < " + nombre_columna(t, columna) +
           " > no es un número entero.";
}

}  // namespace vlm::tabla
