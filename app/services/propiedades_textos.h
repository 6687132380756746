#pragma once
// Display properties of texts and points: the default height and font of new
// texts, and how points and their labels are drawn.
#include <array>
#include <cstdint>
#include <string>

// Default height of new texts, thousandths of a metre ("Altura textos D").
extern std::int32_t Altura_Texto_D;
// Height in metres of the next text a text command creates.
extern double Altura_Texto_Actual;
// Font names of "fuentes_.txt", 1..116 (element 0 unused, missing ones empty).
extern std::array<std::string, 117> Nombres_Fuentes;
// Point-label preferences ("Velmora Preferencias" / "Velmora Datos").
extern std::int32_t Color_Atributo_Numero, Color_Atributo_Nombre, Color_Atributo_Codigo, Color_Atributo_Cota;
extern std::int32_t Pos_Atributo_Numero, Pos_Atributo_Nombre, Pos_Atributo_Codigo, Pos_Atributo_Cota;
extern std::int16_t Decimales_X, Decimales_Y, Decimales_Z;

void Propiedades_Textos();
void Propiedades_de_los_puntos();
