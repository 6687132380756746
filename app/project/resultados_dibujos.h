#pragma once
// What the main window takes from the current drawing and leaves in another
// drawing of the project, the source drawing staying as it was.
#include <cstdint>
#include <string>

// The store index at the end of a destination entry ("PLANTA-> name     12"):
// the whole number after the last blank, any number of digits; 0 when none.
std::int32_t Indice_Destino(const std::string& entrada);
// Copies polyline p, with new vertex points at the same coordinates, into
// the drawing the user chooses (made current). A cancelled choice copies
// nothing.
void Polilinea_a_Copiar(std::int32_t p);
