#pragma once
// The data band under the grade line of a contracted profile view: a tinted
// strip of rows along the bottom of the drawing area, the row titles at the
// left and one column of figures per station, each station marked by a line
// down to the bottom edge. A longitudinal drawing's grade line gets four
// rows (distance, terrain, grade, difference) at the cross-sections of the
// current axis; a typical section's grade line two (distance, height) at its
// vertices. The frame and grid are a screen aid; the station lines and the
// texts also go to a PDF being composed.
#include <cstdint>
#include <string>

#include "types/records.h"

namespace vlm::platform {
class Superficie;
}

namespace vlm::render {

// One column of the band's texts at screen x (20 for the titles): the
// distance at the bottom, the terrain (or, in the short band, the grade)
// height in row 1, and, when `diferencia` is not empty, the grade height and
// the difference (red above 0, green at or below, white for the title)
// in rows 2 and 3; the partial distance centred between x and `previo` when
// it fits. `desplaza` 1 moves rows 2 and 3, 2 also row 1, 15 pixels right per
// step, for a station at the same distance as the one before.
void Texto_perfil_Rasante(platform::Superficie& s, std::int32_t x, std::int32_t previo, const std::string& distancia,
                          std::string parcial, const std::string& terreno, const std::string& rasante,
                          const std::string& diferencia, std::int16_t desplaza);

// The longitudinal band: its stations are the cross-section drawings of the
// current axis, in store order. `borra` is the erasing pass, `fondo` the
// background colour.
void Banda_Longitudinal(platform::Superficie& s, bool borra, std::int32_t fondo);
// The section band over the vertices of a typical-section grade line.
void Banda_Seccion(platform::Superficie& s, const udt_Conexion& pol, bool borra, std::int32_t fondo);

}  // namespace vlm::render
