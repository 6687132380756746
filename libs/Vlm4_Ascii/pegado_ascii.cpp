/*
 * Appends each non-empty line of a pasted text to a grid as a numbered row, using the last row
 * first when it is empty.
 */
#include "libs/Vlm4_Ascii/pegado_ascii.h"

#include <cstdint>
#include <string>
#include <vector>

#include "common/errores.h"

namespace vlm::ascii {

bool Pega_Lineas_Ascii(vlm::tabla::Celdas& c, std::string_view t) {
    std::vector<std::string_view> lineas;
    std::size_t a = 0;
    // Runs one past the end so that a last line without a line end is taken too.
    for (std::size_t i = 0; i <= t.size(); ++i) {
        if (i < t.size() && t[i] != '\r' && t[i] != '\n') continue;
        if (i > a) lineas.push_back(t.substr(a, i - a));
        a = i + 1;
    }
    if (lineas.empty()) return false;
    if (c.filas() < 2) c.redimensiona(2, 2);
    std::int32_t r = c.filas() - 1;
    std::size_t i = 0;
    if (c.fila_vacia(r)) {
        c.pon(r, 1, lineas[0]);
        c.pon(r, 0, std::to_string(r));
        i = 1;
    }
    // Three lines pasted on two rows, the last empty: one fills row 1, leaving 2 + 2 = 4 rows.
    const std::int64_t filas = std::int64_t{c.filas()} + static_cast<std::int64_t>(lineas.size() - i);
    if (filas > INT32_MAX) throw vlm::VbError(6, "Overflow");
    c.redimensiona(static_cast<std::int32_t>(filas), 2);
    for (; i < lineas.size(); ++i) {
        ++r;
        c.pon(r, 0, std::to_string(r));
        c.pon(r, 1, lineas[i]);
    }
    return true;
}

}  // namespace vlm::ascii
