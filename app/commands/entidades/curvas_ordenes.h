#pragma once
// Contour lines under the cursor: found, reported, or turned into points
// ("Curva") and one polyline on the current layer. The contour stays.
#include <cstdint>
#include <string>

// The first contour with a segment within 3 pixels of (X, Y), 0 none; the
// index is left as it came while contours are not drawn.
void Curva_Cercana(double X, double Y, std::int32_t& indice);
// The same among the contours strictly within one minor interval of Z.
void Curva_Cercana_Cota(double X, double Y, std::int32_t& indice, double Z);
void Curva_a_pol(double X, double Y);
void Curva_a_Polilinea(std::int32_t i);
void Curva_Convierte(std::int32_t i);
void Curva_Datos(double X, double Y);

namespace vlm {
// The text of the contour report (CRLF lines), from its figures and table.
std::string Curva_Informe(std::int32_t i, std::int32_t nVer, double perimetro, bool maestra, double cota,
                          double area, const std::string& tabla);
}  // namespace vlm
