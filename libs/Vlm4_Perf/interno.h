#pragma once
// Helpers the members of c_Perfil1 share: checked array access that fails as
// the system's "Subscript out of range", the error report of a trapped
// member, and small plan geometry.
#include <cmath>
#include <cstdint>
#include <exception>
#include <string>

#include "common/errores.h"
#include "libs/Vlm4_Perf/entorno.h"
#include "types/varray.h"

namespace vlm::perf::detail {

[[noreturn]] inline void fuera_de_intervalo() { throw vlm::VbError(9, "Subscript out of range", "Vlm4_Perf"); }

template <class T>
T& en(VArray<T>& a, std::int64_t i) {
    if (i < 0 || i > a.UBound()) fuera_de_intervalo();
    return a[static_cast<std::size_t>(i)];
}
template <class T>
const T& en(const VArray<T>& a, std::int64_t i) {
    if (i < 0 || i > a.UBound()) fuera_de_intervalo();
    return a[static_cast<std::size_t>(i)];
}

// Reports the failure being handled: prefijo + number + ": " + description,
// titled with the failure's source.
inline void informa(const std::string& prefijo) noexcept {
    try {
        const vlm::ErrorInfo e = vlm::error_de(std::current_exception());
        Error_Registra_Perfil(vlm::mensaje_de_error(prefijo, e), "16", e.fuente, true);
    } catch (...) {
    }
}

inline double dist(double x1, double y1, double x2, double y2) {
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

// True when b lies strictly within 0.001 of a in X and in Y.
inline bool junto(double xa, double ya, double xb, double yb) {
    return xb > xa - 0.001 && xb < xa + 0.001 && yb > ya - 0.001 && yb < ya + 0.001;
}

// The start nudge of the quick profiles, on the caller's copies.
inline void empuja(double& x1, double& y1, double x2, double y2) {
    if (x1 - 0.0001 < x2 && x1 + 0.0001 > x2) x1 += 0.0001;
    if (y1 - 0.0001 < y2 && y1 + 0.0001 > y2) y1 += 0.0001;
}

}  // namespace vlm::perf::detail
