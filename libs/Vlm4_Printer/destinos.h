#pragma once
// What a link or resource entry may open. The lists come from the network,
// so nothing in them is trusted: a web entry opens only as an http(s) page,
// a local entry only as a file of an allowed kind whose canonical path lies
// inside the program's own "Ejemplos" or "Recursos" folder. Everything else
// ("file:", "javascript:", absolute paths, "..", programs) is refused.
#include <string>

namespace vlm::printer {

struct Destino {
    bool permitido = false;
    bool web = false;      // an http(s) address
    bool no_encontrado = false;  // a well-formed local path to no file
    std::string abrir;     // the address, or the file's canonical path
};

// A web address: http:// or https:// with a host, no blanks or control
// characters.
Destino Destino_Web(const std::string& objetivo);
// A file relative to carpeta_programa ("\" or "/" separators; one leading
// separator allowed, as the lists write them).
Destino Destino_Local(const std::string& objetivo, const std::string& carpeta_programa);
// Either, by the look of the target: web when it has a scheme, local else.
Destino Destino_De(const std::string& objetivo, const std::string& carpeta_programa);

// The message shown when an entry is refused.
std::string Mensaje_Destino_Rechazado(const std::string& objetivo);

// Opens a permitted destination through the shell; a refused one shows the
// message (exclamation box), a missing file "Archivo no encontrado: " and the
// path, and opens nothing. True when the shell took it.
bool Abre_Destino(const Destino& d, const std::string& objetivo);

}  // namespace vlm::printer
