#pragma once
// The sheet-format insertion dialog: which format of "Formatos DIM" to
// insert, at which drawing scale 1/n (block scale n / 1000) and rotation,
// under which name prefix, with or without grid and north arrow.
#include <cstdint>
#include <string>
#include <vector>

// The 32 items of the scale list: "1/1" .. "1/100000" and an empty one.
const std::vector<std::string>& Escalas_Formato();
// Recommended scale denominator of a format named "A0".."A4"... for the
// larger extent of the current drawing; escala is left as it was when the
// name gives no paper or no class fits.
void Dim_Escala(const std::string& formato, std::string& escala);
// The suffix of a sheet-format code for the denominator text and rotation.
std::string Formato_Sufijo(const std::string& escala_texto, double rotacion);

void Propiedades_Bloque_Predefinido(std::string& formato, std::string& escala_texto, double& rotacion,
                                    std::string& sufijo, std::string& prefijo, std::int32_t n,
                                    const std::vector<std::string>& nombres, bool& norte, bool& cuadricula);
