#pragma once
// The lists behind the links window and the resources window, read from
// their text forms (built in, shipped in "recursos.txt" or downloaded).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vlm::printer {

// Links list: entries split at "@@", fields at "#" (kind, title, link), each
// trimmed; at most 33 entries, numbered from 1 (element 0 empty).
struct Enlace {
    std::string tipo, titulo, enlace;
};
struct Lista_Enlaces {
    std::vector<Enlace> e = std::vector<Enlace>(1);  // 1..n
    int n() const { return static_cast<int>(e.size()) - 1; }
};
Lista_Enlaces Lee_Lista_Enlaces(const std::string& texto);
// The built-in list (32 entries) in its text form.
const std::string& Lista_Enlaces_Interna();
// The icon number of a kind ("HTM" 8016, "PDF" 1611, "V" 8023, "VN" 8022,
// "VEL" 1201), empty for any other.
std::string Icono_Enlace(const std::string& tipo);

// The last non-empty downloaded links list of this run (empty: none).
std::string& Enlaces_Descargados();

// Resources file: one resource ("tab|kind|date|title|target", tab 0 to 7)
// or information line ("8|" + text) per line; "#" and empty lines are
// comments.
struct Recurso {
    std::string numero;   // running number in its tab, two digits at least
    std::string fecha, tipo, titulo;
    std::string etiqueta;  // kind + "|" + target
    int icono = 3;         // 1 videos and podcasts, 2 local files, 3 the rest
};
struct Lista_Recursos {
    std::array<std::vector<Recurso>, 8> pestañas;
    std::string informacion;
};
// Lines are split at CRLF, LF or CR.
Lista_Recursos Lee_Recursos(const std::string& texto);

// A text from the network or a file: as it is when it is valid UTF-8, else
// read in the system code page the lists were written in.
std::string Texto_Legible(const std::string& bytes);

// The text as the cache keeps it: every line ended by CRLF, whichever of
// CRLF, LF or CR the text used.
std::string Texto_Con_CRLF(const std::string& texto);

}  // namespace vlm::printer
