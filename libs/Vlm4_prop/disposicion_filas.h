#pragma once
// Where the rows of a property list lie, in pixels: row 1 at 0, row 2 at
// 2 + 2 + H (the first label sits 2 pixels down), then H + 3 apart; the
// button frame below the last row.
#include <cstdint>

namespace vlm::prop {

constexpr int ALTO_FILA = 19;  // H: the text box's height at 15 twips per pixel

// daz of row i (1-based) with row height H.
constexpr int y_de_fila(std::int32_t i, int H = ALTO_FILA) {
    if (i <= 1) return 0;
    // The label of row c sits one pixel below its row; the next row starts
    // 2 + H below that label (the first label sits at 2).
    int label = 2;
    int y = 0;
    for (std::int32_t k = 2; k <= i; ++k) {
        y = label + 2 + H;
        label = y + 1;
    }
    return y;
}
// daz of the button frame: below the last row.
constexpr int y_del_marco(std::int32_t nfilas, int H = ALTO_FILA) { return y_de_fila(nfilas, H) + H + 3; }

static_assert(y_de_fila(1) == 0 && y_de_fila(2) == 23 && y_de_fila(3) == 45 && y_del_marco(3) == 67);

}  // namespace vlm::prop
