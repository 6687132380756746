#pragma once
// Per-user folders. What the program writes while it runs (autosave copy,
// selection file, spreadsheets, the user's gallery) lives in the per-user data
// folder, never in the program folder, which is read-only once installed.
#include <string>

namespace vlm {
// $XDG_DATA_HOME/Velmora (default ~/.local/share/Velmora), created when
// missing.
std::string Carpeta_Datos_Usuario();
// $XDG_CACHE_HOME/Velmora (default ~/.cache/Velmora), created when missing:
// downloaded copies that can be fetched again.
std::string Carpeta_Cache_Usuario();
}  // namespace vlm
