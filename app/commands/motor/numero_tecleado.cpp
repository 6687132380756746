// The number prompt's reading and writing of numbers (pregunta_numero.h),
// apart from its widgets: plain text work, also the fuzz target's.
#include <clocale>
#include <cmath>
#include <string>

#include "app/commands/motor/pregunta_numero.h"
#include "common/numero_escrito.h"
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
    const auto n = vlm::Numero_Escrito(texto);
    if (n) v = *n;
    return n.has_value();
}

}  // namespace vlm::ordenes
