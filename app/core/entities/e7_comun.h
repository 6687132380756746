#pragma once
// Private helpers of the entity operations of this share: checked indexing
// that fails the way the system reports it, and the reporting of a trapped
// failure under a prefix built at run time.
#include <cstdint>
#include <exception>
#include <string>

#include "common/errores.h"

namespace vlm::e7 {

[[noreturn]] inline void fuera_de_rango() { throw VbError(9, "Subscript out of range"); }

// a[i] when i is a valid index of a, else VbError 9.
template <class A>
inline auto& en(A& a, long long i) {
    if (i < 0 || i >= static_cast<long long>(a.size())) fuera_de_rango();
    return a[static_cast<std::size_t>(i)];
}

// Hands prefijo + number + ": " + description of the current exception to
// the central error report. Never throws.
inline void informa(const std::string& prefijo, std::exception_ptr e) noexcept {
    detail::informa_seguro(Informe(&informe_errores), prefijo, e);
}

}  // namespace vlm::e7

namespace vlm::e7 {

// Appends a layer through the layer creation, without its update and delete
// flags: layer nocap + 1, thickness set only when above 0, made current when
// asked, the layer list marked for refresh.
void capa_añade(const std::string& nombre, bool activa, std::int32_t color, std::int32_t tiplin, bool actual,
                std::int16_t grosor);
// Appends a text on the current layer through the text creation (a current
// layer of 0 or above nocap becomes nocap first).
void texto_crea(const std::string& texto, double X1, double Y1, double angulo, double alto,
                const std::string& fuente, std::int16_t color, std::int32_t tipo);
// The default text height: preference "Altura textos D" in thousandths
// (default 2000), 2 when that gives less than 0.01.
double altura_textos_defecto();

}  // namespace vlm::e7
