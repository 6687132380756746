#include "libs/Vlm4_Ascii/formatos_for.h"

#include <charconv>
#include <vector>

#include "types/cp1252.h"

namespace vlm::ascii {

namespace {
// The number form of the sequential print: a blank for the plus sign, the
// digits, one blank after.
std::string numero(std::int64_t v) { return (v < 0 ? "-" : " ") + std::to_string(v < 0 ? -v : v) + " "; }

// Items of the sequential input: commas and line ends separate, blanks
// around an item are skipped, a quoted item ends at its closing quote.
class Items {
public:
    explicit Items(std::string_view t) : t_(t) {}
    bool siguiente(std::string& out) {
        while (p_ < t_.size() && (t_[p_] == ' ' || t_[p_] == '\t')) ++p_;
        if (p_ >= t_.size()) return false;
        out.clear();
        if (t_[p_] == '"') {
            const std::size_t e = t_.find('"', p_ + 1);
            const std::size_t fin = e == std::string_view::npos ? t_.size() : e;
            out.assign(t_.substr(p_ + 1, fin - p_ - 1));
            p_ = fin == t_.size() ? fin : fin + 1;
            while (p_ < t_.size() && t_[p_] != ',' && t_[p_] != '\r' && t_[p_] != '\n') ++p_;
        } else {
            std::size_t e = p_;
            while (e < t_.size() && t_[e] != ',' && t_[e] != '\r' && t_[e] != '\n') ++e;
            std::size_t b = e;
            while (b > p_ && (t_[b - 1] == ' ' || t_[b - 1] == '\t')) --b;
            out.assign(t_.substr(p_, b - p_));
            p_ = e;
        }
        // One separator: a comma, or a line end (CR LF as one).
        if (p_ < t_.size()) {
            if (t_[p_] == '\r' && p_ + 1 < t_.size() && t_[p_ + 1] == '\n') ++p_;
            ++p_;
        }
        return true;
    }

private:
    std::string_view t_;
    std::size_t p_ = 0;
};

std::int16_t entero(const std::string& s) {
    std::string_view v(s);
    if (!v.empty() && v[0] == '+') v.remove_prefix(1);
    if (v.empty()) return 0;  // an empty numeric item reads as 0
    double d = 0;
    const auto r = std::from_chars(v.data(), v.data() + v.size(), d);
    if (r.ec != std::errc() || r.ptr != v.data() + v.size()) throw Error_Formato(13, "No coinciden los tipos");
    if (d < -32768.5 || d > 32767.5) throw Error_Formato(6, "Desbordamiento");
    return static_cast<std::int16_t>(d < 0 ? d - 0.5 : d + 0.5);
}
// A text item as the reader takes it back: bare when it holds no separator
// and no blank or quote at its ends (what the window writes in practice),
// else in double quotes. A quoted item cannot hold a quote, so quotes are
// dropped from such a text: it reads back without them, but the items after
// it stay in their places.
std::string texto(const std::string& t) {
    const bool bare = t.find_first_of(",\r\n") == std::string::npos &&
                      (t.empty() || (t.front() != ' ' && t.front() != '\t' && t.front() != '"' &&
                                     t.back() != ' ' && t.back() != '\t'));
    if (bare) return t;
    std::string q = "\"";
    for (char c : t)
        if (c != '"') q += c;
    return q + "\"";
}
}  // namespace

std::string Escribe_Formato_For(const Formato_Fichero& f) {
    std::string r = texto(utf8_a_cp1252(f.formato)) + "\r\n" + numero(f.separador) + "\r\n";
    for (std::size_t k = 0; k < f.columnas.size(); ++k) {
        if (k) r += ',';
        r += numero(f.columnas[k]);
    }
    r += "\r\n";
    const std::string t = texto(utf8_a_cp1252(f.reservado_texto));
    for (int k = 0; k < 8; ++k) r += (k ? "," : "") + t;
    r += "\r\n";
    for (int k = 0; k < 8; ++k) r += (k ? "," : "") + numero(f.reservado_numero);
    r += "\r\n";
    return r;
}

Formato_Fichero Lee_Formato_For(std::string_view bytes) {
    Items it(bytes);
    std::string s;
    auto item = [&]() -> const std::string& {
        if (!it.siguiente(s)) throw Error_Formato(62, "La entrada ha sobrepasado el final del archivo");
        return s;
    };
    Formato_Fichero f;
    f.formato = cp1252_a_utf8(item());
    f.separador = entero(item());
    for (auto& c : f.columnas) c = entero(item());
    for (int k = 0; k < 8; ++k) f.reservado_texto = cp1252_a_utf8(item());
    for (int k = 0; k < 8; ++k) f.reservado_numero = entero(item());
    if (f.separador < 0 || f.separador > 4) throw Error_Formato(380, "El valor de la propiedad no es válido");
    return f;
}

}  // namespace vlm::ascii
