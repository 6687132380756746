/*
 * Turns typed text into a double, or into nothing when some part of it does not fit.
 * Numero_Escrito strips blanks and one sign, then tries plano and, if that refuses, agrupado; both
 * rewrite the text with "." as decimal mark and leave the final check and conversion to
 * lee_normalizado. The one-argument form tries the locale's separators first and the C library's
 * decimal mark after. Es_Entero and Aviso_No_Numero stand apart from that path.
 */
#include "common/numero_escrito.h"

#include <QLocale>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>

namespace vlm {

namespace {

bool digito(char c) { return c >= '0' && c <= '9'; }

std::string_view sin_blancos(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r' || t.back() == '\n')) t.remove_suffix(1);
    return t;
}

// The digits, one "." and the exponent of a plain number, read by
// from_chars; nothing else may stand in the text.
std::optional<double> lee_normalizado(const std::string& t) {
    std::size_t i = 0;
    if (i < t.size() && t[i] == '-') ++i;
    std::size_t cifras = 0;
    while (i < t.size() && digito(t[i])) ++i, ++cifras;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && digito(t[i])) ++i, ++cifras;
    }
    // ".5" and "5." pass, a lone "." does not. The scan also keeps out "inf" and "nan", which
    // from_chars would accept.
    if (cifras == 0) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        std::size_t exp = 0;
        while (i < t.size() && digito(t[i])) ++i, ++exp;
        if (exp == 0) return std::nullopt;
    }
    if (i != t.size()) return std::nullopt;
    double v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    // "1e999" has the right form but is out of range for a double, so it is refused here.
    if (r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::string_view signo_fuera(std::string_view& t, bool& negativo) {
    negativo = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negativo = t.front() == '-';
        t.remove_prefix(1);
    }
    return t;
}

// Plain form: one decimal mark at most, "." or "," or the locale's.
std::optional<double> plano(std::string_view t, bool negativo, std::string_view decimal) {
    std::string n = negativo ? "-" : "";
    int marcas = 0;
    for (std::size_t i = 0; i < t.size();) {
        // The locale's mark may take several bytes, so it is matched whole before the single
        // characters. An empty one would match everywhere and never advance i, hence the first
        // test.
        if (!decimal.empty() && t.substr(i, decimal.size()) == decimal) {
            n += '.';
            ++marcas;
            i += decimal.size();
            continue;
        }
        const char c = t[i++];
        if (c == ',' || c == '.') {
            n += '.';
            ++marcas;
        } else {
            n += c;
        }
    }
    if (marcas > 1) return std::nullopt;
    return lee_normalizado(n);
}

// Grouped form: 1 to 3 digits, then groups of three each after the group
// separator, then the decimal mark and its digits.
std::optional<double> agrupado(std::string_view t, bool negativo, std::string_view grupo, std::string_view decimal) {
    // Equal separators could not tell a group from the decimals, and an empty group would match at
    // every position.
    if (grupo.empty() || decimal.empty() || grupo == decimal) return std::nullopt;
    std::string n = negativo ? "-" : "";
    std::size_t i = 0, cabeza = 0;
    while (i < t.size() && digito(t[i])) n += t[i++], ++cabeza;
    if (cabeza == 0 || cabeza > 3) return std::nullopt;
    int grupos = 0;
    // "4.400.000,25" with "." and ",": head 4, groups 400 and 000, then n becomes "4400000.25".
    // "1.23,5" fails, its group being two digits long.
    while (t.substr(i, grupo.size()) == grupo) {
        i += grupo.size();
        for (int k = 0; k < 3; ++k, ++i)
            if (i >= t.size() || !digito(t[i])) return std::nullopt;
        n.append(t.substr(i - 3, 3));
        ++grupos;
    }
    if (grupos == 0) return std::nullopt;
    if (i < t.size()) {
        if (t.substr(i, decimal.size()) != decimal) return std::nullopt;
        i += decimal.size();
        n += '.';
        while (i < t.size() && digito(t[i])) n += t[i++];
        if (i != t.size()) return std::nullopt;
    }
    return lee_normalizado(n);
}

}  // namespace

std::optional<double> Numero_Escrito(std::string_view texto, std::string_view grupo, std::string_view decimal) {
    std::string_view t = sin_blancos(texto);
    bool negativo = false;
    signo_fuera(t, negativo);
    // One sign at most: "+-3" is no -3.
    if (t.empty() || t.front() == '+' || t.front() == '-') return std::nullopt;
    // The plain form has priority: "4.400" is 4.4 even where "." separates groups. "4.400.000" has
    // two marks, so plano refuses it and agrupado can read 4400000.
    if (auto v = plano(t, negativo, decimal)) return v;
    return agrupado(t, negativo, grupo, decimal);
}

std::optional<double> Numero_Escrito(std::string_view texto) {
    const QLocale l;
    const std::string grupo = l.groupSeparator().toStdString(), decimal = l.decimalPoint().toStdString();
    if (auto v = Numero_Escrito(texto, grupo, decimal)) return v;
    // The C library's separator, which the number prompt writes.
    const char* p = std::localeconv()->decimal_point;
    // Tried only when it differs, as the same mark would fail again.
    if (p && *p && std::string_view(p) != decimal) return Numero_Escrito(texto, grupo, p);
    return std::nullopt;
}

bool Es_Entero(double v) { return std::isfinite(v) && v == std::trunc(v) && std::fabs(v) <= 2147483647.0; }

std::string Aviso_No_Numero(std::string_view texto, std::string_view campo) {
    return "El valor < " + std::string(texto) + " > de < " + std::string(campo) + " > no es un número.";
}

}  // namespace vlm
