#pragma once
// "Nº de Entidades:": how many entities the current drawing holds.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vlm::render {
// Rows of the dialog: label and value, in order.
std::vector<std::pair<std::string, std::string>> Entidades_Filas();
}  // namespace vlm::render

void Numero_Entidades();
