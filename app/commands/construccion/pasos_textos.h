#pragma once
// The click steps of the texts and linear dimensions placed with the mouse:
// the dimension by two points and the click that places its line, the
// chained dimension that stays for the next one, the grid dimension, the
// dynamic text spanning two points, the fixed text and the terrain height
// label at a click.
namespace vlm::ordenes {

void Instala_Pasos_Textos();

}  // namespace vlm::ordenes
