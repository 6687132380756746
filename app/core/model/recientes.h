#pragma once
// The three work files used last, most recent first, in the settings
// "Velmora Fichero" / "seguridad 1".."seguridad 3".
#include <string>
#include <string_view>

// Puts path at the head of the list.
void Ficheros_Registra(const std::string& ruta);

namespace vlm {
// A stored value names a work file when it is an absolute path: a drive
// letter ("C:\..."), a network path ("\\server\...") or a path from the root
// ("/home/..."); the missing-key default "0" does not.
bool Es_Ruta_Registrada(std::string_view valor);
}  // namespace vlm
