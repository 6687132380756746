#pragma once
// The picture file of a command icon in the program's "Gif" folder, by the
// icon buttons' rule: stem + ".gif" (plain) or stem + "p.gif" (the p file),
// in the order asked; when neither exists, "1000.gif" ("1000p.gif" p-first)
// without checking it, except for a four-character stem ending in "0" (a
// group's number), which gets no picture (empty path).
#include <string>

namespace vlm::ico {

std::string Fichero_Imagen(const std::string& carpeta_gif, const std::string& stem, bool plain_primero);
// The "Gif" folder of the program folder.
std::string Carpeta_Gif();

}  // namespace vlm::ico
