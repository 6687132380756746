#pragma once
// The message window's logic without its window: the layout of its controls
// on a resize, and the spreadsheet copy that stands in for pasting into a
// new Excel workbook (an .xlsx workbook the desktop's spreadsheet opens).
#include <string>
#include <string_view>

namespace vlm::poli {

struct Caja {
    int left = 0, top = 0, width = 0, height = 0;
};
struct Disposicion_Mensaje {
    Caja texto, aceptar, copia, excel;
    bool texto_valido = true;  // false: the box would get a negative size; leave it
};
// All in twips, from the inner size; the buttons keep their sizes.
Disposicion_Mensaje disposicion(int ancho, int alto, Caja texto, Caja aceptar, Caja copia, Caja excel);

// The text as a workbook (.xlsx bytes): one row per line, one column per
// tab-separated field, on the first sheet. A field that is a number alone
// (digits with at most one "." or "," as the decimal separator, an optional
// sign) becomes a number cell, whatever the locale; every other field a text
// cell, kept exactly (never a formula); empty fields stay blank. Throws
// vlm::ErrorFichero when the workbook cannot be written.
std::string hoja_xlsx(std::string_view texto);

// A new file name for a copy under the per-user data folder
// ($XDG_DATA_HOME/Velmora/Hojas/Mensaje_<date>_<n>.xlsx); the folder is made.
std::string ruta_hoja_nueva();

}  // namespace vlm::poli
