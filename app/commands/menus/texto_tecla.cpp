/*
 * Turns a pressed key and a shortcut's written name into the same short text, so the two can be
 * compared as strings. The text is a modifier digit, the sum of 1 for Mayus, 2 for Ctrl and 4 for
 * Alt, then the key: Ctrl+S gives 2S from both sides. An empty text means no usable key, so two
 * empty texts are not a match.
 */
#include "app/commands/menus/texto_tecla.h"

#include <QString>
#include <string>
#include <utility>

#include "platform/teclas/teclas.h"

namespace vlm::ordenes {

namespace {
namespace vk = vlm::platform::vk;

std::string con_mayus(int mayus, const std::string& tecla) {
    if (tecla.empty() || mayus < 0 || mayus > 7) return {};
    return std::to_string(mayus) + tecla;
}

// The key part of a character: a digit marked so it never equals an F-key's number.
std::string parte_caracter(const std::string& c) {
    if (c.empty() || c == " ") return {};
    // Without the mark, Ctrl+1 and Ctrl+F1 would both give 21.
    if (c.size() == 1 && c[0] >= '0' && c[0] <= '9') return "#" + c;
    return c;
}
}  // namespace

std::string Tecla_Texto(int codigo, int mayus) {
    if (codigo >= vk::F1 && codigo <= vk::F12) return con_mayus(mayus, std::to_string(codigo - vk::F1 + 1));
    if (vlm::platform::Es_Tecla_de_Control(codigo)) return {};
    return con_mayus(mayus, parte_caracter(vlm::platform::Caracter_de_Codigo(codigo)));
}

std::string Atajo_Texto(const std::string& nombre) {
    const QString n = QString::fromStdString(nombre).toUpper();
    int mayus = 0;
    QString resto = n;
    // One prefix at most is removed: Ctrl+Alt+S leaves ALT+S, which is too long for a single key
    // and ends as empty.
    for (auto [prefijo, bit] : {std::pair{"MAYUS+", 1}, std::pair{"CTRL+", 2}, std::pair{"ALT+", 4}})
        if (n.startsWith(QLatin1String(prefijo)) && n.size() > static_cast<int>(std::char_traits<char>::length(prefijo))) {
            mayus = bit;
            resto = n.mid(static_cast<int>(std::char_traits<char>::length(prefijo)));
            break;
        }
    if (resto.size() >= 2 && resto[0] == 'F') {
        bool ok = false;
        const int f = resto.mid(1).toInt(&ok);
        // Comparing with the number written back rejects F05, which toInt alone would read as 5.
        if (!ok || f < 1 || f > 12 || resto.mid(1) != QString::number(f)) return {};
        return con_mayus(mayus, std::to_string(f));
    }
    if (resto.size() != 1) return {};
    return con_mayus(mayus, parte_caracter(resto.toStdString()));
}

bool Tecla_Para_Caja(int codigo, int mayus) { return mayus == 0 && codigo != vk::Esc && codigo != vk::F12; }

}  // namespace vlm::ordenes
