/*
 * Turns key presses into commands by comparing them with the Tecla texts of Etiquetas, in table
 * order, so the first of two equal shortcuts wins. Teclas_rápidas handles one-character shortcuts
 * and runs the command itself; Tecla_Nombre handles named keys and just returns the number. Both
 * read slots 1 to NEtiquetas, so no key matches before the table is built.
 */
#include "app/commands/menus/teclas_rapidas.h"

#include <QString>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/despacho.h"
#include "app/commands/menus/tabla_ordenes.h"
#include "app/commands/menus/texto_tecla.h"
#include "common/errores.h"
#include "platform/teclas/teclas.h"

namespace {
// Goes through QString so that letters outside ASCII, such as ñ, are upper-cased too.
std::string mayusculas(const std::string& s) { return QString::fromStdString(s).toUpper().toStdString(); }
}  // namespace

void Teclas_rápidas(std::int16_t& codigo, const std::string& caracter) {
    vlm::Atrapa(
        "Teclas_rápidas - Error nº ",
        [&] {
            if (vlm::platform::Es_Tecla_de_Control(codigo)) return;
            // A letter comes from the key code, so typing "l" with code 76 looks for "L".
            std::string c = codigo >= 65 && codigo <= 90 ? vlm::platform::Caracter_de_Codigo(codigo) : caracter;
            if (c.empty()) c = vlm::platform::Caracter_de_Codigo(codigo);
            // An empty text would equal the Tecla of each entry without a shortcut.
            if (c.empty()) return;
            for (std::int32_t i = 1; i <= NEtiquetas; ++i) {
                const T_Etiqueta& e = Etiquetas[static_cast<std::size_t>(i)];
                if (e.Tecla == c) {
                    // A command the program does not hold yet is greyed in
                    // the menus: its key does nothing and logs nothing.
                    const std::string n = std::to_string(e.Numero);
                    if (!vlm::ordenes::Hay_Rama(n)) return;
                    // Cleared before the command runs, so the key counts as used even if the
                    // command throws.
                    codigo = 0;
                    vlm::ordenes::Orden_Ejecuta(n);
                    return;
                }
            }
        },
        vlm::informe_errores);
}

namespace vlm::ordenes {

std::string Nombre_de_Tecla(int codigo, int mayus) {
    namespace vk = vlm::platform::vk;
    std::string parte;
    // The code F1 + 4 gives "F5".
    if (codigo >= vk::F1 && codigo <= vk::F12) parte = "F" + std::to_string(codigo - vk::F1 + 1);
    else if (!vlm::platform::Es_Tecla_de_Control(codigo)) parte = vlm::platform::Caracter_de_Codigo(codigo);
    if (parte.empty() || parte == " ") return {};
    const char* prefijo;
    switch (mayus) {
    case 0: prefijo = ""; break;
    case 1: prefijo = "Mayus+"; break;
    case 2: prefijo = "Ctrl+"; break;
    case 4: prefijo = "Alt+"; break;
    // Combined shift states such as 3 have no name.
    default: return {};
    }
    return mayusculas(prefijo + parte);
}

}  // namespace vlm::ordenes

std::string Tecla_Nombre(std::int16_t codigo, std::int16_t mayus) {
    // Compared as key texts, so a digit key never runs the F-key of its number.
    const std::string texto = vlm::ordenes::Tecla_Texto(codigo, mayus);
    if (texto.empty()) return "0";
    for (std::int32_t i = 1; i <= NEtiquetas; ++i) {
        const T_Etiqueta& e = Etiquetas[static_cast<std::size_t>(i)];
        if (!e.Tecla.empty() && vlm::ordenes::Atajo_Texto(e.Tecla) == texto) return std::to_string(e.Numero);
    }
    return "0";
}
