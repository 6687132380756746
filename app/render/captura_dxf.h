#pragma once
// The DXF capture of what the painters draw: while the DXF export has it on
// (servicios_render().Captura_Dxf), the line segments and filled triangles
// that the painters hand over are kept, in drawing units with the display
// offset included, for the export to write as entities. The export sizes the
// arrays (Dxf_Captura_Prepara); the capture never grows them and switches
// itself off when they are full, so the counts never pass the arrays.
#include <cstdint>

#include "types/varray.h"

struct t_Dxf_Lineas {
    std::int32_t N = 0;  // entries used, from 1
    VArray<double> X1, Y1, X2, Y2;
    VArray<std::int32_t> Col;
};
struct t_Dxf_Solidos {
    std::int32_t N = 0;
    VArray<double> X1, Y1, X2, Y2, X3, Y3;
    VArray<std::int32_t> Col;
};
extern t_Dxf_Lineas Dxf_Lineas;
extern t_Dxf_Solidos Dxf_Solidos;

// Nothing while the capture is off; otherwise one more segment, or the
// capture off when the arrays are full (or were never sized).
void Dxf_Guarda_Linea(double x1, double y1, double x2, double y2, std::int32_t color);
// One more filled triangle; when the arrays are full nothing is stored and
// the capture goes off (no entry beyond the arrays, no failure).
void Dxf_Guarda_Solido(double x1, double y1, double x2, double y2, double x3, double y3, std::int32_t color);

namespace vlm::render {
// Arrays for 1..lineas segments and 1..solidos triangles, counts 0, capture on.
void Dxf_Captura_Prepara(std::int32_t lineas, std::int32_t solidos);
// Capture off; what was captured stays for the export to read.
void Dxf_Captura_Termina();
}  // namespace vlm::render
