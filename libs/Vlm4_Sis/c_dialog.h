#pragma once
// The open and save file dialog: title, filter, filter index and default
// name in; the full path chosen, or empty, out. It starts in the folder the
// calling program stored under "Velmora_Carpeta" / "Directorio y Nombre".
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class c_Dialog {
public:
    std::string Aplicac;  // handed over and not used: settings are always "Velmora"
    std::string titulo;
    std::string FiltroNombre;  // "description|pattern|...", patterns joined by ";"
    std::int16_t FiltroIndex = 0;  // 1-based pair; 0 the first
    std::string Nonbredefecto;
    // Save: the ending (".dxf") added to a name chosen without it. The file
    // dialog asked only about the name as typed, so a file of the completed
    // name is replaced only when the user says so.
    std::string Extension;

    // Open: empty when cancelled or when no file of the chosen name exists.
    std::string Fich_NonbreRuta_a_Leer();
    // Save: the name as chosen, `Extension` added when it lacks it; the user
    // is asked before an existing file is replaced.
    std::string Fich_NonbreRuta_a_Grabar();

private:
    std::string ejecuta(bool grabar);
};

namespace vlm::sis {

// Folder part of a remembered path: empty for 3 characters or fewer; an
// existing folder, or a text whose fourth character from the end is not ".",
// is a folder (a trailing separator dropped); otherwise the text before the
// last separator. "\" and "/" both separate.
std::string Parte_Carpeta(std::string_view ruta);
// Text after the last separator; empty without one.
std::string Parte_Nombre(std::string_view ruta);

// The system's filter text as Qt name filters: "desc (pat1 pat2)" per pair.
std::vector<std::string> Filtros_Qt(std::string_view filtro);

// The folder a file dialog starts in for a kind of file that has none
// remembered yet: the folder of the last file chosen in any file dialog
// ("Velmora_Carpeta" / "Ultima Carpeta", written by the dialog), else the
// user's home folder. Never the program folder: it holds the program's own
// files and is read-only once installed.
std::string Carpeta_Ultima();

// The host window's stored place in twips ("Fichero_0", "Left"/"Rur"; 0 or
// less gives 1000; a text that is no number stops the restoring, the rest
// keeping `actual`).
struct Lugar {
    double left = 1000, top = 1000;
};
Lugar Lugar_Anfitrion(Lugar actual = {-10000, -10000});
void Guarda_Lugar_Anfitrion(double left, double top);

}  // namespace vlm::sis
