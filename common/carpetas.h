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
// The user's own copy of a shipped example work file: its name in the
// "Ejemplos" folder of the per-user data folder. It is copied from `ejemplo`
// the first time and kept after, so a save never writes over the shipped
// file and the user's changes stay. Empty when the copy cannot be made.
std::string Copia_Ejemplo_Usuario(const std::string& ejemplo);
// A new spreadsheet name in the "Hojas" folder of the per-user data folder,
// <prefijo>_<date>_<n>.xlsx, not yet taken; the folder is made.
std::string Ruta_Hoja_Usuario(const std::string& prefijo);
}  // namespace vlm
