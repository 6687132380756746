#pragma once
// The faces of the coloured terrain model: while the face capture is on, the
// colour-band drawing hands every piece it fills to Guarda_TRI, which keeps
// it as one or two four-cornered 3D faces with its colour, for the KML and
// CAD exports. World coordinates, without the move offset.
#include <cstdint>
#include <vector>

namespace vlm::render {

struct t_Cara {
    double X[4] = {0, 0, 0, 0}, Y[4] = {0, 0, 0, 0}, Z[4] = {0, 0, 0, 0};
    std::int32_t ColorCad = 0;  // CAD colour number of Color
    std::int32_t Color = 0;     // RGB
};

// Faces 1..Caras_N() (index 0 exists and is not used); grows amortised.
struct t_Caras {
    std::vector<t_Cara> C = std::vector<t_Cara>(1);
    std::int32_t Caras_N() const { return static_cast<std::int32_t>(C.size()) - 1; }
    void Vacia() { C.resize(1); }
    const t_Cara& operator[](std::int32_t i) const { return C[static_cast<std::size_t>(i)]; }
};
extern t_Caras Caras;

// Appends the piece of n points (closing point included, indices 0..n-1 of
// the arrays): n = 4 a triangle (fourth corner = first), 5 a quadrilateral,
// 6 a pentagon as two faces split as the fill; other n nothing.
void Guarda_TRI(const double* X, const double* Y, const double* Z, std::int32_t n, std::int32_t color);

}  // namespace vlm::render
