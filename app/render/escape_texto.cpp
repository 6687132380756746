#include "app/render/escape_texto.h"

#include <cmath>

#include "common/errores.h"

std::int32_t Angulo_a_Escape(double angulo) {
    const double e = std::nearbyint(3600 - 9 * angulo);
    if (!(e >= -2147483648.0 && e <= 2147483647.0)) throw vlm::VbError(6, "Overflow");
    const auto v = static_cast<std::int32_t>(e);
    // The font mapper snaps the exact quarter turns; one tenth off keeps the
    // text where its angle puts it.
    if (v == 900 || v == 1800 || v == 2700 || v == 3600) return v + 1;
    return v;
}

std::int32_t Escapamiento_Texto(double angulo) { return Angulo_a_Escape(angulo); }
