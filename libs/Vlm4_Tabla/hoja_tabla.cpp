/*
 * Writes the grid's cells to an .xlsx workbook through libxlsxwriter. The workbook is built in a
 * temporary file and renamed over the target only once it closes without error, so a failure
 * leaves an existing sheet untouched. numero decides which texts of numeric columns become number
 * cells.
 */
#include "libs/Vlm4_Tabla/hoja_tabla.h"

#include <xlsxwriter.h>

#include <charconv>
#include <clocale>
#include <ctime>
#include <filesystem>
#include <locale.h>
#include <unistd.h>

#include "common/carpetas.h"
#include "common/fichero_atomico.h"

namespace vlm::tabla {

namespace {

// A whole field that is a number: optional sign, digits, one "." or ",".
bool numero(const std::string& s, double& v) {
    // v is meaningful only when this returns true.
    if (s.empty() || s.size() > 40) return false;
    std::string t = s;
    bool punto = false, cifra = false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        char& ch = t[i];
        if (ch >= '0' && ch <= '9') cifra = true;
        else if ((ch == '.' || ch == ',') && !punto) { punto = true; ch = '.'; }
        else if ((ch == '-' || ch == '+') && i == 0) {}
        else if (ch == ' ' && i == 0) {}
        else return false;
    }
    if (!cifra) return false;
    std::size_t a = t.find_first_not_of(' ');
    // from_chars accepts a minus sign but no plus, so the plus is skipped.
    if (t[a] == '+') ++a;
    auto [p, ec] = std::from_chars(t.data() + a, t.data() + t.size(), v);
    return ec == std::errc() && p == t.data() + t.size();
}

}  // namespace

void Escribe_Hoja(const std::string& ruta, const Celdas& t, const T_FormatoCol* formatos, std::int32_t desde,
                  std::int32_t primera_hoja) {
    namespace fs = std::filesystem;
    // Being in the target's folder keeps the final rename within one file system.
    std::string tmp = ruta + ".tmp-XXXXXX";
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) throw vlm::ErrorFichero("No se puede crear la hoja " + ruta);
    ::close(fd);
    // The library prints numbers with the C library, which follows the
    // locale: "C" numbers on this thread while writing.
    struct Numeros_C {
        // uselocale changes this thread only. If newlocale fails, nothing is switched or restored.
        // The object lives until the function ends, so it also covers workbook_close, which writes
        // out the cells.
        locale_t c = ::newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
        locale_t previo = c ? ::uselocale(c) : static_cast<locale_t>(nullptr);
        ~Numeros_C() {
            if (!c) return;
            ::uselocale(previo);
            ::freelocale(c);
        }
    } numeros_c;
    lxw_workbook* w = workbook_new(tmp.c_str());
    if (!w) {
        ::unlink(tmp.c_str());
        throw vlm::ErrorFichero("No se puede crear la hoja " + ruta);
    }
    lxw_worksheet* hoja = workbook_add_worksheet(w, nullptr);
    for (std::int32_t r = std::max(desde, 0); r < t.filas(); ++r) {
        // Zero-based sheet row. With desde 2 and primera_hoja 4, grid row 5 gives 4 - 1 + 3 = 6,
        // the seventh row of the sheet.
        const std::int64_t fila_hoja = static_cast<std::int64_t>(primera_hoja) - 1 + (r - desde);
        // Rows past the format's limit are left out without an error.
        if (fila_hoja >= static_cast<std::int64_t>(LXW_ROW_MAX)) break;
        for (std::int32_t c = 1; c < t.columnas(); ++c) {
            const std::string s(t.texto(r, c));
            if (s.empty()) continue;
            double v = 0;
            // Row 0 holds the headers and is written as text. Without formatos every cell is text.
            const bool num = r >= 1 && c < kColumnas && formatos && es_numerica(formatos[c].Formato) && numero(s, v);
            if (num) worksheet_write_number(hoja, static_cast<lxw_row_t>(fila_hoja), static_cast<lxw_col_t>(c - 1), v, nullptr);
            else worksheet_write_string(hoja, static_cast<lxw_row_t>(fila_hoja), static_cast<lxw_col_t>(c - 1), s.c_str(), nullptr);
        }
    }
    // Writes the file and frees the workbook even on error, so w must not be used after this.
    const lxw_error e = workbook_close(w);
    std::error_code ec;
    if (e != LXW_NO_ERROR) {
        fs::remove(tmp, ec);
        throw vlm::ErrorFichero("No se pudo escribir la hoja: " + std::string(lxw_strerror(e)));
    }
    fs::rename(tmp, ruta, ec);
    if (ec) {
        fs::remove(tmp, ec);
        throw vlm::ErrorFichero("No se pudo escribir la hoja " + ruta);
    }
}

std::string Ruta_Hoja_Nueva() { return vlm::Ruta_Hoja_Usuario("Tabla"); }

}  // namespace vlm::tabla
