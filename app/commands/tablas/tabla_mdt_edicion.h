#pragma once
// The dispatcher's branches and mouse steps of the terrain model's editing
// and measures: empty triangles, the outline of the selected triangles,
// subdivision, colouring by closed polylines, deleting the model, its
// contours or its triangles by vertex and by line, the point filter, the
// volume under a polyline, the 2D and 3D surfaces and the heights from
// texts; and the terrain service's hooks of the surfaces and the colouring.
namespace vlm::ordenes {

void Instala_Ordenes_MDT_Edicion();

}  // namespace vlm::ordenes
