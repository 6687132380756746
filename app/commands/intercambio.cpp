/*
 * Swaps a code for its counterpart by a two-way dictionary read from a text file of the program
 * folder. BuscarYMostrar is the lookup and loads the file on first use; Intercambio_Carga splits
 * it into lines, and Aplica enters each pair in both directions. The dictionary and its loaded
 * flag live in one static record, which Intercambio_Reinicia empties so that the next lookup reads
 * the file again.
 */
#include "app/commands/intercambio.h"

#include <QString>
#include <cmath>
#include <filesystem>

#include "common/errores.h"
#include "common/fichero_atomico.h"
#include "common/texto.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "types/cp1252.h"

namespace vlm::ordenes {

namespace {
struct Estado_Intercambio {
    Diccionario_Intercambio d;
    bool cargado = false;
};
Estado_Intercambio& estado() {
    static Estado_Intercambio e;
    return e;
}

// A plain decimal number, as the system's conversion of a text to a number
// accepts it here: the whole text (blanks aside) must be one.
bool numero_de(std::string_view s, double& v) {
    try {
        v = vlm::CDbl(s);
        return std::isfinite(v);
    } catch (...) {
        return false;
    }
}

// A number that is not negative gets a blank where the minus sign would stand: 5 gives " 5" and -5
// gives "-5".
std::string forma_numero(double v) {
    std::string t = vlm::texto_de(v);
    return v < 0 ? t : " " + t;
}
}  // namespace

// Both storing and searching go through this key, so blanks around a code and its case do not
// matter. The upper case is made by QString because a byte-wise conversion would miss accented
// letters in UTF-8.
std::string Clave_Intercambio(std::string_view codigo) {
    return QString::fromStdString(vlm::Trim(codigo)).toUpper().toStdString();
}

void Diccionario_Intercambio::pon(const std::string& clave, const std::string& valor) {
    pares_[Clave_Intercambio(clave)] = valor;
}

// The line "a1 | b2 | note" enters A1 -> b2 and B2 -> A1; what follows a second bar is ignored.
// The value of the first entry keeps its case, while the reverse one returns the upper-case key. A
// line without a bar is skipped, and a later line replaces an earlier entry with the same key.
void Diccionario_Intercambio::Aplica(const std::vector<std::string>& lineas) {
    for (const std::string& bruta : lineas) {
        const std::string l = vlm::Trim(bruta);
        if (l.empty() || l.find('|') == std::string::npos) continue;
        const std::size_t p = l.find('|');
        const std::size_t q = l.find('|', p + 1);
        const std::string a = Clave_Intercambio(std::string_view(l).substr(0, p));
        const std::string b = vlm::Trim(std::string_view(l).substr(p + 1, q == std::string::npos ? std::string::npos : q - p - 1));
        if (!a.empty()) pon(a, b);
        if (!b.empty()) pon(b, a);
    }
}

// The pointer leads into the dictionary itself, so it must not be kept across a reload or a reset.
const std::string* Diccionario_Intercambio::Busca(std::string_view codigo) const {
    auto it = pares_.find(Clave_Intercambio(codigo));
    return it == pares_.end() ? nullptr : &it->second;
}

std::string Fichero_Intercambio() { return vlm::Carpeta_Programa() + "/INTERCAMBIO.TXT"; }

void Intercambio_Reinicia() {
    estado().d.clear();
    estado().cargado = false;
}

}  // namespace vlm::ordenes

void Intercambio_Carga() {
    auto& e = vlm::ordenes::estado();
    e.d.clear();
    e.cargado = false;
    const std::string ruta = vlm::ordenes::Fichero_Intercambio();
    std::error_code ec;
    if (std::filesystem::exists(ruta, ec)) {
        const std::string todo = vlm::Lee_Fichero_Entero(ruta);
        // A line ends at CR LF, at a CR alone, or at LF.
        std::vector<std::string> lineas;
        std::string l;
        for (std::size_t i = 0; i < todo.size(); ++i) {
            const char c = todo[i];
            if (c == '\r' || c == '\n') {
                lineas.push_back(vlm::cp1252_a_utf8(l));
                l.clear();
                // The LF of a CR LF pair is skipped, so the pair ends one line and not two.
                if (c == '\r' && i + 1 < todo.size() && todo[i + 1] == '\n') ++i;
            } else l += c;
        }
        // The last line may lack a line end.
        if (!l.empty()) lineas.push_back(vlm::cp1252_a_utf8(l));
        e.d.Aplica(lineas);
    }
    // Set even when there is no file, so lookups do not search the disk each time. If reading
    // throws, the flag stays false and the next lookup tries again.
    e.cargado = true;
}

// The dictionary comes before the number test, so a numeric code with a pair is exchanged like any
// other. Without one, "12" comes back as " 12", and a text that is no number comes back unchanged.
std::string BuscarYMostrar(const std::string& Codigo) {
    auto& e = vlm::ordenes::estado();
    if (!e.cargado) Intercambio_Carga();
    if (const std::string* p = e.d.Busca(Codigo)) return *p;
    double v = 0;
    if (vlm::ordenes::numero_de(Codigo, v)) return vlm::ordenes::forma_numero(v);
    return Codigo;
}
