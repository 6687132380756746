#pragma once
// The texts of the plan view: the text layer, the selected texts turned
// while they are dragged or rotated, one text record with the symbols of its
// kind (leaders, dimensions, background, frame, grid, scale, 3D mark), the
// lone label writer of the grid and scale drawings, and the font escapement.
// Each draws on the drawing area (servicio_vista().draw; nothing there
// without one), repeats its strokes and texts on the PDF page while the PDF
// output runs and hands its symbols to the DXF capture while it is on.
//
// What the kinds derive (a leader's underline end, a dimension's measured
// text, angle and text position, "*Cuadricula*", "*Escala*", an empty face)
// is worked on a copy of a stored text, so a redraw never writes the
// drawing; only the scratch record 0 is given it, for the previews that fill
// it and read it back.
#include "app/render/escape_texto.h"
#include <cstdint>
#include <string>

#include "platform/gdi/gdi.h"

// Texts drawn by the last Dibuja_Textos or Dibuja_Textos_Seleccion.
extern std::int32_t Textos_Dibujados;
// Insertion point of the text last drawn for the DXF export, display offset
// included.
extern double Dxf_Texto_X, Dxf_Texto_Y;

// Every text of the current drawing whose layer is on; while the PDF output
// runs, in the colour the screen gives it.
void Dibuja_Textos();
// The selected texts (Sel_Tex) turned by -Angulo grads; Conservar keeps the
// turn in the records. Always on the drawing area; the surface is not read.
void Dibuja_Textos_Seleccion(vlm::platform::Superficie& caja, double Angulo, bool Conservar);
// Text record `indice` of TeX (0: the scratch record) in drawing mode `modo`
// (1 normal, 3 erase, 0 preview, 5 XOR, 6 symbols only, -1/-7 block texts,
// -8 PDF copy, ...). Mode -7 with a colour carried in Anch_R sets the
// caller's mode to 1. The third argument is not read. Reports its own errors.
void Dibuja_1_texto(std::int32_t& indice, std::int32_t& modo, std::int32_t bandera = 0);
// Font escapement of a text angle: Escapamiento_Texto (escape_texto.h).
// Text record `indice` written with its cell's daz-left corner at (X, Y) in
// the colour, after the overrides: a text not empty, a height above 0, an
// angle not 0, a kind not 0 replace the record's. "Arial" when the record
// has no face. Several lines ("#") are stacked and framed. Reports its own
// errors.
void Texto_solo(std::int32_t indice, double X, double Y, double, double, std::int32_t color,
                const std::string& texto, double alto, double angulo, std::int32_t tipo);

namespace vlm::render {
// Installs the text painters behind the plan-view service (Dibuja_1_texto,
// Dibuja_Textos_Seleccion) and the text layer behind
// servicios_render().Dibuja_Textos. Calling again is harmless.
void Instala_Textos();
}  // namespace vlm::render
