#pragma once
// A plane triangle from three of its elements: sides a, b, c and the
// angles A, B, C opposite them, in grads. Five combinations of given
// elements (the cases of the solver window); the law of cosines and the law
// of sines, then the angle sum brought to 200 by taking a supplement where
// the arcsine gave the acute one.
#include <string>

namespace vlm::util {

struct Triangulo {
    double a = 3, b = 4, c = 5;
    double A = 0, B = 0, C = 0;
};

// Case 0 a, b, c; 1 A, b, c; 2 B, b, c; 3 A, B, c; 4 A, B, a.
inline constexpr const char* Casos_Triangulo[5] = {
    "a , b , c  ->  A? , B? , C?", "A , b , c  -> a? , B? , C?", "B , b , c  -> A? , a? , C?",
    "A , B , c  -> a? , b? , C?", "A , B , a  -> c? , b? , C?"};
// Which elements a case gives (a, b, c, A, B, C).
bool Dato_Conocido(int caso, int elemento);

// Grads: angles whose sum comes this near 200 leave no third angle.
inline constexpr double Tolerancia_Angulos = 1e-9;

enum class Resolucion { Hecha, Sin_Solucion, Error };

// Solves `t` for the case in place. Sin_Solucion whenever the data make no
// triangle (t untouched): a given side of zero or less, or one not shorter
// than the other two together; a given angle of zero or less, or of 200
// grads less Tolerancia_Angulos or more; two given angles summing to that;
// an arcsine or arccosine argument above 1. Error for any other failure,
// with `error` the number and description as "n ) description" (t untouched).
Resolucion Resuelve_Triangulo(int caso, Triangulo& t, std::string& error);

inline constexpr const char* Sin_Solucion_Texto = "El triángulo no tiene soluci¢n";

}  // namespace vlm::util
