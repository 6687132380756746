#pragma once
// The plain text files of terrain profiles: cross-sections (*.tra: key,
// offset, height, code per line; consecutive lines of one key form a
// section) and longitudinals (*.lon: distance and height pairs). The whole
// text is parsed and checked before any drawing is made, so a bad line
// leaves the project as it was.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vlm::perfiles {

struct Punto_Seccion {
    double desplazamiento = 0, cota = 0;
    std::string codigo;  // UTF-8
};
struct Seccion_Tra {
    double clave = 0;  // the section's key: its chainage
    std::vector<Punto_Seccion> puntos;
};
struct Par_Lon {
    double distancia = 0, cota = 0;
};

// What a reading gives: the sections or pairs, or the numbers of the lines
// that could not be read (1-based, the first few) with nothing else.
struct Lectura_Tra {
    std::vector<Seccion_Tra> secciones;
    std::vector<std::int64_t> lineas_malas;
};
struct Lectura_Lon {
    std::vector<Par_Lon> pares;
};

// The fields of a line: blanks (and, when `tab_es_blanco`, tabs) trimmed and
// runs of them one separator; a line of one field is split at commas instead.
std::vector<std::string> Campos_Linea(std::string_view linea, bool tab_es_blanco);

// A cross-section text (Windows-1252 bytes, CR LF or LF). Blank lines are
// skipped; a line of fewer than three fields is bad (its code may be left out).
Lectura_Tra Lee_Transversales_Texto(std::string_view texto);
// A longitudinal text: the pairs of every line in order, an odd last field
// of a line ignored.
Lectura_Lon Lee_Longitudinal_Texto(std::string_view texto);

// A longitudinal text as the export writes it: a line per pair, a tab, the
// distance right-aligned on its point (8 places before it, 3 decimals), a
// tab, the height likewise (12 and 3), CR LF; and one empty line at the end.
std::string Texto_Longitudinal(const std::vector<Par_Lon>& pares);

// The message for the bad lines of a cross-section file.
std::string Mensaje_Lineas_Malas(const std::vector<std::int64_t>& lineas);

}  // namespace vlm::perfiles
