// The number prompt's reading and writing of numbers (pregunta_numero.h),
// apart from its widgets: plain text work, also the fuzz target's.
#include <charconv>
#include <clocale>
#include <cmath>
#include <string>

#include "app/commands/motor/pregunta_numero.h"
#include "common/texto.h"

namespace vlm::ordenes {

namespace {
char separador_sistema() {
    const char* p = std::localeconv()->decimal_point;
    return p && *p ? *p : '.';
}
}  // namespace

std::string Numero_Sistema(double v) {
    std::string t = vlm::texto_de(v);
    const char s = separador_sistema();
    for (char& c : t)
        if (c == '.') c = s;
    return t;
}

bool Lee_Numero_Tecleado(const std::string& texto, double& v) {
    std::string t = texto;
    while (!t.empty() && t.back() == ' ') t.pop_back();
    std::size_t a = t.find_first_not_of(' ');
    if (a == std::string::npos) return false;
    t.erase(0, a);
    // "," is a decimal mark as "." is, as in every number box of the
    // program, whatever the system's separator; one mark per number.
    const char s = separador_sistema();
    for (char& c : t)
        if (c == s || c == ',') c = '.';
    if (t[0] == '+') t.erase(0, 1);
    if (t.empty()) return false;
    auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    return r.ec == std::errc() && r.ptr == t.data() + t.size() && std::isfinite(v);
}

}  // namespace vlm::ordenes
