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

enum class Resolucion { Hecha, Sin_Solucion, Error };

// Solves `t` for the case in place. Sin_Solucion when an arcsine or
// arccosine argument is above 1, or the given angles make no triangle (one of
// 200 grads or more, or A + B above 200) (t untouched); Error for any other failure
// (the square root of a negative, a division by zero), with `error` the
// number and description as "n ) description" (t untouched).
Resolucion Resuelve_Triangulo(int caso, Triangulo& t, std::string& error);

inline constexpr const char* Sin_Solucion_Texto = "El triángulo no tiene soluci¢n";

}  // namespace vlm::util
