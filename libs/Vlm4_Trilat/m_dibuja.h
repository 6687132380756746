#pragma once
// Drawing on the canvas of the library's drawing context, in world
// coordinates (metres): columns and rows are clamped to +-32000 pixels.
// Every procedure does nothing when no canvas is set.
#include <cmath>
#include <cstdint>

#include "libs/Vlm4_Trilat/entorno.h"

namespace vlm::trilat {

// A pixel column or row held to +-32000 (NaN gives 0).
inline std::int32_t Limita_Pixel(double v) {
    if (!(v == v)) return 0;
    if (v > 32000) return 32000;
    if (v < -32000) return -32000;
    return static_cast<std::int32_t>(v);
}
// The column and row of a world point on the canvas of the context c:
// inline, for the loops that turn millions of vertices to pixels.
inline std::int32_t Coord_Pantalla_X(const Contexto_Dibujo_t& c, double X) {
    return Limita_Pixel(std::floor((X - c.oX1) / c.EE1));
}
inline std::int32_t Coord_Pantalla_Y(const Contexto_Dibujo_t& c, double Y) {
    return Limita_Pixel(std::nearbyint(c.altoY - std::floor((Y - c.oY1) / c.EE1)));
}
// The same on the library's drawing context.
std::int32_t Coord_Pantalla_X(double X);
std::int32_t Coord_Pantalla_Y(double Y);
void Dibuja_Linea(double X1, double Y1, double X2, double Y2);
void Dibuja_Linea_Color(double X1, double Y1, double X2, double Y2, std::int32_t color);
void Dibuja_Linea_Hasta(double X, double Y);
void Dibuja_Triangulo(double X1, double Y1, double X2, double Y2, double X3, double Y3);
// One polyline through the points (world coordinates), in the current pen.
void Dibuja_Polilinea(const double* X, const double* Y, std::int32_t n);

// Screen colours of the 16-colour palette used by the break-line drawing.
inline constexpr std::int32_t kCianClaro = 0xFFFF00;  // colour 11: RGB 0, 255, 255
inline constexpr std::int32_t kVerdeClaro = 0x00FF00; // colour 10: RGB 0, 255, 0
inline constexpr std::int32_t kBlanco = 0xFFFFFF;

}  // namespace vlm::trilat
