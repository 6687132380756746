#pragma once
// The three work files used last, most recent first, in the settings
// "Velmora Fichero" / "seguridad 1".."seguridad 3".
#include <string>
#include <string_view>

// Puts path (made absolute) at the head of the list.
void Ficheros_Registra(const std::string& ruta);

namespace vlm {
// A stored value names a work file when it is an absolute path: a drive
// letter ("C:\..."), a network path ("\\server\...") or a path from the root
// ("/home/..."); the missing-key default "0" does not.
bool Es_Ruta_Registrada(std::string_view valor);
// The path the recent files and the caption keep: a relative path completed
// from the working folder, so the entry still opens the file once the
// program starts elsewhere; a path in one of the forms above, and "", is
// kept as given.
std::string Ruta_Absoluta(const std::string& ruta);
}  // namespace vlm
