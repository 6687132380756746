#pragma once
// Appending drawings of another work file to the project's store.
#include <string>

#include "types/records.h"

// The import store, filled from the other work file and released after use.
extern u_Velmora2 Dibujos_Copia;

// kind "D": one drawing chosen from a list; "C": all drawings of a chosen
// class; "T": every drawing. ruta comes back as "Ok" when drawings were
// appended (a = the first of them); anything else means nothing changed.
void Añade_Velmora_Sel(std::string& ruta, const std::string& tipo, bool callado);

// Appends every drawing but the data record of a library work file (a block,
// a sheet-format template) after the store's last; the current drawing and
// index stay. A path naming no file is looked for in the program folder and
// ruta receives the full path; still none: nothing, and nothing said. Only
// the current version's drawings are read: the two older versions append
// nothing. An empty or foreign file is said and changes nothing.
void Añade_Velmora_S(std::string& ruta);

namespace vlm {
// The viewer library's reading of a work file into a store, without its data
// records: a missing file returns at once, an empty or foreign one says so
// (the foreign one under titulo). Nothing is read into `almacen` unless the
// whole file decodes.
void Añade_Visor(const std::string& ruta, u_Velmora2& almacen, const std::string& titulo = "Velmora ");
}  // namespace vlm
