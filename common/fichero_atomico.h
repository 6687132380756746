#pragma once
// Writing a user's file so that a failure or a crash never leaves it half
// written: the bytes go to a temporary file beside the target, are flushed to
// disk, and the temporary file is renamed over the target in one step. The
// target is then either the old file or the new one, whole.
#include <stdexcept>
#include <string>
#include <string_view>

namespace vlm {

class ErrorFichero : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the pieces, in order, as the new content of `ruta`. Throws
// ErrorFichero with a message naming the file and the system's reason; the old
// file (if any) is then untouched and no temporary file is left behind.
void Guarda_Atomico(const std::string& ruta, std::initializer_list<std::string_view> piezas);

// Reads a whole file. Throws ErrorFichero when it cannot be read.
std::string Lee_Fichero_Entero(const std::string& ruta);

}  // namespace vlm
