#pragma once
// The dispatcher's branches of the display properties of the terrain model
// and the contours, of the model built from polyline sides, and of the
// contour labels: along a line drawn with two clicks, automatic, and
// removed; with the click step of the labels along a line.
namespace vlm::ordenes {

void Instala_Ordenes_Curvado();

}  // namespace vlm::ordenes
