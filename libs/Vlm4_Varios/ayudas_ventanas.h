#pragma once
// Small helpers the library's windows share: reading and writing a VArray
// element that may lie past its end, and the error text of the exception in
// flight as the windows' error boxes show it.
#include <cstdint>
#include <exception>
#include <string>
#include <utility>

#include "common/errores.h"
#include "types/varray.h"

namespace vlm::varios {

// The element at i, or the type's empty value where there is none.
template <class T>
T en(const VArray<T>& a, std::int64_t i) {
    return i >= 0 && i < static_cast<std::int64_t>(a.size()) ? a[static_cast<std::size_t>(i)] : T{};
}

// Writes the element at i; an index past the end writes nothing.
template <class T>
void pon(VArray<T>& a, std::int64_t i, T v) {
    if (i >= 0 && i < static_cast<std::int64_t>(a.size())) a[static_cast<std::size_t>(i)] = std::move(v);
}

// `etiqueta` followed by the number and description of the exception being
// handled; call it only inside a catch.
inline std::string texto_error(const std::string& etiqueta) {
    const auto e = vlm::error_de(std::current_exception());
    return etiqueta + (e.numero >= 0 ? " " : "") + std::to_string(e.numero) + ":" + e.descripcion;
}

// The same with " - Error nº " between the label and the number.
inline std::string mensaje_error(const std::string& etiqueta) { return texto_error(etiqueta + " - Error nº "); }

}  // namespace vlm::varios
