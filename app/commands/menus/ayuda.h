#pragma once
// The program's help: the help document of the program folder opened with
// the desktop's viewer (command 8016), and the tip-of-the-day window over the
// command table (command 8011, and once after start-up unless the user
// turned it off).
#include <string>

#include "libs/Vlm4_formularios/sugerencias.h"

namespace vlm::ordenes {
// The help document: "Ayuda/Velmora_2025.html" of the program folder (HTML
// written for this program, in place of a compiled help file).
std::string Fichero_Ayuda();
// Shows `fichero` in the program's own help window ("Ayuda_Velmora", a text
// browser), reusing the one open; false without a window system or file.
bool Ayuda_En_Ventana(const std::string& fichero);
// The command table as the tips window takes it: entries 1..NEtiquetas
// (number, a blank and the help text; group; caption; shortcut; picture).
vlm::formularios::Tabla_Ordenes Tabla_Sugerencias();
}  // namespace vlm::ordenes

// Opens the help document at its first page with the desktop's viewer, else
// in the program's help window; a document neither can show is reported
// ("Ayuda - Error nº ...").
void Excel_Ayuda();
// Shows the tips window over the command table; failures reported as
// "Sugerencia - Error nº ...".
void Sugerencia();
// Hands the tips window the help document and its opener; once, where the
// program is put together.
void Instala_Ayuda_Sugerencias();
