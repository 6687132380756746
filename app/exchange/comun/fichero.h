#pragma once
// The file dialog of the exchange formats, each format with its own
// remembered folder (settings "Velmora " + kind, key "Directorio y Nombre").
#include <string>

namespace vlm {

struct Fichero_Intercambio {
    std::string clase;    // "KML", "XML" ...: the kind whose folder is remembered
    std::string titulo;   // the dialog's title
    std::string filtro;   // "description|pattern"
    std::string defecto;  // the name offered
    bool grabar = false;  // a save dialog, else an open one
};

// The path chosen, "" when cancelled. The dialog starts in the kind's
// folder, or the last folder chosen in any file dialog for a kind used for
// the first time; the folder of the path chosen is remembered for the next
// time.
std::string Elige_Fichero_Intercambio(const Fichero_Intercambio& f);

// The file to read or write in the folder last used for a kind of file:
// the name offered only when such a file exists (and the folder does),
// the open or the save dialog; "" when cancelled.
std::string Fichero_Leer(std::string& nombre, const std::string& titulo, const std::string& filtro,
                         const std::string& clase, bool grabar);

// The program folder (the shell's when installed).
std::string Carpeta_Del_Programa();

// The name of the current drawing in the store, "" without one.
std::string Nombre_Dibujo_Actual();

}  // namespace vlm
