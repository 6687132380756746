#include "libs/Vlm4_Poli/mensajes_logica.h"

#include "common/carpetas.h"
#include "common/fichero_atomico.h"

#include <unistd.h>
#include <xlsxwriter.h>

#include <cctype>
#include <cerrno>
#include <clocale>
#include <locale.h>
#include <charconv>
#include <cstring>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace vlm::poli {

Disposicion_Mensaje disposicion(int W, int H, Caja t, Caja a, Caja c, Caja e) {
    Disposicion_Mensaje d;
    d.aceptar = a;
    d.aceptar.top = static_cast<int>(H - 1.05 * a.height);
    d.aceptar.left = static_cast<int>(W - 1.1 * a.width);
    d.texto = t;
    int tw = W - t.left;
    int th = static_cast<int>(H - t.top - 1.15 * a.height);
    d.texto_valido = tw >= 0 && th >= 0;
    if (d.texto_valido) {
        d.texto.width = tw;
        d.texto.height = th;
    }
    d.copia = c;
    d.copia.left = 20;
    d.copia.top = d.aceptar.top;
    d.excel = e;
    d.excel.top = d.aceptar.top;
    d.excel.left = d.copia.left + c.width + 20;
    return d;
}

namespace {

// A whole number or a decimal one, with "." or "," as separator.
bool es_numero(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    std::size_t dig = 0, sep = 0;
    for (; i < s.size(); ++i) {
        unsigned char ch = static_cast<unsigned char>(s[i]);
        if (std::isdigit(ch)) ++dig;
        else if ((ch == '.' || ch == ',') && sep == 0 && dig > 0) ++sep;
        else return false;
    }
    return dig > 0 && (s.empty() || std::isdigit(static_cast<unsigned char>(s.back())));
}

// The number a field holds, read with "." or "," as the decimal separator
// whatever the locale.
double valor_de(std::string_view s) {
    std::string t(s.front() == '+' ? s.substr(1) : s);
    for (char& ch : t)
        if (ch == ',') ch = '.';
    double v = 0;
    std::from_chars(t.data(), t.data() + t.size(), v);
    return v;
}

// A text cell holds at most 32767 characters; cut on a UTF-8 boundary.
std::string cabe_en_celda(std::string_view s) {
    constexpr std::size_t kMax = 32767;
    if (s.size() <= kMax) return std::string(s);
    std::size_t n = kMax;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    return std::string(s.substr(0, n));
}

struct Libro {
    lxw_workbook* w = nullptr;
    explicit Libro(const std::string& ruta) : w(workbook_new(ruta.c_str())) {}
    ~Libro() {
        if (w) workbook_close(w);
    }
    // Closing writes the file; its result is the write's.
    lxw_error cierra() {
        lxw_error e = workbook_close(w);
        w = nullptr;
        return e;
    }
};

}  // namespace

std::string hoja_xlsx(std::string_view texto) {
    namespace fs = std::filesystem;
    // The library writes a file: a private temporary one, read back and
    // removed, so the caller writes the workbook where it belongs safely.
    std::string tmp = (fs::temp_directory_path() / "velmora-hoja-XXXXXX.xlsx").string();
    const int fd = ::mkstemps(tmp.data(), 5);
    if (fd < 0) throw vlm::ErrorFichero("No se puede crear la hoja temporal: " + std::string(std::strerror(errno)));
    ::close(fd);
    struct Borra {
        std::string r;
        ~Borra() { ::unlink(r.c_str()); }
    } borra{tmp};
    // The library prints its numbers (cells, page margins) with the C
    // library's formatting, which follows the locale: with a decimal comma
    // the workbook would be broken. "C" numbers on this thread while writing.
    struct Numeros_C {
        locale_t c = ::newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
        locale_t previo = c ? ::uselocale(c) : static_cast<locale_t>(nullptr);
        ~Numeros_C() {
            if (!c) return;
            ::uselocale(previo);
            ::freelocale(c);
        }
    } numeros_c;
    {
        Libro libro(tmp);
        if (!libro.w) throw vlm::ErrorFichero("No se puede crear la hoja " + tmp);
        lxw_worksheet* hoja = workbook_add_worksheet(libro.w, nullptr);
        if (!hoja) throw vlm::ErrorFichero("No se puede crear la hoja " + tmp);
        lxw_row_t fila = 0;
        std::size_t a = 0;
        while (a < texto.size() && fila < LXW_ROW_MAX) {
            std::size_t b = texto.find('\n', a);
            if (b == std::string_view::npos) b = texto.size();
            std::string_view linea = texto.substr(a, b - a);
            if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
            std::size_t p = 0;
            for (lxw_col_t col = 0; col < LXW_COL_MAX; ++col) {
                const std::size_t q = linea.find('\t', p);
                const std::string_view f = linea.substr(p, q == std::string_view::npos ? std::string_view::npos : q - p);
                if (es_numero(f)) worksheet_write_number(hoja, fila, col, valor_de(f), nullptr);
                else if (!f.empty()) worksheet_write_string(hoja, fila, col, cabe_en_celda(f).c_str(), nullptr);
                if (q == std::string_view::npos) break;
                p = q + 1;
            }
            ++fila;
            a = b + 1;
        }
        if (lxw_error e = libro.cierra(); e != LXW_NO_ERROR)
            throw vlm::ErrorFichero("No se pudo escribir la hoja: " + std::string(lxw_strerror(e)));
    }
    return vlm::Lee_Fichero_Entero(tmp);
}

std::string ruta_hoja_nueva() { return vlm::Ruta_Hoja_Usuario("Mensaje"); }

}  // namespace vlm::poli
