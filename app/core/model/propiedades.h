#pragma once
// The drawing property string: key and value tokens kept in the name of
// layer 0 of the current drawing ("#" stands for a blank inside a value).
#include <string>
#include <string_view>

// Value of key; empty when absent. A name without any blank is the older
// photo-only form and is first turned into "Foto " + name.
std::string Dato_Dibujo_Lee(std::string_view clave);
// Numeric value of Dato_Dibujo_Lee (S_Val); 0 when absent.
double Dato_Dibujo_Valor(std::string_view clave);
// Sets key to value, adding the pair when the key is absent.
void Dato_Dibujo_Pon(std::string_view clave, std::string_view valor);

namespace vlm {
// The same on a given property string (the layer-0 name of any record).
std::string Dato_Lee(const std::string& cadena, std::string_view clave);
std::string Dato_Pon(const std::string& cadena, std::string_view clave, std::string_view valor);
}  // namespace vlm
