#pragma once
// Repaints while the user drags, message pumping inside long loops, and the
// thin wrappers over the input boxes of the dialog libraries.
#include <cstdint>
#include <optional>
#include <string>

// Moves the picked point to (X, Y) and repaints the affected layers.
void Mueve_Punto_Cursor(double& X, double& Y);
// Repaints points, polylines and selected texts shifted by the drag vector.
void Desplaza_Vista_Arrastre(double& a, double& b);
// Repaints what a drag affects, passing the draw type to the painters.
void Redibuja_Arrastre(std::int16_t& tipo);
// Lets pending window messages through when input is waiting.
void Atiende_Eventos();

// Answers: "" for a cancelled text, -0.0007 for a cancelled number.
std::string Pide_Texto(std::string& texto, std::string& titulo);
std::string Pide_Texto2(std::string& texto, std::string& titulo);
// A number answered in a text box, read whole: none for an empty answer (a
// cancel), and none for one that is no number, said naming the question.
std::optional<double> Numero_Respondido(const std::string& respuesta, const std::string& titulo);
// A number a window's field holds, read whole; none for one that is empty or
// no number, said naming the field.
std::optional<double> Numero_de_Campo(const std::string& texto, const std::string& campo);
void Muestra_Mensaje(std::string& mensaje, std::string& titulo);
double Pide_Numero_1(double valor, std::string& titulo);
std::string Pide_Texto_Inf(std::string& texto, std::string& titulo, std::string& informacion);
double Pide_Numero(double valor, std::string& titulo, std::int16_t& decimales);
std::int32_t Color_Cad_de_VB(std::int32_t& color);
