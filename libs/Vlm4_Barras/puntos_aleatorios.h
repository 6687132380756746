#pragma once
// The random survey points of the random-points toolbar: n points uniform
// over a rectangle of 30 r by 20 r metres from the origin (r the whole
// number nearest to the square root of n), heights from 1 to 11 m, layer 1.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace vlm::barras {

// Lists 1..nPtos (element 0 unused), as the host copies them.
struct Puntos_Aleatorios {
    std::int32_t nPtos = 0;
    std::vector<double> X, Y, Z;
    std::vector<std::int16_t> Cp;
};

// The most points a set holds.
inline constexpr std::int32_t kMaximo_Puntos = 1000000;

// The leading number of a text ("." as separator; 0 when it starts with none).
double Valor_Inicial(const std::string& texto);

// A set for the text typed: false (nothing made) when its value is below 3
// or the whole number is 2 or less. Throws VbError 13 for a text that
// starts with a number but is not one ("5x").
bool Genera_Puntos_Aleatorios(const std::string& texto, std::mt19937_64& azar, Puntos_Aleatorios& p);

// What a change of the typed text does: nothing below 7 points, a set up to
// the most points, and above it the text is to become that most.
enum class Tecleo { Nada, Genera, Recorta };
Tecleo Efecto_Del_Tecleo(const std::string& texto);

}  // namespace vlm::barras
