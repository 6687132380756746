#pragma once
// Per-user folders. What the program writes while it runs (autosave copy,
// selection file, spreadsheets, the user's gallery) lives in the per-user data
// folder, never in the program folder, which is read-only once installed.
#include <string>

namespace vlm {
// $XDG_DATA_HOME/Velmora (default ~/.local/share/Velmora), created when
// missing.
std::string Carpeta_Datos_Usuario();
}  // namespace vlm
