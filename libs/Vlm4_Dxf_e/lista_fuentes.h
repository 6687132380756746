#pragma once
// The font list "fuentesok.txt" of the program folder, shared by the DXF
// writer and the CAD link: fields separated by commas or line ends, two at a
// time, font name then font file (no folder, no extension). Each name loses
// its last two characters and then its blanks at both ends.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vlm::dxf {

using Pares_Fuentes = std::vector<std::pair<std::string, std::string>>;  // name, file

// Appends the pairs of the text (UTF-8) to the list. Throws VbError 5 for a
// name shorter than two characters and 9 past 500 pairs; the pairs read
// before stay in the list.
void Lee_Pares_Fuentes(std::string_view texto, Pares_Fuentes& lista);
// The file (blanks at both ends dropped) of the first pair named exactly so,
// or empty.
std::string Fichero_De_Fuente(const Pares_Fuentes& lista, std::string_view nombre);

}  // namespace vlm::dxf
