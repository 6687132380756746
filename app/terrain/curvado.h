#pragma once
// The contour command's driver: the height range and the contour parameters
// of the current drawing handed to the contour library, its lines stored in
// the drawing, the display switched to them, the view redrawn and the time
// reported.

// Computes the contour lines of the current drawing's terrain model. Show
// opens the library's parameter window; without it the intervals and
// colours held in the drawing are used and a drawing without a model is
// left silently.
// Como_estaba: the lines the drawing holds are made again smoothed as they
// were (their own smoothing and segments), not with the window's last
// choice, which a command that never asked for contours must not apply.
void Calcula_curvado(bool Show, bool Como_estaba = false);

namespace vlm::terreno {
// Puts Calcula_curvado behind vlm::servicio_terreno().Calcula_curvado.
void Instala_Curvado();
}  // namespace vlm::terreno
