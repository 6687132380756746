#pragma once
// Writing a work file (its layout and reader are in types/fichero_vel.h).
#include <string>

#include "types/fichero_vel.h"

namespace vlm {

// Writes a work file safely (temporary file beside it, flushed, renamed over
// the old one). Throws ErrorFichero or ErrorFormato; the old file stays whole.
void Escribe_Fichero_Vel(const std::string& ruta, const u_Velmora2& almacen);

}  // namespace vlm
