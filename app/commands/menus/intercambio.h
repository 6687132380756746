#pragma once
// The code exchange dictionary: command numbers paired with their reference
// codes ("INTERCAMBIO.TXT" of the program folder, one "A|B" pair a line,
// Windows-1252), every pair stored both ways in one table whose keys compare
// without regard to letter case. The guides and the tooltips turn a command
// number into its reference code with it; the file is read once, at the first
// lookup.
#include <string>

namespace vlm::ordenes {

// The file: "INTERCAMBIO.TXT" in the program folder.
std::string Fichero_Intercambio();

// Forgets the loaded table: the next lookup reads the file again (tests, and
// a new program folder).
void Intercambio_Reinicia();

}  // namespace vlm::ordenes

// (Re)creates the dictionary and loads the file into it; a missing file
// leaves it empty. A file that cannot be read throws (the loaded flag stays
// off, so the next lookup tries again).
void Intercambio_Carga();

// The partner of `Codigo`; without one, `Codigo` read as a number and written
// back with one leading blank when not negative (" 1201"). A code with no
// partner that is no number comes back as given, so one odd menu line never
// stops a guide.
std::string BuscarYMostrar(const std::string& Codigo);
