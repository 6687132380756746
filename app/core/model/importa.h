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

namespace vlm {
// The viewer library's reading of a work file into a store, without its data
// records: a missing file returns at once, an empty or foreign one says so.
// Nothing is read into `almacen` unless the whole file decodes.
void Añade_Visor(const std::string& ruta, u_Velmora2& almacen);
}  // namespace vlm
