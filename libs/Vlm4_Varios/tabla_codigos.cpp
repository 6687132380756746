/*
 * Turns the table of survey codes into rows and back, and keeps it in a file in the user's data
 * folder. Carga_Tabla_Codigos reads that file, or falls back on the built-in rows and tries to
 * write them out. Graba_Tabla_Codigos reads the file again, merges rows by code and writes the
 * whole table. Both go through Lee_Tabla_Codigos and Bytes_Tabla_Codigos, which must agree on
 * quoting and on six fields a row: one field too many or too few would shift every later row.
 */
#include "libs/Vlm4_Varios/tabla_codigos.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "common/carpetas.h"
#include "common/errores.h"
#include "common/fichero_atomico.h"
#include "common/texto.h"
#include "types/cp1252.h"

namespace vlm::varios {

namespace {

// Checked only when merging: Carga_Tabla_Codigos returns a longer file whole, but
// Graba_Tabla_Codigos refuses to rewrite it.
constexpr std::size_t kMaxFilas = 1000;

// Fixed-width rows cut by column in Tabla_Codigos_Incorporada, so the blanks count. Counting from
// 1, the code starts at 1, the number at 18, the join letter at 20, the layer at 22, the colour at
// 36 and the line type at 39.
const char* const kIncorporada[] = {
    "ARBOL            1 P ARBOLES        3 0", "ARCEN            2 L ARCEN          7 1",
    "AT               2 L ALTO_TALUD     4 1", "BR*              3 P BASES          4 0",
    "BT               2 L BAJO_TALUD     6 1", "CAMINO           2 L CAMINO         7 3",
    "CAS              1 P LINEA_ELEC     4 0", "CP               2 L CP             5 1",
    "CT               2 L CT             2 1", "CUN              2 L EJE_CUNETA     4 4",
    "EJE*             3 L EJE            1 3", "ENCINA           1 P ARBOLES        3 0",
    "EXP              2 L EXP            6 1", "LBD              2 L LBD            4 1",
    "LBI              2 L LBI            4 1", "OF               2 L OF             1 0",
    "OLIVO            1 P ARBOLES        3 0", "P                2 L P              6 0",
    "PT               2 L PT             2 1", "PTF              1 L PTF            6 0",
    "R                1 P R              0 0", "Puntos           2 P Puntos         3 0",
    "EJE              2 L EJE            1 1", "VA               2 L VA             5 1",
};

// Here desde counts from 1. The test comes first because substr throws when it starts beyond the
// end; a length that runs past the end is simply cut.
std::string pieza(const std::string& s, std::size_t desde, std::size_t n) {
    return desde - 1 < s.size() ? vlm::Trim(s.substr(desde - 1, n)) : std::string();
}

// A field that holds a separator (a comma or a line end) is quoted, or it
// would read back as two and shift every row after it.
std::string campo(const std::string& t) {
    // A double quote inside the text becomes an apostrophe, since the reader ends a quoted field
    // at the next double quote and knows no escape. So A"B is written as "A'B" and reads back as
    // A'B.
    if (t.find_first_of(",\"\r\n") == std::string::npos) return t;
    std::string r = "\"";
    for (char c : t) r += c == '"' ? '\'' : c;
    return r + "\"";
}

}  // namespace

std::string Fichero_Tabla_Codigos() { return vlm::Carpeta_Datos_Usuario() + "/dedevurizir.txt"; }

std::vector<Fila_Tabla_Codigos> Tabla_Codigos_Incorporada() {
    std::vector<Fila_Tabla_Codigos> r;
    for (const char* l : kIncorporada) {
        const std::string s(l);
        Fila_Tabla_Codigos f;
        f.codigo = pieza(s, 1, 17);
        // The blank in front is kept in the row and written to the file, but the reader trims
        // unquoted fields, so " 1" comes back as "1".
        f.numero = " " + pieza(s, 18, 2);
        f.union_ = pieza(s, 20, 2) == "P" ? "Puntual" : "Lineal";
        f.capa = pieza(s, 22, 14);
        f.color = static_cast<std::int32_t>(S_Val(pieza(s, 36, 2)));
        f.linea = pieza(s, 39, 2);
        r.push_back(std::move(f));
    }
    return r;
}

std::string Bytes_Tabla_Codigos(const std::vector<Fila_Tabla_Codigos>& filas) {
    std::string t;
    for (const auto& f : filas) {
        // A blank stands where the minus sign would be: 3 is written as " 3" and -1 as "-1". An
        // empty line type is written as "0" because the reader skips a line end with nothing
        // before it, and the row would come out one field short.
        const std::string color = (f.color >= 0 ? " " : "") + std::to_string(f.color);
        // The last field of a line: blanks alone would read back as no field.
        const std::string linea = f.linea.empty()                                     ? std::string("0")
                                  : f.linea.find_first_not_of(" \t") == std::string::npos ? "\"" + f.linea + "\""
                                                                                        : campo(f.linea);
        t += campo(f.codigo) + "," + campo(f.numero) + "," + campo(f.union_) + "," + campo(f.capa) + "," + color +
             "," + linea + "\r\n";
    }
    return utf8_a_cp1252(t);
}

std::vector<Fila_Tabla_Codigos> Lee_Tabla_Codigos(const std::string& bytes) {
    const std::string t = cp1252_a_utf8(bytes);
    // Fields separated by commas and line ends alike: a short line takes its
    // missing fields from the next one.
    std::vector<std::string> campos;
    std::size_t i = 0;
    const std::size_t L = t.size();
    while (i < L) {
        while (i < L && (t[i] == ' ' || t[i] == '\t')) ++i;
        if (i >= L) break;
        // Reached only where a field could begin, so blank lines and the second half of a CR LF
        // pair add no field. A comma at the same place does add an empty one.
        if (t[i] == '\r' || t[i] == '\n') {
            ++i;
            continue;
        }
        std::string f;
        // A quoted field runs to the next quote, commas, line ends and outer blanks included, or
        // to the end of the text if no quote closes it. Whatever stands between the closing quote
        // and the next separator is dropped.
        if (t[i] == '"') {
            const std::size_t j = t.find('"', i + 1);
            f = t.substr(i + 1, (j == std::string::npos ? L : j) - i - 1);
            i = j == std::string::npos ? L : j + 1;
            while (i < L && t[i] != ',' && t[i] != '\r' && t[i] != '\n') ++i;
        } else {
            const std::size_t j = t.find_first_of(",\r\n", i);
            f = vlm::Trim(t.substr(i, (j == std::string::npos ? L : j) - i));
            i = j == std::string::npos ? L : j;
        }
        campos.push_back(std::move(f));
        // Only a comma is consumed here. A line end is left for the top of the loop, so a comma
        // followed by a line end does not produce an extra empty field.
        if (i < L && t[i] == ',') ++i;
    }
    std::vector<Fila_Tabla_Codigos> r;
    // Every six fields make a row. If the count is no multiple of six, the last row is still made,
    // with empty texts for what is missing.
    for (std::size_t k = 0; k < campos.size(); k += 6) {
        auto c = [&](std::size_t j) { return k + j < campos.size() ? campos[k + j] : std::string(); };
        // A colour beyond a Long fails as the system's Input # did.
        const double color = S_Val(c(4));
        // The limits are open because the cast drops the decimals: 2147483647.9 still fits as
        // 2147483647, while 2147483648 does not. Written as a negation, the test also rejects a
        // NaN.
        if (!(color > -2147483649.0 && color < 2147483648.0)) throw vlm::VbError(6, "Overflow");
        r.push_back({c(0), c(1), c(2), c(3), static_cast<std::int32_t>(color), c(5)});
    }
    return r;
}

std::vector<Fila_Tabla_Codigos> Carga_Tabla_Codigos() {
    const std::string ruta = Fichero_Tabla_Codigos();
    std::error_code ec;
    // An existing file is used as it is, without adding built-in rows it lacks. Errors in reading
    // it reach the caller; only the writing below is allowed to fail silently.
    if (std::filesystem::is_regular_file(ruta, ec)) return Lee_Tabla_Codigos(vlm::Lee_Fichero_Entero(ruta));
    auto r = Tabla_Codigos_Incorporada();
    // The result is not looked at: if the folder cannot be made, the write below fails and is
    // caught.
    std::filesystem::create_directories(std::filesystem::path(ruta).parent_path(), ec);
    try {
        const std::string b = Bytes_Tabla_Codigos(r);
        vlm::Guarda_Atomico(ruta, {b});
    } catch (...) {
        // The built-in table still serves this run.
    }
    return r;
}

void Graba_Tabla_Codigos(const std::vector<Fila_Tabla_Codigos>& filas) {
    const std::string ruta = Fichero_Tabla_Codigos();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(ruta, ec)) return;
    // Read afresh, so rows changed in the file since the table was loaded are kept unless their
    // code is among the incoming ones.
    std::vector<Fila_Tabla_Codigos> t = Lee_Tabla_Codigos(vlm::Lee_Fichero_Entero(ruta));
    if (t.size() > kMaxFilas) throw std::runtime_error("dedevurizir.txt tiene más de 1000 filas");
    for (const auto& f : filas) {
        // Codes match exactly, case included, and only the first match is replaced. Appended rows
        // are searched too, so when a new code comes twice in filas the second overwrites the
        // first.
        auto it = std::find_if(t.begin(), t.end(), [&](const Fila_Tabla_Codigos& x) { return x.codigo == f.codigo; });
        if (it != t.end()) {
            it->numero = f.numero;
            it->union_ = f.union_;
            it->capa = f.capa;
            it->color = f.color;
            it->linea = f.linea;
        } else {
            // A table of exactly 1000 rows still accepts replacements but no new code. Throwing
            // here leaves the file untouched, since nothing is written before the loop ends.
            if (t.size() >= kMaxFilas) throw std::runtime_error("dedevurizir.txt tendría más de 1000 filas");
            t.push_back(f);
        }
    }
    const std::string b = Bytes_Tabla_Codigos(t);
    vlm::Guarda_Atomico(ruta, {b});
}

}  // namespace vlm::varios
