#pragma once
// The code exchange table of the program folder ("INTERCAMBIO.TXT": one
// "A|B" pair a line, Windows-1252, lines ending in CR LF, CR or LF): command
// numbers paired with their reference codes, every pair stored both ways in
// one table whose keys compare without regard to letter case. The main
// program and the command finder each keep one.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vlm {

class Diccionario_Intercambio {
public:
    // Applies lines of the file, in order (UTF-8): blanks around the line and
    // the fields ignored, a line without "|" ignored, A upper-cased, B kept;
    // A -> B stored when A is not empty, then B -> A when B is not empty; a
    // later line replaces what an earlier one stored.
    void Aplica(const std::vector<std::string>& lineas);
    // Reads the file into the table; a missing file leaves it as it was and
    // gives false. Throws ErrorFichero when it exists but cannot be read.
    bool Lee(const std::string& fichero);
    // The partner of a code (trimmed, any letter case); nullptr when none.
    const std::string* Busca(std::string_view codigo) const;
    std::size_t size() const { return pares_.size(); }
    void clear() { pares_.clear(); }

private:
    std::unordered_map<std::string, std::string> pares_;  // upper-cased keys
};

// The key form of a code: trimmed of blanks and upper-cased (accented letters
// too, as the system's upper-casing does).
std::string Clave_Intercambio(std::string_view codigo);

}  // namespace vlm
