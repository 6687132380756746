#pragma once
// The settings the profile dialogs keep (application "Velmora", section
// "Velmora " + area): numbers read with either separator, a text that is no
// number giving the default, so a value written under another locale never
// locks a command out; numbers written with ".".
#include <cmath>
#include <cstdint>
#include <string>

#include "common/registro.h"
#include "common/texto.h"

namespace vlm::perf::ajustes {

inline double lee(const char* area, const char* clave, double por_defecto) {
    const std::string t = vlm::Trim(R_Lee_un_dato_en_Win("Velmora", area, clave, por_defecto));
    if (t.empty() || t.find_first_of("0123456789") == std::string::npos) return por_defecto;
    const double v = S_Val(t);
    return std::isfinite(v) ? v : por_defecto;
}

inline std::int32_t lee_entero(const char* area, const char* clave, std::int32_t por_defecto) {
    const double v = std::nearbyint(lee(area, clave, por_defecto));
    return v >= -2147483648.0 && v <= 2147483647.0 ? static_cast<std::int32_t>(v) : por_defecto;
}

inline bool lee_si_no(const char* area, const char* clave, bool por_defecto) {
    const std::string t = vlm::Trim(R_Lee_un_dato_en_Win("Velmora", area, clave, por_defecto));
    if (t == "True") return true;
    if (t == "False") return false;
    return t.find_first_of("123456789") != std::string::npos ? S_Val(t) != 0 : por_defecto;
}

inline std::string lee_texto(const char* area, const char* clave, const char* por_defecto) {
    return R_Lee_un_dato_en_Win("Velmora", area, clave, std::string_view(por_defecto));
}

template <class T>
void graba(const char* area, const char* clave, const T& v) {
    if constexpr (std::is_same_v<T, std::string>) R_Grabar_un_dato_en_Win("Velmora", area, clave, std::string_view(v));
    else R_Grabar_un_dato_en_Win("Velmora", area, clave, v);
}

}  // namespace vlm::perf::ajustes
