#pragma once
// What the point finder works on: its copies of the host's point lists, and
// the plain rules of its fields (the number typed, the search by name).
#include <cstdint>
#include <string>
#include <vector>

namespace vlm::enfocar {

// Lists 1..Nuput (element 0 unused); Capas 1..noCapas the layer names.
struct Puntos_Enfoca {
    std::int32_t Nuput = 0;
    std::vector<double> X, Y, Z;
    std::vector<std::string> Nombre, Codigo;
    std::vector<std::int16_t> CapaPuntos;
    std::int32_t noCapas = 0;
    std::vector<std::string> Capas;
};

// The leading number of a field ("," or "." as separator; 0 for empty text
// or letters), to the nearest whole number, halves to even, kept within a
// 32-bit integer.
std::int32_t Numero_Leido(const std::string& texto);

// The points 1..n whose name is exactly `nombre` (case counts), in order.
std::vector<std::int32_t> Busca_Nombre(const Puntos_Enfoca& p, const std::string& nombre);

// "El nombre no existe", "No hay repetidos." or "Hay k repetidos.".
std::string Texto_Repetidos(std::size_t k);

}  // namespace vlm::enfocar
