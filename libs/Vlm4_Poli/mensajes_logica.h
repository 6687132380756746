#pragma once
// The message window's logic without its window: the layout of its controls
// on a resize, and the spreadsheet copy that stands in for pasting into a
// new Excel workbook (a CSV file the desktop's spreadsheet opens).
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

// The text as a table: one row per line, one column per tab-separated field.
// Numbers alone in a field are written with the decimal separator of the
// user's locale (coma_decimal: "," and ";" between fields; otherwise "." and
// ","); every other field is kept exactly, quoted where the format needs it.
// UTF-8 with a byte-order mark, so the spreadsheet reads accents right.
std::string hoja_csv(std::string_view texto, bool coma_decimal);

// A new file name for a copy under the per-user data folder
// ($XDG_DATA_HOME/Velmora/Hojas/Mensaje_<date>_<n>.csv); the folder is made.
std::string ruta_hoja_nueva();

}  // namespace vlm::poli
