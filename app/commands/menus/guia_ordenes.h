#pragma once
// The command guide: every command of the menus, in menu order, with its
// reference code, its place in the menus and its help text, in the current
// language. As text (each command one line, the two counts at the end) or as
// a word-processor document (a heading per group and per command, the
// reference, the icon and the help, each group on its own pages).
//
// Both files go to the per-user data folder (never a fixed name in a shared
// temporary folder) and are opened with the desktop's program for them,
// handed the path as one argument.
#include <string>

#include "libs/Vlm4_menuO1/menu_tabla.h"

namespace vlm::platform {
class Documento_Texto;
}

namespace vlm::ordenes {

// The text guide (UTF-8; the file is Windows-1252). With `Vacios` only the
// commands without help (sub-menu entries follow the same rule).
std::string Guia_Texto(const T_menu01& menu, bool Vacios);

// The document guide written into `doc`; `ahora` is the subtitle's date and
// time as the system shows it ("sábado, 19 de diciembre de 2026 • 08:30").
void Guia_Documento(const T_menu01& menu, vlm::platform::Documento_Texto& doc, const std::string& ahora);

// The subtitle's date: full weekday, ", ", day in two digits, " de ", full
// month, " de ", year, " • ", hours and minutes, in the system's language.
std::string Fecha_Guia();

// Where the guides are written.
std::string Fichero_Guia_Texto();      // <data>/texto_temp.txt
std::string Fichero_Guia_Documento();  // <data>/Menú Velmora 2026.odt

}  // namespace vlm::ordenes

// Command 8032: writes the text guide and opens it. A failure goes to the
// error report ("Menú_nm_txt - Error nº ...") and leaves the previous file.
void Menú_nm_txt(const T_menu01& menu, bool Vacios);

// Command 8031: asks first (OK/Cancel), writes the document guide as an
// OpenDocument text, opens it and tells that it is done; a failure shows
// "Error al abrir Word: " with its number and description.
void Menú_nm_Word(const T_menu01& menu);
