/*
 * Turns filled pieces of three to five corners into four-cornered faces and appends them to the
 * shared list Caras, with errors caught around the whole append.
 */
#include "app/render/caras_color.h"

#include "app/core/model/arrastre.h"
#include "app/core/util/error_informe.h"
#include "common/errores.h"

namespace vlm::render {

t_Caras Caras;

namespace {
void cara(const double* X, const double* Y, const double* Z, const int (&i)[4], std::int32_t cad,
          std::int32_t color) {
    t_Cara c;
    for (int k = 0; k < 4; ++k) c.X[k] = X[i[k]], c.Y[k] = Y[i[k]], c.Z[k] = Z[i[k]];
    c.ColorCad = cad;
    c.Color = color;
    Caras.C.push_back(c);
}
void guarda(const double* X, const double* Y, const double* Z, std::int32_t n, std::int32_t color);
}  // namespace

void Guarda_TRI(const double* X, const double* Y, const double* Z, std::int32_t n, std::int32_t color) {
    // The closing point, index n - 1, is counted in n but its coordinates are not read.
    if (n < 4 || n > 6) return;
    // Faces appended before a failure stay in the list.
    vlm::Atrapa("Guarda_TRI - Error nº ", [&] { guarda(X, Y, Z, n, color); }, vlm::Informe_Central);
}

namespace {
void guarda(const double* X, const double* Y, const double* Z, std::int32_t n, std::int32_t color) {
    std::int32_t c = color;
    // The conversion gets a copy, so the face keeps the colour as received.
    const std::int32_t cad = Color_Cad_de_VB(c);
    switch (n) {
        case 4: cara(X, Y, Z, {0, 1, 2, 0}, cad, color); break;
        case 5: cara(X, Y, Z, {0, 1, 2, 3}, cad, color); break;
        case 6:
            cara(X, Y, Z, {0, 1, 2, 3}, cad, color);
            // The pentagon's second face is the triangle 0-3-4, closed by repeating corner 0.
            cara(X, Y, Z, {0, 3, 4, 0}, cad, color);
            break;
        default: break;
    }
}

}  // namespace

}  // namespace vlm::render
