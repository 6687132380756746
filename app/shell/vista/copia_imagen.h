#pragma once
// The view's picture saved as a bitmap file, "Imagen_" + n + ".bmp" in the
// folder the user chose once (setting "BMP" of area "Control").
#include <string>

namespace vlm {

// True when a usable snapshot folder is stored; asks for one with the folder
// browser otherwise and stores it.
bool BMP_comprueba();
// The folder chosen in the browser with that prompt, or an empty text.
std::string Busca_Carpeta(const std::string& prompt);
// Saves the drawing area's picture as the next free "Imagen_n.bmp".
void Copia_Imagen();
// Registers 1499 with the dispatcher.
void Instala_Orden_Copia_Imagen();

}  // namespace vlm
