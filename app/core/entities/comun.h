#pragma once
// Plumbing shared by the entity operations: checked indexing that fails the
// way the system reports it, the trapped-failure report, the 16-bit
// conversion, the layer rule of the appenders and the small creation
// helpers that put a layer or a text on the current drawing.
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "common/errores.h"

namespace vlm::entidades {

[[noreturn]] inline void fuera_de_rango() { throw VbError(9, "Subscript out of range"); }

// a[i] when i is a valid index of a, else VbError 9.
template <class A>
inline auto& en(A& a, long long i) {
    if (i < 0 || i >= static_cast<long long>(a.size())) fuera_de_rango();
    return a[static_cast<std::size_t>(i)];
}

// Runs cuerpo() and hands a failure to the central error report under the
// prefix (prefix + number + ": " + description). Never throws.
template <class F>
inline void atrapa(std::string_view prefijo, F&& cuerpo) noexcept {
    Atrapa(prefijo, std::forward<F>(cuerpo), &informe_errores);
}
inline void informa(const std::string& prefijo, std::exception_ptr e) noexcept {
    detail::informa_seguro(Informe(&informe_errores), prefijo, e);
}

// 16-bit conversion that fails as the system does ("Overflow", 6).
std::int16_t a_16(long long v);

// The current layer after the rule of the appenders that turn a current
// layer of 0 or beyond the table into nocap (a drawing without layers first
// gets its first one).
std::int32_t capa_regla_ultima();

}  // namespace vlm::entidades

namespace vlm {

// The triangle containing (X, Y), edges included, from triangle `desde`;
// negative when none. Through the terrain service's MDT_tocado when it is
// set (the terrain model's indexed search), else a scan of the triangles.
std::int32_t Triangulo_Tocado(double X, double Y, std::int32_t desde = 0);

}  // namespace vlm
namespace vlm::entidades {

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

}  // namespace vlm::entidades
