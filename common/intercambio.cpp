/*
 * Parses lines of code pairs into a table that can be looked up from either side. Lee splits the
 * file's bytes into lines, turns each into UTF-8 and hands them to Aplica; storing and searching
 * both go through Clave_Intercambio, so keys agree on blanks and letter case.
 */
#include "common/intercambio.h"

#include <QString>
#include <filesystem>

#include "common/fichero_atomico.h"
#include "common/texto.h"
#include "types/cp1252.h"

namespace vlm {

std::string Clave_Intercambio(std::string_view codigo) {
    return QString::fromStdString(Trim(codigo)).toUpper().toStdString();
}

void Diccionario_Intercambio::Aplica(const std::vector<std::string>& lineas) {
    for (const std::string& bruta : lineas) {
        const std::string l = Trim(bruta);
        const std::size_t p = l.find('|');
        if (l.empty() || p == std::string::npos) continue;
        const std::size_t q = l.find('|', p + 1);
        const std::string a = Clave_Intercambio(std::string_view(l).substr(0, p));
        const std::string b =
            Trim(std::string_view(l).substr(p + 1, q == std::string::npos ? std::string::npos : q - p - 1));
        // "12|ab|x" stores 12 -> ab and AB -> 12, the third field dropped. "12|" stores an empty
        // partner, which Busca gives as a pointer to an empty string, not nullptr.
        if (!a.empty()) pares_[a] = b;
        if (!b.empty()) pares_[Clave_Intercambio(b)] = a;
    }
}

bool Diccionario_Intercambio::Lee(const std::string& fichero) {
    std::error_code ec;
    if (!std::filesystem::exists(fichero, ec)) return false;
    const std::string todo = Lee_Fichero_Entero(fichero);
    std::vector<std::string> lineas;
    std::string l;
    for (std::size_t i = 0; i < todo.size(); ++i) {
        const char c = todo[i];
        if (c == '\r' || c == '\n') {
            lineas.push_back(cp1252_a_utf8(l));
            l.clear();
            if (c == '\r' && i + 1 < todo.size() && todo[i + 1] == '\n') ++i;
        } else l += c;
    }
    if (!l.empty()) lineas.push_back(cp1252_a_utf8(l));
    Aplica(lineas);
    return true;
}

const std::string* Diccionario_Intercambio::Busca(std::string_view codigo) const {
    auto it = pares_.find(Clave_Intercambio(codigo));
    // The pointer leads into the table, so clear() ends its life.
    return it == pares_.end() ? nullptr : &it->second;
}

}  // namespace vlm
