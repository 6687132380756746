#pragma once
// The contour command's driver: the height range and the contour parameters
// of the current drawing handed to the contour library, its lines stored in
// the drawing, the display switched to them, the view redrawn and the time
// reported.

// Computes the contour lines of the current drawing's terrain model. Show
// opens the library's parameter window; without it the intervals and
// colours held in the drawing are used and a drawing without a model is
// left silently.
// Como_estaba: the lines the drawing holds are made again with every
// setting of their record (height range, intervals, colours, smoothing and
// segments, formation flag), not with the window's or the model's, which a
// command that never asked for contours must not apply; a record that makes
// no lines leaves the held ones as they are.
void Calcula_curvado(bool Show, bool Como_estaba = false);

namespace vlm::terreno {
// Puts Calcula_curvado behind vlm::servicio_terreno().Calcula_curvado.
void Instala_Curvado();
}  // namespace vlm::terreno
