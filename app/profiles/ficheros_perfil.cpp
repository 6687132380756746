/*
 * Converts profile text files to records and back without touching a drawing. por_lineas cuts the
 * text into numbered lines, Campos_Linea splits each into fields, and the two readers turn those
 * into sections or pairs. A cross-section text is all or nothing: one bad line empties the result
 * and leaves the line numbers for Mensaje_Lineas_Malas.
 */
#include "app/profiles/ficheros_perfil.h"

#include "common/texto.h"
#include "types/cp1252.h"

namespace vlm::perfiles {

namespace {

// Bad lines named in the message; the count says how many more.
constexpr std::size_t kLineasNombradas = 10;

// Numbers every line from 1, blank ones included, so reported numbers match a text editor. A final
// line break adds no extra line.
template <class F>
void por_lineas(std::string_view texto, F&& f) {
    std::int64_t n = 0;
    std::size_t i = 0;
    while (i < texto.size()) {
        std::size_t j = texto.find('\n', i);
        if (j == std::string_view::npos) j = texto.size();
        std::string_view l = texto.substr(i, j - i);
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        f(++n, l);
        i = j + 1;
    }
}

// Runs of blanks collapse, but other separators keep empty fields: "a,,b" gives three fields and
// "a,b," ends with an empty one.
std::vector<std::string> parte(std::string_view l, char sep, bool tab_es_blanco) {
    std::vector<std::string> c;
    std::string actual;
    bool en_campo = false;
    auto es_sep = [&](char ch) { return ch == sep || (sep == ' ' && tab_es_blanco && ch == '\t'); };
    for (char ch : l) {
        if (es_sep(ch)) {
            if (sep != ' ' || en_campo) c.push_back(actual);
            actual.clear();
            en_campo = false;
        } else {
            actual += ch;
            en_campo = true;
        }
    }
    if (en_campo || (sep != ' ' && !c.empty())) c.push_back(actual);
    return c;
}

}  // namespace

std::vector<std::string> Campos_Linea(std::string_view linea, bool tab_es_blanco) {
    auto blanco = [&](char ch) { return ch == ' ' || (tab_es_blanco && ch == '\t'); };
    while (!linea.empty() && blanco(linea.front())) linea.remove_prefix(1);
    while (!linea.empty() && blanco(linea.back())) linea.remove_suffix(1);
    if (linea.empty()) return {};
    auto c = parte(linea, ' ', tab_es_blanco);
    // Commas are tried only if blanks gave a single field.
    if (c.size() == 1) c = parte(linea, ',', tab_es_blanco);
    return c;
}

Lectura_Tra Lee_Transversales_Texto(std::string_view texto) {
    Lectura_Tra r;
    std::size_t malas = 0;
    por_lineas(texto, [&](std::int64_t n, std::string_view l) {
        const auto c = Campos_Linea(l, false);
        if (c.empty()) return;
        if (c.size() < 3) {
            // With twelve bad lines the list holds ten numbers and one -1.
            if (++malas <= kLineasNombradas) r.lineas_malas.push_back(n);
            else if (malas == kLineasNombradas + 1) r.lineas_malas.push_back(-1);  // "and more"
            return;
        }
        const double clave = S_Val(c[0]);
        // Only neighbours are grouped: keys 10, 10, 20, 10 make three sections.
        if (r.secciones.empty() || r.secciones.back().clave != clave) r.secciones.push_back({clave, {}});
        r.secciones.back().puntos.push_back({S_Val(c[1]), S_Val(c[2]), c.size() > 3 ? cp1252_a_utf8(c[3]) : ""});
    });
    if (!r.lineas_malas.empty()) r.secciones.clear();
    return r;
}

Lectura_Lon Lee_Longitudinal_Texto(std::string_view texto) {
    Lectura_Lon r;
    por_lineas(texto, [&](std::int64_t, std::string_view l) {
        const auto c = Campos_Linea(l, true);
        // Writing k + 1 < size avoids the unsigned underflow that size - 1 would give on a blank
        // line.
        for (std::size_t k = 0; k + 1 < c.size(); k += 2) r.pares.push_back({S_Val(c[k]), S_Val(c[k + 1])});
    });
    return r;
}

std::string Texto_Longitudinal(const std::vector<Par_Lon>& pares) {
    std::string t;
    for (const Par_Lon& p : pares) t += "\t" + S_FM0(p.distancia, 3, 8) + "\t" + S_FM0(p.cota, 3, 12) + "\r\n";
    return t + "\r\n";
}

std::string Mensaje_Lineas_Malas(const std::vector<std::int64_t>& lineas) {
    std::string t = "El fichero no tiene clave, distancia y cota en ";
    t += lineas.size() == 1 ? "la línea " : "las líneas ";
    for (std::size_t k = 0; k < lineas.size(); ++k) {
        // The -1 marker ends the list: 3, 7, -1 reads "3, 7 y otras".
        if (lineas[k] < 0) {
            t += " y otras";
            break;
        }
        if (k) t += ", ";
        t += std::to_string(lineas[k]);
    }
    return t + ". No se ha leído nada.";
}

}  // namespace vlm::perfiles
