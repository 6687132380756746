#include "libs/Vlm4_Poli/mensajes_logica.h"

#include "common/carpetas.h"

#include <cctype>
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

std::string campo(std::string_view f, bool coma) {
    const char sep = coma ? ';' : ',';
    std::string s(f);
    if (es_numero(s)) {
        for (char& ch : s)
            if (ch == '.' || ch == ',') ch = coma ? ',' : '.';
        return s;
    }
    bool comillas = s.find_first_of(std::string{sep, '"', '\n', '\r'}) != std::string::npos ||
                    (!s.empty() && (s.front() == ' ' || s.back() == ' '));
    if (!comillas) return s;
    std::string r = "\"";
    for (char ch : s) {
        if (ch == '"') r += '"';
        r += ch;
    }
    r += '"';
    return r;
}

}  // namespace

std::string hoja_csv(std::string_view texto, bool coma) {
    std::string r = "\xEF\xBB\xBF";
    const char sep = coma ? ';' : ',';
    std::size_t a = 0;
    while (a < texto.size()) {
        std::size_t b = texto.find('\n', a);
        if (b == std::string_view::npos) b = texto.size();
        std::string_view linea = texto.substr(a, b - a);
        if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
        std::size_t p = 0;
        bool primero = true;
        while (true) {
            std::size_t q = linea.find('\t', p);
            if (!primero) r += sep;
            primero = false;
            r += campo(linea.substr(p, q == std::string_view::npos ? std::string_view::npos : q - p), coma);
            if (q == std::string_view::npos) break;
            p = q + 1;
        }
        r += "\r\n";
        a = b + 1;
    }
    return r;
}

std::string ruta_hoja_nueva() {
    namespace fs = std::filesystem;
    fs::path dir = fs::path(vlm::Carpeta_Datos_Usuario()) / "Hojas";
    std::error_code ec;
    fs::create_directories(dir, ec);
    std::time_t t = std::time(nullptr);
    char fecha[32];
    std::tm tm{};
    localtime_r(&t, &tm);
    std::strftime(fecha, sizeof fecha, "%Y%m%d_%H%M%S", &tm);
    for (int n = 1;; ++n) {
        fs::path p = dir / ("Mensaje_" + std::string(fecha) + "_" + std::to_string(n) + ".csv");
        if (!fs::exists(p, ec)) return p.string();
    }
}

}  // namespace vlm::poli
