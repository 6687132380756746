#pragma once
// The terrain colour palette: its schemes (rainbow by height, the earthwork
// shades of cut and fill), the density chosen in the main window's colour
// list, the lookups that turn a height or a slope into a colour, the CAD
// colour numbers of the palette colours and the three legend windows.
//
// The table is Paleta_Actual (geometria_vista.h): 301 entries, one scheme at
// a time; a builder writes from entry 0 up and leaves the rest as it was.
// Its N is the class count: the last entry written - 1 (at least 1), so the
// lookups accept the classes 0..N + 1, every entry of the scheme.
#include <cstdint>
#include <string>

namespace vlm::render {

inline constexpr std::int32_t Paleta_Tamaño = 301;

// Density of the schemes (main window's colour list); both start at 0 and
// every builder first makes them 16 and 50 when Paleta_Pasos is 0.
extern std::int32_t Paleta_Clases, Paleta_Pasos;
// The list's texts "x8" .. "x256" set the pair (32, 100) .. (1, 3); any
// other text (16, 50).
void Paleta_Densidad(const std::string& texto);

// Scheme builders.
void Paleta_Colores_Crea();  // rainbow
void Paleta_Rojos();
void Paleta_Azules();
void Paleta_Calidos();
void Paleta_Frios();
void Paleta_Rojo_Azul();     // red then blue, or blue then red with a reference height
// The earthwork scheme by the signs of the height range and the drawing key
// "Tierras".
void Paleta_Tierras();

// Colour of Z in the range Min..Max. A height below Min takes class 0 (the
// lowest colour), never the class of a height as far above it.
std::int32_t Color_por_Cota_Rango(double Z, double Max, double Min);
// White for Z exactly 0 (a point without height); otherwise the colour in
// the current view's height range.
std::int32_t Color_por_Cota(double Z);
// Green shade of the slope class of p (percent).
std::int32_t Color_por_Pendiente(double p);
// CAD colour number of a palette colour; 7 for any other.
std::int16_t Vcadd(std::int32_t color);

// Legend windows: heights in the rainbow scheme, heights in the red shading,
// slope classes. They change nothing.
void Coloree_MDT();
void Color_Rojo_MDT();
void Color_por_pte_MDT();

}  // namespace vlm::render
