#pragma once
// The program folder the system ships ("TIPOFDAY.txt", "jpg", "Novedades",
// the help file): $VELMORA_PROGRAMA when set, else the folder set by
// set_carpeta_programa, else "resources" beside the executable (or one level
// up), else "../share/velmora" of an installed program, else the source
// tree's resources folder of a development build.
#include <string>

namespace vlm {
std::string Carpeta_Programa();
// Overrides the folder (tests); empty goes back to the search above.
void set_carpeta_programa(const std::string& carpeta);
}  // namespace vlm
