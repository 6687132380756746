/*
 * Inverts the table's row-to-old-number list in a single pass over its rows.
 */
#include "app/core/entities/puntos_tabla.h"

std::vector<std::int32_t> Puntos_Mapa_Tabla(const VArray<std::int32_t>& N, std::int32_t filas, std::int32_t viejos,
                                            bool& identidad) {
    // Slot 0 stays unused so old numbers index directly; a negative count is sized as zero.
    std::vector<std::int32_t> nuevo(static_cast<std::size_t>(viejos < 0 ? 0 : viejos) + 1, 0);
    identidad = filas == viejos;
    const std::int32_t tope = filas < N.UBound() ? filas : N.UBound();
    if (tope < filas) identidad = false;
    for (std::int32_t k = 1; k <= tope; ++k) {
        const std::int32_t v = N[static_cast<std::size_t>(k)];
        if (v != k) identidad = false;
        // With viejos = 3, rows 2, 2, 7 give {0, 0, 1, 0}.
        if (v >= 1 && v <= viejos && nuevo[static_cast<std::size_t>(v)] == 0) nuevo[static_cast<std::size_t>(v)] = k;
    }
    return nuevo;
}
