#pragma once
// Contour labels: texts of the current drawing (JustV = 1) that write a
// contour's elevation on the line, rotated along it. Their settings and
// dialog, the label layer, labels where a line crosses the contours,
// automatic labels at the ends and every equidistance along the index
// contours, and their removal.
#include <cstdint>
#include <string>

// Settings, kept under "Velmora Etiquetado".
extern std::string Etiq_Capa;
extern std::int32_t Etiq_Color;
extern double Etiq_Altura;
extern std::int16_t Etiq_Decimales;
extern std::int16_t Etiq_Maestras;
extern double Etiq_Equidistancia;

// modo in: -1 automatic, 0 along a line; out: -1 refused or cancelled, 0
// accepted. Unchanged when the command "Etiquetado" runs already or when
// there is no terrain model.
void Rotular_curva_Propiedades(std::int16_t& modo);
// Command 2751: the dialog for labels along a line, then the two-point
// command "Etiquetado".
void Rotula_curvado_Orden();
// Labels the contours crossed by the segment (X1, Y1)-(X2, Y2).
void Rotula_curvado_Alineacion(double X1, double Y1, double X2, double Y2);
// Removes every contour label, keeping the order of the other texts.
void Rotula_curvado_elimina();
// Command 2752: automatic labels.
void Rotula_curvado();
// Plan length of contour i (32-bit vertex count).
double Curva_Longitud(std::int32_t i);
// Base point and reading azimuth of a label of width w starting at the
// distance d along contour i; encontrado -1 when there is room, 0 otherwise.
void Rotula_curvado_Posicion(std::int32_t i, double d, double E, double w, double& X, double& Y, double& az,
                             std::int16_t& encontrado);

namespace vlm::render {
// Elevation text with the decimals of the setting, the system's decimal
// separator; automatic labels write 0 decimals as 2.
std::string Etiqueta_Cota(double z, int decimales, bool automatico);
// Index of the label layer, created (and made current) when missing.
std::int32_t Capa_Etiquetas();
// Appends a label at B along the reading azimuth az (moved across the line
// by half a cell so that it sits centred on the contour).
void Etiqueta_Crea(const std::string& texto, double X, double Y, double az, std::int32_t capa);
// Settings from the store (defaults when missing).
void Etiquetas_Lee_Ajustes();
}  // namespace vlm::render
