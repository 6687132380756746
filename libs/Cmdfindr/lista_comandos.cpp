/*
 * Turns the bytes of the command list into rows and searches them, with no window involved.
 * Lineas_Lista gives UTF-8 lines, Lee_Lista splits them into rows and a help map, and Busca_Fila
 * returns a row counted from 1.
 */
#include "libs/Cmdfindr/lista_comandos.h"

#include <QString>
#include <cmath>

#include "common/texto.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "types/cp1252.h"

namespace vlm::buscador {

namespace {
// Upper-cased whole ("á" becomes "Á" but never matches "A").
std::string mayusculas(const std::string& s) { return QString::fromStdString(s).toUpper().toStdString(); }
// Lets a text that is no number, or not a finite one, give false instead of an exception.
bool es_numero(const std::string& s, double& v) {
    try {
        v = vlm::CDbl(s);
        return std::isfinite(v);
    } catch (...) {
        return false;
    }
}
}  // namespace

// A line end at the very end adds no empty line, but one in the middle does: "a\r\n\r\nb" gives
// "a", "" and "b".
std::vector<std::string> Lineas_Lista(const std::string& bytes) {
    std::vector<std::string> r;
    std::size_t a = 0;
    while (a < bytes.size()) {
        std::size_t z = bytes.find('\n', a);
        if (z == std::string::npos) z = bytes.size();
        std::string_view l(bytes.data() + a, z - a);
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        r.push_back(vlm::cp1252_a_utf8(l));
        a = z + 1;
    }
    return r;
}

// Lines with fewer than four fields are skipped. "12|340|Ver|Uno|Dos" gives number 12, the
// reference of 340, path "Ver" and help "Uno Dos".
Lista_Comandos Lee_Lista(const std::vector<std::string>& lineas,
                         const std::function<std::string(const std::string&)>& referencia) {
    Lista_Comandos l;
    for (const std::string& bruta : lineas) {
        const std::string linea = vlm::Trim(bruta);
        if (linea.empty()) continue;
        std::vector<std::string> c;
        std::size_t a = 0;
        for (std::size_t p; (p = linea.find('|', a)) != std::string::npos; a = p + 1)
            c.push_back(vlm::Trim(std::string_view(linea).substr(a, p - a)));
        c.push_back(vlm::Trim(std::string_view(linea).substr(a)));
        if (c.size() < 4) continue;
        std::string ayuda = c[3];
        for (std::size_t k = 4; k < c.size(); ++k) ayuda += " " + c[k];
        Fila_Comando f{c[0], referencia ? referencia(c[1]) : std::string("????"), c[2]};
        // Has to come before the move below, which empties f.
        l.ayudas[f.referencia] = f.ruta + "|" + ayuda;
        l.filas.push_back(std::move(f));
    }
    return l;
}

int Busca_Fila(const Lista_Comandos& l, const std::string& bruto) {
    const std::string t = vlm::Trim(bruto);
    const int n = static_cast<int>(l.filas.size());
    if (t.empty()) return n > 0 ? 1 : 0;
    double v = 0;
    // Compares values, not text: "007" finds the row numbered 7. A number that no row has is still
    // searched as text below.
    if (es_numero(t, v)) {
        for (int i = 0; i < n; ++i) {
            double w = 0;
            if (es_numero(l.filas[static_cast<std::size_t>(i)].numero, w) && w == v) return i + 1;
        }
    }
    const std::string m = mayusculas(t);
    for (int i = 0; i < n; ++i)
        if (mayusculas(l.filas[static_cast<std::size_t>(i)].referencia).find(m) != std::string::npos) return i + 1;
    for (int i = 0; i < n; ++i)
        if (mayusculas(l.filas[static_cast<std::size_t>(i)].ruta).find(m) != std::string::npos) return i + 1;
    return 0;
}

std::string Fichero_Lista() { return vlm::Carpeta_Programa() + "/Comandos Velmora 2025.txt"; }

}  // namespace vlm::buscador
