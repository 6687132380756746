#pragma once
// Placing the drawing's raster photo by hand: the photo toolbar's codes
// (steps of move, scale and turn), the move by two points, the turn and
// scales by three points, the fit by six points, the property list and the
// removal of the photo reference; their command rows and click steps.
//
// Moves and point commands change the placement in memory while they run
// (the view previews them); the world file is written when the command
// completes, and a cancel (Esc) puts the placement back as it was.
#include <string>
#include <utility>
#include <vector>

void Foto_Edita(const std::string& codigo);
// The photo bar's codes that run a command, with its number: what Foto_Edita
// hands to the dispatcher.
const std::vector<std::pair<std::string, std::string>>& Foto_Ordenes();
// Moves the photo by the vector from reference 1 to (X, Y), which becomes
// reference 1 (in memory; the caller writes).
void Foto_Desplaza(double X, double Y);
// The three-point forms (by Estado_Orden.Transformacion) or the six-point
// fit from the references; false when the points fix nothing.
bool Foto_Gira_y_Escala();
void Foto_Propiedades();
void Foto_Elimina();

namespace vlm::ordenes {

// The property rows (label, value) of the photo, as Foto_Propiedades shows them.
std::vector<std::pair<std::string, std::string>> Foto_Propiedades_Filas();
// True while a photo command previews a placement that a cancel undoes.
bool Foto_En_Previa();
// Rows 6021-6027, 6031-6033 and the photo click steps.
void Instala_Ordenes_Fotos();

}  // namespace vlm::ordenes
