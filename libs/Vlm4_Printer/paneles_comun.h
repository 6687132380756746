#pragma once
// What the command panels of c_Print share: reading a remembered value, and
// taking an answer so that a step that fails leaves its target as it was.
#include <string>
#include <string_view>

#include "libs/Vlm4_Printer/m_comunes.h"

namespace vlm::paneles {

// Section "Velmora " + area of application "Velmora".
inline Variante lee(std::string_view area, std::string_view clave, const Variante& defecto) {
    return m_comunes::R_Lee_un_dato_en_Win("Velmora", area, clave, defecto);
}
inline void graba(std::string_view area, std::string_view clave, const Variante& valor) {
    m_comunes::R_Grabar_un_dato_en_Win("Velmora", area, clave, valor);
}

// Runs one step; a failure skips it (the panels show no message).
template <class F>
bool paso(F&& f) noexcept {
    try {
        f();
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace vlm::paneles
