#pragma once
// The raster photo's world file ("jgw": pixel width, rotation, rotation,
// negative pixel height, left X, daz Y, one per CR LF line) and the file
// chooser of the photo insertion.
#include <string>

// Opens the file dialog in the last folder of that kind of file; "" when
// cancelled. The folder of the chosen file is remembered.
std::string Fichero_elige(std::string& titulo, std::string& filtro, std::string& tipo);
// Writes the world file of the photo from the placement (Transitorio.Foto_Posicion).
void Foto_Graba(const std::string& ruta, bool& marca);
// Reads a world file into the placement; fewer than six values change nothing.
void Foto_Lee(const std::string& ruta);
