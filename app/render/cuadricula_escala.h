#pragma once
// The decorations of two text kinds: the grid frame "*Cuadricula*" (a cross
// at each corner of its rectangle and eight "X=" / "Y=" coordinate labels)
// and the graphic scale "*Escala*" (the bar, a tick at each end, "0" and
// its length). Labels go through the text renderer's lone text writer
// (servicios_render().Texto_solo) with the scratch text TeX(0).
#include <cstdint>

// Corners swapped in place so that X1 <= X2 and Y1 <= Y2. The crosses (2 x
// Alto each way) go to the drawing area, the PDF page and the DXF capture
// (with the layer's colour argument).
void Dibuja_Marco_Cuadricula(double& X1, double& Y1, double& X2, double& Y2, double& Alto, std::int32_t& color,
                             std::int32_t& capa);
// The bar and its ticks on the drawing area only; its length label is the
// distance between the two ends, with one decimal.
void Dibuja_Escala_Grafica(double& X1, double& Y1, double& X2, double& Y2, double& Alto, std::int32_t& color,
                           std::int32_t& capa);

namespace vlm::render {
// The plain writer used while no text renderer is installed: one line of
// TeX(indice) in its face (else "Arial"), cell 1.6 x Alto, at (X, Y) plus the
// display offset, turned by its angle; copied to the PDF page.
void Texto_Solo_Basico(std::int32_t indice, double X, double Y, std::int32_t color);
}  // namespace vlm::render
